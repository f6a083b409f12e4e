#pragma once

#include <QString>

class AppQuitter;
class ProcessFinder;
class SystemRestarter;

namespace nuvara::platform {
class AdminRunner;
}

// What the updater asks of the system: the manager's processes, the
// administrator rights of the package installation and the restart.
struct UpdaterPlatform
{
    ProcessFinder& finder;
    AppQuitter& quitter;
    SystemRestarter& restarter;
    nuvara::platform::AdminRunner& adminRunner;
    QString managerName; // the desktop manager's process name

    // The system's own, never destroyed.
    static UpdaterPlatform system();
};
