/*
 * Puts a standby block, created when the printer offers its settings, and a fixed information text
 * into the frame that the base page supplies.
 */
#include "PrinterPage.h"

#include "DeviceHandler.h"
#include "NuvTranslatedControls.h"
#include "PrinterStandbyMode.h"

PrinterPage::PrinterPage(DeviceHandler& handler, QWidget* parent)
    : GenericSettingPage(handler, PRINTER_PAGE, true, parent, NO_MESSAGE)
{
    setObjectName(QStringLiteral("printerPage"));
    if (FunctionalWidget::checkSettingsAvailability(handler, PrinterStandbyMode::_requestedSettings)) {
        _standbyMode = new PrinterStandbyMode(handler, this);
        _functionalWidgets.append(_standbyMode);
    }
    // The base was built with NO_MESSAGE; the type has to change before updateFunctionalWidgets
    // lays the page out.
    _messageType = INFO_MESSAGE;
    updateFunctionalWidgets(true);
    _messageLabel->setTextTR("The printer's sleep mode only starts when the software is closed.");
    PrinterPage::translateUi();
}

void PrinterPage::translateUi()
{
    GenericSettingPage::translateUi();
}
