#include "UpdaterPlatform.h"

#include "InstallationTask.h"
#include <nuvara/com/platform/AdminRunner.h>
#include <nuvcommon/AppQuitter.h>
#include <nuvcommon/ProcessFinder.h>
#include <nuvcommon/SystemRestarter.h>

UpdaterPlatform UpdaterPlatform::system()
{
    return {ProcessFinder::system(), AppQuitter::system(), SystemRestarter::system(),
            nuvara::platform::AdminRunner::system(), InstallationTask::kManagerName};
}
