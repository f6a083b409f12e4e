#include "PackageInstaller.h"

#include "SuitePackage.h"
#include <nuvara/com/platform/AdminRunner.h>
#include <nuvara/com/platform/ChildProcess.h>
#include <nuvcommon/ChildProgram.h>
#include <nuvcore/Clock.h>
#include <nuvcore/SystemPaths.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>

namespace {

constexpr const char* kDpkg = "/usr/bin/dpkg";
constexpr const char* kDpkgDeb = "/usr/bin/dpkg-deb";
// Debian's flag file: a package's maintainer script creates it when the
// computer has to restart.
constexpr const char* kRebootRequired = "/run/reboot-required";
// How often the end of dpkg is looked for (real time: the limit itself is
// on the suite's clock).
constexpr auto kPollStep = std::chrono::milliseconds(20);

using nuvara::platform::ChildProcess;

constexpr int kCannotWait = -1;
constexpr int kTimedOut = -2;

int statusOf(int raw)
{
    if (WIFEXITED(raw)) {
        return WEXITSTATUS(raw);
    }
    return WIFSIGNALED(raw) ? 128 + WTERMSIG(raw) : kCannotWait;
}

// The exit status of dpkg; kTimedOut when it did not end within the limit (it
// is then killed), kCannotWait when it cannot be waited for.
int awaitEnd(pid_t pid, std::chrono::milliseconds limit)
{
    const auto deadline = nuvcore::Clock::now() + limit;
    for (;;) {
        int raw = 0;
        const pid_t ended = ::waitpid(pid, &raw, WNOHANG);
        if (ended == pid) {
            return statusOf(raw);
        }
        if (ended < 0) {
            return kCannotWait;
        }
        if (nuvcore::Clock::now() >= deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &raw, 0);
            return kTimedOut;
        }
        std::this_thread::sleep_for(kPollStep);
    }
}

} // namespace

PackageInstaller::PackageInstaller(nuvara::platform::AdminRunner& runner) : _runner(runner) {}

PackageInstaller::Outcome PackageInstaller::install(const QString& packagePath,
                                                    std::chrono::milliseconds limit)
{
    Outcome outcome;
    const ChildProgram::Result field = ChildProgram::run(kDpkgDeb, {"--field", packagePath, "Package"},
                                                         QProcessEnvironment::systemEnvironment());
    if (!field.ended || field.exitCode != 0) {
        outcome.log = QString("%1 cannot read the package %2 (exit status %3)")
                          .arg(kDpkgDeb, packagePath)
                          .arg(field.exitCode);
        return outcome;
    }
    const QString name = packageNameFromField(field.output);
    if (name != QLatin1String(kSuitePackageName)) {
        outcome.log =
            QString("%1 is the package '%2', not %3: not installed")
                .arg(packagePath,
                     name.isEmpty() ? QString::fromUtf8(field.output.left(kPackageNameLimit)) : name,
                     kSuitePackageName);
        return outcome;
    }

    const std::vector<std::string> argv = {kDpkg, "-i", packagePath.toStdString()};
    std::string why;
    const std::vector<std::string> command = _runner.elevate(argv, &why);
    const pid_t pid = command.empty() ? -1 : ChildProcess::spawn(command, false, &why);
    if (pid < 0) {
        outcome.log =
            QString("%1 cannot run as administrator: %2")
                .arg(QString::fromStdString(ChildProcess::describe(argv)), QString::fromStdString(why));
        return outcome;
    }
    const int status = awaitEnd(pid, limit);
    if (status != 0) {
        if (status == kTimedOut) {
            outcome.log = QString("%1 did not end in time and was stopped").arg(kDpkg);
        } else if (status == kCannotWait) {
            outcome.log = QString("%1 could not be waited for").arg(kDpkg);
        } else {
            outcome.log = QString("%1 ended with exit status %2").arg(kDpkg).arg(status);
        }
        return outcome;
    }
    std::error_code ignored;
    outcome.result = std::filesystem::exists(nuvcore::SystemPaths::resolve(kRebootRequired), ignored)
                         ? kRestartNeeded
                         : kInstalled;
    return outcome;
}
