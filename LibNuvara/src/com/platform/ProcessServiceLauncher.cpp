#include "com/platform/ProcessServiceLauncher.h"

#include "Utils.h"

#include <nuvara/com/platform/ChildProcess.h>

#include <nuvcore/Log.h>
#include <nuvcore/SystemPaths.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <thread>

namespace nuvara::platform {

namespace {

// Field 22 of /proc/<pid>/stat (clock ticks after boot at which the process
// started), or "" when it cannot be read.
std::string procStartTime(pid_t pid)
{
    // The fields after the command name start at field 3 (the state).
    constexpr std::size_t kStartTimeIndex = 22 - 3;
    const std::vector<std::string> fields = ChildProcess::procStatFields(pid);
    return fields.size() > kStartTimeIndex ? fields[kStartTimeIndex] : std::string();
}

bool readJob(const std::string& path, std::vector<std::string>* argv)
{
    std::ifstream in(path, std::ios::in | std::ios::binary);
    if (!in) {
        return false;
    }
    argv->clear();
    for (std::string line; std::getline(in, line);) {
        argv->push_back(line);
    }
    return true;
}

void removeFile(const std::string& path)
{
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

} // namespace

ProcessServiceLauncher::ProcessServiceLauncher(const AdminRunner& admin, int stopGraceMs)
    : admin_(admin), stopGraceMs_(stopGraceMs < 0 ? 0 : stopGraceMs)
{
}

bool ProcessServiceLauncher::isValidLabel(const std::string& label)
{
    if (label.empty() || label.front() == '.') {
        return false;
    }
    for (const char c : label) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '.' || c == '-' || c == '_';
        if (!ok) {
            return false;
        }
    }
    return label.find("..") == std::string::npos;
}

std::string ProcessServiceLauncher::jobPath(const std::string& label)
{
    return std::string(kJobFolder) + "/" + label + ".job";
}

std::string ProcessServiceLauncher::pidPath(const std::string& label)
{
    return std::string(nuvcore::SystemPaths::kRun) + "/" + label + ".pid";
}

bool ProcessServiceLauncher::registerJob(const std::string& label, const std::vector<std::string>& argv,
                                         std::string* error)
{
    auto fail = [error](const std::string& why) {
        if (error != nullptr) {
            *error = why;
        }
        return false;
    };
    if (!isValidLabel(label)) {
        return fail("invalid job label '" + label + "'");
    }
    if (argv.empty() || argv.front().empty() || argv.front().front() != '/') {
        return fail("the program of a job must be an absolute path");
    }
    std::string text;
    for (const std::string& arg : argv) {
        if (arg.find_first_of(std::string("\n\0", 2)) != std::string::npos) {
            return fail("a job argument cannot hold a line end or NUL");
        }
        text += arg;
        text += '\n';
    }
    const std::string path = nuvcore::SystemPaths::resolve(jobPath(label));
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::out | std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        if (!out) {
            removeFile(temp);
            return fail("cannot write " + path);
        }
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        const int saved = errno;
        removeFile(temp);
        return fail("cannot write " + path + ": " + Utils::errorText(saved));
    }
    return true;
}

pid_t ProcessServiceLauncher::runningPid(const std::string& label) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return runningPidLocked(label);
}

pid_t ProcessServiceLauncher::runningPidLocked(const std::string& label) const
{
    if (!isValidLabel(label)) {
        return -1;
    }
    std::ifstream in(nuvcore::SystemPaths::resolve(pidPath(label)));
    long pid = 0;
    std::string started;
    if (!(in >> pid) || pid <= 0) {
        return -1;
    }
    in >> started;
    if (!ChildProcess::isAlive(static_cast<pid_t>(pid))) {
        return -1;
    }
    // Without a start time (no /proc) the pid alone has to do.
    const std::string now = procStartTime(static_cast<pid_t>(pid));
    if (!started.empty() && !now.empty() && now != started) {
        return -1;
    }
    return static_cast<pid_t>(pid);
}

bool ProcessServiceLauncher::isRunning(const std::string& label) const
{
    return runningPid(label) > 0;
}

int ProcessServiceLauncher::start(const std::string& label)
{
    if (!isValidLabel(label)) {
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR) << "launcher: invalid job label '" << label << "'";
        return kExitUnknownJob;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    if (const pid_t running = runningPidLocked(label); running > 0) {
        NUV_LOG("LibNuvara", Poco::Message::PRIO_DEBUG)
            << "launcher: " << label << " runs already (pid " << static_cast<long>(running) << ")";
        return kExitOk;
    }
    const std::string jobFile = nuvcore::SystemPaths::resolve(jobPath(label));
    std::vector<std::string> argv;
    if (!readJob(jobFile, &argv)) {
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR)
            << "launcher: no job " << label << " (" << jobFile << " cannot be read)";
        return kExitUnknownJob;
    }
    if (argv.empty() || argv.front().empty() || argv.front().front() != '/') {
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR)
            << "launcher: job " << label << " does not name a program by its absolute path (" << jobFile
            << ")";
        return kExitFailure;
    }
    // The suite's own programs live below /opt, a fixed path that NUVARA_ROOT
    // moves like the job file; any other program is run as the job names it.
    if (argv.front().rfind(std::string(nuvcore::SystemPaths::kOpt) + "/", 0) == 0) {
        argv.front() = nuvcore::SystemPaths::resolve(argv.front());
    }
    std::string why;
    const std::vector<std::string> command = admin_.elevate(argv, &why);
    if (command.empty()) {
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR) << "launcher: cannot start " << label << ": " << why;
        return kExitFailure;
    }

    // The pid file is opened before the program starts, so that a run folder
    // without write access leaves no program running unrecorded.
    const std::string pidFile = nuvcore::SystemPaths::resolve(pidPath(label));
    const std::string temp = pidFile + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int saved = errno;
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR)
            << "launcher: cannot start " << label << ": cannot write " << temp << ": "
            << Utils::errorText(saved);
        return kExitFailure;
    }
    const pid_t pid = ChildProcess::spawn(command, true, &why);
    if (pid < 0) {
        ::close(fd);
        removeFile(temp);
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR) << "launcher: cannot start " << label << ": " << why;
        return kExitFailure;
    }
    std::string text = std::to_string(static_cast<long>(pid));
    const std::string started = procStartTime(pid);
    if (!started.empty()) {
        text += " " + started;
    }
    text += "\n";
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || std::rename(temp.c_str(), pidFile.c_str()) != 0) {
        const int saved = errno;
        ::kill(pid, SIGKILL);
        ChildProcess::wait(pid);
        removeFile(temp);
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR)
            << "launcher: cannot start " << label << ": cannot write " << pidFile << ": "
            << Utils::errorText(saved);
        return kExitFailure;
    }
    NUV_LOG("LibNuvara", Poco::Message::PRIO_INFORMATION)
        << "launcher: started " << label << " (pid " << static_cast<long>(pid)
        << "): " << ChildProcess::describe(command);
    return kExitOk;
}

bool ProcessServiceLauncher::signal(pid_t pid, int signalNumber, const char* name) const
{
    if (::kill(pid, signalNumber) == 0) {
        return true;
    }
    if (errno == ESRCH) {
        return true; // gone already
    }
    if (errno != EPERM) {
        return false;
    }
    // The program runs as another user (root): signal it with administrator rights.
    std::string why;
    return admin_.run({"/bin/kill", "-s", name, std::to_string(static_cast<long>(pid))}, &why) == 0;
}

bool ProcessServiceLauncher::waitGone(pid_t pid, int ms) const
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        if (!ChildProcess::isAlive(pid)) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

int ProcessServiceLauncher::stop(const std::string& label)
{
    if (!isValidLabel(label)) {
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR) << "launcher: invalid job label '" << label << "'";
        return kExitUnknownJob;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string pidFile = nuvcore::SystemPaths::resolve(pidPath(label));
    const pid_t pid = runningPidLocked(label);
    if (pid <= 0) {
        removeFile(pidFile);
        struct stat info = {};
        if (::stat(nuvcore::SystemPaths::resolve(jobPath(label)).c_str(), &info) != 0) {
            NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR) << "launcher: no job " << label;
            return kExitUnknownJob;
        }
        NUV_LOG("LibNuvara", Poco::Message::PRIO_DEBUG) << "launcher: " << label << " is not running";
        return kExitOk;
    }
    if (!signal(pid, SIGTERM, "TERM")) {
        const int saved = errno;
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR)
            << "launcher: cannot stop " << label << " (pid " << static_cast<long>(pid)
            << "): " << Utils::errorText(saved);
        return kExitFailure;
    }
    if (!waitGone(pid, stopGraceMs_)) {
        NUV_LOG("LibNuvara", Poco::Message::PRIO_WARNING)
            << "launcher: " << label << " (pid " << static_cast<long>(pid) << ") did not end within "
            << stopGraceMs_ << " ms, killing it";
        if (!signal(pid, SIGKILL, "KILL") || !waitGone(pid, 2000)) {
            NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR)
                << "launcher: cannot stop " << label << " (pid " << static_cast<long>(pid) << ")";
            return kExitFailure;
        }
    }
    removeFile(pidFile);
    NUV_LOG("LibNuvara", Poco::Message::PRIO_INFORMATION)
        << "launcher: stopped " << label << " (pid " << static_cast<long>(pid) << ")";
    return kExitOk;
}

} // namespace nuvara::platform
