#include <nuvara/com/platform/AdminRunner.h>

#include "com/platform/SystemAdminRunner.h"
#include <nuvara/com/platform/ChildProcess.h>

#include <nuvcore/Log.h>

namespace nuvara::platform {

AdminRunner::~AdminRunner() = default;

int AdminRunner::run(const std::vector<std::string>& argv, std::string* error) const
{
    std::string why;
    const std::vector<std::string> command = elevate(argv, &why);
    pid_t pid = -1;
    if (!command.empty()) {
        pid = ChildProcess::spawn(command, false, &why);
    }
    if (pid < 0) {
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR)
            << "Cannot run " << ChildProcess::describe(argv) << " as administrator: " << why;
        if (error != nullptr) {
            *error = why;
        }
        return -1;
    }
    const int status = ChildProcess::wait(pid);
    NUV_LOG("LibNuvara", Poco::Message::PRIO_DEBUG)
        << "Ran " << ChildProcess::describe(command) << " => exit status " << status;
    return status;
}

AdminRunner& AdminRunner::system()
{
    static auto* runner = new SystemAdminRunner();
    return *runner;
}

} // namespace nuvara::platform
