#include "interslice/com/object/TrivialObjectManager.h"

#include <Poco/UUIDGenerator.h>

namespace interslice::com::object {

TrivialObjectManager::TrivialObjectManager(nuvcore::transversal::IProviderTransversalObject* provider)
    : AbstractObjectManager(provider)
{
}

TrivialObjectManager::~TrivialObjectManager() = default;

int TrivialObjectManager::Initialize()
{
    Poco::FastMutex::ScopedLock lock(mutex_);
    if (!initialised_) {
        id_ = Poco::UUIDGenerator::defaultGenerator().createOne().toString();
        initialised_ = true;
    }
    return 0;
}

int TrivialObjectManager::Register(Poco::Any* any, std::string* id)
{
    Poco::FastMutex::ScopedLock lock(mutex_);
    if (!initialised_)
        return 1;
    *id = id_;
    slot_ = any;
    return 0;
}

void TrivialObjectManager::Unregister(std::string id)
{
    Poco::FastMutex::ScopedLock lock(mutex_);
    if (initialised_ && id == id_)
        slot_ = nullptr;
}

int TrivialObjectManager::Get(std::string id, Poco::Any** out)
{
    Poco::FastMutex::ScopedLock lock(mutex_);
    if (!initialised_ || id != id_)
        return 1;
    *out = slot_;
    return 0;
}

} // namespace interslice::com::object
