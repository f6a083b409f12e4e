#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace nuvcore {

struct LogChain;

// The thread that writes the lines statements queue while asynchronous
// writing is on (Log::setAsynchronous). A statement formats its line on its
// own thread and queues it on its chain; the first line queued on an empty
// chain wakes the writer, which lets the lines of the next millisecond
// gather and writes each chain's queue to its outputs as one text. Error
// lines, and a queue grown past its bound, are written by their statement.
class LogWriter
{
public:
    static LogWriter& instance();
    // False once the writer is destroyed at the program's exit (chains
    // outlive it).
    static bool alive();

    ~LogWriter();
    LogWriter(const LogWriter&) = delete;
    LogWriter& operator=(const LogWriter&) = delete;

    // Starting twice, or stopping a writer that does not run, does nothing.
    // Stopping writes every chain's queue once the thread has ended.
    void start();
    void stop();
    // Read by every statement, without a lock.
    bool running() const { return running_.load(std::memory_order_acquire); }

    void add(LogChain* chain);
    void remove(LogChain* chain);
    void wake();

private:
    LogWriter() = default;
    void run();
    void writeAll();

    mutable std::mutex mutex_;
    std::condition_variable wakeUp_;
    std::vector<LogChain*> chains_;
    std::thread thread_;
    std::atomic<bool> running_{false};
    bool stopping_ = false;
    bool woken_ = false;
};

} // namespace nuvcore
