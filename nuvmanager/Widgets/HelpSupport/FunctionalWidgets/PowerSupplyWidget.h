#pragma once

#include "FunctionalWidget.h"

class DeviceHandler;
class QLineEdit;
class QPushButton;
class SendCmdGetVoltage;

// The "Power supply" block of the mechanical tests (advanced mode only):
// reads the printer's supply voltage each time the printer comes on line and
// on the refresh button, and shows it green inside the 22.8 to 25.2 volt
// band, red outside. An unanswered read keeps the value shown. GUI thread.
class PowerSupplyWidget : public FunctionalWidget
{
    Q_OBJECT

public:
    PowerSupplyWidget(DeviceHandler& handler, QWidget* parent);

    void setupWidget() override;
    // Sends a new read; the field and the button stay disabled until its
    // answer.
    void sendVoltageCmd();

    QLineEdit* valueField() const { return _value; }
    QPushButton* refreshButton() const { return _refresh; }

signals:
    void sendGetVoltage(SendCmdGetVoltage* command);

public slots:
    void getVoltageCmdResult(SendCmdGetVoltage* command);
    void GetStatusInfos(const GenericInfos& gi) override;

private:
    DeviceHandler* _handler;
    bool _answerReceived = false;
    bool _canSend = false;
    QLineEdit* _value = nullptr;
    QPushButton* _refresh = nullptr;
};
