/*
 * Keeps numbered printer states as single bits of a status byte array and moves them on request,
 * with the print job and with laminator commands. stateBits() is the table that setState, hasState
 * and isRaised search, so a number missing from it is refused on writing and reads as not raised.
 * changeState puts a latching rule in front of setState; recover calls setState directly to lower
 * the error states. followJob and followLaminator share cardInStandBy, which carries over from one
 * call to the next.
 */
#include "nuvemu/MontaroState.h"

#include <algorithm>
#include <iterator>

namespace nuvemu {

namespace {

struct OptionBit
{
    std::string_view name;
    std::size_t byte;
    std::uint8_t mask;
};

// Written value by value, as the service's table reads them.
const OptionBit kOptions[] = {
    {"Laminator", 7, 0x20},
    {"ISOMagEncoder", 7, 0x40},
    {"JIS2MagEncoder", 7, 0x80},
};

// The states behind the printer's "ERR" events, in the order of their numbers.
constexpr int kErrorStates[] = {296, 298, 301, 303, 305, 307, 309, 310, 311, 312, 313, 314, 316};
constexpr int kCardCanStart = 204;
constexpr int kCardEnded = 206;

void setBit(std::array<std::uint8_t, 60>& status, std::size_t byte, std::uint8_t mask, bool on)
{
    // The cast is needed because | and ~ work on int. Clearing 0x20 in 0x60 leaves 0x40.
    status[byte] = static_cast<std::uint8_t>(on ? (status[byte] | mask) : (status[byte] & ~mask));
}

} // namespace

const std::vector<MontaroState::StateBit>& MontaroState::stateBits()
{
    // Built once, on the first call. Byte 7 is used here up to 0x10 and kOptions takes 0x20, 0x40
    // and 0x80 of it, so a new entry in either table needs a bit that neither has.
    static const std::vector<StateBit> bits = {
        {204, 1, 0x01}, {206, 1, 0x02}, {207, 1, 0x04}, {229, 1, 0x08}, {231, 1, 0x10}, {236, 1, 0x20},
        {238, 1, 0x40}, {260, 1, 0x80}, {295, 2, 0x01}, {296, 2, 0x02}, {297, 2, 0x04}, {298, 2, 0x08},
        {299, 2, 0x10}, {300, 2, 0x20}, {301, 2, 0x40}, {302, 2, 0x80}, {303, 3, 0x01}, {304, 3, 0x02},
        {305, 3, 0x04}, {306, 3, 0x08}, {307, 3, 0x10}, {308, 3, 0x20}, {309, 3, 0x40}, {310, 3, 0x80},
        {311, 4, 0x01}, {312, 4, 0x02}, {313, 4, 0x04}, {314, 4, 0x08}, {315, 4, 0x10}, {316, 4, 0x20},
        {344, 4, 0x40}, {345, 4, 0x80}, {13, 5, 0x01},  {14, 5, 0x02},  {15, 5, 0x04},  {16, 5, 0x08},
        {17, 5, 0x10},  {18, 5, 0x20},  {19, 5, 0x40},  {20, 5, 0x80},  {21, 6, 0x01},  {22, 6, 0x02},
        {23, 6, 0x04},  {24, 6, 0x08},  {25, 6, 0x10},  {26, 6, 0x20},  {27, 6, 0x40},  {28, 6, 0x80},
        {29, 7, 0x01},  {30, 7, 0x02},  {31, 7, 0x04},  {32, 7, 0x08},  {33, 7, 0x10},
    };
    return bits;
}

bool MontaroState::setState(int value, bool raised)
{
    for (const StateBit& bit : stateBits()) {
        if (bit.value == value) {
            setBit(status, bit.byte, bit.mask, raised);
            return true;
        }
    }
    return false;
}

bool MontaroState::hasState(int value)
{
    for (const StateBit& bit : stateBits()) {
        if (bit.value == value) {
            return true;
        }
    }
    return false;
}

bool MontaroState::isRaised(int value) const
{
    for (const StateBit& bit : stateBits()) {
        if (bit.value == value) {
            return (status[bit.byte] & bit.mask) != 0;
        }
    }
    return false;
}

bool MontaroState::latches(int value)
{
    return std::find(std::begin(kErrorStates), std::end(kErrorStates), value) != std::end(kErrorStates);
}

bool MontaroState::changeState(int value, bool raised)
{
    // Only lowering is held back. With 296 raised, changeState(296, false) returns false and
    // leaves the bit, the same result as for an unknown number; with 296 already down it passes to
    // setState and returns true.
    if (!raised && latches(value) && isRaised(value)) {
        return false;
    }
    return setState(value, raised);
}

void MontaroState::recover()
{
    for (int value : kErrorStates) {
        setState(value, false);
    }
    status[0] = static_cast<std::uint8_t>(status[0] & ~kMerr);
}

bool MontaroState::errorRaised() const
{
    return std::any_of(std::begin(kErrorStates), std::end(kErrorStates),
                       [&](int value) { return isRaised(value); });
}

void MontaroState::followJob(bool cardInPrinter)
{
    if (!statesFollowJob) {
        return;
    }
    setState(kCardCanStart, !errorRaised());
    // While cardInStandBy is set the card does not count as ended, even with none in the printer.
    setState(kCardEnded, !cardInPrinter && !cardInStandBy);
}

void MontaroState::followLaminator(std::string_view command, bool cardPrinted)
{
    if (!laminatorFollowsJob) {
        return;
    }
    constexpr int kAllowToInsert = 13;
    constexpr int kCardInLaminator = 15;
    constexpr int kStandBy = 260;
    if (command == "@1.") {
        setState(kCardInLaminator, false);
    } else if (command == "#0." || (command.starts_with("#2,") && command.size() == 6 && command[5] == '.')) {
        // Reached for "#0." and for forms such as "#2,10.", whose two characters before the dot
        // are not checked; "#2,1." is too short. Without a raised stand-by state the command
        // changes nothing.
        if (isRaised(kStandBy)) {
            setState(kStandBy, false);
            setState(kAllowToInsert, false);
            setState(kCardInLaminator, true);
            cardInStandBy = false;
        }
    } else if (command == "@2." || command == "@2,1.") {
        if (cardInStandBy) {
            setState(kStandBy, false);
            setState(kAllowToInsert, false);
            cardInStandBy = false;
        }
    }
    // Runs after the command, so that a card printed in the same call ends up in stand-by even if
    // the command has just cleared it.
    if (cardPrinted) {
        cardInStandBy = true;
        setState(kStandBy, true);
        setState(kAllowToInsert, true);
        for (int value : standByStates) {
            setState(value, true);
        }
    }
}

bool MontaroState::refusesCommand(std::string_view command) const
{
    // Prefix match: an entry "ab" refuses "abc" too, and an empty entry would refuse every
    // command.
    return std::any_of(refusedCommands.begin(), refusedCommands.end(),
                       [&](const std::string& refused) { return command.starts_with(refused); });
}

bool MontaroState::setOption(std::string_view name, bool present)
{
    for (const OptionBit& option : kOptions) {
        if (option.name == name) {
            setBit(status, option.byte, option.mask, present);
            return true;
        }
    }
    return false;
}

} // namespace nuvemu
