#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nuvemu {

enum class FaultKind
{
    NoAnswer,  // read the request, send nothing, hold the connection
    Delay,     // answer normally after a wait
    CutReply,  // send only the first `bytes` bytes of the answer, then close
    Reset,     // close with SO_LINGER 0 once the request is read (the client sees a reset)
    Garbage,   // send `garbage` instead of the answer
    Busy,      // another session (`session`) holds the printer for this exchange
    CutStatus, // the status block is cut to `bytes` bytes
    NoStatus,  // no status block, as a printer with status off
    // Reset the connection while the request is still arriving, once `bytes`
    // of it are in; the request is recorded as far as it came and not carried
    // out. Socket transports only; a request that came whole is not faulted.
    DropWhileWriting,
    // Reset the connection once the request holds the end of a card (its
    // "</CARD>" and the NUL that ends that block; on a Montaro printer a
    // whole print request ESC ">" that prints the card's last face): the
    // printer read the card's last byte and never confirms it. The request is recorded as far
    // as it came and not carried out, and the card in the printer is given
    // up (outcome "dropped"). Socket transports only.
    DropAfterCard,
};

// One misbehaviour of the printer. A fault changes only what the exchange
// sends back (Busy also what the status shows and whether "Psid" is taken);
// the commands of a faulted exchange are still carried out and recorded.
struct Fault
{
    static constexpr int kDefaultHoldMs = 60000;
    static constexpr std::size_t kDefaultCutStatus = 19;
    static constexpr std::uint16_t kDefaultBusySession = 4242;

    FaultKind kind = FaultKind::Delay;
    std::chrono::milliseconds duration{0}; // Delay: the wait; NoAnswer: how long the connection is held
    std::size_t bytes = 0;                 // CutReply, CutStatus, DropWhileWriting
    std::uint16_t session = 0;             // Busy
    std::string garbage;                   // Garbage

    static Fault noAnswer(std::chrono::milliseconds hold = std::chrono::milliseconds(kDefaultHoldMs));
    static Fault delay(std::chrono::milliseconds wait);
    static Fault cutReply(std::size_t keep);
    static Fault reset();
    static Fault garbageReply(std::string bytes = defaultGarbage());
    static Fault busy(std::uint16_t otherSession = kDefaultBusySession);
    static Fault cutStatus(std::size_t keep = kDefaultCutStatus);
    static Fault noStatus();
    static Fault dropWhileWriting(std::size_t after = 0);
    static Fault dropAfterCard();

    // 32 bytes 0xFF down to 0xE0: no NUL, so no reply text end and no status block.
    static std::string defaultGarbage();

    // The profile form: "no-answer [ms]", "delay <ms>", "cut-reply <bytes>",
    // "reset", "garbage [hex bytes]", "busy [session]", "cut-status [bytes]",
    // "no-status", "drop-while-writing [bytes]", "drop-after-card". Returns nothing and sets `error` when the
    // text is not one.
    static std::optional<Fault> parse(std::string_view text, std::string* error);
    std::string toString() const;

    bool operator==(const Fault&) const = default;
};

// A fault and the exchanges it applies to: every exchange when `command` is
// empty, else the exchanges that carry a matching command (the same text, or
// a text that begins with `command` followed by ";"). `remaining` exchanges
// are faulted, then the rule is dropped; a negative count never runs out.
struct FaultRule
{
    Fault fault;
    std::string command;
    int remaining = 1;
};

} // namespace nuvemu
