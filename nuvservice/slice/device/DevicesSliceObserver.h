#pragma once

#include "slice/device/SliceObserver.h"

#include <QObject>
#include <QString>

#include <string>

namespace nuvcore::type::dictionary {
class StringStringDictionary;
}

namespace slice::device {

// Follows the Devices slice's list of printers ("DeviceSlice.Notify") and
// turns each change into a signal. Lives on the slice manager's thread;
// Notify runs on the thread that delivers the event, so the signals reach
// the slice manager queued. Keeps no printer data.
class DevicesSliceObserver : public SliceObserver
{
    Q_OBJECT

public:
    explicit DevicesSliceObserver(QObject* parent = nullptr);

    // Registers with the Devices slice; false when that slice refuses (also
    // for a second registration) or nothing can be pushed.
    bool Register();
    // `event` is a slice::devices::DevicesEvent*, not owned; null is ignored.
    // Added and Updated printers are managed unless their "ManagedModeState"
    // is exactly "Disabled" (absent counts as "Disabled").
    void Notify(void* event);
    // The same for an event given by its fields: its type (0 Added, 1
    // Removed, 3 Updated, others logged), the printer name and its device
    // data (may be null).
    void NotifyChange(int type, const std::string& name,
                      nuvcore::type::dictionary::StringStringDictionary* data);

signals:
    void NewDevice(const QString& name, bool managed);
    void UpdateDevice(const QString& name, bool managed, const QString& displayName);
    void RemoveDevice(const QString& name);
};

} // namespace slice::device
