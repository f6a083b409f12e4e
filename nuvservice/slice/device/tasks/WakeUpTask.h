#pragma once

#include "slice/device/tasks/DeviceTask.h"

namespace slice::device {

// Clears full sleep once a managed printer answers again.
class WakeUpTask : public DeviceTask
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
