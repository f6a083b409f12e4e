#pragma once

#include <nuvcore/Clock.h>

#include <chrono>
#include <cstdint>

namespace nuvara {

// A millisecond deadline on the suite's clock (nuvcore::Clock, the steady clock
// outside tests), made when an operation starts and handed down so that every
// step gets what is left of it. Wall-clock changes do not move it. A plain value; copies share nothing.
class Timeout
{
public:
    // The printers' default: an `ms` of 0 means 30000 ms. A negative `ms` is kept
    // and gives a deadline that is already over.
    explicit Timeout(int ms);
    // Exactly `duration`: 0 gives a deadline that is over at once.
    explicit Timeout(const std::chrono::milliseconds& duration);
    virtual ~Timeout() = default;

    Timeout(const Timeout&) = default;
    Timeout& operator=(const Timeout&) = default;

    std::int64_t elapsedMs() const;
    // Negative once the deadline is over.
    std::int64_t remainingMs() const;
    // remainingMs() as an int, saturated at the int range.
    int operator*() const;
    // The remaining milliseconds when strictly positive; otherwise logs a warning
    // and returns `fallback`.
    int remainingTimeOr(int fallback) const;
    // The end of the deadline on the suite's clock.
    nuvcore::Clock::time_point deadline() const;

    static constexpr int kDefaultMs = 30000;

private:
    static std::int64_t nowMs();

    std::int64_t start_;
    std::int64_t duration_;
};

} // namespace nuvara
