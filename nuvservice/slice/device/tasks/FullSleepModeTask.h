#pragma once

#include "slice/device/tasks/DeviceTask.h"

namespace slice::device {

// Marks a managed printer that went silent from sleep mode as fully asleep.
class FullSleepModeTask : public DeviceTask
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
