/*
 * Adjusts brightness and contrast of a card side, either with one global pair of sliders or with a
 * pair for each of the yellow, magenta and cyan panels. Slider and check box changes are sent to
 * the printer and, while a custom preset is active, also written to that preset's stored records.
 * Answers from the printer move the sliders with their signals blocked, so they are neither sent
 * back nor recorded. The member _side steers both directions: 0 is the front, 1 the back, and 2
 * the front block while it also drives the back. The six panel values share one order throughout,
 * from the slider array to the text sent.
 */
#include "ColorAdjustment.h"

#include "ColorPresetRecords.h"
#include "DeviceHandler.h"
#include "NuvSliderWidget.h"
#include "NuvTranslatedControls.h"
#include "NuvVariant.h"
#include "RibbonHandler.h"
#include "SettingInfos.h"

#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/Utils.h>

#include <QBoxLayout>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QSettings>
#include <QSignalBlocker>

using G = GenericInfos;
using namespace colorpresets;

namespace {

constexpr int kSliderWidth = 204;

// The record keys of the panel sliders, in the order the check box writes
// them.
constexpr int kSendIqlaOrder[6] = {1, 3, 5, 0, 2, 4};

QLabel* bullet(const char* path, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setPixmap(QPixmap::fromImage(QImage(QString::fromUtf8(path)))
                         .scaled(12, 12, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return label;
}

// True only when the delivery carries both the default and the current value. The cast is
// unchecked, so the caller must pass a setting's infos.
bool complete(const GenericInfos& infos)
{
    const auto& setting = static_cast<const GenericSettingInfos&>(infos);
    return setting._defaultKnown && setting._valueKnown;
}

// The entries of `merged` that `own` does not bind already.
QMap<G::InfosType, int> notIn(const QMap<G::InfosType, int>& merged, const QMap<G::InfosType, int>& own)
{
    QMap<G::InfosType, int> rest;
    for (auto it = merged.cbegin(); it != merged.cend(); ++it) {
        if (!own.contains(it.key())) {
            rest.insert(it.key(), it.value());
        }
    }
    return rest;
}

QMap<G::InfosType, int> merged(const QMap<G::InfosType, int>& a, const QMap<G::InfosType, int>& b)
{
    // Where both maps hold a key, the entry of b replaces that of a.
    QMap<G::InfosType, int> all = a;
    all.insert(b);
    return all;
}

} // namespace

// The number is a set of bits: connectToVerso uses 2 for sending and 1 for receiving answers. The
// other side's per-panel settings therefore have 6 here, so this block can send them without
// taking their answers, and the preset has 5 because it is only read.
const QMap<G::InfosType, int> ColorAdjustment::_frontRequestedSettings = {
    {G::IT_FColorBrightnessSettingInfos, 7},
    {G::IT_FColorContrastSettingInfos, 7},
    {G::IT_Color_FColorPresetSettingInfos, 5},
    {G::IT_IFIqlaSettingInfos, 7},
    {G::IT_IFSendIQLASettingInfos, 7},
    {G::IT_IBSendIQLASettingInfos, 6},
    {G::IT_IBIqlaSettingInfos, 6},
};
const QMap<G::InfosType, int> ColorAdjustment::_backRequestedSettings = {
    {G::IT_BColorBrightnessSettingInfos, 7},
    {G::IT_BColorContrastSettingInfos, 7},
    {G::IT_Color_BColorPresetSettingInfos, 5},
    {G::IT_IBIqlaSettingInfos, 7},
    {G::IT_IBSendIQLASettingInfos, 7},
    {G::IT_IFSendIQLASettingInfos, 6},
    {G::IT_IFIqlaSettingInfos, 6},
};
const QMap<G::InfosType, int> ColorAdjustment::_requestedSettings = {
    {G::IT_IGSendIQLASettingInfos, 7}, {G::IT_IGIQLABCSettingInfos, 7}, {G::IT_IGIQLABMSettingInfos, 7},
    {G::IT_IGIQLABYSettingInfos, 7},   {G::IT_IGIQLACCSettingInfos, 7}, {G::IT_IGIQLACMSettingInfos, 7},
    {G::IT_IGIQLACYSettingInfos, 7},
};
// Initialized from the maps defined above, which works because objects in one source file are
// constructed in the order of their definitions. Moved above them, it would merge maps that are
// not constructed yet.
const QMap<G::InfosType, int> ColorAdjustmentFront::_requestedSettings =
    merged(ColorAdjustment::_requestedSettings, ColorAdjustment::_frontRequestedSettings);
const QMap<G::InfosType, int> ColorAdjustmentBack::_requestedSettings =
    merged(ColorAdjustment::_requestedSettings, ColorAdjustment::_backRequestedSettings);

// Creates the sliders first, since the bindings and signal connections need them, and starts in
// global mode until an answer says otherwise. Only the side's own settings are bound here; the
// printer-wide ones are added by the derived constructors.
ColorAdjustment::ColorAdjustment(DeviceHandler& handler, int side, QWidget* parent)
    : FunctionalWidget(handler, nullptr, parent), _handler(handler), _side(side),
      _ribbonHandler(handler.getRibbonHandler())
{
    _advancedOnly = 1;
    ColorAdjustment::setupWidget();
    togglePanelsSeparatedAdjustment(false);
    setConnections(side == 1 ? _backRequestedSettings : _frontRequestedSettings);
    ColorAdjustment::translateUi();

    if (_ribbonHandler != nullptr) {
        connect(_ribbonHandler, &RibbonHandler::onConfigChanged, this, &ColorAdjustment::ribbonConfigChanged);
    }
    connect(_globalBrightness, &NuvSliderWidget::valueChanged, this, &ColorAdjustment::setGlobalLuminosity);
    connect(_globalContrast, &NuvSliderWidget::valueChanged, this, &ColorAdjustment::setGlobalContrast);
    if (_perPanel != nullptr) {
        connect(_perPanel, &QCheckBox::toggled, this, &ColorAdjustment::setSendIqla);
    }
    connect(_panels[0], &NuvSliderWidget::valueChanged, this, &ColorAdjustment::setYellowLuminosity);
    connect(_panels[1], &NuvSliderWidget::valueChanged, this, &ColorAdjustment::setYellowContrast);
    connect(_panels[2], &NuvSliderWidget::valueChanged, this, &ColorAdjustment::setMagentaLuminosity);
    connect(_panels[3], &NuvSliderWidget::valueChanged, this, &ColorAdjustment::setMagentaContrast);
    connect(_panels[4], &NuvSliderWidget::valueChanged, this, &ColorAdjustment::setCyanLuminosity);
    connect(_panels[5], &NuvSliderWidget::valueChanged, this, &ColorAdjustment::setCyanContrast);
}

void ColorAdjustment::setupWidget()
{
    const QString sideWord = _side == 1 ? QStringLiteral("back") : QStringLiteral("front");
    // Hardware family 3 does not get 0 as a panel value; its panel sliders start at 1.
    const int panelMinimum = _handler.getHardwareFamily() == 3 ? 1 : 0;
    auto slider = [this](NuvSliderWidget::SliderType kind, int minimum, const QString& name) {
        auto* s = new NuvSliderWidget(kind, minimum, 20, 10, this);
        s->setObjectName(name);
        s->setMinimumWidth(kSliderWidth);
        return s;
    };
    _globalBrightness = slider(NuvSliderWidget::Brightness, 1, sideWord + QStringLiteral("BrightnessSlider"));
    _globalContrast = slider(NuvSliderWidget::Contrast, 1, sideWord + QStringLiteral("ContrastSlider"));
    const char* const colours[3] = {"yellow", "magenta", "cyan"};
    for (int c = 0; c < 3; ++c) {
        const QString colour = QString::fromLatin1(colours[c]);
        // Each colour takes two neighbouring slots, brightness at the even index and contrast at
        // the odd one: magenta, with c = 1, gets 2 and 3. _panelText, _applyIqla and the record
        // keys depend on this order.
        _panels[2 * c] =
            slider(NuvSliderWidget::Brightness, panelMinimum, colour + QStringLiteral("BrightnessSlider"));
        _panels[2 * c + 1] =
            slider(NuvSliderWidget::Contrast, panelMinimum, colour + QStringLiteral("ContrastSlider"));
    }
    // Without support for this setting there is no check box and _perPanel stays null, so each
    // later use has to test it.
    if (_handler.isSettingSupported(G::IT_IGSendIQLASettingInfos)) {
        _perPanel = new NuvQCheckBox(this, "Adjusting the settings per panel");
        _perPanel->setObjectName(QStringLiteral("adjustPerPanelCheckBox"));
    }

    auto* globalBullet = bullet(":/icons/ymcGlobalBullet.png", this);
    auto* globalLabel = new NuvQLabel(this, "Global (YMC)", "");
    _globalRow = {globalBullet, globalLabel, _globalBrightness, _globalContrast};

    auto* box = new QHBoxLayout();
    box->setContentsMargins(0, 12, 0, 0);
    auto* grid = new QGridLayout();
    grid->addWidget(new NuvQLabel(this, "Brightness", ""), 0, 4, Qt::AlignCenter);
    grid->addWidget(new NuvQLabel(this, "Contrast", ""), 0, 6, Qt::AlignCenter);
    grid->addWidget(globalBullet, 1, 0, Qt::AlignLeft);
    grid->addWidget(globalLabel, 1, 2, Qt::AlignLeft);
    grid->addWidget(_globalBrightness, 1, 4, Qt::AlignCenter);
    grid->addWidget(_globalContrast, 1, 6, Qt::AlignCenter);
    if (_perPanel != nullptr) {
        grid->addWidget(_perPanel, 2, 0, 1, 7, Qt::AlignLeft);
    }
    const char* const bullets[3] = {":/icons/yellowBullet.png", ":/icons/magentaBullet.png",
                                    ":/icons/cyanBullet.png"};
    const char* const names[3] = {"Yellow (Y)", "Magenta (M)", "Cyan (C)"};
    for (int c = 0; c < 3; ++c) {
        auto* b = bullet(bullets[c], this);
        auto* l = new NuvQLabel(this, names[c], "");
        grid->addWidget(b, 3 + c, 0, Qt::AlignLeft);
        grid->addWidget(l, 3 + c, 2, Qt::AlignLeft);
        grid->addWidget(_panels[2 * c], 3 + c, 4, Qt::AlignCenter);
        grid->addWidget(_panels[2 * c + 1], 3 + c, 6, Qt::AlignCenter);
        // The bullet and the name are kept along with the sliders so that the whole row can be
        // hidden at once.
        _panelRows << b << l << _panels[2 * c] << _panels[2 * c + 1];
    }
    grid->setVerticalSpacing(16);
    grid->setColumnMinimumWidth(1, 12);
    grid->setColumnMinimumWidth(3, 24);
    grid->setColumnMinimumWidth(5, 36);
    grid->setColumnStretch(7, 1);
    box->addLayout(grid);
    box->addStretch(1);
    mainLayout()->addLayout(box);
    mainLayout()->addSpacing(20);
}

// The two modes are treated differently: the global row stays visible but greyed out in per-panel
// mode, while the panel rows disappear in global mode.
void ColorAdjustment::togglePanelsSeparatedAdjustment(bool perPanel)
{
    for (QWidget* w : _globalRow) {
        w->setEnabled(!perPanel);
    }
    for (QWidget* w : _panelRows) {
        w->setVisible(perPanel);
    }
}

void ColorAdjustment::ribbonConfigChanged()
{
    // Applies the last known mode again; a _globalMode of 0 means per-panel.
    togglePanelsSeparatedAdjustment(_globalMode == 0);
}

QStringList ColorAdjustment::getCustomPresetKeys() const
{
    // The index equal to the number of built-in presets is the auto-saved one. With 5 built-in
    // presets, 0 to 4 are built in, 5 gives the auto-saved groups of this printer and side, and 6
    // gives the model's custom group 6.
    if (_presetIndex == _handler.getBuiltInColorPresetCount()) {
        return autoSavedGroups(_handler.getPrinterName(), _side);
    }
    return {customGroup(_handler.getModelName(), _presetIndex)};
}

void ColorAdjustment::_writeRecord(const char* key, int value)
{
    // The auto-saved preset can name several groups, and each must get the same value.
    for (const QString& group : getCustomPresetKeys()) {
        NuvManagerSettings::setIntValue(group, QLatin1String(key), value);
    }
}

void ColorAdjustment::setGlobalLuminosity(int val)
{
    // The two tests together cover the three states of _side: 0 sends to the front only, 1 to the
    // back only, and 2 to both. The other setters use the same pair.
    if (_side != 1) {
        emit SetFColorBrightness(NuvVariant(val));
    }
    if (_side != 0) {
        emit SetBColorBrightness(NuvVariant(val));
    }
    if (_customPreset) {
        _writeRecord("colorBrightness", val);
    }
}

void ColorAdjustment::setGlobalContrast(int val)
{
    if (_side != 1) {
        emit SetFColorContrast(NuvVariant(val));
    }
    if (_side != 0) {
        emit SetBColorContrast(NuvVariant(val));
    }
    if (_customPreset) {
        _writeRecord("colorContrast", val);
    }
}

// The printer takes the six panel values as one text, so a change to one slider sends them all,
// while the preset record needs only the key of the slider that moved.
void ColorAdjustment::_panelChanged(int index)
{
    setIQLASetting();
    if (_customPreset) {
        _writeRecord(kPanelKeys[index], _panels[index]->getValue());
    }
}

void ColorAdjustment::setYellowLuminosity(int /*val*/)
{
    _panelChanged(0);
}

void ColorAdjustment::setYellowContrast(int /*val*/)
{
    _panelChanged(1);
}

void ColorAdjustment::setMagentaLuminosity(int /*val*/)
{
    _panelChanged(2);
}

void ColorAdjustment::setMagentaContrast(int /*val*/)
{
    _panelChanged(3);
}

void ColorAdjustment::setCyanLuminosity(int /*val*/)
{
    _panelChanged(4);
}

void ColorAdjustment::setCyanContrast(int /*val*/)
{
    _panelChanged(5);
}

// Joins the slider values in array order with semicolons, for example 10;12;9;10;11;10 for yellow,
// magenta and cyan, brightness before contrast in each. _applyIqla reads answers back in the same
// order.
QString ColorAdjustment::_panelText() const
{
    QStringList parts;
    for (NuvSliderWidget* slider : _panels) {
        parts << QString::number(slider->getValue());
    }
    return parts.join(QLatin1Char(';'));
}

void ColorAdjustment::setIQLASetting()
{
    const QString text = _panelText();
    if (_side != 1) {
        emit SetIFIqla(NuvVariant(text));
    }
    if (_side != 0) {
        emit SetIBIqla(NuvVariant(text));
    }
}

void ColorAdjustment::setSendIqla(bool val)
{
    // A record holds real values for one mode only, and -1 marks the values of the other.
    // Switching to per-panel sets the two global keys to -1 and stores the six sliders; switching
    // back does the reverse.
    if (_customPreset) {
        if (val) {
            _writeRecord("colorContrast", -1);
            _writeRecord("colorBrightness", -1);
            for (int index : kSendIqlaOrder) {
                _writeRecord(kPanelKeys[index], _panels[index]->getValue());
            }
        } else {
            _writeRecord("colorContrast", _globalContrast->getValue());
            _writeRecord("colorBrightness", _globalBrightness->getValue());
            for (int index : kSendIqlaOrder) {
                _writeRecord(kPanelKeys[index], -1);
            }
        }
    }
    // The setting runs opposite to the check box: 0 means per-panel and 1 means global.
    // _applySendIqla reads it the same way.
    const int value = val ? 0 : 1;
    if (_side != 1) {
        emit SetIFSendIQLA(NuvVariant(value));
    }
    if (_side != 0) {
        emit SetIBSendIQLA(NuvVariant(value));
    }
}

// Saves the current adjustment under the given preset number, whichever preset is active, and
// sends nothing to the printer. It follows the same -1 convention as setSendIqla, and a block
// without the check box is saved as global.
void ColorAdjustment::setSettings4CustomPreset(int preset)
{
    const QString group = customGroup(_handler.getModelName(), preset);
    const bool perPanel = _perPanel != nullptr && _perPanel->isChecked();
    for (int i = 0; i < 6; ++i) {
        NuvManagerSettings::setIntValue(group, QLatin1String(kPanelKeys[i]),
                                        perPanel ? _panels[i]->getValue() : -1);
    }
    NuvManagerSettings::setIntValue(group, QStringLiteral("colorBrightness"),
                                    perPanel ? -1 : _globalBrightness->getValue());
    NuvManagerSettings::setIntValue(group, QStringLiteral("colorContrast"),
                                    perPanel ? -1 : _globalContrast->getValue());
}

bool ColorAdjustment::_firstAnswer(G::InfosType type)
{
    // The index operator adds a missing type as false, so a type never seen before counts as a
    // first answer. The call also marks it as taken, so ask just once for each delivery.
    bool& taken = _initializedSettings[type];
    if (taken) {
        return false;
    }
    taken = true;
    return true;
}

void ColorAdjustment::setSliderValue(G::InfosType type, NuvSliderWidget* slider,
                                     const IntSettingInfos& answer)
{
    // Without the blocker, the slider's signal would run the global setters, which send the value
    // back and overwrite the custom preset's record.
    const QSignalBlocker quiet(slider);
    // The first answer sets up the slider's range and default, and its current value is not used;
    // later answers only move the slider.
    if (!_firstAnswer(type)) {
        slider->setValue(answer._value);
        return;
    }
    // While the front drives both sides, the sliders belong to the front. The back's first answer
    // is still marked as taken but must not replace the front's range and default.
    const bool backWhileLinked = _side == 2 && (type == G::IT_BColorBrightnessSettingInfos ||
                                                type == G::IT_BColorContrastSettingInfos);
    if (!backWhileLinked) {
        slider->setValues(answer._minValue, answer._maxValue, answer._defaultValue);
    }
}

void ColorAdjustment::setSliderValueIqla(NuvSliderWidget* slider, int value)
{
    const QSignalBlocker quiet(slider);
    slider->setValue(value);
}

void ColorAdjustment::GetFColorBrightness(const GenericInfos& infos)
{
    setSliderValue(G::IT_FColorBrightnessSettingInfos, _globalBrightness,
                   static_cast<const IntSettingInfos&>(infos));
}

void ColorAdjustment::GetBColorBrightness(const GenericInfos& infos)
{
    // An unlinked front block ignores the back's answers and leaves their first-answer mark
    // untouched, so the first one after linking is still recognised.
    if (_side != 0) {
        setSliderValue(G::IT_BColorBrightnessSettingInfos, _globalBrightness,
                       static_cast<const IntSettingInfos&>(infos));
    }
}

void ColorAdjustment::GetFColorContrast(const GenericInfos& infos)
{
    setSliderValue(G::IT_FColorContrastSettingInfos, _globalContrast,
                   static_cast<const IntSettingInfos&>(infos));
}

void ColorAdjustment::GetBColorContrast(const GenericInfos& infos)
{
    if (_side != 0) {
        setSliderValue(G::IT_BColorContrastSettingInfos, _globalContrast,
                       static_cast<const IntSettingInfos&>(infos));
    }
}

// Takes a side's panel text. The first answer is only noted, a text that parses moves the six
// sliders, and one that does not parse leaves them as they are. An empty text means the side has
// no values of its own, so the printer-wide values are composed and sent to it.
void ColorAdjustment::_applyIqla(G::InfosType type, const GenericInfos& infos, bool front)
{
    if (_firstAnswer(type)) {
        return;
    }
    const QString& text = static_cast<const StringSettingInfos&>(infos)._value;
    if (!text.isEmpty()) {
        if (const auto values = parseIqla(text)) {
            for (int i = 0; i < 6; ++i) {
                setSliderValueIqla(_panels[i], (*values)[i]);
            }
        }
        return;
    }
    QStringList parts;
    for (int value : _globals) {
        // One negative slot stops the composition, so a partly filled set is never sent. Six
        // values of 10 would go out as 10;10;10;10;10;10.
        if (value < 0) {
            return;
        }
        parts << QString::number(value);
    }
    const NuvVariant composed(parts.join(QLatin1Char(';')));
    if (front) {
        emit SetIFIqla(composed);
    } else {
        emit SetIBIqla(composed);
    }
}

void ColorAdjustment::GetIFIqla(const GenericInfos& infos)
{
    _applyIqla(G::IT_IFIqlaSettingInfos, infos, true);
}

void ColorAdjustment::GetIBIqla(const GenericInfos& infos)
{
    _applyIqla(G::IT_IBIqlaSettingInfos, infos, false);
}

// Keeps one printer-wide value and asks both sides for their panel text again. If a side answers
// with an empty text, _applyIqla can try to compose it with the slot just filled.
void ColorAdjustment::_keepGlobal(int index, const GenericInfos& infos)
{
    _globals[index] = static_cast<const IntSettingInfos&>(infos)._value;
    emit AskIFIqla();
    emit AskIBIqla();
}

void ColorAdjustment::GetIGIQLABY(const GenericInfos& infos)
{
    // The slots follow the order of the panel sliders, since _applyIqla joins them without
    // rearranging.
    _keepGlobal(0, infos);
}

void ColorAdjustment::GetIGIQLACY(const GenericInfos& infos)
{
    _keepGlobal(1, infos);
}

void ColorAdjustment::GetIGIQLABM(const GenericInfos& infos)
{
    _keepGlobal(2, infos);
}

void ColorAdjustment::GetIGIQLACM(const GenericInfos& infos)
{
    _keepGlobal(3, infos);
}

void ColorAdjustment::GetIGIQLABC(const GenericInfos& infos)
{
    _keepGlobal(4, infos);
}

void ColorAdjustment::GetIGIQLACC(const GenericInfos& infos)
{
    _keepGlobal(5, infos);
}

void ColorAdjustment::_applySendIqla(const GenericInfos& infos)
{
    // An incomplete delivery must not be read as a mode, so the check box and the rows stay as
    // they are.
    if (!complete(infos)) {
        return;
    }
    const bool perPanel = static_cast<const EnumSettingInfos&>(infos)._enumValue == 0;
    if (_perPanel != nullptr) {
        // Blocked because a toggled signal would run setSendIqla, which sends the mode back and
        // rewrites the preset's records.
        const QSignalBlocker quiet(_perPanel);
        _perPanel->setChecked(perPanel);
    }
    _globalMode = perPanel ? 0 : 1;
    togglePanelsSeparatedAdjustment(perPanel);
}

void ColorAdjustment::GetIFSendIQLA(const GenericInfos& infos)
{
    _applySendIqla(infos);
}

void ColorAdjustment::GetIBSendIQLA(const GenericInfos& infos)
{
    _applySendIqla(infos);
}

void ColorAdjustment::GetIGSendIQLA(const GenericInfos& infos)
{
    if (!complete(infos)) {
        return;
    }
    // Only a printer-wide value of 0, meaning per-panel, is moved, and only while the
    // UpdateColorPresets application setting is off.
    if (Utils::appSettings()->value(QStringLiteral("ColorPresets/UpdateColorPresets"), false).toBool() ||
        static_cast<const EnumSettingInfos&>(infos)._enumValue != 0) {
        return;
    }
    // The printer-wide switch moves to the sides.
    emit SetIFSendIQLA(NuvVariant(0));
    emit SetIBSendIQLA(NuvVariant(0));
    // Setting the printer-wide switch to 1 ends the move: when that value is delivered, the test
    // above returns and nothing is sent again.
    emit SetIGSendIQLA(NuvVariant(1));
}

void ColorAdjustment::_presetChanged(const GenericInfos& infos, bool front)
{
    // The index and the custom flag are set before anything is asked, so later slider changes are
    // recorded under the new preset, or not at all if it is built in.
    _presetIndex = static_cast<const IntSettingInfos&>(infos)._value;
    _customPreset = _presetIndex >= _handler.getBuiltInColorPresetCount();
    if (front) {
        // Another preset can bring other values, so those of the side concerned are all read
        // again.
        emit AskFColorBrightness();
        emit AskFColorContrast();
        emit AskIFIqla();
        emit AskIFSendIQLA();
    } else {
        emit AskBColorBrightness();
        emit AskBColorContrast();
        emit AskIBIqla();
        emit AskIBSendIQLA();
    }
}

void ColorAdjustment::GetColor_FColorPreset(const GenericInfos& infos)
{
    _presetChanged(infos, true);
}

void ColorAdjustment::GetColor_BColorPreset(const GenericInfos& infos)
{
    _presetChanged(infos, false);
}

// Links the back to this front block, or releases it. Linking lets the back's answers in and then
// copies the front's present adjustment to the back; unlinking stops those answers and sends
// nothing.
void ColorAdjustment::connectToVerso(bool toDisconnect)
{
    const G::InfosType back[] = {G::IT_BColorBrightnessSettingInfos, G::IT_BColorContrastSettingInfos,
                                 G::IT_IBIqlaSettingInfos, G::IT_IBSendIQLASettingInfos};
    if (toDisconnect) {
        // With _side back at 0 the setters no longer send to the back, even though the sending
        // bindings remain.
        _side = 0;
        for (G::InfosType type : back) {
            disconnectSetting(_handler, type, 1);
        }
        return;
    }
    _side = 2;
    // The front block binds the back's per-panel settings for sending
    // already, and unlinking keeps the sending part: each is bound once.
    for (G::InfosType type : back) {
        connectSetting(_handler, type, 1, true);
    }
    // The back's global pair is not in the front's own map, so its sending part is added at the
    // first link and kept. Adding it at each link would send every change more than once.
    if (!_backSetBound) {
        connectSetting(_handler, G::IT_BColorBrightnessSettingInfos, 2, true);
        connectSetting(_handler, G::IT_BColorContrastSettingInfos, 2, true);
        _backSetBound = true;
    }
    // The back takes over what the front shows now: the global pair, then the mode, then the panel
    // text. Without the check box the mode sent is 1, global.
    emit SetBColorBrightness(NuvVariant(_globalBrightness->getValue()));
    emit SetBColorContrast(NuvVariant(_globalContrast->getValue()));
    emit SetIBSendIQLA(NuvVariant(_perPanel != nullptr && _perPanel->isChecked() ? 0 : 1));
    emit SetIBIqla(NuvVariant(_panelText()));
}

ColorAdjustmentFront::ColorAdjustmentFront(DeviceHandler& handler, QWidget* parent)
    : ColorAdjustment(handler, 0, parent)
{
    // The side's own settings are bound already: binding them again would
    // send every change twice.
    setConnections(notIn(_requestedSettings, ColorAdjustment::_frontRequestedSettings));
}

ColorAdjustmentBack::ColorAdjustmentBack(DeviceHandler& handler, QWidget* parent)
    : ColorAdjustment(handler, 1, parent)
{
    // Leaves just the printer-wide settings to bind, because the base constructor has already
    // bound the back's own map.
    setConnections(notIn(_requestedSettings, ColorAdjustment::_backRequestedSettings));
}
