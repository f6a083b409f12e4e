#include "nuvemu/EmulatorClock.h"

namespace nuvemu {

EmulatorClock::EmulatorClock(Mode mode) : mode_(mode), start_(Clock::now()) {}

EmulatorClock::time_point EmulatorClock::nowLocked() const
{
    return (mode_ == Mode::Manual ? start_ : Clock::now()) + advanced_;
}

EmulatorClock::time_point EmulatorClock::now() const
{
    std::lock_guard lock(mutex_);
    return nowLocked();
}

std::chrono::milliseconds EmulatorClock::sinceStart() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(now() - start_);
}

void EmulatorClock::advance(duration by)
{
    if (by <= duration::zero()) {
        return;
    }
    {
        std::lock_guard lock(mutex_);
        advanced_ += by;
    }
    changed_.notify_all();
}

EmulatorClock::Deadline EmulatorClock::after(duration length) const
{
    std::lock_guard lock(mutex_);
    return Deadline{nowLocked() + length, Clock::now() + length};
}

bool EmulatorClock::passed(const Deadline& deadline) const
{
    std::lock_guard lock(mutex_);
    return nowLocked() >= deadline.at || Clock::now() >= deadline.real;
}

bool EmulatorClock::waitUntil(const Deadline& deadline, const std::atomic<bool>& stop) const
{
    std::unique_lock lock(mutex_);
    while (!stop) {
        if (nowLocked() >= deadline.at) {
            return false;
        }
        if (changed_.wait_until(lock, deadline.real) == std::cv_status::timeout) {
            return stop;
        }
    }
    return true;
}

void EmulatorClock::wake() const
{
    {
        std::lock_guard lock(mutex_);
    }
    changed_.notify_all();
}

} // namespace nuvemu
