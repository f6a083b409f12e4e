#include "nuvprint/print/job/monitor/checkpoint/model/nuvara/NuvaraPrinterRetryActionHandler.h"

#include "nuvprint/print/job/monitor/checkpoint/common/CheckpointCommandConstants.h"
#include <nuvcore/Log.h>

#include <algorithm>

namespace nuvprint::job::monitor::checkpoint::model::nuvara {

NuvaraPrinterRetryActionHandler::NuvaraPrinterRetryActionHandler(Trigger trigger,
                                                                 ICheckpointActionHandler* next)
    : AbstractCheckpointActionHandler(trigger, next)
{
}

bool NuvaraPrinterRetryActionHandler::act(bool, CheckpointActionHandlerOutput& output,
                                          CheckpointActionContext& context, DeviceStatusMap*)
{
    const bool sent = sendRetryCmd(context);
    output.handled = true;
    output.repeat = !sent;
    logHandled(context);
    return true;
}

bool NuvaraPrinterRetryActionHandler::sendRetryCmd(CheckpointActionContext& context)
{
    std::vector<unsigned char> answer;
    const nuvcore::LogMessage warning(steps::kServiceLog, Poco::Message::PRIO_WARNING, __FILE__, __LINE__);
    if (!steps::exchange(context, CstNuvaraRetryCmd, 300000, nullptr, &answer)) {
        warning.log(
            "[NuvPrint] [NuvaraPrinterRetryActionHandler::sendRetryCmd] [Unable to send retry/recovery "
            "command] [deviceName: %s]",
            steps::printerName(context));
        return false;
    }
    warning.log("[NuvPrint] [NuvaraPrinterRetryActionHandler::sendRetryCmd] [Retry/recovery command sent] "
                "[deviceName: %s]",
                steps::printerName(context));
    // The answer as text, up to its first zero byte.
    const std::string text(answer.begin(), std::find(answer.begin(), answer.end(), 0));
    warning.log("[NuvPrint] [NuvaraPrinterRetryActionHandler::sendRetryCmd] [Answer: %s] [deviceName: %s]",
                text, steps::printerName(context));
    return true;
}

} // namespace nuvprint::job::monitor::checkpoint::model::nuvara
