#include "nuvprint/print/job/monitor/checkpoint/common/DeviceKeepAwakeActionHandler.h"

#include "nuvprint/print/job/monitor/checkpoint/common/ActionSteps.h"
#include "nuvprint/print/job/monitor/checkpoint/common/CheckpointCommandConstants.h"

namespace nuvprint::job::monitor::checkpoint::common {

using nuvcore::type::DeviceTypeEnum;

namespace {

constexpr int kStatusUnreadable = 1;
constexpr int kManaged = 2;
constexpr int kOffline = 5;

} // namespace

DeviceKeepAwakeActionHandler::DeviceKeepAwakeActionHandler(DeviceTypeEnum deviceType, Trigger trigger,
                                                           ICheckpointActionHandler* next)
    : AbstractCommonCheckpointActionHandler(deviceType, trigger, next)
{
}

bool DeviceKeepAwakeActionHandler::act(bool, CheckpointActionHandlerOutput& output,
                                       CheckpointActionContext& context, DeviceStatusMap* status)
{
    // A count that passed the mark while the printer could not be reached
    // sends at the next poll that finds it back.
    const bool reachable = status != nullptr && steps::isRaised(status, kManaged) &&
                           !steps::isRaised(status, kStatusUnreadable) && !steps::isRaised(status, kOffline);
    if (!reachable || output.count < kPollsBetweenRequests) {
        ++output.count;
        return true;
    }
    DeviceKeepAwake(context);
    output.count = 0;
    markHandled(output, context);
    return true;
}

void DeviceKeepAwakeActionHandler::DeviceKeepAwake(CheckpointActionContext& context)
{
    if (deviceType() == DeviceTypeEnum::DT_NUVARA)
        steps::exchange(context, CstNuvaraKeepAwakeCmd, 3000, nullptr);
    else if (deviceType() == DeviceTypeEnum::DT_MONTARO)
        steps::exchange(context, CstMontaroKeepAwakeCmd, 5000, nullptr);
}

} // namespace nuvprint::job::monitor::checkpoint::common
