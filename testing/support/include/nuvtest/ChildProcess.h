#pragma once

// Runs a program of the suite the way an operator does: its arguments, the
// test's environment, its standard output and error collected whole, its exit
// code.

#include <cerrno>
#include <chrono>
#include <csignal>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace nuvtest {

struct ProgramResult
{
    // The exit code; -1 when the program could not be started or did not
    // exit normally (a signal, or stopped after `limit`).
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Starts `program` with `args` and the process's environment, its standard
// input on /dev/null, and waits for it to end. A program still running after
// `limit` is killed (exit code -1): a safety net against a hung test, never
// a measure of how long the program took.
inline ProgramResult runProgram(const std::string& program, const std::vector<std::string>& args,
                                std::chrono::milliseconds limit = std::chrono::seconds(90))
{
    ProgramResult result;
    int out[2];
    int err[2];
    // Close-on-exec: the child keeps only the copies made on 1 and 2.
    if (::pipe2(out, O_CLOEXEC) != 0) {
        return result;
    }
    if (::pipe2(err, O_CLOEXEC) != 0) {
        ::close(out[0]);
        ::close(out[1]);
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    std::vector<std::string> all{program};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    ::close(err[1]);
    if (spawned != 0) {
        ::close(out[0]);
        ::close(err[0]);
        return result;
    }

    // Both pipes are drained together, so a program that writes much to one
    // of them never blocks on the other.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* texts[2] = {&result.out, &result.err};
    bool killed = false;
    while (fds[0].fd >= 0 || fds[1].fd >= 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            ::kill(pid, SIGKILL);
            killed = true;
            break;
        }
        if (::poll(fds, 2, static_cast<int>(left.count())) < 0 && errno != EINTR) {
            break;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) {
                continue;
            }
            char buffer[4096];
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                texts[i]->append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                ::close(fds[i].fd);
                fds[i].fd = -1;
            }
        }
    }
    for (const pollfd& fd : fds) {
        if (fd.fd >= 0) {
            ::close(fd.fd);
        }
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    result.exitCode = !killed && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Whether a process of this machine runs with `part` in its command line.
// A process that ends while it is looked at is not running: reading its
// command line then fails (ESRCH), which the stream reports by throwing.
inline bool processRunningWith(const std::string& part)
{
    std::error_code error;
    for (std::filesystem::directory_iterator entry("/proc", error), end; !error && entry != end;
         entry.increment(error)) {
        try {
            std::ifstream in(entry->path() / "cmdline");
            const std::string line{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            if (line.find(part) != std::string::npos) {
                return true;
            }
        } catch (const std::exception&) {
            continue;
        }
    }
    return false;
}

} // namespace nuvtest
