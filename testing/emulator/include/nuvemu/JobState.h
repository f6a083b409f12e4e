#pragma once

#include "nuvemu/Condition.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace nuvemu {

// One card as the printer's card ledger keeps it.
struct CardRecord
{
    int number = 0;      // 1 for the printer's first card
    std::string source;  // "feeder", "hopper" or "manual"
    std::string front;   // the panel letters printed on the front, in order ("ymcko")
    std::string back;    // those of the back ("" for a simplex card)
    std::string outcome; // "delivered", "held" (stays in the printer) or "spoiled" (reject box)
    // The magnetic tracks encoded on the card while it was in the printer:
    // track number (1 to 3) to the data written, the last one written.
    std::map<int, std::string> tracks = {};

    bool operator==(const CardRecord&) const = default;
};

// The printer's side of print jobs: the cards it holds, what it printed, and
// the conditions scheduled for the coming cards. The ribbon and film counters
// are the "count" lines of PrinterState::ribbonInfo and filmInfo; a printed
// face takes one from the ribbon, and from the film on a retransfer printer.
struct JobState
{
    static constexpr const char* kFeeder = "feeder";
    static constexpr const char* kHopper = "hopper";
    static constexpr const char* kManual = "manual";
    static constexpr const char* kDelivered = "delivered";
    static constexpr const char* kHeld = "held";
    static constexpr const char* kSpoiled = "spoiled";
    static constexpr const char* kDropped = "dropped"; // a held card dropped by "Scs"

    int feederCards = 100; // input tray "F" (and "B" first)
    int hopperCards = 50;  // input tray "R" (and "B" once the feeder is empty)
    int ribbonLowAt = 50;  // INF ribbon low from this ribbon count down

    int cardsFed = 0;
    int cardsDelivered = 0;
    int cardsSpoiled = 0;
    int cardsHeld = 0;
    int facesPrinted = 0;
    std::map<char, int> panels; // panels printed, by letter
    std::vector<CardRecord> ledger;

    std::vector<Condition> conditions; // not yet met, in the order scheduled
    int statusReads = 0;

    // Text family: the print stream from the card that could not be printed
    // on, carried out once nothing stops printing any more.
    std::string pending;
    bool pendingFollowed = false; // `pending` came through the stream follower
    // The card in the printer (the last ledger entry while `printing`), and
    // the face it is on.
    bool printing = false;
    bool onBack = false;
    // Montaro family: the turned card's front went out (the ">" after its
    // turn), so that its next ">" prints its back, blank or not.
    bool frontOut = false;
    // Montaro family: the card began while printing was stopped (its requests
    // are answered, nothing is printed), and the panel kind last announced.
    bool montaroSkipping = false;
    std::string montaroPanel = "k";

    // Text family: a print stream that goes on over several exchanges (the
    // chunks of a language monitor), followed by the printer's own reader
    // until its "<END>": the bytes of an item cut by the end of an exchange,
    // the payload bytes of a binary section still to come and the section so
    // far, and the stream as received (at most kMaxStreamKept bytes kept,
    // streamBytes counts them all).
    static constexpr std::size_t kMaxStreamKept = 64u << 20;
    bool following = false;
    std::string carry;
    std::uint64_t sectionLeft = 0;
    bool sectionAhead = false; // the section's payload has not begun (NULs ending its tag's block come first)
    bool sectionIsMag = false; // the section is a "<MAG>" one: its commands are carried out at its end
    std::string section;
    std::string streamReceived;
    std::uint64_t streamBytes = 0;

    bool operator==(const JobState&) const = default;
};

} // namespace nuvemu
