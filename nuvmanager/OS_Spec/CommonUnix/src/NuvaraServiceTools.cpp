#include <nuvmanager/NuvaraServiceTools.h>

#include "ManagerLog.h"

#include <nuvara/com/platform/AdminRunner.h>
#include <nuvcommon/PathManager.h>

#include <string>
#include <vector>

void NuvaraServiceTools::changeLogLevelNuvService(int level, nuvara::platform::AdminRunner* runner)
{
    nuvara::platform::AdminRunner& admin =
        runner != nullptr ? *runner : nuvara::platform::AdminRunner::system();
    // An argument vector: the program's path and the level reach the program
    // unchanged, whatever characters they hold.
    const std::vector<std::string> argv = {PathManager::getPathOfEntity(PathManager::NUVSERVICE_BIN),
                                           "set-log-level", std::to_string(level)};
    std::string error;
    const int status = admin.run(argv, &error);
    if (status < 0) {
        NUVMANAGER_LOG(Poco::Message::PRIO_WARNING)
            << "Could not change the service and driver log level to " << level << ": " << error;
    } else if (status != 0) {
        NUVMANAGER_LOG(Poco::Message::PRIO_WARNING)
            << "Could not change the service and driver log level to " << level << ": " << argv.front()
            << " set-log-level ended with exit status " << status;
    }
    NUVMANAGER_LOG(Poco::Message::PRIO_DEBUG) << "Change service and driver log level";
}
