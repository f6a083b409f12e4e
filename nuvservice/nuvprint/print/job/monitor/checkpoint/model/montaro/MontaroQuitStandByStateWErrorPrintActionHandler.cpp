#include "nuvprint/print/job/monitor/checkpoint/model/montaro/MontaroQuitStandByStateWErrorPrintActionHandler.h"

#include "nuvprint/print/job/monitor/checkpoint/common/ActionSteps.h"
#include "nuvprint/print/job/monitor/checkpoint/common/CheckpointCommandConstants.h"
#include <nuvcore/Log.h>

namespace nuvprint::job::monitor::checkpoint::model::montaro {

namespace {

constexpr int kNoLaminationToDo = 20;
constexpr std::size_t kCodeAt = 10;

} // namespace

const std::vector<MontaroQuitStandByStateWErrorPrintActionHandler::CodeRule>&
MontaroQuitStandByStateWErrorPrintActionHandler::codeRules()
{
    static const std::vector<CodeRule> rules = {
        {28, "01", false}, {25, "02", true},  {26, "03", true},  {30, "04", false},
        {32, "05", true},  {33, "51", false}, {29, "52", false}, {27, "53", true},
        {24, "54", true},  {23, "55", true},  {31, "56", false},
    };
    return rules;
}

std::string MontaroQuitStandByStateWErrorPrintActionHandler::errorCode(const DeviceStatusMap* status)
{
    if (status == nullptr)
        return "00";
    const bool noLamination = steps::isRaised(status, kNoLaminationToDo);
    for (const CodeRule& rule : codeRules()) {
        if (rule.onlyWithoutNoLamination && noLamination)
            continue;
        if (steps::isRaised(status, rule.status))
            return rule.code;
    }
    return "00";
}

MontaroQuitStandByStateWErrorPrintActionHandler::MontaroQuitStandByStateWErrorPrintActionHandler(
    Trigger trigger, ICheckpointActionHandler* next)
    : AbstractCheckpointActionHandler(trigger, next)
{
}

bool MontaroQuitStandByStateWErrorPrintActionHandler::act(bool, CheckpointActionHandlerOutput&,
                                                          CheckpointActionContext& context,
                                                          DeviceStatusMap* status)
{
    const std::string code = errorCode(status);
    quitStandByStateWithError(context, reinterpret_cast<const unsigned char*>(code.data()));
    logHandled(context);
    return true;
}

void MontaroQuitStandByStateWErrorPrintActionHandler::quitStandByStateWithError(
    CheckpointActionContext& context, const unsigned char* code)
{
    if (code == nullptr)
        return;
    // A copy: the shared request stays as it is.
    std::vector<unsigned char> request = CstMontaroQuitStandByWithErrorCmd;
    request[kCodeAt] = code[0];
    request[kCodeAt + 1] = code[1];
    std::vector<unsigned char> answer;
    if (!steps::exchange(context, request, 5000, nullptr, &answer))
        return;
    const nuvcore::LogMessage line(steps::kServiceLog, Poco::Message::PRIO_DEBUG, __FILE__, __LINE__);
    if (answer == CstMontaroCommandAck)
        line.log(
            "[NuvPrint] [MontaroQuitStandByStateWErrorPrintActionHandler::quitStandByState] [pass] [Quit "
            "standby state with error (%#x, %#x) command successfully sent (%d bytes)] [deviceName: %s]",
            static_cast<int>(code[0]), static_cast<int>(code[1]), static_cast<int>(answer.size()),
            steps::printerName(context));
    else
        line.log(
            "[NuvPrint] [MontaroQuitStandByStateWErrorPrintActionHandler::quitStandByState] [fail] [Unable "
            "to send quit standby state with error (%#x, %#x) command (%d bytes)] [deviceName: %s]",
            static_cast<int>(code[0]), static_cast<int>(code[1]), static_cast<int>(answer.size()),
            steps::printerName(context));
}

} // namespace nuvprint::job::monitor::checkpoint::model::montaro
