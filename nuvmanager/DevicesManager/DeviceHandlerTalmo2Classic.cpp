#include "DeviceHandlerTalmo2Classic.h"

using G = GenericInfos;

DeviceHandlerTalmo2Classic::DeviceHandlerTalmo2Classic(
    const DeviceOfflineInfos& infos, bool serviceRunning,
    QMap<GenericInfos::InfosType, InfosHandler*>& managerHandlers, DeviceComStrategy::ComStrategy strategy)
    : DeviceHandlerD2T2(infos, serviceRunning, managerHandlers, strategy)
{
}

int DeviceHandlerTalmo2Classic::getHardwareFamily() const
{
    return 2;
}

bool DeviceHandlerTalmo2Classic::isRewriteSupported() const
{
    return true;
}

bool DeviceHandlerTalmo2Classic::isEthernetStandard() const
{
    return false;
}

bool DeviceHandlerTalmo2Classic::isFlipAvailable() const
{
    return false;
}

bool DeviceHandlerTalmo2Classic::hasLcdResources() const
{
    return false;
}

bool DeviceHandlerTalmo2Classic::isMagAvailable() const
{
    return false;
}

bool DeviceHandlerTalmo2Classic::isContactlessAvailable() const
{
    return false;
}

bool DeviceHandlerTalmo2Classic::isContactAvailable() const
{
    return false;
}

bool DeviceHandlerTalmo2Classic::isLcdAvailable() const
{
    return false;
}

bool DeviceHandlerTalmo2Classic::isScannerAvailable() const
{
    return false;
}

bool DeviceHandlerTalmo2Classic::isLockAvailable() const
{
    return false;
}

bool DeviceHandlerTalmo2Classic::isLisquelAvailable() const
{
    return false;
}

bool DeviceHandlerTalmo2Classic::hasSpeedMode() const
{
    return true;
}

bool DeviceHandlerTalmo2Classic::hasExtendedCounters() const
{
    return true;
}

bool DeviceHandlerTalmo2Classic::hasAutoCleaningStart() const
{
    return true;
}

int DeviceHandlerTalmo2Classic::getDefaultStartPositionX() const
{
    return 234;
}

int DeviceHandlerTalmo2Classic::getDefaultStartPositionY() const
{
    return 12;
}

int DeviceHandlerTalmo2Classic::getDefaultVerticalLines() const
{
    return 990;
}

int DeviceHandlerTalmo2Classic::getDefaultHorizontalLines() const
{
    return 636;
}

QList<GenericInfos::InfosType> DeviceHandlerTalmo2Classic::getSupportedCommand() const
{
    return DeviceHandlerD2T2::getSupportedCommand() + QList<G::InfosType>{G::IT_SendCmdRWErase,
                                                                          G::IT_SendCmdSetPrintingMode,
                                                                          G::IT_SendPseudoCmdPrintingHolo};
}

QList<GenericInfos::InfosType> DeviceHandlerTalmo2Classic::getSupportedFakeSetting() const
{
    return DeviceHandlerD2T2::getSupportedFakeSetting() + QList<G::InfosType>{G::IT_SpeedModeSettingInfos};
}

QList<DeviceHandler::TestsType> DeviceHandlerTalmo2Classic::getSupportedMotorsTests()
{
    return DeviceHandler::getSupportedMotorsTests() + basicModelMotorsTests();
}

QList<DeviceHandler::TestsType> DeviceHandlerTalmo2Classic::getSupportedSensorsTests()
{
    return DeviceHandler::getSupportedSensorsTests() + basicModelSensorsTests();
}

QHash<DeviceHandler::TestsType, QStringList> DeviceHandlerTalmo2Classic::getTestsCommandsMap()
{
    return testsCommandsMapWith(basicModelMotorsTests() + basicModelSensorsTests());
}
