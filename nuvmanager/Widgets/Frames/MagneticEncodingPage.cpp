/*
 * Builds the magnetic blocks that the printer supports and offers the page according to the
 * encoder flag in the device infos. The blocks are chosen once in the constructor, while
 * GetDeviceInfos() can switch the page on or off at each delivery.
 */
#include "MagneticEncodingPage.h"

#include "Coercivity.h"
#include "DeviceHandler.h"
#include "MagTrackSettings.h"

#include <InfosClasses.h>

MagneticEncodingPage::MagneticEncodingPage(DeviceHandler& handler, QWidget* parent)
    : GenericSettingPage(handler, MAGNETIC_PAGE, false, parent, NO_MESSAGE)
{
    setObjectName(QStringLiteral("MagneticEncodingPage"));
    _displayMode = 0;
    // If the check fails, the pointer stays null and magTrackSettings() returns null.
    if (FunctionalWidget::checkSettingsAvailability(handler, MagTrackSettings::_requestedSettings)) {
        _magTrackSettings = new MagTrackSettings(handler, this);
        _functionalWidgets.append(_magTrackSettings);
    }
    if (FunctionalWidget::checkSettingsAvailability(handler, Coercivity::_requestedSettings)) {
        _coercivity = new Coercivity(handler, this);
        _functionalWidgets.append(_coercivity);
    }
    // Called once the list is complete, so that it covers both blocks.
    updateFunctionalWidgets(true);
    connectSetting(handler, GenericInfos::IT_DeviceInfos, false);
}

void MagneticEncodingPage::GetDeviceInfos(const GenericInfos& infos)
{
    const auto* device = dynamic_cast<const DeviceInfos*>(&infos);
    // Infos of another class are ignored and leave the page as it was.
    if (device == nullptr) {
        return;
    }
    _initializedSettings.insert(GenericInfos::IT_DeviceInfos, true);
    setIsOptionEnabled(device->hasMagEnc());
}
