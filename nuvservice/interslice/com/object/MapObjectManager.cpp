#include <nuvservice/interslice/com/object/MapObjectManager.h>

#include "slice/ErrorCode.h"

namespace interslice::com::object {

using nuvcore::ErrorCode;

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
    return ErrorCode::kOk;
}

int MapObjectManager::Register(Poco::Any* any, std::string* id)
{
    Poco::FastMutex::ScopedLock lock(mutex_);
    if (!initialised_)
        return ErrorCode::kFailed;
    *id = generator_->createOne().toString();
    objects_[*id] = any;
    return ErrorCode::kOk;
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
        return ErrorCode::kFailed;
    auto it = objects_.find(id);
    if (it == objects_.end())
        return ErrorCode::kFailed;
    *out = it->second;
    return ErrorCode::kOk;
}

} // namespace interslice::com::object
