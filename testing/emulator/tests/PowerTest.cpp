// The printer switched off and on again, by the test and by the control
// channel: while off nothing is answered or carried out on any transport,
// and it answers as before once it is on.
#include "OutOfReach.h"
#include "RawClient.h"

#include "nuvemu/ControlChannel.h"
#include "nuvemu/Emulator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using nuvemu::ControlChannel;
using rawclient::frame;

TEST(Power, SwitchedOffPrinterAnswersNothingUntilSwitchedOn)
{
    outofreach::ListeningPrinter reached("power");
    nuvemu::Printer& printer = reached.printer;
    printer.holdSession(77, 45);

    EXPECT_EQ(ControlChannel::execute(printer, "power off"), "ok");
    EXPECT_FALSE(printer.poweredOn());
    EXPECT_EQ(printer.session(), 0) << "the printer forgets a session when it is switched off";
    printer.clearRecord();
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        reached.expectUnanswered(frame("Rfv"));
        const nuvemu::Outcome direct = printer.exchange(frame("Psid;5;10"));
        EXPECT_EQ(direct.delivery, nuvemu::Delivery::Reset);
        EXPECT_TRUE(direct.bytes.empty());
    }
    EXPECT_EQ(printer.exchangeCount(), 0u) << "a switched-off printer receives nothing";
    EXPECT_EQ(printer.session(), 0) << "nor carries anything out";

    EXPECT_EQ(ControlChannel::execute(printer, "power on"), "ok");
    EXPECT_TRUE(printer.poweredOn());
    reached.expectAnswered();
    EXPECT_EQ(printer.commands(), (std::vector<std::string>{"Rfv", "Rfv"}));
}

// Also when the power is back before the delay ends: the answer went with the cut.
TEST(Power, AnswerWaitingForItsDelayIsNotSent)
{
    struct Case
    {
        const char* name;
        void (*cut)(nuvemu::Printer&);
    };
    const Case cases[] = {
        {"switched off", [](nuvemu::Printer& printer) { printer.setPowered(false); }},
        {"switched off and on again",
         [](nuvemu::Printer& printer) {
             printer.setPowered(false);
             printer.setPowered(true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        outofreach::expectDelayedAnswerNotSent(c.cut);
    }
}

TEST(Power, ControlChannelRefusesOtherWords)
{
    nuvemu::Printer printer;
    for (const char* line : {"power", "power up", "power off on", "power OFF", "power 0"}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(ControlChannel::execute(printer, line), "error power needs off or on");
        EXPECT_TRUE(printer.poweredOn());
    }
}

} // namespace
