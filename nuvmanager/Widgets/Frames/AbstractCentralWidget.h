#pragma once

#include "ConnectedQWidget.h"

class DeviceHandler;
class NuvProgressWidget;
class WindowedDialog;

// The base of a printer's four central pages (home, settings, tools, help).
// It knows whether its page is the one on screen and, while the printer
// prints a card or heats, covers an active page that allows it with a
// non-modal "Printing in progress, please wait." dialog. GUI thread.
class AbstractCentralWidget : public ConnectedQWidget
{
    Q_OBJECT

public:
    // Subscribes to the printer's status.
    AbstractCentralWidget(DeviceHandler& handler, QWidget* parent);
    ~AbstractCentralWidget() override;

    // Stores whether the page is on screen, then applies the printing
    // dialog rule.
    void setIsActive(bool active);
    bool isActive() const { return _active; }
    // Active, allowed by the page and by the print tool, and the printer
    // printing a card (minor state 39) or heating (41).
    bool shouldDisplayPrintingDialog();
    // Shows the dialog unless one is shown already.
    void displayPrintingDialog();
    // Closes and releases a shown dialog; nothing when none is shown.
    void closePrintingDialog();
    // The dialog while it is shown, else null.
    WindowedDialog* printingDialog() const { return _printingDialog; }

    virtual bool canDisplayPrintingDialog() = 0;

protected slots:
    void GetStatusInfos(const GenericInfos& infos) override;

private:
    void applyPrintingDialogRule();

    WindowedDialog* _printingDialog = nullptr;
    NuvProgressWidget* _progressWidget = nullptr;
    int _minorState = 0;
    bool _active = false;
};
