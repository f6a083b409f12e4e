/*
 * Describes the Jarvo Duplex, a direct-to-card model with the flip-over module and the LCD as
 * standard. Capability questions are answered with constants, and the lists are made by appending
 * to those of the parent classes. The test lists and the command map draw on the same two helpers,
 * so what is offered and what can be sent stay in step.
 */
#include "DeviceHandlerJrvoDuplex.h"

using G = GenericInfos;

DeviceHandlerJrvoDuplex::DeviceHandlerJrvoDuplex(
    const DeviceOfflineInfos& infos, bool serviceRunning,
    QMap<GenericInfos::InfosType, InfosHandler*>& managerHandlers, DeviceComStrategy::ComStrategy strategy)
    : DeviceHandlerD2T2(infos, serviceRunning, managerHandlers, strategy)
{
}

bool DeviceHandlerJrvoDuplex::isFlipStandard() const
{
    // Goes with the flipModel helpers used for the tests below; models without the module use the
    // basicModel ones.
    return true;
}

bool DeviceHandlerJrvoDuplex::isLcdStandard() const
{
    return true;
}

bool DeviceHandlerJrvoDuplex::isMagAvailable() const
{
    return false;
}

bool DeviceHandlerJrvoDuplex::isContactlessAvailable() const
{
    return false;
}

bool DeviceHandlerJrvoDuplex::isContactAvailable() const
{
    return false;
}

bool DeviceHandlerJrvoDuplex::isScannerAvailable() const
{
    return false;
}

bool DeviceHandlerJrvoDuplex::isLockAvailable() const
{
    return false;
}

bool DeviceHandlerJrvoDuplex::isLisquelAvailable() const
{
    return false;
}

bool DeviceHandlerJrvoDuplex::hasUvEffect() const
{
    return false;
}

int DeviceHandlerJrvoDuplex::getDefaultStartPositionX() const
{
    return 234;
}

int DeviceHandlerJrvoDuplex::getDefaultStartPositionY() const
{
    return 12;
}

int DeviceHandlerJrvoDuplex::getDefaultVerticalLines() const
{
    return 990;
}

int DeviceHandlerJrvoDuplex::getDefaultHorizontalLines() const
{
    return 636;
}

QList<GenericInfos::InfosType> DeviceHandlerJrvoDuplex::getSupportedCommand() const
{
    // The inherited commands come first and the holo printing command last. The Jarvo Flex does
    // not add it.
    return DeviceHandlerD2T2::getSupportedCommand() + QList<G::InfosType>{G::IT_SendPseudoCmdPrintingHolo};
}

QList<GenericInfos::InfosType> DeviceHandlerJrvoDuplex::getSupportedFakeSetting() const
{
    // The network settings are appended here, whereas the Holma and QTX handlers leave them out.
    return DeviceHandlerD2T2::getSupportedFakeSetting() + networkSettings();
}

QList<DeviceHandler::TestsType> DeviceHandlerJrvoDuplex::getSupportedMotorsTests()
{
    return DeviceHandler::getSupportedMotorsTests() + flipModelMotorsTests();
}

QList<DeviceHandler::TestsType> DeviceHandlerJrvoDuplex::getSupportedSensorsTests()
{
    return DeviceHandler::getSupportedSensorsTests() + flipModelSensorsTests();
}

QHash<DeviceHandler::TestsType, QStringList> DeviceHandlerJrvoDuplex::getTestsCommandsMap()
{
    // The lists above also contain the base tests, which are left out here because the helper
    // already begins with the default map.
    return testsCommandsMapWith(flipModelMotorsTests() + flipModelSensorsTests());
}

QStringList DeviceHandlerJrvoDuplex::getGraphicalCards() const
{
    // The D2T2 cards keep the front places. The long corporate card is left to the Jarvo Flex.
    return d2t2GraphicalCards() + QStringList{corporateGraphicalCard()};
}

// The empty body replaces the inherited reaction; the parameter stays unnamed because nothing
// reads it.
void DeviceHandlerJrvoDuplex::checkOnWakeUp(const StatusInfos& /*status*/) {}
