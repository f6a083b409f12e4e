#include "nuvprint/print/job/monitor/checkpoint/common/ReleaseDeviceActionHandler.h"

#include "nuvprint/print/job/monitor/checkpoint/common/ActionSteps.h"
#include "nuvprint/print/job/monitor/checkpoint/common/CheckpointCommandConstants.h"
#include <nuvcore/Log.h>

namespace nuvprint::job::monitor::checkpoint::common {

using nuvcore::type::DeviceTypeEnum;

namespace {

constexpr unsigned int kHwClaimTimeoutMs = 300000;

void failure(const CheckpointActionContext& context, const char* what)
{
    nuvcore::LogMessage(steps::kServiceLog, Poco::Message::PRIO_DEBUG, __FILE__, __LINE__)
        .log("[NuvPrint] [ReleaseDeviceActionHandler::Handle] [%s] [deviceName: %s]", std::string(what),
             steps::printerName(context));
}

} // namespace

ReleaseDeviceActionHandler::ReleaseDeviceActionHandler(DeviceTypeEnum deviceType, Trigger trigger,
                                                       ICheckpointActionHandler* next)
    : AbstractCommonCheckpointActionHandler(deviceType, trigger, next)
{
}

bool ReleaseDeviceActionHandler::act(bool, CheckpointActionHandlerOutput& output,
                                     CheckpointActionContext& context, DeviceStatusMap*)
{
    if (!DevicePrintRelease(context))
        failure(context, "Unable to perform print release");
    if (!DeviceMclRelease(context))
        failure(context, "Unable to perform mcl release");
    if (!DeviceMclClose(context))
        failure(context, "Unable to perform mcl close");
    markHandled(output, context);
    return true;
}

bool ReleaseDeviceActionHandler::DevicePrintRelease(CheckpointActionContext& context)
{
    return steps::printReservation(context, deviceType(), CstMontaroPrintReleaseCmd,
                                   CstMontaroPrintReleaseAnswer);
}

bool ReleaseDeviceActionHandler::DeviceMclRelease(CheckpointActionContext& context)
{
    if (context.checkpointData == nullptr)
        return false;
    releaseHwClaim(context);
    return steps::mclRelease(context);
}

bool ReleaseDeviceActionHandler::DeviceMclClose(CheckpointActionContext& context)
{
    return steps::mclClose(context);
}

void ReleaseDeviceActionHandler::releaseHwClaim(CheckpointActionContext& context)
{
    std::vector<unsigned char> answer;
    if (steps::exchange(context, CstReleaseHwClaimCmd, kHwClaimTimeoutMs, nullptr, &answer))
        nuvcore::LogMessage(steps::kServiceLog, Poco::Message::PRIO_DEBUG, __FILE__, __LINE__)
            .log("[NuvPrint] [ReleaseDeviceActionHandler::releaseHwClaim] [Cmd Answer:%s] [deviceName: %s]",
                 std::string(answer.begin(), answer.end()), steps::printerName(context));
}

} // namespace nuvprint::job::monitor::checkpoint::common
