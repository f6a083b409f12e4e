/*
 * A placeholder step: NeedsToRun notes the call in asked_ and answers false, so Run is not
 * reached.
 */
#include "slice/device/tasks/ClearChangedTask.h"

namespace slice::device {

bool ClearChangedTask::NeedsToRun(const nuvara::NuvHwStatus&, nuvara::NuvHwStatus*, bool) const
{
    asked_ = true;
    return false;
}

bool ClearChangedTask::Run(const nuvara::NuvHwStatus&, nuvara::NuvHwStatus*, bool)
{
    return asked_;
}

} // namespace slice::device
