#pragma once

#include <cstddef>
#include <string>

namespace nuvara {

class NuvConnection;
class Setting;

// One setting command of the printer stores: reserves the printer (session
// 0, 5000 ms), hands its error handling to the software (30000 ms), sends the
// command and reads at most kReplyBufferSize - 1 characters of the reply
// (30000 ms), as the printer sent them. Blocks up to about 65 s.
// False when the reservation fails or the printer gives no answer.
class PrinterSettingExchange
{
public:
    // The reply buffer's size: 15 characters and the terminating NUL.
    static constexpr std::size_t kReplyBufferSize = 16;
    static constexpr int kReservationTimeoutMs = 5000;
    static constexpr int kCommandTimeoutMs = 30000;

    PrinterSettingExchange() = delete;

    static bool Send(NuvConnection& connection, const std::string& command, std::string* reply);

    // The reply without the white space at its end.
    static std::string TrimEnd(const std::string& reply);

    // A command text the text protocol can carry: printable ASCII only, so
    // that no value can end the command early or add one of its own.
    static bool IsSendable(const std::string& command);
};

} // namespace nuvara
