#include "nuvprint/print/job/monitor/checkpoint/model/montaro/MontaroPrinterErrorRecoveryActionHandler.h"

#include "nuvprint/print/job/monitor/checkpoint/common/CheckpointCommandConstants.h"

namespace nuvprint::job::monitor::checkpoint::model::montaro {

MontaroPrinterErrorRecoveryActionHandler::MontaroPrinterErrorRecoveryActionHandler(
    Trigger trigger, ICheckpointActionHandler* next)
    : AbstractCheckpointActionHandler(trigger, next)
{
}

bool MontaroPrinterErrorRecoveryActionHandler::act(bool, CheckpointActionHandlerOutput& output,
                                                   CheckpointActionContext& context, DeviceStatusMap*)
{
    DeviceErrorRecovery(context);
    markHandled(output, context);
    return true;
}

void MontaroPrinterErrorRecoveryActionHandler::DeviceErrorRecovery(CheckpointActionContext& context)
{
    steps::exchange(context, CstMontaroErrorRecoveryCmd, 5000, nullptr);
}

} // namespace nuvprint::job::monitor::checkpoint::model::montaro
