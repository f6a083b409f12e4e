/*
 * Records what the updater asks of its platform classes, then passes the request on in a form that
 * suits a test. The finder and the quitter call their real base class, while the two runners only
 * build and return a command line. Each record is guarded by its object's mutex and handed out as
 * a copy, so a test can read it while a worker thread adds to it.
 */
#include "nuvtest/UpdaterDoubles.h"

#include <filesystem>
#include <fstream>
#include <system_error>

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
        // Held only for the record, so calls() does not have to wait while the processes are being
        // signalled.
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
    for (auto at = command.begin(); at != command.end(); ++at) {
        if (*at == "/usr/bin/dpkg") {
            // With the root "/tmp/r", {"timeout", "60", "/usr/bin/dpkg", "-i", "a.deb"} becomes
            // timeout 60 /usr/bin/dpkg --root=/tmp/r --force-script-chrootless -i a.deb. The
            // insertion may invalidate `at`, so the loop has to end here.
            command.insert(at + 1, {"--root=" + root_, "--force-script-chrootless"});
            break;
        }
        if (*at == "/usr/bin/apt-get") {
            for (const char* folder :
                 {"etc/apt/apt.conf.d", "etc/apt/preferences.d", "etc/apt/sources.list.d",
                  "var/lib/apt/lists/partial", "var/cache/apt/archives/partial", "var/log/apt"}) {
                std::error_code ignored;
                std::filesystem::create_directories(std::filesystem::path(root_) / folder, ignored);
            }
            // Append mode creates the file when it is missing and keeps the content of one that a
            // test has already written.
            std::ofstream(std::filesystem::path(root_) / "etc/apt/sources.list", std::ios::app);
            // The trailing "::" adds to apt's list of dpkg options, so the second one does not
            // replace the first.
            command.insert(at + 1, {"-o", "Dir=" + root_, "-o", "DPkg::Options::=--root=" + root_, "-o",
                                    "DPkg::Options::=--force-script-chrootless", "-o", "Debug::NoLocking=1"});
            break;
        }
    }
    return command;
}

std::vector<std::vector<std::string>> PrivateRootAdminRunner::calls() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_;
}

FakePkexecRunner::~FakePkexecRunner()
{
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.clear();
}

std::vector<std::string> FakePkexecRunner::elevate(const std::vector<std::string>& argv,
                                                   std::string* /*error*/) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.push_back(argv);
    // The vector follows unchanged as separate arguments, so an argument with spaces stays whole.
    std::vector<std::string> command = {pkexec_};
    command.insert(command.end(), argv.begin(), argv.end());
    return command;
}

std::vector<std::vector<std::string>> FakePkexecRunner::calls() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_;
}

} // namespace nuvtest
