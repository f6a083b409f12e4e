#pragma once

#include "FunctionalWidget.h"

#include <QList>
#include <QMap>
#include <QPointer>

class DeviceHandler;
class IntSettingInfos;
class NuvHelpWidget;
class NuvMultiButtonWidget;
class NuvQLabel;
class NuvSliderWidget;
class QPushButton;
class RibbonHandler;

// How one card side is printed with a monochrome (black) panel: the hues
// (halftoning method), the black resin adjustment and, for the pure black and
// white method, the threshold of a printable dot. Side 0 front, 1 back; the
// front block serves both sides (2) while the page does not differentiate
// them, and then every change goes to both. Shows only the parts that the
// side's ribbon configuration needs; advanced display only. A value from the
// printer never writes. GUI thread.
class MonochromeAdjustment : public FunctionalWidget
{
    Q_OBJECT

public:
    MonochromeAdjustment(DeviceHandler& handler, int side, QWidget* parent);

    void setupWidget() override;
    void translateUi() override {}

    static const QMap<int, const char*> _huesTexts;

    int side() const { return _side; }
    NuvMultiButtonWidget* huesButtons() const { return _hues; }
    QWidget* huesContainer() const { return _huesContainer; }
    NuvQLabel* resinLabel() const { return _resinLabel; }
    NuvSliderWidget* resinSlider() const { return _resin; }
    NuvQLabel* thresholdLabel() const { return _thresholdLabel; }
    NuvSliderWidget* thresholdSlider() const { return _threshold; }
    QPushButton* restoreButton() const { return _restore; }

public slots:
    void ribbonConfigChanged();
    void setPrintableDotThrsholdVisibility(int id);
    // Writes 128 to the side's threshold; enabled once the threshold slider
    // holds the setting's range (before that 128 would be clamped to 20).
    void resetIthresholdValue();
    // From the page's per-side box (front block): true separates the sides,
    // false links the back to the front and copies the front's values to it.
    void connectToVerso(bool separateSides);
    void setConnectionRecto();
    void setConnectionVerso();
    void setSliderValue(GenericInfos::InfosType type, NuvSliderWidget* slider, const IntSettingInfos& infos);

    void GetFHalftoning(const GenericInfos& infos) override;
    void GetBHalftoning(const GenericInfos& infos) override;
    void GetFMonochromeContrast(const GenericInfos& infos) override;
    void GetBMonochromeContrast(const GenericInfos& infos) override;
    void GetIFThresholdValue(const GenericInfos& infos) override;
    void GetIBThresholdValue(const GenericInfos& infos) override;

private:
    // Takes the first delivery of the type (the entry starts false for the
    // settings bound without their current value); true when it was the first.
    bool _firstDelivery(GenericInfos::InfosType type);
    void _applyHalftoning(GenericInfos::InfosType type, const GenericInfos& infos);
    // The three widget signals to the side's Set signals; the back's are
    // kept so that separating the sides can remove them.
    void _connectWidgets(bool front);
    // The slider's range and default from the delivery, or from the model's
    // table when the delivery lacks them.
    void _takeRange(GenericInfos::InfosType type, NuvSliderWidget* slider, const IntSettingInfos& infos);
    bool _sidePrintsColour() const;

    DeviceHandler& _handler;
    int _side;
    QPointer<RibbonHandler> _ribbonHandler;
    NuvQLabel* _huesLabel = nullptr;
    NuvHelpWidget* _huesHelp = nullptr;
    NuvMultiButtonWidget* _hues = nullptr;
    QWidget* _huesContainer = nullptr;
    NuvQLabel* _resinLabel = nullptr;
    NuvSliderWidget* _resin = nullptr;
    NuvQLabel* _thresholdLabel = nullptr;
    NuvSliderWidget* _threshold = nullptr;
    QPushButton* _restore = nullptr;
    QList<QMetaObject::Connection> _backLinks;
    bool _resinRanged = false;
    bool _thresholdRanged = false;
};

class MonochromeAdjustmentFront : public MonochromeAdjustment
{
    Q_OBJECT

public:
    MonochromeAdjustmentFront(DeviceHandler& handler, QWidget* parent);
    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
};

class MonochromeAdjustmentBack : public MonochromeAdjustment
{
    Q_OBJECT

public:
    MonochromeAdjustmentBack(DeviceHandler& handler, QWidget* parent);
    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
};
