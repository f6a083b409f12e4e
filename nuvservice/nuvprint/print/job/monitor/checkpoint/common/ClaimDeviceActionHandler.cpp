#include "nuvprint/print/job/monitor/checkpoint/common/ClaimDeviceActionHandler.h"

#include "nuvprint/print/job/monitor/checkpoint/common/ActionSteps.h"
#include "nuvprint/print/job/monitor/checkpoint/common/CheckpointCommandConstants.h"
#include "nuvprint/print/util/Utils.h"
#include <nuvcore/Clock.h>
#include <nuvcore/Log.h>

namespace nuvprint::job::monitor::checkpoint::common {

using nuvcore::type::DeviceTypeEnum;

ClaimDeviceActionHandler::ClaimDeviceActionHandler(DeviceTypeEnum deviceType, Trigger trigger,
                                                   ICheckpointActionHandler* next)
    : AbstractCommonCheckpointActionHandler(deviceType, trigger, next)
{
}

bool ClaimDeviceActionHandler::act(bool, CheckpointActionHandlerOutput& output,
                                   CheckpointActionContext& context, DeviceStatusMap*)
{
    bool claimed = false;
    if (DeviceMclOpen(context)) {
        if (!DeviceMclClaim(context)) {
            DeviceMclClose(context);
        } else if (!DevicePrintReserve(context)) {
            nuvcore::LogMessage("", Poco::Message::PRIO_DEBUG, __FILE__, __LINE__)
                .log("[NuvPrint] [ClaimDeviceActionHandler::Handle] [cannot print reserve] [deviceName: %s]",
                     steps::printerName(context));
            DeviceMclRelease(context);
            DeviceMclClose(context);
        } else {
            claimed = true;
        }
    }
    output.handled = true;
    output.repeat = !claimed;
    logHandled(context);
    if (!claimed) {
        // The caller repeats its checkpoint at once: space the tries out.
        nuvcore::Clock::sleepFor(kRepeatPause);
    }
    return claimed;
}

bool ClaimDeviceActionHandler::DeviceMclOpen(CheckpointActionContext& context)
{
    nuvcore::slice::SlicesDevices_Mcl_OpenObject in;
    if (!steps::sessionClientId(context, &in.clientId))
        return false;
    in.printerName = steps::printerName(context);
    return util::DeviceMclOpen(context.objectManager, context.slicePoint, &in) == 0;
}

bool ClaimDeviceActionHandler::DeviceMclClaim(CheckpointActionContext& context)
{
    std::string clientId;
    if (!steps::sessionClientId(context, &clientId))
        return false;
    return ClaimJobSession(context.objectManager, context.slicePoint, steps::printerName(context), clientId);
}

bool ClaimDeviceActionHandler::ClaimJobSession(util::Registry* registry, util::Caller* caller,
                                               const std::string& printer, const std::string& clientId)
{
    nuvcore::slice::SlicesDevices_Mcl_ClaimObject in;
    in.printerName = printer;
    in.clientId = clientId;
    in.session = kJobSession;
    in.sessionTimeout = kJobSessionTimeout;
    return util::DeviceMclClaim(registry, caller, &in) == 0;
}

bool ClaimDeviceActionHandler::DevicePrintReserve(CheckpointActionContext& context)
{
    return steps::printReservation(context, deviceType(), CstMontaroPrintReserveCmd,
                                   CstMontaroPrintReserveAnswer);
}

bool ClaimDeviceActionHandler::DeviceMclRelease(CheckpointActionContext& context)
{
    return steps::mclRelease(context);
}

bool ClaimDeviceActionHandler::DeviceMclClose(CheckpointActionContext& context)
{
    return steps::mclClose(context);
}

} // namespace nuvprint::job::monitor::checkpoint::common
