#include "nuvprint/print/job/monitor/checkpoint/model/montaro/AbstractMontaroErrorMgtActionHandler.h"

#include <algorithm>

namespace nuvprint::job::monitor::checkpoint::model::montaro {

namespace {

constexpr unsigned int kLcdTimeoutMs = 3000;
constexpr std::size_t kHeaderSize = 6;

} // namespace

const std::string AbstractMontaroErrorMgtActionHandler::MONTARO_ERROR_MGT_PARAM =
    "ENABLE_MONTARO_ERROR_MGT_PARAM";
const std::string AbstractMontaroErrorMgtActionHandler::TRUE_TOKEN = "true";
const std::vector<unsigned char> AbstractMontaroErrorMgtActionHandler::SERV_SETTINGS_GET_CMD = {
    0x1C, 0x68, 0x00, 0x00, 0x00, 0x0A};
const std::vector<unsigned char> AbstractMontaroErrorMgtActionHandler::SERV_SETTINGS_SET_CMD = {
    0x1C, 0x67, 0x00, 0x00, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

AbstractMontaroErrorMgtActionHandler::AbstractMontaroErrorMgtActionHandler(Trigger trigger,
                                                                           ICheckpointActionHandler* next)
    : AbstractCheckpointActionHandler(trigger, next)
{
}

void AbstractMontaroErrorMgtActionHandler::sendMontaroLcdCmd(const std::vector<unsigned char>* request,
                                                             CheckpointActionContext& context,
                                                             std::vector<unsigned char>* answer)
{
    if (request == nullptr || answer == nullptr)
        return;
    std::vector<unsigned char> received;
    if (steps::exchange(context, *request, kLcdTimeoutMs, nullptr, &received))
        answer->insert(answer->begin(), received.begin(), received.end());
}

void AbstractMontaroErrorMgtActionHandler::updateErrorMagtParam(CheckpointActionContext& context,
                                                                unsigned char value,
                                                                std::vector<unsigned char>* settings)
{
    std::vector<unsigned char> block;
    if (settings != nullptr && !settings->empty())
        block = *settings;
    else
        sendMontaroLcdCmd(&SERV_SETTINGS_GET_CMD, context, &block);
    if (block.size() != kBlockAnswerSize || block[kFlagAt] == value)
        return;
    // The block goes back as it was read, only the flag changed: the
    // printer keeps its other service settings.
    std::vector<unsigned char> write = SERV_SETTINGS_SET_CMD;
    std::copy(block.begin() + kHeaderSize, block.end(), write.begin() + kHeaderSize);
    write[kFlagAt] = value;
    std::vector<unsigned char> answer;
    sendMontaroLcdCmd(&write, context, &answer);
}

} // namespace nuvprint::job::monitor::checkpoint::model::montaro
