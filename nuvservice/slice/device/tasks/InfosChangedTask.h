#pragma once

#include "slice/device/tasks/DeviceTask.h"

namespace slice::device {

// Reads the printer information again when the printer's options may have changed.
class InfosChangedTask : public DeviceTask
{
    Q_OBJECT

public:
    using DeviceTask::DeviceTask;

    bool NeedsToRun(const nuvara::NuvHwStatus& previous, nuvara::NuvHwStatus* current,
                    bool shouldBeManaged) const override;
    bool Run(const nuvara::NuvHwStatus& previous, nuvara::NuvHwStatus* current,
             bool shouldBeManaged) override;

private:
    mutable bool upToDate_ = false;
};

} // namespace slice::device
