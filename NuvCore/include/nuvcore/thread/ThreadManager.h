#pragma once

#include <nuvcore/thread/IThreadManager.h>

#include <Poco/Event.h>
#include <Poco/Runnable.h>
#include <Poco/Thread.h>

#include <atomic>

namespace nuvcore::thread {

// Runs the derived class's loop (run) on one worker thread. The loop waits on
// stopEvent() between rounds and ends when it is signalled. Start, stop,
// terminate and destruction belong to the thread that owns the manager.
// A derived class terminates the worker in its own destructor, before its
// members go; the base destructor still joins a worker that runs.
class ThreadManager : public IThreadManager, public Poco::Runnable
{
public:
    explicit ThreadManager(long shutdownTimeout);
    ~ThreadManager() override;
    ThreadManager(const ThreadManager&) = delete;
    ThreadManager& operator=(const ThreadManager&) = delete;

    void SetThreadShutdownTimeout(long milliseconds) override;
    // Refused unless idle or stopped, and while the previous run has not
    // ended (after a TerminateThread that timed out).
    bool StartThread(Poco::Thread::Priority priority) override;
    void StopThread() override;
    // The state is idle afterwards in every case; after a time-out the worker
    // keeps running to its own end.
    bool TerminateThread(long milliseconds) override;

    // 0 idle, 1 running, 2 stop requested.
    int state() const;

protected:
    void run() override = 0;
    Poco::Event& stopEvent();

private:
    // Runs the loop and records its end, so that a restart can tell whether
    // the previous run is over.
    class Worker : public Poco::Runnable
    {
    public:
        explicit Worker(ThreadManager& owner) : owner_(owner) {}
        void run() override;

    private:
        ThreadManager& owner_;
    };

    bool workerEnded(long milliseconds);

    int state_ = 0;
    Poco::Thread thread_;
    long shutdownTimeout_;
    Poco::Event stopEvent_{Poco::Event::EVENT_AUTORESET};
    Worker worker_{*this};
    // True from the start of a run until its loop has returned.
    std::atomic<bool> working_{false};
    Poco::Event ended_{Poco::Event::EVENT_MANUALRESET};
    bool joinPending_ = false;
};

} // namespace nuvcore::thread
