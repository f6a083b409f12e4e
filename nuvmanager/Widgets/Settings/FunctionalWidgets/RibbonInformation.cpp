/*
 * Builds the ribbon block and keeps it in step with what the printer delivers. The Get slots store
 * the selection mode, printing mode and power state in three flags, and updateRibbonInfoDisplay
 * derives what is visible and what is greyed from those flags together with the advanced display.
 * Choices of the operator travel the other way, as SetUIRibbonMode and SetGRibbonType signals. The
 * type picture comes from a private RibbonsDisplayer whose label is placed in this block's grid.
 * Widgets must exist before translation and before the settings are connected, since both use them
 * without null checks.
 */
#include "RibbonInformation.h"

#include "DeviceHandler.h"
#include "LayoutHelpers.h"
#include "NumberText.h"
#include "NuvMultiButtonWidget.h"
#include "NuvTextEdit.h"
#include "NuvTranslatedControls.h"
#include "NuvVariant.h"
#include "RibbonReal.h"
#include "RibbonsDisplayer.h"
#include "SettingInfos.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>

#include <InfosClasses.h>

#include <initializer_list>

using G = GenericInfos;

namespace {

// Button ids, not setting values: the setting counts the other way round. Automatic has id 0 and
// is written as 1, Manual has id 1 and is written as 0.
constexpr int kAutomatic = 0;
constexpr int kManual = 1;
constexpr int kRewritableMode = 1;
// Also the initial value of _ribbonTypeCode, so the block reads as "not detected" until the first
// ribbon delivery.
constexpr int kNotDetected = -1;
constexpr const char* kNotDetectedText = "Ribbon not detected";

QHBoxLayout* bareRow()
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    return row;
}

// The value of an enumerated or integer setting as delivered; false for a
// delivery that carries no value of the printer yet.
bool valueOf(const GenericInfos& infos, bool current, int& value)
{
    // Two setting classes are accepted, and each keeps separate known flags for its current and
    // its default value. The flag tested is the one for the value asked for, and the output stays
    // untouched when the result is false.
    if (const auto* setting = qobject_cast<const EnumSettingInfos*>(&infos)) {
        if (!(current ? setting->_valueKnown : setting->_defaultKnown)) {
            return false;
        }
        value = current ? setting->_enumValue : setting->_enumDefaultValue;
        return true;
    }
    if (const auto* setting = qobject_cast<const IntSettingInfos*>(&infos)) {
        if (!(current ? setting->_valueKnown : setting->_defaultKnown)) {
            return false;
        }
        value = current ? setting->_value : setting->_defaultValue;
        return true;
    }
    return false;
}

} // namespace

// Each entry here has its Get slot below; a setting added to the map needs one too.
const QMap<G::InfosType, int> RibbonInformation::_requestedSettings = {
    {G::IT_UIRibbonModeSettingInfos, 7},
    {G::IT_GRibbonTypeSettingInfos, 7},
    {G::IT_RibbonInfos, 5},
    {G::IT_GPrintingModeSettingInfos, 1},
    {G::IT_StatusInfos, 1},
};

RibbonInformation::RibbonInformation(DeviceHandler& handler, QWidget* parent)
    : FunctionalWidget(handler, "RibbonInformation", "Ribbon information", parent),
      _displayer(new RibbonsDisplayer(handler, RibbonsDisplayer::RIBBON_INFO_VALUES, false, false, nullptr))
{
    // Must come first: the translation, the Get slots and the connections below all use the
    // widgets created here.
    internalSetupWidget(handler);
    RibbonInformation::translateUi();
    setConnections(_requestedSettings);
    connect(_selectionButtons, &NuvMultiButtonWidget::buttonClicked, this,
            &RibbonInformation::handleRibbonSelectionMode);
    // The combo box ids are the ribbon type codes themselves, so the id is sent without
    // conversion.
    connect(_manualRibbons, &NuvQComboBox::buttonClicked, this,
            [this](int id) { emit SetGRibbonType(NuvVariant(id)); });
}

// The displayer was created without a parent, so Qt's deletion of children does not reach it and
// it has to be deleted by hand.
RibbonInformation::~RibbonInformation()
{
    // The ribbon picture label is this block's child by now and goes with it.
    delete _displayer;
}

void RibbonInformation::internalSetupWidget(DeviceHandler& handler)
{
    constexpr const char* kContext = "RibbonInformation";
    QBoxLayout* main = mainLayout();

    _selectionCaption = new NuvQLabel(this, "Ribbon selection", kContext);
    _selectionButtons =
        new NuvMultiButtonWidget({{kAutomatic, "Automatic"}, {kManual, "Manual"}}, this, kContext);
    _selectionButtons->setObjectName(QStringLiteral("ribbonAutoManualMultiButton"));
    _selectionNote = new NuvQLabel(this, "", kContext);
    QHBoxLayout* selection = addTitledHorizontalControls(
        main, _selectionCaption,
        {{_selectionButtons, 8, Qt::AlignTop}, {_selectionNote, 0, Qt::AlignVCenter}});
    selection->addStretch();

    main->addSpacing(8);
    _choiceCaption = new NuvQLabel(this, "Ribbon choice", kContext);
    QList<std::pair<int, TranslationTuple*>> items;
    // The list holds just the ribbons this model supports. The type code serves as item id, which
    // lets GetGRibbonType select an entry directly from the delivered value. UNKNOWN is left out
    // because it is no ribbon an operator could choose.
    const DeviceConfig::ModelRibbons& ribbons = handler.getSupportedRibbons();
    for (auto it = ribbons.cbegin(); it != ribbons.cend(); ++it) {
        if (it.key() != nuvara::Ribbon::UNKNOWN) {
            items.append(
                {int(it.key()), new TranslationTuple(RibbonReal::_toMarketingName.value(it.key()), true)});
        }
    }
    _manualRibbons = new NuvQComboBox(items, this);
    _manualRibbons->setObjectTranslator(this);
    _manualRibbons->setObjectName(QStringLiteral("manualRibbonComboBox"));
    QHBoxLayout* choice = addTitledHorizontalControls(main, _choiceCaption, {{_manualRibbons, 12}});
    choice->addStretch();

    main->addSpacing(8);
    _typeCaption = new NuvQLabel(this, "Type", kContext);
    _identificationCaption = new NuvQLabel(this, "Identification", kContext);
    _capacityCaption = new NuvQLabel(this, "Remaining capacity", kContext);
    _identificationLabel = new QLabel(this);
    _identificationLabel->setObjectName(QStringLiteral("ribbonIdentificationLabel"));
    _capacityBar = new NuvQProgressBar(this);
    _capacityBar->setRange(0, 100);
    _capacityBar->setTextVisible(false);
    _capacityBar->setMinimumWidth(200);
    _capacityBar->setValue(0);
    _capacityBar->setObjectName(QStringLiteral("remainingCapacityHigh"));
    _percentLabel = new QLabel(this);
    // Bar and percentage share one container so that they take a single grid cell and stay side by
    // side.
    auto* capacity = new QWidget(this);
    QHBoxLayout* capacityRow = bareRow();
    capacity->setLayout(capacityRow);
    capacityRow->addWidget(_capacityBar);
    capacityRow->addSpacing(6);
    capacityRow->addWidget(_percentLabel);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(18);
    grid->setVerticalSpacing(12);
    grid->addWidget(_typeCaption, 0, 0, Qt::AlignLeft);
    // The displayer keeps filling this label, but placing it in this grid makes it a child of this
    // block.
    grid->addWidget(_displayer->getRibbonTypeValueLabel(), 0, 1, Qt::AlignLeft);
    grid->addWidget(_identificationCaption, 1, 0, Qt::AlignLeft);
    grid->addWidget(_identificationLabel, 1, 1, Qt::AlignLeft);
    grid->addWidget(_capacityCaption, 2, 0, Qt::AlignLeft);
    grid->addWidget(capacity, 2, 1, Qt::AlignLeft);
    QHBoxLayout* values = bareRow();
    values->addLayout(grid);
    values->addStretch();
    main->addLayout(values);
    main->addStretch(1);
}

void RibbonInformation::translateUi()
{
    for (NuvQLabel* caption :
         {_selectionCaption, _choiceCaption, _typeCaption, _identificationCaption, _capacityCaption}) {
        caption->translateUi();
    }
    _selectionButtons->translateUi();
    // The note depends on the current mode, so it is set again here from the flag rather than
    // translated with the fixed captions.
    _selectionNote->setTextTR(_automaticSelection ? "Ribbon automatically detected by the printer"
                                                  : "Ribbon defined manually by the user");
    // Only the placeholder is a translatable text. A product code stays as the printer delivered
    // it.
    if (_ribbonTypeCode == kNotDetected) {
        _identificationLabel->setText(findTrad(kNotDetectedText));
    }
}

void RibbonInformation::uiAdvancedDisplay(bool advanced)
{
    // The base class goes first: the update reads _advancedMode, which this class never sets
    // itself.
    FunctionalWidget::uiAdvancedDisplay(advanced);
    updateRibbonInfoDisplay();
}

void RibbonInformation::handleRibbonSelectionMode(int id)
{
    // Until the printer's mode comes back.
    _selectionButtons->setEnabled(false);
    // The display follows the click at once, without waiting for the printer. Clicking Manual (id
    // 1) clears the flag, sends 0, greys the ribbon details and, in the advanced display, shows
    // the ribbon list. GetUIRibbonMode later overwrites the flag with the delivered value and
    // enables the buttons again.
    _automaticSelection = id == kAutomatic;
    emit SetUIRibbonMode(NuvVariant(id == kAutomatic ? 1 : 0));
    updateRibbonInfoDisplay();
}

void RibbonInformation::GetUIRibbonMode(const GenericInfos& infos)
{
    // An entry that is present and false means the first delivery is to be skipped: it only sets
    // the flag. A setting without an entry counts as initialized and is handled at once.
    if (!_initializedSettings.value(G::IT_UIRibbonModeSettingInfos, true)) {
        _initializedSettings[G::IT_UIRibbonModeSettingInfos] = true;
        return;
    }
    int value = 0;
    if (!valueOf(infos, true, value)) {
        return;
    }
    {
        // Keeps a button checked from code from being announced as a click, which would send the
        // delivered mode back to the printer and lock the buttons again.
        const QSignalBlocker blocker(_selectionButtons);
        _selectionButtons->setEnabled(true);
        // Any value other than 0 means automatic, so 1 checks the Automatic button and 0 the
        // Manual one.
        _automaticSelection = value != 0;
        if (QAbstractButton* button =
                _selectionButtons->buttonGroup()->button(value != 0 ? kAutomatic : kManual)) {
            button->setChecked(true);
        }
    }
    updateRibbonInfoDisplay();
}

void RibbonInformation::GetGRibbonType(const GenericInfos& infos)
{
    if (!_initializedSettings.value(G::IT_GRibbonTypeSettingInfos, true)) {
        _initializedSettings[G::IT_GRibbonTypeSettingInfos] = true;
        return;
    }
    int value = 0;
    if (!valueOf(infos, true, value)) {
        return;
    }
    // Without the blocker, selecting the delivered ribbon could be taken for a choice of the
    // operator and written back.
    const QSignalBlocker blocker(_manualRibbons);
    _manualRibbons->setID(value, false);
}

void RibbonInformation::GetRibbonInfos(const GenericInfos& infos)
{
    const auto* ribbon = qobject_cast<const RibbonInfos*>(&infos);
    if (ribbon == nullptr) {
        return;
    }
    // Stored before the branch because translateUi uses it to decide whether the placeholder must
    // be translated again.
    _ribbonTypeCode = ribbon->_type;
    if (_ribbonTypeCode == kNotDetected) {
        _identificationLabel->setText(findTrad(kNotDetectedText));
        // The last ribbon's share must not linger: the bar is emptied and the percentage hidden
        // until a ribbon is detected again.
        _capacityBar->setProgress(0);
        _percentLabel->hide();
        return;
    }
    _identificationLabel->setText(ribbon->_productCode);
    // A share beyond the bar's range would leave the bar where it was.
    _capacityBar->setProgress(qBound(0, ribbon->getRemainingPercent(), 100));
    // Read back from the bar, so that the number matches what is drawn. A reported share of 130
    // has been bounded to 100 by then, and -5 to 0.
    _percentLabel->setText(numbertext::percent(_capacityBar->value()));
    _percentLabel->show();
}

void RibbonInformation::GetGPrintingMode(const GenericInfos& infos)
{
    // The subscript creates a missing entry as false, unlike the lookups in the other slots, which
    // take a missing entry as true. While the entry is false the default value is read; afterwards
    // the current one is. The flag is set even if that first delivery turns out to carry no known
    // value.
    bool& current = _initializedSettings[G::IT_GPrintingModeSettingInfos];
    const bool readCurrent = current;
    current = true;
    int value = 0;
    if (!valueOf(infos, readCurrent, value)) {
        return;
    }
    _rewritableMode = value == kRewritableMode;
    updateRibbonInfoDisplay();
}

void RibbonInformation::GetStatusInfos(const GenericInfos& infos)
{
    const auto* status = qobject_cast<const StatusInfos*>(&infos);
    if (status == nullptr) {
        return;
    }
    _printerOff = status->isPrinterOFF();
    updateRibbonInfoDisplay();
}

void RibbonInformation::updateRibbonInfoDisplay()
{
    // The details are greyed for either reason: a manual choice dims them with the printer on, and
    // a printer that is off dims them in automatic mode.
    const bool dimmed = !_automaticSelection || _printerOff;
    for (QWidget* widget :
         std::initializer_list<QWidget*>{_displayer, _typeCaption, _identificationCaption, _capacityCaption,
                                         _identificationLabel, _capacityBar, _percentLabel}) {
        widget->setEnabled(!dimmed);
    }
    // The picture label now lives in this block, so disabling the displayer does not reach it; the
    // displayer has to grey it explicitly.
    _displayer->disableRibbonType(dimmed);

    // The list needs both conditions. In the simple display it stays hidden even if the mode is
    // manual, as do the mode buttons and their note.
    _choiceCaption->setVisible(_advancedMode && !_automaticSelection);
    _manualRibbons->setVisible(_advancedMode && !_automaticSelection);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{_selectionButtons, _selectionCaption, _selectionNote}) {
        widget->setVisible(_advancedMode);
    }
    _selectionNote->setTextTR(_automaticSelection ? "Ribbon automatically detected by the printer"
                                                  : "Ribbon defined manually by the user");
    // Hides the block as a whole, whatever was set for its parts above; isDisplayable answers from
    // the same flag.
    setVisible(!_rewritableMode);
}
