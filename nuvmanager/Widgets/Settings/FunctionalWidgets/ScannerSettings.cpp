/*
 * Shows two integer printer settings on sliders centred on 0 and writes moved sliders back. The
 * printer's scale is shifted by kZero against the sliders': the set slots add it before sending,
 * and _show subtracts it before displaying. Both Get slots go through _show, which also uses the
 * _initializedSettings flags to choose between default and current value. Any change to the offset
 * or the slider range has to keep both directions in step.
 */
#include "ScannerSettings.h"

#include "DeviceHandler.h"
#include "NuvSliderWidget.h"
#include "NuvTranslatedControls.h"
#include "NuvVariant.h"
#include "SettingInfos.h"

#include <QBoxLayout>
#include <QSignalBlocker>

#include <InfosClasses.h>

using G = GenericInfos;

namespace {

// Together with kZero these limits span the printer's range: -20 + 20 = 0 and 20 + 20 = 40.
constexpr int kMinimum = -20;
constexpr int kMaximum = 20;
constexpr int kSliderWidth = 256;
constexpr int kColumnSpacing = 56;

// The returned layout has no parent yet; the caller's addLayout takes ownership of it.
QVBoxLayout* column(QWidget* label, QWidget* slider)
{
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    layout->addWidget(slider);
    // Both columns start at the top, whatever their sliders' heights.
    layout->addStretch();
    return layout;
}

} // namespace

const QMap<G::InfosType, int> ScannerSettings::_requestedSettings = {
    {G::IT_PLScanSpeedSettingInfos, 7},
    {G::IT_PLScanOffsetSettingInfos, 7},
};

ScannerSettings::ScannerSettings(DeviceHandler& handler, QWidget* parent)
    : FunctionalWidget(handler, "Scanner settings", parent)
{
    _advancedOnly = 1;
    // The sliders are created here, before connectWidgets uses them unchecked.
    ScannerSettings::setupWidget();
    ScannerSettings::translateUi();
    setConnections(_requestedSettings);
    connectWidgets();
}

void ScannerSettings::setupWidget()
{
    _offsetLabel = new NuvQLabel(this, "Offset", "");
    _offset = new NuvSliderWidget(NuvSliderWidget::Offset, kMinimum, kMaximum, 0, this);
    _offset->setObjectName(QStringLiteral("scanOffsetSlider"));
    _offset->setMinimumWidth(kSliderWidth);
    _speedLabel = new NuvQLabel(this, "Speed", "");
    _speed = new NuvSliderWidget(NuvSliderWidget::Length, kMinimum, kMaximum, 0, this);
    _speed->setObjectName(QStringLiteral("scanSpeedSlider"));
    _speed->setMinimumWidth(kSliderWidth);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addLayout(column(_offsetLabel, _offset));
    row->addSpacing(kColumnSpacing);
    row->addLayout(column(_speedLabel, _speed));
    row->addStretch();
    mainLayout()->addLayout(row);
}

void ScannerSettings::translateUi()
{
    // The title was first translated while the block was still a plain
    // FunctionalWidget; now its key is looked up in the block's own name.
    if (titleSection() != nullptr) {
        titleSection()->translateUi();
    }
    for (NuvQLabel* label : {_speedLabel, _offsetLabel}) {
        if (label != nullptr) {
            label->translateUi();
        }
    }
}

void ScannerSettings::connectWidgets()
{
    connect(_offset, &NuvSliderWidget::valueChanged, this, &ScannerSettings::setPLScanOffsetValue);
    connect(_speed, &NuvSliderWidget::valueChanged, this, &ScannerSettings::setPLScanSpeedValue);
}

// Converts from slider to printer scale: position -5 is sent as 15, the centre as 20.
void ScannerSettings::setPLScanOffsetValue(int value)
{
    emit SetPLScanOffset(NuvVariant(value + kZero));
}

void ScannerSettings::setPLScanSpeedValue(int value)
{
    emit SetPLScanSpeed(NuvVariant(value + kZero));
}

// Shared path for both settings; the caller supplies the slider that belongs to the delivered
// type. Infos that are not integer settings are dropped before the flag changes.
void ScannerSettings::_show(const GenericInfos& infos, NuvSliderWidget* slider)
{
    const auto* setting = dynamic_cast<const IntSettingInfos*>(&infos);
    if (setting == nullptr) {
        return;
    }
    int value = 0;
    const G::InfosType type = infos.getInfosType();
    // For a type flagged false, the first delivery sets the flag and shows the default, if known.
    // With default 20 and printer value 25 the slider goes to 0 first and to 5 at the next
    // delivery.
    if (!_initializedSettings.value(type, true)) {
        _initializedSettings.insert(type, true);
        if (!setting->_defaultKnown) {
            return;
        }
        value = setting->_defaultValue;
    } else {
        // A delivery without the printer's value (the one that only
        // initialises the handler) leaves the slider as it is.
        if (!setting->_valueKnown) {
            return;
        }
        value = setting->_value;
    }
    // Muted because valueChanged leads to the set slots: a default that is merely displayed would
    // otherwise be written over the printer's own value.
    const QSignalBlocker blocker(slider);
    slider->setValue(value - kZero);
}

void ScannerSettings::GetPLScanSpeed(const GenericInfos& infos)
{
    _show(infos, _speed);
}

void ScannerSettings::GetPLScanOffset(const GenericInfos& infos)
{
    _show(infos, _offset);
}
