/*
 * Builds the Resource slice in a fixed order: the manager with its clean-up delay, then the
 * devices observer. Both get the same provider and outSlice. A step that fails frees what was made
 * before it, so the getters return either two initialised objects or null.
 */
#include "slice/resource/ResourceWrapper.h"

#include "TRMXService.h"

#include "slice/ErrorCode.h"
#include "slice/resource/DevicesObserver.h"
#include "slice/resource/ResourceManager.h"
#include "slice/resource/SliceLogLine.h"

namespace slice::resource {

using nuvcore::ErrorCode;

using Priority = Poco::Message::Priority;

ResourceWrapper::ResourceWrapper(nuvcore::transversal::IProviderTransversalObject* provider,
                                 const std::map<std::string, std::string>*)
    : provider_(provider)
{
}

ResourceWrapper::~ResourceWrapper()
{
    // Members are destroyed in reverse order of declaration, which would free the manager first;
    // the explicit resets turn that round.
    observer_.reset();
    manager_.reset();
}

int ResourceWrapper::initialize(nuvcore::slice::IOutSliceEntryPoint* outSlice)
{
    // Only full success sets state_, so a failed call can be repeated from the start, while a call
    // after success ignores its outSlice.
    if (state_ == 1) {
        return ErrorCode::kOk;
    }
    // Stored before the check, because isRequiredParametersDefined() reads the member and not the
    // argument.
    outSlice_ = outSlice;
    if (!isRequiredParametersDefined()) {
        return ErrorCode::kFailed;
    }
    sliceLogLine(Priority::PRIO_TRACE, __FILE__, __LINE__,
                 "[SliceResource] [ResourceWrapper::Initialize] [Create ResourceManager]");
    // The start-up clean-up's delay, in milliseconds, from the service's
    // properties (ResourceManager.cleanupdelay); 120 s without the key.
    auto cleanupDelay = ResourceManager::kDefaultCleanupDelay;
    if (TRMXService* service = TRMXService::current()) {
        const int configured = service->configInt(kCleanupDelayKey, static_cast<int>(cleanupDelay.count()));
        // A negative value keeps the default; 0 is accepted and gives a delay of 0 ms.
        if (configured >= 0)
            cleanupDelay = ResourceManager::Milliseconds(configured);
    }
    manager_ = std::make_unique<ResourceManager>(provider_, nullptr, cleanupDelay);
    if (manager_->initialize(outSlice_) != 0) {
        sliceLogLine(Priority::PRIO_ERROR, __FILE__, __LINE__,
                     "[SliceResource] [ResourceWrapper::Initialize] [Create ResourceManager] [fail]");
        manager_.reset();
        return ErrorCode::kFailed;
    }
    sliceLogLine(Priority::PRIO_TRACE, __FILE__, __LINE__,
                 "[SliceResource] [ResourceWrapper::Initialize] [Create DevicesObservers]");
    observer_ = std::make_unique<DevicesObserver>(provider_);
    if (observer_->Initialize(nullptr, outSlice_) != 0) {
        sliceLogLine(Priority::PRIO_ERROR, __FILE__, __LINE__,
                     "[SliceResource] [ResourceWrapper::Initialize] [Create DevicesObservers] [fail]");
        observer_.reset();
        manager_.reset();
        return ErrorCode::kFailed;
    }
    state_ = 1;
    return ErrorCode::kOk;
}

} // namespace slice::resource
