#pragma once

#include <nuvtest/Files.h>
#include <nuvtest/Poll.h>
#include <nuvtest/TestRoot.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace nuvtest {

// The service program in a private NUVARA_ROOT: the properties file (trace
// logging on), the launchd job file of the stand-in (running `program`) and
// the test slices' script. It runs the program as a command or in the
// background, signals it, waits for its end and reads the service log.
class ServiceProcess
{
public:
    static constexpr const char* kProperties = "TRMXService.log = true\n"
                                               "TRMXService.loglevel = 8\n"
                                               "TRMXService.enableTelemetry = true\n";

    explicit ServiceProcess(std::string program, const std::string& script = "",
                            const std::string& properties = kProperties)
        : root_("nuvsvc"), program_(std::move(program))
    {
        for (const char* folder : {"/opt/nuvara/etc", "/opt/nuvara/var/log", "/etc/nuvara/launchd"})
            std::filesystem::create_directories(root_.real(folder));
        writeFile(propertiesPath(), properties);
        writeFile(root_.real("/opt/nuvara/etc/nuvservice-testslices.script"), script);
        writeFile(root_.real("/etc/nuvara/launchd/com.nuvara.nuvservice.job"), program_ + "\n");
    }
    ~ServiceProcess()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    const TestRoot& root() const { return root_; }
    std::string propertiesPath() const { return root_.real("/opt/nuvara/etc/nuvservice.properties"); }
    std::string logPath() const { return root_.real("/opt/nuvara/var/log/nuvservice.log"); }
    std::string log() const { return readFile(logPath()); }
    std::string out() const { return readFile(root_.base() + "/stdout"); }
    std::string err() const { return readFile(root_.base() + "/stderr"); }

    // Starts the program in the background with these arguments.
    pid_t pid() const { return pid_; }
    pid_t start(const std::vector<std::string>& args = {})
    {
        std::vector<std::string> all = {program_};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& arg : all)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const std::string outPath = root_.base() + "/stdout", errPath = root_.base() + "/stderr";
        posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = -1;
        if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        pid_ = pid;
        return pid;
    }

    // The exit code of the started program, -1 when it had to be killed after
    // the hang guard or died from a signal. `onHang` runs once the hang guard
    // has passed, while the program still runs (to take its threads' stacks).
    int wait(int hangGuardMs = 60000, const std::function<void()>& onHang = nullptr)
    {
        int status = 0;
        const bool ended = pollUntil([&] { return ::waitpid(pid_, &status, WNOHANG) != 0; },
                                     std::chrono::milliseconds(hangGuardMs));
        if (!ended) {
            if (onHang)
                onHang();
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
            pid_ = -1;
            return -1;
        }
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Runs the program to its end; its exit code.
    int run(const std::vector<std::string>& args) { return start(args) > 0 ? wait() : -1; }

    // Nothing once the program has ended: kill(-1, ...) would signal every
    // process the test may signal.
    void signal(int number) const
    {
        if (pid_ > 0)
            ::kill(pid_, number);
    }

    // Waits until the service log holds `text` (hang guard only).
    bool waitForLog(const std::string& text, int hangGuardMs = 30000) const
    {
        return pollUntil([&] { return log().find(text) != std::string::npos; },
                         std::chrono::milliseconds(hangGuardMs));
    }

    // The log's lines that contain `text`, in order.
    std::vector<std::string> lines(const std::string& text = "") const
    {
        std::vector<std::string> found;
        std::string all = log();
        std::size_t start = 0;
        while (start < all.size()) {
            std::size_t end = all.find('\n', start);
            std::string line = all.substr(start, end == std::string::npos ? std::string::npos : end - start);
            if (line.find(text) != std::string::npos)
                found.push_back(line);
            start = end == std::string::npos ? all.size() : end + 1;
        }
        return found;
    }

private:
    TestRoot root_;
    std::string program_;
    pid_t pid_ = -1;
};

} // namespace nuvtest
