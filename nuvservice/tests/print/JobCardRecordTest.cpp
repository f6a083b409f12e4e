// The record of a CUPS job's delivered cards that outlives the service, the
// back end and CUPS: written whole, read back only when it is the service's
// own and whole, removed, and dropped once old.

#include "slice/print/JobCardRecord.h"

#include <nuvtest/Files.h>
#include <nuvtest/LogCapture.h>
#include <nuvtest/TestRoot.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

using slice::print::JobCardRecord;
using State = JobCardRecord::State;

constexpr const char* kUuid = "urn:uuid:4d2c8f3e-95b1-3a7c-6e0f-1b2a3c4d5e6f";
constexpr const char* kOther = "urn:uuid:00000000-1111-2222-3333-444444444444";

class JobCardRecordTest : public ::testing::Test
{
protected:
    std::string path(const std::string& key) const
    {
        return root_.real(std::string(JobCardRecord::kFolder) + "/" + key);
    }
    std::string recordText(const std::string& key, const std::string& printed, const std::string& state) const
    {
        return "nuvara-job-cards 1\nuuid " + key + "\nprinted " + printed + "\nstate " + state + "\n";
    }

    nuvtest::TestRoot root_{"jobcardrecord"};
    nuvtest::TempDir logs_;
};

TEST_F(JobCardRecordTest, KeyIsTheUuidOfAJobUuid)
{
    EXPECT_EQ(JobCardRecord::Key(kUuid), "4d2c8f3e-95b1-3a7c-6e0f-1b2a3c4d5e6f");
    EXPECT_EQ(JobCardRecord::Key("4D2C8F3E-95B1-3A7C-6E0F-1B2A3C4D5E6F"),
              "4d2c8f3e-95b1-3a7c-6e0f-1b2a3c4d5e6f");
    for (const char* bad :
         {"", "urn:uuid:", "urn:uuid:../../etc/passwd-0000-0000-0000000000",
          "urn:uuid:4d2c8f3e-95b1-3a7c-6e0f-1b2a3c4d5e6", "4d2c8f3e/95b1-3a7c-6e0f-1b2a3c4d5e6f",
          "urn:uuid:4d2c8f3e-95b1-3a7c-6e0f-1b2a3c4d5e6fa"}) {
        EXPECT_EQ(JobCardRecord::Key(bad), "") << bad;
        EXPECT_FALSE(JobCardRecord::Write(bad, {1, State::Printing})) << bad;
        EXPECT_FALSE(JobCardRecord::Read(bad)) << bad;
    }
}

TEST_F(JobCardRecordTest, WrittenReadAndRemoved)
{
    EXPECT_FALSE(JobCardRecord::Read(kUuid));
    ASSERT_TRUE(JobCardRecord::Write(kUuid, {1, State::Printing}));
    EXPECT_EQ(JobCardRecord::Read(kUuid), (JobCardRecord::Entry{1, State::Printing}));
    ASSERT_TRUE(JobCardRecord::Write(kUuid, {2, State::Printing}));
    ASSERT_TRUE(JobCardRecord::Write(kOther, {0, State::Canceled}));
    EXPECT_EQ(JobCardRecord::Read(kUuid), (JobCardRecord::Entry{2, State::Printing}));
    EXPECT_EQ(JobCardRecord::Read(kOther), (JobCardRecord::Entry{0, State::Canceled}));
    // No temporary file is left beside the records; none is writable by others.
    const std::string key = JobCardRecord::Key(kUuid);
    EXPECT_FALSE(std::filesystem::exists(path(key) + ".new"));
    struct stat info = {};
    ASSERT_EQ(::stat(path(key).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 022, 0u);

    JobCardRecord::Remove(kUuid);
    EXPECT_FALSE(JobCardRecord::Read(kUuid));
    EXPECT_FALSE(std::filesystem::exists(path(key)));
    JobCardRecord::Remove(kUuid); // none left: nothing happens
    EXPECT_EQ(JobCardRecord::Read(kOther), (JobCardRecord::Entry{0, State::Canceled}));
}

// A run in progress on a printer with a card counter keeps the counter's
// mark beside its count; the records still printing with a mark on a
// printer are found by the printer's name.
TEST_F(JobCardRecordTest, ACounterMarkIsKeptAndFoundByItsPrinter)
{
    const JobCardRecord::Entry marked{1, State::Printing,
                                      JobCardRecord::CounterMark{"Corvel 2", 5000000000, 2, 1}};
    ASSERT_TRUE(JobCardRecord::Write(kUuid, marked));
    EXPECT_EQ(JobCardRecord::Read(kUuid), marked);
    ASSERT_TRUE(
        JobCardRecord::Write(kOther, {0, State::Canceled, JobCardRecord::CounterMark{"Corvel 2", 1, 1, 0}}));
    const std::string third = "urn:uuid:00000000-1111-2222-3333-555555555555";
    ASSERT_TRUE(JobCardRecord::Write(third, {0, State::Printing, JobCardRecord::CounterMark{"Q", 1, 1, 0}}));
    using Marked = std::vector<std::pair<std::string, JobCardRecord::Entry>>;
    EXPECT_EQ(JobCardRecord::MarkedOn("Corvel 2"), (Marked{{JobCardRecord::Key(kUuid), marked}}))
        << "a cancelled job's mark counts for nothing";
    EXPECT_EQ(JobCardRecord::MarkedOn("Q"),
              (Marked{{JobCardRecord::Key(third),
                       {0, State::Printing, JobCardRecord::CounterMark{"Q", 1, 1, 0}}}}));
    EXPECT_TRUE(JobCardRecord::MarkedOn("Corvel").empty());
    // A name that would break its line is not written as a mark; the count is.
    ASSERT_TRUE(
        JobCardRecord::Write(kUuid, {1, State::Printing, JobCardRecord::CounterMark{"P\nstate x", 1, 1, 0}}));
    EXPECT_EQ(JobCardRecord::Read(kUuid), (JobCardRecord::Entry{1, State::Printing}));
}

// The cards whose feed went are kept beside the count and the mark; a
// record without them (an older service's) reads without them.
TEST_F(JobCardRecordTest, TheCardsFedAreKeptBesideTheCount)
{
    const JobCardRecord::Entry fed{1, State::Printing, JobCardRecord::CounterMark{"P", 7, 2, 0}, 2};
    ASSERT_TRUE(JobCardRecord::Write(kUuid, fed));
    EXPECT_EQ(JobCardRecord::Read(kUuid), fed);
    const std::string key = JobCardRecord::Key(kUuid);
    EXPECT_EQ(nuvtest::readFile(path(key)),
              recordText(key, "1", "printing") + "fed 2\nprinter P\ncounter 7 ends 2 base 0\n");
    nuvtest::writeFile(path(key), recordText(key, "1", "printing"));
    EXPECT_EQ(JobCardRecord::Read(kUuid), (JobCardRecord::Entry{1, State::Printing}));
}

TEST_F(JobCardRecordTest, TornOrForeignRecordIsRefusedWithALogLine)
{
    const std::string key = JobCardRecord::Key(kUuid);
    const std::string other = JobCardRecord::Key(kOther);
    struct Case
    {
        const char* name;
        std::string text;
        mode_t mode;
        const char* why;
    };
    const std::string whole = recordText(key, "2", "printing");
    const Case cases[] = {
        {"cut before its end", whole.substr(0, whole.size() - 5), 0644, "not whole"},
        {"cut inside its count", whole.substr(0, whole.find("printed ") + 8), 0644, "not whole"},
        {"empty", "", 0644, "not whole"},
        {"another job's record under its name", recordText(other, "2", "printing"), 0644,
         "the record of another job"},
        {"not a record", "printed 2\n", 0644, "not a record of this service"},
        {"a count that is no number", recordText(key, "two", "printing"), 0644, "no card count"},
        {"a negative count", recordText(key, "-1", "printing"), 0644, "no card count"},
        {"an unknown state", recordText(key, "2", "done"), 0644, "no job state"},
        {"a line more", whole + "printed 9\n", 0644, "not whole"},
        {"a counter mark cut after its printer", whole + "printer P\n", 0644, "not whole"},
        {"a counter mark cut inside its counter", whole + "printer P\ncounter 100 ends 2\n", 0644,
         "no counter mark"},
        {"a counter mark with a negative counter", whole + "printer P\ncounter -1 ends 2 base 0\n", 0644,
         "no counter mark"},
        {"a line after the counter mark", whole + "printer P\ncounter 100 ends 2 base 0\nx\n", 0644,
         "not whole"},
        {"a count of cards fed that is no number", whole + "fed two\n", 0644, "no count of the cards fed"},
        {"the cards fed after the counter mark", whole + "printer P\ncounter 100 ends 2 base 0\nfed 2\n",
         0644, "not whole"},
        {"writable by others", whole, 0666, "not the service's own file"},
    };
    std::filesystem::create_directories(root_.real(JobCardRecord::kFolder));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nuvtest::LogCapture capture(logs_.path() + "/log");
        capture.clear();
        nuvtest::writeFile(path(key), c.text);
        ASSERT_EQ(::chmod(path(key).c_str(), c.mode), 0);
        EXPECT_FALSE(JobCardRecord::Read(kUuid));
        EXPECT_TRUE(capture.loggedContaining("[JobCardRecord] record `" + path(key) +
                                             "` refused, not trusted: " + c.why))
            << capture.text();
    }
    // A link in the record's place is not followed.
    ASSERT_TRUE(JobCardRecord::Write(kOther, {1, State::Printing}));
    std::filesystem::remove(path(key));
    std::filesystem::create_symlink(path(other), path(key));
    nuvtest::LogCapture capture(logs_.path() + "/log");
    capture.clear();
    EXPECT_FALSE(JobCardRecord::Read(kUuid));
    EXPECT_TRUE(capture.loggedContaining("[JobCardRecord] record `" + path(key) + "` refused, not trusted"))
        << capture.text();
    // A record written again replaces what stood there.
    ASSERT_TRUE(JobCardRecord::Write(kUuid, {3, State::Printing}));
    EXPECT_EQ(JobCardRecord::Read(kUuid), (JobCardRecord::Entry{3, State::Printing}));
}

TEST_F(JobCardRecordTest, OldRecordsAreDropped)
{
    ASSERT_TRUE(JobCardRecord::Write(kUuid, {1, State::Printing}));
    ASSERT_TRUE(JobCardRecord::Write(kOther, {1, State::Canceled}));
    const auto now = std::chrono::system_clock::now();
    const auto old = now - JobCardRecord::kKeptFor - std::chrono::hours(1);
    const timeval times[2] = {{std::chrono::system_clock::to_time_t(old), 0},
                              {std::chrono::system_clock::to_time_t(old), 0}};
    ASSERT_EQ(::utimes(path(JobCardRecord::Key(kOther)).c_str(), times), 0);
    EXPECT_EQ(JobCardRecord::DropWrittenBefore(now - JobCardRecord::kKeptFor), 1u);
    EXPECT_FALSE(JobCardRecord::Read(kOther));
    EXPECT_EQ(JobCardRecord::Read(kUuid), (JobCardRecord::Entry{1, State::Printing}));
    EXPECT_EQ(JobCardRecord::DropWrittenBefore(now - JobCardRecord::kKeptFor), 0u);
}

} // namespace
