// Status, state, error management, clearing errors, reset and the raw
// pass-throughs of the text-protocol connection against the printer emulator.

#include <nuvara/c/nuvara_rc.h>
#include <nuvara/com/HardwareStatus.h>

#include "ConnectionTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

using nuvara::HardwareStatus;
using nuvara::MajorState;
using nuvara::MinorState;
using nuvara::NuvConnection;
using nuvara::NuvHwStatus;
using nuvemu::Fault;
using Strings = std::vector<std::string>;
using namespace std::chrono_literals;

namespace {

// A status object of the other family.
class MontaroLikeStatus : public HardwareStatus
{
public:
    // The family handed to the base is what sets this class apart for the connection: getStatus()
    // fills a status of its own family and leaves this one alone. The three overrides are just
    // enough to make the class concrete.
    MontaroLikeStatus() : HardwareStatus(NUVARA_TYPE_MONTARO) {}
    bool isReadyToPrint() const override { return false; }
    bool isInErrorState() const override { return false; }
    bool isPrinting() const override { return false; }
};

} // namespace

// Adds a counter to the shared emulator fixture. The tests pair it with sent(): the counter shows
// whether a call reached the printer at all, and sent() shows which command texts went out.
class NuvConnectionStatus : public conntest::EmulatorConnection
{
protected:
    std::size_t exchangeCount() { return printer().exchanges().size(); }
};

TEST_F(NuvConnectionStatus, ModesChooseBetweenTheYoungStatusReadAndRequest)
{
    auto connection = connect();
    NuvHwStatus status;
    // Mode 0: the second call within 200 ms reuses the first one's status.
    ASSERT_EQ(connection->getStatus(&status, NuvConnection::STATUS_MODE_CACHED, 30000), 0);
    // The test never advances clock_ between these calls, so the first status is still young here
    // and the count below stays at 1.
    ASSERT_EQ(connection->getStatus(&status, NuvConnection::STATUS_MODE_CACHED, 30000), 0);
    EXPECT_EQ(exchangeCount(), 1u);
    EXPECT_EQ(iotest::statusOnlyExchanges(printer().exchanges()), 1u);
    EXPECT_EQ(status.cfg(), 0x08520400u);
    EXPECT_EQ(status.extensionCount(), 4);

    // Mode 1 reuses it too; mode 3 always reads; mode 2 always sends "Rpst".
    ASSERT_EQ(connection->getStatus(&status, NuvConnection::STATUS_MODE_READ, 30000), 0);
    EXPECT_EQ(exchangeCount(), 1u);
    ASSERT_EQ(connection->getStatus(&status, NuvConnection::STATUS_MODE_FRESH, 30000), 0);
    // The status is still young, so the step from 1 to 2 shows that mode 3 ignores its age.
    EXPECT_EQ(exchangeCount(), 2u);
    ASSERT_EQ(connection->getStatus(&status, NuvConnection::STATUS_MODE_REQUEST, 30000), 0);
    ASSERT_EQ(connection->getStatus(&status, NuvConnection::STATUS_MODE_REQUEST, 30000), 0);
    // Plain status reads carry no command text, so the two earlier exchanges are absent from this
    // list. Two entries for two calls show that a request is not answered from the kept status.
    EXPECT_EQ(sent(), (Strings{"Rpst", "Rpst"}));

    // Any other mode behaves like 0.
    ASSERT_EQ(connection->getStatus(&status, static_cast<NuvConnection::StatusMode>(9), 30000), 0);
    // One first read, one fresh read and two requests make 4. The call with mode 9 added nothing,
    // so it reused the young status as mode 0 would.
    EXPECT_EQ(exchangeCount(), 4u);
}

TEST_F(NuvConnectionStatus, WithoutStatusReads)
{
    auto connection = connect();
    io_->ioSetReadStatusEnabled(false);
    NuvHwStatus status;
    // Mode 1 has no fallback: with status reads switched off it reports the missing status and
    // sends nothing.
    EXPECT_EQ(connection->getStatus(&status, NuvConnection::STATUS_MODE_READ, 30000),
              NUVARA_RC_PRINTER_NOSTATUS);
    EXPECT_EQ(exchangeCount(), 0u);
    EXPECT_FALSE(connection->isReadStatusEnabled());
    // Mode 3 does fall back. It gets the same words by sending "Rpst" when the direct read is
    // switched off.
    ASSERT_EQ(connection->getStatus(&status, NuvConnection::STATUS_MODE_FRESH, 30000), 0);
    EXPECT_EQ(sent(), (Strings{"Rpst"}));
    EXPECT_EQ(status.cfg(), 0x08520400u);
}

TEST_F(NuvConnectionStatus, CopiesWordsIntoTheCallersStatusOnly)
{
    printer().update([](nuvemu::PrinterState& s) { s.status.err = 0x02000000u; });
    auto connection = connect();
    NuvHwStatus status;
    // The offline flag lives in the word kept by the software, so a copy of the printer's words
    // must leave it set.
    status.set(NUVARA_ESV_OFFLINE, true);
    ASSERT_EQ(connection->getStatus(&status, NuvConnection::STATUS_MODE_FRESH, 30000), 0);
    EXPECT_EQ(status.err(), 0x02000000u);
    EXPECT_TRUE(status.isOn(NUVARA_ESV_OFFLINE)); // the caller's own word

    // A status of another family is not an error. The call still reports success, but no word is
    // copied, and a null status is accepted in the same way.
    MontaroLikeStatus other;
    EXPECT_EQ(connection->getStatus(&other, NuvConnection::STATUS_MODE_FRESH, 30000), 0);
    EXPECT_EQ(other.err(), 0u);
    EXPECT_EQ(connection->getStatus(nullptr, NuvConnection::STATUS_MODE_FRESH, 30000), 0);

    // A failed read is the result and changes nothing.
    printer().faultNext(Fault::reset());
    NuvHwStatus untouched;
    // Mode 3 matters here: modes 0 and 1 could reuse the young status from the calls above and
    // never meet the fault.
    EXPECT_LT(connection->getStatus(&untouched, NuvConnection::STATUS_MODE_FRESH, 30000), 0);
    EXPECT_EQ(untouched.err(), 0u);
}

TEST_F(NuvConnectionStatus, HardwareStatusReadsThroughTheConnection)
{
    auto connection = connect();
    // build() hands over a raw pointer that the caller must delete, hence the unique_ptr. It
    // returns null when there is no connection to take the family from.
    std::unique_ptr<HardwareStatus> status(HardwareStatus::build(connection.get()));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->type(), NUVARA_TYPE_NUVARA);
    EXPECT_TRUE(status->updateWith(connection.get()));
    EXPECT_EQ(status->cfg(), 0x08520400u);
    EXPECT_FALSE(status->updateWith(nullptr));
    EXPECT_EQ(HardwareStatus::build(nullptr), nullptr);

    std::unique_ptr<HardwareStatus> allocated(connection->allocStatusPtr());
    ASSERT_NE(allocated, nullptr);
    EXPECT_EQ(allocated->type(), NUVARA_TYPE_NUVARA);
    // allocStatusPtr() gives a blank status of the right family. The zero word shows that it was
    // not filled from the printer.
    EXPECT_EQ(allocated->cfg(), 0u);

    clock_.advance(250ms); // past the cached status
    printer().faultAlways(Fault::reset());
    EXPECT_FALSE(status->updateWith(connection.get()));
}

TEST_F(NuvConnectionStatus, StatusEnableSendsTheCommand)
{
    // Switched off first, so that the check on statusEnabled below proves a change and not the
    // starting state.
    printer().setStatusEnabled(false);
    auto connection = connect();
    EXPECT_EQ(connection->statusEnable(), 0);
    EXPECT_EQ(sent(), (Strings{"Pps;1"}));
    EXPECT_TRUE(printer().state().statusEnabled);
}

TEST_F(NuvConnectionStatus, StateLoggedOnlyWhenItChanges)
{
    auto connection = connect();
    const std::string line = "Current printer state: READY:PRINTER_READY";
    MajorState major{};
    MinorState minor{};
    EXPECT_EQ(connection->getState(&major, &minor), 0);
    EXPECT_EQ(major, MajorState::READY);
    EXPECT_EQ(minor, MinorState::PRINTER_READY);
    EXPECT_TRUE(logged("Debug|" + line)) << logText();
    connection->getState(&major, &minor);
    const std::string text = logText();
    // The first and last positions are equal when the line occurs once; the check before the
    // second call already proved that it occurs at all.
    EXPECT_EQ(text.find(line), text.rfind(line)) << text;

    // A Kivra channel answers (OFF, PRINTER_STATUS_DISABLED): the state a
    // new connection starts from, so nothing is logged.
    auto kivra = connect();
    io_->ioSetIsKivra(true);
    // The call fails and still fills both outputs, so a caller sees OFF and not the READY left
    // from the first connection.
    EXPECT_EQ(kivra->getState(&major, &minor), NUVARA_RC_EUNSUPPORTED);
    EXPECT_EQ(major, MajorState::OFF);
    EXPECT_EQ(logText().find("Current printer state: OFF"), std::string::npos) << logText();
}

TEST_F(NuvConnectionStatus, ErrorManagement)
{
    auto connection = connect();
    nuvara_error_management_e mode{};
    for (int value : {0, 2, 38}) {
        printer().setErrorManagement(value);
        ASSERT_EQ(connection->getErrorManagement(&mode, 30000), 0) << value;
        EXPECT_EQ(mode, static_cast<nuvara_error_management_e>(value));
    }
    EXPECT_EQ(connection->getErrorManagement(nullptr, 30000), NUVARA_RC_EPARAMS);
    printer().setReply("Rem", "7");
    EXPECT_EQ(connection->getErrorManagement(&mode, 30000), -1);
    // An unknown value overwrites the caller's variable with -1, so the 38 from the last good read
    // does not linger.
    EXPECT_EQ(static_cast<int>(mode), -1);
    EXPECT_TRUE(logged("Error|unknown error management value: 7")) << logText();
    // Drops the scripted "Rem" reply, and the cleared record then makes sent() cover the setter
    // calls alone.
    printer().resetCommands();

    printer().clearRecord();
    EXPECT_EQ(connection->setErrorManagement(static_cast<nuvara_error_management_e>(1), 30000), -1);
    // Mode 38 can be read from a printer but not set. Both refusals happen before anything is
    // sent.
    EXPECT_EQ(connection->setErrorManagement(NUVARA_EM_38, 30000), -1);
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(logged("Debug|can't set error management value: 1")) << logText();
    EXPECT_EQ(connection->setErrorManagement(NUVARA_EM_SOFTWARE, 30000), 0);
    EXPECT_EQ(printer().state().errorManagement, 2);
    EXPECT_EQ(sent(), (Strings{"Pem;2"}));
    printer().setReply("Pem", "ERR BAD PARAMETER");
    EXPECT_EQ(connection->setErrorManagement(NUVARA_EM_PRINTER, 30000), NUVARA_RC_PRINTER_EREPLY);
    // An "ERR" reply gives the reply error code, while other unexpected text gives -1. "OKAY"
    // shows that beginning with "OK" is not enough.
    printer().setReply("Pem", "OKAY");
    EXPECT_EQ(connection->setErrorManagement(NUVARA_EM_PRINTER, 30000), -1);
}

TEST_F(NuvConnectionStatus, ClearingErrors)
{
    printer().update([](nuvemu::PrinterState& s) { s.status.err = 0x02000000u; });
    auto connection = connect();
    EXPECT_TRUE(connection->clearPrinterErrors());
    EXPECT_EQ(printer().state().status.err, 0u);
    // Two of these replies begin with "OK" and still count as failure, so the whole reply has to
    // match. A lost connection, tested after the loop, also ends as plain false.
    for (const char* reply : {"ERR UNKNOWN COMMAND", "OK then", "OKAY"}) {
        printer().setReply("Scs", reply);
        EXPECT_FALSE(connection->clearPrinterErrors()) << reply;
    }
    printer().faultOn("Scs", Fault::reset());
    EXPECT_FALSE(connection->clearPrinterErrors());
}

TEST_F(NuvConnectionStatus, ResetWaitsForThePrinterToGoDownAndComeBack)
{
    auto connection = connect();
    // 5 is neither of the values the call writes, so the 0 checked below proves that a refused
    // reset also sets the output.
    char timedOut = 5;
    EXPECT_FALSE(connection->resetPrinter(true, 1000, &timedOut));
    EXPECT_EQ(timedOut, 0);
    EXPECT_EQ(exchangeCount(), 0u);

    // The printer restarting: from its answer to "Srs" it drops every
    // connection, for three exchanges.
    std::atomic<bool> restarting{false};
    // Atomic, so that the observer may run on another thread than the test body, which reads the
    // counter afterwards.
    std::atomic<int> dropped{0};
    printer().setObserver([&](const nuvemu::Exchange& exchange, const nuvemu::PrinterState&) {
        const Strings commands = exchange.commands();
        if (!restarting && std::find(commands.begin(), commands.end(), "Srs") != commands.end()) {
            restarting = true;
            printer().faultAlways(Fault::reset());
        } else if (restarting && dropped < 3 && ++dropped == 3) {
            // The condition above counts 1, 2, 3 and enters here at 3, so the fourth attempt gets
            // an answer. The test for less than 3 then freezes the counter, which is why it is
            // exactly 3 at the end.
            printer().clearFaults();
        }
    });
    const int pausesBefore = clock_.sleeps();
    EXPECT_TRUE(connection->resetPrinter(false, 10000, &timedOut)) << logText();
    // The observer refers to local variables of this test, so it must be removed before they go
    // out of scope.
    printer().setObserver({});
    EXPECT_EQ(timedOut, 0);
    EXPECT_EQ(printer().state().resets, 1);
    EXPECT_EQ(dropped, 3);
    // It waited for the printer to go down, then to come back, 500 ms apart.
    const auto pauses = clock_.pauses();
    // Pauses taken before the reset, such as during connect(), are skipped so that they cannot be
    // counted as waiting.
    const auto resetPauses = std::count(pauses.begin() + pausesBefore, pauses.end(), 500ms);
    EXPECT_GE(resetPauses, 2);
    EXPECT_TRUE(connection->isOpen());
    // The release after "Srs" met the restarting printer: it kept the session.
    printer().releaseSession();

    // A printer that never stops answering: out of time.
    EXPECT_FALSE(connection->resetPrinter(false, 1200, &timedOut));
    EXPECT_EQ(timedOut, 1);
    // The output pointer is optional; running out of time is then reported by the false result
    // alone.
    EXPECT_FALSE(connection->resetPrinter(false, 1200, nullptr));

    printer().setReply("Srs", "ERR");
    EXPECT_FALSE(connection->resetPrinter(false, 1200, &timedOut));
    // The value was 1 from the earlier timeout. Writing 0 lets a caller tell a refused command
    // from a printer that ran out of time.
    EXPECT_EQ(timedOut, 0);
}

TEST_F(NuvConnectionStatus, RawPassThroughsHoldThePrinter)
{
    auto connection = connect();
    std::vector<std::string> replies;
    // The result is the number of commands answered, here 2, with the replies in the order sent.
    EXPECT_EQ(connection->sendCommands({"Rfv", "Rsn"}, &replies, 30000), 2);
    EXPECT_EQ(replies, (Strings{"5.1.14", "K2A00123"}));

    // Another program holds the printer: the reservation's code, nothing sent.
    printer().holdSession(4321, 0);
    // Without this, the "Rfv" sent above would still be in the record and the count of 0 below
    // would fail.
    printer().clearRecord();
    const int rc = connection->sendCommands({"Rfv"}, &replies, 1000);
    EXPECT_LT(rc, 0);
    // Raw writes go through the same reservation as commands, so both fail with the same code
    // while another session holds the printer.
    EXPECT_EQ(connection->blockingWrite("data", 4, 1000), rc);
    const Strings commands = printer().commands();
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "Rfv"), 0);
}

TEST_F(NuvConnectionStatus, IdentityAndFamily)
{
    auto connection = connect();
    EXPECT_EQ(connection->type(), NUVARA_TYPE_NUVARA);
    EXPECT_EQ(connection->model(), static_cast<nuvara_model_e>(35));
    EXPECT_EQ(connection->mark(), io_->mark());
    EXPECT_EQ(connection->nuvIo(), io_);
}
