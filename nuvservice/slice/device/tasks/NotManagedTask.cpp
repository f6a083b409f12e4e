#include "slice/device/tasks/NotManagedTask.h"

#include "com/NuvHwStatus.h"
#include "slice/device/ExtendedStatusFlags.h"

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
    current->set(NUVARA_ESV_MANAGED, false);
    current->set(NUVARA_ESV_MANAGEMENT_INIT, false);
    current->set(NUVARA_ESV_MANAGEMENT_DONE, true);
    return true;
}

} // namespace slice::device
