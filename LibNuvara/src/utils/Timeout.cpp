/*
 * Measures a time limit against a fixed start: the constructors read the clock once, and each
 * query reads it again and works from start plus duration. Nothing is stopped or signalled at the
 * end; callers poll the remainder or use the deadline.
 */
#include <nuvara/utils/Timeout.h>

#include <nuvcore/Clock.h>
#include <nuvcore/Log.h>

#include <limits>

namespace nuvara {

// Zero selects kDefaultMs here, while the chrono constructor keeps zero, which is over at once.
Timeout::Timeout(int ms) : start_(nowMs()), duration_(ms == 0 ? kDefaultMs : ms) {}

Timeout::Timeout(const std::chrono::milliseconds& duration)
    : start_(nowMs()), duration_(static_cast<std::int64_t>(duration.count()))
{
}

std::int64_t Timeout::nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(nuvcore::Clock::now().time_since_epoch()).count();
}

std::int64_t Timeout::elapsedMs() const
{
    return nowMs() - start_;
}

std::int64_t Timeout::remainingMs() const
{
    // With start 1000, duration 500 and clock 1700 this gives -200: negative means overdue.
    return start_ + duration_ - nowMs();
}

int Timeout::operator*() const
{
    // A chrono duration may exceed what an int holds, and a deadline long over
    // may go below it: saturate instead of wrapping into a wrong sign.
    const std::int64_t remaining = remainingMs();
    if (remaining > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    if (remaining < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(remaining);
}

nuvcore::Clock::time_point Timeout::deadline() const
{
    return nuvcore::Clock::time_point(std::chrono::milliseconds(start_ + duration_));
}

int Timeout::remainingTimeOr(int fallback) const
{
    const int remaining = **this;
    // Exactly 0 also takes the fallback.
    if (remaining > 0) {
        return remaining;
    }
    NUV_LOG("LibNuvara", Poco::Message::PRIO_WARNING)
        << "The timeout is already over, but is used in a context that needs a strictly positive value";
    return fallback;
}

} // namespace nuvara
