#include "slice/device/tasks/WakeUpTask.h"

#include <nuvara/com/NuvHwStatus.h>
#include <nuvservice/slice/device/ExtendedStatusFlags.h>

namespace slice::device {

bool WakeUpTask::NeedsToRun(const nuvara::NuvHwStatus& previous, nuvara::NuvHwStatus* current, bool) const
{
    return current->isOn(NUVARA_ESV_MANAGED) && previous.isOn(NUVARA_ESV_FULL_SLEEP) &&
           !current->isOn(NUVARA_ESV_OFFLINE);
}

bool WakeUpTask::Run(const nuvara::NuvHwStatus& previous, nuvara::NuvHwStatus* current, bool shouldBeManaged)
{
    if (!NeedsToRun(previous, current, shouldBeManaged)) {
        return false;
    }
    current->set(NUVARA_ESV_FULL_SLEEP, false);
    return true;
}

} // namespace slice::device
