// Printer reservation and release of the text-protocol channel against the
// printer emulator: the commands on the wire, the confirmation through the
// status, other sessions, pending sessions and a CUPS job on the queue.

#include <nuvara/c/nuvara_rc.h>
#include <nuvara/com/NuvConnection.h>
#include <nuvara/com/io/NuvIpConnectionIo.h>

#include "EmulatorIoSupport.h"
#include "nuvtest/ManualClock.h"
#include "nuvtest/PrivateCupsd.h"
#include "nuvtest/Skip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <sys/stat.h>

using namespace std::chrono_literals;
using iotest::Clock;
using nuvara::NuvIpConnectionIo;
using nuvemu::Fault;

namespace {

// "Psid;<id>;<s>" taken from anyone: a printer that lets a new reservation
// replace the one it holds.
std::string takeOver(const std::string& command, nuvemu::PrinterState& state)
{
    const std::size_t first = command.find(';');
    const std::size_t second = command.find(';', first + 1);
    state.session =
        static_cast<std::uint16_t>(std::atoi(command.substr(first + 1, second - first - 1).c_str()));
    state.sessionTimeoutSeconds = 0;
    return "OK";
}

class Reservation : public ::testing::Test
{
protected:
    nuvemu::Printer& printer() { return emu.printer(); }

    // The reservation's pauses and time-outs run on it: they pass at once.
    nuvtest::ManualClock clock;
    iotest::NoCupsServer noCups;
    nuvemu::Emulator emu;
    std::unique_ptr<NuvIpConnectionIo> io = iotest::ipIo(emu.uri());
    char reply[64] = {};
};

} // namespace

TEST_F(Reservation, ReserveAndReleaseOnTheWire)
{
    const int id = io->ioReservePrinter(0, 5000, false);
    ASSERT_GE(id, 11);
    EXPECT_TRUE(io->ioIsReserved());
    EXPECT_EQ(io->ioCurrentSession(), id);
    EXPECT_EQ(printer().session(), id);
    EXPECT_EQ(printer().state().sessionTimeoutSeconds, 45);

    EXPECT_EQ(io->ioReleasePrinter(false), 0);
    EXPECT_FALSE(io->ioIsReserved());
    EXPECT_EQ(printer().session(), 0);
    EXPECT_EQ(printer().commands(),
              (std::vector<std::string>{"Psid;" + std::to_string(id) + ";45", "Psid;0;45"}));

    // The session time-out goes into both commands; the wire frame is ESC,
    // text, CR and the NUL.
    printer().clearRecord();
    io->ioSetSessionTimeout(30);
    EXPECT_EQ(io->ioReservePrinter(4242, 5000, false), 4242);
    EXPECT_EQ(io->ioReleasePrinter(false), 0);
    EXPECT_EQ(printer().commands(), (std::vector<std::string>{"Psid;4242;30", "Psid;0;30"}));
    bool framed = false;
    for (const auto& exchange : printer().exchanges()) {
        framed = framed || exchange.received == std::string("\x1bPsid;4242;30\r\0", 15);
    }
    EXPECT_TRUE(framed);
}

TEST_F(Reservation, AnotherSessionIsRetriedUntilTheTimeout)
{
    printer().holdSession(4321);
    iotest::ExchangeClock exchanges(printer());
    const auto start = Clock::now();
    EXPECT_EQ(io->ioReservePrinter(0, 1500, false), NUVARA_RC_SESSION_EBUSY);
    // Attempts until the time-out is over, the last pause at most 300 ms.
    const double elapsed = iotest::msSince(start);
    EXPECT_GE(elapsed, 1500.0);
    EXPECT_LE(elapsed, 1800.0);
    EXPECT_TRUE(printer().commands().empty()); // busy is seen in the status: nothing is sent
    EXPECT_EQ(printer().session(), 4321);

    // One status read per attempt, 150 to 300 ms apart.
    const auto seen = exchanges.seen();
    ASSERT_GE(seen.size(), 6u);
    EXPECT_LE(seen.size(), 11u);
    EXPECT_EQ(clock.sleeps(), static_cast<int>(seen.size()) - 1);
    for (std::size_t i = 1; i < seen.size(); ++i) {
        const double gap = std::chrono::duration<double, std::milli>(seen[i].at - seen[i - 1].at).count();
        EXPECT_GE(gap, 150.0) << "attempt " << i;
        EXPECT_LE(gap, 300.0) << "attempt " << i;
    }
}

TEST_F(Reservation, OtherSessionEndingLetsALaterAttemptSucceed)
{
    printer().holdSession(4321);
    const auto start = Clock::now();
    clock.at(start + 600ms, [this] { printer().releaseSession(); });
    const int id = io->ioReservePrinter(0, 10000, false);
    const double elapsed = iotest::msSince(start);
    EXPECT_GT(id, 0);
    // The first attempt after the release, at most one pause later.
    EXPECT_GE(elapsed, 600.0);
    EXPECT_LE(elapsed, 900.0 + 3 * 10.0);
    EXPECT_EQ(printer().session(), id);
}

TEST_F(Reservation, TimeoutOfZeroMakesOneAttemptOnABusyPrinter)
{
    printer().holdSession(4321);
    EXPECT_EQ(io->ioReservePrinter(77, 0, false), NUVARA_RC_SESSION_EBUSY);
    EXPECT_EQ(printer().exchangeCount(), 1u);
}

TEST_F(Reservation, PrinterThatNeverShowsTheSessionFailsAfterFiveSeconds)
{
    printer().setReply("Psid", "OK"); // says yes, keeps showing no session
    const auto start = Clock::now();
    EXPECT_EQ(io->ioReservePrinter(77, 20000, false), NUVARA_RC_SESSION_FAILED);
    // The confirmation is awaited for 5 s, the status read every 10 ms.
    const double elapsed = iotest::msSince(start);
    EXPECT_GE(elapsed, 5000.0);
    EXPECT_LE(elapsed, 5010.0);
    EXPECT_GE(iotest::statusOnlyExchanges(printer().exchanges()), 450u);
    EXPECT_EQ(printer().commands(), (std::vector<std::string>{"Psid;77;45"})); // not retried
    EXPECT_FALSE(io->ioIsReserved());
}

TEST_F(Reservation, ConfirmationShowingAnotherIdIsBusy)
{
    printer().setHandler("Psid", [](const std::string&, nuvemu::PrinterState& s) {
        s.session = 999; // another program won the printer
        return std::string("OK");
    });
    EXPECT_EQ(io->ioReservePrinter(77, 0, false), NUVARA_RC_SESSION_EBUSY);
    EXPECT_FALSE(io->ioIsReserved());
}

TEST_F(Reservation, LaterAttemptThatFindsItsIdHoldsItWithoutACommand)
{
    printer().holdSession(77);
    EXPECT_EQ(io->ioInternalReservePrinter(77, false, false), NUVARA_RC_SESSION_EBUSY);
    EXPECT_EQ(io->ioInternalReservePrinter(77, false, true), 77);
    EXPECT_EQ(io->ioCurrentSession(), 77);
    EXPECT_TRUE(printer().commands().empty());
}

TEST_F(Reservation, IdZeroOfASingleAttemptFails)
{
    EXPECT_EQ(io->ioInternalReservePrinter(0, false, false), NUVARA_RC_SESSION_FAILED);
    EXPECT_TRUE(printer().commands().empty());
}

TEST_F(Reservation, ForceSendsTheCommandDespiteAnotherSession)
{
    printer().holdSession(4321);
    printer().setHandler("Psid", takeOver);
    EXPECT_EQ(io->ioReservePrinter(77, 0, true), 77);
    EXPECT_EQ(printer().commands(), (std::vector<std::string>{"Psid;77;45"}));
    EXPECT_EQ(printer().session(), 77);
    EXPECT_TRUE(io->ioIsSessionManagementOn()); // switched off only for the write
}

TEST_F(Reservation, SessionManagementOffRefusesUnlessForced)
{
    io->ioSetSessionManagementOn(false, true);
    EXPECT_EQ(io->ioReservePrinter(0, 1000, false), NUVARA_RC_SESSION_DISABLED);
    EXPECT_EQ(io->ioReleasePrinter(false), NUVARA_RC_SESSION_DISABLED);
    EXPECT_EQ(printer().exchangeCount(), 0u);
    EXPECT_EQ(io->ioReservePrinter(88, 0, true), 88);
    EXPECT_EQ(printer().session(), 88);
}

TEST_F(Reservation, UnreachablePrinterGivesNoCom)
{
    nuvtest::DeadPort refusing(nuvtest::DeadPort::Kind::Refusing);
    auto dead = iotest::ipIo(refusing.uri());
    EXPECT_EQ(dead->ioReservePrinter(0, 5000, false), NUVARA_RC_PRINTER_ENOCOM);
    EXPECT_EQ(dead->ioReleasePrinter(true), NUVARA_RC_PRINTER_ENOCOM);
    EXPECT_EQ(clock.sleeps(), 0) << "no retry for an unreachable printer";
}

TEST_F(Reservation, ReleaseWithoutSessionDoesNothingUnlessForced)
{
    EXPECT_EQ(io->ioReleasePrinter(false), 0);
    EXPECT_EQ(printer().exchangeCount(), 0u);

    // Forced on a free printer: the status is read, nothing is sent.
    EXPECT_EQ(io->ioReleasePrinter(true), 0);
    EXPECT_EQ(printer().exchangeCount(), 1u);
    EXPECT_TRUE(printer().commands().empty());

    // Forced on a printer that another session holds: released.
    printer().holdSession(4321);
    EXPECT_EQ(io->ioReleasePrinter(true), 0);
    EXPECT_EQ(printer().commands(), (std::vector<std::string>{"Psid;0;45"}));
    EXPECT_EQ(printer().session(), 0);
}

TEST_F(Reservation, ReleaseOfASessionThePrinterNoLongerHolds)
{
    ASSERT_GT(io->ioReservePrinter(0, 5000, false), 0);
    printer().holdSession(999); // ours ran out, another program took the printer
    printer().clearRecord();
    EXPECT_EQ(io->ioReleasePrinter(false), NUVARA_RC_SESSION_ETIMEOUT);
    EXPECT_FALSE(io->ioIsReserved());
    EXPECT_TRUE(printer().commands().empty());
    EXPECT_EQ(printer().session(), 999);

    // Ran out and nobody took it: nothing to give back.
    printer().releaseSession();
    ASSERT_GT(io->ioReservePrinter(0, 5000, false), 0);
    printer().releaseSession();
    printer().clearRecord();
    EXPECT_EQ(io->ioReleasePrinter(false), 0);
    EXPECT_FALSE(io->ioIsReserved());
    EXPECT_TRUE(printer().commands().empty());
}

TEST_F(Reservation, FailedReleaseKeepsThePendingSession)
{
    const int id = io->ioReservePrinter(0, 5000, false);
    ASSERT_GT(id, 0);

    // The printer refuses the release: the session stays pending.
    printer().setReply("Psid", "ERR REFUSED");
    EXPECT_EQ(io->ioReleasePrinter(false), NUVARA_RC_EUNDEFINED);
    printer().resetCommands();
    EXPECT_FALSE(io->ioIsReserved());
    EXPECT_EQ(printer().session(), id);

    // Writes still go through while the printer shows the pending session.
    EXPECT_EQ(io->ioSendCommand("Rfv", reply, sizeof reply, 5000), 6);

    // The next reservation is not refused because of it.
    printer().setHandler("Psid", takeOver);
    const int next = io->ioReservePrinter(0, 5000, false);
    EXPECT_GT(next, 0);
    EXPECT_NE(next, id);
    EXPECT_EQ(printer().session(), next);
    EXPECT_EQ(io->ioReleasePrinter(false), 0);

    // A status read that fails makes the session pending too, and the next
    // release gives that one back.
    const int third = io->ioReservePrinter(0, 5000, false);
    ASSERT_GT(third, 0);
    printer().faultNext(Fault::reset());
    EXPECT_EQ(io->ioReleasePrinter(false), NUVARA_RC_PRINTER_ENOCOM);
    EXPECT_EQ(printer().session(), third);
    printer().clearRecord();
    EXPECT_EQ(io->ioReleasePrinter(false), 0);
    EXPECT_EQ(printer().commands(), (std::vector<std::string>{"Psid;0;45"}));
    EXPECT_EQ(printer().session(), 0);
}

TEST_F(Reservation, ConnectionReleasesItsSessionWhenDestroyed)
{
    {
        nuvara::NuvConnection connection(iotest::ipIo(emu.uri()));
        ASSERT_GT(connection.reservePrinter(0, 5000, false), 0);
        EXPECT_NE(printer().session(), 0);
    }
    EXPECT_EQ(printer().session(), 0);
    EXPECT_EQ(printer().commands().back(), "Psid;0;45");
}

namespace {

// A queue whose device is the emulator, with a job that the queue is still
// sending: the emulator holds the job's connection without answering.
class CupsJobReservation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string reason = nuvtest::PrivateCupsd::unavailableReason();
        if (!reason.empty()) {
            NUVTEST_SKIP_UNLESS_CI(reason);
        }
        cupsd.start();
        cupsd.addQueue(queue, emu.uri(), "");
        emu.printer().faultNext(Fault::noAnswer(60s));
        cupsd.submitJob(queue);
        cupsd.waitForState(queue, nuvtest::PrivateCupsd::kProcessing);
        ASSERT_TRUE(emu.printer().waitForExchanges(1, 10s));
        emu.printer().clearRecord();
    }

    nuvtest::PrivateCupsd cupsd;
    nuvemu::Emulator emu;
    const std::string queue = "nuvio-busy";
};

} // namespace

TEST_F(CupsJobReservation, RunningJobEndsTheReservationAtOnce)
{
    auto io = iotest::ipIo(emu.uri());
    nuvtest::ManualClock clock;
    EXPECT_EQ(io->ioReservePrinter(0, 10000, false), NUVARA_RC_PRINTER_EBUSY);
    EXPECT_EQ(clock.sleeps(), 0) << "a running job is not waited for";
    EXPECT_TRUE(emu.printer().commands().empty());

    // A command of a connection fails the same way, with an empty reply.
    nuvara::NuvConnection connection(iotest::ipIo(emu.uri()));
    char reply[64] = "stale";
    EXPECT_EQ(connection.sendCommand("Rfv", reply, sizeof reply, 5000), NUVARA_RC_PRINTER_EBUSY);
    EXPECT_STREQ(reply, "");
    EXPECT_TRUE(emu.printer().commands().empty());
}

TEST_F(CupsJobReservation, PrintJobSessionIsNotCheckedAgainstCups)
{
    auto io = iotest::ipIo(emu.uri());
    EXPECT_EQ(io->ioReservePrinter(2, 5000, false), 2);
    EXPECT_EQ(emu.printer().commands(), (std::vector<std::string>{"Psid;2;45"}));
    EXPECT_EQ(io->ioReleasePrinter(false), 0);
}

TEST_F(CupsJobReservation, AnotherUriIsNotThatQueue)
{
    // The same printer named with a query is another device URI for CUPS.
    auto io = iotest::ipIo(emu.uri() + "?type=nuvara");
    EXPECT_GT(io->ioReservePrinter(0, 5000, false), 0);
    EXPECT_EQ(io->ioReleasePrinter(false), 0);
}

// A job that CUPS runs on a queue printing through the service's back end
// is the service's own: only a channel of the service's own work, told so,
// reserves the printer meanwhile. A job of a queue that prints to the
// printer itself keeps every channel out.
TEST(CupsJobOwner, OnlyTheServicesOwnWorkGetsPastItsOwnJob)
{
    const std::string reason = nuvtest::PrivateCupsd::unavailableReason();
    if (!reason.empty()) {
        NUVTEST_SKIP_UNLESS_CI(reason);
    }
    nuvtest::PrivateCupsd cupsd;
    cupsd.start();
    // The service's back end, here one that holds the job until the scheduler ends.
    nuvtest::TempDir dir;
    const std::string backend = dir.path() + "/nuvsrv";
    {
        std::ofstream(backend) << "#!/bin/sh\n[ $# -eq 0 ] && exit 0\nexec sleep 600\n";
    }
    ::chmod(backend.c_str(), 0755);
    cupsd.installBackend("nuvsrv", backend);

    struct Case
    {
        const char* name;
        bool throughService;
        bool owned;
        bool reserves;
    };
    const std::vector<Case> cases = {
        {"the service's queue, the service's work", true, true, true},
        {"the service's queue, another program", true, false, false},
        {"a queue printing itself, the service's work", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nuvemu::Emulator emu;
        const std::string queue = c.throughService ? "nuvio-service" : "nuvio-direct";
        if (!c.throughService) {
            emu.printer().faultNext(Fault::noAnswer(60s));
        }
        cupsd.addQueue(queue, (c.throughService ? "nuvsrv:/" : "") + emu.uri(), "");
        cupsd.submitJob(queue);
        cupsd.waitForState(queue, nuvtest::PrivateCupsd::kProcessing);
        if (!c.throughService) {
            // The queue's own back end holds its exchange with the printer.
            ASSERT_TRUE(emu.printer().waitForExchanges(1, 10s));
        }
        emu.printer().clearRecord();

        auto io = iotest::ipIo(emu.uri());
        io->ioSetServiceQueueJobsOwned(c.owned);
        const int reserved = io->ioReservePrinter(77, 5000, false);
        if (c.reserves) {
            EXPECT_EQ(reserved, 77);
            EXPECT_EQ(emu.printer().session(), 77);
            EXPECT_EQ(io->ioReleasePrinter(false), 0);
        } else {
            EXPECT_EQ(reserved, NUVARA_RC_PRINTER_EBUSY);
            EXPECT_EQ(emu.printer().session(), 0);
        }
        cupsd.removeQueue(queue);
    }
}
