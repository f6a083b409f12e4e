#include "nuvprint/print/job/monitor/checkpoint/common/DeviceApplyRibbonSettingsRulesActionHandler.h"

#include "nuvprint/print/util/Utils.h"

namespace nuvprint::job::monitor::checkpoint::common {

DeviceApplyRibbonSettingsRulesActionHandler::DeviceApplyRibbonSettingsRulesActionHandler(
    nuvcore::type::DeviceTypeEnum deviceType, Trigger trigger, ICheckpointActionHandler* next)
    : AbstractCommonCheckpointActionHandler(deviceType, trigger, next)
{
}

bool DeviceApplyRibbonSettingsRulesActionHandler::act(bool, CheckpointActionHandlerOutput& output,
                                                      CheckpointActionContext& context, DeviceStatusMap*)
{
    ApplyRibbonSettingsRulesAction(context);
    markHandled(output, context);
    return true;
}

void DeviceApplyRibbonSettingsRulesActionHandler::ApplyRibbonSettingsRulesAction(
    CheckpointActionContext& context)
{
    nuvcore::slice::SliceDevice_SettingsRules_BaseObject in;
    in.printerName = steps::printerName(context);
    util::DeviceSettingsRulesApply(context.objectManager, context.slicePoint, &in);
}

} // namespace nuvprint::job::monitor::checkpoint::common
