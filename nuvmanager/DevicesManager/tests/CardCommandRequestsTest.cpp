// The card moves, the encoder test scenarios, the laminate-only and
// holographic batches and the small printing commands, on the printer's
// infos thread against an emulated Corvel 2.
#include "CardCommandFixture.h"
#include "RequestClasses.h"

#include <functional>
#include <memory>

namespace {

using namespace std::chrono_literals;
using cardtest::Outcome;
using cardtest::Strings;

// Adds to the shared card fixture only a way to find the reply a command object kept. The tests
// below send through the fixture's run(), which clears the printer's record first, and then
// compare sent(), the outcome, the batch or counter fields and the pauses with a table row.
class CardCommandRequests : public cardtest::CardCommandTest
{
protected:
    // The reply text of the command objects that keep one.
    static const QString* replyOf(GenericInfos* infos)
    {
        // The reply member is reached through the concrete class, so each class that keeps one
        // needs its own cast here. A new command with a reply has to be added, or a row expecting
        // its text stops at the null check in SingleCommands.
        if (auto* back = dynamic_cast<SendCmdInsertBack*>(infos)) {
            return &back->_reply;
        }
        if (auto* contact = dynamic_cast<SendCmdInsertContact*>(infos)) {
            return &contact->_reply;
        }
        if (auto* contactless = dynamic_cast<SendCmdInsertContactless*>(infos)) {
            return &contactless->_reply;
        }
        if (auto* mode = dynamic_cast<SendCmdSetPrintingMode*>(infos)) {
            return &mode->_reply;
        }
        if (auto* lisquel = dynamic_cast<SendCmdGetLisquel*>(infos)) {
            return &lisquel->_reply;
        }
        // Null means that the object is of none of the classes above. Rows for such commands carry
        // a null replyText, so the lookup isn't made for them.
        return nullptr;
    }
};

// Builds a factory that makes a request and lets `fill` set its parameters before it is run. As
// `fill` is a plain function pointer, only lambdas without captures can be passed. Infos is named
// explicitly, which is what lets a lambda taking `auto&` convert to that pointer type.
template <typename Request, typename Infos>
std::function<NuvRequest*()> with(void (*fill)(Infos&))
{
    // Each call allocates a new request and the caller takes ownership; the loops below put it in
    // a unique_ptr at once. Keeping factories rather than requests in the table means that nothing
    // is created until its row runs.
    return [fill] {
        auto* request = new Request();
        fill(*request->_infos);
        return request;
    };
}

// The counterpart of with() for requests run with their default parameters. It is also used for
// commands that have parameters when the default is the case wanted, as in the clear status row
// that sends "Scs" with nothing after it.
template <typename Request>
std::function<NuvRequest*()> plain()
{
    return [] { return new Request(); };
}

// One command each: what is sent, how the printer answers (nullptr: the
// connection drops instead), the outcome, the reply text kept, and whether
// the error management was switched around it.
TEST_F(CardCommandRequests, SingleCommands)
{
    // The unsafe rows still prepare an "OK" answer, yet expect Failed and no command sent: a
    // parameter holding ';' or a carriage return has to be turned down before anything reaches the
    // printer. The rows also fix how answers are judged. "ok" in lower case fails an insertion
    // although its text is kept, whereas the lisquel read takes whatever text comes back as its
    // result.
    const struct
    {
        const char* name;
        std::function<NuvRequest*()> make;
        // The key under which the emulated printer's answer or fault is prepared. It is kept apart
        // from `sent` because in the unsafe rows the prepared command must never arrive.
        const char* command;
        const char* reply;
        Outcome outcome;
        // Compared with the fixture's filtered list, so the session reservation and the "Rem" and
        // "Pem" commands don't belong here. Order and repetitions count.
        Strings sent;
        // A null pointer skips the check, while an empty string demands that the kept reply be
        // empty. The dropped connections and the unsafe printing mode use the empty string to show
        // that no text was stored.
        const char* replyText;
        bool switched;
    } cases[] = {
        {"eject", plain<SendCmdEjectRequest>(), "Sce", "OK", Outcome::Done, {"Sce"}, nullptr, true},
        {"eject refused",
         plain<SendCmdEjectRequest>(),
         "Sce",
         "ERROR CARD",
         Outcome::Failed,
         {"Sce"},
         nullptr,
         true},
        {"insert", plain<SendCmdInsertRequest>(), "Si", "OK", Outcome::Done, {"Si"}, nullptr, true},
        {"back", plain<SendCmdInsertBackRequest>(), "Sib", "OK", Outcome::Done, {"Sib"}, "OK", true},
        {"contact in lower case",
         plain<SendCmdInsertContactRequest>(),
         "Sis",
         "ok",
         Outcome::Failed,
         {"Sis"},
         "ok",
         true},
        {"contactless",
         plain<SendCmdInsertContactlessRequest>(),
         "Sic",
         "OK",
         Outcome::Done,
         {"Sic"},
         "OK",
         true},
        {"contactless dropped",
         plain<SendCmdInsertContactlessRequest>(),
         "Sic",
         nullptr,
         Outcome::Failed,
         {"Sic"},
         "",
         true},
        {"printing mode",
         with<SendCmdSetPrintingModeRequest, SendCmdSetPrintingMode>(
             [](auto& o) { o._mode = QStringLiteral("1"); }),
         "Ppmode;1",
         "OK",
         Outcome::Done,
         {"Ppmode;1"},
         "OK",
         true},
        {"printing mode refused",
         with<SendCmdSetPrintingModeRequest, SendCmdSetPrintingMode>(
             [](auto& o) { o._mode = QStringLiteral("2"); }),
         "Ppmode;2",
         "ERR BAD PARAMETER",
         Outcome::Failed,
         {"Ppmode;2"},
         "ERR BAD PARAMETER",
         true},
        {"printing mode unsafe",
         with<SendCmdSetPrintingModeRequest, SendCmdSetPrintingMode>(
             [](auto& o) { o._mode = QStringLiteral("1;Srs"); }),
         "Ppmode;1;Srs",
         "OK",
         Outcome::Failed,
         {},
         "",
         false},
        {"clear status",
         plain<SendCmdClearStatusRequest>(),
         "Scs",
         "OK",
         Outcome::Done,
         {"Scs"},
         nullptr,
         false},
        {"clear status with parameter",
         with<SendCmdClearStatusRequest, SendCmdClearStatus>([](auto& o) { o._param = QStringLiteral("x"); }),
         "Scs;x",
         "OK",
         Outcome::Done,
         {"Scs;x"},
         nullptr,
         false},
        {"clear status unsafe",
         with<SendCmdClearStatusRequest, SendCmdClearStatus>(
             [](auto& o) { o._param = QStringLiteral("x\rSrs"); }),
         "Scs;x",
         "OK",
         Outcome::Failed,
         {},
         nullptr,
         false},
        {"lisquel read",
         plain<SendCmdGetLisquelRequest>(),
         "Rlisq;M",
         "any mode",
         Outcome::Done,
         {"Rlisq;M"},
         "any mode",
         false},
        {"lisquel read dropped",
         plain<SendCmdGetLisquelRequest>(),
         "Rlisq;M",
         nullptr,
         Outcome::Failed,
         {"Rlisq;M"},
         "",
         false},
        {"lisquel set",
         with<SendCmdSetLisquelRequest, SendCmdSetLisquel>([](auto& o) { o._value = QStringLiteral("E"); }),
         "Plisq;E",
         "OK",
         Outcome::Done,
         {"Plisq;E"},
         nullptr,
         false},
        {"lisquel set refused",
         with<SendCmdSetLisquelRequest, SendCmdSetLisquel>([](auto& o) { o._value = QStringLiteral("X"); }),
         "Plisq;X",
         "ERR BAD PARAMETER",
         Outcome::Failed,
         {"Plisq;X"},
         nullptr,
         false},
        {"lisquel set unsafe",
         with<SendCmdSetLisquelRequest, SendCmdSetLisquel>(
             [](auto& o) { o._value = QStringLiteral("E;P;3"); }),
         "Plisq;E",
         "OK",
         Outcome::Failed,
         {},
         nullptr,
         false},
        {"technical test card",
         plain<SendCmdPrintTechnicalTestcardRequest>(),
         "St",
         "OK",
         Outcome::Done,
         {"St"},
         nullptr,
         false},
        {"technical test card refused",
         plain<SendCmdPrintTechnicalTestcardRequest>(),
         "St",
         "ERROR MECA",
         Outcome::Failed,
         {"St"},
         nullptr,
         false},
    };
    // The rows share one emulated printer. Its prepared answers are reset at the start of each row
    // so that a refusal set for one row can't decide the next.
    for (const auto& c : cases) {
        printer().resetCommands();
        if (c.reply != nullptr) {
            printer().setReply(c.command, c.reply);
        } else {
            // The connection is reset when this command arrives, which stands for a printer that
            // goes away in the middle of the exchange. The faults are cleared right after the run,
            // before the next row talks to the printer.
            printer().faultOn(c.command, nuvemu::Fault::reset());
        }
        // Owns the request for the whole row, because the reply and the success flag are read from
        // its infos object after the run has ended.
        const std::unique_ptr<NuvRequest> request(c.make());
        EXPECT_EQ(run(request.get()), c.outcome) << c.name;
        printer().clearFaults();
        bool switched = false;
        // The call also fills `switched`, which becomes true once "Pem;2" is found in the record.
        // Looking for it there is needed because the filtered list no longer shows it.
        EXPECT_EQ(sent(&switched), c.sent) << c.name;
        EXPECT_EQ(switched, c.switched) << c.name;
        // The error management is put back on every path.
        EXPECT_EQ(printer().state().errorManagement, 0) << c.name;
        if (c.replyText != nullptr) {
            const QString* reply = replyOf(request->getInfos());
            ASSERT_NE(reply, nullptr) << c.name;
            EXPECT_EQ(reply->toStdString(), c.replyText) << c.name;
        }
        // The lisquel read also reports through its own success flag, which has to agree with the
        // outcome: true for the row that is answered, false for the one whose connection drops.
        if (auto* lisquel = dynamic_cast<SendCmdGetLisquel*>(request->getInfos())) {
            EXPECT_EQ(lisquel->_commandSucceeded, c.outcome == Outcome::Done) << c.name;
        }
    }
}

// The encoder test of the cards: the moves, one reader check per test (the
// reader of this platform never answers) and the counters.
TEST_F(CardCommandRequests, EncoderScenarios)
{
    // The scenario reads the number of cards from _cycles and the number of tests per card from
    // _attempts. _cycles is also counted down during the run, so the value left afterwards tells
    // how many cards were not finished.
    const auto smart = [](int cards, int tests) {
        auto* request = new SendCommandSmartScenarioRequest();
        request->_infos->_cycles = cards;
        request->_infos->_attempts = tests;
        request->_infos->_readerName = QStringLiteral("Reader 0");
        return static_cast<NuvRequest*>(request);
    };
    const auto contactless = [](int cards, int tests) {
        auto* request = new SendCommandCTLessScenarioRequest();
        request->_infos->_cycles = cards;
        request->_infos->_attempts = tests;
        return static_cast<NuvRequest*>(request);
    };
    // The moves for one card with three tests: a station move before each test, a move back
    // between two tests, and an ejection at the end. That makes three "Sis", two "Sib" and one
    // "Sce"; two cards simply repeat the sequence.
    const Strings card{"Sis", "Sib", "Sis", "Sib", "Sis", "Sce"};
    Strings twoCards = card;
    twoCards.insert(twoCards.end(), card.begin(), card.end());
    const struct
    {
        const char* name;
        std::function<NuvRequest*(int, int)> make;
        int cards;
        int tests;
        // A refused move is tried three times before it is given up, which is why the refused
        // command appears three times in a row in `sent`.
        const char* refused; // answered "ERR" every time
        Outcome outcome;
        Strings sent;
        // Counts the reader checks that were made, as none of them can succeed here. Two cards
        // with three tests give 6. With "Sib" refused only the first of the two tests takes place,
        // giving 1, and with the station refused none does, giving 0.
        int failedTests;
        // A card is counted off once it has been ejected, even if its tests were cut short. The
        // refused move back therefore leaves 0 of 1 though the outcome is Failed, while the
        // refused ejection leaves 2 of 2 and the second card is never started.
        int cardsLeft;
    } cases[] = {
        {"two cards, three tests", smart, 2, 3, nullptr, Outcome::Done, twoCards, 6, 0},
        // Without a move back, the last station move or ejection decides.
        {"one test per card", smart, 2, 1, nullptr, Outcome::Done, {"Sis", "Sce", "Sis", "Sce"}, 2, 0},
        {"no card", smart, 0, 3, nullptr, Outcome::Failed, {}, 0, 0},
        {"station refused", contactless, 1, 2, "Sic", Outcome::Failed, {"Sic", "Sic", "Sic"}, 0, 1},
        // A move back that fails ends the card's tests; it is still ejected.
        {"back refused", smart, 1, 2, "Sib", Outcome::Failed, {"Sis", "Sib", "Sib", "Sib", "Sce"}, 1, 0},
        {"eject refused", smart, 2, 1, "Sce", Outcome::Failed, {"Sis", "Sce", "Sce", "Sce"}, 1, 2},
    };
    for (const auto& c : cases) {
        printer().resetCommands();
        if (c.refused != nullptr) {
            printer().setReply(c.refused, "ERR");
        }
        const std::unique_ptr<NuvRequest> request(c.make(c.cards, c.tests));
        EXPECT_EQ(run(request.get()), c.outcome) << c.name;
        bool switched = false;
        EXPECT_EQ(sent(&switched), c.sent) << c.name;
        // Unlike the single card moves above, which switch the error management around the same
        // "Sis", "Sib" and "Sce", the scenarios send them without that switch.
        EXPECT_FALSE(switched) << c.name;
        int passed = 0;
        int failed = 0;
        int cardsLeft = 0;
        // The two scenarios keep the same counters in separate classes, so the type has to be
        // found first. The static_cast in the other branch relies on the table using just the two
        // factories above; a third scenario would need a branch of its own.
        if (auto* s = dynamic_cast<SendCommandSmartScenario*>(request->getInfos())) {
            passed = s->_connectOk;
            failed = s->_connectFailed;
            cardsLeft = s->_cycles;
        } else {
            auto* l = static_cast<SendCommandCTLessScenario*>(request->getInfos());
            passed = l->_connectOk;
            failed = l->_connectFailed;
            cardsLeft = l->_cycles;
        }
        EXPECT_EQ(passed, 0) << c.name;
        EXPECT_EQ(failed, c.failedTests) << c.name;
        EXPECT_EQ(cardsLeft, c.cardsLeft) << c.name;
        // Each failed check is followed by one pause of a second, so the first row makes 6. The
        // pauses pass on the test clock and are counted from the start of this run.
        EXPECT_EQ(pausesOf(1s), c.failedTests) << c.name;
    }
}

// The per-card counts as the wizard receives them, on its own thread.
class CardCounts : public QObject
{
public:
    // A template because the two batches announce their remaining cards through differently named
    // signals of unrelated types.
    template <typename Batch, typename Signal>
    CardCounts(Batch& batch, Signal signal)
    {
        // Passing `this` as the receiver ties the connection to the thread this object lives in. A
        // count emitted on the infos thread is queued and appended here by the test's own thread,
        // so the vector needs no lock. It also ends the connection when this object is destroyed.
        connect(&batch, signal, this, [this](int remaining) { counts.push_back(remaining); });
    }
    std::vector<int> counts;
};

// The batch inserts and ejects each card, announces how many remain, then waits for the laminator
// to stop. The request ends as Done in every row, even after a refusal; whether the batch went
// through is told by _commandSent instead.
TEST_F(CardCommandRequests, LaminateOnlyBatch)
{
    const Strings card{"Si", "Se"};
    const struct
    {
        const char* name;
        int cards;
        // Handed over as _keepStatus, the rounds still to come. A failure with rounds left leaves
        // the printer's status alone; at 0 the failed round also sends "Scs", as the two pairs of
        // failing rows show.
        int roundsLeft;
        bool laminating; // the laminator never stops
        const char* refused;
        Strings sent;
        std::vector<int> counts;
        // The expected _commandSent. It stays false after a refused card and also when the cards
        // are done but the laminator doesn't stop in time.
        bool answered;
        int cardsLeft;
        // The laminator's state is asked for after a pause of one second, so even an idle one
        // costs 1. One that never stops is given up after 60, and a refused card ends the round
        // before the wait, giving 0.
        int statusPauses;
    } cases[] = {
        {"three cards", 3, 3, false, nullptr, {"Si", "Se", "Si", "Se", "Si", "Se"}, {2, 1, 0}, true, 0, 1},
        {"no card", 0, 3, false, nullptr, {}, {}, true, 0, 1},
        {"laminator busy", 0, 1, true, nullptr, {}, {}, false, 0, 60},
        {"laminator busy, last round", 0, 0, true, nullptr, {"Scs"}, {}, false, 0, 60},
        {"card refused", 2, 2, false, "Se", {"Si", "Se"}, {}, false, 2, 0},
        {"card refused, last round", 2, 0, false, "Se", {"Si", "Se", "Scs"}, {}, false, 2, 0},
    };
    for (const auto& c : cases) {
        printer().resetCommands();
        if (c.refused != nullptr) {
            printer().setReply(c.refused, "ERR");
        }
        if (c.laminating) {
            ASSERT_TRUE(printer().raiseFlag("INF_LAMINATING_RUNNING"));
        }
        // The batch lives on the stack and the request only points to it, as the wizard's object
        // would be used. It is declared before the request so that it outlives it, and its fields
        // can still be read after the run.
        SendPseudoCmdLaminate batch;
        batch._cardCount = c.cards;
        batch._keepStatus = c.roundsLeft;
        batch._running = true;
        const CardCounts counts(batch, &SendPseudoCmdLaminate::nbCardLaminateChanged);
        SendPseudoCmdLaminateRequest request(&batch);
        EXPECT_EQ(run(&request), Outcome::Done) << c.name;
        // Runs for every row, whether the flag was raised or not, so that a busy laminator doesn't
        // carry over into the next row.
        ASSERT_TRUE(printer().clearFlag("INF_LAMINATING_RUNNING"));
        bool switched = false;
        EXPECT_EQ(sent(&switched), c.sent) << c.name;
        EXPECT_FALSE(switched) << c.name;
        EXPECT_EQ(counts.counts, c.counts) << c.name;
        EXPECT_EQ(batch._commandSent, c.answered) << c.name;
        EXPECT_EQ(batch._cardCount, c.cardsLeft) << c.name;
        // Cleared by the last card only.
        EXPECT_EQ(batch._running.load(), c.cards == 0 || c.cardsLeft > 0) << c.name;
        EXPECT_EQ(pausesOf(1s), c.statusPauses) << c.name;
    }
}

// The wizard's stop takes effect once the card in progress is done; the
// laminator is still waited for.
TEST_F(CardCommandRequests, LaminateOnlyStopsAfterTheCardInProgress)
{
    SendPseudoCmdLaminate batch;
    batch._cardCount = 5;
    batch._running = true;
    int inserted = 0;
    // Asks for the stop from inside the second insertion, at a moment when that card is under way.
    // The command list below then shows that its "Se" still follows and that no third "Si" is
    // sent.
    printer().setHandler("Si", [&batch, &inserted](const std::string&, nuvemu::PrinterState&) {
        if (++inserted == 2) {
            batch.stopLaminating();
        }
        return std::string("OK");
    });
    SendPseudoCmdLaminateRequest request(&batch);
    EXPECT_EQ(run(&request), Outcome::Done);
    EXPECT_EQ(sent(), (Strings{"Si", "Se", "Si", "Se"}));
    // Two of the five cards were completed, the second one after the stop had been asked for, so 5
    // - 2 = 3 remain.
    EXPECT_EQ(batch._cardCount, 3);
    EXPECT_FALSE(batch._running.load());
    EXPECT_EQ(pausesOf(1s), 1);
    // A batch ended by the wizard's stop counts as answered even though cards remain, unlike one
    // ended by a refusal.
    EXPECT_TRUE(batch._commandSent);
}

// A batch that went through is answered, so the wizard does not queue it
// again; the trays are put back after it and after the last failed round.
TEST_F(CardCommandRequests, HolographicBatch)
{
    const Strings card{"Si", "Sp;k", "Se"};
    const struct
    {
        const char* name;
        int cards;
        // At 0 the failed round is the last one: it clears the status with "Scs" and puts the
        // trays back. With rounds left neither happens, so the trays stay as they are for the
        // retry.
        int roundsLeft;
        bool running;
        // -1 means that there is no tray to put back. With 1 the input tray is restored by
        // "Pcim;F" and the output tray by "Pcem;D", in that order and after the last card.
        int inputTray;
        int outputTray;
        Strings refused;
        Strings sent;
        std::vector<int> counts;
        // False as soon as one tray could not be put back, even with all cards printed and none
        // left. The row with both trays guards against the second, successful answer overwriting
        // the first failure.
        bool answered;
        int cardsLeft;
    } cases[] = {
        {"two cards", 2, 3, true, -1, -1, {}, {"Si", "Sp;k", "Se", "Si", "Sp;k", "Se"}, {1, 0}, true, 0},
        {"queued again", 0, 2, false, -1, -1, {}, {}, {}, true, 0},
        {"input tray put back", 1, 3, true, 1, -1, {}, {"Si", "Sp;k", "Se", "Pcim;F"}, {0}, true, 0},
        {"input tray refused", 1, 3, true, 1, -1, {"Pcim;F"}, {"Si", "Sp;k", "Se", "Pcim;F"}, {0}, false, 0},
        // The output tray put back does not hide the input tray that was not.
        {"both trays, input refused",
         1,
         3,
         true,
         1,
         1,
         {"Pcim;F"},
         {"Si", "Sp;k", "Se", "Pcim;F", "Pcem;D"},
         {0},
         false,
         0},
        {"pass refused", 2, 2, true, 1, 1, {"Sp;k"}, {"Si", "Sp;k"}, {}, false, 2},
        {"pass refused, last round",
         2,
         0,
         true,
         1,
         1,
         {"Sp;k"},
         {"Si", "Sp;k", "Scs", "Pcim;F", "Pcem;D"},
         {},
         false,
         2},
    };
    for (const auto& c : cases) {
        printer().resetCommands();
        for (const std::string& command : c.refused) {
            printer().setReply(command, "ERR");
        }
        SendPseudoCmdPrintingHolo batch;
        batch._cardCount = c.cards;
        batch._keepStatus = c.roundsLeft;
        batch._running = c.running;
        batch._inputTray = c.inputTray;
        batch._outputTray = c.outputTray;
        const CardCounts counts(batch, &SendPseudoCmdPrintingHolo::nbCardPrintingChanged);
        // Taken before the run because the check needs this row's passes alone, and the emulated
        // printer's counter may already hold those of earlier rows.
        const int passes = printer().state().holographicPasses;
        SendPseudoCmdPrintingHoloRequest request(&batch);
        EXPECT_EQ(run(&request), Outcome::Done) << c.name;
        bool switched = false;
        EXPECT_EQ(sent(&switched), c.sent) << c.name;
        EXPECT_FALSE(switched) << c.name;
        EXPECT_EQ(counts.counts, c.counts) << c.name;
        EXPECT_EQ(batch._commandSent, c.answered) << c.name;
        EXPECT_EQ(batch._cardCount, c.cardsLeft) << c.name;
        // The flag stays set while cards remain, so a refused pass leaves the batch ready for its
        // next round. In the "queued again" row it was already false and must stay so.
        EXPECT_EQ(batch._running.load(), c.cardsLeft > 0) << c.name;
        // One holographic pass per finished card: two cards with none left give 2 - 0 = 2, and a
        // refused first pass gives 2 - 2 = 0.
        EXPECT_EQ(printer().state().holographicPasses - passes, c.cards - c.cardsLeft) << c.name;
    }
}

} // namespace
