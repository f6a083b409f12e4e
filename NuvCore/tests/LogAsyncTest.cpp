// Lines written off the logging threads: nothing lost or reordered, the same
// text as a line written by its statement, an error line on file before its
// statement returns, and every root's lines in its own file.

#include "LogTestSupport.h"

#include <Poco/PatternFormatter.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using logtest::captureRootInFile;
using logtest::Child;
using logtest::inFreshProcess;
using logtest::readLines;
using nuvcore::Log;
using Poco::Message;

// Compares logging through the queue with logging done by the statement itself. Each scenario runs
// in a fresh process, because levels, patterns and the asynchronous switch outlive a single test
// body. The tests point the root at a file with captureRootInFile, log through NUV_LOG, call
// setAsynchronous(false) and read the file back. That call is the point by which queued lines must
// be on file, so reads come after it, except in the error line test, which reads while the queue
// is still on.
constexpr const char* kPattern = "%q %s [%[logger]] %U:%u %t";

TEST(LogAsyncTest, EveryLineReachesTheFileInOrderByTheStop)
{
    inFreshProcess([](Child& child) {
        const std::string path = captureRootInFile(child, kPattern);
        Log::get("").setLevel(Message::PRIO_TRACE);
        Log& separate = Log::get("/SeparateLogger");
        separate.setPattern("%t");
        const std::string separatePath = child.root + "/separate.log";
        separate.setFilePath(separatePath);

        // One lambda for both calls, so that the file and line number printed by %U:%u are equal;
        // two separate NUV_LOG statements would differ there and the comparison of the first two
        // lines would fail.
        const auto statement = [] { NUV_LOG("LibNuvara", Message::PRIO_DEBUG) << "one statement " << 1; };
        statement();
        Log::setAsynchronous(true);
        child.check(Log::isAsynchronous(), "switched on");
        statement();
        constexpr int kThreads = 4;
        constexpr int kLines = 20000;
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([t] {
                for (int i = 0; i < kLines; ++i) {
                    NUV_LOG("NuvService", Message::PRIO_INFORMATION) << "t" << t << " " << i;
                    // True for 0, 1000, up to 19000, so 20 times a thread and 80 times for the
                    // four threads, which is the count expected of the separate file.
                    if (i % 1000 == 0)
                        NUV_LOG("/SeparateLogger", Message::PRIO_INFORMATION) << "t" << t << " " << i;
                }
            });
        }
        // The threads must be done before the queue is switched off, or some of their lines would
        // not take the queued path under test.
        for (auto& thread : threads)
            thread.join();
        Log::setAsynchronous(false);
        child.check(!Log::isAsynchronous(), "switched off");

        const std::vector<std::string> lines = readLines(path);
        // Two lines from the lambda and 4 * 20000 from the threads make 80002; a line of the
        // separate root landing here would raise the count.
        child.equal(lines.size(), std::size_t(2 + kThreads * kLines), "every line written");
        if (lines.size() < 2)
            return;
        child.equal(lines[1], lines[0], "queued line formatted as its statement writes it");
        std::vector<int> next(kThreads, 0);
        bool ordered = true;
        for (std::size_t at = 2; at < lines.size(); ++at) {
            const std::string& line = lines[at];
            // The text is last in the pattern and holds a single "t", so the last " t" marks its
            // start. For a line ending in " t2 57", two characters on stands the thread number 2,
            // and after the next space the line number 57.
            const std::size_t text = line.rfind(" t");
            if (line.rfind("I NuvService [NuvService] LogAsyncTest.cpp:", 0) != 0 ||
                text == std::string::npos) {
                child.check(false, "line shape: " + line);
                break;
            }
            const int thread = std::stoi(line.substr(text + 2));
            const int number = std::stoi(line.substr(line.find(' ', text + 1) + 1));
            // next holds the number due from each thread, so threads may interleave freely but
            // none may skip, repeat or swap its own lines. The range tests stand before the index
            // to keep a bad thread number out of the vector, and once ordered is false nothing
            // after it is evaluated.
            ordered = ordered && thread >= 0 && thread < kThreads && number == next[thread]++;
        }
        child.check(ordered, "each thread's lines in its order");
        child.equal(readLines(separatePath).size(), std::size_t(kThreads * kLines / 1000),
                    "the separate root's lines in its own file");
    });
}

TEST(LogAsyncTest, ErrorLineIsOnFileWhenItsStatementReturns)
{
    inFreshProcess([](Child& child) {
        const std::string path = captureRootInFile(child, "%q %t");
        Log::get("").setLevel(Message::PRIO_DEBUG);
        Log::setAsynchronous(true);
        for (const auto& [priority, letter] :
             {std::pair{Message::PRIO_ERROR, "E"}, std::pair{Message::PRIO_CRITICAL, "C"},
              std::pair{Message::PRIO_FATAL, "F"}}) {
            // This line may still be in the queue when the error is logged. The error statement
            // has to bring it to the file first, or the two would end up out of order.
            NUV_LOG("NuvService", Message::PRIO_DEBUG) << "queued before " << letter;
            NUV_LOG("NuvService", priority) << "failure " << letter;
            // Read with the queue still on: switching it off first would put the lines on file
            // anyway and prove nothing about the error statement.
            const std::vector<std::string> lines = readLines(path);
            // The file grows by two lines a round, so only the last two belong to this one, such
            // as "D queued before E" followed by "E failure E".
            child.check(lines.size() >= 2 &&
                            lines[lines.size() - 2] == std::string("D queued before ") + letter &&
                            lines.back() == std::string(letter) + " failure " + letter,
                        std::string("error line and the line before it on file: ") + letter);
        }
        Log::setAsynchronous(false);
        child.equal(readLines(path).size(), std::size_t(6), "nothing written twice");
    });
}

// A queued line reads as the same statement's line written at once, for
// patterns whose parts a thread keeps from line to line (statements of two
// loggers and priorities, each repeated) and for patterns formatted whole,
// after a change of the pattern and after a change of the priority names.
TEST(LogAsyncTest, QueuedLinesReadAsLinesWrittenAtOnce)
{
    inFreshProcess([](Child& child) {
        const std::string path = captureRootInFile(child);
        Log& root = Log::get("");
        root.setLevel(Message::PRIO_TRACE);
        const auto statements = [] {
            for (int i = 0; i < 3; ++i) {
                NUV_LOG("NuvService", Message::PRIO_DEBUG) << "a" << i;
                NUV_LOG("LibNuvara", Message::PRIO_INFORMATION) << "b" << i;
                NUV_LOG("NuvService", Message::PRIO_TRACE) << "c" << i;
            }
        };
        // Has to equal the lines one call of statements() writes, three rounds of three; the
        // slices below are cut by it.
        constexpr std::size_t kStatements = 9;
        const char* const patterns[] = {
            "%q %s [%[logger]] %U:%u %t",
            "%p|%l %t (%O:%u) %N",
            "<%t>",
            "%t%%t %q",
            "%t %q %t",
            "%[other]%q %t",
        };
        for (const char* pattern : patterns) {
            root.setPattern(pattern);
            for (const char* names : {"Fatal,Critical,Error,Warning,Notice,Information,Debug,Trace",
                                      "1 fatal,2 crit,3 err,4 warn,5 notice,6 info,7 debug,8 trace"}) {
                root.setPriorityNames(names);
                statements();
                Log::setAsynchronous(true);
                statements();
                Log::setAsynchronous(false);
                const std::vector<std::string> lines = readLines(path);
                // Keeps the iterators below from reaching back before the first line when lines
                // were lost.
                if (lines.size() < 2 * kStatements) {
                    child.check(false, std::string("lines written: ") + pattern);
                    continue;
                }
                // Each pass adds 18 lines, nine written at once and then nine queued. Counting
                // from the end leaves the earlier passes out, whose pattern or priority names were
                // different.
                const std::vector<std::string> atOnce(lines.end() - 2 * kStatements,
                                                      lines.end() - kStatements);
                const std::vector<std::string> queued(lines.end() - kStatements, lines.end());
                child.equal(queued, atOnce, std::string(pattern) + " " + names);
            }
        }
    });
}

// Local times as Poco formats them with the system's zone, written by their
// statement or queued, for zones east and west of UTC and for patterns that
// print the zone or ask for local time themselves.
TEST(LogAsyncTest, LocalTimesAsTheSystemGivesThem)
{
    // Lets Poco format the same text with local times, so the expected line comes from the library
    // and not from an offset worked out here.
    const auto local = [](const std::string& pattern) {
        Poco::AutoPtr<Poco::PatternFormatter> formatter(new Poco::PatternFormatter(pattern));
        formatter->setProperty(Poco::PatternFormatter::PROP_TIMES, "local");
        std::string text;
        formatter->format(Message("", "now", Message::PRIO_DEBUG), text);
        return text;
    };
    // A process of its own for each zone: a program's zone is the one it starts with.
    for (const char* zone : {"XYZ-3", "ABC+5:30", "UTC0"}) {
        // The sign in a POSIX zone runs against the usual one: XYZ-3 is three hours ahead of UTC,
        // ABC+5:30 five and a half hours behind.
        SCOPED_TRACE(zone);
        inFreshProcess([&](Child& child) {
            ::setenv("TZ", zone, 1);
            ::tzset();
            const std::string path = captureRootInFile(child);
            Log::get("").setLevel(Message::PRIO_DEBUG);
            std::size_t written = 0;
            for (const char* pattern : {"%Y-%m-%d %H:%M %t", "%H:%M %z %t", "%L%H:%M %t"}) {
                for (const bool queued : {false, true}) {
                    Log::get("").setPattern(pattern);
                    Log::setAsynchronous(queued);
                    // Formatted before and after the statement because the minute may turn between
                    // them; the logged line has to match one of the two.
                    const std::string before = local(pattern);
                    NUV_LOG("NuvService", Message::PRIO_DEBUG) << "now";
                    const std::string after = local(pattern);
                    Log::setAsynchronous(false);
                    const std::vector<std::string> lines = readLines(path);
                    // Without a new line in the file, the last one would be from the pass before
                    // and could match by chance; the empty string fails instead.
                    const std::string line = lines.size() > written ? lines.back() : std::string();
                    child.check(line == before || line == after, std::string(zone) + " " + pattern +
                                                                     (queued ? " queued: " : ": ") + line +
                                                                     " against " + before);
                    ++written;
                }
            }
            child.equal(readLines(path).size(), written, "one line each");
        });
    }
}

} // namespace
