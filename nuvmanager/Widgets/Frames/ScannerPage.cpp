/*
 * Gathers up to three blocks in _functionalWidgets, each after its own availability check, and
 * then lets the device record decide whether the page's option is enabled. A block that fails its
 * check leaves a null pointer behind its getter, so callers must test it.
 */
#include "ScannerPage.h"

#include "DeviceHandler.h"
#include "ScannedImageSettings.h"
#include "ScannerOptions.h"
#include "ScannerSettings.h"

#include <InfosClasses.h>

ScannerPage::ScannerPage(DeviceHandler& handler, QWidget* parent)
    : GenericSettingPage(handler, SCANNER_PAGE, true, parent, NO_MESSAGE)
{
    if (FunctionalWidget::checkSettingsAvailability(handler, ScannedImageSettings::_requestedSettings)) {
        _scannedImageSettings = new ScannedImageSettings(handler, nullptr);
        _functionalWidgets.append(_scannedImageSettings);
    }
    if (FunctionalWidget::checkSettingsAvailability(handler, ScannerSettings::_requestedSettings)) {
        _scannerSettings = new ScannerSettings(handler, nullptr);
        _functionalWidgets.append(_scannerSettings);
    }
    if (FunctionalWidget::checkSettingsAvailability(handler, ScannerOptions::_requestedSettings)) {
        _scannerOptions = new ScannerOptions(handler, nullptr);
        _functionalWidgets.append(_scannerOptions);
    }
    connectSetting(handler, GenericInfos::IT_DeviceInfos, true);
    updateFunctionalWidgets(true);
}

void ScannerPage::GetDeviceInfos(const GenericInfos& infos)
{
    // A record of another type gives null here and leaves the option as it was. Each matching
    // record sets it again, so the page follows a scanner that appears or goes.
    const auto* device = dynamic_cast<const DeviceInfos*>(&infos);
    if (device == nullptr) {
        return;
    }
    setIsOptionEnabled(device->_hasScanner);
}
