#pragma once

#include "FunctionalWidget.h"

#include <QMap>

class DeviceHandler;
class NuvQLabel;
class NuvSliderWidget;

// The card scanner's offset (PLScanOffset) and scan length (PLScanSpeed):
// the printer holds 0 to 40, the sliders show -20 to 20. A slider writes
// once its movement has settled (the slider's own countdown); values from
// the printer never send anything. Advanced display only. GUI thread.
class ScannerSettings : public FunctionalWidget
{
    Q_OBJECT

public:
    ScannerSettings(DeviceHandler& handler, QWidget* parent);

    void setupWidget() override;
    void translateUi() override;

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
    // The printer's value of the slider's 0.
    static constexpr int kZero = 20;

    NuvSliderWidget* offsetSlider() const { return _offset; }
    NuvSliderWidget* speedSlider() const { return _speed; }
    NuvQLabel* offsetLabel() const { return _offsetLabel; }
    NuvQLabel* speedLabel() const { return _speedLabel; }

public slots:
    void GetPLScanSpeed(const GenericInfos& infos) override;
    void GetPLScanOffset(const GenericInfos& infos) override;

protected slots:
    void setPLScanOffsetValue(int value);
    void setPLScanSpeedValue(int value);

protected:
    void connectWidgets();

private:
    void _show(const GenericInfos& infos, NuvSliderWidget* slider);

    NuvQLabel* _offsetLabel = nullptr;
    NuvQLabel* _speedLabel = nullptr;
    NuvSliderWidget* _offset = nullptr;
    NuvSliderWidget* _speed = nullptr;
};
