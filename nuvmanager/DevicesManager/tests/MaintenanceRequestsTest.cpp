// The maintenance commands: cleanings, LCD calibration, restart and restore,
// rewritable card erasing and the print head kit number.
#include "CommandRequestFixture.h"

#include <QSignalSpy>

#include <algorithm>
#include <memory>

namespace {

using devicetest::Outcome;
using namespace std::chrono_literals;

class MaintenanceRequests : public devicetest::CommandRequestTest
{
protected:
    // A batch with the trays to put back afterwards: the manual input and
    // the standard output.
    static std::unique_ptr<SendCmdRWErase> erase(int cards)
    {
        auto batch = std::make_unique<SendCmdRWErase>();
        batch->_running = true;
        batch->_cardCount = cards;
        batch->_eraseParams = QStringLiteral("mblue");
        batch->_pceValue = 120;
        batch->_psoValue = 40;
        batch->_inputTray = NUVARA_INTRAY_MANUAL;
        batch->_outputTray = NUVARA_OUTTRAY_STANDARD;
        return batch;
    }
    static void rewriteMode(bool on)
    {
        printer().update([on](nuvemu::PrinterState& state) { setFlag(state, "CFG_REWRITE", on); });
    }

    static const inline std::vector<std::string> kSetUp{"Prw;mblue", "Pc;e;=;120", "Ps;o;=;40"};
    static const inline std::vector<std::string> kTraysBack{"Pcim;M", "Pcem;D"};

    static std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts)
    {
        std::vector<std::string> all;
        for (const auto& part : parts) {
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    }
};

// The one-command actions under error management, with the time-out each
// gives the printer: acknowledged only by exactly "OK".
TEST_F(MaintenanceRequests, OneCommandActions)
{
    struct Case
    {
        const char* name;
        std::unique_ptr<NuvRequest> (*make)(GenericSendCmdInfos*&);
        const char* command;
        int timeoutMs;
    };
    const Case cases[] = {
        {"T card", &madeRequest<SendCmdTCardCleaningRequest>, "Scp;T card", 300000},
        {"adhesive card", &madeRequest<SendCmdAdhesiveCardCleaningRequest>, "Scp;a card", 90000},
        {"laminator", &madeRequest<SendCmdLaminationCleaningRequest>, "Scp;L", 30000},
        {"feeder", &madeRequest<SendCmdFeederCleaningRequest>, "Scp;feeder", 30000},
        {"LCD", &madeRequest<SendCmdLCDCalibRequest>, "Clcd;Tcal", 30000},
        {"restart", &madeRequest<SendCmdRestartPrinterRequest>, "Srs", 30000},
        {"restore", &madeRequest<SendCmdRestorePrinterRequest>, "Srh", 30000},
    };
    const struct
    {
        const char* reply; // null: no reply at all
        Outcome outcome;
        bool answered;
    } replies[] = {
        {"OK", Outcome::Done, true}, {"ok", Outcome::Failed, true}, {nullptr, Outcome::Failed, false}};
    for (const Case& c : cases) {
        for (const auto& r : replies) {
            printer().resetCommands();
            if (r.reply != nullptr) {
                printer().setReply(c.command, r.reply);
            } else {
                silence(c.command);
            }
            log_.clear();
            GenericSendCmdInfos* infos = nullptr;
            const std::unique_ptr<NuvRequest> request = c.make(infos);
            // The cleaning wizards' names.
            if (auto* tCard = qobject_cast<SendCmdTCardCleaning*>(infos)) {
                tCard->_param = QStringLiteral("T card");
            }
            if (auto* adhesive = qobject_cast<SendCmdAdhesiveCardCleaning*>(infos)) {
                adhesive->_param = QStringLiteral("a card");
            }
            const std::string label = std::string(c.name) + " / " + (r.reply != nullptr ? r.reply : "silent");
            EXPECT_EQ(run(request.get()), r.outcome) << label;
            bool held = false;
            EXPECT_EQ(sent(&held), std::vector<std::string>{c.command}) << label;
            EXPECT_TRUE(held) << label;
            // The LCD calibration's object carries nothing back.
            EXPECT_EQ(infos->_commandSent, r.answered && std::string(c.name) != "LCD") << label;
            if (std::string(c.name) == "restart") {
                EXPECT_EQ(infos->_commandSucceeded, r.outcome == Outcome::Done) << label;
            }
            EXPECT_TRUE(log_.loggedContaining("doSendCommandWithErrorCode begin: '" + std::string(c.command) +
                                              "'  'timeout=" + std::to_string(c.timeoutMs) + "'"))
                << label << "\n"
                << log_.text();
        }
    }
}

// The Brisca wizard switches the input tray after the T card cleaning; a
// failed switch fails the request while the cleaning stays answered.
TEST_F(MaintenanceRequests, TCardCleaningSwitchesTheInputTray)
{
    const struct
    {
        int tray;
        const char* trayReply;
        std::vector<std::string> sent;
        Outcome outcome;
    } cases[] = {
        {-1, "OK", {"Scp;t card"}, Outcome::Done},
        {2, "OK", {"Scp;t card", "Pcim;M"}, Outcome::Done},
        {2, "ERR", {"Scp;t card", "Pcim;M"}, Outcome::Failed},
    };
    for (const auto& c : cases) {
        printer().setReply("Pcim", c.trayReply);
        SendCmdTCardCleaning cleaning;
        cleaning._param = QStringLiteral("t card");
        cleaning._inputTray = c.tray;
        SendCmdTCardCleaningRequest request(&cleaning);
        EXPECT_EQ(run(&request), c.outcome) << c.tray;
        EXPECT_EQ(sent(), c.sent) << c.tray;
        EXPECT_TRUE(cleaning._commandSent);
    }
}

// A value that would end its command's field early fails with nothing sent.
TEST_F(MaintenanceRequests, UnsafeValuesAreRefusedUnsent)
{
    for (const QString& value :
         {QStringLiteral("T;card"), QStringLiteral("T card\r"), QStringLiteral("a\ncard"),
          QStringLiteral("a\x1b"), QString(QChar(0)) + QStringLiteral("x")}) {
        SendCmdTCardCleaning tCard;
        tCard._param = value;
        tCard._commandSent = true;
        SendCmdTCardCleaningRequest tCardRequest(&tCard);
        EXPECT_EQ(run(&tCardRequest), Outcome::Failed);
        EXPECT_TRUE(sent().empty());
        EXPECT_FALSE(tCard._commandSent);

        SendCmdAdhesiveCardCleaning adhesive;
        adhesive._param = value;
        SendCmdAdhesiveCardCleaningRequest adhesiveRequest(&adhesive);
        EXPECT_EQ(run(&adhesiveRequest), Outcome::Failed);
        EXPECT_TRUE(sent().empty());

        SendCmdSetPKN kit;
        kit._printHeadNumber = value;
        SendCmdSetPKNRequest kitRequest(&kit);
        EXPECT_EQ(run(&kitRequest), Outcome::Failed);
        EXPECT_TRUE(sent().empty());

        // The erase request still puts the wizard's trays back.
        rewriteMode(true);
        const auto batch = erase(1);
        batch->_eraseParams = value;
        SendCmdRWEraseRequest eraseRequest(batch.get());
        EXPECT_EQ(run(&eraseRequest), Outcome::Failed);
        EXPECT_EQ(sent(), kTraysBack);
    }
}

// Nothing is erased unless the status shows rewrite mode with a ribbon that
// need not be removed and cards in the feeder; an unreadable status refuses
// too. The trays go back in every case.
TEST_F(MaintenanceRequests, EraseRefusesWithoutAFitStatus)
{
    const struct
    {
        const char* name;
        bool rewrite;
        const char* warning;
        bool statusRead;
    } cases[] = {
        {"not in rewrite mode", false, nullptr, true},
        {"ribbon to remove", true, "WAR_REMOVE_RIBBON", true},
        {"feeder empty", true, "WAR_FEEDER_EMPTY", true},
        {"status unreadable", true, nullptr, false},
    };
    for (const auto& c : cases) {
        printer().update([&](nuvemu::PrinterState& state) {
            setFlag(state, "CFG_REWRITE", c.rewrite);
            setFlag(state, "WAR_REMOVE_RIBBON", false);
            setFlag(state, "WAR_FEEDER_EMPTY", false);
            if (c.warning != nullptr) {
                setFlag(state, c.warning, true);
            }
        });
        if (!c.statusRead) {
            printer().faultAlways(nuvemu::Fault::noStatus());
        }
        const auto batch = erase(2);
        QSignalSpy remaining(batch.get(), &SendCmdRWErase::nbCardRemainingChanged);
        SendCmdRWEraseRequest request(batch.get());
        EXPECT_EQ(run(&request), Outcome::Failed) << c.name;
        EXPECT_EQ(sent(), kTraysBack) << c.name;
        EXPECT_EQ(batch->_cardCount, 2) << c.name;
        EXPECT_EQ(remaining.count(), 0) << c.name;
        printer().clearFaults();
    }
}

TEST_F(MaintenanceRequests, EraseBatches)
{
    rewriteMode(true);
    const std::vector<std::string> card{"Sp;e;1"};
    const struct
    {
        const char* name;
        int cards;
        bool running;
        std::vector<int> refusedAttempts; // the "Sp;e;1" answered "ERR", from 1
        Outcome outcome;
        std::vector<std::string> cardCommands;
        std::vector<int> signalled;
        int remaining;
        bool runningAfter;
    } cases[] = {
        {"nothing to erase", 0, true, {}, Outcome::Done, {}, {}, 0, true},
        {"stopped before it began", 3, false, {}, Outcome::Done, {}, {}, 3, false},
        {"three cards", 3, true, {}, Outcome::Done, {"Sp;e;1", "Sp;e;1", "Sp;e;1"}, {2, 1, 0}, 0, false},
        {"second card refused once",
         3,
         true,
         {2},
         Outcome::Done,
         {"Sp;e;1", "Sp;e;1", "Sp;e;1", "Sp;e;1"},
         {2, 1, 0},
         0,
         false},
        {"a card tried again three times, then erased",
         2,
         true,
         {2, 3, 4},
         Outcome::Done,
         {"Sp;e;1", "Sp;e;1", "Sp;e;1", "Sp;e;1", "Sp;e;1"},
         {1, 0},
         0,
         false},
        {"a card refused four times",
         2,
         true,
         {2, 3, 4, 5},
         Outcome::Failed,
         {"Sp;e;1", "Sp;e;1", "Sp;e;1", "Sp;e;1", "Sp;e;1"},
         {1},
         1,
         true},
    };
    for (const auto& c : cases) {
        int attempt = 0;
        const std::vector<int> refused = c.refusedAttempts;
        printer().setHandler("Sp;e;1", [&attempt, refused](const std::string&, nuvemu::PrinterState&) {
            ++attempt;
            return std::find(refused.begin(), refused.end(), attempt) != refused.end() ? std::string("ERR")
                                                                                       : std::string("OK");
        });
        const auto batch = erase(c.cards);
        batch->_running = c.running;
        QSignalSpy remaining(batch.get(), &SendCmdRWErase::nbCardRemainingChanged);
        SendCmdRWEraseRequest request(batch.get());
        EXPECT_EQ(run(&request), c.outcome) << c.name;
        bool held = false;
        EXPECT_EQ(sent(&held), joined({kSetUp, c.cardCommands, kTraysBack})) << c.name;
        EXPECT_TRUE(held) << c.name;
        std::vector<int> signalled;
        for (const QList<QVariant>& arguments : remaining) {
            signalled.push_back(arguments.at(0).toInt());
        }
        EXPECT_EQ(signalled, c.signalled) << c.name;
        EXPECT_EQ(batch->_cardCount, c.remaining) << c.name;
        EXPECT_EQ(batch->_running.load(), c.runningAfter) << c.name;
        printer().resetCommands();
    }
}

// A set-up command that is not acknowledged ends the batch before the next.
TEST_F(MaintenanceRequests, EraseSetUpStopsAtTheFirstRefusal)
{
    rewriteMode(true);
    for (std::size_t refused = 0; refused < kSetUp.size(); ++refused) {
        printer().setReply(kSetUp[refused], "ERR");
        const auto batch = erase(1);
        SendCmdRWEraseRequest request(batch.get());
        EXPECT_EQ(run(&request), Outcome::Failed) << kSetUp[refused];
        const std::vector<std::string> setUp(kSetUp.begin(), kSetUp.begin() + static_cast<long>(refused) + 1);
        EXPECT_EQ(sent(), joined({setUp, kTraysBack})) << kSetUp[refused];
        EXPECT_TRUE(batch->_commandSent);
        printer().resetCommands();
    }
}

// The stop takes effect once the card in progress is done.
TEST_F(MaintenanceRequests, StopErasingDuringTheFirstCard)
{
    rewriteMode(true);
    const struct
    {
        const char* reply; // null: no reply at all
        Outcome outcome;
        int remaining;
    } cases[] = {{"OK", Outcome::Done, 4}, {nullptr, Outcome::Failed, 5}};
    for (const auto& c : cases) {
        const auto batch = erase(5);
        SendCmdRWErase* target = batch.get();
        const std::string reply = c.reply != nullptr ? c.reply : "";
        printer().setHandler("Sp;e;1", [target, reply](const std::string&, nuvemu::PrinterState&) {
            target->stopErasing();
            return reply;
        });
        SendCmdRWEraseRequest request(batch.get());
        EXPECT_EQ(run(&request), c.outcome);
        EXPECT_EQ(sent(), joined({kSetUp, {"Sp;e;1"}, kTraysBack}));
        EXPECT_EQ(batch->_cardCount, c.remaining);
        EXPECT_FALSE(batch->_running.load());
        printer().resetCommands();
    }
}

// The feeder running empty between two cards ends the batch; the cards not
// erased stay counted.
TEST_F(MaintenanceRequests, EraseEndsWhenTheFeederRunsEmpty)
{
    rewriteMode(true);
    printer().setHandler("Sp;e;1", [](const std::string&, nuvemu::PrinterState& state) {
        setFlag(state, "WAR_FEEDER_EMPTY", true);
        return std::string("OK");
    });
    const auto batch = erase(3);
    SendCmdRWEraseRequest request(batch.get());
    EXPECT_EQ(run(&request), Outcome::Failed);
    EXPECT_EQ(sent(), joined({kSetUp, {"Sp;e;1"}, kTraysBack}));
    EXPECT_EQ(batch->_cardCount, 2);
}

// Each erased card waiting at the eject position is waited for, a second at
// a time, at most a minute.
TEST_F(MaintenanceRequests, EraseWaitsForTheCardToBeTaken)
{
    rewriteMode(true);
    printer().setHandler("Sp;e;1", [](const std::string&, nuvemu::PrinterState& state) {
        setFlag(state, "WAR_CARD_ON_EJECT", true);
        return std::string("OK");
    });
    const auto batch = erase(2);
    SendCmdRWEraseRequest request(batch.get());
    EXPECT_EQ(run(&request), Outcome::Done);
    // The device thread's own short waits aside.
    const std::vector<nuvcore::Clock::duration> pauses = clock_.pauses();
    EXPECT_EQ(std::count(pauses.begin(), pauses.end(), 1s), 120);
    EXPECT_EQ(std::count_if(pauses.begin(), pauses.end(), [](auto pause) { return pause > 1s; }), 0);
    EXPECT_EQ(batch->_cardCount, 0);
}

// Each write of the sequence is sent once the one before was acknowledged:
// a command not answered, or answered with anything but "OK", ends it as a
// failure, after the supervision mode switched to 2 is taken back.
TEST_F(MaintenanceRequests, PrintHeadKitNumber)
{
    const struct
    {
        const char* name;
        const char* mode; // the "Rsmgr" reply
        const char* number;
        const char* silent;  // a command that gets no reply
        const char* refused; // a command answered "ERROR CDE"
        Outcome outcome;
        std::vector<std::string> sent;
    } cases[] = {
        {"supervised",
         "1",
         "12345",
         nullptr,
         nullptr,
         Outcome::Done,
         {"Rsmgr", "Pkn;12345", "Phn;12345", "Psmgr;1"}},
        {"not supervised",
         "0",
         "12345",
         nullptr,
         nullptr,
         Outcome::Done,
         {"Rsmgr", "Psmgr;2", "Pkn;12345", "Phn;12345", "Psmgr;0"}},
        {"mode not a number",
         "on",
         "12345",
         nullptr,
         nullptr,
         Outcome::Done,
         {"Rsmgr", "Psmgr;2", "Pkn;12345", "Phn;12345", "Psmgr;0"}},
        {"mode beyond 32 bits",
         "4294967297",
         "12345",
         nullptr,
         nullptr,
         Outcome::Done,
         {"Rsmgr", "Psmgr;2", "Pkn;12345", "Phn;12345", "Psmgr;0"}},
        {"12 characters",
         "1",
         "ABCD12345678",
         nullptr,
         nullptr,
         Outcome::Done,
         {"Rsmgr", "Pkn;ABCD12345678", "Phn;12345678", "Psmgr;1"}},
        {"mode unread", "1", "12345", "Rsmgr", nullptr, Outcome::Failed, {"Rsmgr"}},
        {"kit unanswered, mode 2 taken back",
         "0",
         "12345",
         "Pkn",
         nullptr,
         Outcome::Failed,
         {"Rsmgr", "Psmgr;2", "Pkn;12345", "Psmgr;0"}},
        {"head unanswered, mode 2 taken back",
         "0",
         "12345",
         "Phn",
         nullptr,
         Outcome::Failed,
         {"Rsmgr", "Psmgr;2", "Pkn;12345", "Phn;12345", "Psmgr;0"}},
        {"switch unanswered, mode taken back",
         "0",
         "12345",
         "Psmgr;2",
         nullptr,
         Outcome::Failed,
         {"Rsmgr", "Psmgr;2", "Psmgr;0"}},
        {"kit unanswered, mode unchanged",
         "1",
         "12345",
         "Pkn",
         nullptr,
         Outcome::Failed,
         {"Rsmgr", "Pkn;12345"}},
        {"final mode unanswered",
         "1",
         "12345",
         "Psmgr;1",
         nullptr,
         Outcome::Failed,
         {"Rsmgr", "Pkn;12345", "Phn;12345", "Psmgr;1"}},
        {"kit refused, mode unchanged",
         "1",
         "12345",
         nullptr,
         "Pkn;12345",
         Outcome::Failed,
         {"Rsmgr", "Pkn;12345"}},
        {"kit refused, mode 2 taken back",
         "0",
         "12345",
         nullptr,
         "Pkn;12345",
         Outcome::Failed,
         {"Rsmgr", "Psmgr;2", "Pkn;12345", "Psmgr;0"}},
        {"head refused, mode 2 taken back",
         "0",
         "12345",
         nullptr,
         "Phn;12345",
         Outcome::Failed,
         {"Rsmgr", "Psmgr;2", "Pkn;12345", "Phn;12345", "Psmgr;0"}},
        {"switch refused, nothing written",
         "0",
         "12345",
         nullptr,
         "Psmgr;2",
         Outcome::Failed,
         {"Rsmgr", "Psmgr;2", "Psmgr;0"}},
        {"final mode refused",
         "1",
         "12345",
         nullptr,
         "Psmgr;1",
         Outcome::Failed,
         {"Rsmgr", "Pkn;12345", "Phn;12345", "Psmgr;1"}},
    };
    for (const auto& c : cases) {
        printer().setReply("Rsmgr", c.mode);
        if (c.silent != nullptr) {
            silence(c.silent);
        }
        if (c.refused != nullptr) {
            printer().setReply(c.refused, "ERROR CDE");
        }
        SendCmdSetPKN kit;
        kit._printHeadNumber = QLatin1String(c.number);
        SendCmdSetPKNRequest request(&kit);
        EXPECT_EQ(run(&request), c.outcome) << c.name;
        bool held = true;
        EXPECT_EQ(sent(&held), c.sent) << c.name;
        EXPECT_FALSE(held) << c.name;
        // The answered flag tells of the last command sent.
        EXPECT_EQ(kit._commandSent, c.outcome == Outcome::Done || c.refused != nullptr) << c.name;
        printer().resetCommands();
        printer().clearFaults();
    }
}

} // namespace
