#include "RawClient.h"

#include "nuvemu/Emulator.h"

#include <gtest/gtest.h>

#include <functional>

using namespace std::chrono_literals;
using nuvemu::Delivery;
using nuvemu::Emulator;
using nuvemu::Fault;
using rawclient::frame;

namespace {

const std::string kGap = std::string(1, '\0') + "\r\n";

class FaultTest : public ::testing::Test
{
protected:
    rawclient::Reply send(const std::string& request, int timeoutMs = 5000)
    {
        return rawclient::tcp(emulator.port(), request, timeoutMs);
    }

    Emulator emulator;
};

} // namespace

TEST_F(FaultTest, AnswerBytesAreShapedByTheFault)
{
    const std::string normal = send(frame("Rfv")).bytes; // text, NUL, two bytes, 40-byte block
    ASSERT_EQ(normal.size(), 6u + 3u + 40u);
    struct Case
    {
        const char* what;
        Fault fault;
        std::string expected;
    };
    const Case cases[] = {
        {"partial reply", Fault::cutReply(4), normal.substr(0, 4)},
        {"partial reply inside the status block", Fault::cutReply(20), normal.substr(0, 20)},
        {"closed without a byte", Fault::cutReply(0), ""},
        {"cut longer than the answer", Fault::cutReply(500), normal},
        {"status block cut to 19 bytes", Fault::cutStatus(), normal.substr(0, 9 + 19)},
        {"status block cut to 0 bytes", Fault::cutStatus(0), normal.substr(0, 9)},
        {"no status block", Fault::noStatus(), "5.1.14" + kGap},
        {"garbage", Fault::garbageReply(), Fault::defaultGarbage()},
        {"chosen garbage", Fault::garbageReply(std::string("\x00\x10\xFF", 3)),
         std::string("\x00\x10\xFF", 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        emulator.printer().faultNext(c.fault);
        const rawclient::Reply reply = send(frame("Rfv"));
        EXPECT_TRUE(reply.closed);
        EXPECT_EQ(reply.bytes, c.expected);
        const auto last = emulator.printer().lastExchange();
        ASSERT_TRUE(last);
        EXPECT_EQ(last->fault, c.fault);
        EXPECT_EQ(last->sent, c.expected);
    }
    EXPECT_EQ(send(frame("Rfv")).bytes, normal); // each fault was for one exchange
}

TEST_F(FaultTest, NoAnswerHoldsTheConnectionWhileOthersAreServed)
{
    emulator.printer().faultNext(Fault::noAnswer(10s));
    const rawclient::Reply silent = send(frame("Psid;55;45"), 300);
    EXPECT_TRUE(silent.timedOut);
    EXPECT_TRUE(silent.bytes.empty());

    // The command was still carried out, and the held connection blocks no one.
    const auto status = rawclient::decodeStatus(rawclient::split(send("").bytes).block);
    ASSERT_TRUE(status);
    EXPECT_EQ(status->session, 55);
    const auto record = emulator.printer().exchanges();
    ASSERT_EQ(record.size(), 2u);
    EXPECT_EQ(record[0].delivery, Delivery::Silence);
    EXPECT_TRUE(record[0].sent.empty());
}

TEST_F(FaultTest, NoAnswerEndsAfterItsHold)
{
    emulator.printer().faultNext(Fault::noAnswer(200ms));
    const rawclient::Reply reply = send(frame("Rok"));
    EXPECT_TRUE(reply.closed);
    EXPECT_TRUE(reply.bytes.empty());
}

TEST_F(FaultTest, DelayedAnswerComesWholeAfterTheDelay)
{
    emulator.printer().faultNext(Fault::delay(300ms));
    const auto start = std::chrono::steady_clock::now();
    const rawclient::Reply reply = send(frame("Rok"));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 300ms);
    EXPECT_TRUE(reply.closed);
    EXPECT_EQ(rawclient::split(reply.bytes).text, "OK");
    EXPECT_EQ(rawclient::split(reply.bytes).block.size(), 40u);
}

TEST_F(FaultTest, ResetConnectionAfterTheRequest)
{
    emulator.printer().faultNext(Fault::reset());
    const rawclient::Reply reply = send(frame("Pem;2"));
    EXPECT_TRUE(reply.reset);
    EXPECT_FALSE(reply.closed);
    EXPECT_TRUE(reply.bytes.empty());
    EXPECT_EQ(emulator.printer().lastExchange()->delivery, Delivery::Reset);
    EXPECT_EQ(emulator.printer().state().errorManagement, 2);
}

TEST_F(FaultTest, BusyShowsTheOtherSessionAndRefusesReservations)
{
    nuvemu::Printer& printer = emulator.printer();
    printer.faultNext(Fault::busy(999));
    const rawclient::Answer busy = rawclient::split(send(frame("Psid;5;45")).bytes);
    EXPECT_EQ(busy.text, "ERR SESSION BUSY");
    EXPECT_EQ(rawclient::decodeStatus(busy.block)->session, 999);
    EXPECT_EQ(printer.session(), 0);

    const rawclient::Answer free = rawclient::split(send(frame("Psid;5;45")).bytes);
    EXPECT_EQ(free.text, "OK");
    EXPECT_EQ(rawclient::decodeStatus(free.block)->session, 5);
}

TEST_F(FaultTest, ScopesOfAFault)
{
    nuvemu::Printer& printer = emulator.printer();
    auto faulted = [&](const std::string& request) { return printer.exchange(request).bytes.size() == 2; };

    // Bound to a command, for a number of exchanges; other exchanges pass.
    printer.faultOn("Rfv", Fault::cutReply(2), 2);
    EXPECT_FALSE(faulted(""));
    EXPECT_FALSE(faulted(frame("Rsn")));
    EXPECT_FALSE(faulted(frame("Rfvx")));
    EXPECT_TRUE(faulted(frame("Rsn") + frame("Rfv")));
    EXPECT_TRUE(faulted(frame("Rfv;1")));
    EXPECT_FALSE(faulted(frame("Rfv")));

    // A pattern matches whole leading fields.
    printer.faultOn("Psid", Fault::cutReply(2));
    EXPECT_FALSE(faulted(frame("Psidx;1;2")));
    EXPECT_TRUE(faulted(frame("Psid;1;45")));

    // Persistent until cleared, on every exchange.
    printer.faultAlways(Fault::cutReply(2));
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(faulted(i == 0 ? std::string() : frame("Rok")));
    }
    printer.clearFaults();
    EXPECT_FALSE(faulted(frame("Rok")));

    // The first rule that matches wins.
    printer.faultOn("Rok", Fault::noStatus());
    printer.faultNext(Fault::cutReply(2));
    EXPECT_EQ(printer.exchange(frame("Rok")).bytes, "OK" + kGap);
    EXPECT_TRUE(faulted(frame("Rok")));
    EXPECT_FALSE(faulted(frame("Rok")));

    // A rule for no exchange at all is not kept.
    printer.addFault({Fault::reset(), "", 0});
    EXPECT_FALSE(faulted(frame("Rok")));
}

TEST_F(FaultTest, ProfileFaultsApplyToEveryExchange)
{
    Emulator cut(nuvemu::PrinterProfile::loadNamed("cut-status"));
    for (int i = 0; i < 2; ++i) {
        const rawclient::Reply reply = rawclient::tcp(cut.port(), frame("Rok"));
        EXPECT_EQ(rawclient::split(reply.bytes).block.size(), 19u);
    }
}
