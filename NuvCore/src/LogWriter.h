#pragma once

#include <Poco/AutoPtr.h>
#include <Poco/Message.h>
#include <Poco/PatternFormatter.h>
#include <Poco/Timestamp.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace nuvcore {

class LogPrivate;
struct LogChain;

// Formats and writes the lines of every logger on one thread of its own
// while it is switched on, so that a log statement only queues its line.
// The writer gathers the lines queued within kGather of each other (or
// kBatchLines of them) and writes them in order, in one write per output; a
// statement wakes it only when it was idle. A line of priority error or
// higher is written, with every line before it, before its statement
// returns. stop() writes everything queued before it returns. A statement
// finding kMaxQueuedLines waiting waits until they are written: lines are
// never dropped. Any thread.
class LogWriter
{
public:
    static constexpr std::chrono::milliseconds kGather{1};
    static constexpr std::size_t kBatchLines = 16 * 1024;
    static constexpr std::size_t kMaxQueuedLines = 256 * 1024;

    static LogWriter& instance();

    // Starts the writer thread (once).
    void start();
    // Writes what is queued, then ends the thread; later lines are written
    // by their statements again.
    void stop();
    bool running() const { return running_.load(std::memory_order_acquire); }

    // Queues one line of the logger; false when the writer is not running
    // (the caller writes it itself). `file` must outlive the program (__FILE__).
    bool push(LogPrivate& logger, Poco::Message::Priority priority, std::string&& text, const char* file,
              int line);

    ~LogWriter();

private:
    struct Line
    {
        LogPrivate* logger;
        Poco::Message::Priority priority;
        std::string text;
        const char* file;
        int line;
        Poco::Timestamp time;
        long tid;
        std::string thread;
    };

    // The writer's copy of a chain's formatter. Poco's formatter asks the
    // system for the time zone at every line of local time, which reads the
    // zone file; the copy formats in UTC the times shifted by the zone's
    // offset, looked up once a second, which gives the same text.
    struct Formatter
    {
        Poco::AutoPtr<Poco::PatternFormatter> formatter;
        std::string pattern;
        std::string names;
        std::string times;
        bool shift = false;
    };

    // A run of lines of one chain formatted into one text, by the writer or
    // by a helper thread.
    struct Part
    {
        const Line* first = nullptr;
        const Line* last = nullptr;
        Poco::PatternFormatter* formatter = nullptr;
        Poco::Timestamp::TimeDiff shift = 0;
        std::string text;
    };

    // Runs of this many lines and more are formatted by the helpers too.
    static constexpr std::size_t kLinesPerPart = 1024;
    static constexpr std::size_t kHelpers = 3;

    LogWriter() = default;
    void run();
    void help();
    static void format(Part& part);
    // Waits under the lock until the lines up to `sequence` are written.
    void waitWritten(std::unique_lock<std::mutex>& lock, std::uint64_t sequence);
    // Writer thread only, like what follows.
    void write(std::vector<Line>& lines);
    Formatter& formatterOf(LogChain& chain);
    Poco::Timestamp::TimeDiff zoneOffset(const Poco::Timestamp& time);

    std::vector<std::pair<LogChain*, Formatter>> formatters_;
    Poco::Timestamp zoneCheckedAt_{0};
    Poco::Timestamp::TimeDiff zoneOffset_ = 0;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable written_;
    std::vector<Line> queue_;
    std::uint64_t queued_ = 0;       // lines ever queued
    std::uint64_t writtenCount_ = 0; // lines ever written
    bool urgent_ = false;
    bool idle_ = false;
    bool stopping_ = false;
    std::atomic<bool> running_{false};
    std::thread thread_;

    // The parts handed to the helpers; the helpers live with the writer.
    std::mutex partsMutex_;
    std::condition_variable partsQueued_;
    std::condition_variable partsDone_;
    std::vector<Part*> parts_;
    std::size_t unfinished_ = 0;
    bool helpersStop_ = false;
    std::vector<std::thread> helpers_;
};

} // namespace nuvcore
