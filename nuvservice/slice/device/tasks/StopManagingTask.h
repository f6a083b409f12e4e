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
};

} // namespace slice::device
