/*
 * Drives the handler of one waiting event turn by turn and checks what it decides and what it asks
 * of the services. A test sets up a job with a device type, a checkpoint and an event, may record
 * an operator's answer in the event manager, and then hands a status reading to the handler. The
 * decision lands in an output structure, while a fake service object records printer actions,
 * spooler calls and notifications. Output, filter list, job data and recordings persist between
 * the turns of a test, so the tests reset what must not carry over.
 */
#include "nuvprint/print/job/unexpected/UnexpectedEventManager.h"
#include "nuvprint/print/job/unexpected/event/UnexpectedEvent.h"
#include <nuvcore/print/JobEvent.h>
#include <nuvcore/type/PrintJobCheckpointTypeEnum.h>
#include <nuvcore/type/dictionary/StringStringDictionary.h>
#include <nuvservice/nuvprint/print/job/unexpected/UnexpectedEventHandler.h>

#include <nuvtest/FakeHandlerServices.h>
#include <nuvtest/Files.h>
#include <nuvtest/LogCapture.h>
#include <nuvtest/ManualClock.h>
#include <nuvtest/TestRoot.h>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace ue = nuvprint::job::unexpected;
using A = nuvcore::type::ActionEventTypeEnum;
using E = nuvcore::type::UnexpectedEventEnum;
using Handler = ue::UnexpectedEventHandler;
using namespace std::chrono_literals;

namespace {

// Common start of the expected notifications; the text after it carries a (Manual) or (Automatic)
// mark where there is one.
const std::string Info = "Notification action: ";

class UnexpectedEventHandlerTest : public ::testing::Test
{
protected:
    // A job of the family at the checkpoint, waiting on `event`.
    void job(int deviceType, int checkpointType, E event)
    {
        // A second call replaces the manager, which also drops an answer recorded for the earlier
        // event.
        manager.reset(ue::UnexpectedEventManagerFactory::Build(nullptr, nullptr));
        manager->Initialize(&printer, deviceType);
        // This event is a local that dies when job returns, so the manager must not depend on its
        // address afterwards.
        ue::event::UnexpectedEvent waiting(
            event, nuvcore::print::JobEventFactory::build(static_cast<nuvcore::type::print::EventType>(6),
                                                          printer, nullptr));
        manager->SetUnexpectedEvent(&waiting);
        // The context holds plain pointers into the fixture. The one to the manager has to be
        // renewed here, because the reset above destroyed the object that it pointed to before.
        context.deviceType = deviceType;
        context.checkpointType = checkpointType;
        context.jobData = &jobData;
        context.eventManager = manager.get();
        context.services = &services;
        // turn and answer both read this, so they address the event that job installed last.
        waitingOn = event;
    }
    // A reading of a supervised, reachable printer with `statuses` raised as well.
    static ue::DeviceStatusMap reachable(std::vector<int> statuses = {})
    {
        ue::DeviceStatusMap map;
        // The connectivity checks want these two; a reading without them would count as a lost
        // printer and hide the condition under test.
        for (int status : {2, 4})
            map.set(static_cast<nuvcore::type::DeviceStatusEnum>(status), true);
        for (int status : statuses)
            map.set(static_cast<nuvcore::type::DeviceStatusEnum>(status), true);
        return map;
    }
    // Nothing is cleared here: a test with several turns assigns a new output where the old one
    // would disturb the checks.
    void turn(const ue::DeviceStatusMap* map) { Handler::handle(waitingOn, output, context, map, filtered); }
    void answer(A action) { ASSERT_EQ(manager->SetEventAction(waitingOn, action), 0); }

    std::string printer = "Brisca";
    nuvcore::type::dictionary::StringStringDictionary jobData;
    std::unique_ptr<ue::IUnexpectedEventManager> manager;
    nuvtest::FakeHandlerServices services;
    // Nothing in this fixture receives the clock, yet the handler's pauses turn up in its list,
    // where the recovery and retry tests read them.
    nuvtest::ManualClock clock;
    ue::UnexpectedEventContext context;
    ue::UnexpectedEventHandlerOutput output;
    std::vector<E> filtered;
    E waitingOn = E::NONE;
};

} // namespace

TEST_F(UnexpectedEventHandlerTest, NothingHappensWithoutAnswerOrCorrection)
{
    jobData.add("DeviceName", printer);
    job(2, ue::checkpoint::BEFORECARDPRINT, E::DEF_NO_RIBBON);
    // Status 125 keeps the ribbon condition raised, so the wait is neither answered nor corrected.
    const auto map = reachable({125});
    turn(&map);
    EXPECT_FALSE(output.handled);
    EXPECT_FALSE(output.pass);
    EXPECT_FALSE(output.evaluateAgain);
    EXPECT_TRUE(services.notified.empty());
    EXPECT_TRUE(services.actions.empty());
}

TEST_F(UnexpectedEventHandlerTest, OkOnAFilterableEvent)
{
    job(2, ue::checkpoint::BEFORECARDPRINT, E::INF_WRONG_ZONE_ALERT);
    answer(A::OK);
    const auto map = reachable({108});
    turn(&map);
    EXPECT_TRUE(output.handled);
    EXPECT_TRUE(output.pass);
    EXPECT_TRUE(output.evaluateAgain);
    // OK doesn't clear the condition, as 108 is still raised. The event goes on the filter list
    // instead, and evaluateAgain asks for a further evaluation that can skip it.
    EXPECT_EQ(filtered, std::vector<E>{E::INF_WRONG_ZONE_ALERT});
    EXPECT_EQ(services.notified, std::vector<std::string>{Info + "(Manual) Ok"});
    EXPECT_EQ(services.types, std::vector<int>{6});
}

TEST_F(UnexpectedEventHandlerTest, CancelDuringOfflineAndOnAWarning)
{
    jobData.add("DeviceName", printer);
    // The grouping comma is dropped on the way to the spooler, which is asked about job 1234.
    jobData.add("OsJobId", "1,234");
    job(2, ue::checkpoint::BEFORECARDPRINT, E::PRINTER_OFFLINE);
    answer(A::CANCEL);
    ue::DeviceStatusMap offline = {{static_cast<nuvcore::type::DeviceStatusEnum>(5), true}};
    turn(&offline);
    EXPECT_TRUE(output.handled);
    EXPECT_FALSE(output.pass);
    EXPECT_EQ(output.resultCode, 62);
    // The spooler is first asked whether the job is already being deleted; since it isn't, the
    // handler requests the deletion itself.
    EXPECT_EQ(services.deletingQueries, std::vector<std::string>{"Brisca 1234"});
    EXPECT_EQ(services.spoolerDeletes, std::vector<std::string>{"Brisca 1234 now"});
    EXPECT_TRUE(services.actions.empty()) << "no printer cancel while offline";
    EXPECT_EQ(services.notified, std::vector<std::string>{Info + "(Manual) Cancel job"});

    // Assignment wipes the recordings but keeps the object in place, so the pointer in the context
    // stays valid.
    services = {};
    output = {};
    // The same answer on a ribbon condition with the printer reachable: now the printer is sent a
    // cancel too, and the spooler job is deleted when completed instead of at once.
    job(2, ue::checkpoint::BEFORECARDPRINT, E::DEF_NO_RIBBON);
    answer(A::CANCEL);
    const auto map = reachable({125});
    turn(&map);
    EXPECT_EQ(output.resultCode, 62);
    EXPECT_EQ(services.actions, std::vector<int>{ue::action::PJCAT_CANCEL_JOB});
    EXPECT_EQ(services.spoolerDeletes, std::vector<std::string>{"Brisca 1234 when completed"});
}

TEST_F(UnexpectedEventHandlerTest, SpoolerJobNumbers)
{
    // 12a is not a number, so the turn ends early with result 62 and an error in the log, before
    // any spooler query, notification or printer action.
    jobData.add("OsJobId", "12a");
    jobData.add("DeviceName", "Brisca");
    job(2, ue::checkpoint::BEFORECARDPRINT, E::DEF_NO_RIBBON);
    const auto map = reachable({125});
    {
        // The log lives in a temporary directory of this block and has to be read before the block
        // ends.
        nuvtest::TempDir dir;
        const std::string log = dir.path() + "/log";
        nuvtest::LogCapture capture(log, Poco::Message::PRIO_TRACE, "%q %t", Poco::Message::PRIO_ERROR);
        turn(&map);
        EXPECT_NE(nuvtest::readFile(log).find("E [NuvPrint] [UnexpectedEventHandler::handleSpoolerDeletion] "
                                              "[handled] [deviceName: Brisca]"),
                  std::string::npos);
    }
    // Without a device name the later spooler query carries an empty one, hence the leading blank
    // in its expected text. The missing name doesn't stop the cancel.
    jobData.remove("DeviceName");
    EXPECT_TRUE(output.handled);
    EXPECT_FALSE(output.evaluateAgain);
    EXPECT_EQ(output.resultCode, 62);
    EXPECT_TRUE(services.deletingQueries.empty()) << "no spooler call";
    EXPECT_TRUE(services.notified.empty());
    EXPECT_TRUE(services.actions.empty());

    output = {};
    jobData.add("OsJobId", "1,234");
    // The spooler now reports the job as being deleted. That cancels it without an operator's
    // answer: the printer gets the cancel action and the notification is marked automatic.
    services.deleting = true;
    turn(&map);
    EXPECT_EQ(services.deletingQueries, std::vector<std::string>{" 1234"});
    EXPECT_EQ(output.resultCode, 62);
    EXPECT_EQ(services.actions, std::vector<int>{ue::action::PJCAT_CANCEL_JOB});
    EXPECT_EQ(
        services.notified,
        std::vector<std::string>{Info + "(Automatic) Cancel job because job in deleting state in spooler"});
}

// A printer that answers again ends a wait on its connectivity at any
// checkpoint, as a closed cover ends its own: the job goes on where it
// stopped. Past the job's start it takes a reading that shows the printer
// reachable; only the start waits for the supervision to settle.
TEST_F(UnexpectedEventHandlerTest, APrinterThatAnswersAgainEndsAConnectivityWait)
{
    const ue::DeviceStatusMap back = reachable();
    const ue::DeviceStatusMap offline = {{static_cast<nuvcore::type::DeviceStatusEnum>(5), true}};
    const std::string recover = Info + "(Automatic) action recover";
    const std::string retry = Info + "(Automatic) Retry  job";
    struct Case
    {
        const char* name;
        int deviceType;
        int checkpoint;
        E event;
        const ue::DeviceStatusMap* map;
        bool handled;
        // Pauses made during this turn, in order; empty where the handler goes on without waiting.
        std::vector<nuvcore::Clock::duration> pauses;
        // At the job's start and at a failed command the recovery is announced alone; before or
        // after a card a retry notice follows it.
        std::vector<std::string> notified;
    };
    const Case cases[] = {
        {"supervision back at the start",
         2,
         ue::checkpoint::STARTJOB,
         E::PRINTER_SUPERVISION_UNINITIALIZED,
         &back,
         true,
         {4000ms},
         {recover}},
        {"supervision back before a card",
         2,
         ue::checkpoint::BEFORECARDPRINT,
         E::PRINTER_SUPERVISION_UNINITIALIZED,
         &back,
         true,
         {},
         {recover, retry}},
        {"standard printer online again after a card",
         2,
         ue::checkpoint::AFTERCARDPRINT,
         E::PRINTER_OFFLINE,
         &back,
         true,
         {},
         {recover, retry}},
        {"Montaro printer online again after a card",
         3,
         ue::checkpoint::AFTERCARDPRINT,
         E::PRINTER_OFFLINE,
         &back,
         true,
         {},
         {recover, retry}},
        {"Montaro printer online again at a failed command",
         3,
         static_cast<int>(nuvcore::type::PrintJobCheckpointTypeEnum::RAWCOMMANDERROR),
         E::PRINTER_OFFLINE,
         &back,
         true,
         {},
         {recover}},
        {"still offline", 2, ue::checkpoint::BEFORECARDPRINT, E::PRINTER_OFFLINE, &offline, false, {}, {}},
        {"no reading past the start",
         3,
         ue::checkpoint::AFTERCARDPRINT,
         E::PRINTER_OFFLINE,
         nullptr,
         false,
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The clock isn't reset between cases, so the pauses of a case are the end of the list.
        // After the first case has paused once, the second starts comparing at index 1 and expects
        // nothing there.
        const int sleepsBefore = clock.sleeps();
        services = {};
        output = {};
        job(c.deviceType, c.checkpoint, c.event);
        turn(c.map);
        EXPECT_EQ(output.handled, c.handled);
        // Pass goes with handled in this table: a recovery lets the job go on, and a turn without
        // one leaves both false.
        EXPECT_EQ(output.pass, c.handled);
        // Kept in one local vector so that both iterators below belong to the same container.
        const std::vector<nuvcore::Clock::duration> all = clock.pauses();
        EXPECT_EQ(std::vector<nuvcore::Clock::duration>(all.begin() + sleepsBefore, all.end()), c.pauses);
        EXPECT_EQ(services.notified, c.notified);
    }
}

// The operator's CANCEL ends the job also when the printer answers again in
// the same turn: it is never taken for a recovery. The spooler job of an
// offline printer is cancelled at once, except one that CUPS prints: its back
// end, waiting for the answer, ends it cancelled itself with the operator's
// event as its reason.
TEST_F(UnexpectedEventHandlerTest, AnOperatorsCancelWinsOverALaterRecovery)
{
    const ue::DeviceStatusMap back = reachable();
    const ue::DeviceStatusMap offline = {{static_cast<nuvcore::type::DeviceStatusEnum>(5), true}};
    // Lost sends have their checkpoints in the nuvcore enum, so they are cast to the int that the
    // context carries.
    const int lostSend = static_cast<int>(nuvcore::type::PrintJobCheckpointTypeEnum::RAWCOMMANDERROR);
    const int lostMagSend = static_cast<int>(nuvcore::type::PrintJobCheckpointTypeEnum::MAGCOMMANDERROR);
    const std::vector<int> cancelAction = {ue::action::PJCAT_CANCEL_JOB};
    struct Case
    {
        const char* name;
        int deviceType;
        int checkpoint;
        const ue::DeviceStatusMap* map;
        // Becomes the spooler's processing answer. For these offline waits it decides the
        // deletion: true gives when completed, false gives now, whether or not the printer is
        // back.
        bool printing;
        std::string spoolerDelete;
        // The printer's cancel is expected where the reading shows it back, and none while it is
        // offline, whatever the checkpoint.
        std::vector<int> actions;
    };
    const Case cases[] = {
        {"standard printer back at a lost send", 2, lostSend, &back, true, "Brisca 1234 when completed",
         cancelAction},
        {"Montaro printer back at a lost send", 3, lostMagSend, &back, true, "Brisca 1234 when completed",
         cancelAction},
        {"printer back after a card", 2, ue::checkpoint::AFTERCARDPRINT, &back, true,
         "Brisca 1234 when completed", cancelAction},
        {"held spooler job back after a card", 2, ue::checkpoint::AFTERCARDPRINT, &back, false,
         "Brisca 1234 now", cancelAction},
        {"Montaro printer still offline before a card",
         3,
         ue::checkpoint::BEFORECARDPRINT,
         &offline,
         true,
         "Brisca 1234 when completed",
         {}},
        {"still offline at a lost send", 2, lostSend, &offline, true, "Brisca 1234 when completed", {}},
        {"held spooler job at a lost send", 2, lostSend, &offline, false, "Brisca 1234 now", {}},
    };
    jobData.add("DeviceName", printer);
    jobData.add("OsJobId", "1234");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services = {};
        services.processing = c.printing;
        output = {};
        job(c.deviceType, c.checkpoint, E::PRINTER_OFFLINE);
        // Has to follow job, which builds a new manager; an answer given earlier would be lost
        // with the old one.
        answer(A::CANCEL);
        turn(c.map);
        EXPECT_TRUE(output.handled);
        EXPECT_FALSE(output.pass);
        EXPECT_FALSE(output.evaluateAgain);
        EXPECT_EQ(output.resultCode, 62);
        EXPECT_EQ(services.spoolerDeletes, std::vector<std::string>{c.spoolerDelete});
        EXPECT_EQ(services.actions, c.actions);
        EXPECT_EQ(services.notified, std::vector<std::string>{Info + "(Manual) Cancel job"});
    }
}

// The operator's CANCEL leaves the event and whether the card at hand may
// have reached the printer in the job's data, for the job's sender to tell.
TEST_F(UnexpectedEventHandlerTest, ACancelNamesItsEventAndTheCardAtHand)
{
    const ue::DeviceStatusMap offline = {{static_cast<nuvcore::type::DeviceStatusEnum>(5), true}};
    const ue::DeviceStatusMap ribbonOut = reachable({125});
    const int lostSend = static_cast<int>(nuvcore::type::PrintJobCheckpointTypeEnum::RAWCOMMANDERROR);
    struct Case
    {
        const char* name;
        int deviceType;
        int checkpoint;
        E event;
        const ue::DeviceStatusMap* map;
        const char* eventName;
        // True after a card and at a lost send, false at the job's start and before a card. It is
        // compared as text because job data holds strings.
        const char* mayHavePrinted;
    };
    const Case cases[] = {
        {"at the job's start", 2, ue::checkpoint::STARTJOB, E::DEF_NO_RIBBON, &ribbonOut, "DEF_NO_RIBBON",
         "false"},
        {"before a card", 2, ue::checkpoint::BEFORECARDPRINT, E::DEF_NO_RIBBON, &ribbonOut, "DEF_NO_RIBBON",
         "false"},
        {"before a card, Montaro offline", 3, ue::checkpoint::BEFORECARDPRINT_WO_ERROR, E::PRINTER_OFFLINE,
         &offline, "PRINTER_OFFLINE", "false"},
        {"after a card", 2, ue::checkpoint::AFTERCARDPRINT, E::DEF_NO_RIBBON, &ribbonOut, "DEF_NO_RIBBON",
         "true"},
        {"at a lost send", 2, lostSend, E::PRINTER_OFFLINE, &offline, "PRINTER_OFFLINE", "true"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Job data outlives a case. Several cases expect the same values, so an entry left from
        // the case before could hide a cancel that writes nothing.
        jobData.remove(ue::UnexpectedEventHandler::kCanceledAtEventKey);
        jobData.remove(ue::UnexpectedEventHandler::kCanceledCardMayHavePrintedKey);
        jobData.add("DeviceName", printer);
        services = {};
        output = {};
        job(c.deviceType, c.checkpoint, c.event);
        answer(A::CANCEL);
        turn(c.map);
        EXPECT_EQ(output.resultCode, 62);
        // The empty default makes a missing key show up as a mismatch instead of an exception or a
        // match.
        EXPECT_EQ(jobData.getValue(ue::UnexpectedEventHandler::kCanceledAtEventKey, ""), c.eventName);
        EXPECT_EQ(jobData.getValue(ue::UnexpectedEventHandler::kCanceledCardMayHavePrintedKey, ""),
                  c.mayHavePrinted);
    }
}

TEST_F(UnexpectedEventHandlerTest, PrinterStopsAnsweringDuringAPrinterError)
{
    job(2, ue::checkpoint::BEFORECARDPRINT, E::DEF_NO_RIBBON);
    ue::DeviceStatusMap offline = {{static_cast<nuvcore::type::DeviceStatusEnum>(5), true}};
    // The lost connection takes over from the ribbon wait. The wait ends, but pass stays false, so
    // the job is held while evaluateAgain calls for a new evaluation, which can then report the
    // connectivity event.
    turn(&offline);
    EXPECT_TRUE(output.handled);
    EXPECT_FALSE(output.pass);
    EXPECT_TRUE(output.evaluateAgain);
    EXPECT_EQ(services.notified, std::vector<std::string>{Info + "No communication with Printer"});
}

TEST_F(UnexpectedEventHandlerTest, RibbonLowRecoversAfterItsPeriod)
{
    job(2, ue::checkpoint::BEFORECARDPRINT, E::INF_RIBBON_LOW);
    // The record keeps the start of the period as text. Counted from 1000, the times 1000 and 1009
    // are too early and 1010 is the first that recovers, so the period is 10 and its last moment
    // is included.
    services.record = std::map<std::string, std::string>{{"ribbonLowPeriod", "1000"}};
    const auto map = reachable({93});
    for (std::int64_t now : {1000, 1009}) {
        services.now = now;
        turn(&map);
        EXPECT_FALSE(output.handled) << now;
    }
    EXPECT_TRUE(services.actions.empty());
    services.now = 1010;
    turn(&map);
    EXPECT_TRUE(output.handled);
    EXPECT_TRUE(output.pass);
    // The recovery sends one refresh action; the two early turns had sent none.
    EXPECT_EQ(services.actions, std::vector<int>{ue::action::PJCAT_REFRESH_RIBBON_PROGRESS_INFO});

    output = {};
    // The time is still 1010, so the missing start alone prevents the recovery.
    services.record.reset();
    turn(&map);
    EXPECT_FALSE(output.handled) << "no record: no recovery";
}

TEST_F(UnexpectedEventHandlerTest, MontaroRetryBeforeAndAfterTheCard)
{
    job(3, ue::checkpoint::BEFORECARDPRINT, E::MONTARO_ERR_CARD_JAM);
    answer(A::RETRY);
    // Status 310 stays raised through both halves, so the outcome comes from the answer and not
    // from a corrected condition.
    auto map = reachable({310});
    turn(&map);
    EXPECT_TRUE(output.handled);
    EXPECT_TRUE(output.pass);
    EXPECT_EQ(services.actions, std::vector<int>{ue::action::PJCAT_MONTARO_ERROR_RECOVERY});
    EXPECT_EQ(services.notified, std::vector<std::string>{Info + "(Manual) Retry  job"});

    services = {};
    output = {};
    // After the card the same answer triggers the same recovery action, but the turn ends with 63
    // and without pass, because the card lost to the jam has to go again.
    job(3, ue::checkpoint::AFTERCARDPRINT, E::MONTARO_ERR_CARD_JAM);
    answer(A::RETRY);
    turn(&map);
    EXPECT_TRUE(output.handled);
    EXPECT_FALSE(output.pass);
    EXPECT_EQ(output.resultCode, 63);
    EXPECT_EQ(services.actions, std::vector<int>{ue::action::PJCAT_MONTARO_ERROR_RECOVERY});
}

// In parallel printing the printer's error waits at the next card's start,
// at a card's end or at the job's end. RETRY recovers the printer there as
// in normal printing: at a start or the end the job goes on once the chain
// finds the printer ready; at a card's end the card that the error cost goes
// again (63) unless the row retries with the current card, and the
// laminator, which may be taking an earlier card, is left alone. A condition
// the printer's own panel cleared at a card's end is answered RETRY too, so
// that the card still goes again.
TEST_F(UnexpectedEventHandlerTest, MontaroRetryInParallelPrinting)
{
    namespace cp = ue::checkpoint;
    const int recovery = ue::action::PJCAT_MONTARO_ERROR_RECOVERY;
    struct Case
    {
        const char* name;
        int checkpoint;
        E event;
        bool retry;                // the operator's RETRY; else the condition cleared
        std::vector<int> statuses; // raised besides the printer's reach
        // Sets the Laminator option in one row, to show that the recovery stays the single action
        // even then.
        bool laminator;
        bool pass;
        // The rows know two outcomes: pass with 0, or no pass with 63.
        int resultCode;
    };
    // The second and third rows share checkpoint and answer and differ in the event. The cover
    // error costs the card and gives 63, while the empty feeder retries with the current card and
    // passes.
    const Case cases[] = {
        {"cover error before a card",
         cp::BEFORECARDPRINT_WO_ERROR,
         E::MONTARO_ERR_COVER_OPEN,
         true,
         {298},
         false,
         true,
         0},
        {"cover error at a card's end",
         cp::AFTERCARDPRINT_WO_ERROR,
         E::MONTARO_ERR_COVER_OPEN,
         true,
         {298},
         false,
         false,
         63},
        {"feeder empty at a card's end",
         cp::AFTERCARDPRINT_WO_ERROR,
         E::MONTARO_ERR_FEEDER_EMPTY,
         true,
         {296},
         false,
         true,
         0},
        {"jam at a card's end, with a laminator",
         cp::AFTERCARDPRINT_WO_ERROR,
         E::MONTARO_ERR_CARD_JAM,
         true,
         {310},
         true,
         false,
         63},
        {"jam at the job's end", cp::ENDJOB_WO_ERROR, E::MONTARO_ERR_CARD_JAM, true, {310}, false, true, 0},
        {"cover error cleared at the printer at a card's end",
         cp::AFTERCARDPRINT_WO_ERROR,
         E::MONTARO_ERR_COVER_OPEN,
         false,
         {},
         false,
         false,
         63},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services = {};
        output = {};
        if (c.laminator)
            services.options = {"Laminator"};
        job(3, c.checkpoint, c.event);
        if (c.retry)
            answer(A::RETRY);
        // In the cleared case the status list is empty, so 298 is gone from the reading and the
        // handler has to supply the answer itself.
        const auto map = reachable(c.statuses);
        turn(&map);
        EXPECT_TRUE(output.handled);
        EXPECT_EQ(output.pass, c.pass);
        // Where the job goes on, the chain is evaluated again to see whether the printer is ready;
        // a card that goes again ends the turn without that.
        EXPECT_EQ(output.evaluateAgain, c.pass);
        EXPECT_EQ(output.resultCode, c.resultCode);
        EXPECT_EQ(services.actions, std::vector<int>{recovery});
    }
}

TEST_F(UnexpectedEventHandlerTest, MontaroPanelAnswersACorrectedConditionAfterTheCard)
{
    job(3, ue::checkpoint::AFTERCARDPRINT, E::MONTARO_DEF_FEEDER_EMPTY);
    const auto map = reachable(); // 295 no longer raised
    turn(&map);
    EXPECT_TRUE(output.handled);
    EXPECT_TRUE(output.pass) << "the row retries with the current card";
    // The test gave no answer; the handler recorded this one in the manager when it found the
    // condition corrected.
    EXPECT_EQ(manager->GetSelectedEventAction(), A::RETRY);
    EXPECT_EQ(services.actions, std::vector<int>{ue::action::PJCAT_MONTARO_ERROR_RECOVERY});
}

TEST_F(UnexpectedEventHandlerTest, StandardRetryAfterTheCard)
{
    job(2, ue::checkpoint::AFTERCARDPRINT, E::ERR_FEEDER_ERROR);
    answer(A::RETRY);
    const auto map = reachable({133});
    turn(&map);
    EXPECT_TRUE(output.handled);
    EXPECT_TRUE(output.pass);
    EXPECT_TRUE(output.evaluateAgain);
    EXPECT_EQ(services.actions, std::vector<int>{ue::action::PJCAT_NUVARA_RETRY});
    // The retry command is followed by one pause of five seconds, the first that the clock has
    // recorded in this test.
    EXPECT_EQ(clock.pauses(), std::vector<nuvcore::Clock::duration>{5000ms});
    EXPECT_FALSE(output.retryPending);

    // A failed retry command stays owed and goes out at the next evaluation on a warning.
    services = {};
    output = {};
    // A failing action is still recorded, so its place in the list below doesn't mean success;
    // retryPending tells that it is owed.
    services.failingActions = {ue::action::PJCAT_NUVARA_RETRY};
    job(2, ue::checkpoint::AFTERCARDPRINT, E::ERR_RIBBON_ENDED);
    answer(A::RETRY);
    const auto ended = reachable({139});
    turn(&ended);
    EXPECT_TRUE(output.retryPending);
    // The ended ribbon brings three ribbon actions ahead of the retry, and the comparison fixes
    // their order.
    EXPECT_EQ(services.actions, (std::vector<int>{ue::action::PJCAT_REFRESH_RIBBON_CORE_INFO,
                                                  ue::action::PJCAT_APPLY_RIBBON_SETTINGS_RULES,
                                                  ue::action::PJCAT_REFRESH_RIBBON_PROGRESS_INFO,
                                                  ue::action::PJCAT_NUVARA_RETRY}));
    // The recordings are cleared but the output is not: it carries retryPending into the next
    // turn. That flag makes the handler send the command although nobody has answered the new
    // event.
    services.actions.clear();
    services.failingActions.clear();
    job(2, ue::checkpoint::AFTERCARDPRINT, E::DEF_NO_RIBBON);
    const auto noRibbon = reachable({125});
    turn(&noRibbon);
    EXPECT_EQ(services.actions, std::vector<int>{ue::action::PJCAT_NUVARA_RETRY});
    EXPECT_FALSE(output.retryPending);
}

TEST_F(UnexpectedEventHandlerTest, LcdButtonActedOnInTheSameTurn)
{
    services.options = {"OptionLCD"};
    job(2, ue::checkpoint::AFTERCARDPRINT, E::ERR_RIBBON_ENDED);
    // 159 is the button status that the LCD mapping ties to RETRY. Raised next to the ribbon
    // status 139, it stands in for an operator's answer, and the handler stores it and acts on it
    // in one turn.
    const auto map = reachable({139, 159});
    turn(&map);
    EXPECT_EQ(manager->GetSelectedEventAction(), A::RETRY);
    EXPECT_TRUE(output.handled);
    EXPECT_TRUE(output.pass);
    // Checked as the last action because the ribbon actions for this event come before it.
    EXPECT_EQ(services.actions.back(), ue::action::PJCAT_NUVARA_RETRY);

    // The reading stays the same and the option goes. The new job also drops the RETRY stored in
    // the first half, so an unhandled turn shows that the button was ignored.
    services.options.clear();
    output = {};
    job(2, ue::checkpoint::AFTERCARDPRINT, E::ERR_RIBBON_ENDED);
    turn(&map);
    EXPECT_FALSE(output.handled) << "without the LCD option the button is not read";
}

TEST_F(UnexpectedEventHandlerTest, RetryOnATrivialPrinterAndHeating)
{
    // On device type 1 a RETRY sends no action to the printer and doesn't let the job pass. It
    // ends the wait and leaves the verdict to a new evaluation, which still sees the cover status
    // if it is raised.
    job(1, ue::checkpoint::BEFORECARDPRINT, E::ERR_COVER_OPEN);
    answer(A::RETRY);
    auto map = reachable({135});
    turn(&map);
    EXPECT_TRUE(output.handled);
    EXPECT_FALSE(output.pass);
    EXPECT_TRUE(output.evaluateAgain);
    EXPECT_TRUE(services.actions.empty());

    // Heating while the cover-open error is raised ends the wait without letting the job on.
    output = {};
    job(2, 6, E::INF_HEATING);
    // 135 is the status that went with the cover error above; here it is raised beside the heating
    // status 187.
    map = reachable({187, 135});
    turn(&map);
    EXPECT_TRUE(output.handled);
    EXPECT_FALSE(output.pass);
    EXPECT_TRUE(output.evaluateAgain);
}

TEST(UnexpectedEventRecordClock, WallClockSeconds)
{
    // The tested value is bracketed by two readings of the system clock cut to whole seconds. The
    // bounds are inclusive because the three readings usually fall within the same second, and the
    // test still holds when a second passes between them.
    const auto before =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const std::int64_t now = ue::wallClockSeconds();
    const auto after =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
}
