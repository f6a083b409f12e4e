#pragma once

#include "slice/device/tasks/DeviceTask.h"

namespace slice::device {

// Kept in the table for the retransfer film; it never runs.
class ClearChangedTask : public DeviceTask
{
    Q_OBJECT

public:
    using DeviceTask::DeviceTask;

    bool NeedsToRun(const nuvara::NuvHwStatus& previous, nuvara::NuvHwStatus* current,
                    bool shouldBeManaged) const override;
    bool Run(const nuvara::NuvHwStatus& previous, nuvara::NuvHwStatus* current,
             bool shouldBeManaged) override;

private:
    mutable bool asked_ = false;
};

} // namespace slice::device
