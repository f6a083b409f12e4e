#include "slice/server/request/sdk/AddOnService.h"

#include <nuvcore/Log.h>
#include <nuvservice/slice/server/request/RequestConstants.h>

#include <Poco/Path.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <vector>

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace sliceServer {

namespace {

constexpr int kLaunchError = 1800;

// The add-on programs running in this process, so that the service's stop
// can end them.
struct RunningPrograms
{
    std::mutex lock;
    std::condition_variable ended;
    std::set<pid_t> pids;
    bool stopping = false;
};

RunningPrograms& running()
{
    static RunningPrograms programs;
    return programs;
}

std::string realPath(const std::string& path)
{
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) == nullptr)
        return std::string();
    return resolved;
}

// Starts the program and waits for it; its exit code, -1 when it was ended
// by a signal; false when it could not be started or waited for.
bool runProgram(const std::string& program, const std::string& argument, int* exitCode)
{
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    if (!argument.empty())
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    RunningPrograms& programs = running();
    pid_t pid = 0;
    {
        // Under the lock, so that a stop either sees the program or refuses it.
        std::lock_guard<std::mutex> guard(programs.lock);
        if (programs.stopping)
            return false;
        if (::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
            return false;
        programs.pids.insert(pid);
    }
    // Waited for without reaping: the pid stays ours until it leaves the set,
    // so a stop never signals a pid that was handed on.
    siginfo_t info{};
    int waited = 0;
    do {
        waited = ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT);
    } while (waited < 0 && errno == EINTR);
    int status = 0;
    pid_t reaped = 0;
    {
        std::lock_guard<std::mutex> guard(programs.lock);
        programs.pids.erase(pid);
        do {
            reaped = ::waitpid(pid, &status, 0);
        } while (reaped < 0 && errno == EINTR);
    }
    programs.ended.notify_all();
    if (reaped != pid)
        return false;
    *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return true;
}

} // namespace

AddOnService::AddOnService(nuvcore::transversal::IProviderTransversalObject* provider,
                           const std::string& addOnFolder)
    : TableService(provider)
{
    Poco::Path path(addOnFolder);
    path.makeDirectory();
    path.makeAbsolute();
    folder_ = path.toString();
    addMethod("Launch", &AddOnService::ValidateLaunchReq, &AddOnService::Launch);
}

bool AddOnService::ValidateLaunchReq(const Poco::JSON::Object& request)
{
    return HasParamsWith(request, {"command"});
}

std::string AddOnService::resolveProgram(const std::string& command) const
{
    if (command.find("..") != std::string::npos)
        return std::string();
    // A leading "/" stays below the folder.
    Poco::Path path(folder_);
    Poco::Path relative(command);
    for (int i = 0; i < relative.depth(); ++i)
        path.pushDirectory(relative[i]);
    path.setFileName(relative.getFileName());
    const std::string folder = realPath(folder_);
    const std::string program = realPath(path.toString());
    if (folder.empty() || program.empty() || program.compare(0, folder.size() + 1, folder + "/") != 0)
        return std::string();
    struct stat info
    {
    };
    if (::stat(program.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || ::access(program.c_str(), X_OK) != 0)
        return std::string();
    return program;
}

bool AddOnService::Launch(const Poco::JSON::Object& request, Poco::Dynamic::Var* result, int* error)
{
    const std::string command = AbstractService::Param(request, "command").convert<std::string>();
    *error = kLaunchError;
    Poco::Dynamic::Var data = AbstractService::Param(request, "data");
    const std::string argument = data.isEmpty() ? std::string() : data.convert<std::string>();
    const std::string program = resolveProgram(command);
    if (program.empty())
        return false;
    int exitCode = 0;
    const bool ran = runProgram(program, argument, &exitCode);
    nuvcore::LogMessage("NuvService", Poco::Message::PRIO_DEBUG, __FILE__, __LINE__)
        .log("Launch: execute [%s %s] => %d", program, argument, ran ? exitCode : -1);
    if (!ran)
        return false;
    *error = RequestConstants::kNoError;
    *result = exitCode;
    return true;
}

void AddOnService::stopAllPrograms(int graceMs)
{
    RunningPrograms& programs = running();
    std::unique_lock<std::mutex> guard(programs.lock);
    programs.stopping = true;
    for (pid_t pid : programs.pids)
        ::kill(pid, SIGTERM);
    programs.ended.wait_for(guard, std::chrono::milliseconds(graceMs), [&] { return programs.pids.empty(); });
    for (pid_t pid : programs.pids)
        ::kill(pid, SIGKILL);
}

std::size_t AddOnService::runningPrograms()
{
    RunningPrograms& programs = running();
    std::lock_guard<std::mutex> guard(programs.lock);
    return programs.pids.size();
}

} // namespace sliceServer
