#pragma once

#include <QDateTime>

#include <chrono>

// The one clock of the manager's waits, pauses and time-outs (the suite's
// clock, which a test may replace): every pause of the device layer goes
// through here.
namespace managerclock {

using time_point = std::chrono::steady_clock::time_point;

time_point now();
// Blocks the calling thread for `pause`.
void pause(std::chrono::milliseconds pause);
// The milliseconds from `since` to now.
long long elapsedMs(time_point since);

// The local date and time of the manager's time stamps (the names of the
// files it writes): the system's, unless a test fixed it.
QDateTime localDateTime();
// For tests: from now on localDateTime() gives `at`; an invalid `at` gives
// the system's back.
void setLocalDateTimeForTests(const QDateTime& at);

} // namespace managerclock
