#include "LogWriter.h"

#include "LogChain.h"

#include <algorithm>
#include <chrono>

namespace nuvcore {

namespace {

// How long the lines that follow the first one may gather before they are
// written together.
constexpr std::chrono::milliseconds kGathering{1};

std::atomic<bool> destroyed{false};

} // namespace

LogWriter& LogWriter::instance()
{
    static LogWriter writer;
    return writer;
}

bool LogWriter::alive()
{
    return !destroyed.load(std::memory_order_acquire);
}

LogWriter::~LogWriter()
{
    stop();
    destroyed.store(true, std::memory_order_release);
}

void LogWriter::start()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (running_) {
        return;
    }
    stopping_ = false;
    woken_ = false;
    thread_ = std::thread([this] { run(); });
    running_.store(true, std::memory_order_release);
}

void LogWriter::stop()
{
    std::thread ending;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!running_) {
            return;
        }
        stopping_ = true;
        running_.store(false, std::memory_order_release);
        ending = std::move(thread_);
    }
    wakeUp_.notify_all();
    if (ending.joinable()) {
        ending.join();
    }
    writeAll();
}

void LogWriter::add(LogChain* chain)
{
    std::lock_guard<std::mutex> lock(mutex_);
    chains_.push_back(chain);
}

void LogWriter::remove(LogChain* chain)
{
    std::lock_guard<std::mutex> lock(mutex_);
    chains_.erase(std::remove(chains_.begin(), chains_.end(), chain), chains_.end());
}

void LogWriter::wake()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        woken_ = true;
    }
    wakeUp_.notify_one();
}

void LogWriter::run()
{
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stopping_) {
        wakeUp_.wait(lock, [this] { return woken_ || stopping_; });
        if (stopping_) {
            break;
        }
        woken_ = false;
        wakeUp_.wait_for(lock, kGathering, [this] { return stopping_; });
        lock.unlock();
        writeAll();
        lock.lock();
    }
}

void LogWriter::writeAll()
{
    std::vector<LogChain*> chains;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        chains = chains_;
    }
    for (LogChain* chain : chains) {
        try {
            chain->writeQueued();
        } catch (...) {
            // A failed output loses the text, as it loses a line written by its statement.
        }
    }
}

} // namespace nuvcore
