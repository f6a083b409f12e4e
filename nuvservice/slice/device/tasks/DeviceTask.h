#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <string>

namespace nuvara {
class NuvHwStatus;
}

namespace slice::device {

class DeviceManager;
class DeviceThread;

// One maintenance step of a device thread: each cycle the thread asks
// NeedsToRun with the previous and current statuses and, when it answers
// true, calls Run with the same arguments. Tasks change the service's flags
// in the current status; every printer operation goes through the device
// manager under the task's client id "<device name>/<task class>".
class DeviceTask : public QObject
{
    Q_OBJECT

public:
    explicit DeviceTask(DeviceThread* thread);

    virtual bool NeedsToRun(const nuvara::NuvHwStatus& previous, nuvara::NuvHwStatus* current,
                            bool shouldBeManaged) const = 0;
    // True when the work was done or there was nothing to do.
    virtual bool Run(const nuvara::NuvHwStatus& previous, nuvara::NuvHwStatus* current,
                     bool shouldBeManaged) = 0;

    std::string GetStdStringName() const { return deviceName_.toStdString(); }
    // "<device name>/<task class>"; set once the concrete task is built.
    const QString& ClientId() const;

protected:
    DeviceManager* Manager() const;
    // Opens, claims (session 1, 45 s), runs the work, releases and closes;
    // the work runs only under the claim. False when the open or claim failed.
    bool RunClaimed(const std::function<void(DeviceManager&, const QString&)>& work) const;
    // True when another client of the service holds the printer (a print
    // job): a claim refused meanwhile is the printer's turn, not a fault, and
    // the task runs again next cycle.
    bool HeldByAnotherClient() const;
    // The management decision is taken: managed or not, nothing pending.
    static void SettleManagement(nuvara::NuvHwStatus* current, bool managed);

    DeviceThread* thread_;
    QString deviceName_;

private:
    mutable QString clientId_;
};

} // namespace slice::device
