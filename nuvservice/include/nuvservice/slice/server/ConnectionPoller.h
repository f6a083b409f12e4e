#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace sliceServer {

// A connection that waits for its socket in a ConnectionPoller rather than
// on a thread of its own.
class PolledConnection
{
public:
    using Clock = std::chrono::steady_clock;

    // What the connection waits for next: nothing (it has ended), or bytes
    // on its socket until the deadline.
    struct Next
    {
        bool end = false;
        Clock::time_point deadline;
    };

    virtual ~PolledConnection() = default;

    virtual int descriptor() const = 0;
    // On a worker thread, never two at once for one connection: the socket
    // has something to read (readable), or the deadline passed (not
    // readable). Must not block on the socket: it is read without waiting.
    virtual Next serve(bool readable) = 0;
};

// Waits for the sockets of many connections without a thread each: one
// epoll set watched by a fixed set of worker threads, and one thread for the
// deadlines. A connection is served on a worker only when its socket can be
// read or its deadline passed; between times it holds no thread, so idle
// clients never keep a busy one waiting. Threads start with the first
// connection. Any thread.
class ConnectionPoller
{
public:
    // Workers that serve readable connections at once (POCO's default pool size).
    static constexpr std::size_t kWorkers = 16;
    // How long the worker that served a readable connection waits for its
    // next bytes before it hands the connection back to the epoll set: a
    // client that waits for each answer writes its next request within it,
    // and the request is read without the epoll set's lock (which all the
    // workers share) and without waking another worker. Only while another
    // worker waits in the set, and for at most kLingerRounds serves in a row.
    static constexpr std::chrono::microseconds kLinger{50};
    static constexpr int kLingerRounds = 8;
    // The first part of the linger, spent looking without sleeping.
    static constexpr std::chrono::microseconds kSpin{20};
    // The deadlines are looked at no more often than this.
    static constexpr std::chrono::milliseconds kDeadlineGrain{5};

    ConnectionPoller() = default;
    ~ConnectionPoller();
    ConnectionPoller(const ConnectionPoller&) = delete;
    ConnectionPoller& operator=(const ConnectionPoller&) = delete;

    // Takes the connection over until its serve() tells it has ended; false
    // (the connection not taken) once stopped or when the socket cannot be
    // watched.
    bool add(std::shared_ptr<PolledConnection> connection, PolledConnection::Clock::time_point deadline);
    // Ends the threads after the serve() calls under way; the connections
    // still waiting are released (their sockets close with them).
    void stop();
    // Connections taken over and not yet ended.
    std::size_t count() const;
    // Shuts the socket of every connection taken over down: each becomes
    // readable, and its serve() ends it.
    void shutDownAll();
    // Blocks until every connection taken over has ended (or stop()).
    void waitUntilEmpty();

private:
    struct Entry;

    bool startLocked();
    void work();
    void watchDeadlines();
    // Serves one entry under its lock and then waits for it again or lets it go.
    void serve(const std::shared_ptr<Entry>& entry, bool readable);
    void release(const std::shared_ptr<Entry>& entry);

    mutable std::mutex mutex_;
    std::condition_variable deadlineChanged_;
    std::condition_variable emptied_;
    std::map<std::uint64_t, std::shared_ptr<Entry>> entries_;
    std::uint64_t nextKey_ = 1;
    bool started_ = false;
    bool stopping_ = false;
    int epoll_ = -1;
    int wake_ = -1;
    std::vector<std::thread> workers_;
    // Workers waiting in the epoll set.
    std::atomic<int> waiting_{0};
    std::thread deadlines_;
};

} // namespace sliceServer
