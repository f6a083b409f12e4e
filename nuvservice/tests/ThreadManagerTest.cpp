/*
 * Exercises a restartable worker thread and a lock that favours writers. The worker's state goes
 * from 0 (idle) to 1 on start, to 2 on a stop request and back to 0 on terminate, while the Loop
 * subclass counts how often its run is entered and left. The lock tests log events while holding
 * the lock, so the order in the log is the order of admission.
 */
#include <nuvcore/thread/ReadWritePreferringLock.h>
#include <nuvcore/thread/ThreadManager.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using nuvcore::thread::ThreadManager;

namespace {

// A loop that waits on the stop event, or ignores it until released.
class Loop : public ThreadManager
{
public:
    explicit Loop(bool ignoreStop = false) : ThreadManager(0), ignoreStop_(ignoreStop) {}
    ~Loop() override
    {
        // Set before the wait, since a worker that ignores the stop event spins until this flag is
        // true and TerminateThread(0) returns only once a running worker has ended.
        release = true;
        TerminateThread(0);
    }
    void run() override
    {
        runs.fetch_add(1);
        if (ignoreStop_) {
            while (!release)
                std::this_thread::yield();
        } else {
            stopEvent().wait();
        }
        ended.fetch_add(1);
    }
    std::atomic<int> runs{0};
    std::atomic<int> ended{0};
    std::atomic<bool> release{false};

private:
    bool ignoreStop_;
};

} // namespace

TEST(ThreadManager, NeverStarted)
{
    Loop loop;
    // A stop request without a worker leaves the state at 0 and does not move it to 2.
    loop.StopThread();
    EXPECT_EQ(loop.state(), 0);
    EXPECT_TRUE(loop.TerminateThread(0));
    EXPECT_TRUE(loop.TerminateThread(50));
    EXPECT_EQ(loop.runs.load(), 0);
}

TEST(ThreadManager, StartStopTerminateAndRestart)
{
    Loop loop;
    ASSERT_TRUE(loop.StartThread(Poco::Thread::PRIO_NORMAL));
    EXPECT_EQ(loop.state(), 1);
    EXPECT_FALSE(loop.StartThread(Poco::Thread::PRIO_NORMAL)) << "already running";
    loop.StopThread();
    EXPECT_EQ(loop.state(), 2);
    EXPECT_TRUE(loop.TerminateThread(0));
    EXPECT_EQ(loop.ended.load(), 1) << "TerminateThread(0) returns after the worker ended";
    EXPECT_EQ(loop.state(), 0);

    ASSERT_TRUE(loop.StartThread(Poco::Thread::PRIO_NORMAL));
    // No StopThread comes first here: TerminateThread has to signal the stop itself. The final two
    // runs also show that the refused start above ran nothing.
    EXPECT_TRUE(loop.TerminateThread(10000));
    EXPECT_EQ(loop.runs.load(), 2);
    EXPECT_EQ(loop.ended.load(), 2);
}

TEST(ThreadManager, TimedOutTerminateRefusesARestartWhileTheWorkerRuns)
{
    Loop loop(true);
    ASSERT_TRUE(loop.StartThread(Poco::Thread::PRIO_NORMAL));
    EXPECT_FALSE(loop.TerminateThread(50));
    // The state is idle although the worker is still running, so state 0 alone does not mean that
    // a new start will be accepted.
    EXPECT_EQ(loop.state(), 0);
    EXPECT_FALSE(loop.StartThread(Poco::Thread::PRIO_NORMAL)) << "the first run is still going";
    EXPECT_EQ(loop.runs.load(), 1);
    // The loop's destructor releases it; TerminateThread finds the state idle,
    // so it is the base destructor that joins the worker (a worker left
    // behind shows under the sanitizers).
}

namespace {

class Events
{
public:
    void add(const std::string& event)
    {
        std::lock_guard<std::mutex> guard(mutex_);
        events_.push_back(event);
    }
    std::vector<std::string> get()
    {
        std::lock_guard<std::mutex> guard(mutex_);
        // Returns a copy, so callers can read it while other threads go on adding.
        return events_;
    }

private:
    std::mutex mutex_;
    std::vector<std::string> events_;
};

} // namespace

TEST(ReadWritePreferringLock, AWaitingWriterHoldsBackNewReaders)
{
    nuvcore::thread::ReadWritePreferringLock lock;
    Events events;
    // Held by the test itself, so the writer cannot get in until the readUnlock after the loop.
    lock.readLock();
    std::thread writer([&] {
        lock.writeLock();
        events.add("writer in");
        events.add("writer out");
        lock.writeUnlock();
    });
    // Probe with fresh readers until one stays blocked: the writer has then
    // raised its flag.
    std::vector<std::thread> probes;
    std::future<void> blocked;
    for (;;) {
        // Shared with the thread, because the blocked probe fulfils its promise long after this
        // round of the loop is over.
        auto entered = std::make_shared<std::promise<void>>();
        std::future<void> done = entered->get_future();
        probes.emplace_back([&, entered] {
            lock.readLock();
            events.add("reader");
            entered->set_value();
            lock.readUnlock();
        });
        if (done.wait_for(std::chrono::milliseconds(20)) == std::future_status::timeout) {
            blocked = std::move(done);
            break;
        }
    }
    // Each admitted probe logs before it fulfils its promise, so this count is final. Three more
    // events follow: the writer's two and the blocked reader's one.
    const size_t readersBefore = events.get().size();
    lock.readUnlock();
    writer.join();
    blocked.wait();
    for (std::thread& probe : probes)
        probe.join();
    std::vector<std::string> seen = events.get();
    ASSERT_EQ(seen.size(), readersBefore + 3);
    EXPECT_EQ(seen[readersBefore], "writer in");
    EXPECT_EQ(seen[readersBefore + 1], "writer out");
    EXPECT_EQ(seen[readersBefore + 2], "reader");
}

TEST(ReadWritePreferringLock, WritersQueue)
{
    nuvcore::thread::ReadWritePreferringLock lock;
    Events events;
    lock.writeLock();
    // Shows only that the thread is running, not that it already waits for the lock. The order
    // holds either way, because "first out" is logged before the lock is given up.
    std::promise<void> started;
    std::thread second([&] {
        started.set_value();
        lock.writeLock();
        events.add("second in");
        lock.writeUnlock();
    });
    started.get_future().wait();
    events.add("first out");
    lock.writeUnlock();
    second.join();
    EXPECT_EQ(events.get(), (std::vector<std::string>{"first out", "second in"}));

    lock.readLock();
    lock.readLock();
    lock.readUnlock();
    lock.readUnlock();
    lock.writeLock(); // the last readUnlock let the writer in
    lock.writeUnlock();
}
