// The scope guards of printer reservation and error management, the
// connection's commands that they wrap, and the error-management commands,
// against the printer emulator.

#include "com/ErrorManagementLocker.h"
#include "com/SessionLocker.h"
#include <nuvara/c/nuvara_rc.h>
#include <nuvara/com/NuvConnection.h>
#include <nuvara/com/io/NuvIpConnectionIo.h>

#include "EmulatorIoSupport.h"
#include "nuvtest/ManualClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

using iotest::Clock;
using nuvara::ErrorManagementLocker;
using nuvara::NuvConnection;
using nuvara::NuvIpConnectionIo;
using nuvara::SessionLocker;

namespace {

// The commands of a record without the reservations around each of them.
std::vector<std::string> withoutSessions(const std::vector<std::string>& commands)
{
    std::vector<std::string> out;
    // rfind() with position 0 tests for a prefix only. Both the reservation and the release
    // "Psid;0;45" begin with "Psid;", so both are left out.
    std::copy_if(commands.begin(), commands.end(), std::back_inserter(out),
                 [](const std::string& c) { return c.rfind("Psid;", 0) != 0; });
    return out;
}

// Fixture with one emulated printer and one connection to it. The order of the members matters:
// the connection is built from the emulator's address, so the emulator comes first, and it is
// destroyed after the connection.
class Lockers : public ::testing::Test
{
protected:
    nuvemu::Printer& printer() { return emu.printer(); }

    // The reservations' pauses and time-outs run on it: they pass at once.
    nuvtest::ManualClock clock;
    iotest::NoCupsServer noCups;
    nuvemu::Emulator emu;
    NuvConnection connection{iotest::ipIo(emu.uri())};
    // The same channel that the connection uses, not a second one: a session reserved through io
    // is also the connection's. The cast is unchecked and holds only while ipIo() delivers this
    // type of channel.
    NuvIpConnectionIo& io = static_cast<NuvIpConnectionIo&>(*connection.nuvIo());
    char reply[64] = {};
};

// A channel whose commands answer with an empty reply (as a channel through
// the service can), without any printer traffic.
class EmptyReplyIo : public NuvIpConnectionIo
{
public:
    using NuvIpConnectionIo::NuvIpConnectionIo;
    // Answers 0, the length of the empty reply, as a success. The check of replyMax keeps it from
    // writing into a buffer without room.
    int ioSendCommand(const char*, std::size_t, char* reply, std::size_t replyMax, int) override
    {
        if (replyMax > 0) {
            reply[0] = '\0';
        }
        return 0;
    }
};

} // namespace

TEST_F(Lockers, SessionLockerHoldsThePrinterForItsScope)
{
    {
        // The 0 does not ask for session number 0: the printer then holds a non-zero number, the
        // same one that the channel reports.
        SessionLocker locker(connection, 0, 5000);
        EXPECT_TRUE(locker.isReserved());
        EXPECT_EQ(locker.errorCode(), 0);
        EXPECT_NE(printer().session(), 0);
        EXPECT_EQ(printer().session(), io.ioCurrentSession());
    }
    EXPECT_EQ(printer().session(), 0);
    EXPECT_FALSE(io.ioIsReserved());
    const auto commands = printer().commands();
    // One command takes the reservation and one gives it back; session 0 in the second means that
    // nobody holds the printer.
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[1], "Psid;0;45");
}

TEST_F(Lockers, SessionLockerLeavesAnEarlierSessionHeld)
{
    ASSERT_EQ(io.ioReservePrinter(500, 5000, false), 500);
    printer().clearRecord();
    {
        SessionLocker locker(io, 0, 5000);
        EXPECT_TRUE(locker.isReserved());
    }
    // The locker found session 500 already held by this channel, so it sent nothing at either end
    // of its scope. Releasing here would take the printer from the caller that reserved it.
    EXPECT_TRUE(printer().commands().empty());
    EXPECT_EQ(printer().session(), 500);
    EXPECT_EQ(io.ioCurrentSession(), 500);
}

TEST_F(Lockers, FailedReservationLeavesTheLockerUnreservedAndReleasesNothing)
{
    printer().holdSession(4321);
    {
        SessionLocker locker(io, 0, 500);
        EXPECT_FALSE(locker.isReserved());
        EXPECT_EQ(locker.errorCode(), NUVARA_RC_SESSION_EBUSY);
    }
    // A release in this record would have ended session 4321, which belongs to someone else.
    EXPECT_TRUE(printer().commands().empty());
    EXPECT_EQ(printer().session(), 4321);
}

TEST_F(Lockers, WithoutSessionManagementThereIsNothingToReserve)
{
    io.ioSetSessionManagementOn(false, false);
    {
        SessionLocker locker(io, 0, 5000);
        // isReserved() here means that the caller may go ahead, not that the printer holds a
        // session.
        EXPECT_TRUE(locker.isReserved());
        EXPECT_EQ(locker.errorCode(), 0);
    }
    // A printer that sends no status cannot take part either.
    io.ioSetSessionManagementOn(true, false);
    // Session management was switched on again just before, so the missing status is the only
    // reason left for not reserving.
    io.ioSetReadStatusEnabled(false);
    {
        SessionLocker locker(io, 0, 5000);
        EXPECT_TRUE(locker.isReserved());
    }
    // Covers both lockers with their destructors: no exchange at all, not even a release.
    EXPECT_EQ(printer().exchangeCount(), 0u);
}

TEST_F(Lockers, ConnectionCommandReservesAroundItself)
{
    // A success gives the length of the reply, 6 for "5.1.14"; failures give an error code
    // instead.
    EXPECT_EQ(connection.sendCommand("Rfv", reply, sizeof reply, 5000), 6);
    EXPECT_STREQ(reply, "5.1.14");
    auto commands = printer().commands();
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].rfind("Psid;", 0), 0u);
    EXPECT_EQ(commands[1], "Rfv");
    EXPECT_EQ(commands[2], "Psid;0;45");

    // The form with a length sends only that many bytes.
    printer().clearRecord();
    // The 3 cuts "Rsnxyz" down to "Rsn", which is the command that the printer records.
    EXPECT_EQ(connection.sendCommand("Rsnxyz", 3, reply, sizeof reply, 5000), 8);
    EXPECT_STREQ(reply, "K2A00123");
    EXPECT_EQ(withoutSessions(printer().commands()), (std::vector<std::string>{"Rsn"}));

    // Inside a reservation of the caller's, only the command goes out.
    ASSERT_GT(connection.reservePrinter(0, 5000, false), 0);
    printer().clearRecord();
    EXPECT_EQ(connection.sendCommand("Rfv", reply, sizeof reply, 5000), 6);
    EXPECT_EQ(printer().commands(), (std::vector<std::string>{"Rfv"}));
    EXPECT_EQ(connection.releasePrinter(false), 0);
}

TEST_F(Lockers, ConnectionCommandOnABusyPrinterGivesTheReservationCode)
{
    printer().holdSession(4321);
    // Old content in the reply must not survive a failed command, where a caller might take it for
    // an answer; the buffer is expected to be empty afterwards.
    std::strcpy(reply, "stale");
    const auto start = Clock::now();
    // The 30000 ms are for the command itself and do not lengthen the wait for the reservation.
    EXPECT_EQ(connection.sendCommand("Rfv", reply, sizeof reply, 30000), NUVARA_RC_SESSION_EBUSY);
    const double elapsed = iotest::msSince(start);
    EXPECT_GE(elapsed, 5000.0); // the command's reservation waits 5000 ms
    EXPECT_LE(elapsed, 5300.0); // then gives up after its last pause
    EXPECT_STREQ(reply, "");
    EXPECT_TRUE(printer().commands().empty());
}

TEST_F(Lockers, ErrorManagementLockerHandsErrorsToTheSoftwareForItsScope)
{
    {
        ErrorManagementLocker locker(connection, 30000);
        EXPECT_TRUE(locker.isLocked());
        EXPECT_EQ(locker.errorCode(), 0);
        EXPECT_EQ(printer().state().errorManagement, 2);
        // "Rem;1" reads the current mode, and "Pem;2" is sent only after that, so that the
        // destructor knows what to put back. The printer started with mode 0, hence "Pem;0" at the
        // end.
        EXPECT_EQ(withoutSessions(printer().commands()), (std::vector<std::string>{"Rem;1", "Pem;2"}));
    }
    EXPECT_EQ(withoutSessions(printer().commands()), (std::vector<std::string>{"Rem;1", "Pem;2", "Pem;0"}));
    EXPECT_EQ(printer().state().errorManagement, 0);
}

TEST_F(Lockers, ErrorManagementLockerLeavesOtherModesAlone)
{
    for (int mode : {2, 38}) {
        printer().setErrorManagement(mode);
        printer().clearRecord();
        {
            ErrorManagementLocker locker(connection, 30000);
            EXPECT_TRUE(locker.isLocked()) << mode;
        }
        // In these modes the locker counts as locked without switching, so there is nothing to
        // restore and its destructor sends nothing.
        EXPECT_EQ(withoutSessions(printer().commands()), (std::vector<std::string>{"Rem;1"})) << mode;
        EXPECT_EQ(printer().state().errorManagement, mode);
    }
}

TEST_F(Lockers, ErrorManagementLockerFailures)
{
    // Firmware that does not know the commands: nothing is switched, nothing restored.
    printer().setReply("Rem", "ERR UNKNOWN COMMAND");
    {
        ErrorManagementLocker locker(connection, 30000);
        EXPECT_FALSE(locker.isLocked());
        EXPECT_EQ(locker.errorCode(), NUVARA_RC_PRINTER_EREPLY);
    }
    // The mode could not be read, so there is no earlier value to restore, and neither "Pem;2" nor
    // a closing "Pem;0" appears.
    EXPECT_EQ(withoutSessions(printer().commands()), (std::vector<std::string>{"Rem;1"}));

    // The switch is refused: the error is kept, and the mode read is put back.
    printer().resetCommands();
    printer().setReply("Pem", "ERR BAD PARAMETER");
    printer().clearRecord();
    {
        ErrorManagementLocker locker(connection, 30000);
        EXPECT_EQ(locker.errorCode(), NUVARA_RC_PRINTER_EREPLY);
    }
    // "Pem;0" follows although "Pem;2" was refused: what counts for the restore is that the
    // earlier mode was read, not that the switch succeeded.
    EXPECT_EQ(withoutSessions(printer().commands()), (std::vector<std::string>{"Rem;1", "Pem;2", "Pem;0"}));

    // No printer.
    nuvtest::DeadPort refusing(nuvtest::DeadPort::Kind::Refusing);
    NuvConnection dead(iotest::ipIo(refusing.uri()));
    ErrorManagementLocker locker(dead, 5000);
    EXPECT_EQ(locker.errorCode(), NUVARA_RC_PRINTER_ENOCOM);
}

TEST_F(Lockers, GetErrorManagementReadsTheModeFromTheReply)
{
    // A null output is refused before anything is sent, as the exchange count shows.
    EXPECT_EQ(connection.getErrorManagement(nullptr, 5000), NUVARA_RC_EPARAMS);
    EXPECT_EQ(printer().exchangeCount(), 0u);

    const struct
    {
        const char* printerReply;
        int rc;
        int mode;
    } cases[] = {
        {"0", 0, 0},
        {"2", 0, 2},
        {"38", 0, 38},
        {" 2\r\n", 0, 2},
        {"2;1", 0, 2}, // the leading number counts
        {"1", NUVARA_RC_EUNDEFINED, -1},
        {"3", NUVARA_RC_EUNDEFINED, -1},
        {"-0", 0, 0},
        {"99999999999999999999", NUVARA_RC_EUNDEFINED, -1},
        {"abc", NUVARA_RC_EUNDEFINED, -1},
        {"ERR UNKNOWN COMMAND", NUVARA_RC_PRINTER_EREPLY, -1},
    };
    for (const auto& c : cases) {
        printer().setReply("Rem", c.printerReply);
        printer().clearRecord();
        // Starts with a valid mode, so the -1 expected after a failure must have been written by
        // the call.
        nuvara_error_management_e mode = NUVARA_EM_SOFTWARE;
        EXPECT_EQ(connection.getErrorManagement(&mode, 5000), c.rc) << c.printerReply;
        EXPECT_EQ(static_cast<int>(mode), c.mode) << c.printerReply;
        EXPECT_EQ(withoutSessions(printer().commands()), (std::vector<std::string>{"Rem;1"}));
    }
}

TEST_F(Lockers, SetErrorManagementSendsOnlyWhatCanBeSet)
{
    // 38 is accepted when read but cannot be set. -1 is what a failed read leaves in the mode, so
    // passing it on is refused too, before any traffic.
    for (int refused : {1, 38, -1, 3}) {
        EXPECT_EQ(connection.setErrorManagement(static_cast<nuvara_error_management_e>(refused), 5000),
                  NUVARA_RC_EUNDEFINED)
            << refused;
    }
    EXPECT_EQ(printer().exchangeCount(), 0u);

    EXPECT_EQ(connection.setErrorManagement(NUVARA_EM_SOFTWARE, 5000), 0);
    EXPECT_EQ(printer().state().errorManagement, 2);
    EXPECT_EQ(connection.setErrorManagement(NUVARA_EM_PRINTER, 5000), 0);
    EXPECT_EQ(printer().state().errorManagement, 0);
    EXPECT_EQ(withoutSessions(printer().commands()), (std::vector<std::string>{"Pem;2", "Pem;0"}));

    const struct
    {
        const char* printerReply;
        int rc;
    } cases[] = {
        {"ERR BAD PARAMETER", NUVARA_RC_PRINTER_EREPLY},
        {"ERR", NUVARA_RC_PRINTER_EREPLY},
        {"OKAY", NUVARA_RC_EUNDEFINED},
        {"NO", NUVARA_RC_EUNDEFINED},
    };
    // "OKAY" fails although it begins with OK, so a matching start is not enough for a success.
    // "ERR" counts as the printer's error even without a text after it.
    for (const auto& c : cases) {
        printer().setReply("Pem", c.printerReply);
        EXPECT_EQ(connection.setErrorManagement(NUVARA_EM_SOFTWARE, 5000), c.rc) << c.printerReply;
    }
}

TEST_F(Lockers, EmptyErrorManagementRepliesAreFailures)
{
    NuvConnection empty(std::make_unique<EmptyReplyIo>(emu.uri() + "?disableStatus=1"));
    // NUVARA_EM_PRINTER is mode 0, the number that a careless conversion of an empty text would
    // also give. The expected -1 shows that an empty reply is not taken for that mode.
    nuvara_error_management_e mode = NUVARA_EM_PRINTER;
    EXPECT_EQ(empty.getErrorManagement(&mode, 5000), NUVARA_RC_EUNDEFINED);
    EXPECT_EQ(static_cast<int>(mode), -1);
    EXPECT_EQ(empty.setErrorManagement(NUVARA_EM_SOFTWARE, 5000), NUVARA_RC_EUNDEFINED);
    // The locker reads the mode first, so the empty reply already fails there and it stays
    // unlocked.
    ErrorManagementLocker locker(empty, 5000);
    EXPECT_FALSE(locker.isLocked());
}
