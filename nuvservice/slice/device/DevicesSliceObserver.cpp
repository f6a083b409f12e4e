#include "slice/device/DevicesSliceObserver.h"

#include "Log.h"
#include "slice/SliceNames.h"
#include "type/DeviceDataManagerFactory.h"
#include "type/dictionary/StringStringDictionary.h"

// The Devices slice's event; a build without that slice has no devices events.
#if __has_include("slice/devices/event/DevicesEvent.h")
#include "slice/devices/event/DevicesEvent.h"
#define NUVSERVICE_HAS_DEVICES_EVENT 1
#endif

namespace slice::device {

namespace {

constexpr int kAdded = 0;
constexpr int kRemoved = 1;
constexpr int kUpdated = 3;

} // namespace

DevicesSliceObserver::DevicesSliceObserver(QObject* parent) : SliceObserver(parent) {}

bool DevicesSliceObserver::Register()
{
    using namespace nuvcore::slice;
    return RegisterWith(sliceNames::DevicesSlice, DevicesSlice_RegisterObs,
                        fullMethodName(sliceNames::DeviceSlice, "Notify"));
}

void DevicesSliceObserver::Notify(void* event)
{
    if (event == nullptr) {
        return;
    }
#ifdef NUVSERVICE_HAS_DEVICES_EVENT
    auto* change = static_cast<slice::devices::DevicesEvent*>(event);
    NotifyChange(static_cast<int>(change->GetType()), change->GetKeyID(), change->GetDeviceData());
#else
    nuvcore::LogMessage("NuvService", Poco::Message::PRIO_ERROR, __FILE__, __LINE__)
        .log("Notify: devices events are not part of this build");
#endif
}

void DevicesSliceObserver::NotifyChange(int type, const std::string& printer,
                                        nuvcore::type::dictionary::StringStringDictionary* data)
{
    const QString name = QString::fromStdString(printer);
    auto valueOf = [data](const std::string& key, const std::string& fallback) {
        return data != nullptr ? data->getValue(key, fallback) : fallback;
    };
    using Keys = nuvcore::type::DeviceDataManagerFactory;
    const std::string disabled = "Disabled";
    switch (type) {
    case kAdded:
        emit NewDevice(name, valueOf(Keys::_cstIDeviceDataKeyManagedModeState, disabled) != disabled);
        break;
    case kUpdated:
        emit UpdateDevice(name, valueOf(Keys::_cstIDeviceDataKeyManagedModeState, disabled) != disabled,
                          QString::fromStdString(valueOf(Keys::_cstIDeviceDataKeyDisplayName, "")));
        break;
    case kRemoved:
        emit RemoveDevice(name);
        break;
    default:
        nuvcore::LogMessage("NuvService", Poco::Message::PRIO_ERROR, __FILE__, __LINE__)
            .log("Notify: event type not handled: %d", type);
        break;
    }
}

} // namespace slice::device
