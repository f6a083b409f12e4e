#include "nuvprint/print/job/monitor/checkpoint/model/montaro/MontaroLamPreHeatActionHandler.h"

#include "nuvprint/print/job/monitor/checkpoint/common/ActionSteps.h"
#include "nuvprint/print/job/monitor/checkpoint/common/CheckpointCommandConstants.h"
#include "nuvprint/print/job/monitor/checkpoint/model/montaro/MontaroLamExchange.h"
#include "slice/ErrorCode.h"
#include <nuvcore/Log.h>

namespace nuvprint::job::monitor::checkpoint::model::montaro {

using nuvcore::ErrorCode;

namespace {

constexpr int kNoLaminationToDo = 20;

} // namespace

MontaroLamPreHeatActionHandler::MontaroLamPreHeatActionHandler(Trigger trigger,
                                                               ICheckpointActionHandler* next)
    : AbstractCheckpointActionHandler(trigger, next)
{
}

bool MontaroLamPreHeatActionHandler::act(bool, CheckpointActionHandlerOutput& output,
                                         CheckpointActionContext& context, DeviceStatusMap* status)
{
    if (status == nullptr || context.checkpointData == nullptr || steps::isRaised(status, kNoLaminationToDo))
        return true;
    std::vector<unsigned char> command = CstLamPreHeatCmd;
    std::vector<unsigned char> answer;
    const bool preheated = sendMontaroLamCmd(&command, &answer, context) == 0 && answer == CstAnswerOk;
    nuvcore::LogMessage(steps::kServiceLog, Poco::Message::PRIO_DEBUG, __FILE__, __LINE__)
        .log(preheated
                 ? "[NuvPrint] [MontaroLamPreHeatActionHandler::Handle] [Preheat command sent to the "
                   "laminator (deviceName: %s)]"
                 : "[NuvPrint] [MontaroLamPreHeatActionHandler::Handle] [Unable to preheat the laminator "
                   "(deviceName: %s)]",
             steps::printerName(context));
    markHandled(output, context);
    return true;
}

int MontaroLamPreHeatActionHandler::sendMontaroLamCmd(std::vector<unsigned char>* command,
                                                      std::vector<unsigned char>* answer,
                                                      CheckpointActionContext& context)
{
    if (answer == nullptr)
        return ErrorCode::kFailed;
    return MontaroLamExchange::send(context, command, answer, std::chrono::seconds(5));
}

} // namespace nuvprint::job::monitor::checkpoint::model::montaro
