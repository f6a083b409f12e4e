// The print event log: its file, its opening and closing entries, and the
// entry of each job event type.

#include "slice/reporting/ReportingManager.h"
#include "ReportingLog.h"
#include <nuvcore/print/JobEvent.h>
#include <nuvcore/type/dictionary/StringStringDictionary.h>

#include <nuvtest/LogCapture.h>
#include <nuvtest/TestRoot.h>

#include <Poco/FileChannel.h>
#include <Poco/FormattingChannel.h>
#include <Poco/Logger.h>
#include <Poco/PatternFormatter.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using nuvcore::type::dictionary::StringStringDictionary;
using slice::reporting::ReportingManager;

// Header, start and end are compared as whole entries, blanks included. A run writes header and
// start again even when the file already holds entries.
const std::string kHeader =
    "Message>Printer Name>Job Name>Job ID>Job Computer Name>Job User Name>Status>RawStatus";
const std::string kStart = "Start Print Log Service -------->>>>>>>";
// Written when the manager is destroyed, so a test sees it only after the manager's scope has
// closed.
const std::string kEnd = "End   Print Log Service-------->>>>>>>";
// The common part of the entries for the job data of fullJob().
const std::string kCommon = "Device: P>Document: Doc>JobId: 12>Computer: Mac>User: ann>Driver: Drv>";

using Data = std::map<std::string, std::string>;

// TRMXJobId is in the data but not in kCommon: the JobId column shows OsJobId, here 12.
Data fullJob()
{
    return {{"DocumentName", "Doc"}, {"OsJobId", "12"},     {"ComputerName", "Mac"},
            {"UserName", "ann"},     {"DriverName", "Drv"}, {"TRMXJobId", "JOB000001"}};
}

// The type is a plain int so that tests can also pass values that give no entry, such as 0, 1 or
// 10.
std::unique_ptr<nuvcore::print::JobEvent> jobEvent(int type, Data data, const std::string& device = "P")
{
    auto* dictionary = new StringStringDictionary;
    for (const auto& [key, value] : data)
        dictionary->add(key, value);
    return std::make_unique<nuvcore::print::JobEvent>(static_cast<nuvcore::type::print::EventType>(type),
                                                      device, dictionary);
}

// Gives each test its own root folder and a capture of the service log. A test either drives a
// ReportingManager itself and reads entries(), or lets entriesOf() run one event through a
// short-lived manager and hand back just what that event added.
class PrintLog : public ::testing::Test
{
protected:
    std::string path() const { return root_.real("/opt/nuvara/var/log/Prnlog.log"); }
    // Reads with the default pid, so a line written by another process would come back as a BAD
    // LINE.
    std::vector<std::string> entries() const { return nuvtest::printLogEntries(path()); }
    // The entries one event adds to a fresh log, between start and end.
    std::vector<std::string> entriesOf(nuvcore::print::IJobEvent* event, int* result = nullptr)
    {
        // Lets one test call this repeatedly: without it the lines of earlier events would come
        // first. A file that does not exist yet is no error here.
        std::filesystem::remove(path());
        {
            // The inner scope destroys the manager before the file is read, as the end entry is
            // written only then.
            ReportingManager manager;
            EXPECT_EQ(manager.initialize(), 0);
            const int answer = manager.logPrintEvent(event);
            if (result != nullptr)
                *result = answer;
        }
        std::vector<std::string> all = entries();
        // The size is tested first, so that the first two elements and the last one exist. Any
        // other frame is answered with a text that no test expects, which makes the caller's
        // comparison fail.
        if (all.size() < 3 || all[0] != kHeader || all[1] != kStart || all.back() != kEnd)
            return {"unexpected log"};
        // Drops header, start and end: four lines leave the one at index 2, and exactly three
        // leave an empty vector, meaning that the event wrote nothing.
        return std::vector<std::string>(all.begin() + 2, all.end() - 1);
    }

    // Declared before log_, whose path is built from it; it is therefore also destroyed after the
    // capture that writes into it.
    nuvtest::TestRoot root_{"prnlog"};
    // Trace is the lowest priority, so no level is filtered out, and "%t" keeps just the message
    // text, which lets tests compare lines without a time stamp.
    nuvtest::LogCapture log_{root_.base() + "/service.log", Poco::Message::PRIO_TRACE, "%t",
                             Poco::Message::PRIO_TRACE};
};

TEST_F(PrintLog, EachRunAppendsHeaderStartItsEntriesAndEnd)
{
    {
        ReportingManager manager;
        ASSERT_EQ(manager.initialize(), 0);
        // Read while the manager is still alive: header and start are already in the file, and
        // there is no end entry yet.
        EXPECT_EQ(entries(), (std::vector<std::string>{kHeader, kStart})) << "written at once";
    }
    {
        ReportingManager manager;
        ASSERT_EQ(manager.initialize(), 0);
        auto event = jobEvent(2, fullJob());
        EXPECT_EQ(manager.logPrintEvent(event.get()), 0);
    }
    // The first kEnd comes from a run without events. The extra ">" after kCommon closes the
    // status column, which stays empty for an open request.
    EXPECT_EQ(entries(),
              (std::vector<std::string>{kHeader, kStart, kEnd, kHeader, kStart,
                                        "Open Session Request              >" + kCommon + ">", kEnd}));
    EXPECT_TRUE(
        log_.logged("[NuvReporting] [ReportingManager::initialize] [Logger Parameters: logFilename: "
                    "Prnlog.log, outDir: " +
                    root_.real("/opt/nuvara/var/log") +
                    ", isRelativeDir: 0, logRotation: weekly, logCompression: 1, logPurge: 1 months]"));
    // has() looks the logger up without creating it; get() would create a missing one and defeat
    // the check.
    EXPECT_FALSE(Poco::Logger::has("AppLogger")) << "dropped with the manager";
}

// Follows the chain from the logger through the formatting channel to the file channel, and reads
// the settings back from the Poco objects themselves.
TEST_F(PrintLog, TheFileChannelRotatesWeeklyAndPurgesAfterAMonth)
{
    // Has to live until the last check, because the logger is dropped with it.
    ReportingManager manager;
    ASSERT_EQ(manager.initialize(), 0);
    Poco::Logger::Ptr logger = Poco::Logger::has("AppLogger");
    ASSERT_FALSE(logger.isNull());
    EXPECT_EQ(logger->getLevel(), Poco::Message::PRIO_INFORMATION);
    // The cast gives null for any other channel type, and the assertion after it stops the test
    // before the pointer is used.
    auto* formatting = dynamic_cast<Poco::FormattingChannel*>(logger->getChannel().get());
    ASSERT_NE(formatting, nullptr);
    auto* file = dynamic_cast<Poco::FileChannel*>(formatting->getChannel().get());
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->getProperty("path"), path());
    const std::map<std::string, std::string> properties = {
        {"rotation", "weekly"}, {"compress", "true"}, {"archive", "timestamp"}, {"purgeAge", "1 months"}};
    for (const auto& [name, value] : properties)
        EXPECT_EQ(file->getProperty(name), value) << name;
    auto* formatter = dynamic_cast<Poco::PatternFormatter*>(formatting->getFormatter().get());
    ASSERT_NE(formatter, nullptr);
    // Date, time, host and process id, each closed by ">", then the text. This is the prefix that
    // printLogEntries() strips, so a change here needs one there.
    EXPECT_EQ(formatter->getProperty("pattern"), "%Y-%m-%d>%H:%M:%S.%i>%N>%P>%t");
    // The formatter's default is UTC, so local time has to be set explicitly.
    EXPECT_EQ(formatter->getProperty("times"), "local");
}

TEST_F(PrintLog, LeadingTextOfEachLoggedEventType)
{
    // The whole map is compared, so an added type fails as well as a missing one. Types 8 and 9
    // stop at the bracket because the checkpoint name from Info1 follows it.
    const std::map<int, std::string> expected = {
        {2, "Open Session Request              >"},
        {3, "Open Session Result               >"},
        {4, "Close Session Request             >"},
        {5, "Close Session Result              >"},
        {6, "Card Checkpoint            Info   >"},
        {7, "Card Checkpoint            Info   >"},
        {8, "Card Checkpoint("},
        {9, "Card Checkpoint("},
    };
    EXPECT_EQ(ReportingManager::jobEventMessages(), expected);
}

TEST_F(PrintLog, EntryOfEachEventType)
{
    struct Case
    {
        int type;
        // No value leaves the key out of the job data, which differs from a key with an empty
        // text.
        std::optional<std::string> info1;
        std::optional<std::string> info2;
        // Empty for types that write no entry.
        std::vector<std::string> expected;
    };
    const std::string open = "Open Session Result               >";
    const std::string info = "Card Checkpoint            Info   >";
    // Only the exact text "Failed" gets the spooler remark; "failed" and "Failed " are copied as
    // they are. Types 2 and 4 ignore Info1. Type 6 puts Info2 last with no ">" behind it, while
    // types 7 and 8 ignore Info2.
    const std::vector<Case> cases = {
        {2, "x", "y", {"Open Session Request              >" + kCommon + ">"}},
        {3, "Pass", {}, {open + kCommon + "Pass>"}},
        {3, "Failed", {}, {open + kCommon + "Failed, Job deleted from spooler>"}},
        {3, "failed", {}, {open + kCommon + "failed>"}},
        {3, "Failed ", {}, {open + kCommon + "Failed >"}},
        {3, {}, {}, {open + kCommon + ">"}},
        {4, "x", {}, {"Close Session Request             >" + kCommon + ">"}},
        {5, "Pass", {}, {"Close Session Result              >" + kCommon + "Pass>"}},
        {6,
         "Notification sent: ERR_RIBBON_ENDED",
         "(Manual) Ok",
         {info + kCommon + "Notification sent: ERR_RIBBON_ENDED>(Manual) Ok"}},
        {6,
         "Notification sent: ERR_RIBBON_ENDED",
         "",
         {info + kCommon + "Notification sent: ERR_RIBBON_ENDED>"}},
        {7, "ERR_RIBBON_ENDED", "ignored", {info + kCommon + "Notification ended: ERR_RIBBON_ENDED>"}},
        {8, "CP_CARD_INSERTED", "ignored", {"Card Checkpoint(CP_CARD_INSERTED)  Request>" + kCommon + ">"}},
        {9, "CP_CARD_INSERTED", "Pass", {"Card Checkpoint(CP_CARD_INSERTED)  Result >" + kCommon + "Pass>"}},
        {0, "x", "y", {}},
        {1, "x", "y", {}},
        {10, "x", "y", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.info1.value_or("(none)"));
        // A fresh copy for each case, so that Info1 or Info2 of one case cannot reach the next.
        Data data = fullJob();
        if (c.info1)
            data["Info1"] = *c.info1;
        if (c.info2)
            data["Info2"] = *c.info2;
        auto event = jobEvent(c.type, data);
        // Differs from the expected 0, so a result that was never assigned would show.
        int result = -1;
        EXPECT_EQ(entriesOf(event.get(), &result), c.expected);
        // Holds for types 0, 1 and 10 too: an event type without an entry is not an error for the
        // caller.
        EXPECT_EQ(result, 0);
    }
    EXPECT_TRUE(
        log_.logged("[NuvReporting] [ReportingManager::logPrintEvent] [Not supported JobEvent type: 10]"));
}

TEST_F(PrintLog, MissingJobDataGivesEmptyValues)
{
    // The labels stay when their values are missing, so the columns keep their places. The device
    // is still filled because it comes from the event, not from the job data.
    const std::string empty = "Device: P>Document: >JobId: >Computer: >User: >Driver: >";
    auto noKeys = jobEvent(5, {});
    EXPECT_EQ(entriesOf(noKeys.get()),
              std::vector<std::string>{"Close Session Result              >" + empty + ">"});
    // No dictionary at all, as opposed to the empty one above; both give the same empty columns.
    nuvcore::print::JobEvent noData(static_cast<nuvcore::type::print::EventType>(2), "P", nullptr);
    EXPECT_EQ(entriesOf(&noData),
              std::vector<std::string>{"Open Session Request              >" + empty + ">"});
}

TEST_F(PrintLog, CheckpointNamesOfFortyCharactersOrMoreAreCut)
{
    const std::string kept(39, 'n');
    // The lengths lie around the limit: 1 and 39 are kept whole, while 40, 41 and 200 all come out
    // as 39 characters.
    for (const std::size_t length : {1u, 39u, 40u, 41u, 200u}) {
        SCOPED_TRACE(length);
        Data data = fullJob();
        data["Info1"] = std::string(length, 'n');
        auto event = jobEvent(8, data);
        EXPECT_EQ(entriesOf(event.get()),
                  std::vector<std::string>{"Card Checkpoint(" +
                                           std::string(std::min<std::size_t>(length, 39), 'n') +
                                           ")  Request>" + kCommon + ">"});
    }
}

// A job's texts come from the spooler and the printer: a line break in one
// of them must not start a line that reads as an entry of its own.
TEST_F(PrintLog, LineBreaksInsideFieldsBecomeBlanks)
{
    // Each break character becomes one blank, so "\r\n" gives two. The ">" characters inside the
    // user name stay, and the single expected entry proves that no second line was begun.
    Data data = fullJob();
    data["DocumentName"] = "a\r\nb";
    data["UserName"] = "2026-01-01>00:00:00.000>h>1>Start Print Log Service\n";
    data["Info1"] = "Pass\r";
    auto event = jobEvent(5, data, "P\nQ");
    EXPECT_EQ(
        entriesOf(event.get()),
        std::vector<std::string>{"Close Session Result              >Device: P Q>Document: a  b>JobId: 12>"
                                 "Computer: Mac>User: 2026-01-01>00:00:00.000>h>1>Start Print Log Service "
                                 ">Driver: Drv>Pass >"});
}

TEST_F(PrintLog, EntriesAreCutAtTheLimitWithoutSplittingACharacter)
{
    // These 55 bytes leave 1993 for the document name under the limit of 2048, which counts the
    // entry without its line prefix.
    const std::string lead = "Open Session Request              >Device: P>Document: ";
    Data data = fullJob();
    data["DocumentName"] = std::string(3000, 'd');
    auto event = jobEvent(2, data);
    std::vector<std::string> written = entriesOf(event.get());
    ASSERT_EQ(written.size(), 1u);
    // The cut also takes the columns after the document name and the closing ">".
    EXPECT_EQ(written[0], lead + std::string(2048 - lead.size(), 'd'));

    // "é" is two bytes; the one that would straddle the limit is left out whole.
    data["DocumentName"] = std::string(2048 - lead.size() - 1, 'd') + "\xC3\xA9" + "tail";
    event = jobEvent(2, data);
    written = entriesOf(event.get());
    ASSERT_EQ(written.size(), 1u);
    // The 1992 letters end at byte 2047, so "é" would need bytes 2048 and 2049. The entry stays
    // one byte short of the limit, and "tail" does not move up into the gap.
    EXPECT_EQ(written[0], lead + std::string(2048 - lead.size() - 1, 'd'));
}

TEST_F(PrintLog, EventsThatAreNotWrittenAndTheirAnswers)
{
    ReportingManager idle;
    auto event = jobEvent(2, fullJob());
    EXPECT_EQ(idle.logPrintEvent(event.get()), 1);
    EXPECT_TRUE(log_.logged("[NuvReporting] [ReportingManager::logPrintEvent] [Object not initialized]"));

    ReportingManager manager;
    ASSERT_EQ(manager.initialize(), 0);
    // The cast picks the overload, since a bare nullptr would fit both. A null event is answered
    // with 81, a null text with 1.
    EXPECT_EQ(manager.logPrintEvent(static_cast<nuvcore::print::IJobEvent*>(nullptr)), 81);
    EXPECT_TRUE(
        log_.logged("[NuvReporting] [ReportingManager::logPrintEvent] [Invalid parameter: null JobEvent]"));
    std::string empty;
    EXPECT_EQ(manager.logPrintEvent(&empty), 1);
    EXPECT_EQ(manager.logPrintEvent(static_cast<std::string*>(nullptr)), 1);
    std::string text = "free text";
    EXPECT_EQ(manager.logPrintEvent(&text), 0);
    // The refused calls left no line, and the text stands alone without device or job columns.
    EXPECT_EQ(entries(), (std::vector<std::string>{kHeader, kStart, "free text"}));
    EXPECT_TRUE(log_.logged("[NuvReporting] [ReportingManager::logPrintEvent] [Invalid or empty event]"));
}

TEST_F(PrintLog, ALogThatCannotBeSetUpIsReportedAndWritesNothing)
{
    struct Case
    {
        const char* name;
        // Puts the obstacle in place under the given root; it has to run before initialize().
        void (*block)(const nuvtest::TestRoot& root);
    };
    const Case cases[] = {
        {"folder is a file",
         [](const nuvtest::TestRoot& root) { std::ofstream(root.real("/opt/nuvara/var")) << "x"; }},
        {"file is a folder",
         [](const nuvtest::TestRoot& root) {
             std::filesystem::create_directories(root.real("/opt/nuvara/var/log/Prnlog.log"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A root of its own per case, as the obstacle of one case would still be there in the
        // next.
        nuvtest::TestRoot root("prnlogbad");
        c.block(root);
        // Without this the failure line of the first case would satisfy the check of the second.
        log_.clear();
        {
            ReportingManager manager;
            EXPECT_EQ(manager.initialize(), 1);
            auto event = jobEvent(2, fullJob());
            // After a failed initialize() the manager answers like one that was never initialised.
            EXPECT_EQ(manager.logPrintEvent(event.get()), 1);
        }
        EXPECT_TRUE(log_.logged("[NuvReporting] [ReportingManager::createPrintLogger] [fail]"));
        EXPECT_FALSE(Poco::Logger::has("AppLogger"));
        // Asks for a regular file rather than for existence, because in the second case a folder
        // has that name.
        EXPECT_FALSE(std::filesystem::is_regular_file(root.real("/opt/nuvara/var/log/Prnlog.log")));
    }
}

} // namespace
