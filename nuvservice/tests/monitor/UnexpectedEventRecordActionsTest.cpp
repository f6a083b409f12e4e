// The handlers that keep a printer's unexpected-event record: the counters
// of the periodical warnings and the time stamps of the notifications.

#include "ActionBus.h"

#include "nuvprint/print/job/monitor/checkpoint/common/DeviceUnexpectedEventAutoRecoverableActionHandler.h"
#include "nuvprint/print/job/monitor/checkpoint/common/DeviceUnexpectedEventPeriodActionHandler.h"
#include "nuvprint/print/util/Utils.h"
#include <nuvservice/nuvprint/print/job/unexpected/UnexpectedEventData.h>

#include "nuvemu/Emulator.h"
#include <nuvara/com/Brand.h>
#include <nuvara/settings/FileKeyValueBuffer.h>
#include <nuvcore/SystemPaths.h>

#include <nuvtest/LogCapture.h>
#include <nuvtest/SuiteCupsd.h>
#include <nuvtest/TestRoot.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace {

using monitortest::StatusMap;
using nuvcore::print::Global;
using nuvcore::type::DeviceTypeEnum;
using nuvcore::type::UnexpectedEventEnum;
using enum nuvcore::type::PrintJobCheckpointActionTypeEnum;
namespace cp = nuvprint::job::monitor::checkpoint;
using Period = cp::common::DeviceUnexpectedEventPeriodActionHandler;
using Record = std::map<std::string, std::string>;

// Gives the counter of the event's definition as decimal text, the form in which the record holds
// it. Without a definition the result is "?", which no numeric counter equals, so a comparison
// fails instead of a null pointer being followed.
std::string target(UnexpectedEventEnum event)
{
    const auto* definition = nuvprint::job::unexpected::findDefinition(2, event);
    return definition == nullptr ? "?" : std::to_string(definition->getCounter());
}

class RecordActionsTest : public monitortest::ActionBus
{
public:
    RecordActionsTest()
    {
        beforeCardPrint = context();
        beforeCardPrint.checkpointType = kind(7);
    }

    static nuvcore::type::PrintJobCheckpointTypeEnum kind(int value)
    {
        return static_cast<nuvcore::type::PrintJobCheckpointTypeEnum>(value);
    }
    // Fills the record stored under the id "P-1" and returns the status code, where 0 is success.
    // Callers assert on it before they look at the map, since a failed read would otherwise look
    // like missing keys.
    unsigned int readRecord(Record* record)
    {
        return nuvprint::util::readUnexpectedEventBundle(&registry, &caller, "P-1", record);
    }
    void writeRecord(const Record& record)
    {
        // A fatal assertion leaves just this helper; the calling test goes on after a failed
        // write, so its later expectations may fail as well.
        ASSERT_EQ(nuvprint::util::writeUnexpectedEventBundle(&registry, &caller, "P-1", record), 0u);
    }
    // Every row's status, raised or not as `raised` says.
    std::vector<std::pair<int, bool>> rowStatuses(const std::set<int>& raised) const
    {
        // Rows that aren't raised are listed too, with false. The evaluation tells a condition
        // that is off, which resets its counter, from a status that is absent, which drops the
        // whole update.
        std::vector<std::pair<int, bool>> out;
        for (const auto& row : Period::counterRows())
            out.emplace_back(row.status, raised.count(row.status) != 0);
        return out;
    }
    cp::CheckpointActionHandlerOutput run(cp::Action action, cp::CheckpointActionContext& c,
                                          cp::DeviceStatusMap* map)
    {
        // The base method has the same name and is hidden by this one, so it needs its qualifier;
        // without it the call would not reach the base.
        return ActionBus::run(DeviceTypeEnum::DT_NUVARA, action, true, c, map);
    }

    cp::CheckpointActionContext beforeCardPrint;
    nuvtest::TempDir logs{"nuvrecord-log"};
};

TEST(UnexpectedEventRecordTables, RowsAsListed)
{
    // The first column is the address of the shared key and the second its text, so that both the
    // constant used and its spelling are pinned. The last column is the printer status that drives
    // the counter.
    const std::vector<std::tuple<const std::string*, std::string, UnexpectedEventEnum, int>> rows = {
        {&Global::UNKNOWN_RIBBON2_COUNTER, "unknownRibbon2Counter", UnexpectedEventEnum::INF_UNKNOWN_RIBBON2,
         92},
        {&Global::FEEDER_NEAR_EMPTY_COUNTER, "feederNearEmptyCounter",
         UnexpectedEventEnum::INF_FEEDER_NEAR_EMPTY, 162},
        {&Global::RIBBON_LOW_COUNTER, "ribbonLowCounter", UnexpectedEventEnum::INF_RIBBON_LOW, 93},
        {&Global::WRONG_ZONE_ALERT_COUNTER, "wrongZoneAlertCounter",
         UnexpectedEventEnum::INF_WRONG_ZONE_ALERT, 108},
        {&Global::WRONG_ZONE_RIBBON_COUNTER, "wrongZoneRibbonCounter",
         UnexpectedEventEnum::INF_WRONG_ZONE_RIBBON, 102},
        {&Global::CLEANNIN_ADVANCED_COUNTER, "cleanningAdvCounter",
         UnexpectedEventEnum::INF_CLEANING_ADVANCED, 101},
        {&Global::CLEANNING_COUNTER, "cleanningCounter", UnexpectedEventEnum::INF_CLEANING, 95},
        {&Global::LAMI_CLEANING_COUNTER, "lamiCleaningCounter", UnexpectedEventEnum::INF_LAMI_CLEANING, 180},
        {&Global::CLEAN_2nd_PASS_COUNTER, "clean2ndPassCounter", UnexpectedEventEnum::INF_CLEAN_2ND_PASS, 99},
        {&Global::LAMINATE_LOW_COUNTER, "laminateLowCounter", UnexpectedEventEnum::INF_LAMINATE_LOW, 22},
        {&Global::POWER_SUPPLY_DEF_COUNTER, "powerSupplyCounter", UnexpectedEventEnum::DEF_POWER_SUPPLY, 113},
        {&Global::WRONG_ZONE_CLEAR_ALERT_COUNTER, "wrongZoneClearAlertCounter",
         UnexpectedEventEnum::INF_WRONG_ZONE_CLEAR_ALERT, 189},
        {&Global::WRONG_ZONE_CLEAR_COUNTER, "wrongZoneClearCounter",
         UnexpectedEventEnum::INF_WRONG_ZONE_CLEAR, 188},
        {&Global::CLEAR_LOW_COUNTER, "clearLowCounter", UnexpectedEventEnum::INF_CLEAR_LOW, 184},
    };
    // Asserted before the loop because the rows are indexed by position; a shorter table would be
    // read past its end.
    ASSERT_EQ(Period::counterRows().size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = Period::counterRows()[i];
        // Compares pointers: the row must refer to the very Global constant, and a different
        // string with equal text would fail. The next check covers the text itself.
        EXPECT_EQ(row.key, std::get<0>(rows[i])) << i;
        EXPECT_EQ(*row.key, std::get<1>(rows[i])) << i;
        EXPECT_EQ(row.event, std::get<2>(rows[i])) << i;
        EXPECT_EQ(row.status, std::get<3>(rows[i])) << i;
        // The numeric values of the events are pinned as well, so renumbering the enumeration
        // shows up here even though the names still match. The first row, for example, must be 37.
        EXPECT_EQ(static_cast<int>(row.event),
                  std::vector<int>({37, 32, 34, 38, 39, 30, 29, 13, 27, 11, 48, 86, 85, 84})[i])
            << i;
    }
    // The creation order is a list of its own: ribbonLowCounter comes first in it but third in the
    // rows. Both hold the same 14 keys.
    std::vector<std::string> creation;
    for (const std::string* key : Period::creationOrder())
        creation.push_back(*key);
    EXPECT_EQ(creation, (std::vector<std::string>{
                            "ribbonLowCounter", "feederNearEmptyCounter", "wrongZoneAlertCounter",
                            "wrongZoneRibbonCounter", "unknownRibbon2Counter", "cleanningAdvCounter",
                            "cleanningCounter", "clean2ndPassCounter", "laminateLowCounter",
                            "powerSupplyCounter", "wrongZoneClearAlertCounter", "wrongZoneClearCounter",
                            "clearLowCounter", "lamiCleaningCounter"}));
    std::vector<std::string> periods;
    for (const std::string* key : cp::common::DeviceUnexpectedEventAutoRecoverableActionHandler::periodKeys())
        periods.push_back(*key);
    EXPECT_EQ(periods,
              (std::vector<std::string>{"ribbonLowPeriod", "feederNearEmptyPeriod", "laminateLowPeriod",
                                        "powerSupplyPeriod", "clearLowPeriod"}));
}

TEST_F(RecordActionsTest, FirstBeforeCardPrintCreatesTheRecordAtTheTargets)
{
    // Two conditions are raised on purpose. With no record yet, creation puts each counter at its
    // target whether its condition is raised or not, so ribbonLowCounter and clearLowCounter get
    // no special value.
    StatusMap status(rowStatuses({93, 184}));
    const auto output = run(PJCAT_UE_EVALUATION, beforeCardPrint, status.get());
    EXPECT_TRUE(output.handled);
    EXPECT_FALSE(output.repeat);
    Record record;
    ASSERT_EQ(readRecord(&record), 0u);
    Record expected;
    for (const auto& row : Period::counterRows())
        expected[*row.key] = target(row.event);
    EXPECT_EQ(record, expected);
    EXPECT_EQ(record.size(), 14u);
}

TEST_F(RecordActionsTest, CountersFollowTheirConditions)
{
    // ribbonLowCounter (93) and clearLowCounter (184) held; the others not.
    const std::string ribbonTarget = target(UnexpectedEventEnum::INF_RIBBON_LOW);
    const int n = std::stoi(ribbonTarget);
    struct Case
    {
        std::string before;
        bool raised;
        std::string after;
    };
    // While the condition is raised, a counter goes up by one unless it equals its target; when it
    // isn't, the counter returns to the target. Only equality stops it, so a counter at target + 2
    // still moves to target + 3. A missing or non-numeric text counts as 0 and becomes 1, and
    // leading blanks are skipped, so " 5" becomes 6.
    const std::vector<Case> cases = {
        {"3", true, "4"},
        {ribbonTarget, true, ribbonTarget},
        {"3", false, ribbonTarget},
        {std::to_string(n + 2), true, std::to_string(n + 3)},
        {"", true, "1"},
        {"x7", true, "1"},
        {" 5", true, "6"},
    };
    for (const Case& c : cases) {
        // An empty `before` stands for a missing key. The "~" merely fills the initializer and is
        // erased before the record is written, so the handler doesn't see it.
        Record start = {{"ribbonLowCounter", c.before.empty() ? "~" : c.before},
                        {"unknownRibbon2Counter", "2"},
                        {"someOtherKey", "kept"}};
        if (c.before.empty())
            start.erase("ribbonLowCounter");
        // The write must replace what the previous case left, not merge with it. The case without
        // a key follows one that ended at target + 3, and it could not give "1" if that old
        // counter were still stored.
        writeRecord(start);
        // Status 92 is raised in all cases and 93 only where the case asks for it, so the unknown
        // ribbon's counter is tested under a raised condition throughout.
        StatusMap status(rowStatuses(c.raised ? std::set<int>{93, 92} : std::set<int>{92}));
        run(PJCAT_UE_EVALUATION, beforeCardPrint, status.get());
        Record record;
        ASSERT_EQ(readRecord(&record), 0u);
        EXPECT_EQ(record["ribbonLowCounter"], c.after) << "from '" << c.before << "'";
        // The setting of the unknown ribbon reads nothing here: its counter is set to its target.
        EXPECT_EQ(record["unknownRibbon2Counter"], target(UnexpectedEventEnum::INF_UNKNOWN_RIBBON2));
        EXPECT_EQ(record["someOtherKey"], "kept");
        // The 14 counters plus someOtherKey: an update adds the counters that the record lacks and
        // leaves foreign keys alone.
        EXPECT_EQ(record.size(), 15u);
    }
}

TEST_F(RecordActionsTest, AMissingStatusDropsTheUpdate)
{
    nuvtest::LogCapture log(logs.path() + "/log", Poco::Message::PRIO_DEBUG, "%q %t",
                            Poco::Message::PRIO_DEBUG);
    const Record start = {{"ribbonLowCounter", "3"}};
    writeRecord(start);
    StatusMap status(rowStatuses({93}));
    // 184 belongs to the last row, so the rows before it have a status. Status 93 is raised and
    // would take ribbonLowCounter from 3 to 4, but the record must stay at 3 with no other
    // counters added: the update is all or nothing. The action still reports itself as handled.
    status.erase(184);
    const auto output = run(PJCAT_UE_EVALUATION, beforeCardPrint, status.get());
    EXPECT_TRUE(output.handled);
    Record record;
    ASSERT_EQ(readRecord(&record), 0u);
    EXPECT_EQ(record, start);
    EXPECT_TRUE(
        log.loggedContaining("[NuvPrint] [DeviceUnexpectedEventPeriodActionHandler::Handle] [UE_Counter "
                             "bundle contains invalid data] [deviceName: P]"));
    EXPECT_TRUE(log.loggedContaining("[Unable to save bundle] [deviceName: P]"));
}

TEST_F(RecordActionsTest, NothingIsTouchedOutsideBeforeCardPrintOrWithoutStatusOrPrinterId)
{
    StatusMap status(rowStatuses({}));
    cp::CheckpointActionContext afterCard = context();
    afterCard.checkpointType = kind(9);
    // A checkpoint of the wrong kind and a null status map both leave the action unhandled,
    // whereas a printer without an id is handled but stores nothing. The check on resource.stored
    // after the third run covers all three.
    EXPECT_FALSE(run(PJCAT_UE_EVALUATION, afterCard, status.get()).handled);
    EXPECT_FALSE(run(PJCAT_UE_EVALUATION, beforeCardPrint, nullptr).handled);
    jobData.add(Global::_cstIJobDataManagerKeyDeviceName, "unknown");
    const auto output = run(PJCAT_UE_EVALUATION, beforeCardPrint, status.get());
    EXPECT_TRUE(output.handled);
    EXPECT_FALSE(output.repeat);
    EXPECT_TRUE(resource.stored.empty());
    // A kind 8 checkpoint counts as before card print.
    jobData.add(Global::_cstIJobDataManagerKeyDeviceName, kPrinter);
    cp::CheckpointActionContext withoutError = context();
    withoutError.checkpointType = kind(8);
    EXPECT_TRUE(run(PJCAT_UE_EVALUATION, withoutError, status.get()).handled);
    EXPECT_EQ(resource.stored.size(), 1u);
}

TEST_F(RecordActionsTest, NotificationStampsThePeriodsWithWallClockSeconds)
{
    // Unlike the evaluation, which creates a missing record, the notification only adds to one
    // that exists.
    StatusMap status(rowStatuses({}));
    // No record yet: nothing is created.
    run(PJCAT_UE_AUTO_RECOVERABLE, beforeCardPrint, status.get());
    EXPECT_TRUE(resource.stored.empty());

    writeRecord({{"ribbonLowCounter", "3"}});
    // The clock is read on both sides of the call and cut to whole seconds, so the stamp must lie
    // between the two values, ends included. A stamp in milliseconds would fall outside.
    const auto before =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const auto output = run(PJCAT_UE_AUTO_RECOVERABLE, beforeCardPrint, status.get());
    const auto after =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    EXPECT_TRUE(output.handled);
    Record record;
    ASSERT_EQ(readRecord(&record), 0u);
    // One counter plus five period keys. The counter keeps its 3, as this action writes time
    // stamps and doesn't count.
    EXPECT_EQ(record.size(), 6u);
    EXPECT_EQ(record["ribbonLowCounter"], "3");
    // The five periods must carry the same text, so one is taken as the reference for the others,
    // and the range check below then needs just that one.
    const std::string stamp = record["ribbonLowPeriod"];
    for (const char* key : {"ribbonLowPeriod", "feederNearEmptyPeriod", "laminateLowPeriod",
                            "powerSupplyPeriod", "clearLowPeriod"})
        EXPECT_EQ(record[key], stamp) << key;
    EXPECT_GE(std::stoll(stamp), before);
    EXPECT_LE(std::stoll(stamp), after);
}

// The printer as a CUPS queue of a standard-family model, so that its
// settings (the ribbon mode among them) are read from its configuration folder.
class RecordActionsOnQueueTest : public RecordActionsTest
{
public:
    // The CUPS server is started once for all tests of this class and stopped after the last one,
    // while the queue is made anew for each test.
    static void SetUpTestSuite() { nuvtest::SuiteCupsd::start(); }
    static void TearDownTestSuite() { nuvtest::SuiteCupsd::stop(); }
    void SetUp() override
    {
        NUVTEST_REQUIRE_SUITE_CUPSD();
        // Makes the brand's folder, with any missing parents, for the settings; folders that
        // already exist are no error.
        std::filesystem::create_directories(
            nuvcore::SystemPaths::resolve(nuvara::Brand(nuvara::Brand::KVD).brandRoot()));
        queues.add(kPrinter, emulator.uri(), "Nuvara Corvel 2 CUPS v1.4.0");
    }
    void setRibbonMode(const std::string& mode)
    {
        nuvara::NuvaraKeyValueBuffer* settings =
            nuvara::FileKeyValueBuffer::get(kPrinter, nuvara::Brand::KVD, "Settings.nuvopt");
        // Stops before a null pointer is used. As in writeRecord, a failure here leaves only the
        // helper, which is why the test reads the mode back itself.
        ASSERT_NE(settings, nullptr);
        settings->setValue("UIRibbonMode", mode);
        ASSERT_TRUE(settings->save());
    }

    // Declared before the queues, so it is destroyed after them: the printer behind the queue's
    // address is still there while the queues are cleaned up.
    nuvemu::Emulator emulator;
    nuvtest::SuiteCupsd::Queues queues;
};

TEST_F(RecordActionsOnQueueTest, UnknownRibbonCounterCountsOnlyInRibbonModeZero)
{
    const std::string n = target(UnexpectedEventEnum::INF_UNKNOWN_RIBBON2);
    struct Case
    {
        const char* mode;
        std::string before;
        bool raised;
        std::string after;
    };
    // In mode 0 the counter follows the same rule as the others, including the step from target +
    // 2 to target + 3. In mode 1 a raised status doesn't count: 3 goes straight to the target
    // instead of 4.
    const std::vector<Case> cases = {
        {"0", "3", true, "4"},
        {"0", n, true, n},
        {"0", std::to_string(std::stoi(n) + 2), true, std::to_string(std::stoi(n) + 3)},
        {"0", "3", false, n},
        {"1", "3", true, n},
    };
    for (const Case& c : cases) {
        // The cases share the same assertions, so the trace tells which mode, start value and
        // status a failure belongs to.
        SCOPED_TRACE(std::string("mode ") + c.mode + ", from " + c.before + (c.raised ? ", raised" : ""));
        setRibbonMode(c.mode);
        // Reads the mode through the settings lookup and not through the buffer that wrote it. If
        // the saved value didn't arrive there, the counter would be judged under the wrong mode,
        // so the test ends here.
        ASSERT_EQ(nuvprint::util::getValueFromNuvSettings(kPrinter, NUVSETTINGS_KEY_UIRibbonMode), c.mode);
        writeRecord({{"unknownRibbon2Counter", c.before}});
        StatusMap status(rowStatuses(c.raised ? std::set<int>{92} : std::set<int>{}));
        run(PJCAT_UE_EVALUATION, beforeCardPrint, status.get());
        Record record;
        ASSERT_EQ(readRecord(&record), 0u);
        EXPECT_EQ(record["unknownRibbon2Counter"], c.after);
    }
}

} // namespace
