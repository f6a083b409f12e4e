#include "DeviceHandlerRukla.h"

using G = GenericInfos;

DeviceHandlerRukla::DeviceHandlerRukla(const DeviceOfflineInfos& infos, bool serviceRunning,
                                       QMap<GenericInfos::InfosType, InfosHandler*>& managerHandlers,
                                       DeviceComStrategy::ComStrategy strategy)
    : DeviceHandlerD2T2(infos, serviceRunning, managerHandlers, strategy)
{
}

bool DeviceHandlerRukla::isFlipStandard() const
{
    return true;
}

bool DeviceHandlerRukla::isMagAvailable() const
{
    return false;
}

bool DeviceHandlerRukla::isContactlessAvailable() const
{
    return false;
}

bool DeviceHandlerRukla::isContactAvailable() const
{
    return false;
}

bool DeviceHandlerRukla::isLcdAvailable() const
{
    return false;
}

bool DeviceHandlerRukla::isScannerAvailable() const
{
    return false;
}

bool DeviceHandlerRukla::isLockAvailable() const
{
    return false;
}

bool DeviceHandlerRukla::isLisquelAvailable() const
{
    return false;
}

int DeviceHandlerRukla::getDefaultStartPositionX() const
{
    return 234;
}

int DeviceHandlerRukla::getDefaultStartPositionY() const
{
    return 12;
}

int DeviceHandlerRukla::getDefaultVerticalLines() const
{
    return 990;
}

int DeviceHandlerRukla::getDefaultHorizontalLines() const
{
    return 636;
}

QList<GenericInfos::InfosType> DeviceHandlerRukla::getSupportedCommand() const
{
    return DeviceHandlerD2T2::getSupportedCommand() + laminationCommands();
}

QList<GenericInfos::InfosType> DeviceHandlerRukla::getSupportedFakeSetting() const
{
    return DeviceHandlerD2T2::getSupportedFakeSetting() + QList<G::InfosType>{G::IT_SpeedModeSettingInfos} +
           laminationSettings();
}

QList<GenericInfos::InfosType> DeviceHandlerRukla::getSupportedAskInfos() const
{
    return DeviceHandlerD2T2::getSupportedAskInfos() + QList<G::InfosType>{G::IT_LaminationInfos};
}

QList<DeviceHandler::TestsType> DeviceHandlerRukla::getSupportedMotorsTests()
{
    return DeviceHandler::getSupportedMotorsTests() + flipModelMotorsTests();
}

QList<DeviceHandler::TestsType> DeviceHandlerRukla::getSupportedSensorsTests()
{
    return DeviceHandler::getSupportedSensorsTests() + flipModelSensorsTests();
}

QHash<DeviceHandler::TestsType, QStringList> DeviceHandlerRukla::getTestsCommandsMap()
{
    return testsCommandsMapWith(flipModelMotorsTests() + flipModelSensorsTests());
}

void DeviceHandlerRukla::checkOnWakeUp(const StatusInfos& /*status*/) {}
