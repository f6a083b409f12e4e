#pragma once

#include "ConnectedQWidget.h"

class CleaningWidget;
class DeviceHandler;
class NuvQTabWidget;
class PrinterDetailsWidget;
class QPushButton;
class WindowedDialog;

// The content of a printer's information dialog: a close button over the
// tabs "Cleaning" (the cleaning block, for printers that offer cleaning)
// and "Printer details". Starting a cleaning wizard from the cleaning tab
// hides the dialog so that the wizard is in view. The dialog owns the
// widget. Main thread.
//
// The dialog is hidden, and one of the tabs is, while the printer's answers
// change the blocks' texts; Qt lays out again only what is on screen, so the
// widget re-measures a tab laid out while hidden, and itself, at once: the
// dialog then takes the size of its content when it is displayed.
class MoreInfosWidget : public ConnectedQWidget
{
    Q_OBJECT

public:
    MoreInfosWidget(WindowedDialog* dialog, DeviceHandler& handler, QWidget* parent);
    ~MoreInfosWidget() override;

    void setupWidget() override;
    void translateUi() override;

    CleaningWidget* cleaningWidget() const { return _cleaning; }
    PrinterDetailsWidget* printerDetailsWidget() const { return _details; }
    NuvQTabWidget* tabWidget() const { return _tabs; }
    QPushButton* closeButton() const { return _closeButton; }

protected slots:
    void closeDialog();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int _detailsIndex() const;

    CleaningWidget* _cleaning = nullptr;
    PrinterDetailsWidget* _details = nullptr;
    QPushButton* _closeButton = nullptr;
    NuvQTabWidget* _tabs = nullptr;
    WindowedDialog* _dialog;
};
