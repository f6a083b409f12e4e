#pragma once

#include <chrono>

namespace nuvcore {

// The time of the suite's waits, time-outs and caches, and the pauses of its
// retry and poll loops. Unless a test has installed a clock of its own, now()
// is the steady clock and the pauses are real sleeps; reading the installed
// clock costs one atomic load.
class Clock
{
public:
    using duration = std::chrono::steady_clock::duration;
    using time_point = std::chrono::steady_clock::time_point;

    virtual ~Clock() = default;

    // The current time on the installed clock; never goes back.
    static time_point now();
    // Blocks the calling thread for `pause` of the installed clock's time.
    static void sleepFor(duration pause);
    // Blocks until the installed clock reaches `when`; returns at once when it
    // is already past.
    static void sleepUntil(time_point when);

    // Makes `clock` the time of every later call (nullptr: the steady clock
    // again) and returns the one it replaces. For tests: the caller keeps the
    // clock alive while it is installed and installs the previous one back.
    static Clock* install(Clock* clock);

protected:
    virtual time_point current() = 0;
    virtual void pauseUntil(time_point when) = 0;
};

} // namespace nuvcore
