#include "ManagerTimer.h"

#include <algorithm>

ManagerTimer::ManagerTimer(QObject* parent) : QObject(parent)
{
    _poll.setSingleShot(true);
    connect(&_poll, &QTimer::timeout, this, &ManagerTimer::check);
}

ManagerTimer::~ManagerTimer() = default;

void ManagerTimer::start()
{
    _deadline = managerclock::now() + _interval;
    _active = true;
    // The first look comes from the event loop, never from inside start().
    _poll.start(0);
}

void ManagerTimer::stop()
{
    _active = false;
    _poll.stop();
}

void ManagerTimer::check()
{
    if (!_active) {
        return;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(_deadline - managerclock::now());
    if (left.count() <= 0) {
        _active = false;
        emit timeout();
        return;
    }
    // Never waits longer than the check period, so that a clock that jumps
    // is noticed; never less than a millisecond.
    _poll.start(static_cast<int>(std::clamp(left, std::chrono::milliseconds(1), kCheckPeriod).count()));
}
