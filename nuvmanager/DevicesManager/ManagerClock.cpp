#include "ManagerClock.h"

#include <nuvcore/Clock.h>

namespace managerclock {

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

} // namespace managerclock
