#include "slice/resource/DevicesObserver.h"

#include "slice/ErrorCode.h"
#include "slice/resource/SliceLogLine.h"
#include <nuvcore/IObjectManager.h>
#include <nuvcore/slice/IOutSliceEntryPoint.h>
#include <nuvcore/slice/SliceMethodType.h>
#include <nuvcore/slice/SliceNames.h>
#include <nuvcore/transversal/IProviderTransversalObject.h>
#include <nuvservice/slice/devices/event/DevicesEvent.h>

#include <Poco/Any.h>

#include <string>

namespace slice::resource {

using nuvcore::ErrorCode;

using Priority = Poco::Message::Priority;

DevicesObserver::DevicesObserver(nuvcore::transversal::IProviderTransversalObject* provider)
    : nuvcore::thread::ThreadManager(0), provider_(provider)
{
    if (provider_ != nullptr) {
        registry_ = static_cast<nuvcore::IObjectManager*>(provider_->GetItem("RegisteredObjectProvider"));
    }
}

DevicesObserver::~DevicesObserver()
{
    Poco::Mutex::ScopedLock lock(mutex_);
    TerminateThread(0);
    if (registered_) {
        UnregisterObserver();
    }
}

int DevicesObserver::Initialize(Target* target, nuvcore::slice::IOutSliceEntryPoint* outSlice)
{
    Poco::Mutex::ScopedLock lock(mutex_);
    if (state_ != 0) {
        return ErrorCode::kOk;
    }
    target_ = target;
    outSlice_ = outSlice;
    if (!IsRequiredParametersDefined()) {
        return ErrorCode::kFailed;
    }
    SetThreadShutdownTimeout(0);
    state_ = 2;
    return ErrorCode::kOk;
}

int DevicesObserver::Start()
{
    sliceLogLine(Priority::PRIO_TRACE, __FILE__, __LINE__, "[TRMXSlResource] [DevicesObserver::Start]");
    Poco::Mutex::ScopedLock lock(mutex_);
    if (state_ == 1) {
        return ErrorCode::kOk;
    }
    if (state_ == 2 && StartThread(Poco::Thread::PRIO_NORMAL)) {
        state_ = 1;
        return ErrorCode::kOk;
    }
    sliceLogLine(Priority::PRIO_ERROR, __FILE__, __LINE__, "[SliceResource] [DevicesObserver::Start] [fail]");
    return ErrorCode::kFailed;
}

void DevicesObserver::Stop()
{
    sliceLogLine(Priority::PRIO_TRACE, __FILE__, __LINE__, "[SliceResource] [DevicesObserver::Stop]");
    Poco::Mutex::ScopedLock lock(mutex_);
    if (state_ != 1) {
        return;
    }
    TerminateThread(0);
    state_ = 2;
    if (registered_) {
        UnregisterObserver();
    }
}

void DevicesObserver::Notify(slice::devices::DevicesEvent* event)
{
    sliceLogLine(Priority::PRIO_TRACE, __FILE__, __LINE__, "[SliceResource] [DevicesObserver::Notify]");
    Poco::Mutex::ScopedLock lock(mutex_);
    if (state_ != 1 || event == nullptr || !registered_) {
        return;
    }
    switch (static_cast<int>(event->GetType())) {
    case 1:
    case 2:
        sliceLogLine(Priority::PRIO_TRACE, __FILE__, __LINE__,
                     "[SliceResource] [DevicesObserver::Notify] [Remove device]");
        if (target_ != nullptr) {
            target_->OnRemovingItem(event->GetKeyID());
        }
        break;
    case 0:
        sliceLogLine(Priority::PRIO_TRACE, __FILE__, __LINE__,
                     "[SliceResource] [DevicesObserver::Notify] [Add device]");
        if (target_ != nullptr) {
            target_->OnAddingItem(event->GetDeviceData());
        }
        break;
    case 3:
        sliceLogLine(Priority::PRIO_TRACE, __FILE__, __LINE__,
                     "[SliceResource] [DevicesObserver::Notify] [Update device]");
        if (target_ != nullptr) {
            target_->OnUpdatingItem(event->GetKeyID(), event->GetDeviceData());
        }
        break;
    default:
        break;
    }
}

void DevicesObserver::run()
{
    registered_ = false;
    bool stopped = false;
    while (!stopped) {
        RegisterObserver();
        // A registered observer only waits for its stop; one the Devices
        // slice refused tries again after the pause.
        do {
            stopped = stopEvent().tryWait(kRetryMilliseconds);
        } while (!stopped && registered_);
    }
    state_ = 2;
}

int DevicesObserver::PushObserverName(int method)
{
    std::string name = "ResourceSlice.Notify";
    Poco::Any in(&name);
    std::string inId;
    if (registry_->Register(&in, &inId) != 0) {
        return ErrorCode::kFailed;
    }
    const int result = outSlice_->Push(nuvcore::slice::sliceNames::DevicesSlice,
                                       static_cast<nuvcore::slice::SliceMethodType>(method), inId, "");
    registry_->Unregister(inId);
    return result;
}

void DevicesObserver::RegisterObserver()
{
    sliceLogLine(Priority::PRIO_TRACE, __FILE__, __LINE__,
                 "[SliceResource] [DevicesObserver::RegisterObserver]");
    if (PushObserverName(nuvcore::slice::DevicesSlice_RegisterObs) == 0) {
        registered_ = true;
        sliceLogLine(Priority::PRIO_TRACE, __FILE__, __LINE__,
                     "[SliceResource] [DevicesObserver::RegisterObserver] [observer registered]");
    }
}

void DevicesObserver::UnregisterObserver()
{
    sliceLogLine(Priority::PRIO_TRACE, __FILE__, __LINE__,
                 "[SliceResource] [DevicesObserver::UnregisterObserver]");
    if (PushObserverName(nuvcore::slice::DevicesSlice_UnregisterObs) != 0) {
        sliceLogLine(Priority::PRIO_ERROR, __FILE__, __LINE__,
                     "[SliceResource] [DevicesObserver::UnregisterObserver] [fail]");
    }
    registered_ = false;
}

} // namespace slice::resource
