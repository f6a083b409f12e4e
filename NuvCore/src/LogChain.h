#pragma once

#include <Poco/AutoPtr.h>
#include <Poco/FormattingChannel.h>
#include <Poco/Message.h>
#include <Poco/PatternFormatter.h>
#include <Poco/SplitterChannel.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <shared_mutex>
#include <string>

namespace nuvcore {

// The output chain of a root: one formatter in front of the list of outputs.
// A root and every logger that writes through it share one chain.
//
// The mutex serialises every change made to the chain (formatter
// properties, outputs added or removed, the level and channel of the Poco
// loggers attached to it, taken exclusively) with the lines that use it:
// PatternFormatter rebuilds its parsed pattern in place, so a line formatted
// during setProperty("pattern") would read a half-built pattern. A line
// written by its statement takes it exclusively too; a line that is only
// queued (asynchronous writing) is formatted under a shared lock, by many
// threads at once.
struct LogChain
{
    static constexpr const char* kDefaultPattern = "%q>%d/%m-%H:%M:%S:%i>%[logger]> %t (%U:%u)";
    // Queued text past which a statement writes the queue itself rather
    // than let it grow while the outputs fall behind.
    static constexpr std::size_t kMostQueued = 4u << 20;

    // A queued line. Lines are recycled once written (see takeLine), so
    // that neither a statement allocates nor the writer frees one per line.
    struct Line
    {
        Line* next;
        std::string text;
    };
    // An empty line to format a statement's text into: one this thread
    // kept, one the writer gave back, or a new one. Any thread.
    static Line* takeLine();
    // Gives back a line taken and not queued.
    static void giveBack(Line* line);

    LogChain();
    // Writes what is still queued.
    ~LogChain();
    LogChain(const LogChain&) = delete;
    LogChain& operator=(const LogChain&) = delete;

    // Called under the mutex, shared or exclusive. Gives a message local
    // time when the formatter prints times as UTC on the chain's behalf:
    // Poco looks the zone up (tzset, a stat of the zone file, under a global
    // lock) for every line, the chain once a second.
    void stamp(Poco::Message& message) const;
    // Sets the pattern, and the way local times are made for it. Called
    // under the exclusive mutex.
    void setPatternLocked(const std::string& pattern);
    // Called under the exclusive mutex after any other property of the
    // formatter changed.
    void formatterChangedLocked();

    // Stamps the message of a line to be queued and formats it as the
    // formatter does, for a statement of logger `source` at `file`:`line`
    // (the pointers stay valid as long as the process, and name the same
    // texts as the message). Takes the shared mutex unless the thread has
    // already made the parts of the pattern the line needs (see
    // PatternPart). Not under the mutex.
    void formatQueued(Poco::Message& message, const void* source, const char* file, int line,
                      std::string& text);

    // Queues one formatted line taken with takeLine(), which belongs to the
    // chain from then on; `now` writes the queue with it before the call
    // returns (error lines).
    void queue(Line* line, bool now);
    // Writes every queued line to the outputs, in order, as one text.
    void writeQueued();
    bool hasQueued();

    std::shared_mutex mutex;
    Poco::AutoPtr<Poco::SplitterChannel> splitter;
    Poco::AutoPtr<Poco::PatternFormatter> formatter;
    Poco::AutoPtr<Poco::FormattingChannel> formatting;

private:
    // The pattern cut at its one "%t": the text before the message's text
    // and the text after it each depend on a few of the message's fields
    // (its priority, its time to the millisecond, its logger, its source
    // line), and a thread that writes line after line from the same
    // statements within a millisecond formats each part once rather than
    // for every line; each thread keeps the parts it made. A pattern with
    // no "%t" or more than one, or with a key whose text changes more often
    // (microseconds, a thread name, the zone, another property), is
    // formatted whole for every line.
    struct PatternPart
    {
        Poco::AutoPtr<Poco::PatternFormatter> formatter;
        unsigned uses = 0;
    };
    void makePartsLocked();
    static void assemble(const std::string& before, const std::string& middle, const std::string& after,
                         std::string& text);
    // The part's text, kept by the calling thread until its next call for that part.
    const std::string& formatPart(int index, const Poco::Message& message, const void* source,
                                  const char* file, int line);

    // Tells the parts made by every thread apart: unique per chain and
    // formatter setting. Written under the exclusive mutex, read without.
    std::atomic<std::uint64_t> setting_{0};
    bool cut_ = false;
    PatternPart parts_[2];

    // True while the formatter prints UTC and stamp() shifts the message's
    // time; false for a pattern that names the zone (%z, %Z) or asks for
    // local time itself (%L), which Poco then formats as it does.
    bool shiftTimes_ = true;
    // Lines queued and not yet written, newest first: a statement pushes its
    // line with one compare-and-swap of the head, without a lock that many
    // logging threads would queue on; the writer takes the whole list at
    // once and turns it round.
    std::atomic<Line*> newest_{nullptr};
    // Text queued and not yet taken, line ends counted.
    std::atomic<std::size_t> queuedSize_{0};
    // Keeps the queued texts in order on their way to the outputs, and
    // guards the text being written.
    std::mutex writeMutex_;
    std::string writing_;
    Poco::Message batch_{std::string(), std::string(), Poco::Message::PRIO_INFORMATION};
};

} // namespace nuvcore
