#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace nuvemu {

// The records of a printer of the Montaro retransfer family, byte for byte as
// its binary requests read and write them, and what it has been asked to do.
// The defaults are an idle printer, ready, with no error.
struct MontaroState
{
    // The state bits of status[0], named as the printer names them: MRDY set
    // with MBSY clear is a printer up after a restart, MERR an error, MPRT
    // printing; ready to print takes MRDY and IRDY.
    static constexpr std::uint8_t kMrdy = 0x01;
    static constexpr std::uint8_t kMbsy = 0x02;
    static constexpr std::uint8_t kMerr = 0x04;
    static constexpr std::uint8_t kMprt = 0x08;
    static constexpr std::uint8_t kIrdy = 0x10;
    static constexpr std::uint8_t kIbsy = 0x20;
    static constexpr std::uint8_t kIdle = kMrdy | kIrdy; // what the printer shows once it is up

    // Where the system record carries its texts.
    static constexpr std::size_t kFirmwareFirstAt = 34;  // 4 characters
    static constexpr std::size_t kFirmwareSecondAt = 38; // 4 characters
    static constexpr std::size_t kSerialAt = 42;         // 8 characters

    static constexpr int kDefaultRestartMs = 300;

    std::array<std::uint8_t, 60> status = defaultStatus();   // 'T'; a get for N <= 60 bytes sends the first N
    std::array<std::uint8_t, 22> sense{};                    // 'S'
    std::array<std::uint8_t, 52> system = defaultSystem();   // 'Y'
    std::array<std::uint8_t, 10> service = defaultService(); // 'h' get / 'g' set
    std::array<std::uint8_t, 11> ribbonFilmCard = defaultRibbonFilmCard(); // 'p' get / 'o' set
    std::array<std::uint8_t, 24> user = defaultUser();                     // 'n' get / 'm' set

    // Held by a client: '=' with 1 reserves, with 2 releases.
    bool reserved = false;
    // Every escape command carried by a 'P' request, without its ESC, in order.
    std::vector<std::string> passThrough;
    // Restarts asked for with "@2." or "@2,1.".
    int resets = 0;
    // How long a restart keeps the printer silent: every exchange meanwhile is
    // closed without an answer; afterwards status[0] is kIdle.
    int restartMs = kDefaultRestartMs;

    // The laminator behind the printer, reached through pass-through requests
    // (1C 42: two bytes, the command's length, the command) whose answer is
    // polled with 1C 52. A command resets `polls`; the laminator answers
    // `answer` at the `answerAtPoll`th poll (0: never, every poll then says
    // it has not answered). `claimedLength`, when not negative, is written as
    // the answer's length field instead of the true one.
    struct Laminator
    {
        std::vector<std::string> commands;
        std::string answer = "OK";
        int answerAtPoll = 1;
        int claimedLength = -1;
        int polls = 0;
        bool operator==(const Laminator&) const = default;
    };
    Laminator laminator;
    // Request letters the printer refuses, answered 1C 15 00 00 00 00.
    std::string refused;
    // Answers given to the requests of a letter instead of the printer's
    // own; the request changes nothing.
    std::map<char, std::string> replies;
    // Escape commands of 'P' requests that the printer refuses, each named
    // by how it begins ("M": every magnetic encoding): answered
    // 1C 15 00 00 00 00, neither carried out nor kept in `passThrough`.
    std::vector<std::string> refusedCommands;
    bool refusesCommand(std::string_view command) const;

    // The device states and options the service reads from the status block
    // as one bit each (bytes 1 to 7): the same table as the service's.
    struct StateBit
    {
        int value;
        std::size_t byte;
        std::uint8_t mask;
    };
    static const std::vector<StateBit>& stateBits();
    // Sets or clears the bit of a state of the table (by its number) or of an
    // option ("Laminator", "ISOMagEncoder", "JIS2MagEncoder"); false for one
    // the table does not hold.
    bool setState(int value, bool raised);
    bool setOption(std::string_view name, bool present);
    static bool hasState(int value);
    bool isRaised(int value) const; // false for a state the table does not hold

    // The printer's error states (those behind its "ERR" events: feeder
    // empty 296, cover open 298, ribbon, film and ribbon-film ended or in
    // error 301, 303, 305, 307, 309, card jam 310, service call 311, magnetic read and
    // write 312, 313, chip 314, manual required 316) latch: once raised they
    // stay until the printer recovers (ESC "Z", or ESC "Sls" CR).
    static bool latches(int value);
    // The error a feed from an empty tray raises.
    static constexpr int kFeederEmptyError = 296;
    bool errorRaised() const; // any of them
    // As setState, but clearing a raised error state is refused (false).
    bool changeState(int value, bool raised);
    // Clears every error state and MERR.
    void recover();

    // 204 (a card can start: no error state raised) and 206 (the last card
    // ended: none in the printer, neither printing nor waiting in the
    // stand-by) follow the job at every status get while the printer is
    // reserved, unless this is false; otherwise they keep what setState gave
    // them.
    bool statesFollowJob = true;
    void followJob(bool cardInPrinter);

    // The laminator in line behind the printer, as a job meets it when this
    // is true: a card whose print ended waits in the printer's stand-by
    // (260) with the laminator ready to take it (13) until the quit stand-by
    // command (ESC "#0.", or "#2," with an error code) hands it over: 260 and
    // 13 drop and 15 (a card in the laminator) stands until the next card
    // begins ("@1."). A restart ("@2." or "@2,1.") gives up the card waiting
    // in the stand-by: it goes to the reject box (its ledger outcome
    // "spoiled") and 260 and 13 drop. False: 260, 13 and 15 keep what
    // setState gave them.
    bool laminatorFollowsJob = false;
    // A printed card waits in the stand-by (with laminatorFollowsJob).
    bool cardInStandBy = false;
    // States raised with the stand-by when a card's print ends (with
    // laminatorFollowsJob): what the laminator shows while the card waits.
    std::vector<int> standByStates;
    // Called with every escape command of a 'P' request, and whether it
    // ended the print of a card.
    void followLaminator(std::string_view command, bool cardPrinted);

    // Writes `text` into `record` at `at`, cut to `size` characters and padded
    // with NULs; returns false (and writes nothing) when it does not fit.
    template <std::size_t N>
    static bool putText(std::array<std::uint8_t, N>& record, std::size_t at, std::size_t size,
                        std::string_view text)
    {
        if (at > N || size > N - at) {
            return false;
        }
        for (std::size_t i = 0; i < size; ++i) {
            record[at + i] = i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0;
        }
        return true;
    }

    static std::array<std::uint8_t, 60> defaultStatus()
    {
        std::array<std::uint8_t, 60> r{};
        r[0] = kIdle;
        return r;
    }

    static std::array<std::uint8_t, 52> defaultSystem()
    {
        std::array<std::uint8_t, 52> r{};
        putText(r, kFirmwareFirstAt, 4, "1234");
        putText(r, kFirmwareSecondAt, 4, "5678");
        putText(r, kSerialAt, 8, "MT000042");
        return r;
    }

    // Card feed from the feeder, standard output trays, errors handled by the printer.
    static std::array<std::uint8_t, 10> defaultService()
    {
        std::array<std::uint8_t, 10> r{};
        r[5] = 0; // feeder
        r[6] = 1; // ejection: standard
        r[7] = 3; // rejection: error tray
        r[8] = 1; // error management by the printer
        return r;
    }

    // Middle debowing on both faces, card side 0.
    static std::array<std::uint8_t, 11> defaultRibbonFilmCard()
    {
        std::array<std::uint8_t, 11> r{};
        r[5] = 5;
        r[6] = 5;
        return r;
    }

    // Power save mode 0 after 10 minutes.
    static std::array<std::uint8_t, 24> defaultUser()
    {
        std::array<std::uint8_t, 24> r{};
        r[10] = 10;
        return r;
    }

    bool operator==(const MontaroState&) const = default;
};

} // namespace nuvemu
