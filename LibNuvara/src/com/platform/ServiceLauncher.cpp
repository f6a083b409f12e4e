#include <nuvara/com/platform/ServiceLauncher.h>

#include "com/platform/ProcessServiceLauncher.h"
#include "com/platform/SystemdServiceLauncher.h"

namespace nuvara::platform {

ServiceLauncher::~ServiceLauncher() = default;

std::unique_ptr<ServiceLauncher> ServiceLauncher::forThisSystem(const AdminRunner& admin)
{
    if (SystemdServiceLauncher::systemdRuns()) {
        return std::make_unique<SystemdServiceLauncher>(admin);
    }
    return std::make_unique<ProcessServiceLauncher>(admin);
}

ServiceLauncher& ServiceLauncher::system()
{
    static ServiceLauncher* launcher = forThisSystem(AdminRunner::system()).release();
    return *launcher;
}

} // namespace nuvara::platform
