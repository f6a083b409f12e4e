/*
 * Finds the processes of the effective user that bear a given name by running pgrep and reading
 * its exit status before its output. Status 1 is a normal answer, no such process; a run that did
 * not end, or a status above 1, fills the error text and leaves the state as Result initialises
 * it.
 */
#include <nuvcommon/ProcessFinder.h>

#include <nuvcommon/ChildProgram.h>

#include <unistd.h>

namespace {

constexpr const char* kPgrep = "/usr/bin/pgrep";
constexpr int kFound = 0;
constexpr int kNoneFound = 1;

} // namespace

ProcessFinder::~ProcessFinder() = default;

ProcessFinder::Result ProcessFinder::find(const QString& name)
{
    Result result;
    const QStringList arguments = {"-u", QString::number(::geteuid()), "-x", name};
    const ChildProgram::Result run =
        ChildProgram::run(kPgrep, arguments, QProcessEnvironment::systemEnvironment());
    if (!run.ended) {
        result.error = QString("%1 did not start or did not end").arg(kPgrep);
        return result;
    }
    if (run.exitCode == kNoneFound) {
        result.state = State::NotRunning;
        return result;
    }
    if (run.exitCode != kFound) {
        result.error = QString("%1 ended with exit status %2").arg(kPgrep).arg(run.exitCode);
        return result;
    }
    // The piece after the last newline is empty and fails toLong, so "12\n34\n" gives just 12 and
    // 34.
    for (const QByteArray& line : run.output.split('\n')) {
        bool number = false;
        const long pid = line.trimmed().toLong(&number);
        if (number && pid > 0) {
            result.pids.append(static_cast<pid_t>(pid));
        }
    }
    result.state = State::Running;
    return result;
}

ProcessFinder& ProcessFinder::system()
{
    static auto* finder = new ProcessFinder;
    return *finder;
}
