#pragma once

#include "FunctionalWidget.h"

class ButtonDiagWidget;
class DeviceHandler;
class NuvQCheckBox;
class NuvQSpinBox;

// The "Card transport" block of the mechanical tests (advanced mode only):
// the number of cards to take through the printer (1 to 99), the flip-over
// option on dual-sided printers, and the run button with its confirmation.
// GUI thread.
class CardTransportation : public FunctionalWidget
{
    Q_OBJECT

public:
    CardTransportation(DeviceHandler& handler, QWidget* parent);

    void setupWidget() override;

    NuvQSpinBox* cardCountBox() const { return _cards; }
    NuvQCheckBox* flipBox() const { return _flip; }
    QWidget* flipContainer() const { return _flipContainer; }
    QWidget* flipLabel() const { return _flipLabel; }
    ButtonDiagWidget* runButton() const { return _run; }

public slots:
    void GetDeviceInfos(const GenericInfos& gi) override;

private:
    DeviceHandler* _handler;
    QWidget* _flipLabel = nullptr;
    NuvQSpinBox* _cards = nullptr;
    NuvQCheckBox* _flip = nullptr;
    QWidget* _flipContainer = nullptr;
    ButtonDiagWidget* _run = nullptr;
};
