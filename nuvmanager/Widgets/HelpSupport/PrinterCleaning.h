#pragma once

#include "FunctionalWidget.h"

class CleaningWidget;
class DeviceHandler;

// The cleaning block of the help pages' cleaning section: the home's
// cleaning block (counters, warning switch, videos, the regular and advanced
// cleaning wizards' buttons) in its section variant, kept at its natural
// width on the left. Nothing of its own beyond the layout. GUI thread.
class PrinterCleaning : public FunctionalWidget
{
    Q_OBJECT

public:
    PrinterCleaning(DeviceHandler& handler, QWidget* parent);

    void setupWidget() override;
    void translateUi() override;

    CleaningWidget* cleaningWidget() const { return _cleaning; }

private:
    CleaningWidget* _cleaning = nullptr;
};
