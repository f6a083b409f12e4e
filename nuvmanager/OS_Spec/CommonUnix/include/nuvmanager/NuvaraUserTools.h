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
    // The suite's temporary folder in the user's home, "$HOME/tmp/nuvara"
    // (the home folder spelt out, never a "~" left for the working folder),
    // whose files the support tools' log archive takes. It may not exist.
    static QDir getTempFolderPath();
};
