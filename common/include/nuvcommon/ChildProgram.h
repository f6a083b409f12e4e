#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>

// Runs a helper program of the system (lpstat, lp, lpadmin) on the calling
// thread: an argument vector, never shell text, and a wait of at most
// kWaitMs for its end. A child still running when the wait ends is killed
// before run() returns. Its error output is not read.
class ChildProgram
{
public:
    static constexpr int kWaitMs = 30000;

    struct Result
    {
        bool ended = false; // started and ended within the wait
        QByteArray output;  // its whole standard output, when it ended
        int exitCode = -1;  // its exit status when it exited, -1 when a signal ended it
    };

    // Blocks until the child ends, at most kWaitMs.
    static Result run(const QString& program, const QStringList& arguments,
                      const QProcessEnvironment& environment);

    // How the end of a started child is awaited: true when it ended within
    // `milliseconds`.
    using Wait = std::function<bool(QProcess& process, int milliseconds)>;
    // Makes `wait` the wait of every later run() (an empty one: the real
    // QProcess::waitForFinished) and returns the one it replaces. For tests,
    // so that a child that never ends costs no real wait.
    static Wait installWait(Wait wait);
};
