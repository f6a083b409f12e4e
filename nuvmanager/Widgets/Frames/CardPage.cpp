/*
 * Assembles the page's blocks in its constructor: it tests what the printer offers, appends the
 * blocks that apply to _functionalWidgets, and hands the list to the base for layout. A block that
 * does not apply leaves its pointer null.
 */
#include "CardPage.h"

#include "CardInputOutput.h"
#include "CardSize.h"
#include "DeviceHandler.h"
#include "PrintingOptions.h"

CardPage::CardPage(DeviceHandler& handler, QWidget* parent)
    : GenericSettingPage(handler, CARD_PAGE, true, parent, NO_MESSAGE)
{
    setObjectName(QStringLiteral("cardPage"));
    if (FunctionalWidget::checkSettingsAvailability(handler, PrintingOptions::_requestedSettings)) {
        _printingOptions = new PrintingOptions(handler, nullptr);
        // The order of these appends is the order on screen.
        _functionalWidgets.append(_printingOptions);
    }
    if (handler.hasPrintingOptions() &&
        FunctionalWidget::checkSettingsAvailability(handler, CardSize::_requestedSettings)) {
        _cardSize = new CardSize(handler, nullptr);
        _functionalWidgets.append(_cardSize);
    }
    if (FunctionalWidget::checkSettingsAvailability(handler, CardInputOutput::_requestedSettings) &&
        handler.hasCardInputOutput()) {
        _cardInputOutput = new CardInputOutput(handler, nullptr);
        _functionalWidgets.append(_cardInputOutput);
    }
    // This must come last, since blocks appended later would not enter the column.
    updateFunctionalWidgets(true);
}
