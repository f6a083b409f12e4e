#pragma once

#include "nuvemu/PrinterState.h"
#include "nuvemu/StatusFlags.h"

#include <string_view>

namespace nuvemu {

// The printer's job model on PrinterState::job, shared by the request
// families: feeding, printing and delivering cards, the ribbon and film
// counters with their flags, and the scheduled conditions. Runs with the
// printer's lock held.
class JobModel
{
public:
    // True while an error stops printing: any bit of ERR, the cover open, the
    // feeder empty, the ribbon ended or missing, a Montaro error state.
    static bool stopped(const PrinterState& state);

    // Who tells an empty tray, and how: a printer of the text family raises
    // WAR feeder empty (the card waits for cards), a Montaro printer its
    // feeder-empty error (state 296), which stops it until it recovers.
    enum class Family
    {
        Text,
        Montaro,
    };
    // Feeds the next card: the "before card" conditions first, then a card
    // from the tray of `inputTray`. False, and nothing fed, while printing is
    // stopped, when the ribbon is used up (ribbon ended raised) or the tray is
    // empty (the family's feeder empty raised). A card still in the printer
    // is finished first.
    static bool feedCard(PrinterState& state, Family family = Family::Text);
    static void addPanels(PrinterState& state, std::string_view letters);
    static void turnCard(PrinterState& state);
    // A magnetic track written on the card in the printer, recorded on its
    // ledger entry; nothing without a card (or one that prints nothing).
    static void encodeTrack(PrinterState& state, int track, std::string data);
    // Prints the card's faces and delivers it, or holds or spoils it when an
    // "on card" condition names it. Nothing without a card in the printer.
    static void finishCard(PrinterState& state, bool retransfer);
    // Montaro family: a print command (">") now ends the card in the
    // printer: one not turned, or turned with its front out already.
    static bool montaroCardEnds(const PrinterState& state);
    // The last card held in the printer: printed and delivered ("Sls"), or
    // dropped unprinted ("Scs"). False when no card is held.
    static bool deliverHeldCard(PrinterState& state);
    static bool dropHeldCard(PrinterState& state);
    // Gives up a print stream followed over several exchanges whose sender
    // stopped before its end (a cancelled job): the card in the printer is
    // dropped, the rest waiting behind a card is thrown away and the reader
    // starts afresh.
    static void abandonFollowedStream(PrinterState& state);
    // The card in the printer leaves it unprinted ("dropped"); nothing
    // without one.
    static void dropCardInPrinter(PrinterState& state);
    // The last card that came out printed went to the reject box instead
    // ("spoiled"): a Montaro card given up in the laminator's stand-by.
    static void spoilLastDelivered(PrinterState& state);
    // A status read: the "after k status reads" conditions that are due.
    static void statusRead(PrinterState& state);
    // INF_CARD_PRINT shows a card at the print position: one fed and not yet
    // out, or one held there.
    static void showCardPosition(PrinterState& state);

    // Raises or clears a flag; clearing a latching (error) flag is refused.
    static bool setFlag(PrinterState& state, const StatusFlag& flag, bool on);
    static bool setFlag(PrinterState& state, const char* name, bool on);
    // New cards in the trays: the feeder empty flag goes.
    static void loadCards(PrinterState& state, int feeder, int hopper);
    // A new ribbon with `remaining` prints: count and progress follow, the
    // ribbon flags go (low comes back at once for a ribbon at or below ribbonLowAt).
    static void changeRibbon(PrinterState& state, int remaining);
    // The "count" of the ribbon summary, -1 when it has none.
    static long long ribbonCount(const PrinterState& state);

    // Montaro family: one escape command of a pass-through request.
    static void montaroCommand(PrinterState& state, std::string_view command);

private:
    static void apply(PrinterState& state, const Condition& condition);
    static void printFaces(PrinterState& state, const CardRecord& card, bool retransfer);
    static CardRecord* lastHeld(PrinterState& state);
    static void useUp(std::string& summary, std::string* progressText);
    static void updateRibbonFlags(PrinterState& state, bool newRibbon);
};

} // namespace nuvemu
