#include "slice/devices/event/DevicesNotifier.h"

#include "slice/ErrorCode.h"
#include <nuvcore/IObjectManager.h>
#include <nuvcore/Log.h>
#include <nuvcore/bundle/LifeLine.h>
#include <nuvcore/slice/IOutSliceEntryPoint.h>
#include <nuvcore/transversal/IProviderTransversalObject.h>

#include <Poco/Any.h>

#include <algorithm>
#include <exception>

namespace slice::devices {

using nuvcore::ErrorCode;

namespace {

template <typename... Args>
void logLine(Poco::Message::Priority priority, int line, const char* format, const Args&... args)
{
    nuvcore::LogMessage("NuvService", priority, __FILE__, line).log(format, args...);
}

} // namespace

DevicesNotifier::DevicesNotifier(nuvcore::transversal::IProviderTransversalObject* provider)
    : provider_(provider)
{
    if (provider_ != nullptr) {
        registry_ = static_cast<nuvcore::IObjectManager*>(provider_->GetItem("RegisteredObjectProvider"));
    }
    nuvcore::LifeLine::construct(typeid(*this), this);
}

DevicesNotifier::~DevicesNotifier()
{
    nuvcore::LifeLine::startDestruct(typeid(*this), this);
    {
        std::lock_guard<std::recursive_mutex> guard(lock_);
        observers_.clear();
    }
    nuvcore::LifeLine::destruct(typeid(*this), this);
}

bool DevicesNotifier::IsRequiredParametersDefined() const
{
    return outEntryPoint_ != nullptr && registry_ != nullptr;
}

int DevicesNotifier::Initialize(nuvcore::slice::IOutSliceEntryPoint* outEntryPoint)
{
    if (initialized_) {
        return ErrorCode::kOk;
    }
    outEntryPoint_ = outEntryPoint;
    if (!IsRequiredParametersDefined()) {
        return ErrorCode::kFailed;
    }
    initialized_ = true;
    return ErrorCode::kOk;
}

int DevicesNotifier::RegisterObserver(const std::string& sliceName, nuvcore::slice::SliceMethodType method)
{
    if (!initialized_) {
        return ErrorCode::kFailed;
    }
    std::lock_guard<std::recursive_mutex> guard(lock_);
    logLine(Poco::Message::PRIO_TRACE, __LINE__,
            "[TRMXSlDevices] [DevicesNotifier::RegisterObserver] [sliceName: %s, callbackMethod: %d]",
            sliceName, static_cast<int>(method));
    const Observer observer(sliceName, method);
    if (std::find(observers_.begin(), observers_.end(), observer) != observers_.end()) {
        return ErrorCode::kFailed;
    }
    observers_.push_back(observer);
    return ErrorCode::kOk;
}

void DevicesNotifier::UnregisterObserver(const std::string& sliceName, nuvcore::slice::SliceMethodType method)
{
    if (!initialized_) {
        return;
    }
    std::lock_guard<std::recursive_mutex> guard(lock_);
    logLine(Poco::Message::PRIO_TRACE, __LINE__,
            "[TRMXSlDevices] [DevicesNotifier::UnregisterObserver] [sliceName: %s, callbackMethod: %d]",
            sliceName, static_cast<int>(method));
    const auto found = std::find(observers_.begin(), observers_.end(), Observer(sliceName, method));
    if (found != observers_.end()) {
        observers_.erase(found);
    }
}

std::vector<DevicesNotifier::Observer> DevicesNotifier::Observers()
{
    std::lock_guard<std::recursive_mutex> guard(lock_);
    return observers_;
}

void DevicesNotifier::NotifyObservers(DevicesEvent* event)
{
    if (!initialized_) {
        return;
    }
    if (event == nullptr) {
        logLine(Poco::Message::PRIO_ERROR, __LINE__,
                "[TRMXSlDevices] [DevicesNotifier::NotifyObservers] [null event]");
        return;
    }
    std::lock_guard<std::recursive_mutex> guard(lock_);
    // An observer's handler runs on this thread and may register or
    // unregister (the lock is recursive): the walk goes over a copy.
    const std::vector<Observer> observers = observers_;
    for (const auto& [sliceName, method] : observers) {
        logLine(Poco::Message::PRIO_TRACE, __LINE__,
                "[TRMXSlDevices] [DevicesNotifier::NotifyObservers] [sliceId: %s, methodId: %d]", sliceName,
                static_cast<int>(method));
        Poco::Any in(event);
        std::string inId;
        if (registry_->Register(&in, &inId) != 0) {
            continue;
        }
        // An observer that throws misses the event like one that fails: the
        // others still get it, and the notifying thread (the detector's)
        // goes on.
        int answer = 1;
        try {
            answer = outEntryPoint_->Push(sliceName, method, inId, "");
        } catch (const std::exception&) {
            answer = 1;
        }
        if (answer != 0) {
            logLine(Poco::Message::PRIO_ERROR, __LINE__,
                    "[TRMXSlDevices] [DevicesNotifier::NotifyObservers] [sliceId: %s, methodId: %d] [fail]",
                    sliceName, static_cast<int>(method));
        }
        registry_->Unregister(inId);
    }
}

} // namespace slice::devices
