/*
 * Describes the QTX200, a direct-to-card model without flip-over module, LCD or encoders. Constant
 * answers switch off the optional equipment as well as the documentation page, contact page and
 * help links, and switch on speed mode, extended counters and automatic cleaning start. The
 * setting, command and test lists are made by appending to those of the parent classes, so
 * inherited entries keep their places in front.
 */
#include "DeviceHandlerQTX200.h"

using G = GenericInfos;

DeviceHandlerQTX200::DeviceHandlerQTX200(const DeviceOfflineInfos& infos, bool serviceRunning,
                                         QMap<GenericInfos::InfosType, InfosHandler*>& managerHandlers,
                                         DeviceComStrategy::ComStrategy strategy)
    : DeviceHandlerD2T2(infos, serviceRunning, managerHandlers, strategy)
{
}

int DeviceHandlerQTX200::getHardwareFamily() const
{
    // Differs from the Holma's 1; the QTX300 does not override this and keeps the inherited value.
    return 2;
}

bool DeviceHandlerQTX200::isEthernetStandard() const
{
    return false;
}

bool DeviceHandlerQTX200::isFlipAvailable() const
{
    return false;
}

bool DeviceHandlerQTX200::hasLcdResources() const
{
    return false;
}

bool DeviceHandlerQTX200::hasDocumentationPage() const
{
    // This answer and the next two are independent questions, so hiding the printer's help
    // entirely takes all three.
    return false;
}

bool DeviceHandlerQTX200::hasContactPage() const
{
    return false;
}

bool DeviceHandlerQTX200::hasHelpLinks() const
{
    return false;
}

bool DeviceHandlerQTX200::isMagAvailable() const
{
    return false;
}

bool DeviceHandlerQTX200::isContactlessAvailable() const
{
    return false;
}

bool DeviceHandlerQTX200::isContactAvailable() const
{
    return false;
}

bool DeviceHandlerQTX200::isLcdAvailable() const
{
    return false;
}

bool DeviceHandlerQTX200::isScannerAvailable() const
{
    return false;
}

bool DeviceHandlerQTX200::isLockAvailable() const
{
    return false;
}

bool DeviceHandlerQTX200::isLisquelAvailable() const
{
    return false;
}

bool DeviceHandlerQTX200::hasSpeedMode() const
{
    // Goes with the speed mode entry that getSupportedFakeSetting() adds; turning one off means
    // removing the other.
    return true;
}

bool DeviceHandlerQTX200::hasExtendedCounters() const
{
    // Overrides the answer DeviceHandlerD2T2 already gives, so a change made there does not reach
    // this model.
    return true;
}

bool DeviceHandlerQTX200::hasAutoCleaningStart() const
{
    return true;
}

int DeviceHandlerQTX200::getDefaultStartPositionX() const
{
    return 234;
}

int DeviceHandlerQTX200::getDefaultStartPositionY() const
{
    return 12;
}

int DeviceHandlerQTX200::getDefaultVerticalLines() const
{
    return 990;
}

int DeviceHandlerQTX200::getDefaultHorizontalLines() const
{
    return 636;
}

QList<GenericInfos::InfosType> DeviceHandlerQTX200::getSupportedCommand() const
{
    // Calls the parent by its qualified name; an unqualified call would resolve to this same
    // override and recurse without end.
    return DeviceHandlerD2T2::getSupportedCommand() + QList<G::InfosType>{G::IT_SendPseudoCmdPrintingHolo};
}

QList<GenericInfos::InfosType> DeviceHandlerQTX200::getSupportedFakeSetting() const
{
    // Only the speed mode is added; the network settings are not, in line with
    // isEthernetStandard() returning false.
    return DeviceHandlerD2T2::getSupportedFakeSetting() + QList<G::InfosType>{G::IT_SpeedModeSettingInfos};
}

QList<DeviceHandler::TestsType> DeviceHandlerQTX200::getSupportedMotorsTests()
{
    return DeviceHandler::getSupportedMotorsTests() + basicModelMotorsTests();
}

QList<DeviceHandler::TestsType> DeviceHandlerQTX200::getSupportedSensorsTests()
{
    return DeviceHandler::getSupportedSensorsTests() + basicModelSensorsTests();
}

QHash<DeviceHandler::TestsType, QStringList> DeviceHandlerQTX200::getTestsCommandsMap()
{
    // Uses the same helpers as the two lists above, without the base tests, whose commands the
    // default map supplies.
    return testsCommandsMapWith(basicModelMotorsTests() + basicModelSensorsTests());
}

// The empty override keeps the inherited wake-up reaction from running.
void DeviceHandlerQTX200::checkOnWakeUp(const StatusInfos& /*status*/) {}
