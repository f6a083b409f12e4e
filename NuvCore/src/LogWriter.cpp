#include "LogWriter.h"

#include "LogChain.h"
#include "LogPrivate.h"

#include <Poco/Thread.h>
#include <Poco/Timezone.h>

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
    std::lock_guard<std::mutex> lock(mutex_);
    thread_ = std::thread();
    stopping_ = false;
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
    } else if (queue_.size() == 1) {
        wake_.notify_one(); // the writer waits only while nothing is queued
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
        // The lines queued while the previous ones were written go out together.
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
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
    Poco::Message message;
    const LogPrivate* named = nullptr; // whose name the message carries
    std::string formatted;
    std::string text;
    std::size_t at = 0;
    while (at < lines.size()) {
        LogChain& chain = *lines[at].logger->chain;
        std::lock_guard<std::mutex> lock(chain.mutex);
        // The lines of one output chain in a row, formatted as the chain's
        // formatter would, go to its outputs as one text.
        Formatter* formatter = nullptr;
        try {
            formatter = &formatterOf(chain);
        } catch (const std::exception&) {
        }
        text.clear();
        for (; at < lines.size() && lines[at].logger->chain.get() == &chain; ++at) {
            Line& line = lines[at];
            try {
                if (line.logger != named) {
                    message.setSource(line.logger->name);
                    message.set("logger", line.logger->name);
                    named = line.logger;
                }
                message.setText(line.text);
                message.setPriority(line.priority);
                message.setSourceFile(LogPrivate::baseName(line.file));
                message.setSourceLine(line.line);
                message.setTid(line.tid);
                message.setThread(line.thread);
                formatted.clear();
                if (formatter != nullptr && formatter->shift) {
                    message.setTime(line.time + zoneOffset(line.time));
                    formatter->formatter->format(message, formatted);
                } else {
                    message.setTime(line.time);
                    chain.formatter->format(message, formatted);
                }
                text += formatted;
                text += '\n';
            } catch (const std::exception&) {
                // A line the formatter refuses is lost alone.
            }
        }
        if (text.empty())
            continue;
        text.pop_back(); // each output ends the text itself
        try {
            chain.splitter->log(Poco::Message(std::string(), text, Poco::Message::PRIO_INFORMATION));
        } catch (...) {
            // An output that fails (disk full, file gone) loses these lines, as a statement would.
        }
    }
}

} // namespace nuvcore
