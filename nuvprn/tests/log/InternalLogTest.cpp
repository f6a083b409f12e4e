// The processor's internal log: level filter, line form, the driver
// configuration switch (read once per process, so those cases run in a fresh
// process each), and lines printed from several threads at once.

#include <nuvprn/log/InternalLog.h>

#include <nuvtest/Concurrency.h>
#include <nuvtest/Files.h>
#include <nuvtest/TestRoot.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using nuvprn::log::InternalLog;
using nuvprn::log::LogType;
using testing::HasSubstr;
using testing::Not;

// The key is used as a file path. root.real() maps it into the private test root, so the
// configuration of the machine running the tests is not touched.
void writeDriverConf(const nuvtest::TestRoot& root, const std::string& text)
{
    nuvtest::writeFile(root.real(InternalLog::DEBUG_REG_KEY), text);
}

// Hands the text over as an argument of "%ls" and not as the format itself, so a percent sign in
// it would be printed as it stands.
std::string printed(LogType level, const wchar_t* text)
{
    testing::internal::CaptureStderr();
    InternalLog::print(level, L"%ls", text);
    return testing::internal::GetCapturedStderr();
}

TEST(InternalLogTest, EachLevelStartsWithItsPrefix)
{
    struct Case
    {
        LogType level;
        const char* prefix;
    };
    // Each prefix is padded to nine characters, so the "[NUVPRN]" tags line up across levels.
    const Case cases[] = {{nuvprn::log::TRACE, "TRACE:   "},
                          {nuvprn::log::DEBUG, "DEBUG:   "},
                          {nuvprn::log::INFO, "INFO:    "},
                          {nuvprn::log::WARNING, "WARNING: "},
                          {nuvprn::log::ERROR, "ERROR:   "}};
    InternalLog::enable();
    InternalLog::setLogLevel(nuvprn::log::TRACE);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix);
        // The table is in enumerator order, so a row's index must equal its level: TRACE is 0 and
        // ERROR is 4. The C function nuvprn_log_set_level takes these levels as plain integers, so
        // renumbering them would change what its callers get.
        EXPECT_EQ(static_cast<int>(c.level), &c - cases);
        EXPECT_EQ(printed(c.level, L"[RAWPROCESSOR] [Test::line] [Success]"),
                  std::string(c.prefix) + "[NUVPRN] [RAWPROCESSOR] [Test::line] [Success]\r\n");
    }
    // The level is shared by the whole process; it goes back to DEBUG so that later tests do not
    // run with trace lines let through.
    InternalLog::setLogLevel(nuvprn::log::DEBUG);
}

TEST(InternalLogTest, LinesBelowTheLevelOrOfAnUnknownLevelAreDropped)
{
    InternalLog::enable();
    InternalLog::setLogLevel(nuvprn::log::WARNING);
    EXPECT_EQ(printed(nuvprn::log::INFO, L"dropped"), "");
    EXPECT_EQ(printed(nuvprn::log::WARNING, L"kept"), "WARNING: [NUVPRN] kept\r\n");
    InternalLog::setLogLevel(nuvprn::log::DEBUG);
    // 5 lies above ERROR and would pass a plain comparison with the DEBUG threshold, so an unknown
    // level needs a check of its own.
    EXPECT_EQ(printed(static_cast<LogType>(5), L"unknown"), "");
    EXPECT_EQ(printed(static_cast<LogType>(-1), L"unknown"), "");
    // printed() supplies its own format string, so the null format has to be passed to print
    // directly.
    testing::internal::CaptureStderr();
    InternalLog::print(nuvprn::log::ERROR, nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    InternalLog::disable();
    EXPECT_EQ(printed(nuvprn::log::ERROR, L"off"), "");
}

TEST(InternalLogTest, ALineLongerThanTheBufferIsCutAndStillEnds)
{
    InternalLog::enable();
    const std::wstring longText(3000, L'x');
    const std::string line = printed(nuvprn::log::ERROR, longText.c_str());
    // One place of the buffer goes to the terminating zero. The 18 characters of prefix and tag
    // and the closing "\r\n" are kept in full; the cut falls on the 3000 characters of text.
    ASSERT_EQ(line.size(), InternalLog::kLineBufferSize - 1);
    EXPECT_EQ(line.substr(0, 18), "ERROR:   [NUVPRN] ");
    EXPECT_EQ(line.substr(line.size() - 3), "x\r\n");
}

TEST(InternalLogTest, ThreadsPrintWholeLines)
{
    InternalLog::enable();
    testing::internal::CaptureStderr();
    nuvtest::runConcurrently(8, [](int thread) {
        for (int i = 0; i < 50; ++i) {
            InternalLog::print(nuvprn::log::ERROR, L"[thread %d line %d]", thread, i);
        }
    });
    const std::string text = testing::internal::GetCapturedStderr();
    // Every line whole: one prefix, one text, one line end.
    std::size_t lines = 0;
    std::size_t start = 0;
    // Walks the capture from one line end to the next. start ends just behind the last "\r\n", so
    // comparing it with the text size afterwards proves that no partial line follows.
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        const std::string line = text.substr(start, end - start);
        EXPECT_EQ(line.rfind("ERROR:   [NUVPRN] [thread ", 0), 0u) << line;
        // Searching from position 1 skips the line's own prefix; a second one would mean that two
        // threads' lines ran together.
        EXPECT_EQ(line.find("ERROR:", 1), std::string::npos) << line;
        EXPECT_EQ(line.back(), ']') << line;
        ++lines;
    }
    EXPECT_EQ(start, text.size());
    // 8 threads with 50 lines each make 400, so no line was lost either.
    EXPECT_EQ(lines, 400u);
}

TEST(InternalLogTest, DebugValueOfTheDriverConfiguration)
{
    struct Case
    {
        const char* name;
        const char* text;
        int value;
    };
    // The first line with content decides: if it holds another key the result is 0, even when the
    // right key follows, and a later value does not replace an earlier one. Blank lines and a line
    // with an empty value are passed over, which is how "empty value" reaches 4. Blanks inside the
    // key are ignored too.
    const Case cases[] = {
        {"first line 512", "KVDDRVK = 512\nOTHER = 3\n", 512},
        {"first line 0", "KVDDRVK = 0\nOTHER = 3\n", 0},
        {"another key first", "OTHER = 1\nKVDDRVK = 512\n", 0},
        {"3 then 0", "KVDDRVK = 3\nKVDDRVK = 0\n", 3},
        {"3 then a letter", "KVDDRVK = 3\nKVDDRVK = a\nKVDDRVK = 9\n", 3},
        {"blank lines skipped", "\n \t\r\nK V D D R V K=\t7\r\n", 7},
        {"no equals sign", "KVDDRVK 512\n", 0},
        {"empty value", "KVDDRVK =\nKVDDRVK = 4\n", 4},
        {"value too large", "KVDDRVK = 99999999999\n", 0},
        {"signed value", "KVDDRVK = -5\n", 0},
        {"empty file", "", 0},
    };
    nuvtest::TestRoot root("nuvprn-log");
    EXPECT_EQ(InternalLog::getDebugValue("KVDDRVK"), 0) << "no file";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeDriverConf(root, c.text);
        EXPECT_EQ(InternalLog::getDebugValue("KVDDRVK"), c.value);
    }
    // The first line alone would give 512. The filler pushes the file over the size limit, and
    // then the file is refused as a whole and not read up to the limit.
    writeDriverConf(root, "KVDDRVK = 512\n" + std::string(InternalLog::kMaxConfigFileSize, '#'));
    EXPECT_EQ(InternalLog::getDebugValue("KVDDRVK"), 0) << "file over the limit";
}

// The configuration file is consulted once per process, at the first printed
// line; each case below runs in a fresh copy of the test program (its private
// root goes before the copy exits).
class InternalLogDeathTest : public testing::Test
{
protected:
    // The "threadsafe" style starts the test program anew for each child. With the "fast" style
    // the child would be a fork that inherits whatever switch and configuration state earlier
    // tests had left behind.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(InternalLogDeathTest, DriverConfigurationSwitchesTheLogOn)
{
    // Nothing calls enable() here, so the line can come only from the value 512 in the file. The
    // inner block is needed because std::exit does not run the destructors of local objects, and
    // the private root would be left on disk.
    EXPECT_EXIT(
        {
            {
                nuvtest::TestRoot root("nuvprn-log");
                writeDriverConf(root, "KVDDRVK = 512\nKVDDRVKOTHER = 0\n");
                InternalLog::print(nuvprn::log::DEBUG, L"[RAWPROCESSOR] [Test::on] [%d]", 7);
            }
            std::exit(0);
        },
        testing::ExitedWithCode(0), HasSubstr("DEBUG:   [NUVPRN] [RAWPROCESSOR] [Test::on] [7]\r\n"));
}

TEST_F(InternalLogDeathTest, ZeroInTheDriverConfigurationKeepsTheLogOff)
{
    // The second file would switch the log on, but the first print has already settled the matter
    // for this process, so neither line appears.
    EXPECT_EXIT(
        {
            {
                nuvtest::TestRoot root("nuvprn-log");
                writeDriverConf(root, "KVDDRVK = 0\n");
                InternalLog::print(nuvprn::log::ERROR, L"[RAWPROCESSOR] [Test::off]");
                writeDriverConf(root, "KVDDRVK = 512\n");
                InternalLog::print(nuvprn::log::ERROR, L"[RAWPROCESSOR] [Test::off]");
            }
            std::exit(0);
        },
        testing::ExitedWithCode(0), Not(HasSubstr("[NUVPRN]")));
}

TEST_F(InternalLogDeathTest, TraceLinesDoNotConsultTheConfiguration)
{
    // The first trace line is printed while no file exists. Had it consulted the configuration,
    // the log would have stayed off and the debug line at the end would be missing. The second
    // trace line shows that the file alone does not let trace lines through.
    EXPECT_EXIT(
        {
            {
                nuvtest::TestRoot root("nuvprn-log");
                InternalLog::print(nuvprn::log::TRACE, L"[RAWPROCESSOR] [Test::trace]");
                writeDriverConf(root, "KVDDRVK = 512\n");
                InternalLog::print(nuvprn::log::TRACE, L"[RAWPROCESSOR] [Test::trace]");
                InternalLog::print(nuvprn::log::DEBUG, L"[RAWPROCESSOR] [Test::debug]");
            }
            std::exit(0);
        },
        testing::ExitedWithCode(0),
        testing::AllOf(HasSubstr("DEBUG:   [NUVPRN] [RAWPROCESSOR] [Test::debug]"),
                       Not(HasSubstr("TRACE:"))));
}

TEST_F(InternalLogDeathTest, DisableBeforeTheFirstLineIgnoresTheConfiguration)
{
    // The explicit disable() counts as a decision already made, so the first print no longer looks
    // at the file, although 512 would turn the log on.
    EXPECT_EXIT(
        {
            {
                nuvtest::TestRoot root("nuvprn-log");
                writeDriverConf(root, "KVDDRVK = 512\n");
                InternalLog::disable();
                InternalLog::print(nuvprn::log::ERROR, L"[RAWPROCESSOR] [Test::disabled]");
            }
            std::exit(0);
        },
        testing::ExitedWithCode(0), Not(HasSubstr("[NUVPRN]")));
}

} // namespace
