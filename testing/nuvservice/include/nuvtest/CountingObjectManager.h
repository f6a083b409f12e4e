/*
 * Forwards registrations, lookups and deletions to a real registry and keeps its own tally beside
 * it. The tally, a set of live ids and a count of deletions, has its own mutex, which is not held
 * during calls into the registry. Delete() leaves the set alone; only Unregister() takes an id
 * out.
 */
#pragma once

#include <nuvcore/IObjectManager.h>
#include <nuvservice/interslice/com/object/MapObjectManager.h>

#include <mutex>
#include <set>
#include <string>

namespace nuvtest {

// The service's object registry with a record of what is registered now and
// how many objects were freed through it, so that tests see leftovers.
class CountingObjectManager : public nuvcore::IObjectManager
{
public:
    CountingObjectManager() : registry_(nullptr) { registry_.Initialize(); }

    // The constructor has already initialized the registry, so this only reports success.
    int Initialize() override { return 0; }
    int Register(Poco::Any* any, std::string* id) override
    {
        const int answer = registry_.Register(any, id);
        // Only a registration answered with 0 counts; a refused one leaves the set as it was.
        if (answer == 0) {
            std::lock_guard<std::mutex> guard(lock_);
            live_.insert(*id);
        }
        return answer;
    }
    void Unregister(std::string id) override
    {
        registry_.Unregister(id);
        std::lock_guard<std::mutex> guard(lock_);
        live_.erase(id);
    }
    int Get(std::string id, Poco::Any** out) override { return registry_.Get(id, out); }
    void Delete(Poco::Any* any) override
    {
        // Null or empty values are passed on but not counted. The check comes first because the
        // value may be gone after the registry's Delete().
        if (any != nullptr && !any->empty()) {
            std::lock_guard<std::mutex> guard(lock_);
            ++deleted_;
        }
        registry_.Delete(any);
    }

    std::size_t registered() const
    {
        std::lock_guard<std::mutex> guard(lock_);
        return live_.size();
    }
    int deleted() const
    {
        std::lock_guard<std::mutex> guard(lock_);
        return deleted_;
    }

private:
    interslice::com::object::MapObjectManager registry_;
    mutable std::mutex lock_;
    std::set<std::string> live_;
    int deleted_ = 0;
};

} // namespace nuvtest
