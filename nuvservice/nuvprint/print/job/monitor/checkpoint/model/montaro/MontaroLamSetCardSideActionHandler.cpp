#include "nuvprint/print/job/monitor/checkpoint/model/montaro/MontaroLamSetCardSideActionHandler.h"

#include "nuvprint/print/job/monitor/CheckpointDataKeys.h"
#include "nuvprint/print/job/monitor/checkpoint/common/ActionSteps.h"
#include "nuvprint/print/job/monitor/checkpoint/common/CheckpointCommandConstants.h"
#include "nuvprint/print/job/monitor/checkpoint/model/montaro/MontaroLamExchange.h"
#include "slice/ErrorCode.h"
#include <nuvcore/Log.h>

#include <Poco/String.h>

namespace nuvprint::job::monitor::checkpoint::model::montaro {

using nuvcore::ErrorCode;

namespace {

constexpr int kNoLaminationToDo = 20;
constexpr std::size_t kCardSideAt = 16;

} // namespace

const std::string MontaroLamSetCardSideActionHandler::TRUE_VALUE = "true";

MontaroLamSetCardSideActionHandler::MontaroLamSetCardSideActionHandler(Trigger trigger,
                                                                       ICheckpointActionHandler* next)
    : AbstractCheckpointActionHandler(trigger, next)
{
}

int MontaroLamSetCardSideActionHandler::getPrinterCardEjectSide(int mode, int eject, int side)
{
    if (side < SIDE_0 || side > SIDE_2)
        return kEjectUnknown;
    if (eject == EJECT_0 || (eject == EJECT_1 && mode == SIMPLEX))
        return side == SIDE_0 ? 0 : 1;
    if (eject == EJECT_1 && mode == DUPLEX)
        return side == SIDE_1 ? 1 : 0;
    return kEjectUnknown;
}

MontaroLamSetCardSideActionHandler::CardSide
MontaroLamSetCardSideActionHandler::cardSideOf(unsigned char printerByte)
{
    switch (printerByte) {
    case 1:
        return SIDE_0;
    case 2:
        return SIDE_1;
    case 0:
        return SIDE_2;
    default:
        return SIDE_UNKNOWN;
    }
}

const std::vector<unsigned char>*
MontaroLamSetCardSideActionHandler::cardSideCommand(const unsigned char* cardAnswer, std::size_t size,
                                                    bool duplex)
{
    if (cardAnswer == nullptr || size < kCardAnswerSize)
        return nullptr;
    switch (
        getPrinterCardEjectSide(duplex ? DUPLEX : SIMPLEX, EJECT_1, cardSideOf(cardAnswer[kCardSideAt]))) {
    case 0:
        return &CstLamSetCardSideRCmd;
    case 1:
        return &CstLamSetCardSideVCmd;
    default:
        return nullptr;
    }
}

bool MontaroLamSetCardSideActionHandler::act(bool, CheckpointActionHandlerOutput& output,
                                             CheckpointActionContext& context, DeviceStatusMap* status)
{
    if (status == nullptr || context.checkpointData == nullptr || steps::isRaised(status, kNoLaminationToDo))
        return true;
    setCardSide(context);
    markHandled(output, context);
    return true;
}

void MontaroLamSetCardSideActionHandler::setCardSide(CheckpointActionContext& context)
{
    std::vector<unsigned char> service;
    std::vector<unsigned char> card;
    const bool read = sendMontaroCmd(&CstMontaroReadParams1Cmd, &service, context) == 0 &&
                      sendMontaroCmd(&CstMontaroReadParams2Cmd, &card, context) == 0;
    if (!read || service.size() < kServiceAnswerSize || card.size() < kCardAnswerSize) {
        nuvcore::LogMessage(steps::kServiceLog, Poco::Message::PRIO_DEBUG, __FILE__, __LINE__)
            .log("[NuvPrint] [MontaroLamSetCardSideActionHandler::Handle] [Unable to send command to get "
                 "printer "
                 "parameters deviceName: %s]",
                 steps::printerName(context));
        return;
    }
    bool duplex = false;
    if (const auto* data = steps::checkpointMap(context)) {
        auto mode = data->find(DUPLEX_MODE);
        duplex = mode != data->end() && Poco::icompare(mode->second, TRUE_VALUE) == 0;
    }
    const std::vector<unsigned char>* command = cardSideCommand(card.data(), card.size(), duplex);
    std::vector<unsigned char> copy = command != nullptr ? *command : std::vector<unsigned char>{};
    std::vector<unsigned char> answer;
    if (command != nullptr && sendMontaroLamCmd(&copy, &answer, context) == 0 && answer == CstAnswerOk)
        logLine(context, "Card side parameter sent to the laminator");
    else
        logLine(context, "Unable to set card side parameter of the laminator");
}

void MontaroLamSetCardSideActionHandler::logLine(const CheckpointActionContext& context,
                                                 const char* what) const
{
    nuvcore::LogMessage(steps::kServiceLog, Poco::Message::PRIO_DEBUG, __FILE__, __LINE__)
        .log("[NuvPrint] [MontaroLamSetCardSideActionHandler::Handle] [%s (deviceName: %s)]",
             std::string(what), steps::printerName(context));
}

int MontaroLamSetCardSideActionHandler::sendMontaroLamCmd(std::vector<unsigned char>* command,
                                                          std::vector<unsigned char>* answer,
                                                          CheckpointActionContext& context)
{
    if (answer == nullptr)
        return ErrorCode::kFailed;
    return MontaroLamExchange::send(context, command, answer, std::chrono::seconds(5));
}

int MontaroLamSetCardSideActionHandler::sendMontaroCmd(const std::vector<unsigned char>* request,
                                                       std::vector<unsigned char>* answer,
                                                       CheckpointActionContext& context)
{
    if (request == nullptr || request->empty() || answer == nullptr)
        return ErrorCode::kFailed;
    std::vector<unsigned char> received;
    if (!steps::exchange(context, *request, 5000, nullptr, &received))
        return ErrorCode::kFailed;
    const nuvcore::LogMessage line(steps::kServiceLog, Poco::Message::PRIO_DEBUG, __FILE__, __LINE__);
    if (received == CstMontaroNakAnswer) {
        line.log("[NuvPrint] [MontaroLamSetCardSideActionHandler::sendMontaroCmd] [fail] [Unable to send the "
                 "command (anwer size: %d bytes)] [deviceName: %s]",
                 static_cast<int>(received.size()), steps::printerName(context));
        return ErrorCode::kFailed;
    }
    line.log(
        "[NuvPrint] [MontaroLamSetCardSideActionHandler::sendMontaroCmd] [pass] [Command successfully sent "
        "(anwer size: %d bytes)] [deviceName: %s]",
        static_cast<int>(received.size()), steps::printerName(context));
    answer->insert(answer->end(), received.begin(), received.end());
    return ErrorCode::kOk;
}

} // namespace nuvprint::job::monitor::checkpoint::model::montaro
