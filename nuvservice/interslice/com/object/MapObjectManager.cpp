#include <nuvservice/interslice/com/object/MapObjectManager.h>

namespace interslice::com::object {

MapObjectManager::MapObjectManager(nuvcore::transversal::IProviderTransversalObject* provider)
    : AbstractObjectManager(provider)
{
}

MapObjectManager::~MapObjectManager() = default;

int MapObjectManager::Initialize()
{
    Poco::FastMutex::ScopedLock lock(mutex_);
    if (!initialised_) {
        generator_ = &Poco::UUIDGenerator::defaultGenerator();
        initialised_ = true;
    }
    return 0;
}

int MapObjectManager::Register(Poco::Any* any, std::string* id)
{
    Poco::FastMutex::ScopedLock lock(mutex_);
    if (!initialised_)
        return 1;
    *id = generator_->createOne().toString();
    objects_[*id] = any;
    return 0;
}

void MapObjectManager::Unregister(std::string id)
{
    Poco::FastMutex::ScopedLock lock(mutex_);
    if (initialised_)
        objects_.erase(id);
}

int MapObjectManager::Get(std::string id, Poco::Any** out)
{
    Poco::FastMutex::ScopedLock lock(mutex_);
    if (!initialised_)
        return 1;
    auto it = objects_.find(id);
    if (it == objects_.end())
        return 1;
    *out = it->second;
    return 0;
}

} // namespace interslice::com::object
