#pragma once

#include "ConnectedQWidget.h"

class DeviceHandler;
class NuvQLabel;
class QLabel;
class QPushButton;
class WindowedDialog;

// The technical test-card dialog's content: a picture of the card and
// "Print", which asks the printer's command handler to print it ("St") and
// closes the dialog at once; a print that fails is logged and shown in an
// error dialog when the printer's answer comes. Without a command handler
// "Print" only closes. Main thread.
class TechnicalCardWidget : public ConnectedQWidget
{
    Q_OBJECT

public:
    explicit TechnicalCardWidget(DeviceHandler& handler, QWidget* parent = nullptr);

    void setupWidget() override;
    void translateUi() override;

    QPushButton* printButton() const { return _print; }
    QPushButton* cancelButton() const { return _cancel; }
    WindowedDialog* errorDialog() const { return _errorDialog; }

signals:
    void closeTechnicalCardDialog();
    void printTechicalTestCard(GenericInfos* genericInfos);
    // The printer's answer to a print that was sent.
    void printFinished(bool printed);

protected slots:
    void _closeDialog();
    void _printCard();
    void _printTestResult(GenericInfos* genericInfos);

private:
    void setInternalConnections();

    QPushButton* _cancel = nullptr;
    QPushButton* _print = nullptr;
    QLabel* _title = nullptr;
    NuvQLabel* _description = nullptr;
    QLabel* _picture = nullptr;
    bool _hasCommand = false;
    WindowedDialog* _errorDialog = nullptr;
};
