#pragma once

#include <nuvara/com/platform/AdminRunner.h>
#include <nuvara/com/platform/ServiceLauncher.h>

#include <sys/types.h>

#include <mutex>
#include <string>
#include <vector>

namespace nuvara::platform {

// The service manager of this platform, standing in for launchd where systemd
// is not the running init (ServiceLauncher::forThisSystem).
//
// A job is a label and the program it runs, registered in the job file
// "/etc/nuvara/launchd/<label>.job": one argument per line, the program's
// absolute path first. start() runs that program in the background with
// administrator rights (through the AdminRunner), in a session of its own,
// and writes "<pid> <start time>" into the pid file "/var/run/<label>.pid";
// stop() sends it SIGTERM, waits for it to end (SIGKILL after the grace
// time) and removes the pid file. The start time (from /proc) tells a live
// job from an unrelated process that got the same pid later, which is never
// signalled. Both fixed paths go through nuvcore::SystemPaths::resolve(), and
// so does the job's program when it lies below /opt (the suite's own).
//
// A label is a non-empty text of letters, digits, ".", "-" and "_" that does
// not begin with "." (it becomes part of file names). Calls of one launcher
// are serialised; two processes starting the same job at once are not.
class ProcessServiceLauncher : public ServiceLauncher
{
public:
    static constexpr const char* kJobFolder = "/etc/nuvara/launchd";
    static constexpr int kDefaultStopGraceMs = 5000;

    explicit ProcessServiceLauncher(const AdminRunner& admin, int stopGraceMs = kDefaultStopGraceMs);

    int start(const std::string& label) override;
    int stop(const std::string& label) override;
    bool isRunning(const std::string& label) const override;

    // The pid of the job's running program, or -1.
    pid_t runningPid(const std::string& label) const;

    static bool isValidLabel(const std::string& label);
    // Fixed (unresolved) paths of a label's job file and pid file.
    static std::string jobPath(const std::string& label);
    static std::string pidPath(const std::string& label);

    // Writes the job file of `label` (creating its folder); false with *error
    // set for an invalid label, an empty vector, a program path that is not
    // absolute, an argument holding a line end or NUL, or a failed write.
    static bool registerJob(const std::string& label, const std::vector<std::string>& argv,
                            std::string* error);

private:
    pid_t runningPidLocked(const std::string& label) const;
    bool signal(pid_t pid, int signalNumber, const char* name) const;
    bool waitGone(pid_t pid, int ms) const;

    const AdminRunner& admin_;
    int stopGraceMs_;
    mutable std::mutex mutex_;
};

} // namespace nuvara::platform
