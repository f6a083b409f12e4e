#include "LogChain.h"

#include "LogWriter.h"

#include <Poco/Timestamp.h>
#include <Poco/Timezone.h>

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

namespace nuvcore {

namespace {

// The zone's offset from UTC now, daylight saving included, as Poco's
// formatter adds it: looked up again at the first line of each second.
Poco::Timestamp::TimeDiff zoneOffset(Poco::Timestamp::TimeVal now)
{
    static std::atomic<Poco::Timestamp::TimeVal> validUntil{0};
    static std::atomic<Poco::Timestamp::TimeDiff> offset{0};
    if (now >= validUntil.load(std::memory_order_acquire)) {
        const Poco::Timestamp::TimeDiff fresh =
            static_cast<Poco::Timestamp::TimeDiff>(Poco::Timezone::utcOffset() + Poco::Timezone::dst()) *
            Poco::Timestamp::resolution();
        offset.store(fresh, std::memory_order_relaxed);
        validUntil.store((now / Poco::Timestamp::resolution() + 1) * Poco::Timestamp::resolution(),
                         std::memory_order_release);
        return fresh;
    }
    return offset.load(std::memory_order_relaxed);
}

// The lines written, for statements to format their next lines into: a
// line's node and text are allocated once and used again, not freed by the
// writer. (A free of memory that another thread allocated takes that
// thread's allocator lock: the writer, freeing every line, was what held the
// queue back when many threads log.) The pool holds the lines in runs of at
// most kRunLength, so that the writer gives a batch back and a thread takes
// lines for itself under one short lock each, and no thread hoards what the
// others would then allocate anew.
constexpr std::size_t kRunLength = 256;
// Lines past this many are freed rather than kept.
constexpr std::size_t kMostPooled = 32768;
// A line's text keeps at most this much room in the pool.
constexpr std::size_t kKeptRoom = 1024;

void deleteLines(LogChain::Line* line)
{
    while (line != nullptr) {
        LogChain::Line* next = line->next;
        delete line;
        line = next;
    }
}

class LinePool
{
public:
    // A run of lines linked by next, the last one's next null.
    struct Run
    {
        LogChain::Line* first = nullptr;
        std::size_t count = 0;
    };

    void give(std::vector<Run>& runs)
    {
        std::vector<Run> surplus;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            for (Run& run : runs) {
                if (pooled_ + run.count > kMostPooled) {
                    surplus.push_back(run);
                    continue;
                }
                pooled_ += run.count;
                runs_.push_back(run);
            }
        }
        for (const Run& run : surplus) {
            deleteLines(run.first);
        }
        runs.clear();
    }

    // A run of lines, null when the pool is empty.
    LogChain::Line* take()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (runs_.empty()) {
            return nullptr;
        }
        const Run run = runs_.back();
        runs_.pop_back();
        pooled_ -= run.count;
        return run.first;
    }

private:
    std::mutex mutex_;
    std::vector<Run> runs_;
    std::size_t pooled_ = 0;
};

// Never destroyed: the writer and other threads may still give lines back
// while the program's statics go.
LinePool& linePool()
{
    static LinePool* const pool = new LinePool;
    return *pool;
}

// The lines this thread took from the pool and has not used yet. Plain
// thread-locals, readable to the thread's last statement; the guard hands
// them back when the thread ends.
thread_local LogChain::Line* ownLines = nullptr;
thread_local bool ownLinesGone = false;

struct OwnLinesGuard
{
    ~OwnLinesGuard()
    {
        ownLinesGone = true;
        LinePool::Run run{std::exchange(ownLines, nullptr), 0};
        for (LogChain::Line* line = run.first; line != nullptr; line = line->next) {
            ++run.count;
        }
        if (run.count > 0) {
            std::vector<LinePool::Run> runs{run};
            linePool().give(runs);
        }
    }
    void use() {}
};
thread_local OwnLinesGuard ownLinesGuard;

// The writer's list of runs, kept with its room from batch to batch.
std::vector<LinePool::Run>& writtenRuns()
{
    thread_local std::vector<LinePool::Run> runs;
    return runs;
}

bool namesTheZone(const std::string& pattern)
{
    for (std::size_t at = pattern.find('%'); at != std::string::npos && at + 1 < pattern.size();
         at = pattern.find('%', at + 2)) {
        const char key = pattern[at + 1];
        if (key == 'z' || key == 'Z' || key == 'L') {
            return true;
        }
    }
    return false;
}

// What the text of a pattern part depends on.
enum Uses : unsigned
{
    kUsesTime = 1,
    kUsesPriority = 2,
    kUsesSource = 4,
    kUsesLine = 8,
    // Changes with every line, or with what the part cannot tell.
    kUsesMore = 16,
};

// The keys of a part of a pattern as Poco reads them ("%x", "%[name]");
// `texts` counts its "%t".
unsigned usesOf(const std::string& part, int* texts)
{
    unsigned uses = 0;
    for (std::size_t at = 0; at < part.size(); ++at) {
        if (part[at] != '%' || at + 1 >= part.size()) {
            continue;
        }
        const char key = part[++at];
        if (key == '[') {
            const std::size_t close = part.find(']', at);
            const bool logger =
                close != std::string::npos && part.compare(at + 1, close - at - 1, "logger") == 0;
            uses |= logger ? kUsesSource : kUsesMore;
            at = close == std::string::npos ? part.size() : close;
            continue;
        }
        switch (key) {
        case 't':
            ++*texts;
            break;
        case 'q':
        case 'p':
        case 'l':
            uses |= kUsesPriority;
            break;
        case 's':
            uses |= kUsesSource;
            break;
        case 'U':
        case 'O':
        case 'u':
            uses |= kUsesLine;
            break;
        case 'w':
        case 'W':
        case 'b':
        case 'B':
        case 'd':
        case 'e':
        case 'f':
        case 'm':
        case 'n':
        case 'o':
        case 'y':
        case 'Y':
        case 'H':
        case 'h':
        case 'a':
        case 'A':
        case 'M':
        case 'S':
        case 'i':
        case 'E':
            uses |= kUsesTime;
            break;
        case 'N':
        case 'I':
        case '%':
            break;
        default:
            uses |= kUsesMore;
            break;
        }
    }
    return uses;
}

std::atomic<std::uint64_t> settings{0};

// The fields of a line that a pattern part depends on; the others are zero.
struct PartKey
{
    std::int64_t millisecond = 0;
    const void* source = nullptr;
    const char* file = nullptr;
    int line = 0;
    int priority = 0;

    PartKey(unsigned uses, std::int64_t microseconds, int priority_, const void* source_, const char* file_,
            int line_)
    {
        if ((uses & kUsesTime) != 0) {
            millisecond = microseconds / 1000;
        }
        if ((uses & kUsesPriority) != 0) {
            priority = priority_;
        }
        if ((uses & kUsesSource) != 0) {
            source = source_;
        }
        if ((uses & kUsesLine) != 0) {
            file = file_;
            line = line_;
        }
    }
    std::size_t hash() const
    {
        return std::hash<const void*>()(source) ^ std::hash<const char*>()(file) * 31 ^
               static_cast<std::size_t>(line) * 131 ^ static_cast<std::size_t>(priority) * 17 ^
               static_cast<std::size_t>(millisecond) * 7;
    }
};

// One part one thread made.
struct MadePart
{
    std::uint64_t setting = 0;
    PartKey key{0, 0, 0, nullptr, nullptr, 0};
    // The file's name too: a library unloaded and another loaded in its
    // place could bring another name at the same address.
    std::string fileName;
    std::string text;

    bool holds(std::uint64_t wanted, const PartKey& other) const
    {
        return setting == wanted && key.millisecond == other.millisecond && key.source == other.source &&
               key.file == other.file && key.line == other.line && key.priority == other.priority &&
               (other.file == nullptr || fileName == other.file);
    }
};

constexpr std::size_t kMadeParts = 64;

MadePart& madePart(int index, const PartKey& key)
{
    thread_local MadePart made[2][kMadeParts];
    return made[index][key.hash() % kMadeParts];
}

// What one thread knows of a chain setting that cuts its pattern: enough to
// find the parts it made without the chain's mutex.
struct KnownSetting
{
    std::uint64_t setting = 0;
    unsigned uses[2] = {0, 0};
};

KnownSetting& knownSetting(std::uint64_t setting)
{
    thread_local KnownSetting known[4];
    return known[setting % 4];
}

} // namespace

LogChain::LogChain()
    : splitter(new Poco::SplitterChannel), formatter(new Poco::PatternFormatter(kDefaultPattern)),
      formatting(new Poco::FormattingChannel(formatter, splitter))
{
    setPatternLocked(kDefaultPattern);
    LogWriter::instance().add(this);
}

LogChain::~LogChain()
{
    if (LogWriter::alive()) {
        LogWriter::instance().remove(this);
    }
    try {
        writeQueued();
    } catch (...) {
    }
}

void LogChain::stamp(Poco::Message& message) const
{
    if (shiftTimes_) {
        const Poco::Timestamp time = message.getTime();
        message.setTime(time + zoneOffset(time.epochMicroseconds()));
    }
}

void LogChain::setPatternLocked(const std::string& pattern)
{
    formatter->setProperty(Poco::PatternFormatter::PROP_PATTERN, pattern);
    shiftTimes_ = !namesTheZone(pattern);
    formatter->setProperty(Poco::PatternFormatter::PROP_TIMES, shiftTimes_ ? "UTC" : "local");
    formatterChangedLocked();
}

void LogChain::formatterChangedLocked()
{
    makePartsLocked();
    // Published last: a thread that reads the new setting takes the mutex
    // (it knows nothing of it yet) and finds the parts made.
    setting_.store(settings.fetch_add(1, std::memory_order_relaxed) + 1, std::memory_order_release);
}

void LogChain::makePartsLocked()
{
    cut_ = false;
    parts_[0] = PatternPart();
    parts_[1] = PatternPart();
    const std::string pattern = formatter->getProperty(Poco::PatternFormatter::PROP_PATTERN);
    int texts = 0;
    if (!shiftTimes_ || (usesOf(pattern, &texts) & kUsesMore) != 0 || texts != 1) {
        return;
    }
    // The one "%t" that is a key (not the "t" of a "%%t").
    std::size_t at = 0;
    for (; at + 1 < pattern.size(); ++at) {
        if (pattern[at] != '%') {
            continue;
        }
        if (pattern[at + 1] == 't') {
            break;
        }
        ++at;
    }
    const std::string pieces[2] = {pattern.substr(0, at), pattern.substr(at + 2)};
    for (int index = 0; index < 2; ++index) {
        PatternPart& part = parts_[index];
        part.formatter = new Poco::PatternFormatter(pieces[index]);
        for (const std::string& property :
             {Poco::PatternFormatter::PROP_TIMES, Poco::PatternFormatter::PROP_PRIORITY_NAMES}) {
            part.formatter->setProperty(property, formatter->getProperty(property));
        }
        int none = 0;
        part.uses = usesOf(pieces[index], &none);
    }
    cut_ = true;
}

void LogChain::formatQueued(Poco::Message& message, const void* source, const char* file, int line,
                            std::string& text)
{
    // The parts this thread made for the setting in force, if it has them
    // all, need no lock: a setting is never changed, only replaced.
    const std::uint64_t setting = setting_.load(std::memory_order_acquire);
    const KnownSetting& known = knownSetting(setting);
    if (known.setting == setting) {
        const std::int64_t time = message.getTime().epochMicroseconds();
        const std::int64_t local = time + zoneOffset(time);
        const PartKey before(known.uses[0], local, message.getPriority(), source, file, line);
        const PartKey after(known.uses[1], local, message.getPriority(), source, file, line);
        const MadePart& first = madePart(0, before);
        const MadePart& second = madePart(1, after);
        if (first.holds(setting, before) && second.holds(setting, after)) {
            assemble(first.text, message.getText(), second.text, text);
            return;
        }
    }
    std::shared_lock<std::shared_mutex> lock(mutex);
    stamp(message);
    if (!cut_) {
        formatter->format(message, text);
        return;
    }
    const std::uint64_t current = setting_.load(std::memory_order_relaxed);
    knownSetting(current) = KnownSetting{current, {parts_[0].uses, parts_[1].uses}};
    const std::string& before = formatPart(0, message, source, file, line);
    const std::string& after = formatPart(1, message, source, file, line);
    assemble(before, message.getText(), after, text);
}

void LogChain::assemble(const std::string& before, const std::string& middle, const std::string& after,
                        std::string& text)
{
    text.reserve(text.size() + before.size() + middle.size() + after.size());
    text += before;
    text += middle;
    text += after;
}

const std::string& LogChain::formatPart(int index, const Poco::Message& message, const void* source,
                                        const char* file, int line)
{
    PatternPart& part = parts_[index];
    const std::uint64_t setting = setting_.load(std::memory_order_relaxed);
    const PartKey key(part.uses, message.getTime().epochMicroseconds(), message.getPriority(), source, file,
                      line);
    MadePart& made = madePart(index, key);
    if (!made.holds(setting, key)) {
        made.text.clear();
        part.formatter->format(message, made.text);
        made.setting = setting;
        made.key = key;
        made.fileName = key.file != nullptr ? key.file : "";
    }
    return made.text;
}

LogChain::Line* LogChain::takeLine()
{
    if (!ownLinesGone) {
        ownLinesGuard.use();
        if (ownLines == nullptr) {
            ownLines = linePool().take();
        }
        if (Line* line = ownLines) {
            ownLines = line->next;
            line->next = nullptr;
            line->text.clear();
            return line;
        }
    }
    return new Line{nullptr, std::string()};
}

void LogChain::giveBack(Line* line)
{
    if (ownLinesGone) {
        delete line;
        return;
    }
    line->next = ownLines;
    ownLines = line;
}

void LogChain::queue(Line* entry, bool now)
{
    const std::size_t size = entry->text.size() + 1;
    // Counted before it is pushed, so that the writer never takes off more than was counted.
    const bool full = queuedSize_.fetch_add(size, std::memory_order_relaxed) + size >= kMostQueued;
    // Once pushed the line belongs to the writer: only `head` is read after.
    Line* head = newest_.load(std::memory_order_relaxed);
    do {
        entry->next = head;
    } while (
        !newest_.compare_exchange_weak(head, entry, std::memory_order_release, std::memory_order_relaxed));
    const bool first = head == nullptr;
    if (now || full) {
        writeQueued();
    } else if (first) {
        LogWriter::instance().wake();
    }
}

bool LogChain::hasQueued()
{
    return newest_.load(std::memory_order_acquire) != nullptr;
}

void LogChain::writeQueued()
{
    std::lock_guard<std::mutex> order(writeMutex_);
    Line* line = newest_.exchange(nullptr, std::memory_order_acquire);
    if (line == nullptr) {
        return;
    }
    Line* oldest = nullptr;
    std::size_t size = 0;
    while (line != nullptr) {
        Line* next = line->next;
        line->next = oldest;
        oldest = line;
        size += line->text.size() + 1;
        line = next;
    }
    queuedSize_.fetch_sub(size, std::memory_order_relaxed);
    // The batch goes in the emptied buffer of the last one, whose room is kept.
    writing_.reserve(size);
    // The written lines go back to the pool in runs.
    std::vector<LinePool::Run>& runs = writtenRuns();
    for (line = oldest; line != nullptr;) {
        if (!writing_.empty()) {
            writing_ += '\n';
        }
        writing_ += line->text;
        if (line->text.capacity() > kKeptRoom) {
            std::string().swap(line->text);
        }
        Line* next = line->next;
        if (runs.empty() || runs.back().count == kRunLength) {
            runs.push_back(LinePool::Run{});
        }
        LinePool::Run& run = runs.back();
        line->next = run.first;
        run.first = line;
        ++run.count;
        line = next;
    }
    linePool().give(runs);
    try {
        // Each output ends the text with its own line end, as it ends one line.
        // Copied into the room of the last batch's message: a new message
        // would map and fault in fresh pages for every large batch.
        batch_.setText(writing_);
        writing_.clear();
        std::shared_lock<std::shared_mutex> lock(mutex);
        splitter->log(batch_);
    } catch (...) {
        writing_.clear();
        throw;
    }
}

} // namespace nuvcore
