/*
 * Turns the Devices slice's events into Qt signals. Register() subscribes the method name "Notify"
 * and needs Initialize() to have been called first; Notify() then unpacks an event into plain
 * fields, and NotifyChange() picks the signal from the type, so both ways in follow the same
 * rules.
 */
#include "slice/device/DevicesSliceObserver.h"

#include <nuvcore/Log.h>
#include <nuvcore/slice/SliceNames.h>
#include <nuvcore/type/DeviceDataManagerFactory.h>
#include <nuvcore/type/dictionary/StringStringDictionary.h>
#include <nuvservice/slice/devices/event/DevicesEvent.h>

namespace slice::device {

namespace {

constexpr int kAdded = static_cast<int>(slice::devices::DevicesEvent::Added);
constexpr int kRemoved = static_cast<int>(slice::devices::DevicesEvent::Removed);
constexpr int kUpdated = static_cast<int>(slice::devices::DevicesEvent::Updated);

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
    auto* change = static_cast<slice::devices::DevicesEvent*>(event);
    NotifyChange(static_cast<int>(change->GetType()), change->GetKeyID(), change->GetDeviceData());
}

void DevicesSliceObserver::NotifyChange(int type, const std::string& printer,
                                        nuvcore::type::dictionary::StringStringDictionary* data)
{
    const QString name = QString::fromStdString(printer);
    // Null device data behaves like data without the key: the fallback is returned.
    auto valueOf = [data](const std::string& key, const std::string& fallback) {
        return data != nullptr ? data->getValue(key, fallback) : fallback;
    };
    using Keys = nuvcore::type::DeviceDataManagerFactory;
    const std::string disabled = "Disabled";
    switch (type) {
    case kAdded:
        // The comparison is exact: an absent state falls back to "Disabled" and gives false, while
        // "disabled" in lower case or an empty text gives true.
        emit NewDevice(name, valueOf(Keys::_cstIDeviceDataKeyManagedModeState, disabled) != disabled);
        break;
    case kUpdated:
        // Without a display name the signal carries an empty one, not the printer's name.
        emit UpdateDevice(name, valueOf(Keys::_cstIDeviceDataKeyManagedModeState, disabled) != disabled,
                          QString::fromStdString(valueOf(Keys::_cstIDeviceDataKeyDisplayName, "")));
        break;
    case kRemoved:
        // A removal needs the name alone, so the device data is not looked at.
        emit RemoveDevice(name);
        break;
    default:
        nuvcore::LogMessage("NuvService", Poco::Message::PRIO_ERROR, __FILE__, __LINE__)
            .log("Notify: event type not handled: %d", type);
        break;
    }
}

} // namespace slice::device
