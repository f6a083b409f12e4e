#include "nuvprint/print/job/monitor/checkpoint/model/montaro/MontaroLamCancelJobActionHandler.h"

#include "nuvprint/print/job/monitor/checkpoint/common/CheckpointCommandConstants.h"
#include "nuvprint/print/job/monitor/checkpoint/model/montaro/MontaroLamExchange.h"

namespace nuvprint::job::monitor::checkpoint::model::montaro {

MontaroLamCancelJobActionHandler::MontaroLamCancelJobActionHandler(Trigger trigger,
                                                                   ICheckpointActionHandler* next)
    : AbstractCheckpointActionHandler(trigger, next)
{
}

bool MontaroLamCancelJobActionHandler::act(bool, CheckpointActionHandlerOutput& output,
                                           CheckpointActionContext& context, DeviceStatusMap*)
{
    DeviceCancelJob(context);
    markHandled(output, context);
    return true;
}

void MontaroLamCancelJobActionHandler::DeviceCancelJob(CheckpointActionContext& context)
{
    MontaroLamExchange::send(context, &CstLamCancelJobCmd, nullptr, std::chrono::seconds(10));
}

} // namespace nuvprint::job::monitor::checkpoint::model::montaro
