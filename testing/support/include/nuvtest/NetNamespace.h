/*
 * Splits a test in two by process: the first run never executes the body, it starts a second run
 * and judges it, and an environment marker tells the second run to go straight on into the body.
 * runCurrentTest prepares strings, argument vectors and environment, then forks; the child enters
 * the namespace, runs the ip commands and replaces itself with the test binary. Meanwhile the
 * parent drains one pipe carrying the child's output and errors, reaps the child, and turns exit
 * status and printed gtest summary into an Outcome. The macro turns that Outcome into a skip or an
 * expectation and returns.
 */
#pragma once

// Runs a test inside a network namespace of its own, so that it can bind the
// fixed discovery ports and send multicast without anything leaving the host
// or colliding with tests running in parallel.
//
//   TEST(Suite, Name) {
//       NUVTEST_IN_NET_NAMESPACE(nuvtest::NetNamespace::kTwoInterfaces);
//       ... runs only inside the namespace ...
//   }
//
// Outside, the macro runs the same test binary again, filtered to this one
// test, in a forked child that made a new network namespace (loopback up with
// multicast and a route for the multicast range; with kTwoInterfaces also a
// veth pair, or a dummy interface, whose first end has kSecondAddress), and
// passes or fails with the child's result and output. The test is skipped
// only when the namespace or its interfaces cannot be made.

#include "nuvtest/Skip.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace nuvtest {

// Holds no state of its own; what passes between the two runs is the marker, the filter argument,
// the pipe and the exit code.
class NetNamespace
{
public:
    enum Interfaces
    {
        kLoopbackOnly,
        kTwoInterfaces
    };
    // Assigned with a /24 prefix during setup, so the kernel also adds a route for 10.231.0.x
    // through this interface.
    static constexpr const char* kSecondAddress = "10.231.0.1";
    static constexpr const char* kSecondInterface = "nuvt0";

    // Unavailable covers a failed setup as well as an inner run that skipped itself; the macro
    // hands both to the skip path.
    enum class Result
    {
        Passed,
        Failed,
        Unavailable
    };
    struct Outcome
    {
        // Starts as Failed, so early returns and endings not recognised below, such as a crash by
        // a signal, count as failures without being named.
        Result result = Result::Failed;
        std::string output;
    };

    // True only in the re-executed binary, whose environment runCurrentTest builds; this is what
    // stops the macro from forking again without end.
    static bool inside()
    {
        const char* marker = std::getenv(kMarker);
        return marker != nullptr && std::strcmp(marker, "1") == 0;
    }

    // Runs the current test in a fresh namespace and waits for it (at most
    // 120 s, then the child is killed and the test fails).
    static Outcome runCurrentTest(Interfaces interfaces)
    {
        Outcome outcome;
        // gtest gives null here when no test is running, so this must be called from within a
        // test. For TEST(Suite, Name) the filter becomes "--gtest_filter=Suite.Name".
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string filter =
            std::string("--gtest_filter=") + info->test_suite_name() + "." + info->name();
        const std::string ip = findIp();
        if (ip.empty()) {
            outcome.result = Result::Unavailable;
            outcome.output = "the ip tool (iproute2) was not found";
            return outcome;
        }

        // Everything the child needs is built before fork: after it only
        // async-signal-safe calls are made.
        std::vector<std::vector<std::string>> setup = {
            {ip, "link", "set", "dev", "lo", "up", "multicast", "on"},
            {ip, "route", "add", "224.0.0.0/4", "dev", "lo"},
        };
        // Both ends stay in the same namespace. The peer is brought up too because a veth end has
        // no carrier while its peer is down.
        std::vector<std::vector<std::string>> second = {
            {ip, "link", "add", kSecondInterface, "type", "veth", "peer", "name", "nuvt1"},
            {ip, "addr", "add", std::string(kSecondAddress) + "/24", "dev", kSecondInterface},
            {ip, "link", "set", "dev", kSecondInterface, "up", "multicast", "on"},
            {ip, "link", "set", "dev", "nuvt1", "up"},
        };
        std::vector<std::vector<std::string>> secondFallback = {
            {ip, "link", "add", kSecondInterface, "type", "dummy"},
            {ip, "addr", "add", std::string(kSecondAddress) + "/24", "dev", kSecondInterface},
            {ip, "link", "set", "dev", kSecondInterface, "up", "multicast", "on"},
        };
        // These keep pointers into the strings of the three lists above, which must therefore stay
        // alive and unchanged until the child has run them.
        Commands setupCommands(setup), secondCommands(second), fallbackCommands(secondFallback);
        std::string self = selfPath();
        std::string argv0 = self;
        std::vector<char*> argv = {argv0.data(), const_cast<char*>(filter.c_str()), nullptr};
        std::vector<std::string> environment;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            // Drops an inherited marker, so that the one appended below is the only definition the
            // child sees, whatever its earlier value was.
            if (std::strncmp(*entry, kMarker, std::strlen(kMarker)) != 0) {
                environment.emplace_back(*entry);
            }
        }
        environment.push_back(std::string(kMarker) + "=1");
        std::vector<char*> envp;
        // Pointers are taken only once the list is complete: a later push_back could reallocate it
        // and leave them dangling.
        for (std::string& entry : environment) {
            envp.push_back(entry.data());
        }
        envp.push_back(nullptr);

        int pipeFds[2];
        // Close-on-exec leaves the executed programs only the copies on 1 and 2, so the pipe
        // reaches its end once the processes holding those have gone.
        if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
            outcome.output = "pipe failed";
            return outcome;
        }
        const pid_t child = ::fork();
        if (child < 0) {
            ::close(pipeFds[0]);
            ::close(pipeFds[1]);
            outcome.output = "fork failed";
            return outcome;
        }
        // Output is redirected first, so that setup messages and the ip tool's own errors reach
        // the parent. The child leaves through _exit, since a normal exit would run the handlers
        // and flush the stdio buffers copied from the parent.
        if (child == 0) {
            ::dup2(pipeFds[1], STDOUT_FILENO);
            ::dup2(pipeFds[1], STDERR_FILENO);
            // Moves only this child; the ip processes it forks and the binary it executes inherit
            // the new namespace.
            if (::unshare(CLONE_NEWNET) != 0) {
                say("cannot make a network namespace (unshare CLONE_NEWNET failed)\n");
                ::_exit(kUnavailableExit);
            }
            if (!setupCommands.run()) {
                say("cannot bring the loopback interface up in the namespace\n");
                ::_exit(kUnavailableExit);
            }
            // Short-circuiting sets the order: with kLoopbackOnly neither list runs, and the dummy
            // commands are tried only after a veth command failed.
            if (interfaces == kTwoInterfaces && !secondCommands.run() && !fallbackCommands.run()) {
                say("cannot add a second interface (veth or dummy) in the namespace\n");
                ::_exit(kUnavailableExit);
            }
            ::execve(self.c_str(), argv.data(), envp.data());
            // Reached only when execve failed, as a successful call does not return.
            say("cannot run the test program again\n");
            ::_exit(kUnavailableExit);
        }
        ::close(pipeFds[1]);

        // One deadline for the whole run, on a clock that changes of the system time do not move;
        // output from the child does not extend it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        bool timedOut = false;
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  deadline - std::chrono::steady_clock::now())
                                  .count();
            if (left <= 0) {
                timedOut = true;
                ::kill(child, SIGKILL);
                break;
            }
            pollfd waiting{pipeFds[0], POLLIN, 0};
            // A time-out or an interrupted wait goes back to the deadline check. A closed pipe
            // also wakes poll, and the read then gives 0.
            if (::poll(&waiting, 1, static_cast<int>(left)) <= 0) {
                continue;
            }
            char buffer[4096];
            const ssize_t got = ::read(pipeFds[0], buffer, sizeof buffer);
            // End of output. It can only come because the parent closed its own write end before
            // the loop; otherwise the loop would last until the deadline.
            if (got <= 0) {
                break;
            }
            outcome.output.append(buffer, static_cast<std::size_t>(got));
        }
        ::close(pipeFds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);

        // Exit code 0 alone proves nothing: gtest also returns it for a skipped test or a filter
        // that matched none, printing "[  PASSED  ] 0 tests." Hence the summary must say 1 test,
        // and a skip is looked for first.
        if (timedOut) {
            outcome.output += "\n(the test did not end within 120 s inside the namespace)";
        } else if (WIFEXITED(status) && WEXITSTATUS(status) == kUnavailableExit) {
            outcome.result = Result::Unavailable;
        } else if (WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
                   outcome.output.find("[  SKIPPED ] ") != std::string::npos) {
            outcome.result = Result::Unavailable;
        } else if (WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
                   outcome.output.find("[  PASSED  ] 1 test") != std::string::npos) {
            outcome.result = Result::Passed;
        }
        return outcome;
    }

private:
    static constexpr const char* kMarker = "NUVTEST_NET_NAMESPACE";
    // Must differ from the 0 and 1 that gtest's RUN_ALL_TESTS returns, or a test result would be
    // taken for a failed setup.
    static constexpr int kUnavailableExit = 77;

    // Argument vectors prepared before fork and run after it.
    class Commands
    {
    public:
        // Does the allocating part ahead of the fork; run() then only walks the finished vectors.
        explicit Commands(std::vector<std::vector<std::string>>& commands) : commands_(commands)
        {
            for (std::vector<std::string>& command : commands_) {
                std::vector<char*> argv;
                for (std::string& word : command) {
                    argv.push_back(word.data());
                }
                argv.push_back(nullptr);
                argvs_.push_back(std::move(argv));
            }
        }
        // Runs the commands in order and stops at the first that fails. Each gets a process of its
        // own because execve would replace the caller; a program that cannot be executed ends with
        // 127 and so counts as failed.
        bool run()
        {
            for (std::vector<char*>& argv : argvs_) {
                const pid_t pid = ::fork();
                if (pid < 0) {
                    return false;
                }
                if (pid == 0) {
                    ::execve(argv[0], argv.data(), environ);
                    ::_exit(127);
                }
                int status = 0;
                // Waiting before the next command matters: an address can only be added once its
                // link exists.
                if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
                    return false;
                }
            }
            return true;
        }

    private:
        std::vector<std::vector<std::string>>& commands_;
        std::vector<std::vector<char*>> argvs_;
    };

    // Writes straight to the descriptor, as text left in a stdio buffer would be lost at _exit.
    static void say(const char* text)
    {
        [[maybe_unused]] ssize_t ignored = ::write(STDOUT_FILENO, text, std::strlen(text));
    }

    // Gives a full path because execve does not search PATH; the first executable candidate wins,
    // and an empty string means none was found.
    static std::string findIp()
    {
        for (const char* path : {"/usr/sbin/ip", "/sbin/ip", "/usr/bin/ip", "/bin/ip"}) {
            if (::access(path, X_OK) == 0) {
                return path;
            }
        }
        return {};
    }

    static std::string selfPath()
    {
        char path[4096];
        // readlink does not terminate what it writes, so one byte is kept free for the zero added
        // below.
        const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
        if (length <= 0) {
            return {};
        }
        path[length] = '\0';
        return path;
    }
};

} // namespace nuvtest

// Runs the rest of the test body inside a network namespace (see above).
#define NUVTEST_IN_NET_NAMESPACE(interfaces)                                                                 \
    do {                                                                                                     \
        if (!::nuvtest::NetNamespace::inside()) {                                                            \
            const ::nuvtest::NetNamespace::Outcome netnsOutcome_ =                                           \
                ::nuvtest::NetNamespace::runCurrentTest(interfaces);                                         \
            if (netnsOutcome_.result == ::nuvtest::NetNamespace::Result::Unavailable) {                      \
                NUVTEST_SKIP_UNLESS_CI("no network namespace for this test: " + netnsOutcome_.output);       \
            }                                                                                                \
            EXPECT_EQ(netnsOutcome_.result, ::nuvtest::NetNamespace::Result::Passed)                         \
                << "inside the network namespace:\n"                                                         \
                << netnsOutcome_.output;                                                                     \
            return;                                                                                          \
        }                                                                                                    \
    } while (false)
