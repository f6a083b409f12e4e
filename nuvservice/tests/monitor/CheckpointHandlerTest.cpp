// The checkpoint handler: its two tables, and checkpoints run for real on a
// Device slice stand-in with the families' evaluators and the job's event
// manager, the waits on a manual clock.

#include "nuvprint/print/job/monitor/checkpoint/CheckpointHandler.h"
#include "MonitorDrivers.h"
#include "nuvprint/print/job/monitor/CheckpointDataKeys.h"
#include "nuvprint/print/job/monitor/checkpoint/CheckpointActionHandlerFactory.h"
#include "nuvtest/ManualClock.h"
#include <nuvservice/nuvprint/print/job/unexpected/UnexpectedEventData.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using nuvcore::type::DeviceTypeEnum;
using nuvprint::job::monitor::checkpoint::CheckpointHandler;
using nuvprint::job::monitor::checkpoint::CheckpointHandlerOutput;
using nuvtest::monitor::Kind;
using nuvtest::monitor::MonitorRig;
using E = nuvcore::type::UnexpectedEventEnum;

TEST(CheckpointHandler, TablesOfEvaluatorChainsAndPostActions)
{
    // kind, evaluator chain kind, post action, as the table of checkpoints gives them.
    const int rows[18][3] = {
        {0, 0, 0},    {1, 1, 1},    {2, 2, 2},    {3, 4, 3},    {4, 5, 4},    {5, 8, 7},
        {6, 9, 8},    {7, 6, 5},    {8, 7, 6},    {9, 10, 9},   {10, 11, 10}, {11, 12, 12},
        {12, 13, 13}, {13, 14, 14}, {14, 15, 15}, {15, 16, 16}, {16, 17, 17}, {17, 3, 2},
    };
    ASSERT_EQ(CheckpointHandler::_CstCheckpointEvaluatorMapping.size(), 18u);
    ASSERT_EQ(CheckpointHandler::_CstCheckpointPostActionMapping.size(), 18u);
    for (const auto& row : rows) {
        const auto kind = static_cast<Kind>(row[0]);
        EXPECT_EQ(static_cast<int>(CheckpointHandler::_CstCheckpointEvaluatorMapping.at(kind)), row[1])
            << row[0];
        EXPECT_EQ(static_cast<int>(CheckpointHandler::_CstCheckpointPostActionMapping.at(kind)), row[2])
            << row[0];
    }
}

// A checkpoint of the rig's monitor context, run by the real handler.
CheckpointHandlerOutput run(MonitorRig& rig, Kind kind, std::map<std::string, std::string>& data,
                            Poco::Event* interrupt, std::function<bool()> dataTakenAgain = {},
                            std::function<bool()> cardGoesOn = {})
{
    Poco::Any any(&data);
    nuvprint::job::monitor::checkpoint::CheckpointContext context;
    context.interruptEvent = interrupt;
    context.deviceType = static_cast<DeviceTypeEnum>(rig.family);
    context.jobData = &rig.jobData;
    context.jobNotifier = &rig.notifier;
    context.eventManager = &rig.manager;
    context.slicePoint = &rig.caller;
    context.objectManager = &rig.registry;
    context.transversal = &rig.provider;
    context.checkpointData = &any;
    context.dataTakenAgain = std::move(dataTakenAgain);
    context.cardGoesOn = std::move(cardGoesOn);
    CheckpointHandlerOutput output;
    CheckpointHandler::handle(kind, output, context);
    return output;
}

TEST(CheckpointHandler, AHealthyPrinterGoesOnWhereTheFamilyHasAChain)
{
    nuvtest::ManualClock clock;
    // A wait that nothing would end is interrupted (hang guard).
    Poco::Event guard(Poco::Event::EVENT_MANUALRESET);
    clock.at(clock.time() + std::chrono::hours(1), [&guard] { guard.set(); });
    struct Case
    {
        DeviceTypeEnum family;
        int kind;
        bool pass;
    };
    std::vector<Case> cases;
    for (int kind : {0, 2, 3, 4, 5, 6, 7, 9, 13, 14, 15})
        cases.push_back({DeviceTypeEnum::DT_NUVARA, kind, true});
    // No chain for the kind in the family: the job cannot go on.
    for (int kind : {1, 8, 10, 12, 16, 17})
        cases.push_back({DeviceTypeEnum::DT_NUVARA, kind, false});
    for (int kind : {0, 1, 15, 16})
        cases.push_back({DeviceTypeEnum::DT_MONTARO, kind, true});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.family)) + "/" + std::to_string(c.kind));
        MonitorRig rig(c.family);
        rig.device.options = {"OptionMag", "OptionFlip"};
        rig.device.states[72] = true; // extended resolution
        if (c.family == DeviceTypeEnum::DT_MONTARO) {
            // No card of the job left inside (206), which the end of a
            // parallel job waits for.
            rig.device.states[206] = true;
            // The print reservation granted, then the error-management block
            // read at the start of the job (nothing to switch off).
            rig.device.answers = {{0x1C, 0x3D, 0x00, 0x00, 0x00, 0x01, 0x02},
                                  {0x1C, 0x68, 0x00, 0x00, 0x00, 0x0A, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
        }
        std::map<std::string, std::string> data = {{"DEV_COM_SESSION_CLIENT_ID_TOKEN", "id"},
                                                   {"DUPLEX_MODE", "true"}};
        const CheckpointHandlerOutput output = run(rig, static_cast<Kind>(c.kind), data, &guard);
        EXPECT_EQ(output.pass, c.pass);
        EXPECT_EQ(output.resultCode, 0);

        if (c.pass) {
            EXPECT_GE(rig.device.statusReads, 1);
        }
        EXPECT_TRUE(rig.notifier.seen.empty());
        guard.reset();
        clock.at(clock.time() + std::chrono::hours(1), [&guard] { guard.set(); });
    }
    EXPECT_EQ(clock.sleeps(), 0);
}

// Past the service's stop a checkpoint within the card the printer is
// taking goes on where it finds nothing to wait for, as long as the monitor
// says that card may still be finished; an event found there is not waited
// for. Every other checkpoint ends the job at once and asks nothing of the
// printer. A stop never cancels the job: it is left (resultCode 1).
TEST(CheckpointHandler, PastTheServicesStopOnlyTheCardBeingTakenGoesOn)
{
    struct Case
    {
        const char* name;
        Kind kind;
        bool cardGoesOn;
        bool silent; // the printer does not answer (PRINTER_OFFLINE)
        bool pass;
    };
    const Case cases[] = {
        {"a face's end, the card going on", Kind::AFTER_FACE_PRINT, true, false, true},
        {"a face's start, the card going on", Kind::BEFORE_FACE_PRINT, true, false, true},
        {"the card's end, the card going on", Kind::AFTERCARDPRINT, true, false, true},
        {"the card's end, its time over", Kind::AFTERCARDPRINT, false, false, false},
        {"the card's end, the printer silent", Kind::AFTERCARDPRINT, true, true, false},
        {"a card's start", Kind::BEFORECARDPRINT, true, false, false},
        {"the job's start", Kind::STARTJOB, true, false, false},
        {"the document's end", Kind::ENDDOC, true, false, false},
        {"the job's end", Kind::ENDJOB, true, false, false},
        {"a send lost with the link", Kind::RAWCOMMANDERROR, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nuvtest::ManualClock clock;
        MonitorRig rig(DeviceTypeEnum::DT_NUVARA);
        rig.device.options = {"OptionMag", "OptionFlip"};
        rig.device.states[72] = true; // extended resolution
        rig.device.states[5] = c.silent;
        rig.interrupt.set();
        std::map<std::string, std::string> data = {{"DEV_COM_SESSION_CLIENT_ID_TOKEN", "id"},
                                                   {"DUPLEX_MODE", "true"}};
        const bool goesOn = c.cardGoesOn;
        const CheckpointHandlerOutput output =
            run(rig, c.kind, data, &rig.interrupt, {}, [goesOn] { return goesOn; });
        EXPECT_EQ(output.pass, c.pass);
        EXPECT_EQ(output.resultCode, c.pass ? 0 : CheckpointHandlerOutput::kInterrupted);
        // A checkpoint that goes on reads the printer; one the stop ends does not.
        const bool within =
            c.cardGoesOn && (c.kind == Kind::AFTER_FACE_PRINT || c.kind == Kind::BEFORE_FACE_PRINT ||
                             c.kind == Kind::AFTERCARDPRINT);
        EXPECT_EQ(rig.device.statusReads > 0, within);
        EXPECT_TRUE(rig.device.sends.empty());
        EXPECT_EQ(clock.sleeps(), 0) << "nothing is waited for past the stop";
    }
}

// The job's event manager is told of the waiting event; the operator's
// answer comes while the job's thread waits.
struct WaitCase
{
    const char* name;
    std::function<void(MonitorRig&, nuvcore::type::UnexpectedEventEnum)> onWait;
    bool pass;
    int resultCode;
};

TEST(CheckpointHandler, WaitingForTheOperatorsAnswer)
{
    const std::vector<WaitCase> cases = {
        {"cancel",
         [](MonitorRig& rig, E event) {
             EXPECT_EQ(rig.manager.SetEventAction(event, nuvcore::type::ActionEventTypeEnum::CANCEL), 0);
         },
         false, 62},
        {"cover closed", [](MonitorRig& rig, E) { rig.device.states[124] = false; }, true, 0},
        {"service stops", [](MonitorRig& rig, E) { rig.interrupt.set(); }, false, 1},
    };
    for (const WaitCase& c : cases) {
        SCOPED_TRACE(c.name);
        nuvtest::ManualClock clock;
        MonitorRig rig(DeviceTypeEnum::DT_NUVARA);
        rig.device.states[124] = true; // DEF_COVER_OPEN
        E waiting = E::NONE;
        int turns = 0;
        rig.notifier.onEvent = [&](nuvcore::print::IJobEvent& event) {
            if (static_cast<int>(event.getType()) != 6 || waiting != E::NONE)
                return;
            E current = E::NONE;
            std::vector<nuvcore::type::ActionEventTypeEnum> answers;
            rig.manager.GetEventActions(&current, &answers);
            waiting = current;
        };
        // The answer comes after two turns of the wait.
        clock.at(clock.time() + 2 * CheckpointHandler::kWaitTurn + std::chrono::milliseconds(1), [&] {
            ++turns;
            c.onWait(rig, waiting);
        });
        std::map<std::string, std::string> data = {{"DEV_COM_SESSION_CLIENT_ID_TOKEN", "id"}};
        const CheckpointHandlerOutput output = run(rig, Kind::BEFORECARDPRINT, data, &rig.interrupt);
        EXPECT_EQ(waiting, E::DEF_COVER_OPEN);
        EXPECT_EQ(turns, 1);
        EXPECT_EQ(output.pass, c.pass);
        EXPECT_EQ(output.resultCode, c.resultCode);
        ASSERT_GE(rig.notifier.seen.size(), 2u);
        EXPECT_EQ(rig.notifier.seen.front().type, 6);
        EXPECT_EQ(rig.notifier.seen.front().info1, "Notification sent: DEF_COVER_OPEN");
        EXPECT_EQ(rig.notifier.seen.back().type, 7);
        EXPECT_EQ(rig.notifier.seen.back().info1, "DEF_COVER_OPEN");
        // The wait has ended for the manager too.
        E after = E::CFG_FLIP;
        std::vector<nuvcore::type::ActionEventTypeEnum> answers;
        rig.manager.GetEventActions(&after, &answers);
        EXPECT_EQ(after, E::NONE);
        for (auto pause : clock.pauses())
            EXPECT_EQ(pause,
                      std::chrono::duration_cast<nuvcore::Clock::duration>(CheckpointHandler::kWaitTurn));
    }
}

// The end of a standard document while the printer may still hold one of
// its cards (the monitor marks it): the end waits on what keeps the printer
// from printing that card, a warning before a card as much as an error,
// until the operator clears it; the printer's information is no reason to
// wait. Without the mark the end goes on at once.
TEST(CheckpointHandler, TheEndOfADocumentWaitsOnWhatHoldsACardInside)
{
    struct Case
    {
        const char* name;
        bool cardInside;
        int state; // raised until the third turn of a wait
        E waited;  // NONE: the end goes on at once
    };
    const Case cases[] = {
        {"cover open", true, 124, E::DEF_COVER_OPEN},
        {"feeder empty", true, 119, E::DEF_FEEDER_EMPTY},
        {"a mechanical error", true, 136, E::ERR_MECHANICAL},
        {"clear unknown, information only", true, 183, E::NONE},
        {"cover open with every card out", false, 124, E::NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nuvtest::ManualClock clock;
        MonitorRig rig(DeviceTypeEnum::DT_NUVARA);
        rig.device.states[c.state] = true;
        E waiting = E::NONE;
        rig.notifier.onEvent = [&](nuvcore::print::IJobEvent& event) {
            if (static_cast<int>(event.getType()) != 6 || waiting != E::NONE)
                return;
            std::vector<nuvcore::type::ActionEventTypeEnum> answers;
            rig.manager.GetEventActions(&waiting, &answers);
        };
        clock.at(clock.time() + 2 * CheckpointHandler::kWaitTurn + std::chrono::milliseconds(1),
                 [&] { rig.device.states[c.state] = false; });
        std::map<std::string, std::string> data = {{"DEV_COM_SESSION_CLIENT_ID_TOKEN", "id"}};
        if (c.cardInside)
            data[nuvprint::job::monitor::CARD_INSIDE] = "true";
        const CheckpointHandlerOutput output = run(rig, Kind::ENDDOC, data, &rig.interrupt);
        EXPECT_EQ(waiting, c.waited);
        EXPECT_TRUE(output.pass);
        EXPECT_EQ(output.resultCode, 0);
        EXPECT_EQ(clock.sleeps() > 0, c.waited != E::NONE);
    }
}

// A printer that answers every status read but takes none of the job's data
// has no condition of its own: the lost send's checkpoint without the link
// mark raises INTERNALERROR for the operator, and every turn of its wait
// tries the monitor's data again. The data taken ends the wait and the job
// goes on; the operator's CANCEL ends it cancelled, and no data goes after
// the answer.
TEST(CheckpointHandler, APrinterThatTakesNoDataWaitsOnTheOperatorUntilItTakesTheDataAgain)
{
    using Answer = nuvcore::type::ActionEventTypeEnum;
    struct Case
    {
        const char* name;
        int takenAt;    // the try that goes through; 0 for none
        bool cancelled; // the operator cancels after the second try
        bool pass;
        int resultCode;
        int tries;
    };
    const Case cases[] = {
        {"taken at the third try", 3, false, true, 0, 3},
        {"the operator cancels", 0, true, false, 62, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nuvtest::ManualClock clock;
        Poco::Event guard(Poco::Event::EVENT_MANUALRESET);
        clock.at(clock.time() + std::chrono::hours(1), [&guard] { guard.set(); });
        MonitorRig rig(DeviceTypeEnum::DT_NUVARA);
        E waiting = E::NONE;
        rig.notifier.onEvent = [&](nuvcore::print::IJobEvent& event) {
            if (static_cast<int>(event.getType()) != 6 || waiting != E::NONE)
                return;
            std::vector<Answer> answers;
            rig.manager.GetEventActions(&waiting, &answers);
        };
        int tries = 0;
        std::map<std::string, std::string> data = {{"DEV_COM_SESSION_CLIENT_ID_TOKEN", "id"}};
        const CheckpointHandlerOutput output = run(rig, Kind::RAWCOMMANDERROR, data, &guard, [&] {
            ++tries;
            if (c.cancelled && tries == 2) {
                EXPECT_EQ(rig.manager.SetEventAction(waiting, Answer::CANCEL), 0);
            }
            return tries == c.takenAt;
        });
        EXPECT_EQ(waiting, E::INTERNALERROR);
        EXPECT_EQ(output.pass, c.pass);
        EXPECT_EQ(output.resultCode, c.resultCode);
        EXPECT_EQ(tries, c.tries);
        ASSERT_GE(rig.notifier.seen.size(), 2u);
        EXPECT_EQ(rig.notifier.seen.front().info1, "Notification sent: INTERNALERROR");
        const bool ended =
            std::any_of(rig.notifier.seen.begin(), rig.notifier.seen.end(),
                        [](const auto& seen) { return seen.type == 7 && seen.info1 == "INTERNALERROR"; });
        EXPECT_TRUE(ended);
        E after = E::CFG_FLIP;
        std::vector<Answer> answers;
        rig.manager.GetEventActions(&after, &answers);
        EXPECT_EQ(after, E::NONE);
    }
}

// The operator's CANCEL, accepted while a turn ends the wait for another
// reason (the printer back at a lost send, the cover closed, the printer
// silent), is never seen by that turn: it still cancels the job, and no
// further wait begins in which it would be forgotten.
TEST(CheckpointHandler, ACancelAcceptedAsTheWaitEndsStillCancelsTheJob)
{
    using Answer = nuvcore::type::ActionEventTypeEnum;
    const std::string recovered = "Notification action: (Automatic) action recover";
    struct Case
    {
        const char* name;
        Kind kind;
        bool linkLost;
        int condition; // the status raised while the job waits
        bool silent;   // the printer stops answering instead of the condition going
    };
    const Case cases[] = {
        {"printer back at a lost send", Kind::RAWCOMMANDERROR, true, 5, false},
        {"cover closed", Kind::BEFORECARDPRINT, false, 124, false},
        {"printer silent", Kind::BEFORECARDPRINT, false, 124, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nuvtest::ManualClock clock;
        MonitorRig rig(DeviceTypeEnum::DT_NUVARA);
        rig.device.states[c.condition] = true;
        E waiting = E::NONE;
        int accepted = -1;
        const auto cancel = [&] { accepted = rig.manager.SetEventAction(waiting, Answer::CANCEL); };
        rig.notifier.onEvent = [&](nuvcore::print::IJobEvent& event) {
            if (static_cast<int>(event.getType()) != 6)
                return;
            if (waiting == E::NONE) {
                std::vector<Answer> answers;
                rig.manager.GetEventActions(&waiting, &answers);
            } else if (!c.silent && accepted == -1 && rig.notifier.seen.back().info1 == recovered) {
                // The turn has found the condition gone and has not ended the wait yet.
                cancel();
            }
        };
        clock.at(clock.time() + 2 * CheckpointHandler::kWaitTurn + std::chrono::milliseconds(1), [&] {
            if (c.silent) {
                rig.device.states[5] = true;
                cancel();
            } else {
                rig.device.states[c.condition] = false;
            }
        });
        // Without the cancel a silent printer would keep the job waiting: the service stops it.
        clock.at(clock.time() + 10 * CheckpointHandler::kWaitTurn, [&] { rig.interrupt.set(); });
        std::map<std::string, std::string> data = {{"DEV_COM_SESSION_CLIENT_ID_TOKEN", "id"}};
        if (c.linkLost)
            data[nuvprint::job::monitor::LINK_LOST] = "true";
        const CheckpointHandlerOutput output = run(rig, c.kind, data, &rig.interrupt);
        EXPECT_EQ(accepted, 0);
        EXPECT_FALSE(output.pass);
        EXPECT_EQ(output.resultCode, 62);
        std::vector<std::string> waits;
        for (const auto& seen : rig.notifier.seen) {
            if (seen.type == 6 && seen.info1.rfind("Notification sent: ", 0) == 0)
                waits.push_back(seen.info1);
        }
        EXPECT_EQ(waits.size(), 1u) << "a wait began after the answer: " << waits.back();
        ASSERT_FALSE(rig.notifier.seen.empty());
        EXPECT_EQ(rig.notifier.seen.back().info1, "Notification action: (Manual) Cancel job");
        // The printer is told to drop the job when it answers.
        const nuvtest::monitor::Bytes printerCancel = {0x1B, 0x53, 0x63, 0x73, 0x0D};
        const bool told = std::any_of(rig.device.sends.begin(), rig.device.sends.end(),
                                      [&](const auto& send) { return send.data == printerCancel; });
        EXPECT_EQ(told, !c.silent);
    }
}

TEST(CheckpointHandler, ARepeatAskedByAnActionWaitsAndEndsWithTheService)
{
    nuvtest::ManualClock clock;
    MonitorRig rig(DeviceTypeEnum::DT_NUVARA);
    rig.device.sessionResults[nuvcore::slice::DeviceSlice_Mcl_Claim] = 1;
    clock.at(clock.time() + 10 * CheckpointHandler::kRepeatPause, [&] { rig.interrupt.set(); });
    std::map<std::string, std::string> data = {{"DEV_COM_SESSION_CLIENT_ID_TOKEN", "id"}};
    // The Device slice refuses every claim (Mcl_Claim answers 1).
    const CheckpointHandlerOutput output = run(rig, Kind::STARTJOB, data, &rig.interrupt);
    EXPECT_FALSE(output.pass);
    EXPECT_EQ(output.resultCode, 1);
    EXPECT_GE(clock.sleeps(), 10);
    for (auto pause : clock.pauses())
        EXPECT_EQ(pause,
                  std::chrono::duration_cast<nuvcore::Clock::duration>(CheckpointHandler::kRepeatPause));
}

TEST(CheckpointHandler, WithoutCheckpointDataTheJobIsCancelled)
{
    MonitorRig rig(DeviceTypeEnum::DT_NUVARA);
    nuvprint::job::monitor::checkpoint::CheckpointContext context;
    context.deviceType = DeviceTypeEnum::DT_NUVARA;
    context.jobData = &rig.jobData;
    context.slicePoint = &rig.caller;
    context.objectManager = &rig.registry;
    context.transversal = &rig.provider;
    CheckpointHandlerOutput output;
    CheckpointHandler::handle(Kind::BEFORECARDPRINT, output, context);
    EXPECT_FALSE(output.pass);
    EXPECT_FALSE(output.handled);
    EXPECT_EQ(rig.device.statusReads, 0);
}

TEST(CheckpointHandler, FilteredEventsOfTheCheckpoint)
{
    struct Case
    {
        Kind kind;
        std::map<std::string, std::string> data;
        std::map<int, bool> states;
        std::vector<E> filtered;
    };
    const std::vector<Case> cases = {
        {Kind::OPTIONDUPLEX, {}, {}, {E::CFG_FLIP}},
        {Kind::OPTIONDUPLEX, {{"DUPLEX_MODE", "true"}}, {}, {}},
        {Kind::OPTIONDUPLEX, {{"DUPLEX_MODE", "TRUE"}}, {}, {E::CFG_FLIP}},
        {Kind::AFTER_FACE_PRINT, {}, {{135, true}}, {E::INF_HEATING}},
        {Kind::AFTER_FACE_PRINT, {}, {{199, true}}, {E::INF_HEATING}},
        {Kind::AFTER_FACE_PRINT, {}, {{135, false}}, {}},
        {Kind::BEFORECARDPRINT, {}, {{135, true}}, {}},
    };
    for (const Case& c : cases) {
        std::map<std::string, std::string> data = c.data;
        Poco::Any any(&data);
        auto* status = new CheckpointHandler::StatusMap;
        for (const auto& [number, raised] : c.states) {
            const auto s = static_cast<nuvcore::type::DeviceStatusEnum>(number);
            (*status)[s] = new slice::device::DeviceStatus(s, raised);
        }
        std::vector<E> filtered;
        CheckpointHandler::filterUnexpectedEvent(c.kind, &any, &filtered, status);
        CheckpointHandler::filterUnexpectedEvent(c.kind, &any, &filtered, status);
        EXPECT_EQ(filtered, c.filtered);
        CheckpointHandler::filterUnexpectedEvent(c.kind, &any, &filtered, nullptr);
        CheckpointHandler::deleteDeviceStatus(status);
    }
    CheckpointHandler::deleteDeviceStatus(nullptr);
}

} // namespace
