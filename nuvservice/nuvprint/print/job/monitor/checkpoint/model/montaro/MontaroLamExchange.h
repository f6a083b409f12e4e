#pragma once

#include "nuvprint/print/job/monitor/checkpoint/AbstractCheckpointActionHandler.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace nuvprint::job::monitor::checkpoint::model::montaro {

// The laminator behind a Montaro printer: a laminator command handed to the
// printer inside a pass-through request (1C 42), acknowledged 1C 42 00 00 00
// 00, then the laminator's answer asked for (1C 52 00 00 00 00) every
// kPollPause until it comes or the time limit has passed.
class MontaroLamExchange
{
public:
    static constexpr std::size_t kMaxCommandSize = 252;
    static constexpr std::chrono::milliseconds kPollPause{100};
    static constexpr unsigned int kTimeoutMs = 5000;

    // What an answer to the read request says.
    enum class ReadAnswer
    {
        Answered,  // the laminator's text is in *text
        NotYet,    // w is 0
        Malformed, // shorter than its header, a length below 3, or w beyond the answer's bytes
    };
    // Reads one answer of the printer to 1C 52; appends the laminator's text
    // to *text (may be null) when it has answered. Reads nothing past `size`.
    static ReadAnswer parseReadAnswer(const unsigned char* data, std::size_t size,
                                      std::vector<unsigned char>* text);

    // The pass-through request of `command`; empty for an empty command or
    // one longer than kMaxCommandSize.
    static std::vector<unsigned char> passThroughRequest(const std::vector<unsigned char>& command);

    // Sends `command` and waits for the laminator for `limit`: 0 with the
    // laminator's text appended to *answer (when given), 1 on a refused or
    // unacknowledged request, a malformed read answer or silence (then
    // *answer is emptied).
    static int send(CheckpointActionContext& context, const std::vector<unsigned char>* command,
                    std::vector<unsigned char>* answer, std::chrono::microseconds limit);
};

} // namespace nuvprint::job::monitor::checkpoint::model::montaro
