#pragma once

#include <nuvcore/Log.h>

#include <Poco/Mutex.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace nuvcore {

// The process-wide map from logger name to logger.
//
// Creation and every walk over the map hold one recursive mutex (creating a
// logger looks the root up again on the same thread). Lookups of existing
// loggers, which every log statement makes, take no lock: they read an
// immutable sorted copy of the map that is republished after each creation.
// Published copies and the loggers are never freed, so a reader never holds
// a dangling pointer, and statements made while the program's other static
// objects are destroyed at exit still find their logger.
class LogRegistry
{
public:
    static LogRegistry& instance();

    // The logger of that name, or null when it does not exist yet. Lock-free.
    Log* find(std::string_view name) const noexcept;
    // The logger of that name, created and registered on first use.
    Log& get(const std::string& name);
    // get() for a statement's logger name; null stands for the root.
    Log& lookup(const char* name)
    {
        // Most threads log through one logger name over and over; the last one found is
        // kept per thread and checked by its text, never by the pointer alone.
        LastFound& last = lastFound_;
        if (last.log != nullptr && name != nullptr && sameName(last.name, last.size, name)) {
            return *last.log;
        }
        Log& log = lookupSlow(name);
        last = LastFound{&log, log.name().c_str(), log.name().size()};
        return log;
    }

    // Calls f on every logger in name order, under the registry lock.
    void forEach(const std::function<void(Log&)>& f);

private:
    LogRegistry() = default;

    struct Entry
    {
        std::string_view name;
        Log* log;
    };
    using Snapshot = std::vector<Entry>;

    void publishLocked();
    Log& lookupSlow(const char* name);

    // strncmp stops at the first difference or terminator, so a shorter name is never read past its end.
    static bool sameName(const char* known, std::size_t size, const char* name)
    {
        return std::strncmp(known, name, size + 1) == 0;
    }

    struct LastFound
    {
        Log* log;
        const char* name; // the logger's own name, alive as long as the logger
        std::size_t size;
    };
    static inline thread_local LastFound lastFound_{nullptr, nullptr, 0};

    Poco::Mutex mutex_;
    std::map<std::string, std::unique_ptr<Log>, std::less<>> loggers_;
    std::vector<std::unique_ptr<const Snapshot>> snapshots_;
    std::atomic<const Snapshot*> current_{nullptr};
};

} // namespace nuvcore
