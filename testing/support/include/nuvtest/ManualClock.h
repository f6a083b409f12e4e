#pragma once

#include <nuvcore/Clock.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace nuvtest {

// A clock whose time moves only when something asks it to, installed as the
// suite's clock for the object's lifetime. A sleep of the code under test
// does not block: it moves the time forward to its end at once and is
// recorded; advance() moves the time for the test. An action given to at()
// runs on the thread that moves the time to it, before that thread goes on,
// so a test changes the world at a point of the clock's time without racing
// the code under test. Threads in awaitSleeps() or awaitTime() wake as soon as
// the time or the count they wait for is there.
// Real waits (a socket's time-out, a pause of the emulator) still take real
// time: use it where the code under test waits on this clock.
class ManualClock : public nuvcore::Clock
{
public:
    ManualClock() : now_(std::chrono::steady_clock::now()) { previous_ = install(this); }
    ~ManualClock() override { install(previous_); }
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    // Moves the time forward by `by`.
    void advance(duration by)
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            now_ += by;
            changed_.notify_all();
        }
        runDueActions();
    }

    // Runs `call` on a thread of its own while the calling thread moves the
    // time on by `step` every few milliseconds of real time, until it
    // returns; its result. For a call that waits on this clock for an event
    // that does not come, such as an answer to a connect.
    template <typename Call>
    auto runWhileAdvancing(Call call, duration step)
    {
        auto result = std::async(std::launch::async, std::move(call));
        while (result.wait_for(std::chrono::milliseconds(2)) != std::future_status::ready) {
            advance(step);
        }
        return result.get();
    }

    // Runs `action` once the time reaches `when` (at once if it already has),
    // on the thread that moves it there. The action must not sleep on this clock.
    void at(time_point when, std::function<void()> action)
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            actions_.emplace(when, std::move(action));
        }
        runDueActions();
    }

    time_point time() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return now_;
    }

    // The sleeps made since the clock was installed: how many, the time they
    // took together, and the length each one asked for, in order.
    int sleeps() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return static_cast<int>(pauses_.size());
    }
    duration slept() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return slept_;
    }
    std::vector<duration> pauses() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return pauses_;
    }

    // Waits until at least `count` sleeps were made, or `guard` of real time
    // went by (a guard against a hang only); whether the count was reached.
    bool awaitSleeps(int count, std::chrono::milliseconds guard = std::chrono::seconds(10)) const
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, guard, [&] { return static_cast<int>(pauses_.size()) >= count; });
    }

    // Waits until the time reaches `when`, or `guard` of real time went by;
    // whether the time got there.
    bool awaitTime(time_point when, std::chrono::milliseconds guard = std::chrono::seconds(10)) const
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, guard, [&] { return now_ >= when; });
    }

protected:
    time_point current() override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return now_;
    }

    void pauseUntil(time_point when) override
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            const duration pause = when > now_ ? when - now_ : duration{0};
            pauses_.push_back(pause);
            slept_ += pause;
            now_ += pause;
            changed_.notify_all();
        }
        runDueActions();
        // Lets the threads the code under test waits for run, as a real
        // sleep would.
        std::this_thread::yield();
    }

private:
    void runDueActions()
    {
        for (;;) {
            std::function<void()> action;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                if (actions_.empty() || actions_.begin()->first > now_) {
                    return;
                }
                action = std::move(actions_.begin()->second);
                actions_.erase(actions_.begin());
            }
            action();
        }
    }

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    time_point now_;
    std::vector<duration> pauses_;
    duration slept_{0};
    std::multimap<time_point, std::function<void()>> actions_;
    nuvcore::Clock* previous_ = nullptr;
};

} // namespace nuvtest
