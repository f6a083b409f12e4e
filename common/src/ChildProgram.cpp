/*
 * Runs a program to its end and collects its standard output and exit code, blocking the caller.
 * Each of the waits is bounded by kWaitMs, and the one for the end can be replaced through
 * installWait.
 */
#include <nuvcommon/ChildProgram.h>

#include <mutex>
#include <utility>

namespace {

std::mutex waitMutex;
ChildProgram::Wait installedWait;

bool awaitEnd(QProcess& process, int milliseconds)
{
    // Copied under the lock but called outside it, so a long wait never holds up installWait or
    // another run.
    ChildProgram::Wait wait;
    {
        std::lock_guard<std::mutex> lock(waitMutex);
        wait = installedWait;
    }
    return wait ? wait(process, milliseconds) : process.waitForFinished(milliseconds);
}

} // namespace

ChildProgram::Result ChildProgram::run(const QString& program, const QStringList& arguments,
                                       const QProcessEnvironment& environment)
{
    Result result;
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments, QIODevice::ReadOnly);
    if (!process.waitForStarted(kWaitMs)) {
        return result;
    }
    // The state is checked too, as an installed wait may return true while the child still runs.
    if (!awaitEnd(process, kWaitMs) || process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(kWaitMs);
        return result;
    }
    result.ended = true;
    result.output = process.readAllStandardOutput();
    // After a crash, ended is true but exitCode keeps its default.
    if (process.exitStatus() == QProcess::NormalExit) {
        result.exitCode = process.exitCode();
    }
    return result;
}

// Returns the previous wait so that the caller can put it back; an empty one restores
// waitForFinished.
ChildProgram::Wait ChildProgram::installWait(Wait wait)
{
    std::lock_guard<std::mutex> lock(waitMutex);
    return std::exchange(installedWait, std::move(wait));
}
