#include "DeviceHandlerTalmo2Expert.h"

using G = GenericInfos;

DeviceHandlerTalmo2Expert::DeviceHandlerTalmo2Expert(
    const DeviceOfflineInfos& infos, bool serviceRunning,
    QMap<GenericInfos::InfosType, InfosHandler*>& managerHandlers, DeviceComStrategy::ComStrategy strategy)
    : DeviceHandlerTalmo2Classic(infos, serviceRunning, managerHandlers, strategy)
{
}

bool DeviceHandlerTalmo2Expert::isEthernetStandard() const
{
    return true;
}

bool DeviceHandlerTalmo2Expert::isMagAvailable() const
{
    return true;
}

bool DeviceHandlerTalmo2Expert::isContactlessAvailable() const
{
    return true;
}

bool DeviceHandlerTalmo2Expert::isContactAvailable() const
{
    return true;
}

bool DeviceHandlerTalmo2Expert::isLisquelAvailable() const
{
    return true;
}

QList<GenericInfos::InfosType> DeviceHandlerTalmo2Expert::getSupportedCommand() const
{
    return DeviceHandlerTalmo2Classic::getSupportedCommand() +
           QList<G::InfosType>{G::IT_SendCommandSmartScenario, G::IT_SendCommandCTLessScenario,
                               G::IT_SendCmdInsertContact,     G::IT_SendCmdInsertContactless,
                               G::IT_SendCmdAdjustMagEncod,    G::IT_SendCmdReadTracks,
                               G::IT_SendCmdWriteTracks};
}

QList<GenericInfos::InfosType> DeviceHandlerTalmo2Expert::getSupportedFakeSetting() const
{
    return DeviceHandlerTalmo2Classic::getSupportedFakeSetting() + networkSettings() +
           QList<G::InfosType>{G::IT_LisquelSettingInfos};
}

QList<DeviceHandler::TestsType> DeviceHandlerTalmo2Expert::getSupportedSensorsTests()
{
    return DeviceHandler::getSupportedSensorsTests() + basicModelSensorsTests() + encoderSensorsTests();
}

QHash<DeviceHandler::TestsType, QStringList> DeviceHandlerTalmo2Expert::getTestsCommandsMap()
{
    return testsCommandsMapWith(basicModelMotorsTests() + basicModelSensorsTests() + encoderSensorsTests());
}
