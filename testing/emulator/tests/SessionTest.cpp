/*
 * Checks how the printer reserves, refuses, refreshes and ends sessions, by handing requests
 * directly to a Printer without a socket. The helpers build a request, pass it to exchange() and
 * reduce the answer to its text and the session number in its status block. Time moves through
 * advanceClock() alone, so hours pass at once and limits can be tested to the millisecond. In
 * "Psid;1234;45" the first number is the session and the second its time-out in seconds; session 0
 * releases.
 */
#include "RawClient.h"

#include "nuvemu/Printer.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using nuvemu::Printer;
using rawclient::frame;

namespace {

// The session here comes from the answer's status block, as a client would see it, while
// printer.session() reads the printer's own state.
struct Seen
{
    std::string text;
    std::uint16_t session;
};

// An EXPECT is used because an ASSERT cannot stand in a function that returns a value. Without a
// status block the session becomes 0xFFFF, a number none of these tests use, so the caller's
// comparison fails too.
Seen send(Printer& printer, const std::string& request)
{
    const rawclient::Answer answer = rawclient::split(printer.exchange(request).bytes);
    const auto status = rawclient::decodeStatus(answer.block);
    EXPECT_TRUE(status) << "no status block";
    return {answer.text, status ? status->session : std::uint16_t(0xFFFF)};
}

Seen command(Printer& printer, const std::string& text)
{
    return send(printer, frame(text));
}

Seen statusOnly(Printer& printer)
{
    return send(printer, "");
}

} // namespace

TEST(Session, ReserveAndReleaseShowInTheStatus)
{
    Printer printer;
    const Seen reserved = command(printer, "Psid;1234;45");
    EXPECT_EQ(reserved.text, "OK");
    EXPECT_EQ(reserved.session, 1234); // the same answer already shows it
    EXPECT_EQ(statusOnly(printer).session, 1234);
    EXPECT_EQ(printer.state().session, 1234);
    EXPECT_EQ(printer.state().sessionTimeoutSeconds, 45);

    const Seen released = command(printer, "Psid;0;45");
    EXPECT_EQ(released.text, "OK");
    EXPECT_EQ(released.session, 0);
    EXPECT_EQ(printer.session(), 0);
}

// Walks through one held session: a foreign id is refused, the holder may renew, and a release
// succeeds without proof of who asks. The refusal still carries a status block that names the
// holder.
TEST(Session, AnotherSessionKeepsThePrinter)
{
    Printer printer;
    printer.holdSession(4321);
    const Seen refused = command(printer, "Psid;1234;45");
    EXPECT_EQ(refused.text, "ERR SESSION BUSY");
    EXPECT_EQ(refused.session, 4321);
    EXPECT_EQ(printer.session(), 4321);

    // Other commands are answered: the printer cannot tell who sends them.
    EXPECT_EQ(command(printer, "Rok").text, "OK");

    // The holder refreshes its reservation with a new time-out.
    EXPECT_EQ(command(printer, "Psid;4321;10").text, "OK");
    EXPECT_EQ(printer.state().sessionTimeoutSeconds, 10);

    // A release is taken from anyone.
    EXPECT_EQ(command(printer, "Psid;0;45").session, 0);
    EXPECT_EQ(command(printer, "Psid;1234;45").text, "OK");
}

// The profile starts with session 4321 already held, and a full day on the printer's clock does
// not end it.
TEST(Session, BusySessionProfileRefusesOtherIds)
{
    Printer printer(nuvemu::PrinterProfile::loadNamed("busy-session"));
    EXPECT_EQ(statusOnly(printer).session, 4321);
    EXPECT_EQ(command(printer, "Psid;77;45").text, "ERR SESSION BUSY");
    printer.advanceClock(24h);
    EXPECT_EQ(statusOnly(printer).session, 4321);
}

// Covers missing, empty, non-numeric and surplus fields, a negative time-out, signs and blanks,
// and 70000, which exceeds the 16-bit limit of 65535. Session 9 is held throughout, yet the answer
// is not the busy one, so the parameters are checked first.
TEST(Session, MalformedReservationIsRefusedAndChangesNothing)
{
    for (const char* bad : {"Psid", "Psid;1", "Psid;x;45", "Psid;;45", "Psid;70000;45", "Psid;1;-5",
                            "Psid;1;45;9", "Psid;+1;45", "Psid; 1;45"}) {
        SCOPED_TRACE(bad);
        Printer printer;
        printer.holdSession(9, 45);
        const Seen seen = command(printer, bad);
        EXPECT_EQ(seen.text, "ERR BAD PARAMETER");
        EXPECT_EQ(seen.session, 9);
        EXPECT_EQ(printer.state().sessionTimeoutSeconds, 45);
    }
}

// The printer's clock stands still between advances: the session ends exactly
// at its time-out, however long the test itself takes.
TEST(Session, ExpiresAfterItsTimeOutWithoutTraffic)
{
    Printer printer;
    command(printer, "Psid;77;2");
    // 1999 ms is one short of the 2-second limit, and the next advance reaches exactly 2000, where
    // the session is already over.
    printer.advanceClock(1999ms);
    EXPECT_EQ(printer.session(), 77);
    printer.advanceClock(1ms);
    EXPECT_EQ(printer.session(), 0);
    EXPECT_EQ(statusOnly(printer).session, 0);
    EXPECT_EQ(command(printer, "Psid;78;2").text, "OK");
}

TEST(Session, CommandsAndDataRefreshTheSessionStatusReadsDoNot)
{
    struct Case
    {
        const char* what;
        std::string traffic;
        bool keepsSession;
    };
    const Case cases[] = {
        {"status-only read", "", false},
        {"a command", frame("Rok"), true},
        {"a command of an unknown kind", frame("Xyz"), true},
        {"raw data", std::string("\x01\x02\x00", 3), true},
    };
    // With a 2-second time-out, 1500 + 600 = 2100 ms ends the session unless the traffic in
    // between restarted the count, in which case only 600 ms have passed. Another 1500 ms then
    // makes 2100 since the traffic, so even a refreshed session ends. That also shows that calling
    // session() in between does not refresh it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Printer printer;
        command(printer, "Psid;77;2");
        printer.advanceClock(1500ms);
        printer.exchange(c.traffic);
        printer.advanceClock(600ms);
        EXPECT_EQ(printer.session(), c.keepsSession ? 77 : 0);
        printer.advanceClock(1500ms);
        EXPECT_EQ(printer.session(), 0);
    }
}

// A time-out of 0 means no limit, and holdSession() without a second argument behaves the same
// way.
TEST(Session, ZeroTimeOutNeverExpires)
{
    Printer printer;
    command(printer, "Psid;5;0");
    printer.advanceClock(10h);
    EXPECT_EQ(statusOnly(printer).session, 5);

    // Session 5 is still held at this point, so holdSession() replaces a holder where a Psid from
    // another id would be refused.
    printer.holdSession(6);
    printer.advanceClock(10h);
    EXPECT_EQ(printer.session(), 6);
    printer.releaseSession();
    EXPECT_EQ(printer.session(), 0);
}

// With a time-out given, a session set directly by the test follows the same clock: it is still
// there after 2 seconds and gone at 3.
TEST(Session, HeldSessionFromATestExpiresToo)
{
    Printer printer;
    printer.holdSession(4321, 3);
    printer.advanceClock(2s);
    EXPECT_EQ(printer.session(), 4321);
    printer.advanceClock(1s);
    EXPECT_EQ(printer.session(), 0);
}
