#pragma once

#include "ManagerTimer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>

namespace devicetest {

// Lets every running ManagerTimer of the calling thread look at the
// manager's clock after the test moved it: runs the thread's events until
// two check periods of real time have gone by, then once more, so that each
// timer's poll armed before the call has come due and run (those whose time
// is reached have fired). A slow or loaded machine makes it take longer,
// never see less; the effects a timer's shot starts elsewhere (a thread's
// request, a printer's answer) are waited for by the caller.
inline void letTimersLook()
{
    const qint64 span = 2 * ManagerTimer::kCheckPeriod.count();
    QElapsedTimer since;
    since.start();
    while (since.elapsed() <= span) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    QCoreApplication::processEvents();
}

} // namespace devicetest
