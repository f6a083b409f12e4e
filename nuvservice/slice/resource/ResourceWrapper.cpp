#include "slice/resource/ResourceWrapper.h"

#include "Log.h"
#include "slice/resource/DevicesObserver.h"
#include "slice/resource/ResourceManager.h"

namespace slice::resource {

using Priority = Poco::Message::Priority;

namespace {

void logLine(Priority priority, int line, const char* text)
{
    nuvcore::LogMessage("NuvService", priority, __FILE__, line).log() << text;
}

} // namespace

ResourceWrapper::ResourceWrapper(nuvcore::transversal::IProviderTransversalObject* provider,
                                 const std::map<std::string, std::string>*)
    : provider_(provider)
{
}

ResourceWrapper::~ResourceWrapper()
{
    observer_.reset();
    manager_.reset();
}

int ResourceWrapper::initialize(nuvcore::slice::IOutSliceEntryPoint* outSlice)
{
    if (state_ == 1) {
        return 0;
    }
    outSlice_ = outSlice;
    if (!isRequiredParametersDefined()) {
        return 1;
    }
    logLine(Priority::PRIO_TRACE, __LINE__,
            "[SliceResource] [ResourceWrapper::Initialize] [Create ResourceManager]");
    manager_ = std::make_unique<ResourceManager>(provider_, nullptr);
    if (manager_->initialize(outSlice_) != 0) {
        logLine(Priority::PRIO_ERROR, __LINE__,
                "[SliceResource] [ResourceWrapper::Initialize] [Create ResourceManager] [fail]");
        manager_.reset();
        return 1;
    }
    logLine(Priority::PRIO_TRACE, __LINE__,
            "[SliceResource] [ResourceWrapper::Initialize] [Create DevicesObservers]");
    observer_ = std::make_unique<DevicesObserver>(provider_);
    if (observer_->Initialize(nullptr, outSlice_) != 0) {
        logLine(Priority::PRIO_ERROR, __LINE__,
                "[SliceResource] [ResourceWrapper::Initialize] [Create DevicesObservers] [fail]");
        observer_.reset();
        manager_.reset();
        return 1;
    }
    state_ = 1;
    return 0;
}

} // namespace slice::resource
