#pragma once

#include "slice/device/tasks/DeviceTask.h"

namespace slice::device {

// Lets a managed printer go when it should no longer be managed (and when the thread stops).
class StopManagingTask : public DeviceTask
{
    Q_OBJECT

public:
    using DeviceTask::DeviceTask;

    bool NeedsToRun(const nuvara::NuvHwStatus& previous, nuvara::NuvHwStatus* current,
                    bool shouldBeManaged) const override;
    bool Run(const nuvara::NuvHwStatus& previous, nuvara::NuvHwStatus* current,
             bool shouldBeManaged) override;

    // Sends the commands that end supervision, in one exchange, as the
    // client `clientId`, which holds the claim; true when the printer answered.
    static bool SendRelease(DeviceManager* manager, const QString& clientId);

private:
    // Claims the printer for the stop: at the service's end, a session that
    // one of the service's own clients still holds ends first, since those
    // clients end with the service; `tookFromClient` tells that it did.
    bool _Claim(DeviceManager* manager, bool* tookFromClient) const;
};

} // namespace slice::device
