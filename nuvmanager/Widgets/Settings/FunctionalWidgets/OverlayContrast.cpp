/*
 * Lets the operator set the overlay contrast of one card face with a slider, and hides the block
 * while that face gets no overlay. The base class builds the slider from the model's settings
 * table; the front or back subclass then hands its own settings map to setConnections and turns
 * slider moves into a write signal. Contrast deliveries update the slider with its signals
 * blocked, while management deliveries set _managed, which decides visibility together with
 * _hasRange.
 */
#include "OverlayContrast.h"

#include "DeviceHandler.h"
#include "LayoutHelpers.h"
#include "NuvSliderWidget.h"
#include "NuvTranslatedControls.h"
#include "NuvVariant.h"
#include "SettingInfos.h"

#include <QBoxLayout>
#include <QSignalBlocker>
#include <QString>

#include <nuvara/settings/AllSettings.h>

#include <string>

using G = GenericInfos;

namespace {

const char* const kContext = "OverlayContrast";
// OverlayManagement NOVARNISH: no overlay on the face.
constexpr int kNoOverlay = 0;
constexpr int kSliderMinimumWidth = 280;

// Reads the text as a base 10 integer. Text that is empty, not wholly a number or too large for
// int gives 0, so "12" gives 12 but "12a" gives 0.
int decimalOrZero(const std::string& text)
{
    bool ok = false;
    const int value = QString::fromStdString(text).toInt(&ok, 10);
    return ok ? value : 0;
}

} // namespace

const QMap<G::InfosType, int> OverlayContrastFront::_requestedSettings = {
    {G::IT_FOverlayManagementSettingInfos, 5},
    {G::IT_FOverlayContrastSettingInfos, 7},
};

const QMap<G::InfosType, int> OverlayContrastBack::_requestedSettings = {
    {G::IT_BOverlayManagementSettingInfos, 5},
    {G::IT_BOverlayContrastSettingInfos, 7},
};

// The controls are built in this body because a virtual call from the base constructor would not
// reach this class's setupWidget, and _handler, which it reads, is set only after the base. The
// subclasses call setConnections themselves, since each has its own settings map.
OverlayContrast::OverlayContrast(DeviceHandler& handler, OverlaySelectedMode face, QWidget* parent)
    : FunctionalWidget(handler, kContext, "Contrast", parent), _face(face), _handler(handler)
{
    OverlayContrast::setupWidget();
    if (titleSection() != nullptr) {
        titleSection()->translateUi();
    }
    OverlayContrast::translateUi();
    // Without a range there is nothing the slider could offer.
    setVisible(_hasRange);
}

void OverlayContrast::setupWidget()
{
    // Both faces take the range of the front contrast's definition.
    int minimum = 0;
    int maximum = 0;
    int start = 0;
    const nuvara::SettingsMap& table = nuvara::AllSettings::ByModel(_handler.getModel());
    const auto entry = table.find(NUVSETTINGS_KEY_FOverlayContrast);
    // The first two allowed values serve as minimum and maximum, so "0" and "10" give a slider
    // from 0 to 10. With no entry or fewer than two values the range stays 0 to 0 and _hasRange
    // stays false, which keeps the block hidden.
    if (entry != table.end() && entry->second.GetAllowedValues().size() >= 2) {
        minimum = decimalOrZero(entry->second.GetAllowedValues()[0]);
        maximum = decimalOrZero(entry->second.GetAllowedValues()[1]);
        start = entry->second.GetDefaultIntValue();
        _hasRange = true;
    }

    _label = new NuvQLabel(this, "Overlay contrast", kContext);
    // Created even without a range, because the slots and the subclass constructors use the slider
    // without a null test.
    _slider = new NuvSliderWidget(NuvSliderWidget::Contrast, minimum, maximum, start, this);
    _slider->setObjectName(QStringLiteral("overlayContrastSlider"));
    _slider->setMinimumWidth(kSliderMinimumWidth);
    if (QHBoxLayout* row = addTitledHorizontalControls(mainLayout(), _label, {_slider}, 12)) {
        row->addStretch();
    }
}

void OverlayContrast::translateUi()
{
    if (_label != nullptr) {
        _label->translateUi();
    }
}

bool OverlayContrast::isDisplayable() const
{
    return _hasRange && _managed;
}

void OverlayContrast::_applyContrast(G::InfosType type, const GenericInfos& infos)
{
    const auto* contrast = dynamic_cast<const IntSettingInfos*>(&infos);
    if (contrast == nullptr || !contrast->_valueKnown) {
        return;
    }
    // The subclasses connect valueChanged to a write signal, so without the blocker a received
    // value would be sent straight back.
    const QSignalBlocker blocker(_slider);
    if (_initializedSettings.value(type, true)) {
        _slider->setValue(contrast->_value);
        return;
    }
    _initializedSettings[type] = true;
    _slider->setValues(contrast->_minValue, contrast->_maxValue, contrast->_defaultValue);
}

// Derives _managed from the face's management setting and refreshes the visibility. The delivery
// that initialises a type uses the setting's default, later ones its current value; when the one
// needed is not known, _managed keeps its state, which is true at the start. A result of 0 hides
// the block, while 2 shows it if the model has a range.
void OverlayContrast::_applyManagement(G::InfosType type, const GenericInfos& infos)
{
    const auto* management = dynamic_cast<const EnumSettingInfos*>(&infos);
    if (management == nullptr) {
        return;
    }
    int value = management->_enumValue;
    // A type missing from _initializedSettings counts as initialised, so only an entry stored as
    // false takes the default.
    if (!_initializedSettings.value(type, true)) {
        _initializedSettings[type] = true;
        if (!management->_defaultKnown) {
            return;
        }
        value = management->_enumDefaultValue;
    } else if (!management->_valueKnown) {
        return;
    }
    _managed = value != kNoOverlay;
    setVisible(isDisplayable());
}

// Both faces' slots live in this class, so the _face test keeps a widget from reacting to the
// other side's setting.
void OverlayContrast::GetFOverlayContrast(const GenericInfos& infos)
{
    if (_face == OVERLAY_FRONT) {
        _applyContrast(G::IT_FOverlayContrastSettingInfos, infos);
    }
}

void OverlayContrast::GetBOverlayContrast(const GenericInfos& infos)
{
    if (_face == OVERLAY_BACK) {
        _applyContrast(G::IT_BOverlayContrastSettingInfos, infos);
    }
}

void OverlayContrast::GetFOverlayManagement(const GenericInfos& infos)
{
    if (_face == OVERLAY_FRONT) {
        _applyManagement(G::IT_FOverlayManagementSettingInfos, infos);
    }
}

void OverlayContrast::GetBOverlayManagement(const GenericInfos& infos)
{
    if (_face == OVERLAY_BACK) {
        _applyManagement(G::IT_BOverlayManagementSettingInfos, infos);
    }
}

// The base constructor has already built the slider, so it can be connected here. As the
// connection comes after the start value was set, that value is not sent as if the operator had
// chosen it.
OverlayContrastFront::OverlayContrastFront(DeviceHandler& handler, QWidget* parent)
    : OverlayContrast(handler, OVERLAY_FRONT, parent)
{
    setConnections(_requestedSettings);
    connect(contrastSlider(), &NuvSliderWidget::valueChanged, this,
            [this](int value) { emit SetFOverlayContrast(NuvVariant(value)); });
}

OverlayContrastBack::OverlayContrastBack(DeviceHandler& handler, QWidget* parent)
    : OverlayContrast(handler, OVERLAY_BACK, parent)
{
    setConnections(_requestedSettings);
    connect(contrastSlider(), &NuvSliderWidget::valueChanged, this,
            [this](int value) { emit SetBOverlayContrast(NuvVariant(value)); });
}
