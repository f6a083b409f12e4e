#pragma once

#include "ManagerClock.h"

#include <QObject>
#include <QTimer>

#include <chrono>

// A single-shot timer of the manager's clock: timeout() comes once the
// manager's clock has moved `interval` past start(), in the thread that owns
// the timer. The clock is looked at every few tens of milliseconds while the
// timer runs, so a test clock that jumps forward makes it fire promptly.
class ManagerTimer : public QObject
{
    Q_OBJECT

public:
    explicit ManagerTimer(QObject* parent = nullptr);
    ~ManagerTimer() override;

    void setInterval(std::chrono::milliseconds interval) { _interval = interval; }
    std::chrono::milliseconds interval() const { return _interval; }
    // (Re)starts the timer from now.
    void start();
    void stop();
    bool isActive() const { return _active; }

    // The longest real time between two looks at the clock while the timer
    // runs.
    static constexpr std::chrono::milliseconds kCheckPeriod{25};

signals:
    void timeout();

private:
    void check();

    QTimer _poll;
    std::chrono::milliseconds _interval{0};
    managerclock::time_point _deadline{};
    bool _active = false;
};
