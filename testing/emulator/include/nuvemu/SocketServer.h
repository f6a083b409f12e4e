#pragma once

#include "nuvemu/EmulatorClock.h"

#include <atomic>
#include <chrono>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace nuvemu {

class Printer;
struct Outcome;

// A stream-socket listener in front of a Printer: one thread accepts, one
// thread per connection reads the request until the client half-closes,
// hands it to the printer and delivers the outcome (wait, reply, hold or
// reset). The printer serialises the exchanges; held and delayed connections
// do not block the others. stop() wakes every wait, closes every connection
// and joins every thread.
class SocketServer
{
public:
    static constexpr std::size_t kMaxRequestBytes = 64u * 1024u * 1024u;
    static constexpr std::size_t kMaxConnections = 64;

    SocketServer(const SocketServer&) = delete;
    SocketServer& operator=(const SocketServer&) = delete;
    virtual ~SocketServer();

    void stop();
    bool running() const { return running_; }

    // A connection whose client sends nothing more for this long, without
    // half-closing, is closed without an answer (default 30 s).
    void setIdleTimeout(std::chrono::milliseconds timeout)
    {
        idleTimeoutMs_ = static_cast<int>(timeout.count());
    }

protected:
    SocketServer(Printer& printer, std::string transport);
    // Takes the listening socket over and starts accepting.
    void start(int listenFd);

private:
    struct Worker;

    void acceptLoop();
    void serve(int fd);
    bool waitUntilStopped(const EmulatorClock::Deadline& end) const; // true when stopped
    void reapWorkers(bool all);

    Printer& printer_;
    std::string transport_;
    int listenFd_ = -1;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> running_{false};
    std::atomic<int> idleTimeoutMs_{30000};
    std::mutex stopMutex_;
    std::thread acceptThread_;
    std::mutex workersMutex_;
    std::list<std::unique_ptr<Worker>> workers_;
};

} // namespace nuvemu
