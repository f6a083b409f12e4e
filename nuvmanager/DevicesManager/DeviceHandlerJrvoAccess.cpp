/*
 * Narrows the Holma handler to the Jarvo Access by switching off two features and replacing the
 * sensor test list and the graphical cards; everything else, including the start position and the
 * motor tests, is inherited.
 */
#include "DeviceHandlerJrvoAccess.h"

DeviceHandlerJrvoAccess::DeviceHandlerJrvoAccess(
    const DeviceOfflineInfos& infos, bool serviceRunning,
    QMap<GenericInfos::InfosType, InfosHandler*>& managerHandlers, DeviceComStrategy::ComStrategy strategy)
    : DeviceHandlerHolma(infos, serviceRunning, managerHandlers, strategy)
{
}

bool DeviceHandlerJrvoAccess::hasRibbonSynchronization() const
{
    return false;
}

bool DeviceHandlerJrvoAccess::hasColorProfiles() const
{
    return false;
}

QList<DeviceHandler::TestsType> DeviceHandlerJrvoAccess::getSupportedSensorsTests()
{
    // Starts from DeviceHandler, not from the Holma, so the Holma's own sensor tests are not
    // appended before these four.
    return DeviceHandler::getSupportedSensorsTests() +
           QList<TestsType>{CardsFeederSensors, CoverSensors, UpAndDownSensors, RotationRibbonSensors};
}

QStringList DeviceHandlerJrvoAccess::getGraphicalCards() const
{
    // Replaces the inherited D2T2 cards instead of adding to them.
    return {corporateGraphicalCard()};
}
