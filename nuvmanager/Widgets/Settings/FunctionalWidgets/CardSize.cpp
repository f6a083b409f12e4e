/*
 * Builds a settings block around one combo and keeps it in step with the printer in both
 * directions. The constructor creates the combo before it binds the setting and the click signal,
 * because both paths lead to _select, which needs it. Printer answers come in through GetPaperSize
 * and operator choices through onComboBoxChange. Both store the number in _paperSize before they
 * update the combo, and only the operator's path emits SetPaperSize.
 */
#include "CardSize.h"

#include "DeviceHandler.h"
#include "NuvComboBox.h"
#include "NuvHelpWidgets.h"
#include "NuvTranslatedControls.h"
#include "NuvVariant.h"
#include "SettingInfos.h"

#include <QBoxLayout>
#include <QSignalBlocker>

#include <InfosClasses.h>

using G = GenericInfos;

namespace {

constexpr int kJarvoFlexModel = 24;

} // namespace

const QMap<G::InfosType, int> CardSize::_requestedSettings = {
    {G::IT_PaperSizeSettingInfos, 7},
};

const QMap<int, const char*> CardSize::trad_paperSizes = {
    {0, "CR80"},
    {1, "CR80 (ISO 7810)"},
    {2, "Long card 120 x 50 mm"},
    {3, "Long card 150 x 50 mm"},
};

CardSize::CardSize(DeviceHandler& handler, QWidget* parent)
    : FunctionalWidget(handler, "JVRS2_Manager_PrinterSettings_Printing_Card_CardOptionsTitle", parent),
      _handler(handler)
{
    _advancedOnly = static_cast<int>(handler.getModel()) == kJarvoFlexModel ? 0 : 1;
    CardSize::setupWidget();
    // The title was first translated while the block was still a plain
    // FunctionalWidget; now its key is looked up in the block's own name.
    if (titleSection() != nullptr) {
        titleSection()->translateUi();
    }
    setConnections(_requestedSettings);
    connect(_paperSizeCombo, &NuvQComboBox::buttonClicked, this, &CardSize::onComboBoxChange);
}

void CardSize::setupWidget()
{
    auto* labelRow = new QHBoxLayout;
    labelRow->setContentsMargins(0, 0, 0, 0);
    labelRow->addWidget(new NuvQLabel(this, "JVRS2_Manager_PrinterSettings_Printing_Card_CardFormatLbl", ""));
    _cardSizeHelp = new NuvHelpWidget({"JVRS2_Manager_PrinterSettings_Printing_Card_CardFormatTooltip"}, this,
                                      nullptr, 480);
    _cardSizeHelp->setToolTipName(QStringLiteral("cardSizeHelp"));
    labelRow->addWidget(_cardSizeHelp);
    labelRow->addStretch();

    // The model's list is asked for only when the setting is supported; otherwise the combo is
    // built from an empty list.
    const QList<int> allowed = _handler.isSettingSupported(G::IT_PaperSizeSettingInfos)
                                   ? PaperSizeSettingInfos().getListAllowedValues(&_handler)
                                   : QList<int>();
    _paperSizeCombo = NuvQComboBox::createFromAllowedValues(allowed, trad_paperSizes, this);
    _paperSizeCombo->setObjectName(QStringLiteral("paperSizeComboBox"));
    auto* comboRow = new QHBoxLayout;
    comboRow->setContentsMargins(0, 0, 0, 0);
    comboRow->addWidget(_paperSizeCombo);
    comboRow->addStretch();

    mainLayout()->addLayout(labelRow);
    mainLayout()->addSpacing(8);
    mainLayout()->addLayout(comboRow);
    mainLayout()->addStretch();
}

void CardSize::_select(int id)
{
    // The selector's own signal is blocked; its inner combo still tells it
    // the new current item.
    const QSignalBlocker blocker(_paperSizeCombo);
    // A value without an entry clears the combo rather than leaving the old choice on show: with
    // entries 0 and 1 only, a reported 3 is not found and the index becomes -1.
    if (_paperSizeCombo->comboBox()->findData(id, Qt::UserRole, Qt::MatchExactly) >= 0) {
        _paperSizeCombo->setID(id, true);
    } else {
        _paperSizeCombo->comboBox()->setCurrentIndex(-1);
    }
}

void CardSize::GetPaperSize(const GenericInfos& infos)
{
    // An object of another class gives null and is dropped before the first-delivery flag is
    // touched.
    const auto* size = dynamic_cast<const EnumSettingInfos*>(&infos);
    if (size == nullptr) {
        return;
    }
    // A type without an entry counts as initialized, so only a stored false marks the first
    // delivery. That one puts the default in _paperSize but leaves the combo alone, so the two can
    // differ until a known value arrives.
    if (!_initializedSettings.value(G::IT_PaperSizeSettingInfos, true)) {
        _initializedSettings.insert(G::IT_PaperSizeSettingInfos, true);
        _paperSize = size->_enumDefaultValue;
        return;
    }
    // A delivery without the printer's value leaves the choice shown.
    if (!size->_valueKnown) {
        return;
    }
    _paperSize = size->_enumValue;
    _select(_paperSize);
}

void CardSize::onComboBoxChange(int id)
{
    _paperSize = id;
    emit SetPaperSize(NuvVariant(id));
    // _select blocks the selector's signal, so choosing the id again here cannot send it a second
    // time.
    _select(id);
}
