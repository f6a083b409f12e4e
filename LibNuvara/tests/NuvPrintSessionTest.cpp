// Direct printing on the standard family against the printer emulator.

#include "print/NuvPrintSession.h"
#include "print/NuvPrnFile.h"

#include "nuvemu/TestPrintFile.h"
#include <nuvara/c/nuvara_rc.h>
#include <nuvara/com/NuvHwStatus.h>
#include <nuvprn/processor/IJobProcessor.h>

#include "ConnectionTestSupport.h"
#include "PrintTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Strings = std::vector<std::string>;
using StreamSession = printtest::StreamSession<nuvara::NuvPrintSession>;

// Each test gets a new emulator and connection. session() builds a job that is ready to print, and
// delivered() judges the result from the printer's own ledger instead of from the return code
// alone.
class NuvPrintSessionTest : public conntest::EmulatorConnection
{
protected:
    void SetUp() override
    {
        EmulatorConnection::SetUp();
        connection_ = connect();
    }

    // An image is set because printExec() answers NUVARA_RC_PRINT_ENOIMAGE without one. The check
    // is an EXPECT: gtest's ASSERT macros return void, so they don't compile in a function that
    // returns a value.
    std::unique_ptr<StreamSession> session(const std::string& stream)
    {
        auto s = std::make_unique<StreamSession>(*connection_, stream);
        const auto image = printtest::bitmap(4, 2, 24, 0x40);
        EXPECT_EQ(s->setImage(nuvara::Face::Front, reinterpret_cast<const char*>(image.data()), image.size(),
                              nuvara::Panel::MainImage),
                  1);
        s->settings().WriteSetting(NUVSETTINGS_KEY_GRibbonType, "RC_YMCKO");
        s->settings().WriteSetting(NUVSETTINGS_KEY_Duplex, "NONE");
        return s;
    }

    // Counts over the whole ledger, so the number keeps growing within a test. A test that prints
    // several times must compare with an earlier count or expect the running total. Cards with
    // another outcome are left out.
    int delivered()
    {
        const auto& ledger = printer().state().job.ledger;
        return static_cast<int>(
            std::count_if(ledger.begin(), ledger.end(), [](const nuvemu::CardRecord& card) {
                return card.outcome == nuvemu::JobState::kDelivered;
            }));
    }

    // Sessions are built on this connection. They are locals of the test bodies, so they are gone
    // before the fixture releases it.
    std::unique_ptr<nuvara::NuvConnection> connection_;
};

TEST_F(NuvPrintSessionTest, PrintsOneCardUnderAReservationAndTheClaimFlag)
{
    const std::string file = nuvemu::TestPrintFile::standard(1);
    auto s = session(file);
    ASSERT_EQ(s->printExec(20000), 0);
    EXPECT_EQ(delivered(), 1);
    EXPECT_FALSE(printer().state().status.inf & 0x80000000u); // claim given back

    // The session's error management wraps the print, and the file reached
    // the printer whole, in two parts cut at the claim release.
    const Strings sent = this->sent();
    const auto pemOn = std::find(sent.begin(), sent.end(), "Pem;2");
    const auto pemOff = std::find(sent.begin(), sent.end(), "Pem;0");
    // Both must be found before their order means anything: a missing "Pem;0" would give end(),
    // which compares greater than any hit and would let the order check pass.
    ASSERT_NE(pemOn, sent.end());
    ASSERT_NE(pemOff, sent.end());
    EXPECT_LT(pemOn, pemOff);
    const auto release = std::find(sent.begin(), sent.end(), "Pcla;0");
    ASSERT_NE(release, sent.end());
    EXPECT_LT(pemOn, release);
    EXPECT_LT(release, pemOff);
    // These checks depend on the wording of the log, so a changed message has to be changed here
    // too.
    EXPECT_TRUE(logged("Debug|SessionLocker/Card Printer 1: Reserved sessionId=2"));
    EXPECT_TRUE(logged("Debug|First part of the PRN sent, waiting for Claim flag"));
    EXPECT_TRUE(logged("Debug|Waiting for the claim flag to be released"));
}

// Goes through PrintSession::build() and two full card images instead of a prepared stream, so the
// data sent has to be produced from the images. Both sides must then show up in the one ledger
// entry.
TEST_F(NuvPrintSessionTest, ADuplexCardThroughTheRealProcessor)
{
    auto built = nuvara::PrintSession::build(*connection_);
    const auto front = printtest::bitmap(1016, 648, 24, 0x30);
    const auto back = printtest::bitmap(1016, 648, 24, 0x00);
    ASSERT_EQ(built->setImage(nuvara::Face::Front, reinterpret_cast<const char*>(front.data()), front.size(),
                              nuvara::Panel::MainImage),
              1);
    ASSERT_EQ(built->setImage(nuvara::Face::Back, reinterpret_cast<const char*>(back.data()), back.size(),
                              nuvara::Panel::MainImage),
              1);
    built->settings().WriteSetting(NUVSETTINGS_KEY_GRibbonType, "RC_YMCKO");
    ASSERT_EQ(built->printExec(20000), 0) << logText();
    EXPECT_EQ(delivered(), 1);
    const auto& ledger = printer().state().job.ledger;
    // Stops the test here unless there is exactly one card, since indexing an empty ledger is
    // undefined.
    ASSERT_EQ(ledger.size(), 1u);
    EXPECT_FALSE(ledger[0].front.empty());
    EXPECT_FALSE(ledger[0].back.empty());
}

TEST_F(NuvPrintSessionTest, PrinterStatesBeforeAndAfterThePrint)
{
    // expected is the result of printExec(); cards is the ledger's total after the case, not the
    // cards of that case. Both are 0 now, but a case that delivers a card would raise the total
    // for those after it.
    struct Case
    {
        const char* what;
        const char* condition;
        int expected;
        int cards;
    };
    const Case cases[] = {
        {"cover open before the job", "raise WAR_COVER_OPEN after 1 status reads", NUVARA_RC_PRINT_NEEDACTION,
         0},
        {"mechanical error on the card", "raise ERR_MECHANICAL on card 1 held", NUVARA_RC_PRINT_EMECHANICAL,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        auto condition = nuvemu::Condition::parse(c.condition, &error);
        ASSERT_TRUE(condition) << error;
        // Clears what the previous case raised, such as the cover warning, so that each case meets
        // only its own condition. It has to come before schedule().
        printer().update([](nuvemu::PrinterState& s) {
            s.status.err = 0;
            s.status.war = 0;
        });
        printer().schedule(*condition);
        auto s = session(nuvemu::TestPrintFile::standard(1));
        EXPECT_EQ(s->printExec(20000), c.expected);
        EXPECT_EQ(delivered(), c.cards);
    }
}

TEST_F(NuvPrintSessionTest, ABusyPrinterIsWaitedForNotReportedAsPrinted)
{
    std::string error;
    // The flag goes away only after six status reads, so a session that doesn't keep reading the
    // status never sees the printer become free.
    const auto cleaned = nuvemu::Condition::parse("clear INF_CLEANING_RUNNING after 6 status reads", &error);
    ASSERT_TRUE(cleaned) << error;
    printer().update([](nuvemu::PrinterState& s) {
        s.status.inf |= conntest::statusWith({NUVARA_INF_CLEANING_RUNNING}).inf;
    });
    printer().schedule(*cleaned);
    auto s = session(nuvemu::TestPrintFile::standard(1));
    EXPECT_EQ(s->printExec(20000), 0);
    EXPECT_EQ(delivered(), 1);

    // Still busy when the time is up: busy, and nothing sent.
    printer().update([](nuvemu::PrinterState& s) {
        // This time no condition is scheduled to clear the flag, so the wait can only end at the
        // 3000 limit.
        s.status.inf |= conntest::statusWith({NUVARA_INF_CLEANING_RUNNING}).inf;
    });
    auto again = session(nuvemu::TestPrintFile::standard(1));
    EXPECT_EQ(again->printExec(3000), NUVARA_RC_PRINTER_EBUSY);
    // Still the one card of the first print.
    EXPECT_EQ(delivered(), 1);
}

TEST_F(NuvPrintSessionTest, NoImageAndTestCards)
{
    auto built = nuvara::PrintSession::build(*connection_);
    // Shows which class build() picked for this connection; the cast gives null for any other.
    ASSERT_NE(dynamic_cast<nuvara::NuvPrintSession*>(built.get()), nullptr);
    EXPECT_EQ(built->type(), NUVARA_TYPE_NUVARA);
    nuvara::NuvPrintSession plain(*connection_);
    EXPECT_EQ(plain.printExec(5000), NUVARA_RC_PRINT_ENOIMAGE);
    EXPECT_EQ(delivered(), 0);

    printer().setReply("St", "OK");
    EXPECT_EQ(plain.printTestCard(0), 0);
    printer().setReply("Stt", "ERROR");
    EXPECT_EQ(plain.printTestCard(1), -1);
    const Strings sent = this->sent();
    // The return codes alone don't prove which command went out: -1 could also come from another
    // failure. Argument 0 must send "St" and argument 1 "Stt".
    EXPECT_NE(std::find(sent.begin(), sent.end(), "St"), sent.end());
    EXPECT_NE(std::find(sent.begin(), sent.end(), "Stt"), sent.end());
}

// A Kivra printer reads no status on its own: the session tells it the
// ribbon in the sync block and waits for the end of processing with "Rfv".
TEST_F(NuvPrintSessionTest, KivraSyncBlockAndTheEndOfProcessingWait)
{
    // Here cards is the number added by the case itself, unlike a running total, because the first
    // case leaves a delivered card in the ledger.
    struct Case
    {
        const char* what;
        const char* forcedRibbon; // null: the settings' RC_YMCKO
        int expected;
        int cards;
    };
    const Case cases[] = {
        {"ribbon with a Kivra name", nullptr, 0, 1},
        {"ribbon without a Kivra name", "RC_YMCK", NUVARA_RC_PRINT_EUNKNOWNRIBBON, 0},
    };
    io_->ioSetIsKivra(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int cardsBefore = delivered();
        // Another program holds the printer: the job keeps that session alive.
        printer().holdSession(77, 60);
        // Drops the commands of the previous case. Without this, the second case would find the
        // first one's "Pcla;0" and fail its check that nothing was sent.
        printer().clearRecord();
        auto s = session(nuvemu::TestPrintFile::standard(1));
        s->settings().WriteSetting(NUVSETTINGS_KEY_GInputTray, "FEEDER");
        if (c.forcedRibbon != nullptr)
            s->settings().setForcedSetting("GRibbonType", c.forcedRibbon);
        EXPECT_EQ(s->printExec(20000), c.expected) << logText();
        EXPECT_EQ(delivered() - cardsBefore, c.cards);

        const Strings all = printer().commands();
        // Gives the first match as an iterator into all, so positions can be compared with <;
        // end() means the command was never sent.
        const auto at = [&all](const char* command) { return std::find(all.begin(), all.end(), command); };
        if (c.expected != 0) {
            // Nothing of the job reached the printer: no sync block, no file.
            for (const char* command : {"Psid;77;180", "Pcim;F", "Pr;ymcko", "Rfv", "Pcla;0"})
                EXPECT_EQ(at(command), all.end()) << command;
            EXPECT_TRUE(logged("Error|NuvPrintSession::printExec() => NUVARA_RC_PRINT_EUNKNOWNRIBBON"));
            continue;
        }
        // The block in its order, then "Rfv" before and after the file.
        const auto psid = at("Psid;77;180");
        const auto tray = at("Pcim;F");
        const auto ribbon = at("Pr;ymcko");
        const auto firstRfv = at("Rfv");
        const auto release = at("Pcla;0");
        // Checking the two ends is enough. If the tray, ribbon or "Rfv" command were missing, its
        // end() would break one of the comparisons below, as nothing is greater than end().
        ASSERT_NE(psid, all.end());
        ASSERT_NE(release, all.end());
        EXPECT_LT(psid, tray);
        EXPECT_LT(tray, ribbon);
        EXPECT_LT(ribbon, firstRfv);
        EXPECT_LT(firstRfv, release);
        // The search starts at the release, so the "Rfv" found here is a later one than firstRfv.
        EXPECT_NE(std::find(release, all.end(), "Rfv"), all.end());
        EXPECT_TRUE(logged("Debug|Waiting for end of processing"));
        EXPECT_TRUE(logged("Debug|PRN processing done"));
        EXPECT_FALSE(
            logged("Warning|Expecting claim flag handling but the command was not found in the PRN"));
    }
}

TEST(NuvPrnFileClaimTest, TheReleaseIsFoundInTheFilesLastEightBytes)
{
    nuvara::NuvPrnFile file;
    // Eleven bytes: ESC X CR at 0 to 2, then ESC, "Pcla;0" and CR at 3 to 10. The release command
    // is therefore exactly the last eight bytes, and the index expected is that of its ESC, 3, not
    // of the "P" at 4.
    std::string bytes = "\x1bX\r\x1bPcla;0\r";
    unsigned written = 0;
    file.Write(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<unsigned>(bytes.size()), &written);
    EXPECT_EQ(file.indexOfPcla0(), 3);
}

} // namespace
