#include <nuvmanager/NuvaraServiceTools.h>

#include "ManagerLog.h"

#include <nuvara/com/platform/AdminRunner.h>
#include <nuvara/com/platform/ChildProcess.h>
#include <nuvcommon/PathManager.h>

#include <signal.h>
#include <sys/wait.h>

#include <cerrno>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using nuvara::platform::ChildProcess;
using Clock = std::chrono::steady_clock;

// How often the wait looks at the child; how long a stopped child has to
// end on SIGTERM before SIGKILL.
constexpr std::chrono::milliseconds kPollInterval{10};
constexpr std::chrono::milliseconds kTermGrace{1000};
// pkexec's own exit statuses: the rights were not granted (a refused or
// cancelled password prompt, no authentication agent).
constexpr int kPkexecNotAuthorized = 126;
constexpr int kPkexecDismissed = 127;

// The child's exit status once it ended (0 to 255, 128 + n after signal n,
// -1 when it cannot be waited for); nothing while it runs.
std::optional<int> endedStatus(pid_t pid)
{
    int status = 0;
    pid_t rc = -1;
    do {
        rc = ::waitpid(pid, &status, WNOHANG);
    } while (rc < 0 && errno == EINTR);
    if (rc == 0) {
        return std::nullopt;
    }
    if (rc != pid) {
        return -1;
    }
    if (WIFEXITED(status)) {
        return WEXITSTATUS(status);
    }
    if (WIFSIGNALED(status)) {
        return 128 + WTERMSIG(status);
    }
    return -1;
}

// The child's exit status, or nothing when `deadline` or a stop came first.
std::optional<int> awaitEnd(pid_t pid, Clock::time_point deadline, const std::stop_token& stop)
{
    for (;;) {
        if (const std::optional<int> status = endedStatus(pid)) {
            return status;
        }
        if (stop.stop_requested() || Clock::now() >= deadline) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
}

// Ends a child that outlived its wait, and reaps it. Once pkexec runs the
// command as root, this process may no longer signal it: the wait then lasts
// until the command ends by itself.
void stopChild(pid_t pid)
{
    if (::kill(pid, SIGTERM) == 0 && awaitEnd(pid, Clock::now() + kTermGrace, std::stop_token())) {
        return;
    }
    ::kill(pid, SIGKILL);
    ChildProcess::wait(pid);
}

} // namespace

bool NuvaraServiceTools::changeLogLevelNuvService(int level, nuvara::platform::AdminRunner* runner,
                                                  std::chrono::milliseconds limit, std::stop_token stop)
{
    const nuvara::platform::AdminRunner& admin =
        runner != nullptr ? *runner : nuvara::platform::AdminRunner::system();
    // An argument vector: the program's path and the level reach the program
    // unchanged, whatever characters they hold.
    const std::vector<std::string> argv = {PathManager::getPathOfEntity(PathManager::NUVSERVICE_BIN),
                                           "set-log-level", std::to_string(level)};
    const std::string shown = argv.front() + " set-log-level";
    std::string failure;
    const std::vector<std::string> command = admin.elevate(argv, &failure);
    if (command.empty() && failure.empty()) {
        failure = "no way to get administrator rights";
    }
    const pid_t pid = command.empty() ? -1 : ChildProcess::spawn(command, false, &failure);
    if (pid >= 0) {
        if (const std::optional<int> status = awaitEnd(pid, Clock::now() + limit, stop)) {
            NUVMANAGER_LOG(Poco::Message::PRIO_DEBUG)
                << "Ran " << ChildProcess::describe(command) << " => exit status " << *status;
            const bool elevated = command.front() != argv.front();
            if (elevated && (*status == kPkexecNotAuthorized || *status == kPkexecDismissed)) {
                failure = "the administrator rights were not granted (" + command.front() +
                          " ended with exit status " + std::to_string(*status) + ")";
            } else if (*status != 0) {
                failure = shown + " ended with exit status " + std::to_string(*status);
            }
        } else {
            const bool stopped = stop.stop_requested();
            stopChild(pid);
            failure = stopped ? shown + " was stopped before it ended"
                              : shown + " did not end within " + std::to_string(limit.count()) +
                                    " ms and was stopped";
        }
    }
    if (!failure.empty()) {
        NUVMANAGER_LOG(Poco::Message::PRIO_WARNING)
            << "Could not change the service and driver log level to " << level << ": " << failure;
    }
    NUVMANAGER_LOG(Poco::Message::PRIO_DEBUG) << "Change service and driver log level";
    return failure.empty();
}
