#pragma once

#include "slice/device/tasks/DeviceTask.h"

namespace slice::device {

// Settles a pending management decision of a printer that is not to be managed.
class NotManagedTask : public DeviceTask
{
    Q_OBJECT

public:
    using DeviceTask::DeviceTask;

    bool NeedsToRun(const nuvara::NuvHwStatus& previous, nuvara::NuvHwStatus* current,
                    bool shouldBeManaged) const override;
    bool Run(const nuvara::NuvHwStatus& previous, nuvara::NuvHwStatus* current,
             bool shouldBeManaged) override;
};

} // namespace slice::device
