#pragma once

#include "FunctionalWidget.h"
#include "UVEffectWidget.h"

#include <QMap>

class DeviceHandler;
class NuvQLabel;
class NuvSliderWidget;

// The contrast of the overlay laid on one card face (FOverlayContrast or
// BOverlayContrast), set with a slider whose range and start value are those
// of the model's FOverlayContrast definition (both faces). Shown only while
// the face gets an overlay (its management is not NOVARNISH), and never on a
// model that gives the contrast no range. A received value moves the slider
// without writing it back; the operator's move writes it at once. GUI thread.
class OverlayContrast : public FunctionalWidget
{
    Q_OBJECT

public:
    // The card face, as the other overlay blocks know it.
    using OverlaySelectedMode = UVEffectWidget::OverlaySelectedMode;
    static constexpr OverlaySelectedMode OVERLAY_FRONT = UVEffectWidget::OVERLAY_FRONT;
    static constexpr OverlaySelectedMode OVERLAY_BACK = UVEffectWidget::OVERLAY_BACK;

    OverlayContrast(DeviceHandler& handler, OverlaySelectedMode face, QWidget* parent);

    void setupWidget() override;
    void translateUi() override;
    bool isDisplayable() const override;

    OverlaySelectedMode face() const { return _face; }
    // False when the model's definition lacks a minimum and a maximum.
    bool hasRange() const { return _hasRange; }
    NuvQLabel* contrastLabel() const { return _label; }
    NuvSliderWidget* contrastSlider() const { return _slider; }

public slots:
    void GetFOverlayContrast(const GenericInfos& infos) override;
    void GetBOverlayContrast(const GenericInfos& infos) override;
    void GetFOverlayManagement(const GenericInfos& infos) override;
    void GetBOverlayManagement(const GenericInfos& infos) override;

private:
    void _applyContrast(GenericInfos::InfosType type, const GenericInfos& infos);
    void _applyManagement(GenericInfos::InfosType type, const GenericInfos& infos);

    OverlaySelectedMode _face;
    DeviceHandler& _handler;
    NuvQLabel* _label = nullptr;
    NuvSliderWidget* _slider = nullptr;
    bool _hasRange = false;
    bool _managed = true;
};

// The front face's contrast: FOverlayContrast, shown after FOverlayManagement.
class OverlayContrastFront : public OverlayContrast
{
    Q_OBJECT

public:
    OverlayContrastFront(DeviceHandler& handler, QWidget* parent);

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
};

// The back face's contrast: BOverlayContrast, shown after BOverlayManagement.
class OverlayContrastBack : public OverlayContrast
{
    Q_OBJECT

public:
    OverlayContrastBack(DeviceHandler& handler, QWidget* parent);

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
};
