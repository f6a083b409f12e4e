#include "LogChain.h"

#include "LogWriter.h"

#include <Poco/Timestamp.h>
#include <Poco/Timezone.h>

#include <atomic>
#include <utility>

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
}

void LogChain::queue(std::string&& line, bool now)
{
    const std::size_t size = line.size() + 1;
    auto* entry = new Line{newest_.load(std::memory_order_relaxed), std::move(line)};
    while (!newest_.compare_exchange_weak(entry->next, entry, std::memory_order_release,
                                          std::memory_order_relaxed)) {
    }
    const bool first = entry->next == nullptr;
    const bool full = queuedSize_.fetch_add(size, std::memory_order_relaxed) + size >= kMostQueued;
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
    for (line = oldest; line != nullptr;) {
        if (!writing_.empty()) {
            writing_ += '\n';
        }
        writing_ += line->text;
        Line* done = line;
        line = line->next;
        delete done;
    }
    try {
        // Each output ends the text with its own line end, as it ends one line.
        const Poco::Message batch(std::string(), writing_, Poco::Message::PRIO_INFORMATION);
        writing_.clear();
        std::shared_lock<std::shared_mutex> lock(mutex);
        splitter->log(batch);
    } catch (...) {
        writing_.clear();
        throw;
    }
}

} // namespace nuvcore
