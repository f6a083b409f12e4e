/*
 * Lets the operator choose where cards enter, leave and go in error and, on printers that have
 * them, the output side to show and the specific ejection mode. Printer values arrive in the Get
 * slots; those of the trays are held in one integer each and shown by changeComboBox. An
 * operator's tray choice passes through the same function and leaves as a Set signal. While a tray
 * is on 0, the last used configuration, the printer is asked for the actual tray and a label
 * beside the combo names it. Printer values are put in the controls with signals blocked, so they
 * are not sent back as choices.
 */
#include "CardInputOutput.h"

#include "DeviceHandler.h"
#include "LayoutHelpers.h"
#include "NuvComboBox.h"
#include "NuvHelpWidgets.h"
#include "NuvMultiButtonWidget.h"
#include "NuvTranslatedControls.h"
#include "NuvVariant.h"
#include "SettingInfos.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QSignalBlocker>

#include <InfosClasses.h>

using G = GenericInfos;

namespace {

constexpr int kLastKnown = 0;
// This setting counts the opposite way to a bool: a ticked box is sent as 0, an unticked one as 1,
// and a 0 read from the printer ticks the box.
constexpr int kOn = 0;
constexpr int kOff = 1;
constexpr const char* kUnknown = "Unknown configuration";
constexpr const char* kFront = "Front side (F)";
constexpr const char* kRear = "Rear side (R)";
constexpr const char* kLowerReject = "Lower reject slot";

// The table is taken by value, so the shared static maps stay unchanged. An entry of changes
// replaces the text under the same key, or is added when the key is new.
QMap<int, const char*> replaced(QMap<int, const char*> table, const QMap<int, const char*>& changes)
{
    table.insert(changes);
    return table;
}

// The values the printer's model allows for the setting, in the model's
// order; none when the printer has no handler for it.
template <typename Infos>
QList<int> allowedOf(const DeviceHandler& handler, G::InfosType type)
{
    if (!handler.isSettingSupported(type)) {
        return {};
    }
    return Infos().getListAllowedValues(&handler);
}

} // namespace

// The trays appear here twice: the three G tray settings are the choices held by the combos, the
// three Card tray settings are what the printer reports for the labels beside them.
const QMap<G::InfosType, int> CardInputOutput::_requestedSettings = {
    {G::IT_StatusInfos, 1},
    {G::IT_GInputTraySettingInfos, 15},
    {G::IT_GOutputTraySettingInfos, 15},
    {G::IT_GRejectBoxSettingInfos, 15},
    {G::IT_CardInputTraySettingInfos, 5},
    {G::IT_CardOutputTraySettingInfos, 5},
    {G::IT_CardErrorTraySettingInfos, 5},
    {G::IT_CardOutputSideSettingInfos, 7},
    {G::IT_IG10milCardThicknessSettingInfos, 7},
};

const QMap<int, const char*> CardInputOutput::GInputValueToTrad_Combo_Map = {
    {0, "Last used configuration"}, {1, "Printer feeder"}, {2, "Automatic selection of the feeder"},
    {3, "Manual insertion"},        {4, "Output hopper"},  {5, "Bezel"},
};
const QMap<int, const char*> CardInputOutput::GOutputValueToTrad_Combo_Map = {
    {0, "Last used configuration"}, {1, "Output hopper"},     {2, "Reject box"},
    {3, "Manual ejection"},         {4, "Lower reject slot"}, {5, "Bezel"},
};
// Values 1 and 2 stand the other way round from the output table: 1 is the reject box here but the
// output hopper there, so the two tables can't be exchanged.
const QMap<int, const char*> CardInputOutput::GRejectValueToTrad_Combo_Map = {
    {0, "Last used configuration"}, {1, "Reject box"},        {2, "Output hopper"},
    {3, "Manual ejection"},         {4, "Lower reject slot"}, {5, "Bezel"},
};
// Detected trays are numbered differently from the choices: manual insertion is 2 here and 3 in
// the combo's table. A detected value must therefore be looked up in these tables, never in those
// of the combos.
const QMap<int, const char*> CardInputOutput::inputValueToTrad_Combo_Map = {
    {1, "Printer feeder"},
    {2, "Manual insertion"},
    {4, kUnknown},
    {8, kUnknown},
    {16, "Automatic selection of the feeder"},
    {32, kUnknown},
    {64, "Output hopper"},
};
const QMap<int, const char*> CardInputOutput::outputValueToTrad_Combo_Map = {
    {1, "Output hopper"}, {4, "Manual ejection"}, {8, "Reject box"},
    {64, kUnknown},       {128, kUnknown},        {256, kUnknown},
};
const QMap<int, const char*> CardInputOutput::rejectValueToTrad_Combo_Map = {
    {1, "Output hopper"}, {4, "Manual ejection"}, {8, "Reject box"}, {32, kUnknown},
    {64, kUnknown},       {128, kUnknown},        {256, kUnknown},
};

// Only the words change on a kiosk, not the values: entry 3 reads "Front side (F)" instead of
// "Manual insertion" but is still sent as 3.
QMap<int, const char*> CardInputOutput::kioskInputTexts()
{
    return replaced(GInputValueToTrad_Combo_Map, {{3, kFront}, {5, kRear}});
}

QMap<int, const char*> CardInputOutput::kioskOutputTexts()
{
    return replaced(GOutputValueToTrad_Combo_Map, {{3, kFront}, {4, kLowerReject}, {5, kRear}});
}

QMap<int, const char*> CardInputOutput::kioskRejectTexts()
{
    return replaced(GRejectValueToTrad_Combo_Map,
                    {{1, "Output hopper"}, {3, kFront}, {4, kLowerReject}, {5, kRear}});
}

QMap<int, const char*> CardInputOutput::kioskDetectedInputTexts()
{
    return replaced(inputValueToTrad_Combo_Map, {{2, kFront}, {8, kRear}, {64, kRear}});
}

// The numbering is again that of the detected trays: the lower reject slot is 8 here, while
// kioskOutputTexts has it under 4.
QMap<int, const char*> CardInputOutput::kioskDetectedOutputTexts()
{
    return replaced(outputValueToTrad_Combo_Map, {{4, kFront}, {8, kLowerReject}, {64, kRear}});
}

QMap<int, const char*> CardInputOutput::kioskDetectedErrorTexts()
{
    return replaced(rejectValueToTrad_Combo_Map, {{4, kFront}, {8, kLowerReject}, {64, kRear}});
}

CardInputOutput::CardInputOutput(DeviceHandler& handler, QWidget* parent)
    : FunctionalWidget(handler, "Card input / output", parent), _handler(handler)
{
    _advancedOnly = 1;
    CardInputOutput::setupWidget();
    // The title was first translated while the block was still a plain
    // FunctionalWidget; now its key is looked up in the block's own name.
    if (titleSection() != nullptr) {
        titleSection()->translateUi();
    }
    // Comes after setupWidget because the tray slots use the combos and labels without a null
    // check. Only the optional controls, the output side and the thin card box, are tested for
    // null.
    setConnections(_requestedSettings);
    for (NuvQComboBox* combo : {_inputCombo, _outputCombo, _rejectCombo}) {
        connect(combo, &NuvQComboBox::buttonClicked, this, &CardInputOutput::comboBoxChange);
    }
    if (_outputSideButtons != nullptr) {
        connect(_outputSideButtons, &NuvMultiButtonWidget::buttonClicked, this,
                [this](int id) { emit SetCardOutputSide(NuvVariant(id)); });
    }
    if (_thinCardCheckBox != nullptr) {
        // stateChanged also fires when code changes the box, not just on a click, so code that
        // shows a printer value has to block the box's signals.
        connect(_thinCardCheckBox, &QCheckBox::stateChanged, this, [this](int state) {
            emit SetIG10milCardThickness(NuvVariant(state == Qt::Checked ? kOn : kOff));
        });
    }
}

void CardInputOutput::setupWidget()
{
    // Asked once, and used for both the combos and the detected labels, so the two name a slot in
    // the same words.
    const bool kiosk = _handler.hasKioskTrays();
    _detectedInputTexts = kiosk ? kioskDetectedInputTexts() : inputValueToTrad_Combo_Map;
    _detectedOutputTexts = kiosk ? kioskDetectedOutputTexts() : outputValueToTrad_Combo_Map;
    _detectedErrorTexts = kiosk ? kioskDetectedErrorTexts() : rejectValueToTrad_Combo_Map;

    _inputLabel = new NuvQLabel(this, "Card input", "");
    _inputDetectedLabel = new NuvQLabel(this, kUnknown, "");
    _inputCombo = NuvQComboBox::createFromAllowedValues(
        allowedOf<GInputTraySettingInfos>(_handler, G::IT_GInputTraySettingInfos),
        kiosk ? kioskInputTexts() : GInputValueToTrad_Combo_Map, this);
    _inputCombo->setObjectName(QStringLiteral("inputCardComboBox"));
    _outputLabel = new NuvQLabel(this, "Card output", "");
    _outputDetectedLabel = new NuvQLabel(this, kUnknown, "");
    _outputCombo = NuvQComboBox::createFromAllowedValues(
        allowedOf<GOutputTraySettingInfos>(_handler, G::IT_GOutputTraySettingInfos),
        kiosk ? kioskOutputTexts() : GOutputValueToTrad_Combo_Map, this);
    _outputCombo->setObjectName(QStringLiteral("outputCardComboBox"));
    _rejectLabel = new NuvQLabel(this, "Card output in error", "");
    _rejectDetectedLabel = new NuvQLabel(this, kUnknown, "");
    _rejectCombo = NuvQComboBox::createFromAllowedValues(
        allowedOf<GRejectBoxSettingInfos>(_handler, G::IT_GRejectBoxSettingInfos),
        kiosk ? kioskRejectTexts() : GRejectValueToTrad_Combo_Map, this);
    _rejectCombo->setObjectName(QStringLiteral("outputCardErrorComboBox"));

    // The buttons and their label are created together or not at all, so a null test on the
    // buttons also answers for the label.
    if (_handler.hasCardOutputSide()) {
        _outputSideButtons =
            new NuvMultiButtonWidget({{0, "Last printed side"}, {1, "Front"}, {2, "Back"}}, this, nullptr);
        _outputSideButtons->setObjectName(QStringLiteral("cardOutputSideMultiButton"));
        _outputSideButtons->setObjectTranslator(this);
        _outputSideLabel = new NuvQLabel(this, "Card output side to show", "");
    }
    if (_handler.isSettingSupported(G::IT_IG10milCardThicknessSettingInfos)) {
        _thinCardCheckBox =
            new NuvQCheckBox(this, "QVL2_Manager_PrinterSettings_Printing_Card_SpecificEjectionMode_Lbl");
        _thinCardCheckBox->setObjectName(QStringLiteral("cardPreLoadCheckBox"));
        _thinCardHelp = new NuvHelpWidget(
            {"QVL2_Manager_PrinterSettings_Printing_Card_SpecificEjectionMode_Tooltip"}, this, nullptr, 480);
        _thinCardHelp->setObjectName(QStringLiteral("cardPreLoadHelpInfo"));
    }

    const Qt::Alignment left = Qt::AlignLeft;
    const Qt::Alignment centred = Qt::AlignVCenter;
    QWidget* trays = createGridSection({{{_inputLabel, 1, 2, left}},
                                        {{_inputCombo, 1, 1, left}, {_inputDetectedLabel, 1, 1, centred}},
                                        {{_outputLabel, 1, 2, left}},
                                        {{_outputCombo, 1, 1, left}, {_outputDetectedLabel, 1, 1, centred}},
                                        {{_rejectLabel, 1, 2, left}},
                                        {{_rejectCombo, 1, 1, left}, {_rejectDetectedLabel, 1, 1, centred}}},
                                       12, 24);
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(trays);
    // The optional sections bring their own spacing, so a printer without them gets no empty gap
    // under the trays.
    if (_thinCardCheckBox != nullptr) {
        column->addSpacing(16);
        auto* thin = new QHBoxLayout;
        thin->setContentsMargins(0, 0, 0, 0);
        thin->setSpacing(0);
        thin->addWidget(_thinCardCheckBox);
        thin->addSpacing(8);
        thin->addWidget(_thinCardHelp, 0, Qt::AlignVCenter);
        thin->addStretch();
        column->addLayout(thin);
    }
    if (_outputSideButtons != nullptr) {
        column->addSpacing(16);
        column->addWidget(createGridSection(
            {{{_outputSideLabel, 1, 2, left}}, {{_outputSideButtons, 1, 2, left}}}, 12, 24));
    }
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addLayout(column);
    // The stretch takes the spare width and keeps the column at the left.
    row->addStretch();
    mainLayout()->addLayout(row);
}

// Brings one tray's row into line with its held value; for an operator's choice it first stores
// the new value and sends it. The combo tells which tray is meant, and a null or foreign one does
// nothing. With byOperator false, the caller must have stored the value beforehand.
void CardInputOutput::changeComboBox(NuvQComboBox* combo, bool byOperator)
{
    int* held = &_inputTray;
    NuvQLabel* detected = _inputDetectedLabel;
    if (combo == _outputCombo) {
        held = &_outputTray;
        detected = _outputDetectedLabel;
    } else if (combo == _rejectCombo) {
        held = &_rejectBox;
        detected = _rejectDetectedLabel;
    } else if (combo != _inputCombo) {
        return;
    }
    // Sending is limited to the operator's choices: a value that came from the printer would
    // otherwise go straight back to it.
    if (byOperator) {
        *held = combo->getID();
        if (combo == _inputCombo) {
            emit SetGInputTray(NuvVariant(*held));
        } else if (combo == _outputCombo) {
            emit SetGOutputTray(NuvVariant(*held));
        } else {
            emit SetGRejectBox(NuvVariant(*held));
        }
    }
    // The value 0 does not say which tray is in use, so the printer is asked. The label appears at
    // once with its earlier text, and the matching GetCard slot replaces that text when the answer
    // comes. With another value, such as 3, the combo names the tray itself and the label is
    // hidden.
    if (*held == kLastKnown) {
        if (combo == _inputCombo) {
            emit AskCardInputTray();
        } else if (combo == _outputCombo) {
            emit AskCardOutputTray();
        } else {
            emit AskCardErrorTray();
        }
        detected->show();
    } else {
        detected->hide();
    }
    // Without the blocker, a buttonClicked emitted while the entry is being set would reach
    // comboBoxChange and be sent as an operator's choice.
    const QSignalBlocker blocker(combo);
    // A held value may have no entry in this combo. If 5 is held and the list stops at 3, findData
    // gives -1 and the combo is left blank rather than showing a wrong tray; the held value stays
    // 5.
    if (combo->comboBox()->findData(*held, Qt::UserRole, Qt::MatchExactly) >= 0) {
        combo->setID(*held, true);
    } else {
        combo->comboBox()->setCurrentIndex(-1);
    }
}

// One slot serves the three combos and finds the right one through sender(), so it works only when
// called by a signal. In a direct call the cast gives null and changeComboBox returns. The id is
// not needed, as the value is read from the combo.
void CardInputOutput::comboBoxChange(int /*id*/)
{
    changeComboBox(qobject_cast<NuvQComboBox*>(sender()), true);
}

// The held reference must be the same field that changeComboBox picks for this combo, because that
// function reads the value from the field and not from an argument.
void CardInputOutput::_deliverTray(const GenericInfos& infos, NuvQComboBox* combo, int& held)
{
    const auto* tray = dynamic_cast<const EnumSettingInfos*>(&infos);
    if (tray == nullptr) {
        return;
    }
    const G::InfosType type = infos.getInfosType();
    // A type missing from the map counts as already initialised, so this branch runs only for a
    // setting that was entered as false. Example: with default 0 and a known value 3, held becomes
    // 0, then 3 below, and the combo shows 3; with the value unknown, held stays 0 and the row is
    // not touched.
    if (!_initializedSettings.value(type, true)) {
        // The first delivery carries the setting's default: it is held, the
        // combo keeps its first entry. The tray handlers ask no default
        // first, so their first delivery may already carry the printer's
        // value, which would otherwise never be shown (an unchanged value
        // is not delivered again).
        _initializedSettings.insert(type, true);
        held = tray->_enumDefaultValue;
        if (!tray->_valueKnown) {
            return;
        }
    }
    held = tray->_enumValue;
    changeComboBox(combo, false);
}

void CardInputOutput::GetGInputTray(const GenericInfos& infos)
{
    _deliverTray(infos, _inputCombo, _inputTray);
}

void CardInputOutput::GetGOutputTray(const GenericInfos& infos)
{
    _deliverTray(infos, _outputCombo, _outputTray);
}

void CardInputOutput::GetGRejectBox(const GenericInfos& infos)
{
    _deliverTray(infos, _rejectCombo, _rejectBox);
}

// Sets the text only; whether the label is visible is decided in changeComboBox. An answer that
// comes after the operator has moved to another tray just updates a hidden label. Example: input
// tray 64 reads "Output hopper" on an ordinary printer and "Rear side (R)" on a kiosk.
void CardInputOutput::_showDetected(const GenericInfos& infos, NuvQLabel* label,
                                    const QMap<int, const char*>& texts)
{
    const auto* tray = dynamic_cast<const IntSettingInfos*>(&infos);
    // Without the printer's answer the label keeps what it shows.
    if (tray == nullptr || !tray->_valueKnown) {
        return;
    }
    label->setTextTR(texts.value(tray->_value, nullptr));
}

void CardInputOutput::GetCardInputTray(const GenericInfos& infos)
{
    _showDetected(infos, _inputDetectedLabel, _detectedInputTexts);
}

void CardInputOutput::GetCardOutputTray(const GenericInfos& infos)
{
    _showDetected(infos, _outputDetectedLabel, _detectedOutputTexts);
}

void CardInputOutput::GetCardErrorTray(const GenericInfos& infos)
{
    _showDetected(infos, _rejectDetectedLabel, _detectedErrorTexts);
}

void CardInputOutput::GetCardOutputSide(const GenericInfos& infos)
{
    const auto* side = dynamic_cast<const IntSettingInfos*>(&infos);
    if (_outputSideButtons == nullptr || side == nullptr || !side->_valueKnown) {
        return;
    }
    const QSignalBlocker blocker(_outputSideButtons);
    // The button ids are the setting's own values, 0 to 2. For a value without a button the lookup
    // gives null and the present choice stays.
    if (QAbstractButton* button = _outputSideButtons->buttonGroup()->button(side->_value)) {
        button->setChecked(true);
    }
}

void CardInputOutput::GetIG10milCardThickness(const GenericInfos& infos)
{
    const auto* thin = dynamic_cast<const EnumSettingInfos*>(&infos);
    if (_thinCardCheckBox == nullptr || thin == nullptr || !thin->_valueKnown) {
        return;
    }
    // setChecked emits stateChanged when the state changes, which would send the value just read
    // back to the printer.
    const QSignalBlocker blocker(_thinCardCheckBox);
    _thinCardCheckBox->setChecked(thin->_enumValue == kOn);
}

// The two conditions act separately: a printer that is off greys the output side choice, while a
// laminator hides it, on or off. Switched off and without a laminator, the row is thus visible but
// disabled.
void CardInputOutput::GetStatusInfos(const GenericInfos& infos)
{
    const auto* status = dynamic_cast<const StatusInfos*>(&infos);
    if (status == nullptr || _outputSideButtons == nullptr) {
        return;
    }
    const bool read = !status->isPrinterOFF();
    const bool laminator = status->hasLam();
    // The list type is written out because the label and the buttons are pointers to different
    // classes, from which a plain braced list could not deduce a common type.
    for (QWidget* widget : std::initializer_list<QWidget*>{_outputSideLabel, _outputSideButtons}) {
        widget->setEnabled(read);
        widget->setVisible(!laminator);
    }
}
