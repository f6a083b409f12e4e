#include <nuvara/com/platform/ChildProcess.h>

#include "Utils.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

extern char** environ;

namespace nuvara::platform {

namespace {

} // namespace

pid_t ChildProcess::spawn(const std::vector<std::string>& argv, bool detached, std::string* error)
{
    if (argv.empty() || argv.front().empty()) {
        if (error != nullptr) {
            *error = "no program to run";
        }
        return -1;
    }
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    // The child starts with default signal handling and an empty mask, whatever
    // the calling program (a test runner, a Qt program) changed.
    sigset_t all;
    sigset_t none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setsigmask(&attributes, &none);
    short flags = POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK;
    if (detached) {
        flags |= POSIX_SPAWN_SETSID;
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    posix_spawnattr_setflags(&attributes, flags);

    pid_t pid = -1;
    const bool searchPath = argv.front().find('/') == std::string::npos;
    const int rc = searchPath ? ::posix_spawnp(&pid, args[0], &actions, &attributes, args.data(), environ)
                              : ::posix_spawn(&pid, args[0], &actions, &attributes, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (rc != 0) {
        if (error != nullptr) {
            *error = "cannot start " + argv.front() + ": " + Utils::errorText(rc);
        }
        return -1;
    }
    return pid;
}

int ChildProcess::wait(pid_t pid)
{
    if (pid <= 0) {
        return -1;
    }
    int status = 0;
    for (;;) {
        const pid_t rc = ::waitpid(pid, &status, 0);
        if (rc == pid) {
            break;
        }
        if (rc < 0 && errno == EINTR) {
            continue;
        }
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

bool ChildProcess::isAlive(pid_t pid)
{
    if (pid <= 0) {
        return false;
    }
    int status = 0;
    const pid_t reaped = ::waitpid(pid, &status, WNOHANG);
    if (reaped == pid) {
        return false;
    }
    if (reaped == 0) {
        return true; // our child, still running
    }
    // Not our child: it exists when a signal could reach it (EPERM: it exists
    // but belongs to another user). A zombie waits for a parent that may never
    // reap it (a container's first process often does not).
    if (::kill(pid, 0) != 0 && errno != EPERM) {
        return false;
    }
    const std::vector<std::string> fields = procStatFields(pid);
    return fields.empty() || fields.front().front() != 'Z';
}

std::vector<std::string> ChildProcess::procStatFields(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!in || !std::getline(in, line)) {
        return {};
    }
    // The command name is in parentheses and may itself hold ") ".
    const auto close = line.rfind(')');
    if (close == std::string::npos) {
        return {};
    }
    std::istringstream text(line.substr(close + 1));
    std::vector<std::string> fields;
    for (std::string field; text >> field;) {
        fields.push_back(field);
    }
    return fields;
}

std::string ChildProcess::describe(const std::vector<std::string>& argv)
{
    std::string text;
    for (const std::string& arg : argv) {
        if (!text.empty()) {
            text += ' ';
        }
        text += '"';
        text += arg;
        text += '"';
    }
    return text;
}

} // namespace nuvara::platform
