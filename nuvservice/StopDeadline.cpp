/*
 * A thread waits for either the deadline or the destructor, whichever comes first.
 */
#include "StopDeadline.h"

StopDeadline::StopDeadline(std::chrono::steady_clock::duration after, std::function<void()> expired)
{
    const auto at = std::chrono::steady_clock::now() + after;
    thread_ = std::thread([this, at, expired = std::move(expired)] {
        std::unique_lock<std::mutex> lock(lock_);
        // The predicate covers a disarm that came before the wait began, and wake-ups without
        // cause.
        if (!disarmed_.wait_until(lock, at, [this] { return over_; }) && expired)
            expired();
    });
}

StopDeadline::~StopDeadline()
{
    {
        std::lock_guard<std::mutex> lock(lock_);
        over_ = true;
    }
    disarmed_.notify_all();
    thread_.join();
}
