#pragma once

#include "FunctionalWidget.h"

class CardTransportation;
class DeviceHandler;
class MechanicalTestsWidget;
class NuvQTabWidget;
class PowerSupplyWidget;

// The content of the mechanical tests help page (advanced mode only): the
// "Printer" tab with the card transport, the motor and sensor tests and the
// power supply, and one tab per lamination module with its motor tests,
// shown while the status reports the module. GUI thread.
class MechanicalTestsTab : public FunctionalWidget
{
    Q_OBJECT

public:
    MechanicalTestsTab(DeviceHandler& handler, QWidget* parent);

    void setupWidget() override;
    void translateUi() override;

    NuvQTabWidget* tabs() const { return _tabs; }
    CardTransportation* cardTransportation() const { return _cardTransportation; }
    MechanicalTestsWidget* printerMotors() const { return _printerMotors; }
    MechanicalTestsWidget* printerSensors() const { return _printerSensors; }
    MechanicalTestsWidget* laminatorMotors(int module) const
    {
        return module == 2 ? _lami2Motors : _lami1Motors;
    }
    PowerSupplyWidget* powerSupply() const { return _powerSupply; }

public slots:
    void GetStatusInfos(const GenericInfos& gi) override;

private:
    DeviceHandler* _handler;
    NuvQTabWidget* _tabs = nullptr;
    CardTransportation* _cardTransportation = nullptr;
    MechanicalTestsWidget* _printerMotors = nullptr;
    MechanicalTestsWidget* _printerSensors = nullptr;
    MechanicalTestsWidget* _lami1Motors = nullptr;
    MechanicalTestsWidget* _lami2Motors = nullptr;
    PowerSupplyWidget* _powerSupply = nullptr;
};
