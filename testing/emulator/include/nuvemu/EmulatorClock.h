#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace nuvemu {

// The printer's own clock. Session time-outs follow it alone; the printer's
// waits (a delayed or held answer, the silence of a Montaro restart) end when
// their length has passed on it or in real time, whichever comes first, so
// that a test moves a wait on with advance() instead of sleeping, and clients
// with real time-outs still see the wait.
//
// Manual (tests): stands still until advance(). Steady (the nuvemu program):
// the steady clock, plus whatever advance() added. Thread-safe.
class EmulatorClock
{
public:
    using Clock = std::chrono::steady_clock;
    using time_point = Clock::time_point;
    using duration = Clock::duration;

    enum class Mode
    {
        Manual,
        Steady,
    };

    // The end of a wait, on this clock and in real time.
    struct Deadline
    {
        time_point at;
        time_point real;
    };

    explicit EmulatorClock(Mode mode = Mode::Manual);

    Mode mode() const { return mode_; }
    time_point now() const;
    // Time on this clock since it was made: the timestamps of the record.
    std::chrono::milliseconds sinceStart() const;
    // Moves the clock on (a negative step is ignored) and wakes every wait.
    void advance(duration by);

    Deadline after(duration length) const;
    bool passed(const Deadline& deadline) const;
    // Blocks until the deadline has passed, or until `stop` is true when
    // wake() is called; returns true when it ended for `stop`.
    bool waitUntil(const Deadline& deadline, const std::atomic<bool>& stop) const;
    // Makes every waitUntil look at its stop flag again.
    void wake() const;

private:
    time_point nowLocked() const;

    const Mode mode_;
    const time_point start_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    duration advanced_{0};
};

} // namespace nuvemu
