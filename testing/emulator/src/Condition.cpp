/*
 * Turns one line of text into a condition that changes a status flag or a Montaro state at a
 * chosen moment, and turns such a condition back into text. Parsing splits the line into words,
 * settles the direction, then the subject, then the moment, and stops at the first word that does
 * not fit. Failures return an empty optional and fill the caller's error string if one was given.
 */
#include "nuvemu/Condition.h"

#include "nuvemu/MontaroState.h"
#include "nuvemu/StatusFlags.h"

#include "TextUtil.h"

#include <vector>

namespace nuvemu {

std::optional<Condition> Condition::parse(std::string_view description, std::string* error)
{
    auto fail = [&](const std::string& message) -> std::optional<Condition> {
        if (error) {
            *error = message;
        }
        return std::nullopt;
    };
    std::vector<std::string_view> w = text::words(description);
    if (w.size() < 4) {
        return fail("condition \"" + std::string(description) + "\" needs raise|clear, a flag and a moment");
    }
    Condition c;
    if (w[0] != "raise" && w[0] != "clear") {
        return fail("condition needs raise or clear, got \"" + std::string(w[0]) + "\"");
    }
    c.raise = w[0] == "raise";
    if (w[1] == "montaro") {
        // "montaro <n>": one more word; the moment follows as for a flag.
        const auto value = text::decimal(w[2], kMaxCount);
        if (!value || !MontaroState::hasState(static_cast<int>(*value))) {
            return fail("unknown Montaro state \"" + std::string(w[2]) + "\"");
        }
        // The state number is dropped once stored, so the moment starts at index 2 for both
        // subjects. "raise montaro 5 before card 3" shrinks from six words to five, with "before"
        // at w[2]. The size is tested again because the first test counted the removed word.
        c.montaroState = static_cast<int>(*value);
        w.erase(w.begin() + 2);
        if (w.size() < 4) {
            return fail("condition \"" + std::string(description) + "\" needs a moment");
        }
    } else {
        const auto flag = StatusFlags::find(w[1]);
        if (!flag) {
            return fail("unknown status flag \"" + std::string(w[1]) + "\"");
        }
        c.flag = flag->name;
    }
    // Zero is refused along with unreadable or too large numbers, since cards and reads are
    // counted from 1.
    auto count = [&](std::string_view value) -> std::optional<int> {
        const auto n = text::decimal(value, kMaxCount);
        if (!n || *n == 0) {
            return std::nullopt;
        }
        return static_cast<int>(*n);
    };
    std::optional<int> n;
    if (w[2] == "before" && w.size() == 5 && w[3] == "card") {
        c.when = When::BeforeCard;
        n = count(w[4]);
    } else if (w[2] == "on" && (w.size() == 5 || w.size() == 6) && w[3] == "card") {
        c.when = When::OnCard;
        n = count(w[4]);
        if (w.size() == 6) {
            if (w[5] != "held" && w[5] != "spoiled") {
                return fail("a card of a condition is held or spoiled, got \"" + std::string(w[5]) + "\"");
            }
            c.spoiled = w[5] == "spoiled";
        }
    } else if (w[2] == "after" && w.size() == 6 && w[4] == "status" && w[5] == "reads") {
        c.when = When::AfterStatusReads;
        n = count(w[3]);
    } else {
        return fail(
            "condition \"" + std::string(description) +
            "\" needs \"before card <n>\", \"on card <n> [held|spoiled]\" or \"after <k> status reads\"");
    }
    // One test covers all three moments, because each branch leaves n empty when its count is bad.
    if (!n) {
        return fail("condition \"" + std::string(description) + "\" needs a count from 1 to " +
                    std::to_string(kMaxCount));
    }
    c.at = *n;
    return c;
}

std::string Condition::toString() const
{
    // Keeps the word order that parse reads. A nonzero montaroState takes precedence over the flag
    // name.
    std::string out = std::string(raise ? "raise " : "clear ") +
                      (montaroState != 0 ? "montaro " + std::to_string(montaroState) : flag);
    switch (when) {
    case When::BeforeCard:
        return out + " before card " + std::to_string(at);
    case When::OnCard:
        // Always names the outcome, so "on card 2" parsed with spoiled false is written as "on
        // card 2 held".
        return out + " on card " + std::to_string(at) + (spoiled ? " spoiled" : " held");
    case When::AfterStatusReads:
        break;
    }
    return out + " after " + std::to_string(at) + " status reads";
}

} // namespace nuvemu
