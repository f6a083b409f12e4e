// Cleaning sequences, parallel mode, indenting, printer events and login of
// the text-protocol connection, against the printer emulator (and the
// service stand-in for the events of a supervised printer).

#include <nuvara/c/nuvara_mag.h>
#include <nuvara/c/nuvara_rc.h>
#include <nuvara/com/info/CleaningInfo.h>

#include "ConnectionTestSupport.h"
#include "ServicePrinterSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <thread>

using nuvemu::Fault;
using Strings = std::vector<std::string>;

// Fixture for the device functions. A test sets status flags on the emulated printer, calls the
// connection and compares both the commands sent and the state the emulator ended up in, so a
// command that is sent but has no effect is noticed too.
class NuvConnectionDevice : public conntest::EmulatorConnection
{
protected:
    // The printer's status words with exactly these flags; a connection
    // given reads them at once, so that its status cache (200 ms) does not
    // answer with the words from before.
    void withFlags(const std::vector<nuvara_flag_e>& flags, nuvara::NuvConnection* connection = nullptr)
    {
        // The flags are turned into words by the library's own status class, so tests name flags
        // and need not know which word or bit they occupy. Flags that are not listed are off, the
        // option flags included.
        nuvara::NuvHwStatus status;
        for (nuvara_flag_e flag : flags) {
            status.set(flag, true);
        }
        printer().update([&status](nuvemu::PrinterState& s) {
            s.status = nuvemu::StatusWords{status.cfg(),
                                           status.inf(),
                                           status.war(),
                                           status.err(),
                                           {status.ex1(), status.ex2(), status.ex3(), status.ex4()},
                                           4};
        });
        // A fatal assertion in a helper leaves only the helper. The test goes on, but is already
        // marked as failed.
        if (connection != nullptr) {
            ASSERT_EQ(connection->getStatus(nullptr, nuvara::Connection::STATUS_MODE_FRESH, 30000), 0);
        }
    }

    // The commands without the status reads of the option checks and
    // without these.
    Strings commands(const Strings& but = {})
    {
        // Status reads are always dropped, because whether one is sent depends on the age of the
        // cache and not on the function under test.
        Strings out;
        for (const std::string& c : sent()) {
            if (c != "Rpst" && std::find(but.begin(), but.end(), c) == but.end()) {
                out.push_back(c);
            }
        }
        return out;
    }

    // The card moves under software error management.
    Strings commandsBut() { return commands({"Rem;1", "Pem;2", "Pem;0"}); }

    // The status cannot be read: reads go to "Rpst", which the printer drops,
    // once the cached status is too old to answer (200 ms).
    void statusUnreadable()
    {
        // Advancing the manual clock by 250 ms makes the cached status too old without any real
        // waiting. Without this step the old words would still answer and the fault would not be
        // met.
        clock_.advance(std::chrono::milliseconds(250));
        io_->ioSetReadStatusEnabled(false);
        printer().faultAlways(Fault::reset(), "Rpst");
    }

    static nuvara_indent_data_s indent(const char* text, int offset = 0, int spacing = 0)
    {
        // The structure starts zeroed and at most size - 1 bytes are copied, so the text is
        // terminated even when the source is too long. Tests for unterminated text must fill the
        // array themselves.
        nuvara_indent_data_s data{};
        std::strncpy(data.text, text, sizeof data.text - 1);
        data.offset = offset;
        data.spacing = spacing;
        return data;
    }
};

// ------------------------------------------------------------------ cleaning

TEST_F(NuvConnectionDevice, CleanSequenceCommandsAndRefusals)
{
    struct Case
    {
        nuvara_clean_sequence_e sequence;
        bool brisca;
        bool ready;
        bool laminator;
        int rc;
        const char* command; // nullptr: nothing sent
    };
    using S = nuvara_clean_sequence_e;
    // The model decides the command and whether the sequence exists. Full cleaning is refused on
    // Brisca and feeder cleaning elsewhere, while the T-card and adhesive sequences differ only in
    // the text sent. The laminator sequence depends on the option flag instead. A supported
    // sequence on a printer that is not ready asks for action and sends nothing.
    const Case cases[] = {
        {NUVARA_CLEAN_SEQUENCE_FULL, false, true, false, 0, "Scp;a"},
        {NUVARA_CLEAN_SEQUENCE_FULL, false, false, false, NUVARA_RC_ENEEDACTION, nullptr},
        {NUVARA_CLEAN_SEQUENCE_FULL, true, true, false, NUVARA_RC_EUNSUPPORTED, nullptr},
        {NUVARA_CLEAN_SEQUENCE_TCARD, false, true, false, 0, "Scp;T card"},
        {NUVARA_CLEAN_SEQUENCE_TCARD, true, true, false, 0, "Scp;t card"},
        {NUVARA_CLEAN_SEQUENCE_TCARD, false, false, false, NUVARA_RC_ENEEDACTION, nullptr},
        {NUVARA_CLEAN_SEQUENCE_ADHESIVE, false, true, false, 0, "Scp;Adhesive card"},
        {NUVARA_CLEAN_SEQUENCE_ADHESIVE, true, true, false, 0, "Scp;a card"},
        {NUVARA_CLEAN_SEQUENCE_ADHESIVE, true, false, false, NUVARA_RC_ENEEDACTION, nullptr},
        {NUVARA_CLEAN_SEQUENCE_LAMINATOR, false, true, true, 0, "Scp;l"},
        {NUVARA_CLEAN_SEQUENCE_LAMINATOR, false, false, true, NUVARA_RC_ENEEDACTION, nullptr},
        {NUVARA_CLEAN_SEQUENCE_LAMINATOR, false, true, false, NUVARA_RC_EUNSUPPORTED, nullptr},
        {NUVARA_CLEAN_SEQUENCE_FEEDER, true, true, false, 0, "Scp;feeder"},
        {NUVARA_CLEAN_SEQUENCE_FEEDER, true, false, false, NUVARA_RC_ENEEDACTION, nullptr},
        {NUVARA_CLEAN_SEQUENCE_FEEDER, false, true, false, NUVARA_RC_EUNSUPPORTED, nullptr},
        {static_cast<S>(5), false, true, true, NUVARA_RC_EUNDEFINED, nullptr},
    };
    auto connection = connect();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sequence) + (c.brisca ? " brisca" : "") + (c.ready ? " ready" : "") +
                     (c.laminator ? " laminator" : ""));
        std::vector<nuvara_flag_e> flags;
        if (c.ready) {
            flags.push_back(NUVARA_INF_READY_FOR_CLEANING);
        }
        if (c.laminator) {
            flags.push_back(NUVARA_CFG_LAMINATOR);
        }
        // All cases share one connection, so the status must be read afresh here; otherwise a case
        // could be judged by the flags of the one before.
        withFlags(flags, connection.get());
        // Cleared so that a refused case, which expects an empty value, does not see the sequence
        // left by an earlier success.
        printer().update([](nuvemu::PrinterState& s) { s.lastCleaning.clear(); });
        io_->ioSetMarkModel(NUVARA_MARK_NUVARA, c.brisca ? NUVARA_MODEL_BRISCA : NUVARA_MODEL_CORVEL_2);
        printer().clearRecord();
        EXPECT_EQ(connection->cleanSequence(c.sequence, 30000), c.rc);
        EXPECT_EQ(commands(), c.command ? Strings{c.command} : Strings{});
        EXPECT_EQ(printer().state().lastCleaning, c.command ? c.command : "");
    }
}

TEST_F(NuvConnectionDevice, CleanSequenceReplies)
{
    withFlags({NUVARA_INF_READY_FOR_CLEANING});
    auto connection = connect();
    struct Case
    {
        const char* reply;
        int rc;
    };
    // Success is exactly "OK". A reply that is neither that nor a known error gives its own
    // length, so "OK2" returns 3: callers must compare with 0 and not just test for negative
    // values.
    const Case cases[] = {
        {"OK", 0},
        {"ERR CLEANING", NUVARA_RC_EUNSUPPORTED},
        {"BUSY", 4}, // the reply's length: the printer did not confirm
        {"OK2", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        printer().setReply("Scp", c.reply);
        EXPECT_EQ(connection->cleanSequence(NUVARA_CLEAN_SEQUENCE_TCARD, 30000), c.rc);
    }
    printer().faultOn("Scp", Fault::reset());
    EXPECT_LT(connection->cleanSequence(NUVARA_CLEAN_SEQUENCE_TCARD, 30000), 0);
}

TEST_F(NuvConnectionDevice, CleanSequenceNeedsTheStatus)
{
    withFlags({NUVARA_INF_READY_FOR_CLEANING});
    auto connection = connect();
    statusUnreadable();
    // Unlike the indenting functions, cleaning does not go on without a status, because readiness
    // cannot be confirmed. Nothing but status reads is sent.
    EXPECT_EQ(connection->cleanSequence(NUVARA_CLEAN_SEQUENCE_TCARD, 30000), NUVARA_RC_EUNDEFINED);
    EXPECT_EQ(commands(), Strings{});
}

// A full cleaning runs longer than the others: it gets twice the time.
TEST_F(NuvConnectionDevice, FullCleaningGetsTwiceTheTimeOut)
{
    withFlags({NUVARA_INF_READY_FOR_CLEANING});
    auto connection = connect();
    printer().faultAlways(Fault::delay(std::chrono::milliseconds(1000)), "Scp");
    // The reply takes 1000 ms. A T-card cleaning gives up after the 700 ms it was given, while the
    // full cleaning waits up to 1400 ms and gets its answer.
    EXPECT_LT(connection->cleanSequence(NUVARA_CLEAN_SEQUENCE_TCARD, 700), 0);
    EXPECT_EQ(connection->cleanSequence(NUVARA_CLEAN_SEQUENCE_FULL, 700), 0);
}

// The counters the printer keeps show the cleaning that was run.
TEST_F(NuvConnectionDevice, CleaningShowsInTheCounters)
{
    withFlags({NUVARA_INF_READY_FOR_CLEANING, NUVARA_INF_CLEANING_REQUIRED});
    auto connection = connect();
    ASSERT_EQ(connection->cleanSequence(NUVARA_CLEAN_SEQUENCE_ADHESIVE, 30000), 0);
    nuvara::CleaningInfo info;
    ASSERT_EQ(connection->getCleaningInfo(&info, NUVARA_CACHE_WRITE), 0);
    // An adhesive cleaning ends with 13 regular and 3 advanced cleanings, the full one in the next
    // test with 12 and 4, so the two kinds go to different counters.
    EXPECT_EQ(info.regularCleaningCount, 13);
    EXPECT_EQ(info.advancedCleaningCount, 3);
    // The card count starts again at 0 after the cleaning, which leaves the whole 1000 cards
    // before the next warning.
    EXPECT_EQ(info.cardCount, 0);
    EXPECT_EQ(info.cardCountBeforeWarning, 1000);
    nuvara::NuvHwStatus status;
    // A fresh read is needed, as the cached words may date from before the cleaning, when the
    // request for it was still on.
    ASSERT_EQ(connection->getStatus(&status, nuvara::Connection::STATUS_MODE_FRESH, 30000), 0);
    EXPECT_FALSE(status.isOn(NUVARA_INF_CLEANING_REQUIRED));
    EXPECT_TRUE(status.isOn(NUVARA_INF_READY_FOR_CLEANING));
}

// Older firmware knows only the single counters; they show the cleaning too.
TEST_F(NuvConnectionDevice, CleaningShowsInTheSingleCountersOfOlderFirmware)
{
    // The profile comes first and the flags after it, so that the status set here is the one in
    // force when the connection is made.
    printer().applyProfile(nuvemu::PrinterProfile::loadNamed("old-firmware"));
    withFlags({NUVARA_INF_READY_FOR_CLEANING});
    auto connection = connect();
    ASSERT_EQ(connection->cleanSequence(NUVARA_CLEAN_SEQUENCE_FULL, 30000), 0);
    nuvara::CleaningInfo info;
    ASSERT_EQ(connection->getCleaningInfo(&info, NUVARA_CACHE_WRITE), 0) << logText();
    const Strings asked = sent();
    // "Rco;s;1" shows that the single counters were asked for. The values below would not tell by
    // themselves which way they were read.
    EXPECT_NE(std::find(asked.begin(), asked.end(), "Rco;s;1"), asked.end());
    EXPECT_EQ(info.totalCardCount, 123456);
    EXPECT_EQ(info.regularCleaningCount, 12);
    EXPECT_EQ(info.advancedCleaningCount, 4);
    EXPECT_EQ(info.warningThreshold, 1000);
    EXPECT_EQ(info.warrantyLostThreshold, 5000);
    // The remaining count follows from the two others: a threshold of 1000 less 0 cards since the
    // cleaning.
    EXPECT_EQ(info.cardCountBeforeWarning, 1000);
    EXPECT_EQ(info.cardCount, 0);
}

// ------------------------------------------------------------ parallel mode

TEST_F(NuvConnectionDevice, ParallelModeSetAndReadBack)
{
    auto connection = connect();
    bool on = false;
    ASSERT_EQ(connection->setParallelMode(true, 30000), 0);
    EXPECT_EQ(printer().state().parallelMode, "A");
    ASSERT_EQ(connection->getParallelMode(&on, 30000), 0);
    EXPECT_TRUE(on);
    ASSERT_EQ(connection->setParallelMode(false, 30000), 0);
    EXPECT_EQ(printer().state().parallelMode, "S");
    ASSERT_EQ(connection->getParallelMode(&on, 30000), 0);
    EXPECT_FALSE(on);
    EXPECT_EQ(commands(), (Strings{"Plpm;A", "Rlpm", "Plpm;S", "Rlpm"}));

    struct Case
    {
        const char* reply;
        bool on;
    };
    // Upper and lower case are both understood, and "Auto" counts as on through its first letter.
    // The unknown "X" reads as off and is no error.
    for (const Case& c : {Case{"a", true}, Case{"Auto", true}, Case{"s", false}, Case{"X", false}}) {
        SCOPED_TRACE(c.reply);
        printer().setReply("Rlpm", c.reply);
        // The variable starts with the opposite of the expected value, so a call that returns 0
        // without writing it fails the check.
        on = !c.on;
        EXPECT_EQ(connection->getParallelMode(&on, 30000), 0);
        EXPECT_EQ(on, c.on);
    }
}

TEST_F(NuvConnectionDevice, ParallelModeFailures)
{
    auto connection = connect();
    EXPECT_EQ(connection->getParallelMode(nullptr, 30000), NUVARA_RC_EPARAMS);

    bool on = true;
    printer().faultOn("Rlpm", Fault::reset());
    EXPECT_LT(connection->getParallelMode(&on, 30000), 0);
    // A failed read sets the output to false, unlike the tray reads of this connection, which
    // leave theirs alone. The old value is lost, so only the return code tells off from unknown.
    EXPECT_FALSE(on);

    printer().setReply("Plpm;A", "ERR BAD PARAMETER");
    EXPECT_EQ(connection->setParallelMode(true, 30000), NUVARA_RC_EUNDEFINED);
    // The 8-byte reply buffer keeps seven characters.
    EXPECT_TRUE(logged("Error|Unexpected reply when trying to set parallel mode: ERR BAD")) << logText();
    printer().faultOn("Plpm", Fault::reset());
    EXPECT_LT(connection->setParallelMode(false, 30000), 0);
}

// ----------------------------------------------------------------- indenting

TEST_F(NuvConnectionDevice, IndentOffsetAndSpacing)
{
    withFlags({NUVARA_CFG_INDENTING});
    auto connection = connect();
    EXPECT_EQ(connection->getIndentOffset(), 12);
    EXPECT_EQ(connection->getIndentSpacing(), 3);
    // The record holds just the two reads; the check for the option shows only as a status read,
    // which commands() leaves out.
    EXPECT_EQ(commands(), (Strings{"Rindent;Offset;1", "Rindent;Spacing;1"}));

    printer().faultOn("Rindent", Fault::reset());
    EXPECT_LT(connection->getIndentOffset(), 0);

    // Passing the connection refreshes its cache, so the option is seen to be gone at once.
    withFlags({}, connection.get());
    printer().clearRecord();
    EXPECT_EQ(connection->getIndentOffset(), NUVARA_RC_EUNSUPPORTED);
    EXPECT_EQ(connection->getIndentSpacing(), NUVARA_RC_EUNSUPPORTED);
    EXPECT_EQ(commands(), Strings{});

    // An unreadable status does not stop them.
    statusUnreadable();
    // Only a status that was read and lacks the option refuses the call. When it cannot be read,
    // the printer is asked anyway and its answer counts.
    EXPECT_EQ(connection->getIndentSpacing(), 3);
}

TEST_F(NuvConnectionDevice, ExecIndentCommandForms)
{
    struct Case
    {
        int offset;
        int spacing;
        const char* job;
    };
    // Fields are added only for positive values. With an offset of 0 and a spacing of 3 the offset
    // field stays empty, "K 12;;3", so that the spacing keeps its place; negative values are left
    // out like zero.
    const Case cases[] = {
        {0, 0, "K 12"}, {5, 0, "K 12;5"}, {0, 3, "K 12;;3"}, {5, 3, "K 12;5;3"}, {-2, -1, "K 12"},
    };
    withFlags({NUVARA_CFG_INDENTING});
    auto connection = connect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.job);
        printer().clearRecord();
        nuvara_indent_data_s data = indent("K 12", c.offset, c.spacing);
        ASSERT_EQ(connection->execIndent(&data, 30000), 0);
        // The card is brought to the indenting position first; then it is there.
        const bool moved = &c == &cases[0];
        // Only the first case needs the move. The loop variable is a reference into the array, so
        // comparing addresses identifies that case. "Pindent" hands over the text and "Sindent"
        // starts the work.
        EXPECT_EQ(commandsBut(), moved ? (Strings{"Siind", "Pindent;" + std::string(c.job), "Sindent"})
                                       : (Strings{"Pindent;" + std::string(c.job), "Sindent"}));
        EXPECT_EQ(printer().state().indented.back(), c.job);
    }
    EXPECT_EQ(printer().state().indented.size(), 5u);
}

TEST_F(NuvConnectionDevice, ExecIndentReplies)
{
    // With the card already reported in position no "Siind" is sent, so the lists below hold the
    // indenting commands alone.
    withFlags({NUVARA_CFG_INDENTING, NUVARA_INF_CARD_INDENTING});
    auto connection = connect();
    nuvara_indent_data_s data = indent("AB");
    struct Case
    {
        const char* pindent;
        const char* sindent;
        int rc;
        Strings commands;
    };
    // "OKAY" is refused, so the reply must match as a whole. If the text is not accepted,
    // "Sindent" must not follow, or the printer would start on a text it never confirmed.
    const Case cases[] = {
        {"ERR BAD PARAMETER", "OK", NUVARA_RC_EUNDEFINED, {"Pindent;AB"}},
        {"OKAY", "OK", NUVARA_RC_EUNDEFINED, {"Pindent;AB"}},
        {"OK", "ERROR MECA", NUVARA_RC_EUNDEFINED, {"Pindent;AB", "Sindent"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pindent) + "/" + c.sindent);
        printer().setReply("Pindent", c.pindent);
        printer().setReply("Sindent", c.sindent);
        printer().clearRecord();
        EXPECT_EQ(connection->execIndent(&data, 30000), c.rc);
        EXPECT_EQ(commands(), c.commands);
    }
    printer().resetCommands();
    printer().faultOn("Sindent", Fault::reset());
    EXPECT_LT(connection->execIndent(&data, 30000), 0);

    // A card that cannot be brought into position is not indented.
    withFlags({NUVARA_CFG_INDENTING}, connection.get());
    printer().setReply("Siind", "ERROR MECA");
    printer().clearRecord();
    EXPECT_EQ(connection->execIndent(&data, 30000), NUVARA_RC_CARD_ERROR);
    EXPECT_EQ(commandsBut(), Strings{"Siind"});
}

TEST_F(NuvConnectionDevice, ExecIndentWithoutOptionOrStatus)
{
    withFlags({});
    auto connection = connect();
    nuvara_indent_data_s data = indent("AB");
    // A readable status without the option ends the call before the card is touched. The second
    // half has no status to read, and there the job goes ahead.
    EXPECT_EQ(connection->execIndent(&data, 30000), NUVARA_RC_EUNSUPPORTED);
    EXPECT_EQ(commands(), Strings{});

    // Without a status the card position is unknown: it is moved first.
    statusUnreadable();
    EXPECT_EQ(connection->execIndent(&data, 30000), 0);
    EXPECT_EQ(printer().state().lastCardMove, "Siind");
    EXPECT_EQ(printer().state().indented, Strings{"AB"});
}

// The text goes into the command: one that could end it or add fields to it
// is refused before the printer hears anything, and card data stays out of
// the log above trace level.
TEST_F(NuvConnectionDevice, ExecIndentRefusesTextThatCouldCarryCommands)
{
    // Option and card position are both in order, so the refusals can only come from the text.
    withFlags({NUVARA_CFG_INDENTING, NUVARA_INF_CARD_INDENTING});
    auto connection = connect();
    const char* bad[] = {"AB;5", "AB\rSrs", "AB\nSrs", "AB\x1bSrs", ";"};
    // Counting exchanges is stricter than comparing commands: it shows that not even a status read
    // goes out for a refused text, for one without a terminator or for a null pointer.
    const std::size_t before = printer().exchangeCount();
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        nuvara_indent_data_s data = indent(text);
        EXPECT_EQ(connection->execIndent(&data, 30000), NUVARA_RC_EPARAMS);
    }
    nuvara_indent_data_s unterminated{};
    // Every byte is filled, so the text has no end inside its array and must be refused without
    // reading beyond it.
    std::memset(unterminated.text, 'A', sizeof unterminated.text);
    EXPECT_EQ(connection->execIndent(&unterminated, 30000), NUVARA_RC_EPARAMS);
    EXPECT_EQ(connection->execIndent(nullptr, 30000), NUVARA_RC_EPARAMS);
    EXPECT_EQ(printer().exchangeCount(), before);
    EXPECT_TRUE(logged("Error|indent text refused")) << logText();

    nuvara_indent_data_s data = indent("CARDHOLDER 4711");
    ASSERT_EQ(connection->execIndent(&data, 30000), 0);
    std::istringstream lines(logText());
    for (std::string line; std::getline(lines, line);) {
        if (line.find("CARDHOLDER") != std::string::npos) {
            // Searching backwards from position 0 can match only at the start of the line, so this
            // checks that the line is a trace line.
            EXPECT_EQ(line.rfind("Trace|", 0), 0u) << line;
        }
    }
    // The longest text that fits its array goes whole.
    nuvara_indent_data_s longest{};
    // One byte is left for the terminator, so this is the upper limit that is still accepted; one
    // more character gives the refused case above.
    std::memset(longest.text, 'B', sizeof longest.text - 1);
    ASSERT_EQ(connection->execIndent(&longest, 30000), 0);
    EXPECT_EQ(printer().state().indented.back(), std::string(sizeof longest.text - 1, 'B'));
}

// ------------------------------------------------------- events and login

TEST_F(NuvConnectionDevice, EventsNeedSupervisionAndLoginNeedsHttp)
{
    auto connection = connect();
    // A recognisable starting value shows that a refused call does not touch the caller's string.
    std::string event = "unchanged";
    EXPECT_EQ(connection->getEvent(&event), NUVARA_RC_EUNSUPPORTED);
    EXPECT_EQ(event, "unchanged");
    EXPECT_EQ(connection->setEvent("ERR_COVER_OPEN", NUVARA_SERVICE_ACTION_OK), NUVARA_RC_EUNSUPPORTED);
    EXPECT_EQ(connection->login("admin", "secret"), NUVARA_RC_EUNSUPPORTED);
    EXPECT_EQ(connection->logout(), NUVARA_RC_EUNSUPPORTED);
    EXPECT_TRUE(logged("Warning|getEvent events are only available for supervised connections")) << logText();
    EXPECT_TRUE(logged("Warning|setEvent events are only available for supervised connections"));
    EXPECT_TRUE(logged("Warning|login authentication is only supported with HTTP connections"));
    EXPECT_TRUE(logged("Warning|logout authentication is only supported with HTTP connections"));
    // The refusals are decided from the kind of connection alone, before any exchange with the
    // printer.
    EXPECT_EQ(printer().exchangeCount(), 0u);
}

class NuvConnectionEvents : public statustest::LogCapture
{
protected:
    // The service printer is built from this directory, so the root must stay declared before it;
    // it is then also destroyed after it.
    nuvtest::TestRoot root_{"nuvevents"};
    srvtest::ServicePrinter supervised_{root_};
};

TEST_F(NuvConnectionEvents, EventsGoToTheServiceUnderThePrintersName)
{
    nuvtest::ServiceStandIn& service = supervised_.service();
    // The answer is the event's name, a colon and the actions on offer, separated by commas.
    // getEvent splits it: the name goes to the string and the actions become bits in the return
    // value, here OK and CANCEL together.
    service.answer("SUPERVISION.GetEvent", srvtest::ServiceAnswer::result("ERR_COVER_OPEN:OK,CANCEL"));
    service.answer("SUPERVISION.SetEvent", srvtest::ServiceAnswer::result("OK"));
    auto connection = supervised_.connect();

    std::string event;
    EXPECT_EQ(connection->getEvent(&event), NUVARA_SERVICE_ACTION_OK | NUVARA_SERVICE_ACTION_CANCEL);
    EXPECT_EQ(event, "ERR_COVER_OPEN");
    EXPECT_EQ(connection->getEvent(nullptr), NUVARA_RC_EPARAMS);

    EXPECT_EQ(connection->setEvent("ERR_COVER_OPEN", NUVARA_SERVICE_ACTION_CANCEL), 0);
    // An action the event does not offer is not sent.
    EXPECT_EQ(connection->setEvent("ERR_COVER_OPEN", NUVARA_SERVICE_ACTION_RETRY), NUVARA_RC_SVC_EACTION);
    const auto set = service.requests("SUPERVISION.SetEvent");
    // Two calls were made but one request arrived, which shows that the refused action did not
    // leave the library.
    ASSERT_EQ(set.size(), 1u);
    EXPECT_EQ(set[0].param("device"), srvtest::ServicePrinter::kPrinter);
    EXPECT_EQ(set[0].param("action"), "ERR_COVER_OPEN:CANCEL");
    for (const auto& get : service.requests("SUPERVISION.GetEvent")) {
        EXPECT_EQ(get.param("device"), srvtest::ServicePrinter::kPrinter);
    }
    // One read comes from getEvent and one from each of the two setEvent calls, which makes three.
    // The call with the null pointer is refused before it asks.
    EXPECT_EQ(service.requestCount("SUPERVISION.GetEvent"), 3u);

    service.answer("SUPERVISION.GetEvent", srvtest::ServiceAnswer::result("NONE"));
    // Having no event is reported by a code of its own, and the string still receives the
    // service's "NONE". Check the code before treating the string as an event name or the value as
    // action bits.
    EXPECT_EQ(connection->getEvent(&event), NUVARA_RC_SVC_NO_EVENT);
    EXPECT_EQ(event, "NONE");
    // The printer itself is never asked.
    EXPECT_EQ(supervised_.commands(), Strings{});
}
