// A standard-family job through the real service program, stopped at its
// checkpoints by the printer's errors: duplex YMCKO cards printed with
// PRINT requests on the emulator behind a private cupsd queue while a
// second connection answers the unexpected event (SUPERVISION.GetEvent,
// SUPERVISION.SetEvent). What the printer received and delivered is read
// from the emulator's record and card ledger.

#include "ManagedPrinterService.h"
#include "PrintServiceBus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace {

using nuvtest::ManagedPrinterService;

// PRINT.Print's error for a job the operator cancelled.
constexpr int kJobCancelled = 1705;

class JobCheckpointsProcessTest : public ::testing::Test
{
protected:
    // False (the test skipped or failed) when the service does not run or
    // never supervises the printer. The emulator's defaults give what the
    // job's checkpoints wait for; nothing is raised here.
    bool startService()
    {
        if (!ManagedPrinterService::runsHere())
            return false;
        service_ = std::make_unique<ManagedPrinterService>(
            "", "TRMXService.enableTelemetry = false\nResourceServer.pipeaddr = NuvCmdServerResources00\n",
            NUVSERVICE_PROGRAM);
        service_->writeDefaultOptions("GRibbonType\nRC_YMCKO\n");
        const std::string failure = service_->startSupervised();
        EXPECT_TRUE(failure.empty()) << failure;
        return failure.empty();
    }

    std::string ask(const std::string& method, const std::string& params)
    {
        return service_->ask(method, params);
    }
    // A session for duplex YMCKO cards, its bitmaps set; its id.
    std::string beginDuplexSession()
    {
        const std::string session =
            ManagedPrinterService::resultText(ask("PRINT.Begin", R"({"device":"P"})"));
        const std::string id = R"({"session":")" + session + "\"";
        EXPECT_EQ(ManagedPrinterService::errorCode(
                      ask("PRINT.Set", id + R"(,"data":"GRibbonType=RC_YMCKO;GDuplexMode=DUPLEX_CC"})")),
                  0);
        for (const char* face : {"front", "back"}) {
            const std::vector<unsigned char> file = printtest::bmp24(1016, 648, face[0] == 'f' ? 0x30 : 0x80);
            EXPECT_EQ(ManagedPrinterService::errorCode(ask(
                          "PRINT.SetBitmap", id + R"(,"face":")" + face + R"(","panel":"color","data":")" +
                                                 printtest::base64Data(file) + "\"}")),
                      0)
                << face;
        }
        return session;
    }
    // PRINT.Print of one card of the session, on a connection of its own.
    std::future<std::string> print(const std::string& session)
    {
        return std::async(std::launch::async, [this, session] {
            return ask("PRINT.Print", R"({"session":")" + session + "\"}");
        });
    }
    // The event the service waits on an answer for ("NONE" when none), as
    // another program sees it.
    std::string event()
    {
        return ManagedPrinterService::resultText(ask("SUPERVISION.GetEvent", R"({"device":"P"})"));
    }
    bool waitForEvent(const std::string& name)
    {
        return ManagedPrinterService::pollEvery([&] { return event().starts_with(name + ":"); });
    }
    std::string answer(const std::string& action)
    {
        return ask("SUPERVISION.SetEvent", R"({"device":"P","action":")" + action + "\"}");
    }

    nuvemu::JobState job() const { return service_->printer().state().job; }
    bool delivered(int count)
    {
        return ManagedPrinterService::pollEvery([&] { return job().cardsDelivered >= count; }) &&
               job().cardsDelivered == count;
    }
    // How many times the printer received `command`.
    long received(const std::string& command) const
    {
        const std::vector<std::string> commands = service_->printer().commands();
        return std::count(commands.begin(), commands.end(), command);
    }
    std::vector<std::string> outcomes() const
    {
        std::vector<std::string> out;
        for (const nuvemu::CardRecord& card : job().ledger)
            out.push_back(card.outcome);
        return out;
    }

    // With `condition` scheduled on the printer: a duplex session whose first
    // card prints, then the second card's PRINT.Print (second_) until the
    // service waits on ERR_COVER_OPEN. False when it went otherwise.
    bool secondCardWaitsOnTheCover(const std::string& condition, std::string* session)
    {
        service_->printer().schedule(*nuvemu::Condition::parse(condition, nullptr));
        *session = beginDuplexSession();
        EXPECT_EQ(ManagedPrinterService::resultText(print(*session).get()), "OK") << service_->sliceLog();
        if (!delivered(1) || event() != "NONE")
            return false;
        second_ = print(*session);
        return waitForEvent("ERR_COVER_OPEN");
    }

    // Declared first, so that a print still waiting when a test fails ends
    // with the service before its thread is joined.
    std::future<std::string> second_;
    std::unique_ptr<ManagedPrinterService> service_;
};

// Three cards, the cover opened before the second: the job waits at its
// checkpoint for the operator, the retry reaches the printer, and every card
// comes out once with the panels of both its faces.
TEST_F(JobCheckpointsProcessTest, ARetryAfterTheCoverWasOpenedPrintsEveryCardOnce)
{
    if (!startService())
        return;
    std::string session;
    ASSERT_TRUE(secondCardWaitsOnTheCover("raise ERR_COVER_OPEN before card 2", &session))
        << event() << "\n"
        << service_->sliceLog();
    EXPECT_NE(event().find("RETRY"), std::string::npos) << event();
    EXPECT_EQ(received("Sls"), 0);
    EXPECT_EQ(job().cardsDelivered, 1) << "the second card waits";
    EXPECT_EQ(ManagedPrinterService::resultText(answer("ERR_COVER_OPEN:RETRY")), "OK");
    EXPECT_EQ(ManagedPrinterService::resultText(second_.get()), "OK") << service_->sliceLog();
    EXPECT_EQ(received("Sls"), 1);
    EXPECT_EQ(event(), "NONE");

    EXPECT_EQ(ManagedPrinterService::resultText(print(session).get()), "OK") << service_->sliceLog();
    EXPECT_EQ(ManagedPrinterService::resultText(ask("PRINT.End", R"({"device":"P"})")), "OK");
    ASSERT_TRUE(delivered(3)) << service_->sliceLog();
    const nuvemu::JobState printed = job();
    ASSERT_EQ(printed.ledger.size(), 3u);
    for (const nuvemu::CardRecord& card : printed.ledger) {
        SCOPED_TRACE(card.number);
        EXPECT_EQ(card.outcome, nuvemu::JobState::kDelivered);
        // Colour images: each face carries its three colour panels.
        EXPECT_EQ(card.front, "ymc");
        EXPECT_EQ(card.back, "ymc");
    }
    EXPECT_EQ(printed.facesPrinted, 6);
}

// A cancel answered to the event: the family's cancel and release reach the
// printer, the job ends with the cancel's code, and the next job on the
// printer prints at once.
TEST_F(JobCheckpointsProcessTest, ACancelEndsTheJobAndTheNextJobPrintsAtOnce)
{
    if (!startService())
        return;
    // The cover opens while the second card is printed: the card stays in
    // the printer.
    std::string session;
    ASSERT_TRUE(secondCardWaitsOnTheCover("raise ERR_COVER_OPEN on card 2 held", &session))
        << event() << "\n"
        << service_->sliceLog();
    const std::size_t before = service_->printer().commands().size();
    EXPECT_EQ(ManagedPrinterService::resultText(answer("ERR_COVER_OPEN:CANCEL")), "OK");
    const std::string cancelled = second_.get();
    EXPECT_EQ(ManagedPrinterService::errorCode(cancelled), kJobCancelled) << cancelled;
    EXPECT_EQ(received("Sls"), 0);
    // The session's end ends the cancelled job: the cancel, then the claim's
    // release reach the printer.
    EXPECT_EQ(ManagedPrinterService::resultText(ask("PRINT.End", R"({"device":"P"})")), "OK");
    const auto cancelThenRelease = [&] {
        const std::vector<std::string> commands = service_->printer().commands();
        const auto scs = std::find(commands.begin() + static_cast<long>(before), commands.end(), "Scs");
        return scs != commands.end() && std::find(scs, commands.end(), "Pcla;0") != commands.end();
    };
    EXPECT_TRUE(ManagedPrinterService::pollEvery(cancelThenRelease)) << service_->sliceLog();

    const std::string next = beginDuplexSession();
    EXPECT_EQ(ManagedPrinterService::resultText(print(next).get()), "OK") << service_->sliceLog();
    EXPECT_EQ(ManagedPrinterService::resultText(ask("PRINT.End", R"({"device":"P"})")), "OK");
    ASSERT_TRUE(delivered(2)) << testing::PrintToString(outcomes()) << "\n" << service_->sliceLog();
    // The cancel dropped the held card.
    EXPECT_EQ(outcomes(), (std::vector<std::string>{"delivered", "dropped", "delivered"}));
    EXPECT_EQ(job().ledger.back().front, "ymc");
}

} // namespace
