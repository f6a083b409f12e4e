#include "JobModel.h"

#include "nuvemu/MontaroState.h"

#include "TextUtil.h"

#include <algorithm>

namespace nuvemu {

namespace {

constexpr std::uint32_t kCfgRetransfer = 0x20000000u; // CFG_R02

bool isOn(const PrinterState& state, const char* name)
{
    const auto flag = StatusFlags::find(name);
    return flag && flag->isOn(state.status);
}

} // namespace

bool JobModel::stopped(const PrinterState& state)
{
    return state.status.err != 0 || isOn(state, StatusFlags::kCoverOpen) ||
           isOn(state, StatusFlags::kFeederEmpty) || isOn(state, StatusFlags::kRibbonEnded) ||
           isOn(state, "WAR_NO_RIBBON") || state.montaro.errorRaised();
}

void JobModel::apply(PrinterState& state, const Condition& condition)
{
    if (const auto flag = StatusFlags::find(condition.flag)) {
        setFlag(state, *flag, condition.raise);
    }
    if (condition.montaroState != 0) {
        state.montaro.changeState(condition.montaroState, condition.raise);
    }
}

bool JobModel::setFlag(PrinterState& state, const StatusFlag& flag, bool on)
{
    if (!on && flag.latches() && flag.isOn(state.status)) {
        return false;
    }
    flag.set(state.status, on);
    return true;
}

bool JobModel::setFlag(PrinterState& state, const char* name, bool on)
{
    const auto flag = StatusFlags::find(name);
    return flag && setFlag(state, *flag, on);
}

bool JobModel::feedCard(PrinterState& state, Family family)
{
    JobState& job = state.job;
    if (job.printing) {
        finishCard(state, (state.status.cfg & kCfgRetransfer) != 0);
    }
    const int number = static_cast<int>(job.ledger.size()) + 1;
    std::erase_if(job.conditions, [&](const Condition& c) {
        if (c.when != Condition::When::BeforeCard || c.at != number) {
            return false;
        }
        apply(state, c);
        return true;
    });
    if (stopped(state)) {
        return false;
    }
    if (ribbonCount(state) == 0) {
        setFlag(state, StatusFlags::kRibbonEnded, true);
        return false;
    }
    const char tray = state.inputTray;
    const bool manual = tray == 'M' || tray == 'I';
    const bool hopper = tray == 'R' || (tray == 'B' && job.feederCards <= 0);
    int* cards = manual ? nullptr : (hopper ? &job.hopperCards : &job.feederCards);
    if (cards && *cards <= 0) {
        if (family == Family::Montaro) {
            state.montaro.changeState(MontaroState::kFeederEmptyError, true);
        } else {
            setFlag(state, StatusFlags::kFeederEmpty, true);
        }
        return false;
    }
    if (cards) {
        --*cards;
    }
    ++job.cardsFed;
    CardRecord card;
    card.number = number;
    card.source = manual ? JobState::kManual : (hopper ? JobState::kHopper : JobState::kFeeder);
    job.ledger.push_back(card);
    job.printing = true;
    job.onBack = false;
    job.frontOut = false;
    showCardPosition(state);
    return true;
}

void JobModel::addPanels(PrinterState& state, std::string_view letters)
{
    JobState& job = state.job;
    if (!job.printing) {
        return;
    }
    CardRecord& card = job.ledger.back();
    (job.onBack ? card.back : card.front) += letters;
}

void JobModel::turnCard(PrinterState& state)
{
    if (state.job.printing) {
        state.job.onBack = true;
    }
}

void JobModel::encodeTrack(PrinterState& state, int track, std::string data)
{
    JobState& job = state.job;
    if (job.printing && !job.montaroSkipping) {
        job.ledger.back().tracks[track] = std::move(data);
    }
}

bool JobModel::montaroCardEnds(const PrinterState& state)
{
    const JobState& job = state.job;
    return job.printing && !job.montaroSkipping && (!job.onBack || job.frontOut);
}

long long JobModel::ribbonCount(const PrinterState& state)
{
    const std::string count = text::counter(state.ribbonInfo, "count");
    return count.empty() ? -1 : text::counterValue(state.ribbonInfo, "count");
}

void JobModel::useUp(std::string& summary, std::string* progressText)
{
    if (text::counter(summary, "count").empty()) {
        return;
    }
    const long long left = std::max(0LL, text::counterValue(summary, "count") - 1);
    text::setCounter(summary, "count", left);
    const long long capacity = text::counterValue(summary, "qty");
    if (capacity <= 0) {
        return;
    }
    const long long progress = (std::clamp(left, 0LL, capacity) * 100 + capacity / 2) / capacity;
    if (!text::counter(summary, "progress").empty()) {
        text::setCounter(summary, "progress", progress);
    }
    if (progressText) {
        *progressText = std::to_string(progress);
    }
}

void JobModel::updateRibbonFlags(PrinterState& state, bool newRibbon)
{
    const long long left = ribbonCount(state);
    if (left < 0) {
        return;
    }
    // Printing only raises them; a new ribbon takes them away.
    const bool low = left <= state.job.ribbonLowAt;
    const bool ended = left == 0;
    if (low || newRibbon) {
        setFlag(state, StatusFlags::kRibbonLow, low);
    }
    if (ended || newRibbon) {
        setFlag(state, StatusFlags::kRibbonEnded, ended);
    }
}

void JobModel::finishCard(PrinterState& state, bool retransfer)
{
    JobState& job = state.job;
    if (!job.printing) {
        return;
    }
    job.printing = false;
    job.onBack = false;
    job.frontOut = false;
    CardRecord& card = job.ledger.back();
    bool held = false;
    bool spoiled = false;
    std::erase_if(job.conditions, [&](const Condition& c) {
        if (c.when != Condition::When::OnCard || c.at != card.number) {
            return false;
        }
        apply(state, c);
        (c.spoiled ? spoiled : held) = true;
        return true;
    });
    if (held) {
        card.outcome = JobState::kHeld;
        ++job.cardsHeld;
        return;
    }
    printFaces(state, card, retransfer);
    card.outcome = spoiled ? JobState::kSpoiled : JobState::kDelivered;
    ++(spoiled ? job.cardsSpoiled : job.cardsDelivered);
    showCardPosition(state);
}

void JobModel::printFaces(PrinterState& state, const CardRecord& card, bool retransfer)
{
    JobState& job = state.job;
    // The card counters count the cards the head printed (delivered or
    // spoiled), never one given up before it was printed.
    for (const char* key : {"inserted_head", "inserted_global"}) {
        if (!text::counter(state.cardCounters, key).empty()) {
            text::setCounter(state.cardCounters, key, text::counterValue(state.cardCounters, key) + 1);
        }
    }
    for (const std::string* face : {&card.front, &card.back}) {
        if (face->empty()) {
            continue;
        }
        ++job.facesPrinted;
        for (char letter : *face) {
            ++job.panels[letter];
        }
        useUp(state.ribbonInfo, &state.ribbonProgress);
        if (retransfer) {
            useUp(state.filmInfo, nullptr);
        }
    }
    updateRibbonFlags(state, false);
}

CardRecord* JobModel::lastHeld(PrinterState& state)
{
    for (auto card = state.job.ledger.rbegin(); card != state.job.ledger.rend(); ++card) {
        if (card->outcome == JobState::kHeld) {
            return &*card;
        }
    }
    return nullptr;
}

bool JobModel::deliverHeldCard(PrinterState& state)
{
    CardRecord* card = lastHeld(state);
    if (!card) {
        return false;
    }
    printFaces(state, *card, (state.status.cfg & kCfgRetransfer) != 0);
    card->outcome = JobState::kDelivered;
    --state.job.cardsHeld;
    ++state.job.cardsDelivered;
    showCardPosition(state);
    return true;
}

bool JobModel::dropHeldCard(PrinterState& state)
{
    CardRecord* card = lastHeld(state);
    if (!card) {
        return false;
    }
    card->outcome = JobState::kDropped;
    --state.job.cardsHeld;
    showCardPosition(state);
    return true;
}

void JobModel::dropCardInPrinter(PrinterState& state)
{
    JobState& job = state.job;
    if (job.printing) {
        job.ledger.back().outcome = JobState::kDropped;
        job.printing = false;
        job.onBack = false;
        job.frontOut = false;
        showCardPosition(state);
    }
}

void JobModel::spoilLastDelivered(PrinterState& state)
{
    JobState& job = state.job;
    for (auto card = job.ledger.rbegin(); card != job.ledger.rend(); ++card) {
        if (card->outcome == JobState::kDelivered) {
            card->outcome = JobState::kSpoiled;
            --job.cardsDelivered;
            ++job.cardsSpoiled;
            return;
        }
    }
}

void JobModel::showCardPosition(PrinterState& state)
{
    const JobState& job = state.job;
    setFlag(state, StatusFlags::kCardAtPrint, job.printing || job.cardsHeld > 0);
}

void JobModel::abandonFollowedStream(PrinterState& state)
{
    JobState& job = state.job;
    dropCardInPrinter(state);
    if (job.pendingFollowed) {
        job.pending.clear();
        job.pendingFollowed = false;
    }
    job.following = false;
    job.carry.clear();
    job.sectionLeft = 0;
    job.sectionAhead = false;
    job.sectionIsMag = false;
    job.section.clear();
}

void JobModel::statusRead(PrinterState& state)
{
    JobState& job = state.job;
    ++job.statusReads;
    std::erase_if(job.conditions, [&](const Condition& c) {
        if (c.when != Condition::When::AfterStatusReads || c.at > job.statusReads) {
            return false;
        }
        apply(state, c);
        return true;
    });
}

void JobModel::loadCards(PrinterState& state, int feeder, int hopper)
{
    state.job.feederCards = std::max(feeder, 0);
    state.job.hopperCards = std::max(hopper, 0);
    if (state.job.feederCards > 0 || state.job.hopperCards > 0) {
        setFlag(state, StatusFlags::kFeederEmpty, false);
    }
}

void JobModel::changeRibbon(PrinterState& state, int remaining)
{
    const long long left = std::max(remaining, 0);
    text::setCounter(state.ribbonInfo, "count", left);
    const long long capacity = std::max(text::counterValue(state.ribbonInfo, "qty"), left);
    text::setCounter(state.ribbonInfo, "qty", capacity);
    if (capacity > 0) {
        const long long progress = (left * 100 + capacity / 2) / capacity;
        text::setCounter(state.ribbonInfo, "progress", progress);
        state.ribbonProgress = std::to_string(progress);
    }
    updateRibbonFlags(state, true);
    // A ribbon put in is told until the supervising service acknowledges it
    // ("Prca;0").
    setFlag(state, StatusFlags::kRibbonChanged, true);
}

void JobModel::montaroCommand(PrinterState& state, std::string_view command)
{
    JobState& job = state.job;
    if (command.empty()) {
        return;
    }
    // "@1." begins a card, "I" and "C" announce the next panel (colour planes,
    // or a monochrome plane: ",1." UV, ",3." silver), "J" carries its data,
    // "T" turns the card, ">" prints what was sent, "@2." and "@2,1." restart.
    switch (command[0]) {
    case '@':
        if (command == "@1.") {
            job.montaroSkipping = !feedCard(state, Family::Montaro);
            if (job.montaroSkipping) {
                state.montaro.status[0] =
                    static_cast<std::uint8_t>(state.montaro.status[0] | MontaroState::kMerr);
            }
        }
        // A restart (the cancel of the printer's job) gives up the card
        // whose faces were never printed, and the printed one that waits for
        // the laminator in the stand-by goes to the reject box.
        if (command == "@2." || command == "@2,1.") {
            dropCardInPrinter(state);
            if (state.montaro.laminatorFollowsJob && state.montaro.cardInStandBy) {
                spoilLastDelivered(state);
            }
        }
        break;
    case 'I':
        job.montaroPanel = "ymc";
        break;
    case 'C':
        job.montaroPanel = command.ends_with(",1.") ? "f" : (command.ends_with(",3.") ? "s" : "k");
        break;
    case 'J':
        if (!job.montaroSkipping) {
            addPanels(state, job.montaroPanel);
        }
        break;
    case 'T':
        turnCard(state);
        break;
    case 'M': {
        // "M<kind>,<length>.<data>": the kind names the track and its format
        // (0 ISO 1, 1 JIS 1, 5 JIS 2 on track 1; 2 track 2; 3 ISO 3, 4 JIS 1
        // on track 3).
        static constexpr std::string_view kTrackOfKind = "112331";
        const std::size_t dot = command.find('.');
        const std::size_t kind = command.size() > 1 ? static_cast<std::size_t>(command[1] - '0') : 99;
        if (dot != std::string_view::npos && kind < kTrackOfKind.size()) {
            encodeTrack(state, kTrackOfKind[kind] - '0', std::string(command.substr(dot + 1)));
        }
        break;
    }
    case '>':
        // The front of a turned card goes out before its back arrives; the
        // next one prints the back (none for a blank back) and ends the card.
        if (montaroCardEnds(state)) {
            finishCard(state, true);
        } else if (job.printing && !job.montaroSkipping) {
            job.frontOut = true;
        }
        break;
    default:
        break;
    }
}

} // namespace nuvemu
