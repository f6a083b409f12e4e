#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nuvemu {

// A status flag the printer raises or clears at a scheduled moment of a job:
// before card n is fed, while card n is printed (the card is then held in the
// printer or spoiled into the reject box), or after k status reads. Text form
// (profile key "condition", control channel "schedule"):
//   raise|clear <flag> before card <n>
//   raise|clear <flag> on card <n> [held|spoiled]      (held by default)
//   raise|clear <flag> after <k> status reads
// <flag> is a StatusFlags name ("WAR_COVER_OPEN", "NUVARA_ERR_MECHANICAL"),
// or "montaro <n>" for a state of MontaroState::stateBits() by its number
// ("raise montaro 296 before card 2").
struct Condition
{
    static constexpr int kMaxCount = 1000000;

    enum class When
    {
        BeforeCard,
        OnCard,
        AfterStatusReads,
    };

    When when = When::BeforeCard;
    int at = 1;           // the card number (from 1) or the count of status reads
    std::string flag;     // empty for a Montaro state
    int montaroState = 0; // the Montaro state's number, 0 for a flag
    bool raise = true;
    bool spoiled = false; // OnCard: the card is printed and rejected instead of held

    // Nothing, and `error` set, for a text that is not one (unknown flag or
    // Montaro state, a number outside 1 to kMaxCount, a word out of place).
    static std::optional<Condition> parse(std::string_view text, std::string* error);
    std::string toString() const;

    bool operator==(const Condition&) const = default;
};

} // namespace nuvemu
