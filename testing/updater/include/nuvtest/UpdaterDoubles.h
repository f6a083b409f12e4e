#pragma once

#include <nuvara/com/platform/AdminRunner.h>
#include <nuvcommon/AppQuitter.h>
#include <nuvcommon/ProcessFinder.h>
#include <nuvcommon/SystemRestarter.h>

#include <QList>
#include <QString>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace nuvtest {

// Runs the system's pgrep, but for the name given here whatever name it is
// asked for, so that a test's stand-in process takes the manager's place and
// no real program of that name is touched. Counts the calls.
class NamedProcessFinder : public ProcessFinder
{
public:
    explicit NamedProcessFinder(QString name) : name_(std::move(name)) {}
    // The recorded calls go under the lock here too, like every other use of
    // them (in each of these doubles): the last call ran on the installer's
    // worker thread, which ended through Qt's own locks.
    ~NamedProcessFinder() override;
    Result find(const QString& asked) override;

    int calls() const { return calls_; }
    QStringList askedNames() const;

private:
    QString name_;
    std::atomic<int> calls_{0};
    mutable std::mutex mutex_;
    QStringList asked_;
};

// Records the processes it is asked to end, then sends them SIGTERM.
class RecordingAppQuitter : public AppQuitter
{
public:
    ~RecordingAppQuitter() override;
    int quit(const QList<pid_t>& pids) override;
    QList<QList<pid_t>> calls() const;

private:
    mutable std::mutex mutex_;
    QList<QList<pid_t>> calls_;
};

// Counts the restart requests and runs `onRestart` (when set) at each, so a
// test sees the state the computer would restart in; never restarts anything.
class CountingRestarter : public SystemRestarter
{
public:
    bool restart() override
    {
        ++calls_;
        if (onRestart) {
            onRestart();
        }
        return true;
    }
    int calls() const { return calls_; }

    std::function<void()> onRestart;

private:
    std::atomic<int> calls_{0};
};

// Grants administrator rights as the current user and points dpkg and apt
// at a private root, wherever they stand in the vector (after "timeout"):
// "/usr/bin/dpkg" gets "--root=<root>" and "--force-script-chrootless" (the
// maintainer scripts then run outside a chroot and find the root in
// $DPKG_ROOT); "/usr/bin/apt-get" gets the root as its folder of
// everything ("Dir", with the folders it needs made there: no package lists,
// no sources), dpkg's two options and no locking. Records every vector it is
// given.
class PrivateRootAdminRunner : public nuvara::platform::AdminRunner
{
public:
    explicit PrivateRootAdminRunner(std::string root) : root_(std::move(root)) {}
    ~PrivateRootAdminRunner() override;
    std::vector<std::string> elevate(const std::vector<std::string>& argv, std::string* error) const override;
    std::vector<std::vector<std::string>> calls() const;

private:
    std::string root_;
    mutable std::mutex mutex_;
    mutable std::vector<std::vector<std::string>> calls_;
};

// Stands in for pkexec: runs the vector through the program `pkexec` (a
// script of the test, which gets the vector as its arguments, "$@"), as the
// current user. Records every vector it is given.
class FakePkexecRunner : public nuvara::platform::AdminRunner
{
public:
    explicit FakePkexecRunner(std::string pkexec) : pkexec_(std::move(pkexec)) {}
    ~FakePkexecRunner() override;
    std::vector<std::string> elevate(const std::vector<std::string>& argv, std::string* error) const override;
    std::vector<std::vector<std::string>> calls() const;

private:
    std::string pkexec_;
    mutable std::mutex mutex_;
    mutable std::vector<std::vector<std::string>> calls_;
};

} // namespace nuvtest
