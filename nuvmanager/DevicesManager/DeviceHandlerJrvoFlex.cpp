/*
 * Describes the Jarvo Flex through constant answers and through lists that extend those of the
 * parent classes. Flip-over, LCD, encoders, scanner and lock are all reported as unavailable, and
 * the printing options are switched on. With no flip-over module, its tests come from the
 * basicModel helpers, both in the lists offered and in the command map.
 */
#include "DeviceHandlerJrvoFlex.h"

DeviceHandlerJrvoFlex::DeviceHandlerJrvoFlex(const DeviceOfflineInfos& infos, bool serviceRunning,
                                             QMap<GenericInfos::InfosType, InfosHandler*>& managerHandlers,
                                             DeviceComStrategy::ComStrategy strategy)
    : DeviceHandlerD2T2(infos, serviceRunning, managerHandlers, strategy)
{
}

bool DeviceHandlerJrvoFlex::isFlipAvailable() const
{
    // Has to agree with the choice of the basicModel helpers below; the flipModel ones are meant
    // for models that have the module.
    return false;
}

bool DeviceHandlerJrvoFlex::hasLcdResources() const
{
    // Answered separately from isLcdAvailable(), so both must be overridden for a model without an
    // LCD.
    return false;
}

bool DeviceHandlerJrvoFlex::isMagAvailable() const
{
    return false;
}

bool DeviceHandlerJrvoFlex::isContactlessAvailable() const
{
    return false;
}

bool DeviceHandlerJrvoFlex::isContactAvailable() const
{
    return false;
}

bool DeviceHandlerJrvoFlex::isLcdAvailable() const
{
    return false;
}

bool DeviceHandlerJrvoFlex::isScannerAvailable() const
{
    return false;
}

bool DeviceHandlerJrvoFlex::isLockAvailable() const
{
    return false;
}

bool DeviceHandlerJrvoFlex::isLisquelAvailable() const
{
    return false;
}

bool DeviceHandlerJrvoFlex::hasUvEffect() const
{
    return false;
}

bool DeviceHandlerJrvoFlex::hasCardInputOutput() const
{
    return false;
}

bool DeviceHandlerJrvoFlex::hasPrintingOptions() const
{
    return true;
}

// The start position and line counts equal those of the Jarvo Duplex and are repeated, not shared:
// changing them here leaves the other models as they are.
int DeviceHandlerJrvoFlex::getDefaultStartPositionX() const
{
    return 234;
}

int DeviceHandlerJrvoFlex::getDefaultStartPositionY() const
{
    return 12;
}

int DeviceHandlerJrvoFlex::getDefaultVerticalLines() const
{
    return 990;
}

int DeviceHandlerJrvoFlex::getDefaultHorizontalLines() const
{
    return 636;
}

QList<GenericInfos::InfosType> DeviceHandlerJrvoFlex::getSupportedFakeSetting() const
{
    return DeviceHandlerD2T2::getSupportedFakeSetting() + networkSettings();
}

QList<DeviceHandler::TestsType> DeviceHandlerJrvoFlex::getSupportedMotorsTests()
{
    return DeviceHandler::getSupportedMotorsTests() + basicModelMotorsTests();
}

QList<DeviceHandler::TestsType> DeviceHandlerJrvoFlex::getSupportedSensorsTests()
{
    return DeviceHandler::getSupportedSensorsTests() + basicModelSensorsTests();
}

QHash<DeviceHandler::TestsType, QStringList> DeviceHandlerJrvoFlex::getTestsCommandsMap()
{
    // Joins the same two helpers that the motor and sensor lists append, so a test added to either
    // helper reaches the list and the map together.
    return testsCommandsMapWith(basicModelMotorsTests() + basicModelSensorsTests());
}

QStringList DeviceHandlerJrvoFlex::getGraphicalCards() const
{
    // Order is kept by the concatenation: D2T2 cards, then the CR80 corporate card, then the long
    // one.
    return d2t2GraphicalCards() + QStringList{corporateGraphicalCard(), corporateLongGraphicalCard()};
}

void DeviceHandlerJrvoFlex::checkOnWakeUp(const StatusInfos& /*status*/) {}
