#include "PackageInstaller.h"

#include "SuitePackage.h"
#include <nuvara/com/platform/AdminRunner.h>
#include <nuvara/com/platform/ChildProcess.h>
#include <nuvcommon/ChildProgram.h>
#include <nuvcore/Clock.h>
#include <nuvcore/SystemPaths.h>

#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using nuvara::platform::ChildProcess;

// Debian's flag file: a package's maintainer script creates it when the
// computer has to restart, and names the package in the list beside it.
constexpr const char* kRebootRequired = "/run/reboot-required";
constexpr const char* kRebootRequiredPackages = "/run/reboot-required.pkgs";
// How long one look at the output waits (real time: the limit itself is on
// the suite's clock).
constexpr int kPollStepMs = 20;
// How long a killed run gets to be reaped (real time).
constexpr auto kReapWait = std::chrono::seconds(5);
// pkexec's exit statuses: the rights were refused (127) or the request
// dismissed (126).
constexpr int kPkexecDismissed = 126;
constexpr int kPkexecRefused = 127;
// timeout's exit status when the limit ended the program.
constexpr int kTimeoutExpired = 124;
constexpr const char* kTimeoutSignalLine = "timeout: sending signal";

// How a run ended.
struct Run
{
    int status = -1;          // exit status, 128 + n for signal n, -1 when not waited for
    bool stoppedHere = false; // still running at the limit here: killed
    QByteArray output;        // standard output and error, in the order written
};

int statusOf(int raw)
{
    if (WIFEXITED(raw)) {
        return WEXITSTATUS(raw);
    }
    return WIFSIGNALED(raw) ? 128 + WTERMSIG(raw) : -1;
}

// Reads what is there without waiting; false at the end of the stream.
bool readAvailable(int fd, QByteArray& into)
{
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0) {
            into.append(buffer, got);
            continue;
        }
        if (got < 0 && errno == EINTR) {
            continue;
        }
        return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
}

// Starts `argv` as the leader of a process group of its own, standard input
// from /dev/null, standard output and error into `outFd`. Its pid, or -1 with
// *error set.
pid_t spawnGroup(const std::vector<std::string>& argv, int outFd, std::string* error)
{
    std::vector<char*> args;
    for (const std::string& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    posix_spawn_file_actions_adddup2(&actions, outFd, 2);
    sigset_t all;
    sigset_t none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);
    pid_t pid = -1;
    const bool searchPath = argv.front().find('/') == std::string::npos;
    const int rc = searchPath ? ::posix_spawnp(&pid, args[0], &actions, &attributes, args.data(), environ)
                              : ::posix_spawn(&pid, args[0], &actions, &attributes, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (rc != 0) {
        *error = "cannot start " + argv.front() + ": " + std::strerror(rc);
        return -1;
    }
    return pid;
}

// Runs `command` to its end, at most until `deadline` of the suite's clock;
// then its process group is killed. Its status is -1 with *error set when it
// cannot be started.
Run runCommand(const std::vector<std::string>& command, nuvcore::Clock::time_point deadline,
               std::string* error)
{
    Run run;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        *error = std::string("cannot make a pipe: ") + std::strerror(errno);
        return run;
    }
    const pid_t pid = spawnGroup(command, fds[1], error);
    ::close(fds[1]);
    if (pid < 0) {
        ::close(fds[0]);
        return run;
    }
    ::fcntl(fds[0], F_SETFL, ::fcntl(fds[0], F_GETFL) | O_NONBLOCK);
    bool open = true;
    for (;;) {
        if (open) {
            pollfd ready = {fds[0], POLLIN, 0};
            ::poll(&ready, 1, kPollStepMs);
            open = readAvailable(fds[0], run.output);
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(kPollStepMs));
        }
        int raw = 0;
        const pid_t ended = ::waitpid(pid, &raw, WNOHANG);
        if (ended == pid) {
            run.status = statusOf(raw);
            break;
        }
        if (ended < 0 && errno != EINTR) {
            break;
        }
        if (nuvcore::Clock::now() >= deadline) {
            // The group holds what the run started (apt, dpkg, the maintainer
            // scripts); processes of it that run as root once pkexec has
            // granted the rights are out of reach here, "timeout" ends those.
            ::kill(-pid, SIGKILL);
            ::kill(pid, SIGKILL);
            run.stoppedHere = true;
            const auto until = std::chrono::steady_clock::now() + kReapWait;
            while (::waitpid(pid, &raw, WNOHANG) == 0 && std::chrono::steady_clock::now() < until) {
                std::this_thread::sleep_for(std::chrono::milliseconds(kPollStepMs));
            }
            break;
        }
    }
    // What is left in the pipe; a process the run left behind may keep it
    // open, so the end of the stream is not waited for.
    if (open) {
        readAvailable(fds[0], run.output);
    }
    ::close(fds[0]);
    return run;
}

bool isExecutable(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

bool fileExists(const char* fixedPath)
{
    std::error_code ignored;
    return std::filesystem::exists(nuvcore::SystemPaths::resolve(fixedPath), ignored);
}

// Whether the suite's package is among those that asked for the restart.
bool suiteAskedForRestart()
{
    std::ifstream in(nuvcore::SystemPaths::resolve(kRebootRequiredPackages));
    for (std::string line; std::getline(in, line);) {
        if (line == kSuitePackageName) {
            return true;
        }
    }
    return false;
}

// "10 min", "30 s" or "250 ms".
QString durationText(std::chrono::milliseconds limit)
{
    const long long ms = limit.count();
    if (ms >= 60000 && ms % 60000 == 0) {
        return QString("%1 min").arg(ms / 60000);
    }
    if (ms >= 1000 && ms % 1000 == 0) {
        return QString("%1 s").arg(ms / 1000);
    }
    return QString("%1 ms").arg(ms);
}

// "timeout" takes seconds, with a fraction.
std::string secondsArgument(std::chrono::milliseconds limit)
{
    const long long ms = limit.count() > 0 ? limit.count() : 1;
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%03llds", ms / 1000, ms % 1000);
    return text;
}

// The text with a capital first letter, as the notice shows a reason.
QString sentence(const std::string& text)
{
    QString shown = QString::fromStdString(text);
    if (!shown.isEmpty()) {
        shown[0] = shown[0].toUpper();
    }
    return shown;
}

bool tellsWhy(const QString& line)
{
    if (line.startsWith(QLatin1String("E: "))) {
        return true;
    }
    for (const char* program : {"dpkg: ", "dpkg-deb: ", "dpkg-deb (subprocess): "}) {
        if (line.startsWith(QLatin1String(program))) {
            return !line.mid(qsizetype(std::strlen(program))).startsWith(QLatin1String("warning"));
        }
    }
    // pkexec's own messages: no rights, no agent to ask for them, no program.
    if (line.startsWith(QLatin1String("Error executing command as another user")) ||
        line.startsWith(QLatin1String("Cannot run program "))) {
        return true;
    }
    return line.startsWith(QLatin1String("timeout: ")) && !line.startsWith(QLatin1String(kTimeoutSignalLine));
}

} // namespace

PackageInstaller::PackageInstaller(nuvara::platform::AdminRunner& runner)
    : PackageInstaller(runner, Programs())
{
}

PackageInstaller::PackageInstaller(nuvara::platform::AdminRunner& runner, Programs programs)
    : _runner(runner), _programs(std::move(programs))
{
}

QString PackageInstaller::failingLine(const QString& output)
{
    const QStringList lines = output.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (!tellsWhy(line)) {
            continue;
        }
        // "dpkg: error processing package x (--install):" says why on the next line.
        if (line.endsWith(':') && i + 1 < lines.size() && lines[i + 1].startsWith(' ') &&
            !lines[i + 1].trimmed().isEmpty()) {
            return line + '\n' + lines[i + 1].trimmed();
        }
        return line;
    }
    return {};
}

PackageInstaller::Outcome PackageInstaller::install(const QString& packagePath,
                                                    std::chrono::milliseconds limit)
{
    Outcome outcome;
    const ChildProgram::Result field = ChildProgram::run(
        _programs.dpkgDeb, {"--field", packagePath, "Package"}, QProcessEnvironment::systemEnvironment());
    if (!field.ended || field.exitCode != 0) {
        outcome.reason = QString("%1 cannot read the package %2 (exit status %3)")
                             .arg(_programs.dpkgDeb, packagePath)
                             .arg(field.exitCode);
        outcome.log = outcome.reason;
        return outcome;
    }
    const QString name = packageNameFromField(field.output);
    if (name != QLatin1String(kSuitePackageName)) {
        outcome.reason =
            QString("%1 is the package '%2', not %3: not installed")
                .arg(packagePath,
                     name.isEmpty() ? QString::fromUtf8(field.output.left(kPackageNameLimit)) : name,
                     kSuitePackageName);
        outcome.log = outcome.reason;
        return outcome;
    }

    // An absolute path: apt takes a file only by a name with a "/", and
    // neither program may read it as an option.
    const std::string file = QFileInfo(packagePath).absoluteFilePath().toStdString();
    const bool withApt = isExecutable(_programs.aptGet) && packagePath.endsWith(QLatin1String(".deb"));
    // Without its pseudo-terminal apt runs dpkg in its own process group
    // (with it, in a session of its own), where the limit reaches dpkg and
    // the package's scripts too.
    std::vector<std::string> argv;
    if (withApt) {
        argv = {_programs.aptGet.toStdString(), "-o", "Dpkg::Use-Pty=0", "install", "-y", file};
    } else {
        argv = {_programs.dpkg.toStdString(), "-i", file};
    }
    const std::string installer = QFileInfo(QString::fromStdString(argv.front())).fileName().toStdString();
    if (isExecutable(_programs.timeout)) {
        argv.insert(argv.begin(),
                    {_programs.timeout.toStdString(), "--verbose",
                     "--kill-after=" + std::to_string(kStopGrace.count()) + "s", secondsArgument(limit)});
    }
    std::string why;
    const std::vector<std::string> command = _runner.elevate(argv, &why);
    if (command.empty()) {
        // No way to the rights (no pkexec): a message of its own, nothing ran.
        outcome.reason = sentence(why.empty() ? "no administrator rights for the installation" : why);
        outcome.log =
            QString("%1 cannot run as administrator: %2")
                .arg(QString::fromStdString(ChildProcess::describe(argv)), QString::fromStdString(why));
        return outcome;
    }
    const bool elevated = command.front() != argv.front();
    const QString elevator = QFileInfo(QString::fromStdString(command.front())).fileName();

    const bool flagBefore = fileExists(kRebootRequired);
    const Run run = runCommand(command, nuvcore::Clock::now() + limit + 2 * kStopGrace, &why);
    const QString output = QString::fromUtf8(run.output);
    outcome.log = QString::fromStdString(ChildProcess::describe(command)) + '\n' + output;
    if (!outcome.log.endsWith('\n')) {
        outcome.log += '\n';
    }
    if (run.status == -1 && !run.stoppedHere) {
        outcome.reason = sentence(why.empty() ? "cannot wait for " + command.front() : why);
        outcome.log += "=> " + outcome.reason;
        return outcome;
    }
    const bool timedOut = run.stoppedHere || run.status == kTimeoutExpired ||
                          output.contains(QLatin1String(kTimeoutSignalLine));
    if (timedOut) {
        outcome.reason =
            QString("The installation did not end within %1 and was stopped.").arg(durationText(limit));
        outcome.log += "=> " + outcome.reason;
        return outcome;
    }
    if (run.status != 0) {
        outcome.reason = failingLine(output);
        if (outcome.reason.isEmpty()) {
            if (elevated && (run.status == kPkexecDismissed || run.status == kPkexecRefused)) {
                outcome.reason =
                    QString("Administrator rights were not granted (%1 ended with exit status %2)")
                        .arg(elevator)
                        .arg(run.status);
            } else {
                outcome.reason = QString("%1 ended with exit status %2")
                                     .arg(QString::fromStdString(installer))
                                     .arg(run.status);
            }
        }
        outcome.log += QString("=> exit status %1").arg(run.status);
        return outcome;
    }
    outcome.log += "=> exit status 0";
    // The flag may be left from another package before this one: then only
    // the suite's own name in the list means the suite asks for the restart.
    const bool restart = fileExists(kRebootRequired) && (!flagBefore || suiteAskedForRestart());
    outcome.result = restart ? kRestartNeeded : kInstalled;
    return outcome;
}
