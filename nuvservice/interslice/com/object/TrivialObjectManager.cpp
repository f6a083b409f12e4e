#include "interslice/com/object/TrivialObjectManager.h"

#include "slice/ErrorCode.h"

#include <Poco/UUIDGenerator.h>

namespace interslice::com::object {

using nuvcore::ErrorCode;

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
    return ErrorCode::kOk;
}

int TrivialObjectManager::Register(Poco::Any* any, std::string* id)
{
    Poco::FastMutex::ScopedLock lock(mutex_);
    if (!initialised_)
        return ErrorCode::kFailed;
    *id = id_;
    slot_ = any;
    return ErrorCode::kOk;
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
        return ErrorCode::kFailed;
    *out = slot_;
    return ErrorCode::kOk;
}

} // namespace interslice::com::object
