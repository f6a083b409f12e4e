#include "LogWriter.h"

#include "LogChain.h"
#include "LogPrivate.h"

#include <Poco/Thread.h>
#include <Poco/Timezone.h>

#include <algorithm>
#include <exception>

namespace nuvcore {

LogWriter& LogWriter::instance()
{
    static LogWriter writer;
    return writer;
}

LogWriter::~LogWriter()
{
    stop();
}

void LogWriter::start()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (running_.load() || thread_.joinable())
        return;
    stopping_ = false;
    running_.store(true, std::memory_order_release);
    {
        std::lock_guard<std::mutex> parts(partsMutex_);
        helpersStop_ = false;
    }
    for (std::size_t i = 0; i < kHelpers; ++i)
        helpers_.emplace_back([this] { help(); });
    thread_ = std::thread([this] { run(); });
}

void LogWriter::stop()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!thread_.joinable())
            return;
        stopping_ = true;
        wake_.notify_one();
    }
    thread_.join();
    {
        std::lock_guard<std::mutex> parts(partsMutex_);
        helpersStop_ = true;
        partsQueued_.notify_all();
    }
    for (auto& helper : helpers_)
        helper.join();
    helpers_.clear();
    std::lock_guard<std::mutex> lock(mutex_);
    thread_ = std::thread();
    stopping_ = false;
}

void LogWriter::help()
{
    std::unique_lock<std::mutex> lock(partsMutex_);
    for (;;) {
        partsQueued_.wait(lock, [this] { return helpersStop_ || !parts_.empty(); });
        if (parts_.empty())
            return;
        Part* part = parts_.back();
        parts_.pop_back();
        lock.unlock();
        format(*part);
        lock.lock();
        if (--unfinished_ == 0)
            partsDone_.notify_one();
    }
}

void LogWriter::format(Part& part)
{
    Poco::Message message;
    const LogPrivate* named = nullptr; // whose name the message carries
    std::string formatted;
    for (const Line* line = part.first; line != part.last; ++line) {
        try {
            if (line->logger != named) {
                message.setSource(line->logger->name);
                message.set("logger", line->logger->name);
                named = line->logger;
            }
            message.setText(line->text);
            message.setPriority(line->priority);
            message.setSourceFile(LogPrivate::baseName(line->file));
            message.setSourceLine(line->line);
            message.setTid(line->tid);
            message.setThread(line->thread);
            message.setTime(line->time + part.shift);
            formatted.clear();
            part.formatter->format(message, formatted);
            part.text += formatted;
            part.text += '\n';
        } catch (const std::exception&) {
            // A line the formatter refuses is lost alone.
        }
    }
}

bool LogWriter::push(LogPrivate& logger, Poco::Message::Priority priority, std::string&& text,
                     const char* file, int line)
{
    if (!running())
        return false;
    long tid = 0;
    std::string thread;
    if (Poco::Thread* current = Poco::Thread::current()) {
        tid = current->id();
        thread = current->getName();
    }
    const Poco::Timestamp time;
    std::unique_lock<std::mutex> lock(mutex_);
    while (running_.load() && queue_.size() >= kMaxQueuedLines) {
        urgent_ = true;
        wake_.notify_one();
        written_.wait(lock);
    }
    if (!running_.load())
        return false;
    queue_.push_back(Line{&logger, priority, std::move(text), file, line, time, tid, std::move(thread)});
    const std::uint64_t sequence = ++queued_;
    if (priority <= Poco::Message::PRIO_ERROR) {
        urgent_ = true;
        wake_.notify_one();
        waitWritten(lock, sequence);
    } else if ((idle_ && queue_.size() == 1) || queue_.size() == kBatchLines) {
        wake_.notify_one();
    }
    return true;
}

void LogWriter::waitWritten(std::unique_lock<std::mutex>& lock, std::uint64_t sequence)
{
    written_.wait(lock, [&] { return writtenCount_ >= sequence || !running_.load(); });
}

void LogWriter::run()
{
    std::vector<Line> batch;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        if (queue_.empty() && !stopping_) {
            // Nothing to write: asleep until a statement queues a line.
            idle_ = true;
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            idle_ = false;
        }
        // While lines keep coming, they are gathered for a moment and go
        // out together; the statements then never have to wake the writer.
        wake_.wait_for(lock, kGather,
                       [this] { return stopping_ || urgent_ || queue_.size() >= kBatchLines; });
        urgent_ = false;
        if (queue_.empty()) {
            if (stopping_) {
                // Under the lock: a statement from now on writes its line itself.
                running_.store(false, std::memory_order_release);
                written_.notify_all();
                return;
            }
            continue;
        }
        batch.swap(queue_);
        const std::uint64_t upTo = queued_;
        lock.unlock();
        write(batch);
        batch.clear();
        lock.lock();
        writtenCount_ = upTo;
        written_.notify_all();
    }
}

LogWriter::Formatter& LogWriter::formatterOf(LogChain& chain)
{
    Formatter* found = nullptr;
    for (auto& [owner, formatter] : formatters_) {
        if (owner == &chain)
            found = &formatter;
    }
    if (found == nullptr)
        found = &formatters_.emplace_back(&chain, Formatter()).second;
    Formatter& f = *found;
    const std::string pattern = chain.formatter->getProperty(Poco::PatternFormatter::PROP_PATTERN);
    const std::string names = chain.formatter->getProperty(Poco::PatternFormatter::PROP_PRIORITY_NAMES);
    const std::string times = chain.formatter->getProperty(Poco::PatternFormatter::PROP_TIMES);
    if (f.formatter.isNull() || f.pattern != pattern || f.names != names || f.times != times) {
        f.pattern = pattern;
        f.names = names;
        f.times = times;
        // The zone's own fields need the system's answer for each line.
        f.shift = times == "local" && pattern.find("%z") == std::string::npos &&
                  pattern.find("%Z") == std::string::npos;
        f.formatter = new Poco::PatternFormatter(pattern);
        f.formatter->setProperty(Poco::PatternFormatter::PROP_PRIORITY_NAMES, names);
        f.formatter->setProperty(Poco::PatternFormatter::PROP_TIMES, f.shift ? "UTC" : times);
    }
    return f;
}

Poco::Timestamp::TimeDiff LogWriter::zoneOffset(const Poco::Timestamp& time)
{
    const Poco::Timestamp::TimeDiff since = time - zoneCheckedAt_;
    if (since >= Poco::Timestamp::resolution() || since < 0) {
        zoneOffset_ =
            static_cast<Poco::Timestamp::TimeDiff>(Poco::Timezone::utcOffset() + Poco::Timezone::dst()) *
            Poco::Timestamp::resolution();
        zoneCheckedAt_ = time;
    }
    return zoneOffset_;
}

void LogWriter::write(std::vector<Line>& lines)
{
    std::vector<Part> parts;
    std::size_t at = 0;
    while (at < lines.size()) {
        LogChain& chain = *lines[at].logger->chain;
        std::lock_guard<std::mutex> lock(chain.mutex);
        std::size_t end = at;
        while (end < lines.size() && lines[end].logger->chain.get() == &chain)
            ++end;
        Formatter* own = nullptr;
        try {
            own = &formatterOf(chain);
        } catch (const std::exception&) {
        }
        // The lines of one output chain in a row, formatted as the chain's
        // formatter would, go to its outputs as one text. A long run is cut
        // into parts that the helpers format at the same time; the chain's
        // own formatter is never shared between threads.
        const bool shared = own != nullptr && own->shift;
        const std::size_t count = end - at;
        const std::size_t partCount =
            shared ? std::min<std::size_t>(kHelpers + 1, std::max<std::size_t>(1, count / kLinesPerPart)) : 1;
        parts.assign(partCount, Part());
        for (std::size_t p = 0; p < partCount; ++p) {
            Part& part = parts[p];
            part.first = lines.data() + at + count * p / partCount;
            part.last = lines.data() + at + count * (p + 1) / partCount;
            part.formatter = shared ? own->formatter.get() : chain.formatter.get();
            part.shift = shared ? zoneOffset(part.first->time) : 0;
        }
        if (partCount > 1) {
            std::unique_lock<std::mutex> helpers(partsMutex_);
            unfinished_ = partCount - 1;
            for (std::size_t p = 1; p < partCount; ++p)
                parts_.push_back(&parts[p]);
            partsQueued_.notify_all();
            helpers.unlock();
            format(parts[0]);
            helpers.lock();
            partsDone_.wait(helpers, [this] { return unfinished_ == 0; });
        } else {
            format(parts[0]);
        }
        at = end;
        for (Part& part : parts) {
            if (part.text.empty())
                continue;
            part.text.pop_back(); // each output ends the text itself
            try {
                chain.splitter->log(Poco::Message(std::string(), part.text, Poco::Message::PRIO_INFORMATION));
            } catch (...) {
                // An output that fails (disk full, file gone) loses these lines, as a statement would.
            }
        }
    }
}

} // namespace nuvcore
