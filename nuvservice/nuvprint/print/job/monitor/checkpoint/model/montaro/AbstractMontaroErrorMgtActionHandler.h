#pragma once

#include "nuvprint/print/job/monitor/checkpoint/AbstractCheckpointActionHandler.h"

#include <string>
#include <vector>

namespace nuvprint::job::monitor::checkpoint::model::montaro {

// The printer's error-management flag, data byte 8 of its service-settings
// block (1: the printer manages its errors, 0: it leaves them to the host),
// and the memo that says a job switched it off.
class AbstractMontaroErrorMgtActionHandler : public AbstractCheckpointActionHandler
{
public:
    static const std::string MONTARO_ERROR_MGT_PARAM;
    static const std::string TRUE_TOKEN;
    // Read of the block: header only, 10 data bytes asked for.
    static const std::vector<unsigned char> SERV_SETTINGS_GET_CMD;
    // Write of the block: header and 10 data bytes.
    static const std::vector<unsigned char> SERV_SETTINGS_SET_CMD;
    // The answer to a read: header and 10 data bytes; the flag's position.
    static constexpr std::size_t kBlockAnswerSize = 16;
    static constexpr std::size_t kFlagAt = 14;

    AbstractMontaroErrorMgtActionHandler(Trigger trigger, ICheckpointActionHandler* next);

    // One exchange (3 s); the printer's answer goes in front of *answer's
    // bytes; a failed send leaves *answer as it was.
    void sendMontaroLcdCmd(const std::vector<unsigned char>* request, CheckpointActionContext& context,
                           std::vector<unsigned char>* answer);
    // Brings the flag to `value`: takes the block from *settings when it
    // holds bytes, else reads it; writes the block back with only the flag
    // changed, when it is a whole block and the flag differs.
    void updateErrorMagtParam(CheckpointActionContext& context, unsigned char value,
                              std::vector<unsigned char>* settings);
};

} // namespace nuvprint::job::monitor::checkpoint::model::montaro
