/*
 * Puts a CleaningWidget, created in the constructor's initializer list, into a row on the main
 * layout.
 */
#include "PrinterCleaning.h"

#include "CleaningWidget.h"
#include "DeviceHandler.h"

#include <QBoxLayout>

PrinterCleaning::PrinterCleaning(DeviceHandler& handler, QWidget* parent)
    : FunctionalWidget(handler, "", parent), _cleaning(new CleaningWidget(handler, true, parent))
{
    setupWidget();
    translateUi();
}

void PrinterCleaning::setupWidget()
{
    auto* row = new QHBoxLayout;
    row->addWidget(_cleaning);
    row->addStretch(1);
    // Adding the row makes this block the parent of the cleaning widget.
    mainLayout()->addLayout(row);
}

void PrinterCleaning::translateUi()
{
    // The cleaning block translates itself.
}
