// The printer switched off and on again, by the test and by the control
// channel: while off nothing is answered or carried out on any transport,
// and it answers as before once it is on.
#include "RawClient.h"

#include "nuvemu/ControlChannel.h"
#include "nuvemu/Emulator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using nuvemu::ControlChannel;
using nuvemu::Emulator;
using rawclient::frame;

bool unanswered(const rawclient::Reply& reply)
{
    return reply.bytes.empty() && !reply.closed && (reply.reset || reply.error != 0);
}

TEST(Power, SwitchedOffPrinterAnswersNothingUntilSwitchedOn)
{
    Emulator emulator;
    nuvemu::Printer& printer = emulator.printer();
    const std::string socket =
        (std::filesystem::temp_directory_path() / ("nuvemu-power-" + std::to_string(::getpid()) + ".sock"))
            .string();
    emulator.listenUnix(socket);
    printer.holdSession(77, 45);

    EXPECT_EQ(ControlChannel::execute(printer, "power off"), "ok");
    EXPECT_FALSE(printer.poweredOn());
    EXPECT_EQ(printer.session(), 0) << "the printer forgets a session when it is switched off";
    printer.clearRecord();
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        EXPECT_TRUE(unanswered(rawclient::tcp(emulator.port(), frame("Rfv"))));
        EXPECT_TRUE(unanswered(rawclient::local(socket, frame("Rfv"))));
        const nuvemu::Outcome direct = printer.exchange(frame("Psid;5;10"));
        EXPECT_EQ(direct.delivery, nuvemu::Delivery::Reset);
        EXPECT_TRUE(direct.bytes.empty());
    }
    EXPECT_EQ(printer.exchangeCount(), 0u) << "a switched-off printer receives nothing";
    EXPECT_EQ(printer.session(), 0) << "nor carries anything out";

    EXPECT_EQ(ControlChannel::execute(printer, "power on"), "ok");
    EXPECT_TRUE(printer.poweredOn());
    for (const rawclient::Reply& reply :
         {rawclient::tcp(emulator.port(), frame("Rfv")), rawclient::local(socket, frame("Rfv"))}) {
        ASSERT_TRUE(reply.closed);
        EXPECT_EQ(rawclient::split(reply.bytes).text, printer.state().firmwareVersion);
    }
    EXPECT_EQ(printer.commands(), (std::vector<std::string>{"Rfv", "Rfv"}));
}

TEST(Power, AnswerWaitingForItsDelayIsNotSent)
{
    Emulator emulator;
    nuvemu::Printer& printer = emulator.printer();
    printer.faultNext(nuvemu::Fault::delay(60s));
    rawclient::Reply reply;
    std::thread client([&] { reply = rawclient::tcp(emulator.port(), frame("Rfv"), 20000); });
    ASSERT_TRUE(printer.waitForExchanges(1, 5s));
    printer.setPowered(false);
    printer.advanceClock(60s); // the delay is over on the printer's clock
    client.join();
    EXPECT_TRUE(reply.bytes.empty());
    EXPECT_TRUE(reply.reset);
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
