#include "ManagerClock.h"

#include <nuvcore/Clock.h>

#include <mutex>

namespace managerclock {

namespace {

struct FixedDateTime
{
    std::mutex mutex;
    QDateTime at;
};

FixedDateTime& fixedDateTime()
{
    static FixedDateTime fixed;
    return fixed;
}

} // namespace

time_point now()
{
    return nuvcore::Clock::now();
}

void pause(std::chrono::milliseconds pause)
{
    nuvcore::Clock::sleepFor(pause);
}

long long elapsedMs(time_point since)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(now() - since).count();
}

QDateTime localDateTime()
{
    FixedDateTime& fixed = fixedDateTime();
    const std::lock_guard<std::mutex> lock(fixed.mutex);
    if (!fixed.at.isValid()) {
        return QDateTime::currentDateTime();
    }
    return fixed.at;
}

void setLocalDateTimeForTests(const QDateTime& at)
{
    FixedDateTime& fixed = fixedDateTime();
    const std::lock_guard<std::mutex> lock(fixed.mutex);
    fixed.at = at;
}

} // namespace managerclock
