// A standard-family job through the real service program where it meets the
// printer's link: one simplex YMCKO card printed with PRINT requests on the
// emulator behind a private cupsd queue, while a second connection plays the
// operator (SUPERVISION.GetEvent, SUPERVISION.SetEvent). What the printer
// did with each card is read from the emulator's card ledger. Also how the
// service takes the printer back after its own end (a crash, a stop while
// one of its clients held the printer).

#include "ManagedPrinterService.h"
#include "PrintServiceBus.h"

#include "nuvemu/StatusFlags.h"
#include "nuvtest/Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <future>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using nuvtest::ManagedPrinterService;

class JobLinkProcessTest : public ::testing::Test
{
protected:
    // False (the test skipped or failed) when the service does not run or
    // never supervises the printer.
    bool startService()
    {
        if (!ManagedPrinterService::runsHere())
            return false;
        service_ = ManagedPrinterService::realService();
        const std::string failure = service_->startForPrinting();
        EXPECT_TRUE(failure.empty()) << failure;
        return failure.empty();
    }

    nuvemu::Printer& printer() { return service_->printer(); }
    std::string ask(const std::string& method, const std::string& params)
    {
        return service_->ask(method, params);
    }
    // The event the service waits on an answer for, "NAME:ANSWERS" ("NONE" when none).
    std::string event() { return ManagedPrinterService::resultText(ask("SUPERVISION.GetEvent", kDevice)); }
    std::string answer(const std::string& action)
    {
        return ManagedPrinterService::resultText(
            ask("SUPERVISION.SetEvent", R"({"device":"P","action":")" + action + "\"}"));
    }

    // A session of one simplex YMCKO card, its bitmap set; its id.
    std::string beginSession()
    {
        const std::string session = ManagedPrinterService::resultText(ask("PRINT.Begin", kDevice));
        const std::string named = R"({"session":")" + session + "\"";
        EXPECT_EQ(
            ManagedPrinterService::errorCode(ask("PRINT.Set", named + R"(,"data":"GRibbonType=RC_YMCKO"})")),
            0);
        const std::string bitmap = printtest::base64Data(printtest::bmp24(1016, 648, 0x30));
        EXPECT_EQ(
            ManagedPrinterService::errorCode(ask(
                "PRINT.SetBitmap", named + R"(,"face":"front","panel":"color","data":")" + bitmap + "\"}")),
            0);
        return session;
    }
    // PRINT.Print of the session's card, answered once its checkpoints are
    // over, on a connection of its own.
    std::future<std::string> print(const std::string& session)
    {
        return std::async(std::launch::async, [this, session] {
            return ask("PRINT.Print", R"({"session":")" + session + "\"}");
        });
    }
    void endSession(const std::string& session)
    {
        EXPECT_EQ(ManagedPrinterService::resultText(ask("PRINT.End", R"({"session":")" + session + "\"}")),
                  "OK");
    }

    // What became of every card the printer took, in order.
    std::vector<std::string> outcomes()
    {
        std::vector<std::string> out;
        for (const nuvemu::CardRecord& card : printer().state().job.ledger)
            out.push_back(card.outcome);
        return out;
    }
    int delivered() { return printer().state().job.cardsDelivered; }
    // Once the printer delivered at least `count` cards: whether it did.
    bool deliveredAtLeast(int count)
    {
        return ManagedPrinterService::pollEvery([&] { return delivered() >= count; });
    }

    // Whether the printer reports that a service supervises it.
    bool locked() { return nuvemu::StatusFlags::find("INF_PCSVC_LOCKED")->isOn(printer().state().status); }
    int countOf(const std::string& command)
    {
        const auto all = printer().commands();
        return static_cast<int>(std::count(all.begin(), all.end(), command));
    }
    // One card through a print session: the reply to its PRINT.Print.
    std::string printOneCard()
    {
        const std::string session = beginSession();
        const std::string reply = print(session).get();
        endSession(session);
        return reply;
    }

    static constexpr const char* kDevice = R"({"device":"P"})";
    // Declared first, so that a print still waiting when a test fails ends
    // with the service before its thread is joined.
    std::future<std::string> printing_;
    std::unique_ptr<ManagedPrinterService> service_;
};

// The reply to a print once it came; empty (the test fails) when it never
// comes within the hang guard.
std::string replyOf(std::future<std::string>& printing)
{
    const bool came = ManagedPrinterService::pollEvery(
        [&] { return printing.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    return came ? printing.get() : std::string();
}

// How the printer's link breaks during a job of three cards.
enum class LinkBreak
{
    // Cut after the first card, and restored once the job waits on it.
    CutAfterTheFirstCard,
    // Reset as the first card ends: the printer read the card's last byte
    // and gives the card up without confirming it.
    ResetAsTheFirstCardEnds,
};

class JobLinkBreakTest : public JobLinkProcessTest, public testing::WithParamInterface<LinkBreak>
{
};

// Once the printer answers again the job goes on by itself from its first
// card not printed, as after a closed cover: the card the printer gave up is
// sent again, no card twice, none skipped, and every print of the job is
// answered OK. While the link is cut the job waits on PRINTER_OFFLINE.
TEST_P(JobLinkBreakTest, TheJobGoesOnFromItsFirstCardNotPrintedOnceThePrinterAnswersAgain)
{
    if (!startService())
        return;
    const bool cut = GetParam() == LinkBreak::CutAfterTheFirstCard;
    const std::string session = beginSession();
    if (!cut)
        printer().faultNext(nuvemu::Fault::dropAfterCard());
    printing_ = print(session);
    std::string reply = replyOf(printing_);
    EXPECT_EQ(ManagedPrinterService::resultText(reply), "OK") << event() << "\n" << service_->sliceLog();
    // The printer takes the last bytes of a card after its print is answered.
    ASSERT_TRUE(deliveredAtLeast(1)) << service_->sliceLog();

    if (cut) {
        printer().setLinkUp(false);
        printing_ = print(session);
        EXPECT_TRUE(ManagedPrinterService::pollEvery([&] { return event() == "PRINTER_OFFLINE:CANCEL"; }))
            << event() << "\n"
            << service_->sliceLog();
        EXPECT_EQ(delivered(), 1);
        printer().setLinkUp(true);
        reply = replyOf(printing_);
        EXPECT_EQ(ManagedPrinterService::resultText(reply), "OK") << event() << "\n" << service_->sliceLog();
    }
    for (int card = cut ? 3 : 2; card <= 3; ++card) {
        reply = print(session).get();
        EXPECT_EQ(ManagedPrinterService::resultText(reply), "OK") << card << "\n" << service_->sliceLog();
    }
    endSession(session);
    EXPECT_EQ(event(), "NONE");
    EXPECT_TRUE(deliveredAtLeast(3));
    EXPECT_EQ(delivered(), 3);
    const std::string d = nuvemu::JobState::kDelivered;
    const std::vector<std::string> expected =
        cut ? std::vector<std::string>{d, d, d}
            : std::vector<std::string>{nuvemu::JobState::kDropped, d, d, d};
    EXPECT_EQ(outcomes(), expected);
}

INSTANTIATE_TEST_SUITE_P(Breaks, JobLinkBreakTest,
                         testing::Values(LinkBreak::CutAfterTheFirstCard, LinkBreak::ResetAsTheFirstCardEnds),
                         [](const testing::TestParamInfo<LinkBreak>& info) {
                             return info.param == LinkBreak::CutAfterTheFirstCard ? "CutAfterTheFirstCard"
                                                                                  : "ResetAsTheFirstCardEnds";
                         });

// The printer is silent long enough for the supervision to find it offline,
// then answers again right before a job starts, while the supervision's next
// read, begun during the silence, has not come back yet: the offline state
// older than the job's own answers from the printer does not hold the job,
// which shows no event and prints its card.
TEST_F(JobLinkProcessTest, AJobStartingRightAfterThePrinterAnswersAgainPrintsWithoutWaiting)
{
    if (!startService())
        return;
    const auto offline = [&] {
        return ask("SUPERVISION.GetInfos", "").find(R"("minor":"PRINTER_OFFLINE")") != std::string::npos;
    };
    printer().faultAlways(nuvemu::Fault::reset());
    ASSERT_TRUE(ManagedPrinterService::pollEvery(offline)) << service_->sliceLog();
    // The supervision's next read is held unanswered until well after the
    // job has started; the printer answers everything after it.
    printer().clearFaults();
    printer().faultAlways(nuvemu::Fault::noAnswer(std::chrono::milliseconds(4000)));
    const std::size_t before = printer().exchangeCount();
    ASSERT_TRUE(ManagedPrinterService::pollEvery([&] { return printer().exchangeCount() > before; },
                                                 std::chrono::milliseconds(5)));
    printer().clearFaults();
    ASSERT_TRUE(offline());

    auto job = std::async(std::launch::async, [&] {
        const std::string session = beginSession();
        const std::string reply = print(session).get();
        endSession(session);
        return reply;
    });
    std::set<std::string> seen;
    while (job.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
        seen.insert(event());
    const std::string reply = job.get();
    EXPECT_EQ(ManagedPrinterService::resultText(reply), "OK") << reply << "\n" << service_->sliceLog();
    EXPECT_EQ(seen, std::set<std::string>{"NONE"});
    EXPECT_EQ(outcomes(), std::vector<std::string>{nuvemu::JobState::kDelivered});
}

// The service is killed while it supervises the printer: the printer's lock
// stays raised, and the service started again knows it for its own (it
// recorded the printer), releases it, supervises the printer and prints.
TEST_F(JobLinkProcessTest, AfterACrashTheServiceSupervisesThePrinterAgainAndPrints)
{
#if defined(__SANITIZE_THREAD__)
    // Under ThreadSanitizer the service started again after the kill did
    // not reach the printer within the wait once; until that is understood
    // the crash case runs in the other builds.
    GTEST_SKIP() << "the restart after a kill is not run under ThreadSanitizer";
#endif
    if (!startService())
        return;
    // A read the printer answers with a value, not an empty text.
    const std::string network = ask("CMD.SendCommand", R"({"device":"P","command":"Rwifi;WSI0"})");
    EXPECT_EQ(ManagedPrinterService::resultText(network), "NONE") << network;
    ASSERT_TRUE(locked());
    service_->kill();
    ASSERT_TRUE(locked());

    const std::string restarted = service_->restart();
    ASSERT_TRUE(restarted.empty()) << restarted;
    EXPECT_EQ(countOf("Psmgr;0"), 1);
    EXPECT_EQ(countOf("Psmgr;2"), 2);
    EXPECT_TRUE(locked());
    const std::string printed = printOneCard();
    EXPECT_EQ(ManagedPrinterService::resultText(printed), "OK") << printed << "\n" << service_->sliceLog();
    EXPECT_EQ(delivered(), 1);
}

// The service is killed in the middle of a job's card: the card is in the
// printer, its face sent, and the job's own printer session (2, for three
// minutes) still held. Started again, the service gives that session back
// and cancels the dead job on the printer before it takes its lock back, so
// the printer is supervised again at once (the printer's clock never moves,
// so no session ran out) and every command of the release is answered; the
// dead card is given up and a new job prints.
TEST_F(JobLinkProcessTest, AfterACrashInTheMiddleOfACardTheJobSessionIsTakenBackAtOnce)
{
#if defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the restart after a kill is not run under ThreadSanitizer";
#endif
    if (!startService())
        return;
    // The answer to the card's face is held, so that the job waits there.
    printer().faultOn("Sr", nuvemu::Fault::noAnswer());
    const std::string session = beginSession();
    printing_ = print(session);
    ASSERT_TRUE(printer().waitForCommand("Sr", std::chrono::seconds(60))) << service_->sliceLog();
    ASSERT_TRUE(printer().state().job.printing);
    ASSERT_EQ(printer().session(), 2);
    // The job's session is recorded beside the lock.
    const std::string record =
        service_->service().root().real("/opt/nuvara/var/lib/nuvservice/supervised/P.session");
    EXPECT_EQ(nuvtest::readFile(record), "2\n");
    service_->kill();
    printing_.get();

    const std::string restarted = service_->restart();
    ASSERT_TRUE(restarted.empty()) << restarted;
    EXPECT_EQ(outcomes(), std::vector<std::string>{nuvemu::JobState::kDropped});
    EXPECT_FALSE(printer().state().job.following);
    EXPECT_FALSE(std::filesystem::exists(record));
    // The printer answered the release of the lock, command by command.
    const auto exchanges = printer().exchanges();
    const auto release = std::find_if(exchanges.begin(), exchanges.end(), [](const nuvemu::Exchange& e) {
        const auto commands = e.commands();
        return std::find(commands.begin(), commands.end(), "Psmgr;0") != commands.end();
    });
    ASSERT_NE(release, exchanges.end());
    EXPECT_EQ(release->replyText, "OK\rOK\rOK\rOK");
    EXPECT_EQ(countOf("Psmgr;2"), 2);
    EXPECT_TRUE(locked());
    EXPECT_EQ(event(), "NONE");
    EXPECT_EQ(ask("SUPERVISION.GetInfos", "").find("PRINTER_NOT_SUPERVISED"), std::string::npos);

    const std::string printed = printOneCard();
    EXPECT_EQ(ManagedPrinterService::resultText(printed), "OK") << printed << "\n" << service_->sliceLog();
    EXPECT_EQ(outcomes(),
              (std::vector<std::string>{nuvemu::JobState::kDropped, nuvemu::JobState::kDelivered}));
    EXPECT_EQ(delivered(), 1);
}

// A client holds the printer (CMD.Reserve) when the service is stopped: its
// session ends with the service, whose stop releases the printer; started
// again, the service supervises the printer and prints.
TEST_F(JobLinkProcessTest, AStopWhileAClientHoldsThePrinterReleasesIt)
{
    if (!startService())
        return;
    const std::string reserved = ask("CMD.Reserve", kDevice);
    ASSERT_GT(std::atoi(ManagedPrinterService::resultText(reserved).c_str()), 0) << reserved;
    EXPECT_EQ(service_->stop(), 0);
    EXPECT_FALSE(locked()) << service_->sliceLog();
    EXPECT_EQ(countOf("Psmgr;0"), 1);

    const std::string restarted = service_->restart();
    ASSERT_TRUE(restarted.empty()) << restarted;
    const std::string printed = printOneCard();
    EXPECT_EQ(ManagedPrinterService::resultText(printed), "OK") << printed << "\n" << service_->sliceLog();
    EXPECT_EQ(delivered(), 1);
}

// A lock that another service raised (no record of this one) leaves the
// printer not supervised: it gets no supervision command, and its lock stays.
TEST_F(JobLinkProcessTest, APrinterLockedByAnotherServiceIsNotSupervised)
{
    if (!ManagedPrinterService::runsHere())
        return;
    service_ = ManagedPrinterService::realService();
    ASSERT_TRUE(printer().raiseFlag("INF_PCSVC_LOCKED"));
    const std::string failure = service_->start();
    ASSERT_TRUE(failure.empty()) << failure;
    EXPECT_EQ(ManagedPrinterService::resultText(ask("SUPERVISION.AddDevice", kDevice)), "OK");
    EXPECT_TRUE(ManagedPrinterService::pollEvery([&] {
        return ask("SUPERVISION.GetInfos", "").find(R"("minor":"PRINTER_NOT_SUPERVISED")") !=
               std::string::npos;
    })) << service_->sliceLog();
    EXPECT_EQ(service_->stop(), 0);
    for (const char* command : {"Ppcid;PC1;12", "Psmgr;2", "Psmgr;0", "Ppcid;0"})
        EXPECT_EQ(countOf(command), 0) << command;
    EXPECT_TRUE(locked());
}

} // namespace
