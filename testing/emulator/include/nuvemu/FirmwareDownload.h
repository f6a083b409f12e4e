#pragma once

#include "nuvemu/Protocol.h"
#include "nuvemu/TextProtocol.h"

#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>

namespace nuvemu {

// The printer's firmware download: ESC "Df;<size>;" the file ";" the XOR of
// the file's bytes and CR. A sound download raises the updating flag in the
// status it answers with; then the printer restarts: every exchange of the
// restart is dropped without an answer, and once the restart time has passed
// the flag is off and "Rfv" reports the new version. A download with a wrong
// size, separator, checksum or CR is refused with "ERR BAD PARAMETER".
//
// Added in front of the text protocol (Printer::addProtocol); every other
// exchange goes on to the text protocol.
class FirmwareDownload : public Protocol
{
public:
    using Clock = std::chrono::steady_clock;

    struct Options
    {
        std::chrono::milliseconds restart{300};
        // The version the printer reports after the restart; empty: the
        // version of a new-header file ("%hu.%hu.%hu" of the numbers at 15,
        // 17 and 19), else the version it had.
        std::string reportedVersion;
        // The reply text to a sound download (a display answers one).
        std::string downloadReply;
    };

    static constexpr std::uint32_t kInfUpdatingFirmware = 0x00000002u;

    FirmwareDownload();
    explicit FirmwareDownload(Options options);

    std::string name() const override { return "firmware"; }
    bool accepts(std::string_view request) const override;
    std::vector<Frame> decode(std::string_view request) const override;
    std::string respond(Exchange& exchange, ExchangeContext& context) const override;

    // Downloads taken / refused so far.
    int downloads() const;
    int refused() const;
    // The file of the last download taken.
    std::string lastFile() const;

    static bool isDownload(std::string_view request);
    // The file carried by a sound download, or false.
    static bool parse(std::string_view request, std::string* file);

private:
    // The download's answer: `reply` as the text protocol answers a command.
    std::string answerDownload(Exchange& exchange, ExchangeContext& context, const std::string& reply) const;

    Options options_;
    TextProtocol text_;
    mutable std::mutex mutex_;
    mutable bool restarting_ = false;
    mutable Clock::time_point backAt_{};
    mutable std::string newVersion_;
    mutable int downloads_ = 0;
    mutable int refused_ = 0;
    mutable std::string lastFile_;
};

} // namespace nuvemu
