#pragma once

#include "FunctionalWidget.h"

class DeviceHandler;
class NuvQComboBox;
class QLabel;

// The lamination film tab of one lamination module (1 or 2): the film's
// code, description, capacity and remaining capacity, and the module's
// default front and back speeds and temperature in the units chosen in the
// "Units" box (which starts on degrees Celsius and millimetres per second
// in every new block). GUI thread.
class LaminatinonProductInfo : public FunctionalWidget
{
    Q_OBJECT

public:
    // Bits of the units box's ids: an id is one temperature and one speed unit.
    enum TempUnits
    {
        Celsius = 4,
        Fahrenheit = 8,
    };
    enum SpeedUnits
    {
        MillimetresPerSecond = 1,
        InchesPerSecond = 2,
    };

    LaminatinonProductInfo(DeviceHandler& handler, int module, QWidget* parent);

    void setupWidget() override;
    void translateUi() override {}

    // (value - 32) * 5 / 9 to Celsius, value * 9 / 5 + 32 to Fahrenheit; 0
    // for any other unit.
    static float convertTemp(TempUnits to, float value);
    // value / 25.4 to inches, value * 25.4 to millimetres; 0 for any other.
    static float convertSpeed(SpeedUnits to, float value);

    NuvQComboBox* unitsBox() const { return _units; }

public slots:
    void GetLaminationInfos(const GenericInfos& gi) override;
    // Shows the stored speeds and temperature in the units of the id.
    void convertValues(int du);

private:
    int _module;
    float _frontSpeed = 0;
    float _backSpeed = 0;
    float _temperature = 0;
    NuvQComboBox* _units = nullptr;
    QLabel* _filmCode = nullptr;
    QLabel* _description = nullptr;
    QLabel* _capacity = nullptr;
    QLabel* _remaining = nullptr;
    QLabel* _frontSpeedText = nullptr;
    QLabel* _backSpeedText = nullptr;
    QLabel* _temperatureText = nullptr;
    QLabel* _picture = nullptr;
};
