#pragma once

#include "nuvemu/Protocol.h"

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nuvemu {

// The printer's side of the binary request family of the Montaro retransfer
// printers, answered from PrinterState::montaro.
//
// Every request and reply begins with a 6-byte header: 0x1C, a letter, a
// 32-bit big-endian length. Get requests ('T', 'S', 'Y', 'h', 'p', 'n', 'R') carry
// no data; their length is the number of bytes wanted (0, or more than the
// record holds: the whole record) and the reply is the header with the length
// sent, then that many bytes of the record. Set requests ('g', 'o', 'm', 'B'),
// the reservation ('=') and the pass-through ('P') carry `length` data bytes.
//
// - A set with exactly the record's size replaces the record; any other size
//   changes nothing. Both are answered by the header 1C <letter> with length 0.
// - '=' with the byte 1 reserves (answer 1C 3D 00 00 00 01 02), with 2 releases
//   (answer 1C 3D 00 00 00 01 01); anything else is answered 1C 3D with length 0.
// - 'P' carries ESC and an escape command and is answered 1C 50 with length 0.
//   The command is recorded in `passThrough`; "Z" and "Sls" CR recover
//   from errors (MontaroState::recover); "@2." and "@2,1." restart the printer: after the answer it is
//   silent (closes without a byte) for `restartMs` (on the printer's clock
//   or in real time, whichever passes first), then comes back idle
//   (status[0] kIdle, not reserved).
// - Escape commands also drive the job model (PrinterState::job): "@1."
//   feeds a card (while printing is stopped it feeds none, sets MERR, and
//   the card's requests print nothing), "I" / "C" announce a colour or
//   monochrome panel (",1." UV, ",3." silver), "J" transfers it, "T" turns
//   the card, ">" prints: the card is delivered at the ">" of its last face.
// - Any other letter is answered 1C <letter> with length 0; whatever follows
//   its header is taken as its data.
//
// Requests that follow each other in one exchange are answered in order. A
// request cut short (fewer than 6 bytes, less data than its header announces,
// or bytes that do not start with 0x1C) is answered with nothing, and so is
// everything after it.
//
// While the printer is reserved (a job holds it), a status get first brings
// states 204 and 206 up to date (MontaroState::followJob).
//
// Record: each request is a Command frame holding its letter (`terminated`
// false when it was cut short, `reply` the bytes answered to it), followed by a
// Data frame with its data bytes when it has any. Bytes without a letter are a
// Data frame alone. Faults bound to a command (Printer::faultOn) name the
// letter: faultOn("T", ...) shapes the exchanges that carry a status get.
// Busy, CutStatus and NoStatus faults do not change a Montaro answer.
//
// Added in front of the text protocol; it accepts the exchanges that start
// with 0x1C, and every exchange while the printer restarts.
class MontaroProtocol : public Protocol
{
public:
    using Clock = std::chrono::steady_clock;

    static constexpr char kLead = 0x1C;
    static constexpr char kEsc = 0x1B;
    // The letter of the answer to a refused request (MontaroState::refused).
    static constexpr char kNak = 0x15;
    static constexpr std::size_t kHeaderSize = 6;

    std::string name() const override { return "montaro"; }
    bool accepts(std::string_view request) const override;
    std::vector<Frame> decode(std::string_view request) const override;
    std::string respond(Exchange& exchange, ExchangeContext& context) const override;

    // True while a restart keeps the printer silent.
    bool restarting() const;

    // 0x1C, `letter`, `length` big-endian.
    static std::string header(char letter, std::uint32_t length);

    // One request as found in the bytes of an exchange.
    struct Request
    {
        bool hasLetter = false; // at least 0x1C and a letter came
        char letter = 0;
        std::uint32_t length = 0; // from the header, when it came whole
        bool complete = false;    // the header and every announced data byte came
        std::string_view bytes;   // everything of this request that came
        std::string_view data;    // the data bytes after the header
    };
    // The requests of one exchange, in order; only the last may be incomplete.
    static std::vector<Request> split(std::string_view request);

private:
    bool restartingNow() const;

    mutable std::mutex mutex_;
    mutable std::optional<EmulatorClock::Deadline> backAt_;
};

} // namespace nuvemu
