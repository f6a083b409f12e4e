#include "nuvprint/print/job/monitor/checkpoint/model/montaro/MontaroQuitStandByStatePrintActionHandler.h"

#include "nuvprint/print/job/monitor/checkpoint/common/ActionSteps.h"
#include "nuvprint/print/job/monitor/checkpoint/common/CheckpointCommandConstants.h"
#include <nuvcore/Log.h>

namespace nuvprint::job::monitor::checkpoint::model::montaro {

namespace {

constexpr int kStandBy = 260;
constexpr int kLaminatorAllowsInsert = 13;

} // namespace

MontaroQuitStandByStatePrintActionHandler::MontaroQuitStandByStatePrintActionHandler(
    Trigger trigger, ICheckpointActionHandler* next)
    : AbstractCheckpointActionHandler(trigger, next)
{
}

bool MontaroQuitStandByStatePrintActionHandler::act(bool, CheckpointActionHandlerOutput&,
                                                    CheckpointActionContext& context, DeviceStatusMap* status)
{
    if (steps::isRaised(status, kStandBy) && steps::isRaised(status, kLaminatorAllowsInsert)) {
        quitStandByState(context);
        logHandled(context);
    }
    return true;
}

void MontaroQuitStandByStatePrintActionHandler::quitStandByState(CheckpointActionContext& context)
{
    std::vector<unsigned char> answer;
    if (!steps::exchange(context, CstMontaroQuitStandByCmd, 5000, nullptr, &answer))
        return;
    const nuvcore::LogMessage line(steps::kServiceLog, Poco::Message::PRIO_DEBUG, __FILE__, __LINE__);
    if (answer == CstMontaroCommandAck)
        line.log(
            "[NuvPrint] [MontaroQuitStandByStatePrintActionHandler::quitStandByState] [pass] [Quit standby "
            "state command successfully sent (%d bytes)] [deviceName: %s]",
            static_cast<int>(answer.size()), steps::printerName(context));
    else
        line.log("[NuvPrint] [MontaroQuitStandByStatePrintActionHandler::quitStandByState] [fail] [Unable to "
                 "send quit standby state command (%d bytes)] [deviceName: %s]",
                 static_cast<int>(answer.size()), steps::printerName(context));
}

} // namespace nuvprint::job::monitor::checkpoint::model::montaro
