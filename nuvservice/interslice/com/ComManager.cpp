#include <nuvservice/interslice/com/ComManager.h>

#include "slice/ErrorCode.h"
#include <nuvcore/slice/IInSliceEntryPoint.h>

namespace interslice::com {

using nuvcore::ErrorCode;

ComManager::ComManager(nuvcore::transversal::IProviderTransversalObject* provider,
                       const std::map<std::string, std::string>*)
    : provider_(provider)
{
}

ComManager::~ComManager() = default;

int ComManager::Initialize()
{
    std::lock_guard<std::mutex> guard(lock_);
    state_ = 1;
    return ErrorCode::kOk;
}

bool ComManager::IsInitialized()
{
    std::lock_guard<std::mutex> guard(lock_);
    return state_ == 1;
}

bool ComManager::IsRequiredParametersDefined()
{
    return true;
}

int ComManager::AddItem(std::string sliceName, nuvcore::slice::IInSliceEntryPoint* entryPoint)
{
    std::lock_guard<std::mutex> guard(lock_);
    if (state_ != 1 || slices_.count(sliceName) != 0)
        return ErrorCode::kFailed;
    auto registration = std::make_shared<Registration>();
    registration->entryPoint = entryPoint;
    slices_.emplace(std::move(sliceName), std::move(registration));
    return ErrorCode::kOk;
}

int ComManager::RemoveItem(std::string sliceName)
{
    std::unique_lock<std::mutex> guard(lock_);
    if (state_ != 1)
        return ErrorCode::kFailed;
    auto it = slices_.find(sliceName);
    if (it == slices_.end())
        return ErrorCode::kFailed;
    std::shared_ptr<Registration> registration = it->second;
    slices_.erase(it);
    // The caller deletes the entry point next: no call may still run in it.
    callEnded_.wait(guard, [&] { return registration->running == 0; });
    return ErrorCode::kOk;
}

int ComManager::Push(const std::string& sliceName, nuvcore::slice::SliceMethodType method,
                     const std::string& inObjectId, const std::string& outObjectId)
{
    std::shared_ptr<Registration> registration;
    {
        std::lock_guard<std::mutex> guard(lock_);
        if (state_ != 1)
            return ErrorCode::kFailed;
        auto it = slices_.find(sliceName);
        if (it == slices_.end())
            return ErrorCode::kFailed;
        registration = it->second;
        ++registration->running;
    }
    struct CallEnd
    {
        ComManager* bus;
        Registration* registration;
        ~CallEnd()
        {
            std::lock_guard<std::mutex> guard(bus->lock_);
            if (--registration->running == 0)
                bus->callEnded_.notify_all();
        }
    } callEnd{this, registration.get()};
    return registration->entryPoint->Push(method, inObjectId, outObjectId);
}

} // namespace interslice::com
