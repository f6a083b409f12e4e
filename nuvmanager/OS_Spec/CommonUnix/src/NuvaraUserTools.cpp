#include <nuvmanager/NuvaraUserTools.h>

bool NuvaraUserTools::isAdminUser()
{
    return true;
}

void NuvaraUserTools::launchNetworkWizard(bool /*networkMode*/) {}

QDir NuvaraUserTools::getTempFolderPath()
{
    return QDir(QDir::homePath() + QStringLiteral("/tmp/nuvara"));
}
