/*
 * Collects in _functionalWidgets the blocks whose settings the handler reports as available,
 * passes them on with updateFunctionalWidgets, then follows the printing mode deliveries to switch
 * the page's option. A block left out keeps its null pointer, which its getter returns.
 */
#include "RibbonPage.h"

#include "DeviceHandler.h"
#include "FrontBackOptions.h"
#include "RibbonInformation.h"
#include "RibbonSynchronization.h"
#include "SettingInfos.h"

namespace {

constexpr int kRewritableMode = 1;

} // namespace

RibbonPage::RibbonPage(DeviceHandler& handler, QWidget* parent)
    : GenericSettingPage(handler, RIBBON_PAGE, true, parent, NO_MESSAGE)
{
    setObjectName(QStringLiteral("ribbonPage"));
    if (FunctionalWidget::checkSettingsAvailability(handler, RibbonInformation::_requestedSettings)) {
        _ribbonInformation = new RibbonInformation(handler, nullptr);
        _functionalWidgets.append(_ribbonInformation);
    }
    if (handler.hasRibbonSynchronization()) {
        // Tested inside the branch: a synchronising printer without these settings gets neither
        // block, as the else hangs on the outer test alone.
        if (FunctionalWidget::checkSettingsAvailability(handler, RibbonSynchronization::_requestedSettings)) {
            _ribbonSynchronization = new RibbonSynchronization(handler, nullptr);
            _functionalWidgets.append(_ribbonSynchronization);
        }
    } else if (handler.isFlipAvailable() &&
               FunctionalWidget::checkSettingsAvailability(handler, FrontBackOptions::_requestedSettings)) {
        _frontBackOptions = new FrontBackOptions(handler, nullptr);
        _functionalWidgets.append(_frontBackOptions);
    }
    updateFunctionalWidgets(true);
    connectSetting(handler, GenericInfos::IT_GPrintingModeSettingInfos, false);
}

void RibbonPage::GetGPrintingMode(const GenericInfos& infos)
{
    const auto* mode = qobject_cast<const EnumSettingInfos*>(&infos);
    if (mode == nullptr) {
        return;
    }
    // The first delivery is read from its default value.
    bool& readCurrent = _initializedSettings[GenericInfos::IT_GPrintingModeSettingInfos];
    const bool current = readCurrent;
    // Set before the known check, so a first delivery without a known default changes nothing yet
    // still counts, and the next one reads _enumValue.
    readCurrent = true;
    if (!(current ? mode->_valueKnown : mode->_defaultKnown)) {
        return;
    }
    // A first delivery with default 1 passes false; a later current value of 0 passes true.
    setIsOptionEnabled((current ? mode->_enumValue : mode->_enumDefaultValue) != kRewritableMode);
}
