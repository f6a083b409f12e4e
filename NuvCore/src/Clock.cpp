#include <nuvcore/Clock.h>

#include <atomic>
#include <thread>

namespace nuvcore {

namespace {

std::atomic<Clock*> installed{nullptr};

} // namespace

Clock::time_point Clock::now()
{
    Clock* clock = installed.load(std::memory_order_acquire);
    return clock == nullptr ? std::chrono::steady_clock::now() : clock->current();
}

void Clock::sleepFor(duration pause)
{
    Clock* clock = installed.load(std::memory_order_acquire);
    if (clock == nullptr) {
        std::this_thread::sleep_for(pause);
    } else {
        clock->pauseUntil(clock->current() + pause);
    }
}

void Clock::sleepUntil(time_point when)
{
    Clock* clock = installed.load(std::memory_order_acquire);
    if (clock == nullptr) {
        std::this_thread::sleep_until(when);
    } else {
        clock->pauseUntil(when);
    }
}

Clock* Clock::install(Clock* clock)
{
    return installed.exchange(clock, std::memory_order_acq_rel);
}

} // namespace nuvcore
