/*
 * Answers the capability queries of one D2T2 model. The flags and default positions are constants,
 * and the lists join groups of entries supplied by DeviceHandler and DeviceHandlerD2T2. A flag and
 * the settings behind it are separate answers, so a change to one has to be matched in the other.
 */
#include "DeviceHandlerCorvel2.h"

using G = GenericInfos;

DeviceHandlerCorvel2::DeviceHandlerCorvel2(const DeviceOfflineInfos& infos, bool serviceRunning,
                                           QMap<GenericInfos::InfosType, InfosHandler*>& managerHandlers,
                                           DeviceComStrategy::ComStrategy strategy)
    : DeviceHandlerD2T2(infos, serviceRunning, managerHandlers, strategy)
{
}

bool DeviceHandlerCorvel2::isRewriteSupported() const
{
    return true;
}

// Adds no setting or command by itself: getSupportedFakeSetting() brings in wifiSettings(), and
// the Wi-Fi commands come with the list of DeviceHandlerD2T2.
bool DeviceHandlerCorvel2::isWifiAvailable() const
{
    return true;
}

bool DeviceHandlerCorvel2::hasSpeedMode() const
{
    return true;
}

int DeviceHandlerCorvel2::getDefaultStartPositionX() const
{
    return 234;
}

int DeviceHandlerCorvel2::getDefaultStartPositionY() const
{
    return 12;
}

int DeviceHandlerCorvel2::getDefaultVerticalLines() const
{
    return 990;
}

int DeviceHandlerCorvel2::getDefaultHorizontalLines() const
{
    return 636;
}

QList<GenericInfos::InfosType> DeviceHandlerCorvel2::getSupportedCommand() const
{
    return DeviceHandlerD2T2::getSupportedCommand() + laminationCommands() + kioskCommands();
}

QList<GenericInfos::InfosType> DeviceHandlerCorvel2::getSupportedFakeSetting() const
{
    // IT_SpeedModeSettingInfos is the setting that goes with hasSpeedMode() being true.
    return DeviceHandlerD2T2::getSupportedFakeSetting() +
           QList<G::InfosType>{G::IT_SpeedModeSettingInfos, G::IT_LisquelSettingInfos} +
           laminationSettings() + networkSettings() + wifiSettings();
}

QList<GenericInfos::InfosType> DeviceHandlerCorvel2::getSupportedQSetting() const
{
    return DeviceHandlerD2T2::getSupportedQSetting() +
           QList<G::InfosType>{G::IT_RW_FCustomAreasSettingInfos, G::IT_RW_BCustomAreasSettingInfos};
}

QList<GenericInfos::InfosType> DeviceHandlerCorvel2::getSupportedAskInfos() const
{
    return DeviceHandlerD2T2::getSupportedAskInfos() + QList<G::InfosType>{G::IT_LaminationInfos};
}

QList<DeviceHandler::TestsType> DeviceHandlerCorvel2::getSupportedMotorsTests()
{
    return DeviceHandler::getSupportedMotorsTests() + flipModelMotorsTests();
}

QList<DeviceHandler::TestsType> DeviceHandlerCorvel2::getSupportedSensorsTests()
{
    return DeviceHandler::getSupportedSensorsTests() + flipModelSensorsTests() + encoderSensorsTests();
}

QHash<DeviceHandler::TestsType, QStringList> DeviceHandlerCorvel2::getTestsCommandsMap()
{
    // Names the same groups as the two lists above: five motor, eight sensor and two encoder
    // tests, fifteen in all. A group added to a list but not here would show tests that send
    // nothing, unless DeviceHandler's map already covers them.
    return testsCommandsMapWith(flipModelMotorsTests() + flipModelSensorsTests() + encoderSensorsTests());
}
