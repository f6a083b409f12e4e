#include "com/platform/SystemdServiceLauncher.h"

#include "com/platform/ProcessServiceLauncher.h"
#include <nuvara/com/platform/ChildProcess.h>

#include <nuvcore/Log.h>
#include <nuvcore/SystemPaths.h>

#include <sys/stat.h>

namespace nuvara::platform {

namespace {

// A label of ProcessServiceLauncher that systemctl cannot read as an option.
bool isValidUnitLabel(const std::string& label)
{
    return ProcessServiceLauncher::isValidLabel(label) && label.front() != '-';
}

} // namespace

SystemdServiceLauncher::SystemdServiceLauncher(const AdminRunner& admin, std::string systemctl)
    : admin_(admin), systemctl_(std::move(systemctl))
{
}

std::string SystemdServiceLauncher::unitName(const std::string& label)
{
    return label + ".service";
}

bool SystemdServiceLauncher::systemdRuns()
{
    struct stat info = {};
    return ::lstat(nuvcore::SystemPaths::resolve(kRunningMarker).c_str(), &info) == 0 &&
           S_ISDIR(info.st_mode);
}

int SystemdServiceLauncher::run(const char* verb, const std::string& label)
{
    if (!isValidUnitLabel(label)) {
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR) << "launcher: invalid job label '" << label << "'";
        return kExitUnknownJob;
    }
    const std::string unit = unitName(label);
    std::string why;
    const int status = admin_.run({systemctl_, verb, unit}, &why);
    if (status == 0) {
        NUV_LOG("LibNuvara", Poco::Message::PRIO_INFORMATION)
            << "launcher: systemctl " << verb << " " << unit;
        return kExitOk;
    }
    if (status < 0) {
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR)
            << "launcher: cannot run systemctl " << verb << " " << unit << ": " << why;
        return kExitFailure;
    }
    NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR)
        << "launcher: systemctl " << verb << " " << unit << " ended with status " << status;
    return status == kSystemctlNoSuchUnit ? kExitUnknownJob : kExitFailure;
}

int SystemdServiceLauncher::start(const std::string& label)
{
    return run("start", label);
}

int SystemdServiceLauncher::stop(const std::string& label)
{
    return run("stop", label);
}

bool SystemdServiceLauncher::isRunning(const std::string& label) const
{
    if (!isValidUnitLabel(label)) {
        return false;
    }
    std::string why;
    const pid_t pid = ChildProcess::spawn({systemctl_, "is-active", "--quiet", unitName(label)}, false, &why);
    if (pid < 0) {
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR)
            << "launcher: cannot run systemctl is-active: " << why;
        return false;
    }
    return ChildProcess::wait(pid) == 0;
}

} // namespace nuvara::platform
