#include "nuvprint/print/job/monitor/checkpoint/model/montaro/MontaroLamExchange.h"

#include "nuvprint/print/job/monitor/checkpoint/common/CheckpointCommandConstants.h"
#include "slice/ErrorCode.h"
#include <nuvcore/Clock.h>

namespace nuvprint::job::monitor::checkpoint::model::montaro {

using nuvcore::ErrorCode;

namespace {

constexpr std::size_t kHeaderSize = 6;
constexpr std::size_t kTextAt = 9;
constexpr std::uint32_t kMinReadLength = 3;

} // namespace

MontaroLamExchange::ReadAnswer MontaroLamExchange::parseReadAnswer(const unsigned char* data,
                                                                   std::size_t size,
                                                                   std::vector<unsigned char>* text)
{
    if (data == nullptr || size < kHeaderSize)
        return ReadAnswer::Malformed;
    const std::uint32_t length = (std::uint32_t(data[2]) << 24) | (std::uint32_t(data[3]) << 16) |
                                 (std::uint32_t(data[4]) << 8) | std::uint32_t(data[5]);
    if (length < kMinReadLength || size < kTextAt)
        return ReadAnswer::Malformed;
    const std::size_t w = (std::size_t(data[7]) << 8) | std::size_t(data[8]);
    if (w == 0)
        return ReadAnswer::NotYet;
    if (w > size - kTextAt)
        return ReadAnswer::Malformed;
    if (text != nullptr)
        text->insert(text->end(), data + kTextAt, data + kTextAt + w);
    return ReadAnswer::Answered;
}

std::vector<unsigned char> MontaroLamExchange::passThroughRequest(const std::vector<unsigned char>& command)
{
    if (command.empty() || command.size() > kMaxCommandSize)
        return {};
    const std::size_t length = command.size() + 3;
    std::vector<unsigned char> request = CstMontaroLamRequestHead;
    request.insert(request.end(), {0x00, 0x00, 0x00, static_cast<unsigned char>(length), 0x00, 0x00,
                                   static_cast<unsigned char>(command.size())});
    request.insert(request.end(), command.begin(), command.end());
    return request;
}

int MontaroLamExchange::send(CheckpointActionContext& context, const std::vector<unsigned char>* command,
                             std::vector<unsigned char>* answer, std::chrono::microseconds limit)
{
    if (command == nullptr)
        return ErrorCode::kFailed;
    const std::vector<unsigned char> request = passThroughRequest(*command);
    if (request.empty() || !steps::exchange(context, request, kTimeoutMs, &CstMontaroLamRequestAck))
        return ErrorCode::kFailed;
    const auto start = nuvcore::Clock::now();
    for (;;) {
        std::vector<unsigned char> read;
        if (!steps::exchange(context, CstMontaroLamReadAnswerCmd, kTimeoutMs, nullptr, &read))
            return ErrorCode::kFailed;
        switch (parseReadAnswer(read.data(), read.size(), answer)) {
        case ReadAnswer::Answered:
            return ErrorCode::kOk;
        case ReadAnswer::Malformed:
            return ErrorCode::kFailed;
        case ReadAnswer::NotYet:
            break;
        }
        nuvcore::Clock::sleepFor(kPollPause);
        if (nuvcore::Clock::now() - start > limit) {
            if (answer != nullptr)
                answer->clear();
            return ErrorCode::kFailed;
        }
    }
}

} // namespace nuvprint::job::monitor::checkpoint::model::montaro
