#include "nuvprint/print/job/monitor/checkpoint/model/nuvara/NuvaraPrinterResetMechanicalErrorActionHandler.h"

#include "nuvprint/print/job/monitor/checkpoint/common/CheckpointCommandConstants.h"

namespace nuvprint::job::monitor::checkpoint::model::nuvara {

NuvaraPrinterResetMechanicalErrorActionHandler::NuvaraPrinterResetMechanicalErrorActionHandler(
    Trigger trigger, ICheckpointActionHandler* next)
    : AbstractCheckpointActionHandler(trigger, next)
{
}

bool NuvaraPrinterResetMechanicalErrorActionHandler::act(bool, CheckpointActionHandlerOutput& output,
                                                         CheckpointActionContext& context, DeviceStatusMap*)
{
    const bool reset = resetMechanicalError(context);
    output.handled = true;
    output.repeat = !reset;
    logHandled(context);
    return true;
}

bool NuvaraPrinterResetMechanicalErrorActionHandler::resetMechanicalError(CheckpointActionContext& context)
{
    return steps::exchange(context, CstNuvaraResetMechanicalErrorCmd, 3000, &CstAnswerOk);
}

} // namespace nuvprint::job::monitor::checkpoint::model::nuvara
