#include "com/platform/ServiceLauncher.h"

#include "com/platform/ProcessServiceLauncher.h"

namespace nuvara::platform {

ServiceLauncher::~ServiceLauncher() = default;

ServiceLauncher& ServiceLauncher::system()
{
    static auto* launcher = new ProcessServiceLauncher(AdminRunner::system());
    return *launcher;
}

} // namespace nuvara::platform
