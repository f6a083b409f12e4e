#include "slice/devices/DevicesWrapper.h"

#include "slice/ErrorCode.h"
#include "slice/devices/DevicesManager.h"
#include "slice/devices/event/DevicesNotifier.h"
#include <nuvcore/Log.h>
#include <nuvcore/MemTrace.h>
#include <nuvcore/bundle/LifeLine.h>
#include <nuvservice/slice/devices/IDevicesFinder.h>

namespace slice::devices {

using nuvcore::ErrorCode;

namespace {

void logLine(Poco::Message::Priority priority, int line, const char* text)
{
    nuvcore::LogMessage("NuvService", priority, __FILE__, line).log(text);
}

} // namespace

DevicesWrapper::DevicesWrapper(nuvcore::transversal::IProviderTransversalObject* provider,
                               const std::map<std::string, std::string>&,
                               std::shared_ptr<IDevicesFinder> finder)
    : provider_(provider), finder_(std::move(finder))
{
    nuvcore::LifeLine::construct(typeid(*this), this);
}

DevicesWrapper::~DevicesWrapper()
{
    nuvcore::LifeLine::startDestruct(typeid(*this), this);
    _Free();
    nuvcore::LifeLine::destruct(typeid(*this), this);
}

void DevicesWrapper::_Free()
{
    // The manager notifies through the notifier until its detector stopped.
    if (manager_ != nullptr) {
        nuvcore::MemTrace::free(typeid(DevicesManager*), manager_.get());
        manager_.reset();
    }
    if (notifier_ != nullptr) {
        nuvcore::MemTrace::free(typeid(DevicesNotifier*), notifier_.get());
        notifier_.reset();
    }
}

int DevicesWrapper::Initialize(nuvcore::slice::IOutSliceEntryPoint* out)
{
    if (initialized_) {
        return ErrorCode::kOk;
    }
    out_ = out;
    if (out_ == nullptr) {
        return ErrorCode::kFailed;
    }
    logLine(Poco::Message::PRIO_TRACE, __LINE__,
            "[TRMXSlDevices] [DevicesWrapper::Initialize] [Create DevicesNotifier]");
    notifier_ = std::make_unique<DevicesNotifier>(provider_);
    nuvcore::MemTrace::alloc(typeid(DevicesNotifier*), notifier_.get());
    if (notifier_->Initialize(out_) != 0) {
        logLine(Poco::Message::PRIO_ERROR, __LINE__,
                "[TRMXSlDevices] [DevicesWrapper::Initialize] [Create DevicesNotifier] [fail]");
        _Free();
        return ErrorCode::kFailed;
    }
    logLine(Poco::Message::PRIO_TRACE, __LINE__,
            "[TRMXSlDevices] [DevicesWrapper::Initialize] [Create DevicesListSupervisor]");
    manager_ = std::make_unique<DevicesManager>(provider_, finder_);
    nuvcore::MemTrace::alloc(typeid(DevicesManager*), manager_.get());
    const int result = manager_->Initialize(notifier_.get(), out_);
    if (result != 0) {
        logLine(Poco::Message::PRIO_ERROR, __LINE__,
                "[TRMXSlDevices] [DevicesWrapper::Initialize] [Create DevicesListSupervisor] [fail]");
        _Free();
        return result;
    }
    initialized_ = true;
    return ErrorCode::kOk;
}

} // namespace slice::devices
