#pragma once

#include "slice/device/tasks/DeviceTask.h"

namespace slice::device {

// Puts a printer that should be managed under the service's supervision.
class StartManagingTask : public DeviceTask
{
    Q_OBJECT

public:
    using DeviceTask::DeviceTask;

    bool NeedsToRun(const nuvara::NuvHwStatus& previous, nuvara::NuvHwStatus* current,
                    bool shouldBeManaged) const override;
    bool Run(const nuvara::NuvHwStatus& previous, nuvara::NuvHwStatus* current,
             bool shouldBeManaged) override;

    // Sends the command (8-byte reply); true when it is answered "OK". On
    // failure the recovery command, when given, is sent; its outcome does not count.
    virtual bool SendCommandWithCheck(DeviceManager* manager, const char* command,
                                      const char* commandOnError);
};

} // namespace slice::device
