/*
 * Describes the Holma models by answering the base class's capability questions with constants and
 * by extending its lists of settings and tests. Most optional equipment is switched off, while
 * ribbon synchronisation and the badge printer trait are switched on. The object adds no state of
 * its own, so answers do not change with the printer's status. What is not overridden here comes
 * from DeviceHandlerD2T2, and DeviceHandlerJrvoAccess in turn builds on these answers.
 */
#include "DeviceHandlerHolma.h"

using G = GenericInfos;

DeviceHandlerHolma::DeviceHandlerHolma(const DeviceOfflineInfos& infos, bool serviceRunning,
                                       QMap<GenericInfos::InfosType, InfosHandler*>& managerHandlers,
                                       DeviceComStrategy::ComStrategy strategy)
    : DeviceHandlerD2T2(infos, serviceRunning, managerHandlers, strategy)
{
}

int DeviceHandlerHolma::getHardwareFamily() const
{
    return 1;
}

bool DeviceHandlerHolma::isEthernetStandard() const
{
    return false;
}

bool DeviceHandlerHolma::isFlipAvailable() const
{
    return false;
}

bool DeviceHandlerHolma::hasLcdResources() const
{
    return false;
}

bool DeviceHandlerHolma::isMagAvailable() const
{
    return false;
}

bool DeviceHandlerHolma::isContactlessAvailable() const
{
    return false;
}

bool DeviceHandlerHolma::isContactAvailable() const
{
    return false;
}

bool DeviceHandlerHolma::isLcdAvailable() const
{
    return false;
}

bool DeviceHandlerHolma::isScannerAvailable() const
{
    return false;
}

bool DeviceHandlerHolma::isLockAvailable() const
{
    return false;
}

bool DeviceHandlerHolma::isLisquelAvailable() const
{
    return false;
}

bool DeviceHandlerHolma::hasUvEffect() const
{
    return false;
}

bool DeviceHandlerHolma::hasAdvancedCleaning() const
{
    return false;
}

bool DeviceHandlerHolma::hasCardInputOutput() const
{
    return false;
}

bool DeviceHandlerHolma::hasRibbonSynchronization() const
{
    return true;
}

bool DeviceHandlerHolma::isBadgePrinter() const
{
    return true;
}

bool DeviceHandlerHolma::hasPrintHeadWarranty() const
{
    return false;
}

// This start position and the two line counts below differ from the 234, 12, 990 and 636 used by
// the Jarvo Flex, Jarvo Duplex and QTX handlers. Jarvo Access inherits them.
int DeviceHandlerHolma::getDefaultStartPositionX() const
{
    return 202;
}

int DeviceHandlerHolma::getDefaultStartPositionY() const
{
    return 18;
}

int DeviceHandlerHolma::getDefaultVerticalLines() const
{
    return 995;
}

int DeviceHandlerHolma::getDefaultHorizontalLines() const
{
    return 554;
}

QList<GenericInfos::InfosType> DeviceHandlerHolma::getSupportedFakeSetting() const
{
    // The second operand names its type because a bare braced list cannot stand beside the +
    // operator.
    return DeviceHandlerD2T2::getSupportedFakeSetting() +
           QList<G::InfosType>{G::IT_RibbonSynchronizationSettingInfos, G::IT_CleanWarnSettingInfos};
}

QList<DeviceHandler::TestsType> DeviceHandlerHolma::getSupportedMotorsTests()
{
    // Only two motors are added, written out here instead of taken from basicModelMotorsTests();
    // the map below has to name the same two.
    return DeviceHandler::getSupportedMotorsTests() + QList<TestsType>{RotationRibbonMotor, FanMotor};
}

QList<DeviceHandler::TestsType> DeviceHandlerHolma::getSupportedSensorsTests()
{
    return DeviceHandler::getSupportedSensorsTests() + basicModelSensorsTests();
}

QHash<DeviceHandler::TestsType, QStringList> DeviceHandlerHolma::getTestsCommandsMap()
{
    // Takes only the model's own tests, since the helper starts from the default map. A test added
    // to a list above needs its entry here too.
    return testsCommandsMapWith(QList<TestsType>{RotationRibbonMotor, FanMotor} + basicModelSensorsTests());
}

void DeviceHandlerHolma::checkOnWakeUp(const StatusInfos& /*status*/) {}
