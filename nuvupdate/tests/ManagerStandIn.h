#pragma once

// A process that takes the desktop manager's place under a name of its own
// (a copy of sleep, so pgrep finds it by that name and nothing real of the
// manager's name is touched). Stopped with the object.

#include <nuvtest/Poll.h>
#include <nuvtest/TestRoot.h>

#include <QString>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace updatertest {

// A name no other process of the machine has; pgrep sees at most 15 characters.
inline QString uniqueManagerName()
{
    std::random_device random;
    return QString("nuvmg%1").arg(random() % 0xFFFFFFFu, 7, 16, QChar('0'));
}

class ManagerStandIn
{
public:
    // With `ignoresQuit` the process ignores SIGTERM, as a manager that never
    // quits; with `otherUser` (root only) it runs as that user (setpriv).
    ManagerStandIn(const nuvtest::TempDir& folder, const QString& name, bool ignoresQuit, int otherUser = -1)
        : path_(folder / name.toStdString())
    {
        std::filesystem::copy_file("/usr/bin/sleep", path_,
                                   std::filesystem::copy_options::overwrite_existing);
        std::vector<std::string> args;
        if (otherUser >= 0) {
            namespace fs = std::filesystem;
            fs::permissions(folder.path(), fs::perms::others_read | fs::perms::others_exec,
                            fs::perm_options::add);
            const std::string id = std::to_string(otherUser);
            args = {"/usr/bin/setpriv", "--reuid=" + id, "--regid=" + id, "--clear-groups", path_, "600"};
        } else if (ignoresQuit) {
            // An ignored signal stays ignored across exec.
            args = {"/bin/sh", "-c", "trap '' TERM; exec '" + path_ + "' 600"};
        } else {
            args = {path_, "600"};
        }
        std::vector<char*> argv;
        for (std::string& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
            throw std::runtime_error("cannot start the stand-in " + path_);
        }
        // Reaped at once when it ends: pgrep would still find it as a zombie.
        reaper_ = std::thread([this] {
            ::waitpid(pid_, nullptr, 0);
            ended_ = true;
        });
        // Found by its name once the shell has made way for it.
        const std::string pgrep = "/usr/bin/pgrep -x " + name.toStdString() + " >/dev/null";
        ready_ = nuvtest::pollUntil([&] { return std::system(pgrep.c_str()) == 0; });
    }
    ~ManagerStandIn()
    {
        if (!ended_) {
            ::kill(pid_, SIGKILL);
        }
        reaper_.join();
    }
    ManagerStandIn(const ManagerStandIn&) = delete;
    ManagerStandIn& operator=(const ManagerStandIn&) = delete;

    pid_t pid() const { return pid_; }
    bool ended() const { return ended_; }
    // Whether pgrep found it under its name after the start.
    bool ready() const { return ready_; }

private:
    std::string path_;
    pid_t pid_ = -1;
    std::atomic<bool> ended_{false};
    bool ready_ = false;
    std::thread reaper_;
};

} // namespace updatertest
