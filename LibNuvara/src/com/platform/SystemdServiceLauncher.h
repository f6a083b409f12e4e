#pragma once

#include <nuvara/com/platform/AdminRunner.h>
#include <nuvara/com/platform/ServiceLauncher.h>

#include <string>

namespace nuvara::platform {

// The service manager when systemd is the running init: the job of a label is
// the system unit "<label>.service" (the package installs the service's unit
// under that name). start() and stop() run "systemctl start|stop <unit>" with
// administrator rights through the AdminRunner, as an argument vector, and
// wait for it; systemctl itself waits until the unit has started or stopped.
// isRunning() asks "systemctl is-active --quiet <unit>", which needs no rights.
//
// Labels are checked as ProcessServiceLauncher checks them, and may not begin
// with "-": no label reaches systemctl as an option or as more than one unit.
class SystemdServiceLauncher : public ServiceLauncher
{
public:
    static constexpr const char* kSystemctl = "/bin/systemctl";
    // The folder that exists while systemd runs as init (as sd_booted() tests),
    // a fixed path resolved through nuvcore::SystemPaths.
    static constexpr const char* kRunningMarker = "/run/systemd/system";
    // systemctl's exit status for a unit that is not installed.
    static constexpr int kSystemctlNoSuchUnit = 5;

    explicit SystemdServiceLauncher(const AdminRunner& admin, std::string systemctl = kSystemctl);

    int start(const std::string& label) override;
    int stop(const std::string& label) override;
    bool isRunning(const std::string& label) const override;

    // "<label>.service".
    static std::string unitName(const std::string& label);
    // True when systemd is the running init.
    static bool systemdRuns();

private:
    int run(const char* verb, const std::string& label);

    const AdminRunner& admin_;
    std::string systemctl_;
};

} // namespace nuvara::platform
