#include "nuvprint/print/job/monitor/checkpoint/model/nuvara/NuvaraPrinterReadMechanicalErrorActionHandler.h"

#include "nuvprint/print/job/monitor/checkpoint/common/CheckpointCommandConstants.h"

namespace nuvprint::job::monitor::checkpoint::model::nuvara {

NuvaraPrinterReadMechanicalErrorActionHandler::NuvaraPrinterReadMechanicalErrorActionHandler(
    Trigger trigger, ICheckpointActionHandler* next)
    : AbstractCheckpointActionHandler(trigger, next)
{
}

bool NuvaraPrinterReadMechanicalErrorActionHandler::act(bool, CheckpointActionHandlerOutput& output,
                                                        CheckpointActionContext& context, DeviceStatusMap*)
{
    if (context.unexpectedEvent == nuvcore::type::UnexpectedEventEnum::ERR_MECHANICAL)
        PrinterReadMechanicalError(context);
    markHandled(output, context);
    return true;
}

void NuvaraPrinterReadMechanicalErrorActionHandler::PrinterReadMechanicalError(
    CheckpointActionContext& context)
{
    steps::exchange(context, CstNuvaraReadMechanicalErrorCmd, 3000, nullptr);
}

} // namespace nuvprint::job::monitor::checkpoint::model::nuvara
