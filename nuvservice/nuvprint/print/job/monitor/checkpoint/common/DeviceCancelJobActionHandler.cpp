#include "nuvprint/print/job/monitor/checkpoint/common/DeviceCancelJobActionHandler.h"

#include "nuvprint/print/job/monitor/checkpoint/common/CheckpointCommandConstants.h"
#include <nuvcore/Log.h>

namespace nuvprint::job::monitor::checkpoint::common {

using nuvcore::type::DeviceTypeEnum;

DeviceCancelJobActionHandler::DeviceCancelJobActionHandler(DeviceTypeEnum deviceType, Trigger trigger,
                                                           ICheckpointActionHandler* next)
    : AbstractCommonCheckpointActionHandler(deviceType, trigger, next)
{
}

bool DeviceCancelJobActionHandler::act(bool, CheckpointActionHandlerOutput& output,
                                       CheckpointActionContext& context, DeviceStatusMap*)
{
    DeviceCancelJob(context);
    markHandled(output, context);
    return true;
}

void DeviceCancelJobActionHandler::DeviceCancelJob(CheckpointActionContext& context)
{
    if (context.checkpointData == nullptr)
        return;
    bool sent = true;
    if (deviceType() == DeviceTypeEnum::DT_NUVARA)
        sent = steps::exchange(context, CstNuvaraCancelJobCmd, 30000, nullptr);
    else if (deviceType() == DeviceTypeEnum::DT_MONTARO)
        sent = steps::exchange(context, CstMontaroCancelJobCmd, 5000, nullptr);
    if (!sent)
        nuvcore::LogMessage("", Poco::Message::PRIO_DEBUG, __FILE__, __LINE__)
            .log("[NuvPrint] [DeviceCancelJobActionHandler::Handle] [Cancel Printing Job failed] "
                 "[deviceName: %s]",
                 steps::printerName(context));
}

} // namespace nuvprint::job::monitor::checkpoint::common
