/*
 * Describes the QTX300, which shares the speed mode, start position and hidden help pages of the
 * QTX200 but has the flip-over module's tests. Capabilities are constants, and the lists extend
 * those of the parent classes. The sensor tests are built in three stages, and the command map has
 * to cover the same model-specific stages.
 */
#include "DeviceHandlerQTX300.h"

using G = GenericInfos;

DeviceHandlerQTX300::DeviceHandlerQTX300(const DeviceOfflineInfos& infos, bool serviceRunning,
                                         QMap<GenericInfos::InfosType, InfosHandler*>& managerHandlers,
                                         DeviceComStrategy::ComStrategy strategy)
    : DeviceHandlerD2T2(infos, serviceRunning, managerHandlers, strategy)
{
}

bool DeviceHandlerQTX300::isEthernetStandard() const
{
    // No network settings are added below either, unlike in the Jarvo Duplex handler.
    return false;
}

bool DeviceHandlerQTX300::hasDocumentationPage() const
{
    return false;
}

bool DeviceHandlerQTX300::hasContactPage() const
{
    return false;
}

bool DeviceHandlerQTX300::hasHelpLinks() const
{
    return false;
}

bool DeviceHandlerQTX300::isMagAvailable() const
{
    return false;
}

bool DeviceHandlerQTX300::isContactlessAvailable() const
{
    return false;
}

bool DeviceHandlerQTX300::isContactAvailable() const
{
    return false;
}

bool DeviceHandlerQTX300::isLcdAvailable() const
{
    // Standard equipment and available equipment are separate questions; this one rules the LCD
    // out even as an option.
    return false;
}

bool DeviceHandlerQTX300::isScannerAvailable() const
{
    return false;
}

bool DeviceHandlerQTX300::isLockAvailable() const
{
    return false;
}

bool DeviceHandlerQTX300::isLisquelAvailable() const
{
    return false;
}

bool DeviceHandlerQTX300::hasSpeedMode() const
{
    return true;
}

int DeviceHandlerQTX300::getDefaultStartPositionX() const
{
    return 234;
}

int DeviceHandlerQTX300::getDefaultStartPositionY() const
{
    return 12;
}

int DeviceHandlerQTX300::getDefaultVerticalLines() const
{
    return 990;
}

int DeviceHandlerQTX300::getDefaultHorizontalLines() const
{
    return 636;
}

QList<GenericInfos::InfosType> DeviceHandlerQTX300::getSupportedCommand() const
{
    // Builds a new list on each call, so a caller may change its copy without affecting the
    // handler.
    return DeviceHandlerD2T2::getSupportedCommand() + QList<G::InfosType>{G::IT_SendPseudoCmdPrintingHolo};
}

QList<GenericInfos::InfosType> DeviceHandlerQTX300::getSupportedFakeSetting() const
{
    return DeviceHandlerD2T2::getSupportedFakeSetting() + QList<G::InfosType>{G::IT_SpeedModeSettingInfos};
}

QList<DeviceHandler::TestsType> DeviceHandlerQTX300::getSupportedMotorsTests()
{
    // Flip-over availability is not overridden in this class, while the flipModel helpers used
    // here and below presume the module.
    return DeviceHandler::getSupportedMotorsTests() + flipModelMotorsTests();
}

QList<DeviceHandler::TestsType> DeviceHandlerQTX300::getSupportedSensorsTests()
{
    // The order matters to whoever shows the list: base tests, then those of the flip-over models,
    // then the encoder position sensors at the end.
    return DeviceHandler::getSupportedSensorsTests() + flipModelSensorsTests() + encoderSensorsTests();
}

QHash<DeviceHandler::TestsType, QStringList> DeviceHandlerQTX300::getTestsCommandsMap()
{
    // Three helpers here against two in the Jarvo Duplex: without encoderSensorsTests() the
    // encoder tests would be offered with no commands added for them.
    return testsCommandsMapWith(flipModelMotorsTests() + flipModelSensorsTests() + encoderSensorsTests());
}

// Replaces the inherited reaction with nothing, so the status passed in is ignored.
void DeviceHandlerQTX300::checkOnWakeUp(const StatusInfos& /*status*/) {}
