/*
 * Closes a pending management decision with "not managed", using the status flags alone and no
 * printer command.
 */
#include "slice/device/tasks/NotManagedTask.h"

#include <nuvara/com/NuvHwStatus.h>
#include <nuvservice/slice/device/ExtendedStatusFlags.h>

namespace slice::device {

bool NotManagedTask::NeedsToRun(const nuvara::NuvHwStatus&, nuvara::NuvHwStatus* current,
                                bool shouldBeManaged) const
{
    return current->isOn(NUVARA_ESV_MANAGEMENT_INIT) && !shouldBeManaged;
}

bool NotManagedTask::Run(const nuvara::NuvHwStatus& previous, nuvara::NuvHwStatus* current,
                         bool shouldBeManaged)
{
    if (!NeedsToRun(previous, current, shouldBeManaged)) {
        return false;
    }
    // This also clears the flag NeedsToRun tests, so a second call on the same status returns
    // false.
    SettleManagement(current, false);
    return true;
}

} // namespace slice::device
