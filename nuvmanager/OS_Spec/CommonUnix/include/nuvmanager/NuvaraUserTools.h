#pragma once

#include <QDir>

// The user's rights and folders as the manager's entry and support tools need
// them. Static members only.
class NuvaraUserTools
{
public:
    // Whether the network installation wizard may run in this process: always
    // true on this platform (the queue creation asks CUPS, which decides).
    static bool isAdminUser();
    // Starts the network installation wizard with administrator rights: never
    // needed on this platform (isAdminUser() is always true); does nothing.
    static void launchNetworkWizard(bool networkMode);
    // The folder of the suite's temporary log files (the loggers' default
    // folder, "/tmp/nuvara/" below NUVARA_ROOT), whose files the support
    // tools' log archive takes. It may not exist.
    static QDir getTempFolderPath();
};
