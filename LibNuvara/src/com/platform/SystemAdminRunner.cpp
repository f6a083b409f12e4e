#include "com/platform/SystemAdminRunner.h"

#include <nuvcore/StringUtils.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace nuvara::platform {

SystemAdminRunner::SystemAdminRunner() = default;

SystemAdminRunner::SystemAdminRunner(Environment environment) : environment_(std::move(environment)) {}

std::string SystemAdminRunner::findPkexec() const
{
    std::string path = environment_.searchPath;
    if (environment_.useProcessPath) {
        const char* value = std::getenv("PATH");
        path = value != nullptr ? value : "";
    }
    for (const std::string& folder : nuvcore::StringUtils::split(path, ':')) {
        // An empty or relative entry would name a pkexec in whatever folder the
        // program happens to run in.
        if (!folder.empty() && folder.front() == '/') {
            const std::string candidate = folder + "/pkexec";
            struct stat info = {};
            if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
                ::access(candidate.c_str(), X_OK) == 0) {
                return candidate;
            }
        }
    }
    return {};
}

std::vector<std::string> SystemAdminRunner::elevate(const std::vector<std::string>& argv,
                                                    std::string* error) const
{
    if (argv.empty() || argv.front().empty()) {
        if (error != nullptr) {
            *error = "no program to run";
        }
        return {};
    }
    const long euid =
        environment_.effectiveUid >= 0 ? environment_.effectiveUid : static_cast<long>(::geteuid());
    if (euid == 0) {
        return argv;
    }
    const std::string pkexec = findPkexec();
    if (pkexec.empty()) {
        if (error != nullptr) {
            *error = "administrator rights are needed: this program does not run as root and pkexec "
                     "(polkit) is not installed";
        }
        return {};
    }
    std::vector<std::string> command;
    command.reserve(argv.size() + 1);
    command.push_back(pkexec);
    command.insert(command.end(), argv.begin(), argv.end());
    return command;
}

} // namespace nuvara::platform
