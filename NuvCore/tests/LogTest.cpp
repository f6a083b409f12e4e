// Logger hierarchy, level propagation, outputs, the default line layout and
// the text conversions of log statements.

#include "LogTestSupport.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <limits>
#include <string>
#include <thread>
#include <vector>

namespace {

using logtest::Child;
using logtest::inFreshProcess;
using logtest::readLines;
using nuvcore::Log;
using nuvcore::LogMessage;
using Poco::Message;

// The logger named "" gets app.log, while a name that begins with a slash gets a file of its own,
// named after it with the slashes taken out.
TEST(LogTest, DefaultFilePaths)
{
    inFreshProcess([](Child& child) {
        unsetenv("NUVARA_ROOT");
        child.equal(Log::get("").filePath(), std::string("/tmp/nuvara/app.log"), "root default");
        child.equal(Log::get("/RequestLogger").filePath(), std::string("/tmp/nuvara/RequestLogger.log"),
                    "separate root default");
        child.equal(Log::get("/Service/Resource").filePath(), std::string("/tmp/nuvara/ServiceResource.log"),
                    "every slash removed");
        // The root logger exists already, so the path expected next holds only if a default path
        // follows the variable after creation instead of being fixed by the first get().
        setenv("NUVARA_ROOT", child.root.c_str(), 1);
        child.equal(Log::get("").filePath(), child.root + "/tmp/nuvara/app.log",
                    "root default under NUVARA_ROOT");
        child.check(!Log::get("").isFileOutputEnabled(), "file output starts off");
    });
}

// A name that starts with a slash makes a logger that is its own root(), with its own pattern and
// file; LibNuvara has no slash and writes through the logger named "". Identity is compared by
// address, so get() must hand out one lasting object per name.
TEST(LogTest, RootsAndSeparateRootsOwnTheirOutputs)
{
    inFreshProcess([](Child& child) {
        Log& root = Log::get("");
        Log& library = Log::get("LibNuvara");
        Log& requests = Log::get("/RequestLogger");
        child.check(root.isRoot() && requests.isRoot() && !library.isRoot(), "isRoot");
        child.check(&library.root() == &root && &requests.root() == &requests && &root.root() == &root,
                    "root()");
        child.check(&Log::get("LibNuvara") == &library, "one logger per name");

        root.setPattern("%[logger]|%t");
        requests.setPattern("%[logger]|%t");
        root.setFileOutputEnabled(true);
        requests.setFileOutputEnabled(true);
        NUV_LOG("LibNuvara", Message::PRIO_INFORMATION) << "library";
        NUV_LOG("/RequestLogger", Message::PRIO_INFORMATION) << "request";
        child.equal(readLines(child.root + "/tmp/nuvara/app.log"),
                    std::vector<std::string>{"LibNuvara|library"}, "root file");
        child.equal(readLines(child.root + "/tmp/nuvara/RequestLogger.log"),
                    std::vector<std::string>{"/RequestLogger|request"}, "separate root file");
    });
}

// A level set on a root overwrites the levels of the loggers below it, here the error level
// LibNuvara was given first. Nothing travels upwards, sideways or between separate roots.
TEST(LogTest, LevelPropagatesFromTheRootOnly)
{
    inFreshProcess([](Child& child) {
        Log& root = Log::get("");
        Log& library = Log::get("LibNuvara");
        Log& service = Log::get("NuvService");
        Log& requests = Log::get("/RequestLogger");
        child.equal(root.level(), Message::PRIO_INFORMATION, "root starts at information");

        library.setLevel(Message::PRIO_ERROR);
        child.equal(root.level(), Message::PRIO_INFORMATION, "LibNuvara does not change the root");
        child.equal(service.level(), Message::PRIO_INFORMATION, "nor its siblings");

        root.setLevel(Message::PRIO_TRACE);
        child.equal(library.level(), Message::PRIO_TRACE, "root reaches LibNuvara");
        child.equal(service.level(), Message::PRIO_TRACE, "root reaches NuvService");
        child.equal(requests.level(), Message::PRIO_INFORMATION, "root does not reach a separate root");
        child.equal(Log::get("NuvManager").level(), Message::PRIO_TRACE,
                    "a later logger starts at the root's level");

        requests.setLevel(Message::PRIO_WARNING);
        child.equal(root.level(), Message::PRIO_TRACE, "separate root does not reach the root");
        child.equal(library.level(), Message::PRIO_TRACE, "separate root does not reach LibNuvara");
    });
}

// Covers stream, format and dump on both sides of the warning level. A statement passes when its
// priority number is not above the level: warning (4) and error (3) do, information (6), debug (7)
// and trace (8) do not.
TEST(LogTest, OnlyStatementsThatPassAreWritten)
{
    inFreshProcess([](Child& child) {
        const std::string path = logtest::captureRootInFile(child);
        Log::get("").setLevel(Message::PRIO_WARNING);
        const char bytes[] = "AB";
        NUV_LOG("LibNuvara", Message::PRIO_TRACE) << "trace " << 1;
        NUV_LOG("LibNuvara", Message::PRIO_INFORMATION) << "information " << 2;
        NUV_LOG("LibNuvara", Message::PRIO_WARNING) << "warning " << 3;
        NUV_LOG("LibNuvara", Message::PRIO_ERROR) << "error " << 4;
        LogMessage("LibNuvara", Message::PRIO_DEBUG, __FILE__, __LINE__).log("debug %d", 5);
        LogMessage("LibNuvara", Message::PRIO_WARNING, __FILE__, __LINE__)
            .log("%s=%d, %?d", std::string("k"), 6, 7u);
        LogMessage("LibNuvara", Message::PRIO_DEBUG, __FILE__, __LINE__).dump("hidden", bytes, 2);
        LogMessage("LibNuvara", Message::PRIO_ERROR, __FILE__, __LINE__).dump("bytes", bytes, 2);
        // A null block prints its title alone, although the length says 4; no row may be read from
        // it.
        LogMessage("LibNuvara", Message::PRIO_ERROR, __FILE__, __LINE__).dump("no data", nullptr, 4);
        const std::vector<std::string> expected = {
            "warning 3",
            "error 4",
            "k=6, 7",
            "bytes",
            "0000  41 42                                             AB",
            "no data",
        };
        child.equal(readLines(path), expected, "written lines");
    });
}

// Switching the console on must be idempotent: a second channel would print "once" twice, and the
// single switch-off could leave one of them running.
TEST(LogTest, ConsoleOutputOnTwiceIsOneOutput)
{
    inFreshProcess([](Child& child) {
        logtest::ClogCapture console;
        Log& root = Log::get("");
        root.setPattern("%t");
        root.setConsoleOutputEnabled(true);
        root.setConsoleOutputEnabled(true);
        child.check(root.isConsoleOutputEnabled(), "console on");
        NUV_LOG("LibNuvara", Message::PRIO_INFORMATION) << "once";
        root.setConsoleOutputEnabled(false);
        child.check(!root.isConsoleOutputEnabled(), "console off");
        NUV_LOG("LibNuvara", Message::PRIO_INFORMATION) << "not shown";
        child.equal(console.text(), std::string("once\n"), "console text");
    });
}

// Only the text after the last slash is kept for %U, so a path that ends in a slash and a null
// pointer both leave the name empty and give "(:42)".
TEST(LogTest, SourceFileReducedToItsName)
{
    inFreshProcess([](Child& child) {
        const std::string path = logtest::captureRootInFile(child, "%t (%U:%u)");
        struct Case
        {
            const char* file;
            const char* expected;
        };
        const Case cases[] = {
            {"/home/build/LibNuvara/src/com/NuvConnection.cpp", "x (NuvConnection.cpp:42)"},
            {"relative/dir/Device.cpp", "x (Device.cpp:42)"},
            {"Plain.cpp", "x (Plain.cpp:42)"},
            {"folder/", "x (:42)"},
            {nullptr, "x (:42)"},
        };
        std::vector<std::string> expected;
        for (const Case& c : cases) {
            // Calls log() directly because NUV_LOG would pass this file's own name and line.
            Log::get("LibNuvara").log(Message::PRIO_INFORMATION, c.file, 42, "x");
            expected.emplace_back(c.expected);
        }
        child.equal(readLines(path), expected, "source file names");
    });
}

// Leaves the pattern untouched to see the built-in layout, which is why captureRootInFile() is not
// used: it would replace the pattern.
TEST(LogTest, DefaultPatternLine)
{
    inFreshProcess([](Child& child) {
        // A zone without summer time half an hour off the hour shows whether local time is used.
        setenv("TZ", "NUV-05:30", 1);
        // setenv() alone does not make the C library reread TZ. In the POSIX form the sign counts
        // westwards, so NUV-05:30 lies 5 h 30 min east of UTC.
        tzset();
        Log& root = Log::get("");
        root.setLevel(Message::PRIO_TRACE);
        const std::string path = child.root + "/default.log";
        root.setFilePath(path);
        // The system clock, as the logger's stamps: time() reads a coarse
        // clock that can still show the previous second for a few
        // milliseconds after the stamp's second began.
        const auto now = [] {
            return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
        };
        const std::time_t before = now();
        // Must stay directly above the NUV_LOG statement, with nothing in between, since it
        // computes that statement's line as its own plus one.
        const int line = __LINE__ + 1;
        NUV_LOG("LibNuvara", Message::PRIO_INFORMATION) << "text";
        const std::time_t after = now();

        const struct
        {
            Message::Priority priority;
            char letter;
        } letters[] = {
            {Message::PRIO_FATAL, 'F'},   {Message::PRIO_CRITICAL, 'C'}, {Message::PRIO_ERROR, 'E'},
            {Message::PRIO_WARNING, 'W'}, {Message::PRIO_NOTICE, 'N'},   {Message::PRIO_INFORMATION, 'I'},
            {Message::PRIO_DEBUG, 'D'},   {Message::PRIO_TRACE, 'T'},
        };
        for (const auto& l : letters) {
            NUV_LOG("LibNuvara", l.priority) << "p";
        }

        const std::vector<std::string> lines = readLines(path);
        child.equal(lines.size(), std::size_t{9}, "line count");
        // Ends the body early, as the indexing below would read past the end of a shorter list.
        if (lines.size() != 9) {
            return;
        }
        // I>DD/MM-HH:MM:SS:mmm>LibNuvara> text (LogTest.cpp:NN)
        const std::string& first = lines[0];
        const bool layout = logtest::fitsShape(first, "I>##/##-##:##:##:###>LibNuvara> text (LogTest.cpp:*)");
        child.check(layout, "layout of [" + first + "]");
        // std::stoi throws on text that is not a number, so the fields are read only once the
        // shape has shown digits at offsets 2, 5, 8, 11 and 14.
        if (layout) {
            const auto field = [&first](std::size_t at) { return std::stoi(first.substr(at, 2)); };
            child.equal(std::stoi(first.substr(first.rfind(':') + 1)), line, "source line");
            bool matched = false;
            // The second may turn between the two clock readings, so each second from before to
            // after is tried and one match is enough.
            for (std::time_t t = before; t <= after; ++t) {
                // Adds the zone's 19800 seconds by hand and splits the sum as UTC, which gives the
                // expected local time without using the TZ setting under test: 20:00 UTC becomes
                // 01:30 of the next day.
                const std::time_t shifted = t + 5 * 3600 + 30 * 60;
                std::tm utc{};
                gmtime_r(&shifted, &utc);
                matched = matched ||
                          (field(2) == utc.tm_mday && field(5) == utc.tm_mon + 1 && field(8) == utc.tm_hour &&
                           field(11) == utc.tm_min && field(14) == utc.tm_sec);
            }
            child.check(matched, "local time (UTC+05:30) in [" + first + "]");
        }
        for (std::size_t i = 0; i < 8; ++i) {
            // Braces make a string of two characters, such as "F>"; parentheses would take 'F' as
            // a count and give 70 times '>'.
            child.equal(lines[i + 1].substr(0, 2), std::string{letters[i].letter, '>'}, "priority letter");
        }
    });
}

// Each case must give exactly one line. Unprintable characters streamed one at a time become dots,
// so char(0) shows as a dot, while a NUL inside a text ends the line.
TEST(LogTest, StreamConversions)
{
    inFreshProcess([](Child& child) {
        const std::string path = logtest::captureRootInFile(child);
        const char* nullText = nullptr;
        const std::string* nullString = nullptr;
        const std::string someString = "held";
        // The length 12 counts the NUL and keeps "after" in the string. The expected line is only
        // "before": the NUL also swallows the " lost" streamed later.
        const std::string withNul("before\0after", 12);
        const void* pointer = reinterpret_cast<const void*>(std::uintptr_t{0xABCDEF});

        struct Case
        {
            std::function<void(nuvcore::LogStream&)> stream;
            std::string expected;
        };
        const std::vector<Case> cases = {
            {[](auto& s) { s << true << ' ' << false; }, "true false"},
            {[](auto& s) { s << 'A' << char(7) << char(0) << static_cast<char>(0xE9); }, "A..."},
            {[](auto& s) { s << short(-5) << ' ' << static_cast<unsigned short>(65535); }, "-5 65535"},
            {[](auto& s) {
                 s << std::numeric_limits<int>::min() << ' ' << std::numeric_limits<unsigned>::max();
             },
             "-2147483648 4294967295"},
            {[](auto& s) {
                 s << std::numeric_limits<long>::min() << ' ' << std::numeric_limits<unsigned long>::max();
             },
             "-9223372036854775808 18446744073709551615"},
            {[](auto& s) { s << -7LL << ' ' << 7ULL; }, "-7 7"},
            {[](auto& s) {
                 s << 1.5 << ' ' << 0.25f << ' ' << -2.0 << ' ' << 1e-9 << ' ' << 123456.789 << ' ' << 0.1;
             },
             "1.500000 0.250000 -2.000000 0.000000 123456.789000 0.100000"},
            {[&](auto& s) { s << nullText << ' ' << nullString << ' ' << &someString << ' ' << someString; },
             "(NULL) (NULL) held held"},
            {[&](auto& s) { s << pointer; }, "0x0000000000ABCDEF"},
            {[](auto& s) { s << static_cast<const void*>(nullptr); }, "0x0000000000000000"},
            {[&](auto& s) { s << withNul << " lost"; }, "before"},
            {[](auto& s) { s << "cut\0here"; }, "cut"},
        };
        std::vector<std::string> expected;
        for (const Case& c : cases) {
            // The LogMessage temporary dies at the end of this statement, but the named stream
            // lives until the end of the turn. Its destruction completes the line, so all lines
            // are in the file before readLines() runs.
            nuvcore::LogStream stream =
                LogMessage("LibNuvara", Message::PRIO_INFORMATION, __FILE__, __LINE__).log();
            c.stream(stream);
            expected.push_back(c.expected);
        }
        child.equal(readLines(path), expected, "converted texts");
    });
}

// Four threads log while this one keeps changing the settings; a line may follow an older or a
// newer pattern but not a mix of both.
TEST(LogTest, PatternAndOutputChangesNeverSplitALine)
{
    inFreshProcess([](Child& child) {
        logtest::ClogCapture console;
        const std::string path = logtest::captureRootInFile(child, "A|%t");
        Log& root = Log::get("");
        constexpr int kWriters = 4;
        constexpr int kLines = 500;
        std::atomic<int> finished{0};
        std::vector<std::thread> writers;
        for (int w = 0; w < kWriters; ++w) {
            writers.emplace_back([w, &finished] {
                for (int i = 0; i < kLines; ++i) {
                    NUV_LOG("LibNuvara", Message::PRIO_INFORMATION) << "w" << w << "-" << i;
                }
                ++finished;
            });
        }
        // Runs until the last writer is done, so the changes overlap the writing however long it
        // takes. With i % 2 and i % 3, pattern and console pass through all their combinations
        // every six turns.
        for (int i = 0; finished.load() < kWriters; ++i) {
            root.setPattern(i % 2 == 0 ? "B|%t|%[logger]|%q" : "A|%t");
            root.setConsoleOutputEnabled(i % 3 == 0);
            root.setPriorityNames(i % 2 == 0 ? "f,c,e,w,n,i,d,t"
                                             : "Fatal,Critical,Error,Warning,Notice,Information,"
                                               "Debug,Trace");
        }
        for (std::thread& writer : writers) {
            writer.join();
        }
        const auto whole = [](const std::string& line) {
            return logtest::fitsShape(line, "A|w#-*") || logtest::fitsShape(line, "B|w#-*|LibNuvara|i") ||
                   logtest::fitsShape(line, "B|w#-*|LibNuvara|I");
        };
        const std::vector<std::string> lines = readLines(path);
        // File output stays on throughout, so all 4 * 500 = 2000 lines must be there. The console
        // is switched on and off, so its lines are checked for shape but not counted.
        child.equal(lines.size(), std::size_t{kWriters * kLines}, "every line in the file");
        int broken = 0;
        for (const std::string& line : lines) {
            broken += whole(line) ? 0 : 1;
        }
        std::istringstream consoleLines(console.text());
        for (std::string line; std::getline(consoleLines, line);) {
            broken += whole(line) ? 0 : 1;
        }
        child.equal(broken, 0, "lines formatted with a half-changed pattern");
    });
}

} // namespace
