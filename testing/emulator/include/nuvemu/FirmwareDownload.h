#pragma once

#include "nuvemu/Protocol.h"
#include "nuvemu/TextProtocol.h"

#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>

namespace nuvemu {

// The printer's firmware download: ESC "Df;<size>;" the file ";" the XOR of
// the file's bytes and CR. A sound download starts the update sequence:
//   updating    the printer goes on answering for `Options::updating`, its
//               status showing the updating flag (0x2 of the information
//               word), the download's own answer included;
//   restarting  for `Options::restart` every exchange is dropped without an
//               answer (the printer is offline);
//   back        the flag is off and "Rfv" reports the new version.
// Both lengths run on the printer's clock (they end when they have passed on
// it or in real time, whichever comes first: EmulatorClock). A download with
// a wrong size, separator, checksum or CR is refused with "ERR BAD PARAMETER",
// and so is every download while the printer refuses files (refuseFiles):
// a refused download starts nothing.
//
// Added in front of the text protocol (Printer::addProtocol); every other
// exchange goes on to the text protocol.
class FirmwareDownload : public Protocol
{
public:
    using Clock = std::chrono::steady_clock;

    struct Options
    {
        std::chrono::milliseconds updating{0};
        std::chrono::milliseconds restart{300};
        // The version the printer reports after the restart; empty: the
        // version of a new-header file ("%hu.%hu.%hu" of the numbers at 15,
        // 17 and 19), else the version it had.
        std::string reportedVersion;
        // The reply text to a sound download (a display answers one).
        std::string downloadReply;
    };

    static constexpr std::uint32_t kInfUpdatingFirmware = 0x00000002u;

    enum class Phase
    {
        Idle,       // no update under way (before the first or after the last)
        Updating,   // answering, the updating flag raised
        Restarting, // silent
    };

    FirmwareDownload();
    explicit FirmwareDownload(Options options);

    std::string name() const override { return "firmware"; }
    bool accepts(std::string_view request) const override;
    std::vector<Frame> decode(std::string_view request) const override;
    std::string respond(Exchange& exchange, ExchangeContext& context) const override;

    // While `refuse` is set, sound downloads are refused as malformed ones
    // are, as a printer that will not take a file does. Any thread.
    void refuseFiles(bool refuse);

    // Downloads taken / refused so far.
    int downloads() const;
    int refused() const;
    // The file of the last download taken.
    std::string lastFile() const;
    // Where the update sequence stands, as of the last exchange.
    Phase phase() const;
    // Exchanges answered while updating / dropped while restarting, over
    // every download so far.
    int answeredWhileUpdating() const;
    int droppedWhileRestarting() const;

    static bool isDownload(std::string_view request);
    // The file carried by a sound download, or false.
    static bool parse(std::string_view request, std::string* file);

private:
    // The download's answer: `reply` as the text protocol answers a command.
    std::string answerDownload(Exchange& exchange, ExchangeContext& context, const std::string& reply) const;
    // Moves the sequence on by the clock; under mutex_.
    void advancePhase(PrinterState& state) const;

    Options options_;
    TextProtocol text_;
    mutable std::mutex mutex_;
    mutable Phase phase_ = Phase::Idle;
    mutable EmulatorClock::Deadline updatingEnd_{};
    mutable EmulatorClock::Deadline backAt_{};
    mutable int answeredWhileUpdating_ = 0;
    mutable int droppedWhileRestarting_ = 0;
    mutable std::string newVersion_;
    mutable int downloads_ = 0;
    mutable int refused_ = 0;
    bool refusing_ = false;
    mutable std::string lastFile_;
};

} // namespace nuvemu
