/*
 * Turns an offline status into full sleep when the printer was last seen in sleep mode.
 */
#include "slice/device/tasks/FullSleepModeTask.h"

#include <nuvara/com/NuvHwStatus.h>
#include <nuvservice/slice/device/ExtendedStatusFlags.h>

namespace slice::device {

bool FullSleepModeTask::NeedsToRun(const nuvara::NuvHwStatus& previous, nuvara::NuvHwStatus* current,
                                   bool) const
{
    // The sleep flag is taken from the previous status, the offline flag from the current one. A
    // previous status already in full sleep answers false.
    return current->isOn(NUVARA_ESV_MANAGED) && !previous.isOn(NUVARA_ESV_FULL_SLEEP) &&
           previous.isOn(NUVARA_INF_SLEEP_MODE) && current->isOn(NUVARA_ESV_OFFLINE);
}

bool FullSleepModeTask::Run(const nuvara::NuvHwStatus& previous, nuvara::NuvHwStatus* current,
                            bool shouldBeManaged)
{
    if (!NeedsToRun(previous, current, shouldBeManaged)) {
        return false;
    }
    current->set(NUVARA_ESV_FULL_SLEEP, true);
    current->set(NUVARA_ESV_OFFLINE, false);
    return true;
}

} // namespace slice::device
