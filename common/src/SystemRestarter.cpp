/*
 * Reboots the machine through a detached systemctl; true means that systemctl started, not that
 * the reboot was granted.
 */
#include <nuvcommon/SystemRestarter.h>

#include <QProcess>

SystemRestarter::~SystemRestarter() = default;

bool SystemRestarter::restart()
{
    return QProcess::startDetached("systemctl", {"reboot"});
}

SystemRestarter& SystemRestarter::system()
{
    static auto* restarter = new SystemRestarter;
    return *restarter;
}
