// The printer's network link cut and restored, by the test and by the control
// channel: while it is cut nothing reaches the printer over its sockets, the
// printer keeps its session and state but gives up the card whose stream
// broke, and it answers as before once the link is back.
#include "OutOfReach.h"
#include "RawClient.h"

#include "nuvemu/ControlChannel.h"
#include "nuvemu/Emulator.h"
#include "nuvemu/MontaroProtocol.h"
#include "nuvemu/TestPrintFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using nuvemu::ControlChannel;
using nuvemu::Emulator;
using nuvemu::JobState;
using outofreach::unanswered;
using rawclient::frame;

std::vector<std::string> ledgerOf(const nuvemu::Printer& printer)
{
    std::vector<std::string> out;
    for (const nuvemu::CardRecord& card : printer.state().job.ledger)
        out.push_back(card.outcome);
    return out;
}

TEST(Link, CutLinkLetsNothingThroughTheSocketsUntilItIsBack)
{
    outofreach::ListeningPrinter reached("link");
    nuvemu::Printer& printer = reached.printer;
    printer.holdSession(77, 45);

    EXPECT_EQ(ControlChannel::execute(printer, "link down"), "ok");
    EXPECT_FALSE(printer.linkUp());
    EXPECT_TRUE(printer.poweredOn());
    printer.clearRecord();
    reached.expectUnanswered(frame("Psid;0;45"));
    EXPECT_EQ(printer.exchangeCount(), 0u) << "nothing reached the printer";
    EXPECT_EQ(printer.session(), 77) << "the printer keeps its session through the cut";
    // The printer itself runs on: what is handed to it directly is answered.
    EXPECT_EQ(rawclient::split(printer.exchange(frame("Rok")).bytes).text, "OK");

    EXPECT_EQ(ControlChannel::execute(printer, "link up"), "ok");
    EXPECT_TRUE(printer.linkUp());
    reached.expectAnswered();
    EXPECT_EQ(printer.commands(), (std::vector<std::string>{"Rok", "Rfv", "Rfv"}));
    EXPECT_EQ(printer.session(), 77);
}

// Also when the link is back before the delay ends: the answer went with the cut.
TEST(Link, AnswerWaitingForItsDelayIsNotSentOnceTheLinkIsCut)
{
    struct Case
    {
        const char* name;
        void (*cut)(nuvemu::Printer&);
    };
    const Case cases[] = {
        {"cut", [](nuvemu::Printer& printer) { printer.setLinkUp(false); }},
        {"cut and restored",
         [](nuvemu::Printer& printer) {
             printer.setLinkUp(false);
             printer.setLinkUp(true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        outofreach::expectDelayedAnswerNotSent(c.cut);
    }
}

// A cut while a card's stream comes in, for each family: the card in the
// printer is given up, the cards before it stay printed, and the card sent
// again once the link is back (a new document, or its feed again) prints.
TEST(Link, CutGivesUpTheCardWhoseStreamBroke)
{
    {
        SCOPED_TRACE("text stream");
        Emulator emulator;
        nuvemu::Printer& printer = emulator.printer();
        const std::string file = nuvemu::TestPrintFile::standard(2);
        const std::string nul(1, '\0');
        const std::size_t second = file.find("<CARD>", file.find("</CARD>"));
        const std::size_t eject = file.find("\x1bSe\r", second);
        ASSERT_FALSE(rawclient::tcp(emulator.port(), file.substr(0, eject) + nul).reset);
        EXPECT_EQ(ledgerOf(printer), (std::vector<std::string>{JobState::kDelivered, ""}));

        printer.setLinkUp(false);
        EXPECT_TRUE(unanswered(rawclient::tcp(emulator.port(), file.substr(eject) + nul)));
        printer.setLinkUp(true);
        EXPECT_FALSE(printer.state().job.following) << "the stream ended with the cut";
        EXPECT_FALSE(
            rawclient::tcp(emulator.port(), file.substr(0, file.find("<CARD>")) + file.substr(second) + nul)
                .reset);
        EXPECT_EQ(ledgerOf(printer),
                  (std::vector<std::string>{JobState::kDelivered, JobState::kDropped, JobState::kDelivered}));
    }
    {
        SCOPED_TRACE("Montaro commands");
        Emulator emulator(nuvemu::PrinterProfile::loadNamed("montaro"));
        nuvemu::Printer& printer = emulator.printer();
        const auto command = [&](const std::string& text) {
            return rawclient::tcp(emulator.port(), nuvemu::MontaroProtocol::header(
                                                       'P', static_cast<std::uint32_t>(text.size() + 1)) +
                                                       "\x1B" + text);
        };
        for (const char* text : {"@1.", "I0,0,2048,1300,0.", "J"})
            EXPECT_FALSE(command(text).reset);
        printer.setLinkUp(false);
        EXPECT_TRUE(unanswered(command(">")));
        printer.setLinkUp(true);
        for (const char* text : {"@1.", "I0,0,2048,1300,0.", "J", ">"})
            EXPECT_FALSE(command(text).reset);
        EXPECT_EQ(ledgerOf(printer), (std::vector<std::string>{JobState::kDropped, JobState::kDelivered}));
    }
}

TEST(Link, ControlChannelRefusesOtherWords)
{
    nuvemu::Printer printer;
    for (const char* line : {"link", "link off", "link down up", "link DOWN", "link 0"}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(ControlChannel::execute(printer, line), "error link needs down or up");
        EXPECT_TRUE(printer.linkUp());
    }
}

} // namespace
