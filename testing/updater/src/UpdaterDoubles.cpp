#include "nuvtest/UpdaterDoubles.h"

namespace nuvtest {

NamedProcessFinder::~NamedProcessFinder()
{
    std::lock_guard<std::mutex> lock(mutex_);
    asked_.clear();
}

ProcessFinder::Result NamedProcessFinder::find(const QString& asked)
{
    ++calls_;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        asked_.append(asked);
    }
    return ProcessFinder::find(name_);
}

QStringList NamedProcessFinder::askedNames() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return asked_;
}

RecordingAppQuitter::~RecordingAppQuitter()
{
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.clear();
}

int RecordingAppQuitter::quit(const QList<pid_t>& pids)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        calls_.append(pids);
    }
    return AppQuitter::quit(pids);
}

QList<QList<pid_t>> RecordingAppQuitter::calls() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_;
}

PrivateRootAdminRunner::~PrivateRootAdminRunner()
{
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.clear();
}

std::vector<std::string> PrivateRootAdminRunner::elevate(const std::vector<std::string>& argv,
                                                         std::string* /*error*/) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.push_back(argv);
    std::vector<std::string> command = argv;
    if (!command.empty() && command.front() == "/usr/bin/dpkg") {
        command.insert(command.begin() + 1, {"--root=" + root_, "--force-script-chrootless"});
    }
    return command;
}

std::vector<std::vector<std::string>> PrivateRootAdminRunner::calls() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_;
}

} // namespace nuvtest
