// Printing on the Montaro family against the printer emulator.

#include "print/MtarPrintSession.h"

#include "nuvemu/Emulator.h"
#include "nuvemu/MontaroProtocol.h"
#include <nuvara/c/nuvara_rc.h>
#include <nuvara/com/MtarConnection.h>
#include <nuvprn/processor/IJobProcessor.h>

#include "EmulatorIoSupport.h"
#include "MtarTestSupport.h"
#include "PrintTestSupport.h"
#include "StatusTestSupport.h"

#include "nuvtest/ManualClock.h"
#include "nuvtest/TestRoot.h"

#include <gtest/gtest.h>

namespace {

using nuvemu::MontaroState;
using StreamSession = printtest::StreamSession<nuvara::MtarPrintSession>;

// A print-file block holding one pass-through command.
std::string block(const std::string& command)
{
    // The length in the header counts the escape byte as well as the command, hence the + 1: "@1."
    // gives 4.
    const std::string request =
        nuvemu::MontaroProtocol::header('P', static_cast<std::uint32_t>(command.size() + 1)) + "\x1b" +
        command;
    // This outer size covers the header, the escape byte and the command, but not the newline that
    // ends the block.
    return "B," + std::to_string(request.size()) + "," + request + "\n";
}

// Both commands lie between the card's begin and end, so they go out only once the wait at
// CARD_BEGIN is over.
const std::string kCard =
    "D,DOC_BEGIN\nD,CARD_BEGIN\n" + block("@1.") + block(">") + "D,CARD_END\nD,DOC_END\n";

class MtarPrintSessionTest : public statustest::LogCapture
{
protected:
    void SetUp() override
    {
        LogCapture::SetUp();
        mtartest::makeMontaro(emu);
        connection = mtartest::connectTo(emu.uri());
        ASSERT_TRUE(connection->isOpen());
    }

    // Builds a session that reads its print file from the given stream instead of rendering one,
    // so a test decides exactly which declarations and blocks run. The 4 by 1 image is there only
    // so that the job has a front side.
    std::unique_ptr<StreamSession> session(const std::string& stream, bool withRibbon = true)
    {
        auto s = std::make_unique<StreamSession>(*connection, stream);
        const auto image = printtest::bitmap(4, 1, 24, 0x40);
        EXPECT_EQ(s->setImage(nuvara::Face::Front, reinterpret_cast<const char*>(image.data()), image.size(),
                              nuvara::Panel::MainImage),
                  1);
        // Without a ribbon the setting is removed rather than left alone, so the refusal test does
        // not depend on what a new session holds by default.
        if (withRibbon)
            s->settings().setForcedSetting("GRibbonType", "RC_YMCKO");
        else
            s->settings().remove(NUVSETTINGS_KEY_GRibbonType);
        return s;
    }

    void edit(const std::function<void(MontaroState&)>& change)
    {
        emu.printer().update([&](nuvemu::PrinterState& s) { change(s.montaro); });
    }

    // Members are destroyed in reverse order, so the connection goes before the emulator it talks
    // to. Keep it declared last.
    nuvtest::ManualClock clock_;
    nuvtest::TestRoot root_{"mtarprint"};
    iotest::NoCupsServer noCups_;
    nuvemu::Emulator emu;
    std::unique_ptr<nuvara::MtarConnection> connection;
};

TEST_F(MtarPrintSessionTest, SendsTheBlocksBetweenTheCardWaits)
{
    auto s = session(kCard);
    ASSERT_EQ(s->printExec(5000), 0);
    const auto passed = emu.printer().state().montaro.passThrough;
    // The emulator records each command without its header and escape byte, so the list shows the
    // bare text given to block(), in sending order.
    EXPECT_EQ(passed, (std::vector<std::string>{"@1.", ">"}));
    EXPECT_TRUE(logged("Debug|_processPrn: checkpoint CARD_BEGIN"));
    EXPECT_FALSE(emu.printer().state().montaro.reserved); // released after the job
}

TEST_F(MtarPrintSessionTest, ACardThroughTheRealProcessor)
{
    auto built = nuvara::PrintSession::build(*connection);
    // Here the session comes from the factory and the stream from the real processor, so the image
    // has a full card's size and the job gets 20 s instead of 5.
    const auto front = printtest::bitmap(1016, 648, 24, 0x30);
    ASSERT_EQ(built->setImage(nuvara::Face::Front, reinterpret_cast<const char*>(front.data()), front.size(),
                              nuvara::Panel::MainImage),
              1);
    built->settings().setForcedSetting("GRibbonType", "RC_YMCKO");
    ASSERT_EQ(built->printExec(20000), 0) << logText();
    EXPECT_FALSE(emu.printer().state().montaro.passThrough.empty());
    EXPECT_TRUE(logged("Debug|_processPrn: checkpoint CARD_BEGIN"));
    EXPECT_TRUE(logged("Debug|_processPrn: checkpoint CARD_END"));
}

TEST_F(MtarPrintSessionTest, EndOfCardStates)
{
    struct Case
    {
        const char* what;
        std::uint8_t state;
        std::uint8_t cardWait;
        std::uint8_t sense;
        int expected;
    };
    // Error and wait are read from different bytes. The error flag alone does not fail the card:
    // sense 58 still gives 0, while sense 12 gives the mechanical error.
    const Case cases[] = {
        {"error with sense 58 is done", MontaroState::kIdle | MontaroState::kMerr, 0, 58, 0},
        {"error with another sense", MontaroState::kIdle | MontaroState::kMerr, 0, 12,
         NUVARA_RC_PRINT_EMECHANICAL},
        {"waiting for a card", MontaroState::kIdle, 1, 0, NUVARA_RC_PRINT_WAITCARDINSERT},
        {"waiting for the card to be taken", MontaroState::kIdle, 2, 0, NUVARA_RC_PRINT_WAITCARDEJECT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All three bytes are written for each case, since the emulator keeps its state from one
        // to the next.
        edit([&c](MontaroState& m) {
            m.status[0] = c.state;
            m.status[41] = c.cardWait;
            m.sense[12] = c.sense;
        });
        // A stream with only the end declaration skips the wait at the card's begin, so the result
        // comes from the end-of-card check alone.
        auto s = session("D,CARD_END\n");
        EXPECT_EQ(s->printExec(5000), c.expected);
    }
}

TEST_F(MtarPrintSessionTest, WaitsHonourTheirTimeOutAndDeclarationsMatchWhole)
{
    // Never ready: the card's begin gives up when the time is over.
    edit([](MontaroState& m) { m.status[0] = MontaroState::kMrdy; });
    auto s = session(kCard);
    EXPECT_EQ(s->printExec(2000), NUVARA_RC_ETIMEOUT);
    // The time-out ends the job at CARD_BEGIN, before the first block of the stream is reached.
    EXPECT_TRUE(emu.printer().state().montaro.passThrough.empty());

    // Still printing: the card's end gives up too.
    edit([](MontaroState& m) { m.status[0] = MontaroState::kIdle | MontaroState::kMprt; });
    EXPECT_EQ(session("D,CARD_END\n")->printExec(2000), NUVARA_RC_ETIMEOUT);

    // "CARD" alone is no card declaration: nothing is waited for.
    edit([](MontaroState& m) { m.status[0] = MontaroState::kMrdy; });
    // The state is the one that made the first job time out, so a result of 0 shows that no wait
    // was started.
    EXPECT_EQ(session("D,CARD\n" + block("@1."))->printExec(2000), 0);
}

TEST_F(MtarPrintSessionTest, RefusedJobs)
{
    // The factory picks the session class from the connection it is given; the cast proves the
    // choice. The temporary session lives until the end of this statement, so the pointer is valid
    // while it is compared.
    EXPECT_NE(dynamic_cast<nuvara::MtarPrintSession*>(nuvara::PrintSession::build(*connection).get()),
              nullptr);

    // No ribbon type: refused before anything is sent.
    EXPECT_EQ(session(kCard, false)->printExec(5000), NUVARA_RC_PRINT_EUNKNOWNRIBBON);
    EXPECT_TRUE(emu.printer().state().montaro.passThrough.empty());
}

} // namespace
