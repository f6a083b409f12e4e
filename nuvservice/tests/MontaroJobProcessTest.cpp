// Print jobs on a printer of the Montaro retransfer family through the real
// service: the emulated Montaro printer behind a private cupsd queue with
// our Montaro PPD, cards printed with PRINT requests, the job's checkpoints
// stopping at the printer's states, and the operator answering on a second
// connection with SUPERVISION.GetEvent / SetEvent. The printer's card ledger
// and its record of escape commands show what the job made it do.

#include "MontaroSweep.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace {

using montarotest::escape;
using montarotest::montaroRow;
using montarotest::montaroRows;
using montarotest::Row;
using nuvtest::ManagedPrinterService;

// The printer's own conditions (states 295 to 316), which the job's card
// chains watch.
std::vector<Row> printerRows()
{
    return montaroRows(295, 316);
}

class MontaroJobProcessTest : public montarotest::MontaroSweep
{
protected:
    // The service with a printer in parallel printing that shows a card of
    // the job inside (state 206 down) until the test says otherwise, and a
    // one-sided session begun on it; false (the test stops) when either failed.
    bool beginParallelSession()
    {
        return startService([](nuvemu::PrinterState& s) {
                   s.montaro.statesFollowJob = false;
                   s.montaro.setState(344, true);
                   s.montaro.setState(204, true);
                   s.montaro.setState(206, false);
               }) &&
               beginSession(false);
    }
};

// Three duplex cards of one job (one Print each): every card fed once,
// printed on both faces and delivered; the printer is released at the end.
TEST_F(MontaroJobProcessTest, ThreeDuplexCardsEachDeliveredOnce)
{
    if (!startService() || !beginDuplexSession())
        return;
    for (int card = 1; card <= 3; ++card) {
        const std::string printed = print().get();
        EXPECT_EQ(ManagedPrinterService::resultText(printed), "OK") << printed << service_->sliceLog();
        ASSERT_TRUE(delivered(card)) << printer().job.cardsDelivered << "\n" << service_->sliceLog();
    }
    endSession();
    const nuvemu::PrinterState state = printer();
    ASSERT_EQ(state.job.ledger.size(), 3u);
    for (const nuvemu::CardRecord& card : state.job.ledger) {
        EXPECT_EQ(card.outcome, nuvemu::JobState::kDelivered);
        EXPECT_FALSE(card.front.empty());
        EXPECT_FALSE(card.back.empty());
    }
    EXPECT_EQ(countOf("@1."), 3);
    EXPECT_FALSE(state.montaro.reserved);
    // A normal start and run tell no error.
    EXPECT_EQ(service_->errorLines(), "") << service_->sliceLog();
}

// A card jam spoils card 2; the operator's RETRY recovers the printer
// (ESC "Z") and the job sends card 2 again: three cards delivered, the
// spoiled one in the reject box.
TEST_F(MontaroJobProcessTest, CardJamOnCardTwoRetriedSendsTheCardAgain)
{
    if (!startService() || !beginDuplexSession())
        return;
    schedule("raise montaro 310 on card 2 spoiled");
    EXPECT_EQ(ManagedPrinterService::resultText(print().get()), "OK");
    ASSERT_TRUE(delivered(1)) << service_->sliceLog();
    std::future<std::string> second = print();
    const std::string event = waitForEvent();
    EXPECT_EQ(event, "MONTARO_ERR_CARD_JAM:RETRY,CANCEL") << service_->sliceLog();
    EXPECT_EQ(countOf("Z"), 0);
    EXPECT_EQ(answer("MONTARO_ERR_CARD_JAM:RETRY"), 0);
    EXPECT_EQ(ManagedPrinterService::resultText(second.get()), "OK") << service_->sliceLog();
    ASSERT_TRUE(delivered(2)) << service_->sliceLog();
    EXPECT_EQ(ManagedPrinterService::resultText(print().get()), "OK");
    ASSERT_TRUE(delivered(3)) << service_->sliceLog();
    endSession();
    EXPECT_EQ(countOf("Z"), 1);
    EXPECT_EQ(outcomes(),
              (std::vector<std::string>{nuvemu::JobState::kDelivered, nuvemu::JobState::kSpoiled,
                                        nuvemu::JobState::kDelivered, nuvemu::JobState::kDelivered}));
    EXPECT_EQ(printer().job.cardsSpoiled, 1);
}

// The feeder runs empty before card 2: its feed feeds nothing, and the job
// meets the printer's feeder-empty error at the card's end. The operator
// puts cards in and answers RETRY: the printer recovers (ESC "Z") and the
// job sends card 2 again, which the printer never fed; three cards
// delivered, each once, every answer "OK".
TEST_F(MontaroJobProcessTest, AFeedThatFedNothingRetriedSendsTheCardAgain)
{
    struct Case
    {
        const char* name;
        std::function<void()> emptyBeforeCardTwo;
    };
    const Case cases[] = {
        {"the feeder holds one card", [this] { service_->printer().loadCards(1, 50); }},
        {"the printer's feeder-empty error as card 2 is fed",
         [this] { schedule("raise montaro 296 before card 2"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!startService() || !beginDuplexSession())
            return;
        c.emptyBeforeCardTwo();
        EXPECT_EQ(ManagedPrinterService::resultText(print().get()), "OK");
        ASSERT_TRUE(delivered(1)) << service_->sliceLog();
        std::future<std::string> second = print();
        EXPECT_EQ(waitForEvent(), "MONTARO_ERR_FEEDER_EMPTY:RETRY,CANCEL") << service_->sliceLog();
        EXPECT_EQ(printer().job.cardsFed, 1);
        service_->printer().loadCards(100, 50);
        EXPECT_EQ(answer("MONTARO_ERR_FEEDER_EMPTY:RETRY"), 0);
        EXPECT_EQ(ManagedPrinterService::resultText(second.get()), "OK") << service_->sliceLog();
        ASSERT_TRUE(delivered(2)) << service_->sliceLog();
        EXPECT_EQ(ManagedPrinterService::resultText(print().get()), "OK");
        ASSERT_TRUE(delivered(3)) << service_->sliceLog();
        endSession();
        EXPECT_EQ(outcomes(), std::vector<std::string>(3, nuvemu::JobState::kDelivered));
        EXPECT_EQ(countOf("Z"), 1);
        EXPECT_EQ(countOf("@1."), 4) << "card 2's feed went again";
        EXPECT_FALSE(printer().montaro.reserved);
        service_.reset();
    }
}

// CANCEL of a waiting event cancels the job at the printer (ESC "@2,1."),
// the end of the session releases the printer, and a next job prints at once.
TEST_F(MontaroJobProcessTest, CancelStopsTheJobAndTheNextJobPrints)
{
    if (!startService() || !beginDuplexSession())
        return;
    raiseState(298);
    std::future<std::string> cancelled = print();
    EXPECT_EQ(waitForEvent(), "MONTARO_ERR_COVER_OPEN:RETRY,CANCEL") << service_->sliceLog();
    service_->printer().clearRecord();
    EXPECT_EQ(answer("MONTARO_ERR_COVER_OPEN:CANCEL"), 0);
    const std::string reply = cancelled.get();
    EXPECT_NE(ManagedPrinterService::resultText(reply), "OK") << reply;
    EXPECT_TRUE(eventEnded());
    endSession();
    EXPECT_EQ(printer().job.cardsFed, 0);
    EXPECT_FALSE(printer().montaro.reserved);
    // The cancel, then the release of the reservation.
    std::vector<std::string> sent;
    for (const nuvemu::Exchange& exchange : service_->printer().exchanges())
        sent.push_back(exchange.received);
    const std::string cancel = nuvemu::MontaroProtocol::header('P', 6) + escape("@2,1.");
    const std::string release = nuvemu::MontaroProtocol::header('=', 1) + std::string(1, '\2');
    const auto cancelAt = std::find(sent.begin(), sent.end(), cancel);
    ASSERT_NE(cancelAt, sent.end());
    EXPECT_EQ(std::count(sent.begin(), sent.end(), cancel), 1);
    EXPECT_NE(std::find(cancelAt, sent.end(), release), sent.end());

    // The cover closed, a new job prints at once.
    service_->printer().update([](nuvemu::PrinterState& s) { s.montaro.recover(); });
    ASSERT_TRUE(beginDuplexSession());
    EXPECT_EQ(ManagedPrinterService::resultText(print().get()), "OK") << service_->sliceLog();
    EXPECT_TRUE(delivered(1)) << service_->sliceLog();
    endSession();
}

// A printer in parallel printing goes on printing each card after the job
// sent its end, and shows a card of the job inside (state 206 down) until
// the last one came out. Three cards each go once and print, but the end of
// the session waits, the printer still reserved, until the printer shows
// them out; only then is the printer released and the session ended.
TEST_F(MontaroJobProcessTest, ParallelPrintingEndsOnlyOnceThePrinterShowsTheLastCardOut)
{
    if (!beginParallelSession())
        return;
    for (int card = 1; card <= 3; ++card) {
        const std::string printed = print().get();
        EXPECT_EQ(ManagedPrinterService::resultText(printed), "OK") << printed << service_->sliceLog();
    }
    const std::size_t mark = service_->printer().exchangeCount();
    const std::string release = nuvemu::MontaroProtocol::header('=', 1) + std::string(1, '\2');
    // The exchanges since the end was asked: card state reads, and whether
    // one released the printer.
    const auto since = [&](int* reads, bool* released) {
        *reads = 0;
        *released = false;
        const std::vector<nuvemu::Exchange> all = service_->printer().exchanges();
        for (std::size_t i = mark; i < all.size(); ++i) {
            const std::string& received = all[i].received;
            *reads += received.size() >= 2 && received[0] == '\x1C' && received[1] == 'T' ? 1 : 0;
            *released = *released || received.find(release) != std::string::npos;
        }
    };
    std::future<std::string> ended =
        std::async(std::launch::async, [this] { return askPrint("End", R"({"device":"P"})"); });
    int reads = 0;
    bool released = false;
    // The end goes no further while the printer shows a card inside: it
    // reads the printer again and again.
    ASSERT_TRUE(ManagedPrinterService::pollEvery([&] {
        since(&reads, &released);
        return reads >= 3 || ended.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }));
    EXPECT_NE(ended.wait_for(std::chrono::seconds(0)), std::future_status::ready) << service_->sliceLog();
    EXPECT_FALSE(released);
    EXPECT_TRUE(printer().montaro.reserved);

    service_->printer().update([](nuvemu::PrinterState& s) { s.montaro.setState(206, true); });
    const std::string reply = ended.get();
    EXPECT_EQ(ManagedPrinterService::errorCode(reply), 0) << reply << service_->sliceLog();
    since(&reads, &released);
    EXPECT_TRUE(released) << service_->sliceLog();
    EXPECT_EQ(outcomes(), std::vector<std::string>(3, nuvemu::JobState::kDelivered));
    EXPECT_EQ(countOf("@1."), 3);
}

// In parallel printing, the printer gone silent while the end of the
// session waits for a card still inside: the job waits on PRINTER_OFFLINE,
// and the operator's CANCEL ends the session with the job cancelled, not
// done, the card never shown out.
TEST_F(MontaroJobProcessTest, ParallelPrintingEndCancelledWithACardInsideIsNotDone)
{
    if (!beginParallelSession())
        return;
    const std::string printed = print().get();
    EXPECT_EQ(ManagedPrinterService::resultText(printed), "OK") << printed << service_->sliceLog();
    std::future<std::string> ended =
        std::async(std::launch::async, [this] { return askPrint("End", R"({"device":"P"})"); });
    service_->printer().setLinkUp(false);
    std::string event;
    EXPECT_TRUE(ManagedPrinterService::pollEvery([&] {
        event = ManagedPrinterService::resultText(service_->ask("SUPERVISION.GetEvent", R"({"device":"P"})"));
        return event == "PRINTER_OFFLINE:CANCEL";
    })) << event
        << "\n"
        << service_->sliceLog();
    EXPECT_EQ(answer("PRINTER_OFFLINE:CANCEL"), 0);
    const std::string reply = ended.get();
    EXPECT_EQ(ManagedPrinterService::errorCode(reply), 1705) << reply << service_->sliceLog();
    service_->printer().setLinkUp(true);
    EXPECT_TRUE(eventEnded());
}

// How the printer's link breaks during a job of three cards: cut after the
// first card and restored once the job waits on it.
enum class LinkBreak
{
    CutAfterTheFirstCard,
};

class MontaroLinkBreakTest : public montarotest::MontaroSweep, public testing::WithParamInterface<LinkBreak>
{
protected:
    // The reply to a print once it came; empty (the test fails) when it
    // never comes within the hang guard.
    static std::string replyOf(std::future<std::string>& printing)
    {
        const bool came = ManagedPrinterService::pollEvery(
            [&] { return printing.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        return came ? printing.get() : std::string();
    }
    std::string event()
    {
        return ManagedPrinterService::resultText(service_->ask("SUPERVISION.GetEvent", R"({"device":"P"})"));
    }
    // The print reservations the printer answered, in order: "reserve" and
    // "release".
    std::vector<std::string> reservations() const
    {
        std::vector<std::string> out;
        for (const nuvemu::Exchange& exchange : service_->printer().exchanges()) {
            if (exchange.delivery != nuvemu::Delivery::Reply)
                continue;
            const std::vector<nuvemu::Frame>& frames = exchange.frames;
            for (std::size_t i = 0; i + 1 < frames.size(); ++i) {
                if (frames[i].kind == nuvemu::Frame::Kind::Command && frames[i].bytes == "=" &&
                    frames[i + 1].bytes.size() == 1)
                    out.emplace_back(frames[i + 1].bytes[0] == 1 ? "reserve" : "release");
            }
        }
        return out;
    }
    // A print still waiting when a test fails ends with the service, before
    // its thread is joined.
    void TearDown() override { service_.reset(); }

    std::future<std::string> printing_;
};

// Once the printer answers again the job goes on by itself from its first
// card not printed: the card the printer gave up goes again from its feed,
// no card twice, none skipped, every print answered OK. While the link is
// cut the job waits on PRINTER_OFFLINE, which clears once it is back.
TEST_P(MontaroLinkBreakTest, TheJobGoesOnFromItsFirstCardNotPrintedOnceThePrinterAnswersAgain)
{
    if (!startService() || !beginSession(false))
        return;
    const bool cut = GetParam() == LinkBreak::CutAfterTheFirstCard;
    const std::vector<std::string> held = reservations();
    if (!cut)
        service_->printer().faultOn("P", nuvemu::Fault::dropAfterCard());
    printing_ = print();
    std::string reply = replyOf(printing_);
    EXPECT_EQ(ManagedPrinterService::resultText(reply), "OK") << event() << "\n" << service_->sliceLog();
    ASSERT_TRUE(delivered(1)) << service_->sliceLog();

    if (cut) {
        service_->printer().setLinkUp(false);
        printing_ = print();
        EXPECT_TRUE(ManagedPrinterService::pollEvery([&] { return event() == "PRINTER_OFFLINE:CANCEL"; }))
            << event() << "\n"
            << service_->sliceLog();
        EXPECT_EQ(printer().job.cardsDelivered, 1);
        service_->printer().setLinkUp(true);
        reply = replyOf(printing_);
        EXPECT_EQ(ManagedPrinterService::resultText(reply), "OK") << event() << "\n" << service_->sliceLog();
    }
    for (int card = cut ? 3 : 2; card <= 3; ++card) {
        reply = print().get();
        EXPECT_EQ(ManagedPrinterService::resultText(reply), "OK") << card << "\n" << service_->sliceLog();
    }
    // The printer stayed reserved through the break: neither released nor
    // reserved again until the session ended.
    EXPECT_EQ(reservations(), held);
    EXPECT_TRUE(printer().montaro.reserved);
    endSession();
    // The end of the session gave the reservation back before it answered.
    // The supervision's own work may reserve the printer for a moment after
    // it, so the printer's state at this instant does not tell.
    const std::vector<std::string> ended = reservations();
    ASSERT_GT(ended.size(), held.size()) << service_->sliceLog();
    EXPECT_EQ(ended[held.size()], "release") << service_->sliceLog();
    EXPECT_TRUE(eventEnded());
    EXPECT_TRUE(delivered(3)) << service_->sliceLog();
    const std::string d = nuvemu::JobState::kDelivered;
    const std::vector<std::string> expected =
        cut ? std::vector<std::string>{d, d, d}
            : std::vector<std::string>{nuvemu::JobState::kDropped, d, d, d};
    EXPECT_EQ(outcomes(), expected);
}

INSTANTIATE_TEST_SUITE_P(Breaks, MontaroLinkBreakTest, testing::Values(LinkBreak::CutAfterTheFirstCard),
                         [](const testing::TestParamInfo<LinkBreak>&) { return "CutAfterTheFirstCard"; });

// The link reset at the print command that ends the first card: the printer
// never answers it and holds no card afterwards, whether it printed the card
// or gave it up with its link. Its answers cannot tell which, so the card is
// not sent again blind: the print fails (the spooler would hold the job)
// and nothing more goes to the printer for the job.
class MontaroLinkResetTest : public MontaroLinkBreakTest
{
};

TEST_F(MontaroLinkResetTest, AResetAsTheFirstCardEndsStopsTheJobWithoutSendingTheCardAgain)
{
    if (!startService() || !beginSession(false))
        return;
    service_->printer().faultOn("P", nuvemu::Fault::dropAfterCard());
    printing_ = print();
    const std::string reply = replyOf(printing_);
    EXPECT_NE(reply, "");
    EXPECT_NE(ManagedPrinterService::resultText(reply), "OK") << reply << "\n" << service_->sliceLog();
    EXPECT_EQ(outcomes(), std::vector<std::string>{nuvemu::JobState::kDropped});
    EXPECT_EQ(countOf("@1."), 1);
    endSession();
    EXPECT_TRUE(eventEnded());
    EXPECT_EQ(countOf("@1."), 1);
    EXPECT_EQ(printer().job.cardsDelivered, 0);
}

// The printer switched off as it printed the second card, before its answer
// to the card's print command left: once it is back it holds no card, which
// it would show as well had it given the card up, and it has no card
// counter. The card is not sent again blind: the print fails (the spooler
// would hold the job), two cards delivered, each once.
TEST_F(MontaroJobProcessTest, APowerCutAsACardPrintsStopsTheJobWithoutSendingTheCardAgain)
{
    if (!startService() || !beginDuplexSession())
        return;
    EXPECT_EQ(ManagedPrinterService::resultText(print().get()), "OK") << service_->sliceLog();
    ASSERT_TRUE(delivered(1)) << service_->sliceLog();
    auto switchedOff = std::make_shared<std::atomic<bool>>(false);
    nuvemu::Printer* const emulated = &service_->printer();
    emulated->setObserver([=](const nuvemu::Exchange&, const nuvemu::PrinterState& state) {
        if (!*switchedOff && state.job.cardsDelivered == 2) {
            *switchedOff = true;
            emulated->setPowered(false);
        }
    });
    std::future<std::string> second = print();
    ASSERT_TRUE(ManagedPrinterService::pollEvery([&] { return switchedOff->load(); }))
        << service_->sliceLog();
    emulated->setObserver(nullptr);
    EXPECT_TRUE(ManagedPrinterService::pollEvery([&] {
        return ManagedPrinterService::resultText(
                   service_->ask("SUPERVISION.GetEvent", R"({"device":"P"})")) == "PRINTER_OFFLINE:CANCEL";
    })) << service_->sliceLog();
    emulated->setPowered(true);
    const std::string reply = second.get();
    EXPECT_NE(ManagedPrinterService::resultText(reply), "OK") << reply << "\n" << service_->sliceLog();
    endSession();
    EXPECT_TRUE(eventEnded());
    EXPECT_EQ(printer().job.cardsDelivered, 2);
    EXPECT_EQ(outcomes(),
              (std::vector<std::string>{nuvemu::JobState::kDelivered, nuvemu::JobState::kDelivered}));
    EXPECT_EQ(countOf("@1."), 2);
    EXPECT_EQ(countOf("@2,1."), 0);
}

// The printer switched off with the second card's front transferred and its
// back not yet, on again once the job waits for it: the card still in the
// printer is given up (the printer's cancel, ESC "@2,1.") before the card
// goes again whole, so that no card with one face comes out. Three cards
// delivered, each once and with both faces.
TEST_F(MontaroJobProcessTest, APowerCutWithACardsFrontTransferredGivesTheCardUpBeforeItGoesAgain)
{
    if (!startService() || !beginDuplexSession())
        return;
    EXPECT_EQ(ManagedPrinterService::resultText(print().get()), "OK") << service_->sliceLog();
    ASSERT_TRUE(delivered(1)) << service_->sliceLog();
    auto switchedOff = std::make_shared<std::atomic<bool>>(false);
    nuvemu::Printer* const emulated = &service_->printer();
    emulated->setObserver([=](const nuvemu::Exchange&, const nuvemu::PrinterState& state) {
        // The front of card 2 went out onto its film: the card is turned,
        // in the printer, with its back still to come.
        const std::vector<std::string>& sent = state.montaro.passThrough;
        if (!*switchedOff && state.job.ledger.size() == 2 && state.job.printing && state.job.onBack &&
            !sent.empty() && sent.back() == ">" && state.job.ledger.back().back.empty()) {
            *switchedOff = true;
            emulated->setPowered(false);
        }
    });
    std::future<std::string> second = print();
    ASSERT_TRUE(ManagedPrinterService::pollEvery([&] { return switchedOff->load(); }))
        << service_->sliceLog();
    emulated->setObserver(nullptr);
    EXPECT_TRUE(ManagedPrinterService::pollEvery([&] {
        return ManagedPrinterService::resultText(
                   service_->ask("SUPERVISION.GetEvent", R"({"device":"P"})")) == "PRINTER_OFFLINE:CANCEL";
    })) << service_->sliceLog();
    emulated->setPowered(true);
    EXPECT_EQ(ManagedPrinterService::resultText(second.get()), "OK") << service_->sliceLog();
    EXPECT_EQ(ManagedPrinterService::resultText(print().get()), "OK") << service_->sliceLog();
    endSession();
    const nuvemu::PrinterState state = printer();
    EXPECT_EQ(state.job.cardsDelivered, 3) << service_->sliceLog();
    EXPECT_EQ(outcomes(),
              (std::vector<std::string>{nuvemu::JobState::kDelivered, nuvemu::JobState::kDropped,
                                        nuvemu::JobState::kDelivered, nuvemu::JobState::kDelivered}));
    for (const nuvemu::CardRecord& card : state.job.ledger) {
        if (card.outcome != nuvemu::JobState::kDelivered)
            continue;
        EXPECT_FALSE(card.front.empty()) << card.number;
        EXPECT_FALSE(card.back.empty()) << card.number;
    }
    EXPECT_EQ(countOf("@2,1."), 1);
}

// The cards of the printer-condition sweep: a card meets one error and the
// warnings still to come, so that the sweep stays short.
std::vector<std::vector<Row>> conditionCards()
{
    std::vector<std::vector<Row>> cards;
    std::vector<Row> warnings;
    for (const Row& row : printerRows()) {
        if (nuvemu::MontaroState::latches(row.status))
            cards.push_back({row});
        else
            warnings.push_back(row);
    }
    for (std::size_t i = 0; i < warnings.size() && i < cards.size(); ++i)
        cards[i].push_back(warnings[i]);
    return cards;
}

// The sweep runs in two halves, each a job of its own on a printer of its
// own, so that the halves run side by side.
constexpr std::size_t kSweepParts = 2;

class MontaroConditionSweepTest : public montarotest::MontaroSweep,
                                  public testing::WithParamInterface<std::size_t>
{
};

TEST(MontaroConditionSweep, EveryConditionIsOnACardOfOneHalf)
{
    const std::vector<Row> rows = printerRows();
    ASSERT_EQ(rows.size(), 22u);
    std::size_t warnings = 0;
    std::size_t onCards = 0;
    for (const Row& row : rows)
        warnings += nuvemu::MontaroState::latches(row.status) ? 0 : 1;
    const std::vector<std::vector<Row>> cards = conditionCards();
    for (const std::vector<Row>& card : cards)
        onCards += card.size();
    EXPECT_GE(cards.size(), warnings) << "every warning rides on a card with an error";
    EXPECT_EQ(onCards, rows.size());
}

// Every printer condition of the Montaro table at the before-card checkpoint
// of one job: GetEvent and GetInfos give the row's name and answers, an
// answer the row does not offer is refused (1001), and the row ends as it
// allows: an error by RETRY (the printer recovers with ESC "Z"), a warning
// once it is cleared at the printer. After each row the checkpoint
// evaluates again and finds the next one. Every card is delivered once.
TEST_P(MontaroConditionSweepTest, EveryPrinterConditionWaitsForItsAnswers)
{
    const std::vector<std::vector<Row>> all = conditionCards();
    const std::size_t from = all.size() * GetParam() / kSweepParts;
    const std::size_t to = all.size() * (GetParam() + 1) / kSweepParts;
    const std::vector<std::vector<Row>> cards(all.begin() + static_cast<std::ptrdiff_t>(from),
                                              all.begin() + static_cast<std::ptrdiff_t>(to));
    ASSERT_FALSE(cards.empty());
    if (!startService() || !beginSession(false))
        return;

    std::size_t seen = 0;
    std::size_t expected = 0;
    long recoveries = 0;
    std::string last = "NONE";
    for (std::size_t card = 0; card < cards.size(); ++card) {
        std::vector<Row> waiting = cards[card];
        expected += waiting.size();
        service_->printer().update([&](nuvemu::PrinterState& s) {
            for (const Row& row : waiting)
                EXPECT_TRUE(s.montaro.setState(row.status, true));
        });
        std::future<std::string> job = print();
        while (!waiting.empty()) {
            const std::string event = waitForEvent(last);
            const auto row = std::find_if(waiting.begin(), waiting.end(),
                                          [&](const Row& r) { return event.rfind(r.name + ":", 0) == 0; });
            ASSERT_NE(row, waiting.end()) << event << "\n" << service_->sliceLog();
            SCOPED_TRACE(row->name);
            EXPECT_EQ(event, row->name + ":" + row->answers);
            EXPECT_EQ(infosEvent(), event);
            EXPECT_EQ(answer(row->name + ":OK"), 1001);
            if (nuvemu::MontaroState::latches(row->status)) {
                EXPECT_EQ(answer(row->name + ":RETRY"), 0);
                ++recoveries;
            } else {
                const int status = row->status;
                service_->printer().update(
                    [&](nuvemu::PrinterState& s) { s.montaro.setState(status, false); });
            }
            last = event;
            waiting.erase(row);
            ++seen;
        }
        EXPECT_EQ(ManagedPrinterService::resultText(job.get()), "OK");
        ASSERT_TRUE(delivered(static_cast<int>(card) + 1)) << service_->sliceLog();
        EXPECT_EQ(countOf("Z"), recoveries);
    }
    endSession();
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(outcomes(), std::vector<std::string>(cards.size(), nuvemu::JobState::kDelivered));
}

INSTANTIATE_TEST_SUITE_P(Halves, MontaroConditionSweepTest, testing::Range<std::size_t>(0, kSweepParts));

// A print command the printer refuses stops the job at its raw-command
// checkpoint: INTERNALERROR, whose one answer ends the job.
TEST_F(MontaroJobProcessTest, ARefusedPrintCommandWaitsAtTheRawCommandCheckpoint)
{
    const Row internal = montaroRow("INTERNALERROR");
    if (!startService() || !beginSession(false))
        return;
    service_->printer().update([](nuvemu::PrinterState& s) { s.montaro.refused = "P"; });
    std::future<std::string> refused = print();
    const std::string event = waitForEvent("NONE");
    EXPECT_EQ(event, internal.name + ":" + internal.answers) << service_->sliceLog();
    EXPECT_EQ(infosEvent(), event);
    EXPECT_EQ(answer(internal.name + ":RETRY"), 1001);
    service_->printer().update([](nuvemu::PrinterState& s) { s.montaro.refused.clear(); });
    EXPECT_EQ(answer(internal.name + ":CANCEL"), 0);
    EXPECT_NE(ManagedPrinterService::resultText(refused.get()), "OK");
    EXPECT_TRUE(eventEnded());
    endSession();
    EXPECT_EQ(printer().job.cardsFed, 0);
}

// A printer that answers its status gets but resets every print request as
// soon as it arrives cannot print: the card's lost command is not taken for
// sent, and after the job's retries the operator is asked (INTERNALERROR,
// whose one answer is CANCEL). Once the printer takes its requests again the
// job goes on by itself from its first card not printed; the operator's
// CANCEL ends it instead, with no card after the answer.
TEST_F(MontaroJobProcessTest, APrinterThatTakesNoPrintRequestWaitsOnTheOperator)
{
    const Row internal = montaroRow("INTERNALERROR");
    struct Case
    {
        const char* name;
        bool cancelled;
    };
    const Case cases[] = {
        {"the printer takes them again", false},
        {"the operator cancels", true},
    };
    if (!startService())
        return;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!beginSession(false))
            return;
        const std::size_t before = printer().job.ledger.size();
        const int deliveredBefore = printer().job.cardsDelivered;
        EXPECT_EQ(ManagedPrinterService::resultText(print().get()), "OK") << service_->sliceLog();
        ASSERT_TRUE(delivered(deliveredBefore + 1)) << service_->sliceLog();
        service_->printer().faultAlways(nuvemu::Fault::dropWhileWriting(1), "P");
        std::future<std::string> second = print();
        const std::string event = waitForEvent();
        EXPECT_EQ(event, internal.name + ":" + internal.answers) << service_->sliceLog();
        if (c.cancelled) {
            EXPECT_EQ(answer(internal.name + ":CANCEL"), 0);
            const int atAnswer = printer().job.cardsDelivered;
            service_->printer().clearFaults();
            EXPECT_NE(ManagedPrinterService::resultText(second.get()), "OK");
            EXPECT_TRUE(eventEnded());
            endSession();
            EXPECT_EQ(printer().job.cardsDelivered, atAnswer);
            EXPECT_EQ(atAnswer, deliveredBefore + 1);
            continue;
        }
        service_->printer().clearFaults();
        EXPECT_EQ(ManagedPrinterService::resultText(second.get()), "OK") << service_->sliceLog();
        EXPECT_TRUE(eventEnded());
        EXPECT_EQ(ManagedPrinterService::resultText(print().get()), "OK") << service_->sliceLog();
        endSession();
        EXPECT_TRUE(delivered(deliveredBefore + 3)) << service_->sliceLog();
        std::vector<std::string> taken = outcomes();
        taken.erase(taken.begin(), taken.begin() + static_cast<std::ptrdiff_t>(before));
        std::erase(taken, std::string(nuvemu::JobState::kDropped));
        EXPECT_EQ(taken, std::vector<std::string>(3, nuvemu::JobState::kDelivered));
    }
}

} // namespace
