/*
 * Lets the operator choose a card type, a lamination mode and the speeds and temperatures of one
 * module. A chosen card type is turned into values by LaminationConfig, its name is stored in the
 * preferences and the values are emitted as Set signals. Deliveries only update the widgets and
 * their received markers; once all markers are set, the stored name selects the card type again. A
 * slider or mode change goes through _operatorChange, which also rewrites a selected saved
 * configuration. The configuration list is shared, and its watcher makes this block refill its
 * combo box after a reload.
 */
#include "LaminationSettings.h"

#include "DeviceHandler.h"
#include "LaminationConfig.h"
#include "LaminationEdit.h"
#include "LayoutHelpers.h"
#include "NuvComboBox.h"
#include "NuvSliderWidget.h"
#include "NuvTranslatedControls.h"
#include "NuvVariant.h"
#include "SettingInfos.h"

#include <nuvcommon/NuvManagerSettings.h>

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include <InfosClasses.h>

using G = GenericInfos;

namespace {

constexpr const char* kContext = "LaminationSettings";
constexpr int kSliderMin = 1;
constexpr int kSliderMax = 20;
constexpr int kSliderStart = 10;
constexpr int kGridSpacing = 12;
constexpr int kTitleTopMargin = 12;
constexpr int kTitleSpacing = 8;
constexpr int kStartMode = 2;
// Serves as the list key and as the stored preference, untranslated in both. LaminationEdit
// refuses this exact name, so a configuration saved there cannot be confused with it.
const QString kCustomName = QStringLiteral("Custom");

QLabel* textLabel(QWidget* parent, const char* key)
{
    return new NuvQLabel(parent, key, kContext);
}

// Any module other than 1 gets the second key, so callers first make sure that the module is 1 or
// 2.
NuvManagerSettings::FixedGroupSettingsKey cardTypeKey(int module)
{
    return module == 1 ? NuvManagerSettings::LaminationCardType1 : NuvManagerSettings::LaminationCardType2;
}

} // namespace

// The order is that of the list on screen; the number in each pair is the mode sent to the
// printer, so entries may be reordered but not renumbered.
const QList<std::pair<int, const char*>> LaminationSettings::kModeChoices = {
    {8, "No lamination"},
    {0, "Front side lamination"},
    {4, "Front side lamination + flip"},
    {1, "Back side lamination"},
    {5, "Back side lamination + flip"},
    {2, "Front side + back side lamination"},
    {3, "Back side + front side lamination"},
};

const QMap<G::InfosType, int> LaminationSettings::_requestedSettings = {
    {G::IT_EnabledLaminationSettingInfos, 5},
};

namespace {

// Starts from the shared map, which is defined earlier in this source file and is therefore
// initialised first. An entry of a type already present would replace its flags.
QMap<G::InfosType, int> withModule(std::initializer_list<std::pair<G::InfosType, int>> entries)
{
    QMap<G::InfosType, int> map = LaminationSettings::_requestedSettings;
    for (const auto& [type, flags] : entries) {
        map.insert(type, flags);
    }
    return map;
}

} // namespace

// Eight types with the shared one. The printer card type is requested here but not for module 2,
// which has seven.
const QMap<G::InfosType, int> Lamination1Settings::_requestedSettings =
    withModule({{G::IT_FrontLaminationSpeed1SettingInfos, 7},
                {G::IT_FrontLaminationTemp1SettingInfos, 7},
                {G::IT_BackLaminationSpeed1SettingInfos, 7},
                {G::IT_BackLaminationTemp1SettingInfos, 7},
                {G::IT_LaminationMode1SettingInfos, 7},
                {G::IT_LaminationRibbonType1SettingInfos, 5},
                {G::IT_PrinterCardTypeSettingInfos, 5}});
const QMap<G::InfosType, int> Lamination2Settings::_requestedSettings =
    withModule({{G::IT_FrontLaminationSpeed2SettingInfos, 7},
                {G::IT_FrontLaminationTemp2SettingInfos, 7},
                {G::IT_BackLaminationSpeed2SettingInfos, 7},
                {G::IT_BackLaminationTemp2SettingInfos, 7},
                {G::IT_LaminationMode2SettingInfos, 7},
                {G::IT_LaminationRibbonType2SettingInfos, 5}});

// Modes 0 and 4 laminate the front alone, 2 and 3 both sides; 1, 5 and 8 give false.
bool LaminationSettings::laminatesFront(int mode)
{
    return mode == 0 || mode == 2 || mode == 3 || mode == 4;
}

// Mode 5 is true here and false for the front, mode 2 is true for both, and mode 8 is false for
// both.
bool LaminationSettings::laminatesBack(int mode)
{
    return mode == 1 || mode == 2 || mode == 3 || mode == 5;
}

// The name map starts with the three built-in card types and Custom; populateCardTypeCmbBox adds
// saved configurations to it later. Sliders and mode are not connected here but in the subclass
// constructors, since their targets differ by module.
LaminationSettings::LaminationSettings(DeviceHandler& handler, int module, QWidget* parent)
    : FunctionalWidget(handler, kContext, "Lamination settings", parent), _module(module),
      _cardTypeNames({{0, QStringLiteral("PVC")},
                      {1, QStringLiteral("PC")},
                      {2, QStringLiteral("PET")},
                      {kCustomCardType, kCustomName}})
{
    LaminationSettings::setupWidget();
    LaminationSettings::translateUi();
    connect(_cardTypeCombo, &NuvQComboBox::buttonClicked, this, &LaminationSettings::updateConfig);
    connect(_saveButton, &QPushButton::clicked, this, &LaminationSettings::openLaminationEdit);
    connect(_deleteButton, &QPushButton::clicked, this, &LaminationSettings::deleteAndRefrech);
    // Connected before loadConfigs runs, so that the refill it brings about reaches this block as
    // well.
    connect(&LaminationConfig::_laminationConfigWatcher, &LaminationConfigWatcher::laminationConfigUpdate,
            this, &LaminationSettings::populateCardTypeCmbBox);
    // Every lamination settings block refills its list.
    LaminationConfig::loadConfigs();
}

// Creates the widgets, then lays them out. The two calls at the end go through the sliders, labels
// and buttons, so they must stay after the creation of all of these.
void LaminationSettings::setupWidget()
{
    _cardTypeLabel = textLabel(this, "Card type");
    _cardTypeCombo = new NuvQComboBox(this);
    _cardTypeCombo->setTradFixedContext(kContext);
    _cardTypeCombo->setObjectName(QStringLiteral("laminationCardType"));
    _saveButton = new QPushButton(this);
    _saveButton->setObjectName(QStringLiteral("settingButton"));
    _deleteButton = new QPushButton(this);
    _deleteButton->setObjectName(QStringLiteral("settingButton"));
    _modeLabel = textLabel(this, "Lamination mode");
    _modeCombo = new NuvQComboBox(kModeChoices, this);
    _modeCombo->setTradFixedContext(kContext);
    _modeCombo->setObjectName(QStringLiteral("laminationMode"));
    _modeCombo->translateUi();
    // The list starts on mode 2, both sides, until the printer delivers its mode.
    _modeCombo->setID(kStartMode, true);

    constexpr Qt::Alignment centred = Qt::AlignVCenter;
    auto* choiceRow = new QHBoxLayout;
    choiceRow->setContentsMargins(0, 0, 0, 0);
    choiceRow->addWidget(createGridSection({{{_cardTypeLabel, centred},
                                             {_cardTypeCombo, centred},
                                             {_saveButton, centred},
                                             {_deleteButton, centred}},
                                            {{_modeLabel, centred}, {_modeCombo, centred}}},
                                           kGridSpacing, kGridSpacing));
    choiceRow->addStretch();
    QBoxLayout* main = mainLayout();
    main->addLayout(choiceRow);

    _speedTempTitle = textLabel(this, "Speed and temperature");
    _speedTempTitle->setContentsMargins(0, kTitleTopMargin, 0, 0);
    main->addWidget(_speedTempTitle);
    main->addSpacing(kTitleSpacing);

    _speedLabel = textLabel(this, "Speed");
    _temperatureLabel = textLabel(this, "Temperature");
    _frontLabel = textLabel(this, "Front");
    _backLabel = textLabel(this, "Back");
    _frontSpeedSlider = new NuvSliderWidget(kSliderMin, kSliderMax, kSliderStart, this);
    _frontSpeedSlider->setObjectName(QStringLiteral("frontLaminationSpeed"));
    _frontTempSlider = new NuvSliderWidget(kSliderMin, kSliderMax, kSliderStart, this);
    _frontTempSlider->setObjectName(QStringLiteral("frontLaminationTemperature"));
    _backSpeedSlider = new NuvSliderWidget(kSliderMin, kSliderMax, kSliderStart, this);
    _backSpeedSlider->setObjectName(QStringLiteral("backLaminationSpeed"));
    _backTempSlider = new NuvSliderWidget(kSliderMin, kSliderMax, kSliderStart, this);
    _backTempSlider->setObjectName(QStringLiteral("backLaminationTemperature"));

    constexpr Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    constexpr Qt::Alignment middle = Qt::AlignHCenter | Qt::AlignVCenter;
    auto* valuesRow = new QHBoxLayout;
    valuesRow->setContentsMargins(0, 0, 0, 0);
    valuesRow->addWidget(createGridSection(
        {
            {{nullptr, left}, {_speedLabel, middle}, {_temperatureLabel, middle}},
            {{_frontLabel, left}, {_frontSpeedSlider, middle}, {_frontTempSlider, middle}},
            {{_backLabel, left}, {_backSpeedSlider, middle}, {_backTempSlider, middle}},
        },
        kGridSpacing, kGridSpacing));
    valuesRow->addStretch();
    main->addLayout(valuesRow);

    _applyEnabling();
    setVisibility();
}

void LaminationSettings::translateUi()
{
    // Allows a call before the buttons exist; they are created together, so testing one is enough.
    if (_saveButton == nullptr) {
        return;
    }
    _saveButton->setText(QCoreApplication::translate(kContext, "Save as new configuration ..."));
    _deleteButton->setText(QCoreApplication::translate(kContext, "Delete"));
    for (QPushButton* button : {_saveButton, _deleteButton}) {
        // Measured after the texts are set, so the minimum width fits the caption of the current
        // language.
        button->setMinimumWidth(button->sizeHint().width());
    }
}

// True once each marker has been set by its delivery; a single missing value keeps it false.
// _updateEnabled waits for this before it restores the stored card type.
bool LaminationSettings::isSettingsInit() const
{
    for (bool received : _received) {
        if (!received) {
            return false;
        }
    }
    return true;
}

// Rebuilds the list as built-in types, separator, Custom, separator, saved configurations. It
// sends nothing to the printer and does not touch the stored name, because a refill can be caused
// by another block.
void LaminationSettings::populateCardTypeCmbBox()
{
    NuvComboBox* combo = _cardTypeCombo->comboBox();
    {
        // Clearing and refilling change the current item; without the blocker such changes could
        // be taken for a choice and reach updateConfig.
        const QSignalBlocker blocker(_cardTypeCombo);
        _cardTypeCombo->clear();
        for (int id = 0; id < kCustomCardType; ++id) {
            combo->addItem(_cardTypeNames.value(id), id);
        }
        combo->insertSeparator(combo->count());
        _cardTypeCombo->addItemWithTranslation(kCustomName, _cardTypeNames.key(kCustomName),
                                               new TranslationTuple("Custom", true));
        combo->insertSeparator(combo->count());
        for (const laminationCardType_s& config : LaminationConfig::_laminationConfigs) {
            // Entries below this limit are not saved configurations; the types they stand for are
            // already listed above.
            if (config.card < kFirstConfigurationCardType) {
                continue;
            }
            // A name keeps the identifier it got when it was first listed.
            if (!_cardTypeNames.values().contains(config.name)) {
                // The number of known names serves as the next identifier: with the four starting
                // names, the first new configuration gets 4 and the next 5. Nothing here removes a
                // name, so a deleted configuration's number is not given to another one, and
                // saving the same name again finds its old number.
                _cardTypeNames.insert(int(_cardTypeNames.size()), config.name);
            }
            combo->addItem(config.name, _cardTypeNames.key(config.name));
        }
        _cardTypeCombo->translateUi();
        // The selection survives the refill; a configuration that is gone
        // (deleted, here or elsewhere) leaves Custom selected, so that no
        // later change is written under another configuration's name.
        if (combo->findData(_cardType, Qt::UserRole, Qt::MatchExactly) < 0) {
            _cardType = kCustomCardType;
        }
        _cardTypeCombo->setID(_cardType, true);
    }
    // Run even if the selection survived, because it may have fallen back to Custom, which changes
    // the buttons and sliders.
    _applyEnabling();
    setVisibility();
}

// Gives the name for the preferences. Custom is returned in its fixed spelling and not as shown,
// so the stored value does not depend on the language. An identifier that is not in the list gives
// an empty string.
QString LaminationSettings::_selectedName() const
{
    if (_cardType == kCustomCardType) {
        return kCustomName;
    }
    NuvComboBox* combo = _cardTypeCombo->comboBox();
    const int index = combo->findData(_cardType, Qt::UserRole, Qt::MatchExactly);
    return index >= 0 ? combo->itemText(index) : QString();
}

// Entry point for a real choice, from the list or after a save or delete. The identifier is stored
// first because setConfig works from _cardType.
void LaminationSettings::updateConfig(int id)
{
    _cardType = id;
    setConfig();
}

// Derives three cases from _cardType: a built-in type locks the sliders and both buttons, Custom
// allows saving, and a saved configuration allows deleting. Sliders also need the advanced
// display. _customConfigSelected, set here, later decides whether changes are written into a
// configuration, so this must run after _cardType changes.
void LaminationSettings::_applyEnabling()
{
    _customConfigSelected = _cardType >= kFirstConfigurationCardType;
    const bool builtIn = _cardType < kCustomCardType;
    const bool sliders = !builtIn && _advancedMode;
    for (NuvSliderWidget* slider : {_frontSpeedSlider, _frontTempSlider, _backSpeedSlider, _backTempSlider}) {
        slider->setEnabled(sliders);
    }
    _saveButton->setEnabled(_cardType == kCustomCardType);
    _deleteButton->setEnabled(_customConfigSelected);
}

// Applies the selected card type: looks up its values for the current film, stores its name and
// emits the values. It does not move the sliders; they follow when the printer delivers the new
// values.
void LaminationSettings::setConfig()
{
    // For a disabled module nothing is stored or sent, although updateConfig has already noted the
    // selection.
    if (!_moduleEnabled) {
        return;
    }
    _applyEnabling();
    const QString name = _selectedName();
    const laminationCardType_s config = LaminationConfig::getConfig(
        _cardType, static_cast<LaminationRibbonTypeSettingInfos::ALL_VALUES>(_ribbonType), name);
    // Before the enabled state has arrived, the stored name is left alone, so that an early choice
    // does not overwrite what _updateEnabled is to restore.
    if (_received[EnabledReceived] && (_module == 1 || _module == 2)) {
        NuvManagerSettings::setStringValue(cardTypeKey(_module), name);
    }
    if (_module == 1) {
        emit SetFrontLaminationSpeed1(NuvVariant(config.frontSpeed));
        emit SetBackLaminationSpeed1(NuvVariant(config.backSpeed));
        emit SetFrontLaminationTemp1(NuvVariant(config.frontTemperature));
        emit SetBackLaminationTemp1(NuvVariant(config.backTemperature));
        // Only a saved configuration brings its own mode; built-in types and Custom leave the
        // printer's mode as it is.
        if (_customConfigSelected) {
            emit SetLaminationMode1(NuvVariant(config.mode));
        }
    } else if (_module == 2) {
        emit SetFrontLaminationSpeed2(NuvVariant(config.frontSpeed));
        emit SetBackLaminationSpeed2(NuvVariant(config.backSpeed));
        emit SetFrontLaminationTemp2(NuvVariant(config.frontTemperature));
        emit SetBackLaminationTemp2(NuvVariant(config.backTemperature));
        if (_customConfigSelected) {
            emit SetLaminationMode2(NuvVariant(config.mode));
        }
    }
}

void LaminationSettings::_announce()
{
    if (_module == 1) {
        emit settingLam1Initialized();
    } else if (_module == 2) {
        emit settingLam2Initialized();
    }
}

void LaminationSettings::GetEnabledLamination(const GenericInfos& infos)
{
    const auto* enabled = dynamic_cast<const IntSettingInfos*>(&infos);
    if (enabled == nullptr || !enabled->_valueKnown) {
        return;
    }
    // The value is compared with the module number: 0 disables both modules, 1 enables module 1
    // only, and 2 enables both.
    _moduleEnabled = enabled->_value >= _module;
    // The printer keeps the values it has: a delivery sends nothing.
    if (_moduleEnabled) {
        _applyEnabling();
    }
    _received[EnabledReceived] = true;
    // The enabled state concerns both modules, so both signals are emitted, unlike _announce,
    // which names one.
    emit settingLam1Initialized();
    emit settingLam2Initialized();
    _updateEnabled();
}

// Common path of the eight speed and temperature slots; the caller names the slider and the marker
// that belong together. A delivery of another type or without a known value changes neither.
void LaminationSettings::_showValue(const GenericInfos& infos, NuvSliderWidget* slider, Marker marker)
{
    const auto* value = dynamic_cast<const IntSettingInfos*>(&infos);
    if (value == nullptr || !value->_valueKnown) {
        return;
    }
    {
        // Without the blocker, setValue would emit valueChanged and run _operatorChange, which
        // could rewrite the selected configuration and would send the value back.
        const QSignalBlocker blocker(slider);
        slider->setValue(value->_value);
    }
    _received[marker] = true;
    _announce();
    _updateEnabled();
}

void LaminationSettings::_showFilm(const GenericInfos& infos)
{
    const auto* film = dynamic_cast<const EnumSettingInfos*>(&infos);
    if (film == nullptr || !film->_valueKnown) {
        return;
    }
    // The next choice uses the new film; the values in force stay.
    _ribbonType = film->_enumValue;
    _received[FilmReceived] = true;
    _announce();
    _updateEnabled();
}

// Serves both modules. The mode is kept in _laminationMode as well as in the list; visibility and
// the save dialog read the kept value.
void LaminationSettings::_showMode(const GenericInfos& infos)
{
    const auto* mode = dynamic_cast<const EnumSettingInfos*>(&infos);
    if (mode == nullptr || !mode->_valueKnown) {
        return;
    }
    _modeCombo->setID(mode->_enumValue, true);
    _laminationMode = mode->_enumValue;
    _received[ModeReceived] = true;
    _announce();
    _updateEnabled();
    // Called here as well because _updateEnabled may return early, for instance while another
    // value is still awaited, and the new mode must still show or hide its rows.
    setVisibility();
}

void LaminationSettings::GetFrontLaminationSpeed1(const GenericInfos& infos)
{
    _showValue(infos, _frontSpeedSlider, FrontSpeedReceived);
}

void LaminationSettings::GetFrontLaminationTemp1(const GenericInfos& infos)
{
    _showValue(infos, _frontTempSlider, FrontTempReceived);
}

void LaminationSettings::GetBackLaminationSpeed1(const GenericInfos& infos)
{
    _showValue(infos, _backSpeedSlider, BackSpeedReceived);
}

void LaminationSettings::GetBackLaminationTemp1(const GenericInfos& infos)
{
    _showValue(infos, _backTempSlider, BackTempReceived);
}

void LaminationSettings::GetLaminationRibbonType1(const GenericInfos& infos)
{
    _showFilm(infos);
}

void LaminationSettings::GetLaminationMode1(const GenericInfos& infos)
{
    _showMode(infos);
}

// The module 2 slots use the same sliders and markers as those of module 1, since a block belongs
// to one module and requests only that module's types.
void LaminationSettings::GetFrontLaminationSpeed2(const GenericInfos& infos)
{
    _showValue(infos, _frontSpeedSlider, FrontSpeedReceived);
}

void LaminationSettings::GetFrontLaminationTemp2(const GenericInfos& infos)
{
    _showValue(infos, _frontTempSlider, FrontTempReceived);
}

void LaminationSettings::GetBackLaminationSpeed2(const GenericInfos& infos)
{
    _showValue(infos, _backSpeedSlider, BackSpeedReceived);
}

void LaminationSettings::GetBackLaminationTemp2(const GenericInfos& infos)
{
    _showValue(infos, _backTempSlider, BackTempReceived);
}

void LaminationSettings::GetLaminationRibbonType2(const GenericInfos& infos)
{
    _showFilm(infos);
}

void LaminationSettings::GetLaminationMode2(const GenericInfos& infos)
{
    _showMode(infos);
}

// Restores the card type stored in the preferences. It is tried after each delivery and does
// nothing until the last awaited value is in; from then on each further delivery selects the
// stored name again.
void LaminationSettings::_updateEnabled()
{
    if (!isSettingsInit() || (_module != 1 && _module != 2)) {
        return;
    }
    const QString name = NuvManagerSettings::getStringValue(cardTypeKey(_module));
    // With no stored name, the current selection stays.
    if (name.isEmpty()) {
        return;
    }
    if (name == kCustomName) {
        _cardType = kCustomCardType;
        _cardTypeCombo->setID(kCustomCardType, true);
    } else {
        NuvComboBox* combo = _cardTypeCombo->comboBox();
        const int index = combo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
        // The stored configuration is not in the list, for example after a deletion, so the
        // selection stays and the stored name is not changed.
        if (index < 0) {
            return;
        }
        // Identifiers are handed out anew in each block, so the preferences keep the name and the
        // number is looked up here.
        _cardType = combo->itemData(index, Qt::UserRole).toInt();
        _cardTypeCombo->setID(_cardType, true);
    }
    // Shown again, not sent: the printer already works with it.
    if (_moduleEnabled) {
        _applyEnabling();
    }
    setVisibility();
}

// Mode 5 shows the back row and the headings, mode 2 shows both rows, and mode 8 hides rows and
// headings alike. It also sets whether the sliders can be moved; where it follows _applyEnabling,
// its result is the one that stays.
void LaminationSettings::setVisibility()
{
    const bool front = laminatesFront(_laminationMode);
    const bool back = laminatesBack(_laminationMode);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{_frontLabel, _frontSpeedSlider, _frontTempSlider}) {
        widget->setVisible(front);
    }
    for (QWidget* widget : std::initializer_list<QWidget*>{_backLabel, _backSpeedSlider, _backTempSlider}) {
        widget->setVisible(back);
    }
    for (QWidget* widget : std::initializer_list<QWidget*>{_speedTempTitle, _speedLabel, _temperatureLabel}) {
        widget->setVisible(front || back);
    }
    // Reads the selection from the list instead of _cardType, so the list must already show the
    // right entry when this runs. Custom and saved configurations are editable, built-in types are
    // not.
    const bool editable = _cardTypeCombo->getID() >= kCustomCardType && _advancedMode;
    for (NuvSliderWidget* slider : {_frontSpeedSlider, _frontTempSlider, _backSpeedSlider, _backTempSlider}) {
        slider->setEnabled(editable);
    }
}

// The base call comes first because setVisibility reads _advancedMode. Saving and deleting are
// offered in the advanced display only.
void LaminationSettings::uiAdvancedDisplay(bool advanced)
{
    FunctionalWidget::uiAdvancedDisplay(advanced);
    _saveButton->setVisible(advanced);
    _deleteButton->setVisible(advanced);
    setVisibility();
}

// Writes the whole configuration, not just the value that changed, by reading the widgets. They
// must therefore already show the new value, and the list text must be the name of the
// configuration to rewrite.
void LaminationSettings::updateCustomSubValues()
{
    LaminationConfig::updateCustomConfig(
        static_cast<LaminationModeSettingInfos::ALL_VALUES>(_modeCombo->getID()),
        _cardTypeCombo->comboBox()->currentText(), _frontSpeedSlider->getValue(),
        _frontTempSlider->getValue(), _backSpeedSlider->getValue(), _backTempSlider->getValue());
}

// Common path of the ten checkCustomAndSet slots, which differ only in the signal they pass as a
// member pointer. The emit keyword expands to nothing, so the last line is an ordinary call
// through that pointer. With a built-in type or Custom selected, the value is only sent.
void LaminationSettings::_operatorChange(const NuvVariant& value,
                                         void (ConnectedQWidget::*set)(const NuvVariant&))
{
    // A slider or mode moved with a configuration of the operator's
    // selected rewrites that configuration before the printer gets it.
    if (_customConfigSelected) {
        updateCustomSubValues();
    }
    emit(this->*set)(value);
}

void LaminationSettings::checkCustomAndSetLaminationMode1(const NuvVariant& value)
{
    _operatorChange(value, &ConnectedQWidget::SetLaminationMode1);
}

void LaminationSettings::checkCustomAndSetFrontLaminationSpeed1(const NuvVariant& value)
{
    _operatorChange(value, &ConnectedQWidget::SetFrontLaminationSpeed1);
}

void LaminationSettings::checkCustomAndSetFrontLaminationTemp1(const NuvVariant& value)
{
    _operatorChange(value, &ConnectedQWidget::SetFrontLaminationTemp1);
}

void LaminationSettings::checkCustomAndSetBackLaminationSpeed1(const NuvVariant& value)
{
    _operatorChange(value, &ConnectedQWidget::SetBackLaminationSpeed1);
}

void LaminationSettings::checkCustomAndSetBackLaminationTemp1(const NuvVariant& value)
{
    _operatorChange(value, &ConnectedQWidget::SetBackLaminationTemp1);
}

void LaminationSettings::checkCustomAndSetLaminationMode2(const NuvVariant& value)
{
    _operatorChange(value, &ConnectedQWidget::SetLaminationMode2);
}

void LaminationSettings::checkCustomAndSetFrontLaminationSpeed2(const NuvVariant& value)
{
    _operatorChange(value, &ConnectedQWidget::SetFrontLaminationSpeed2);
}

void LaminationSettings::checkCustomAndSetFrontLaminationTemp2(const NuvVariant& value)
{
    _operatorChange(value, &ConnectedQWidget::SetFrontLaminationTemp2);
}

void LaminationSettings::checkCustomAndSetBackLaminationSpeed2(const NuvVariant& value)
{
    _operatorChange(value, &ConnectedQWidget::SetBackLaminationSpeed2);
}

void LaminationSettings::checkCustomAndSetBackLaminationTemp2(const NuvVariant& value)
{
    _operatorChange(value, &ConnectedQWidget::SetBackLaminationTemp2);
}

void LaminationSettings::deleteAndRefrech()
{
    // Read before the removal, because the current text changes as soon as the item is gone.
    const QString name = _cardTypeCombo->comboBox()->currentText();
    {
        // The item that takes the removed one's place is not chosen.
        const QSignalBlocker blocker(_cardTypeCombo);
        _cardTypeCombo->removeItemByText(name);
    }
    // Reloads: every block refills its list.
    LaminationConfig::deleteCustomConfig(name);
    _cardTypeCombo->setID(kCustomCardType, true);
    // The refill sends nothing, so Custom is applied explicitly: its name replaces the deleted one
    // in the preferences and its values go to the printer.
    updateConfig(kCustomCardType);
}

// Opens the name dialog with a copy of the current mode and slider values, so later deliveries do
// not alter what is saved. The dialog deletes itself on closing; a successful save comes back
// through updateAfterSave.
void LaminationSettings::openLaminationEdit()
{
    _laminationEdit =
        new LaminationEdit(this, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    _laminationEdit->_mode = _laminationMode;
    _laminationEdit->_frontSpeed = _frontSpeedSlider->getValue();
    _laminationEdit->_frontTemp = _frontTempSlider->getValue();
    _laminationEdit->_backSpeed = _backSpeedSlider->getValue();
    _laminationEdit->_backTemp = _backTempSlider->getValue();
    connect(_laminationEdit, &LaminationEdit::savedText, this, &LaminationSettings::updateAfterSave);
    // Modal without a nested event loop: nothing here waits for the result.
    _laminationEdit->setModal(true);
    _laminationEdit->show();
}

// Selects the configuration just saved. The dialog emits its signal after saving, when the list
// has been refilled, so the name can be found; if it is not listed, the selection stays.
void LaminationSettings::updateAfterSave(QString& name)
{
    NuvComboBox* combo = _cardTypeCombo->comboBox();
    const int index = combo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        return;
    }
    const int id = combo->itemData(index, Qt::UserRole).toInt();
    _cardTypeCombo->setID(id, true);
    // Setting the list entry only shows the choice; this call stores the name and sends the
    // values.
    updateConfig(id);
}

// Routes the mode list and the sliders to the module 1 signals. It is meant to run once per block,
// since a second call would double the connections and send each change twice.
void LaminationSettings::connectWidgets1()
{
    connect(_modeCombo, &NuvQComboBox::buttonClicked, this,
            [this](int mode) { checkCustomAndSetLaminationMode1(NuvVariant(mode)); });
    connect(_frontSpeedSlider, &NuvSliderWidget::valueChanged, this,
            [this](int value) { checkCustomAndSetFrontLaminationSpeed1(NuvVariant(value)); });
    connect(_frontTempSlider, &NuvSliderWidget::valueChanged, this,
            [this](int value) { checkCustomAndSetFrontLaminationTemp1(NuvVariant(value)); });
    connect(_backSpeedSlider, &NuvSliderWidget::valueChanged, this,
            [this](int value) { checkCustomAndSetBackLaminationSpeed1(NuvVariant(value)); });
    connect(_backTempSlider, &NuvSliderWidget::valueChanged, this,
            [this](int value) { checkCustomAndSetBackLaminationTemp1(NuvVariant(value)); });
}

// Same wiring for module 2; a block runs one of the two, otherwise a change would go to both
// modules.
void LaminationSettings::connectWidgets2()
{
    connect(_modeCombo, &NuvQComboBox::buttonClicked, this,
            [this](int mode) { checkCustomAndSetLaminationMode2(NuvVariant(mode)); });
    connect(_frontSpeedSlider, &NuvSliderWidget::valueChanged, this,
            [this](int value) { checkCustomAndSetFrontLaminationSpeed2(NuvVariant(value)); });
    connect(_frontTempSlider, &NuvSliderWidget::valueChanged, this,
            [this](int value) { checkCustomAndSetFrontLaminationTemp2(NuvVariant(value)); });
    connect(_backSpeedSlider, &NuvSliderWidget::valueChanged, this,
            [this](int value) { checkCustomAndSetBackLaminationSpeed2(NuvVariant(value)); });
    connect(_backTempSlider, &NuvSliderWidget::valueChanged, this,
            [this](int value) { checkCustomAndSetBackLaminationTemp2(NuvVariant(value)); });
}

// The base constructor has already created the widgets, which connectWidgets1 needs as signal
// sources.
Lamination1Settings::Lamination1Settings(DeviceHandler& handler, QWidget* parent)
    : LaminationSettings(handler, 1, parent)
{
    setConnections(_requestedSettings);
    connectWidgets1();
}

Lamination2Settings::Lamination2Settings(DeviceHandler& handler, QWidget* parent)
    : LaminationSettings(handler, 2, parent)
{
    setConnections(_requestedSettings);
    connectWidgets2();
}
