#include "DeviceHandlerTavikEssential.h"

DeviceHandlerTavikEssential::DeviceHandlerTavikEssential(
    const DeviceOfflineInfos& infos, bool serviceRunning,
    QMap<GenericInfos::InfosType, InfosHandler*>& managerHandlers, DeviceComStrategy::ComStrategy strategy)
    : DeviceHandlerKiosk(infos, serviceRunning, managerHandlers, strategy)
{
}

bool DeviceHandlerTavikEssential::hasFeeder() const
{
    return false;
}

bool DeviceHandlerTavikEssential::hasGraphicalProcessing() const
{
    return false;
}
