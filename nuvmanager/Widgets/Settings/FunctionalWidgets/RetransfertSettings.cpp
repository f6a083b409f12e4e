/*
 * Keeps a card type list, two speeds and a temperature in step with the printer and with the
 * profiles saved on the manager's side. _cardTypes holds what the printer reported,
 * RetransfertConfig holds the saved profiles in static data, and _currentId tells which entry the
 * sliders belong to. Ids from kFirstFixedId up are fixed types; lower ones are the custom type or
 * saved profiles, whose values can be edited. The operator's choices pass through setConfig and
 * the checkCustomAndSet methods, which send; the Get slots block signals while they update the
 * controls, so that a report is not sent back.
 */
#include "RetransfertSettings.h"

#include "DeviceHandler.h"
#include "LayoutHelpers.h"
#include "NuvComboBox.h"
#include "NuvSliderWidget.h"
#include "NuvTranslatedControls.h"
#include "NuvVariant.h"
#include "RTCustomDialogs.h"
#include "SettingInfos.h"
#include "TranslationTuple.h"

#include <nuvcommon/WindowedDialog.h>

#include <QBoxLayout>
#include <QSignalBlocker>

#include <InfosClasses.h>

using G = GenericInfos;

namespace {

// The key of the custom type in _cardTypes, matched with its case. The "Custom" entry of the list
// is a separate, translated text.
const QString kCustomName = QStringLiteral("CUSTOM");

} // namespace

const QMap<G::InfosType, int> RetransfertSettings::_requestedSettings = {
    {G::IT_StatusInfos, 1},
    {G::IT_DeviceInfos, 1},
    {G::IT_RetransfertProfils, 1},
    {G::IT_PrinterCardTypeSettingInfos, 7},
    {G::IT_RetransfertRectoSpeedSettingInfos, 7},
    {G::IT_RetransfertVersoSpeedSettingInfos, 7},
    {G::IT_RetransfertTempSettingInfos, 7},
};

RetransfertSettings::RetransfertSettings(DeviceHandler& handler, QWidget* parent)
    : FunctionalWidget(handler, "Card type & retransfer configuration", parent)
{
    RetransfertSettings::setupWidget();
    if (titleSection() != nullptr) {
        titleSection()->translateUi();
    }
    // The saved profiles are loaded before the printer is asked for anything, because its answers
    // are compared with them.
    RetransfertConfig::loadConfigs();
    translateUi();
    setConnections(_requestedSettings);

    connect(_cardTypeCombo, &NuvQComboBox::buttonClicked, this, &RetransfertSettings::setConfig);
    connect(_frontSpeed, &NuvSliderWidget::valueChanged, this,
            [this](int v) { checkCustomAndSetRetransfertRectoSpeed(NuvVariant(v)); });
    connect(_backSpeed, &NuvSliderWidget::valueChanged, this,
            [this](int v) { checkCustomAndSetRetransfertVersoSpeed(NuvVariant(v)); });
    connect(_temperature, &NuvSliderWidget::valueChanged, this,
            [this](int v) { checkCustomAndSetRetransfertTemp(NuvVariant(v)); });
    // The watcher is a static member of RetransfertConfig, so a profile change made through
    // another block refreshes this list as well.
    connect(&RetransfertConfig::_retransfertConfigsWatcher,
            &RetransfertConfigWatcher::retransfertConfigUpdated, this,
            &RetransfertSettings::populateTypeCardComboBox);
    connect(_addButton, &QPushButton::pressed, this, &RetransfertSettings::openRTCustomNameDialog);
    // Cancel arrives here too, as an empty name, which saveCustomRTSetting uses to close the
    // dialog without saving.
    connect(_nameEdit, &RTCustomNameEdit::saveName, this,
            [this](QString& name) { saveCustomRTSetting(name); });
    connect(_deleteButton, &QPushButton::pressed, _confirmDelete, &ConfirmDeleteCustomRT::displayPopup);
    connect(_confirmDelete, &ConfirmDeleteCustomRT::confirmDeletion, this,
            &RetransfertSettings::deleteAndrefresh);
}

void RetransfertSettings::setupWidget()
{
    _cardTypeCaption = new NuvQLabel(this, "Card type", "");
    _cardTypeCombo = new NuvQComboBox(this);
    _cardTypeCombo->setObjectName(QStringLiteral("retransferCardTypeComboBox"));
    _addButton = new NuvQPushButton(this, "", true);
    _addButton->setObjectName(QStringLiteral("settingButton"));
    _deleteButton = new NuvQPushButton(this, "", true);
    _deleteButton->setObjectName(QStringLiteral("settingButton"));
    QBoxLayout* main = mainLayout();
    main->addWidget(createHorizontalSection(
        nullptr, {_cardTypeCaption, _cardTypeCombo, _addButton, _deleteButton}, 12, Qt::AlignVCenter, true));
    main->addSpacing(15);

    _frontCaption = new NuvQLabel(this, "Front", "");
    _backCaption = new NuvQLabel(this, "Back", "");
    _temperatureCaption = new NuvQLabel(this, "Temperature", "");
    // These ranges serve only until showSlider replaces them with the limits and the default
    // reported by the printer.
    _frontSpeed = new NuvSliderWidget(0, 20, 10, this);
    _backSpeed = new NuvSliderWidget(0, 20, 10, this);
    _temperature = new NuvSliderWidget(1, 20, 10, this);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(
        createGridSection({{{_frontCaption, Qt::AlignLeft}, {_frontSpeed, Qt::AlignHCenter}},
                           {{_backCaption, Qt::AlignLeft}, {_backSpeed, Qt::AlignHCenter}},
                           {{_temperatureCaption, Qt::AlignLeft}, {_temperature, Qt::AlignHCenter}}},
                          12, 24));
    row->addStretch();
    main->addLayout(row);
    main->addStretch();

    // Each container must exist before its frame, which takes the pointer in its constructor. The
    // frames start without a parent and are put into their containers below.
    _nameEditDialog = new WindowedDialog(this, false, false, false, false);
    _confirmDeleteDialog = new WindowedDialog(this, false, false, false, false);
    _profilesMaxDialog = new WindowedDialog(this, false, false, false, false);
    _nameEdit = new RTCustomNameEdit(_nameEditDialog, nullptr);
    _confirmDelete = new ConfirmDeleteCustomRT(_confirmDeleteDialog, nullptr);
    _profilesMax = new RTCustomProfilsMax(_profilesMaxDialog, nullptr);
    _nameEditDialog->addWidget(_nameEdit);
    _confirmDeleteDialog->addWidget(_confirmDelete);
    _profilesMaxDialog->addWidget(_profilesMax);
}

// Finds the custom type or creates it with id 0 and zero values, so callers work even before the
// printer has reported its profiles. The reference points into _cardTypes and must not be kept
// across a reload, since GetRetransfertProfils clears the map.
retransfertCardType_s& RetransfertSettings::customType()
{
    auto it = _cardTypes.find(kCustomName);
    if (it == _cardTypes.end()) {
        it = _cardTypes.insert(kCustomName, retransfertCardType_s{0, 0, 0, 0});
    }
    return *it;
}

// Saved profiles have ids above that of the custom type and up to kMaxProfiles. With a custom id
// of 0, id 0 is therefore not a profile and cannot be deleted.
bool RetransfertSettings::isSavedProfileId(int id)
{
    return id <= kMaxProfiles && id > customType().id;
}

// Rebuilds the list in a fixed order: the printer's types without the custom one, a separator,
// "Custom", then the saved profiles. Each entry carries its id as data, which GetPrinterCardType
// searches for. _currentId must be set beforehand, as it decides what is selected at the end.
void RetransfertSettings::populateTypeCardComboBox()
{
    const QSignalBlocker blocker(_cardTypeCombo);
    _cardTypeCombo->clear();
    NuvComboBox* combo = _cardTypeCombo->comboBox();
    for (auto it = _cardTypes.cbegin(); it != _cardTypes.cend(); ++it) {
        if (it.key() != kCustomName) {
            combo->addItem(it.key(), it->id);
        }
    }
    combo->insertSeparator(combo->count());
    // Called after the loop on purpose: customType may insert into _cardTypes, which must not
    // happen while the map is being walked.
    const int customId = customType().id;
    _cardTypeCombo->addItemWithTranslation(QStringLiteral("Custom"), customId,
                                           new TranslationTuple("Custom", true));
    for (auto it = RetransfertConfig::_retransfertConfigs.cbegin();
         it != RetransfertConfig::_retransfertConfigs.cend(); ++it) {
        combo->addItem(it.key(), it->id);
    }
    // The custom values may be those of a saved profile, so compareConfig decides which id to
    // select. An id other than the custom one is kept as it is.
    if (_currentId == customId) {
        _currentId = RetransfertConfig::compareConfig(customType());
    }
    _cardTypeCombo->setID(_currentId, true);
}

void RetransfertSettings::updateButtons(int id)
{
    // A saved profile counts as custom here, so it can be saved again under another name; deleting
    // is offered for saved profiles alone.
    const bool custom = id < kFirstFixedId;
    _addButton->setEnabled(custom);
    _addButton->setVisible(_advancedMode && custom);
    const bool profile = isSavedProfileId(id);
    _deleteButton->setEnabled(profile);
    _deleteButton->setVisible(_advancedMode && profile);
}

void RetransfertSettings::setConfig(int id)
{
    setSpeedAndTemp(id, true);
}

// Applies a choice to the buttons and sliders, and with send also to the printer. For a custom or
// saved id without send, neither branch below runs: the sliders keep their values, which the
// printer reports through separate answers.
void RetransfertSettings::setSpeedAndTemp(int id, bool send)
{
    // Without these blockers each setValue below could run a checkCustomAndSet method, which would
    // send the value and, in custom mode, store half-updated slider values.
    const QSignalBlocker frontBlocker(_frontSpeed);
    const QSignalBlocker backBlocker(_backSpeed);
    const QSignalBlocker temperatureBlocker(_temperature);
    _customMode = id < kFirstFixedId;
    updateButtons(id);
    _addButton->setTradID("Save as new configuration ...");
    _deleteButton->setTradID("Delete");

    // For a fixed type only its id is sent, as the speeds and temperature shown are those the
    // printer listed for it. An id missing from _cardTypes sends nothing and leaves _currentId
    // alone.
    if (id >= kFirstFixedId) {
        for (const retransfertCardType_s& type : std::as_const(_cardTypes)) {
            if (type.id != id) {
                continue;
            }
            if (send) {
                emit SetPrinterCardType(NuvVariant(id));
            }
            _frontSpeed->setValue(type.frontSpeed);
            _backSpeed->setValue(type.backSpeed);
            _temperature->setValue(type.temperature);
            _currentId = id;
            break;
        }
    } else if (send) {
        retransfertCardType_s& custom = customType();
        // Saved profiles are looked up by the text shown in the list. An id of -1 means that no
        // profile has that name, so the entry is "Custom" itself and its stored values are used.
        const retransfertCardType_s profile =
            RetransfertConfig::getConfig(_cardTypeCombo->comboBox()->currentText());
        if (profile.id == -1) {
            _currentId = custom.id;
        } else {
            // Choosing a profile overwrites the custom values. With custom at 10, 10, 12 and a
            // profile of id 3 at 8, 9, 15, the custom type becomes 8, 9, 15 and these are sent,
            // followed by the custom id, while _currentId becomes 3.
            custom.frontSpeed = profile.frontSpeed;
            custom.backSpeed = profile.backSpeed;
            custom.temperature = profile.temperature;
            _currentId = profile.id;
        }
        emit SetRetransfertRectoSpeed(NuvVariant(custom.frontSpeed));
        emit SetRetransfertVersoSpeed(NuvVariant(custom.backSpeed));
        emit SetRetransfertTemp(NuvVariant(custom.temperature));
        _frontSpeed->setValue(custom.frontSpeed);
        _backSpeed->setValue(custom.backSpeed);
        _temperature->setValue(custom.temperature);
        // The printer knows the profiles only through its custom type, which
        // now carries the profile's values; the profile ids are the
        // manager's own and change on every load.
        emit SetPrinterCardType(NuvVariant(custom.id));
    }
    // The comparison is strict: a temperature equal to kTemperatureWarning gives no warning.
    emit showMessage(_temperature->getValue() > kTemperatureWarning);
    const bool editable = _advancedMode && id < kFirstFixedId;
    _frontSpeed->setEnabled(editable);
    _backSpeed->setEnabled(editable);
    _temperature->setEnabled(editable);
}

// Stores all three slider values in the entry being edited: the custom type if it is the current
// one, otherwise the saved profile named in the list. Callers must check _customMode first,
// because a fixed type would also end up in the second case.
void RetransfertSettings::updateCustomSubValues()
{
    int front = _frontSpeed->getValue();
    int back = _backSpeed->getValue();
    int temperature = _temperature->getValue();
    retransfertCardType_s& custom = customType();
    if (_currentId == custom.id) {
        custom.frontSpeed = front;
        custom.backSpeed = back;
        custom.temperature = temperature;
        return;
    }
    RetransfertConfig::updateCustomConfig(_cardTypeCombo->comboBox()->currentText(), front, back,
                                          temperature);
}

void RetransfertSettings::checkCustomAndSetRetransfertRectoSpeed(const NuvVariant& value)
{
    // The edit is stored before it is sent. All three sliders are stored, but only the value that
    // moved goes to the printer.
    if (_customMode) {
        updateCustomSubValues();
    }
    emit SetRetransfertRectoSpeed(value);
}

void RetransfertSettings::checkCustomAndSetRetransfertVersoSpeed(const NuvVariant& value)
{
    if (_customMode) {
        updateCustomSubValues();
    }
    emit SetRetransfertVersoSpeed(value);
}

void RetransfertSettings::checkCustomAndSetRetransfertTemp(const NuvVariant& value)
{
    if (_customMode) {
        updateCustomSubValues();
    }
    emit SetRetransfertTemp(value);
}

void RetransfertSettings::openRTCustomNameDialog()
{
    // A full list is refused before a name is asked for; isSavedProfileId would not accept an id
    // beyond kMaxProfiles either.
    if (RetransfertConfig::_retransfertConfigs.size() >= kMaxProfiles) {
        _profilesMax->displayPopup();
    } else {
        _nameEdit->displayPopup();
    }
}

void RetransfertSettings::saveCustomRTSetting(const QString& name)
{
    // The dialog closes whatever the outcome, including a cancel or a save that fails.
    _nameEdit->hidePopup();
    if (name.isEmpty()) {
        return;
    }
    if (!RetransfertConfig::saveCustomConfig(name, _frontSpeed->getValue(), _backSpeed->getValue(),
                                             _temperature->getValue())) {
        return;
    }
    // The id is read back by name and stored first, since populateTypeCardComboBox selects the
    // entry of _currentId.
    _currentId = RetransfertConfig::getConfig(name).id;
    populateTypeCardComboBox();
}

void RetransfertSettings::deleteAndrefresh()
{
    const QSignalBlocker blocker(_cardTypeCombo);
    NuvComboBox* combo = _cardTypeCombo->comboBox();
    // The name has to be read before the entry is removed, because the current text then changes
    // to that of another entry.
    const QString name = combo->currentText();
    _cardTypeCombo->removeItem(combo->currentIndex());
    RetransfertConfig::deleteCustomConfig(name);
    // The selection falls back to "Custom". The sliders are not moved and this method emits no
    // setting, so the values on show stay in place as custom ones.
    const int customId = customType().id;
    _cardTypeCombo->setID(customId, true);
    _currentId = customId;
    _customMode = true;
    updateButtons(customId);
}

void RetransfertSettings::uiAdvancedDisplay(bool advanced)
{
    FunctionalWidget::uiAdvancedDisplay(advanced);
    const bool shown = _customMode && advanced;
    _addButton->setVisible(shown);
    _deleteButton->setVisible(shown);
    // The sliders can be moved only for a custom or saved entry in the advanced display, the same
    // rule as at the end of setSpeedAndTemp.
    _frontSpeed->setEnabled(shown);
    _backSpeed->setEnabled(shown);
    _temperature->setEnabled(shown);
}

void RetransfertSettings::GetRetransfertProfils(const GenericInfos& infos)
{
    const auto* profiles = qobject_cast<const RetransfertProfils*>(&infos);
    if (profiles == nullptr) {
        return;
    }
    const QSignalBlocker blocker(_cardTypeCombo);
    // The printer's list replaces the old one entirely, so types it no longer reports disappear.
    // If it has no "CUSTOM" entry, customType creates one again on its next call.
    _cardTypes.clear();
    for (auto it = profiles->_profils.cbegin(); it != profiles->_profils.cend(); ++it) {
        _cardTypes.insert(it.key(), retransfertCardType_s{it->id, it->ss1, it->ss2, it->st});
    }
    _currentId = profiles->_activeProfilId;
    populateTypeCardComboBox();
}

void RetransfertSettings::GetPrinterCardType(const GenericInfos& infos)
{
    const auto* type = dynamic_cast<const IntSettingInfos*>(&infos);
    if (type == nullptr || !type->_valueKnown) {
        return;
    }
    const QSignalBlocker blocker(_cardTypeCombo);
    int v = type->_value;
    // The printer reports just its custom id even when a profile is in use, so compareConfig looks
    // for the entry to show. If it answers 3 for a reported custom id of 0, entry 3 is selected.
    if (v == customType().id) {
        v = RetransfertConfig::compareConfig(customType());
    } else if (v < kFirstFixedId) {
        return;
    }
    NuvComboBox* combo = _cardTypeCombo->comboBox();
    // findData gives -1 when no entry carries the id, which leaves the list without a selection.
    combo->setCurrentIndex(combo->findData(v, Qt::UserRole, Qt::MatchExactly));
    setSpeedAndTemp(v, false);
}

void RetransfertSettings::showSlider(NuvSliderWidget* slider, const GenericInfos& infos,
                                     int retransfertCardType_s::*field)
{
    const auto* setting = dynamic_cast<const IntSettingInfos*>(&infos);
    if (setting == nullptr) {
        return;
    }
    const QSignalBlocker blocker(slider);
    // The limits are set before the value so that the value is placed in the printer's range
    // rather than the previous one.
    slider->setValues(setting->_minValue, setting->_maxValue, setting->_defaultValue);
    slider->setValue(setting->_value);
    // The answer is copied into the custom type only while that is the current entry. For example,
    // a front speed of 14 then becomes its frontSpeed; with a fixed type or a profile selected,
    // the stored custom values stay untouched.
    if (_currentId == customType().id) {
        customType().*field = setting->_value;
    }
}

void RetransfertSettings::GetRetransfertRectoSpeed(const GenericInfos& infos)
{
    showSlider(_frontSpeed, infos, &retransfertCardType_s::frontSpeed);
}

void RetransfertSettings::GetRetransfertVersoSpeed(const GenericInfos& infos)
{
    showSlider(_backSpeed, infos, &retransfertCardType_s::backSpeed);
}

void RetransfertSettings::GetRetransfertTemp(const GenericInfos& infos)
{
    showSlider(_temperature, infos, &retransfertCardType_s::temperature);
    // showSlider blocks the slider's signals, so the warning has to be updated explicitly here.
    emit showMessage(_temperature->getValue() > kTemperatureWarning);
}

void RetransfertSettings::GetStatusInfos(const GenericInfos& infos)
{
    const auto* status = qobject_cast<const StatusInfos*>(&infos);
    if (status != nullptr) {
        setEnabled(!status->isPrinterOFF());
    }
}
