#pragma once

#include <nuvara/com/platform/AdminRunner.h>

#include <string>

namespace nuvara::platform {

// Administrator rights on this platform: a process whose effective user is
// root runs the program directly; any other goes through pkexec (polkit),
// which asks the user to authenticate and then runs the program as root. With
// neither, the run is refused with a message that says so.
class SystemAdminRunner : public AdminRunner
{
public:
    // What the runner asks of the system; tests replace it.
    struct Environment
    {
        // The effective user id to assume; -1 asks the system (geteuid).
        long effectiveUid = -1;
        // The folders searched for pkexec, ":"-separated as PATH; unset (the
        // default) uses the PATH of the process.
        bool useProcessPath = true;
        std::string searchPath;
    };

    SystemAdminRunner();
    explicit SystemAdminRunner(Environment environment);

    std::vector<std::string> elevate(const std::vector<std::string>& argv, std::string* error) const override;

    // The full path of pkexec in the search folders, or "" when it is not installed.
    std::string findPkexec() const;

private:
    Environment environment_;
};

} // namespace nuvara::platform
