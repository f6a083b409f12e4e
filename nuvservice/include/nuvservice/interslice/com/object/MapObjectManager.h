#pragma once

#include <nuvservice/interslice/com/object/AbstractObjectManager.h>

#include <Poco/Mutex.h>
#include <Poco/UUIDGenerator.h>

#include <map>
#include <string>

namespace interslice::com::object {

// The registry the service uses: any number of objects at once, each under a
// new UUID text. Any thread may call it; Register, Unregister and Get hold
// its mutex. It owns none of the Poco::Any objects.
class MapObjectManager : public AbstractObjectManager
{
public:
    explicit MapObjectManager(nuvcore::transversal::IProviderTransversalObject* provider);
    ~MapObjectManager() override;

    int Initialize() override;
    int Register(Poco::Any* any, std::string* id) override;
    void Unregister(std::string id) override;
    int Get(std::string id, Poco::Any** out) override;

private:
    Poco::FastMutex mutex_;
    std::map<std::string, Poco::Any*> objects_;
    Poco::UUIDGenerator* generator_ = nullptr;
};

} // namespace interslice::com::object
