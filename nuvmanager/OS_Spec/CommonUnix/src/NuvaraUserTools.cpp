#include <nuvmanager/NuvaraUserTools.h>

#include <nuvcore/SystemPaths.h>

bool NuvaraUserTools::isAdminUser()
{
    return true;
}

void NuvaraUserTools::launchNetworkWizard(bool /*networkMode*/) {}

QDir NuvaraUserTools::getTempFolderPath()
{
    return QDir(QString::fromStdString(nuvcore::SystemPaths::resolve(nuvcore::SystemPaths::kTmpLogs)));
}
