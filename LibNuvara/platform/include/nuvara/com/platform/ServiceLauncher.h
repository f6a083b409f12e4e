#pragma once

#include <memory>
#include <string>

namespace nuvara::platform {

class AdminRunner;

// Starts and stops a background service by its label, as the service manager
// of the system does (launchctl start / stop with the service's launchd label,
// systemctl with the unit named after it).
// Answers are exit statuses in the manner of that command: 0 when done,
// anything else a failure that the launcher has logged.
class ServiceLauncher
{
public:
    static constexpr int kExitOk = 0;
    static constexpr int kExitFailure = 1;
    // The label names no job (or is not a valid label).
    static constexpr int kExitUnknownJob = 2;

    virtual ~ServiceLauncher();

    // Starts the job; 0 also when it runs already. Does not wait for the
    // program to be ready.
    virtual int start(const std::string& label) = 0;
    // Stops the job and waits until its program has ended; 0 also when it
    // was not running.
    virtual int stop(const std::string& label) = 0;
    // True while the job's program runs.
    virtual bool isRunning(const std::string& label) const = 0;

    // The launcher of this system over `admin`: a SystemdServiceLauncher when
    // systemd is the running init, else a ProcessServiceLauncher.
    static std::unique_ptr<ServiceLauncher> forThisSystem(const AdminRunner& admin);

    // The process-wide launcher (forThisSystem over AdminRunner::system(),
    // chosen at the first call), never destroyed.
    static ServiceLauncher& system();
};

} // namespace nuvara::platform
