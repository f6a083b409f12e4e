/*
 * Fills the page once, in the constructor, with the blocks the printer supports; callers of the
 * getters must expect null for a block left out.
 */
#include "SecurityPage.h"

#include "DeviceHandler.h"
#include "DigitalScrambling.h"
#include "LisquelSecurity.h"

SecurityPage::SecurityPage(DeviceHandler& handler, QWidget* parent)
    : GenericSettingPage(handler, SECURITY_PAGE, true, parent, NO_MESSAGE)
{
    setObjectName(QStringLiteral("securityPage"));
    if (FunctionalWidget::checkSettingsAvailability(handler, DigitalScrambling::_requestedSettings)) {
        _digitalScrambling = new DigitalScrambling(handler, nullptr);
        _functionalWidgets.append(_digitalScrambling);
    }
    // The model test comes first, so the settings are not even checked for a printer without the
    // option.
    if (handler.isLisquelAvailable() &&
        FunctionalWidget::checkSettingsAvailability(handler, LisquelSecurity::_requestedSetting)) {
        _lisquelSecurity = new LisquelSecurity(handler, nullptr);
        _functionalWidgets.append(_lisquelSecurity);
    }
    updateFunctionalWidgets(true);
}
