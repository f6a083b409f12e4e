/*
 * Edits the halftoning method, black resin level and dot threshold of one card side, or of both
 * sides when the front block is linked to the back. User changes go from the widgets through the
 * lambdas of _connectWidgets to the Set signals; printer values come in through the Get slots,
 * which block the widget's signals so that nothing is sent back. _side decides which settings are
 * written, which deliveries count and which part of the ribbon configuration is consulted. A
 * slider needs its range before its value, so setSliderValue takes the range first. Ribbon changes
 * and method clicks both end in the same threshold visibility check.
 */
#include "MonochromeAdjustment.h"

#include "DeviceHandler.h"
#include "LayoutHelpers.h"
#include "NuvHelpWidgets.h"
#include "NuvMultiButtonWidget.h"
#include "NuvSliderWidget.h"
#include "NuvTranslatedControls.h"
#include "NuvVariant.h"
#include "RibbonConfig.h"
#include "RibbonHandler.h"
#include "SettingInfos.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>

#include <InfosClasses.h>
#include <nuvara/settings/AllSettings.h>

#include <tuple>

using G = GenericInfos;

namespace {

constexpr int kThresholdMethod = 0; // THRESHOLD: "Monochrome and white"
constexpr int kRestoredThreshold = 128;

const G::InfosType kFrontSettings[] = {G::IT_FHalftoningSettingInfos, G::IT_FMonochromeContrastSettingInfos,
                                       G::IT_IFThresholdValueSettingInfos};
// Used both to bind and to unbind, so linking and separating the sides cover the same three
// settings.
const G::InfosType kBackSettings[] = {G::IT_BHalftoningSettingInfos, G::IT_BMonochromeContrastSettingInfos,
                                      G::IT_IBThresholdValueSettingInfos};

// The whole text must be a decimal number that fits an int: "255" gives 255, while an empty text
// or "12x" gives 0.
int decimalOrZero(const std::string& text)
{
    bool ok = false;
    const int value = QString::fromStdString(text).toInt(&ok);
    return ok ? value : 0;
}

} // namespace

// The keys are the halftoning setting's values and serve as button ids too. kThresholdMethod must
// remain the key of the method that uses the threshold.
const QMap<int, const char*> MonochromeAdjustment::_huesTexts = {
    {0, "Monochrome and white"},
    {1, "Grayscale"},
    {2, "Dithering"},
    {3, "Clustered dithering"},
};

const QMap<G::InfosType, int> MonochromeAdjustmentFront::_requestedSettings = {
    {G::IT_FHalftoningSettingInfos, 7},
    {G::IT_FMonochromeContrastSettingInfos, 7},
    {G::IT_IFThresholdValueSettingInfos, 7},
};
const QMap<G::InfosType, int> MonochromeAdjustmentBack::_requestedSettings = {
    {G::IT_BHalftoningSettingInfos, 7},
    {G::IT_BMonochromeContrastSettingInfos, 7},
    {G::IT_IBThresholdValueSettingInfos, 7},
};

// _handler and _side are set before the body runs because setupWidget reads both. The widgets must
// in turn exist before any setting is bound, since a delivery writes straight into them.
MonochromeAdjustment::MonochromeAdjustment(DeviceHandler& handler, int side, QWidget* parent)
    : FunctionalWidget(handler, nullptr, parent), _handler(handler), _side(side),
      _ribbonHandler(handler.getRibbonHandler())
{
    _advancedOnly = 1;
    MonochromeAdjustment::setupWidget();
    MonochromeAdjustment::translateUi();
    if (_side == 0) {
        setConnectionRecto();
    } else if (_side == 1) {
        setConnectionVerso();
    }
    // Without a ribbon handler the block behaves as if no ribbon configuration existed: no colour
    // and no resin adjustment.
    if (_ribbonHandler != nullptr) {
        connect(_ribbonHandler, &RibbonHandler::onConfigChanged, this,
                &MonochromeAdjustment::ribbonConfigChanged);
    }
    // This link only updates visibility; writing the chosen method is a separate link made in
    // _connectWidgets.
    connect(_hues, &NuvMultiButtonWidget::buttonClicked, this,
            &MonochromeAdjustment::setPrintableDotThrsholdVisibility);
    connect(_restore, &QPushButton::clicked, this, &MonochromeAdjustment::resetIthresholdValue);
}

void MonochromeAdjustment::setupWidget()
{
    // Taken from the side at construction, so the front block keeps its "front" object names even
    // after connectToVerso sets the side to 2.
    const QString prefix = _side == 0   ? QStringLiteral("front")
                           : _side == 1 ? QStringLiteral("back")
                                        : QStringLiteral("both");
    _huesLabel = new NuvQLabel(this, "Monochrome hues", "");
    _huesHelp = new NuvHelpWidget({"Colour design printing with monochrome ribbons: Applies a treatment that "
                                   "converts the colours of the image into monochrome and white shades to "
                                   "nuance the image's visual rendering."},
                                  this, nullptr, 480);
    const QList<int> allowed = _handler.isSettingSupported(G::IT_FHalftoningSettingInfos)
                                   ? FHalftoningSettingInfos().getListAllowedValues(&_handler)
                                   : QList<int>{};
    _hues = NuvMultiButtonWidget::createFromAllowedValues(allowed, _huesTexts, this);
    _hues->setObjectName(prefix + QStringLiteral("blackHuesMultiButton"));

    auto* titleRow = new QHBoxLayout();
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->setSpacing(0);
    titleRow->addWidget(_huesLabel, 0, Qt::AlignBottom);
    titleRow->addSpacing(8);
    titleRow->addWidget(_huesHelp, 0, Qt::AlignTop);
    titleRow->addStretch();
    _huesContainer = new QWidget(this);
    auto* column = new QVBoxLayout(_huesContainer);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(titleRow);
    column->addSpacing(6);
    column->addWidget(_hues);
    mainLayout()->addSpacing(12);
    mainLayout()->addWidget(_huesContainer);

    _resinLabel = new NuvQLabel(this, "Black resin adjustment", "");
    // Both sliders start at 1 to 20 with 10 selected, until _takeRange gives them the setting's
    // own range.
    _resin = new NuvSliderWidget(NuvSliderWidget::Resin, 1, 20, 10, this);
    _resin->setObjectName(QStringLiteral("resinSlider"));
    _resin->setFixedWidth(275);
    mainLayout()->addSpacing(16);
    if (QHBoxLayout* resinRow = addTitledHorizontalControls(mainLayout(), _resinLabel, {_resin}, 12)) {
        resinRow->addStretch();
    }

    _thresholdLabel = new NuvQLabel(this, "Printing threshold of a printable point", "");
    _threshold = new NuvSliderWidget(1, 20, 10, this);
    _threshold->setObjectName(prefix + QStringLiteral("PrintableDotThresholdSlider"));
    _restore = new QPushButton(this);
    _restore->setObjectName(QStringLiteral("restoreButtonMONO"));
    _restore->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    // 128 only means something once the slider holds the setting's range.
    _restore->setEnabled(false);
    if (QHBoxLayout* thresholdRow = addTitledHorizontalControls(
            mainLayout(), nullptr,
            {std::tuple<QWidget*, int, Qt::Alignment>{_thresholdLabel, 20, Qt::AlignVCenter},
             std::tuple<QWidget*, int, Qt::Alignment>{_threshold, 20, Qt::AlignVCenter},
             std::tuple<QWidget*, int, Qt::Alignment>{_restore, 0, Qt::AlignVCenter}})) {
        thresholdRow->addStretch();
    }
    mainLayout()->addStretch(1);
}

// The front links last as long as the block, while the back links are recorded in _backLinks. In a
// linked front block both sets are active, so one click on a method emits SetFHalftoning and
// SetBHalftoning.
void MonochromeAdjustment::_connectWidgets(bool front)
{
    if (front) {
        connect(_hues, &NuvMultiButtonWidget::buttonClicked, this,
                [this](int id) { emit SetFHalftoning(NuvVariant(id)); });
        connect(_resin, &NuvSliderWidget::valueChanged, this,
                [this](int v) { emit SetFMonochromeContrast(NuvVariant(v)); });
        connect(_threshold, &NuvSliderWidget::valueChanged, this,
                [this](int v) { emit SetIFThresholdValue(NuvVariant(v)); });
        return;
    }
    _backLinks << connect(_hues, &NuvMultiButtonWidget::buttonClicked, this,
                          [this](int id) { emit SetBHalftoning(NuvVariant(id)); });
    _backLinks << connect(_resin, &NuvSliderWidget::valueChanged, this,
                          [this](int v) { emit SetBMonochromeContrast(NuvVariant(v)); });
    _backLinks << connect(_threshold, &NuvSliderWidget::valueChanged, this,
                          [this](int v) { emit SetIBThresholdValue(NuvVariant(v)); });
}

void MonochromeAdjustment::setConnectionRecto()
{
    for (G::InfosType type : kFrontSettings) {
        connectSetting(_handler, type, false);
    }
    _connectWidgets(true);
}

void MonochromeAdjustment::setConnectionVerso()
{
    for (G::InfosType type : kBackSettings) {
        connectSetting(_handler, type, false);
    }
    _connectWidgets(false);
}

// Separating goes back to side 0 and removes the back's links in both directions, from widget to
// setting and from setting to widget. The front's links are untouched either way.
void MonochromeAdjustment::connectToVerso(bool separateSides)
{
    if (separateSides) {
        _side = 0;
        for (const QMetaObject::Connection& link : std::as_const(_backLinks)) {
            disconnect(link);
        }
        _backLinks.clear();
        for (G::InfosType type : kBackSettings) {
            disconnectSetting(_handler, type);
        }
        return;
    }
    if (_side == 2) {
        // Linked already: a second binding would deliver and write twice.
        return;
    }
    // Set before the back settings are bound, because the back Get slots ignore what arrives while
    // the side is 0.
    _side = 2;
    _connectWidgets(false);
    for (G::InfosType type : kBackSettings) {
        connectSetting(_handler, type, true);
    }
    // No widget has changed at this point, so none would report a value; the front's current
    // choices are therefore emitted to the back by hand.
    emit SetBHalftoning(NuvVariant(_hues->buttonGroup()->checkedId()));
    emit SetBMonochromeContrast(NuvVariant(_resin->getValue()));
    emit SetIBThresholdValue(NuvVariant(_threshold->getValue()));
}

bool MonochromeAdjustment::_firstDelivery(G::InfosType type)
{
    // A type that has no entry yet is inserted as false, so it also counts as a first delivery.
    bool& taken = _initializedSettings[type];
    if (taken) {
        return false;
    }
    taken = true;
    return true;
}

void MonochromeAdjustment::_applyHalftoning(G::InfosType type, const GenericInfos& infos)
{
    // Checking a button from code must not reach the Set signals.
    const QSignalBlocker quiet(_hues);
    const auto& halftoning = static_cast<const EnumSettingInfos&>(infos);
    // The first delivery is the default unless it carries the value (the
    // driver-side stores deliver their current value once, and only that).
    if (_firstDelivery(type) && !halftoning._valueKnown) {
        return;
    }
    // A method that the model does not offer has no button, and the checked one then stays.
    if (QAbstractButton* button = _hues->buttonGroup()->button(halftoning._enumValue)) {
        button->setChecked(true);
    }
    // Called directly because the blocker above also silences the click link that would do it.
    setPrintableDotThrsholdVisibility(halftoning._enumValue);
}

void MonochromeAdjustment::_takeRange(G::InfosType type, NuvSliderWidget* slider,
                                      const IntSettingInfos& infos)
{
    int minimum = infos._minValue;
    int maximum = infos._maxValue;
    int level = infos._defaultValue;
    // A range such as 0 to 0 or 10 to 5 is treated as missing, as is a delivery without a default.
    if (!infos._defaultKnown || minimum > maximum || maximum <= 0) {
        // A delivery without its range: the model's definition of the
        // setting, as the driver applies it.
        const nuvara::SettingsMap& table = nuvara::AllSettings::ByModel(_handler.getModel());
        // The cast relies on InfosType and nuvsettings_key_e giving a setting the same number.
        const auto entry = table.find(static_cast<nuvsettings_key_e>(type));
        // The first two allowed values are read as minimum and maximum. With fewer, the slider
        // keeps its range and its ranged flag stays false, so the next delivery tries again.
        if (entry == table.end() || entry->second.GetAllowedValues().size() < 2) {
            return;
        }
        minimum = decimalOrZero(entry->second.GetAllowedValues()[0]);
        maximum = decimalOrZero(entry->second.GetAllowedValues()[1]);
        level = entry->second.GetDefaultIntValue();
    }
    slider->setValues(minimum, maximum, level);
    if (slider == _threshold) {
        _thresholdRanged = true;
        _restore->setEnabled(true);
    } else {
        _resinRanged = true;
    }
}

void MonochromeAdjustment::setSliderValue(G::InfosType type, NuvSliderWidget* slider,
                                          const IntSettingInfos& infos)
{
    const QSignalBlocker quiet(slider);
    const bool first = _firstDelivery(type);
    // In a linked block the sliders already show the front's values, which connectToVerso copies
    // to the back. The back's first delivery is used up here so that it cannot replace them; later
    // ones are shown.
    if (first && _side == 2) {
        return;
    }
    const bool ranged = slider == _threshold ? _thresholdRanged : _resinRanged;
    // The range comes before the value, which would otherwise be limited by the old one. A first
    // delivery with range 0 to 255, default 128 and value 90 sets the range at 128 and then moves
    // to 90.
    if (first || !ranged) {
        _takeRange(type, slider, infos);
    }
    // The first delivery shows the default, or the value when it carries it.
    if (infos._valueKnown) {
        slider->setValue(infos._value);
    }
}

void MonochromeAdjustment::GetFHalftoning(const GenericInfos& infos)
{
    _applyHalftoning(G::IT_FHalftoningSettingInfos, infos);
}

// Back values count for the back block (side 1) and for a linked front block (side 2). At side 0
// one would overwrite what the front shows.
void MonochromeAdjustment::GetBHalftoning(const GenericInfos& infos)
{
    if (_side != 0) {
        _applyHalftoning(G::IT_BHalftoningSettingInfos, infos);
    }
}

void MonochromeAdjustment::GetFMonochromeContrast(const GenericInfos& infos)
{
    setSliderValue(G::IT_FMonochromeContrastSettingInfos, _resin, static_cast<const IntSettingInfos&>(infos));
}

void MonochromeAdjustment::GetBMonochromeContrast(const GenericInfos& infos)
{
    if (_side != 0) {
        setSliderValue(G::IT_BMonochromeContrastSettingInfos, _resin,
                       static_cast<const IntSettingInfos&>(infos));
    }
}

void MonochromeAdjustment::GetIFThresholdValue(const GenericInfos& infos)
{
    setSliderValue(G::IT_IFThresholdValueSettingInfos, _threshold,
                   static_cast<const IntSettingInfos&>(infos));
}

void MonochromeAdjustment::GetIBThresholdValue(const GenericInfos& infos)
{
    if (_side != 0) {
        setSliderValue(G::IT_IBThresholdValueSettingInfos, _threshold,
                       static_cast<const IntSettingInfos&>(infos));
    }
}

// No configuration counts as no colour, which leaves the hues available. For linked sides one
// colour side is enough: colour on the front and black on the back gives true.
bool MonochromeAdjustment::_sidePrintsColour() const
{
    RibbonConfig* config = _ribbonHandler != nullptr ? _ribbonHandler->getCurrentRibbonConfig() : nullptr;
    if (config == nullptr) {
        return false;
    }
    if (_side == 0) {
        return config->isRectoColor();
    }
    if (_side == 1) {
        return config->isVersoColor();
    }
    return config->isRectoColor() || config->isVersoColor();
}

void MonochromeAdjustment::ribbonConfigChanged()
{
    RibbonConfig* config = _ribbonHandler != nullptr ? _ribbonHandler->getCurrentRibbonConfig() : nullptr;
    const bool rw = _ribbonHandler != nullptr && _ribbonHandler->isRWMode();
    const bool colour = _sidePrintsColour();
    bool resin = false;
    // The resin adjustment needs a black panel on the side concerned and is hidden in RW mode.
    // With linked sides, black on the back alone is enough to show it.
    if (config != nullptr && !rw) {
        resin = _side == 0   ? config->isRectoK()
                : _side == 1 ? config->isVersoK()
                             : config->isRectoK() || config->isVersoK();
    }
    _resinLabel->setVisible(resin);
    _resin->setVisible(resin);
    setLineVisible(colour);
    _huesContainer->setVisible(!colour);
    // The method is unchanged, but the colour state may not be, and the threshold depends on both.
    setPrintableDotThrsholdVisibility(_hues->buttonGroup()->checkedId());
}

// Takes a method id, not a flag: 0 shows the threshold controls unless the side prints colour, and
// any other id hides them, including the -1 that the button group reports when nothing is checked.
void MonochromeAdjustment::setPrintableDotThrsholdVisibility(int id)
{
    const bool visible = id == kThresholdMethod && !_sidePrintsColour();
    _thresholdLabel->setVisible(visible);
    _threshold->setVisible(visible);
    _restore->setVisible(visible);
}

void MonochromeAdjustment::resetIthresholdValue()
{
    // Signals are deliberately left on here, since the slider's valueChanged is what carries the
    // new threshold to the Set signals.
    _threshold->setValue(kRestoredThreshold);
}

// Starts as side 0; connectToVerso can later move it to 2 and back.
MonochromeAdjustmentFront::MonochromeAdjustmentFront(DeviceHandler& handler, QWidget* parent)
    : MonochromeAdjustment(handler, 0, parent)
{
}

MonochromeAdjustmentBack::MonochromeAdjustmentBack(DeviceHandler& handler, QWidget* parent)
    : MonochromeAdjustment(handler, 1, parent)
{
}
