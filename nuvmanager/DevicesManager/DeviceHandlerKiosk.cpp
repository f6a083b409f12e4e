/*
 * Describes the kiosk printer: it adds the kiosk commands and network settings to the inherited
 * lists, and empties the three diagnostics results. The wake-up check is not overridden, so the
 * inherited one stays in force.
 */
#include "DeviceHandlerKiosk.h"

DeviceHandlerKiosk::DeviceHandlerKiosk(const DeviceOfflineInfos& infos, bool serviceRunning,
                                       QMap<GenericInfos::InfosType, InfosHandler*>& managerHandlers,
                                       DeviceComStrategy::ComStrategy strategy)
    : DeviceHandlerD2T2(infos, serviceRunning, managerHandlers, strategy)
{
}

bool DeviceHandlerKiosk::isRewriteSupported() const
{
    return true;
}

bool DeviceHandlerKiosk::isLcdAvailable() const
{
    return false;
}

bool DeviceHandlerKiosk::hasKioskTrays() const
{
    return true;
}

bool DeviceHandlerKiosk::hasCleaning() const
{
    return false;
}

QList<GenericInfos::InfosType> DeviceHandlerKiosk::getSupportedCommand() const
{
    // The general direct-to-card commands stay in front, and the twelve kiosk commands follow in
    // their fixed order.
    return DeviceHandlerD2T2::getSupportedCommand() + kioskCommands();
}

QList<GenericInfos::InfosType> DeviceHandlerKiosk::getSupportedFakeSetting() const
{
    return DeviceHandlerD2T2::getSupportedFakeSetting() + networkSettings();
}

QList<DeviceHandler::TestsType> DeviceHandlerKiosk::getSupportedMotorsTests()
{
    // An empty result, not a missing override: without it the base class's motor tests would be
    // offered.
    return {};
}

QList<DeviceHandler::TestsType> DeviceHandlerKiosk::getSupportedSensorsTests()
{
    return {};
}

QHash<DeviceHandler::TestsType, QStringList> DeviceHandlerKiosk::getTestsCommandsMap()
{
    // Empty to match the two empty test lists above.
    return {};
}
