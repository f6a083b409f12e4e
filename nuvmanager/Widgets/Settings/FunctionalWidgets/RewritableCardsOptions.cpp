/*
 * Lets the operator switch the printer between D2T2 and rewrite printing and choose the rewritable
 * card type, keeping a separate duplex choice for each mode in the preferences. A click on a mode
 * first checks the ribbon state from the last status, with a dialog if needed, then sends a
 * command; the mode setting is written only after that command succeeds. When the printer then
 * delivers the changed mode, the block asks for the duplex value, and GetDuplex answers by
 * restoring the one remembered for the new mode. Outside a switch, each known duplex value is
 * saved for the current mode instead.
 */
#include "RewritableCardsOptions.h"

#include "DeviceHandler.h"
#include "InfosHandler.h"
#include "LayoutHelpers.h"
#include "NuvMultiButtonWidget.h"
#include "NuvTranslatedControls.h"
#include "NuvVariant.h"
#include "RibbonCheckWidget.h"
#include "SettingInfos.h"

#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/WindowedDialog.h>
#include <nuvcore/Log.h>

#include <QAbstractButton>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QLabel>
#include <QSignalBlocker>

#include <InfosClasses.h>

using G = GenericInfos;

namespace {

// The mode values are also the button ids in kPrintingModeTexts and the digits sent in the
// command.
constexpr int kD2T2 = 0;
constexpr int kRewrite = 1;
// The only card type that goes with duplex 1; choosing any other one gives duplex 0. It is left
// whenever the printer cannot flip the card or rewrite mode runs with duplex 0, and kFirstCard
// takes its place.
constexpr int kCustomDuplex = 3;
constexpr int kFirstCard = 0;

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

// The line is a parameter because __LINE__ written in here would give this helper's line for every
// message.
auto debugLog(int line)
{
    return nuvcore::LogMessage("NuvManager", Poco::Message::PRIO_DEBUG, __FILE__, line);
}

// The delivered enum value: the default one on the first delivery after
// binding (which then counts as taken), the current one afterwards.
int enumValueOf(const EnumSettingInfos& setting, QMap<G::InfosType, bool>& initialized, bool* current)
{
    const G::InfosType type = setting.getInfosType();
    // A type absent from the map counts as initialized and gives the current value. A bound type
    // marked false gives its default once, with *current false, then the current value from the
    // second delivery on.
    if (initialized.value(type, true)) {
        *current = true;
        return setting._enumValue;
    }
    initialized.insert(type, true);
    *current = false;
    return setting._enumDefaultValue;
}

} // namespace

const QMap<G::InfosType, int> RewritableCardsOptions::_requestedSettings = {
    {G::IT_DeviceInfos, 1},
    {G::IT_StatusInfos, 1},
    {G::IT_DuplexSettingInfos, 7},
    {G::IT_GRwCardSettingInfos, 15},
    {G::IT_GPrintingModeSettingInfos, 15},
    {G::IT_IBRwCustomSettingInfos, 7},
    {G::IT_IFRwCustomSettingInfos, 7},
    {G::IT_SendCmdSetPrintingMode, 4},
};

const QMap<int, const char*> RewritableCardsOptions::kPrintingModeTexts = {
    {0, "D2T2 printing"},
    {1, "Rewrite"},
};

const QMap<int, const char*> RewritableCardsOptions::kCardTypeTexts = {
    {0, "Nuvara rewritable cards (C7342 - Black)"},
    {1, "Nuvara rewritable cards (C7341 - Blue)"},
    {2, "Custom rewritable cards (Front)"},
    {3, "Custom rewritable cards (Front & Back)"},
};

// The widgets are built before the settings are bound, because the Get slots use _printingMode and
// _cardType without a null check.
RewritableCardsOptions::RewritableCardsOptions(DeviceHandler& handler, QWidget* parent)
    : FunctionalWidget(handler, "Options for rewritable cards", parent), _handler(handler)
{
    _advancedOnly = 1;
    RewritableCardsOptions::setupWidget();
    // The title was first translated while the block was still a plain
    // FunctionalWidget; now its key is looked up in the block's own name.
    if (titleSection() != nullptr) {
        titleSection()->translateUi();
    }
    RewritableCardsOptions::translateUi();
    setConnections(_requestedSettings);
    // The cast gives null when the printer has no such command handler. _commandConnected then
    // stays false and _sendPrintingMode sends nothing.
    if (auto* commands = qobject_cast<NotCachedInfosHandler*>(
            handler.getInfosHandlerContainer().getInfosHandler(G::IT_SendCmdSetPrintingMode))) {
        connect(this, &RewritableCardsOptions::sendCommand, commands, &InfosHandler::sendCommand);
        _commandConnected = true;
    }
    connectWidgets();
}

void RewritableCardsOptions::setupWidget()
{
    _printingModeLabel = new QLabel(this);
    _printingModeLabel->setObjectName(QStringLiteral("printModeLabel"));
    _printingMode = NuvMultiButtonWidget::createFromAllowedValues(
        allowedOf<GPrintingModeSettingInfos>(_handler, G::IT_GPrintingModeSettingInfos), kPrintingModeTexts,
        this);
    _printingMode->setObjectName(QStringLiteral("printModeMultiButton"));
    mainLayout()->addWidget(
        createHorizontalSection(_printingModeLabel, {_printingMode}, 8, Qt::AlignTop, true));
    mainLayout()->addSpacing(16);

    _cardTypeLabel = new QLabel(this);
    _cardTypeLabel->setObjectName(QStringLiteral("cardTypeLabel"));
    _cardType = NuvQComboBox::createFromAllowedValues(
        allowedOf<GRwCardSettingInfos>(_handler, G::IT_GRwCardSettingInfos), kCardTypeTexts, this);
    _cardType->setObjectName(QStringLiteral("cardTypeComboBox"));
    // Shown by GetGPrintingMode only while the mode is rewrite.
    _cardTypeLabel->setVisible(false);
    _cardType->setVisible(false);
    _cardTypeSection = createHorizontalSection(nullptr, {_cardTypeLabel, _cardType}, 8, Qt::AlignVCenter, true);
    mainLayout()->addWidget(_cardTypeSection);
}

void RewritableCardsOptions::translateUi()
{
    if (_printingModeLabel != nullptr) {
        _printingModeLabel->setText(tr("Printing mode"));
    }
    if (_cardTypeLabel != nullptr) {
        _cardTypeLabel->setText(tr("Card type"));
    }
}

void RewritableCardsOptions::connectWidgets()
{
    connect(_printingMode, &NuvMultiButtonWidget::buttonClicked, this, &RewritableCardsOptions::setGPrintingMode);
    connect(_cardType, &NuvQComboBox::buttonClicked, this, &RewritableCardsOptions::rwCardTypeChanged);
}

// Keeps the ribbon state for setGPrintingMode and for the ribbon dialog, which reads it again on
// OK, so a status arriving while the dialog is open counts. The mode cannot be changed while the
// printer is off.
void RewritableCardsOptions::GetStatusInfos(const GenericInfos& infos)
{
    const auto* status = dynamic_cast<const StatusInfos*>(&infos);
    if (status == nullptr) {
        return;
    }
    _ribbonMustBeRemoved = status->doRibbonMustBeRemove();
    _hasNoRibbon = status->hasNoRibbon();
    _printingMode->setEnabled(!status->isPrinterOFF());
}

void RewritableCardsOptions::GetDeviceInfos(const GenericInfos& infos)
{
    const auto* device = dynamic_cast<const DeviceInfos*>(&infos);
    if (device == nullptr) {
        return;
    }
    // Without a flip station the front and back type is hidden, and a selection already on it
    // moves to the first card type.
    _cardType->setItemVisible(kCustomDuplex, device->_hasFlip);
    if (!device->_hasFlip && _cardType->getID() == kCustomDuplex) {
        _cardType->setID(kFirstCard, false);
    }
}

// Shows the delivered mode and works out whether it is a real switch. With a default of 0 and a
// printer value of 1, the first delivery gives 0 and the second 1, yet neither is a switch because
// no current value had been seen before. A later delivery of 0 is one, and starts the duplex
// restore.
void RewritableCardsOptions::GetGPrintingMode(const GenericInfos& infos)
{
    const auto* setting = dynamic_cast<const EnumSettingInfos*>(&infos);
    if (setting == nullptr) {
        return;
    }
    const QSignalBlocker blocker(_printingMode);
    // The old mode and flag are read before they are overwritten below; the switch test compares
    // against them.
    const int previous = _gPrintingMode;
    const bool wasSet = _printingModeSet;
    bool current = false;
    const int value = enumValueOf(*setting, _initializedSettings, &current);
    if (current) {
        _printingModeSet = true;
    }
    _gPrintingMode = value;
    _checkMode(value);
    _cardTypeLabel->setVisible(value == kRewrite);
    _cardType->setVisible(value == kRewrite);
    debugLog(__LINE__).log() << "[RewritableCardsOptions::GetGPrintingMode] tmpPrnMode=" << previous
                             << " _gPrintingMode=" << value << " printingModeWasSet=" << wasSet
                             << " _printingModeSet=" << _printingModeSet;
    if (wasSet && previous != value) {
        // Set before asking, so that GetDuplex takes the answer as the moment to restore and does
        // not save the old mode's duplex under the new mode.
        _printingModeSwitched = true;
        emit AskDuplex();
    } else {
        _printingModeSwitched = false;
    }
}

void RewritableCardsOptions::GetGRwCard(const GenericInfos& infos)
{
    const auto* setting = dynamic_cast<const EnumSettingInfos*>(&infos);
    if (setting == nullptr) {
        return;
    }
    // Default and current values are shown alike here, so the flag is not read.
    bool current = false;
    _cardType->setID(enumValueOf(*setting, _initializedSettings, &current), true);
}

// Has two roles. After a mode switch the delivered value still belongs to the old mode, so it is
// ignored and the value saved for the new mode is written. Otherwise the delivered value is the
// one in use and is saved for the current mode.
void RewritableCardsOptions::GetDuplex(const GenericInfos& infos)
{
    const auto* setting = dynamic_cast<const EnumSettingInfos*>(&infos);
    if (setting == nullptr) {
        return;
    }
    const int duplex = setting->_enumValue;
    const int mode = _gPrintingMode;
    debugLog(__LINE__).log() << "[RewritableCardsOptions::GetDuplex] value=" << duplex
                             << " _gPrintingMode=" << mode << " _printingModeSwitched=" << _printingModeSwitched;
    // A delivery without the printer's value has nothing to keep or to
    // restore against; the switch waits for the next one.
    if (!setting->_valueKnown) {
        return;
    }
    const QString printer = _handler.getDeviceName();
    if (_printingModeSwitched) {
        // Cleared before anything is emitted, so the delivery that follows is handled as an
        // ordinary one and saved.
        _printingModeSwitched = false;
        if (mode != kD2T2 && mode != kRewrite) {
            return;
        }
        const auto key = mode == kD2T2 ? NuvManagerSettings::DuplexModeD2T2 : NuvManagerSettings::DuplexModeRW;
        // With nothing saved for this mode yet, the printer's value is asked once more. The switch
        // flag is already cleared, so that answer becomes the mode's first saved value.
        if (!NuvManagerSettings::isUsableName(printer) || !NuvManagerSettings::exists(printer, key)) {
            emit AskDuplex();
            return;
        }
        const int saved = NuvManagerSettings::getIntValue(printer, key);
        debugLog(__LINE__).log() << (mode == kD2T2 ? "[RewritableCardsOptions::GetDuplex] SetDuplex from "
                                                     "d2t2DuplexMode --> "
                                                   : "[RewritableCardsOptions::GetDuplex] SetDuplex from "
                                                     "rwDuplexMode --> ")
                                 << saved;
        // Any saved value other than 0 is written as 1.
        emit SetDuplex(NuvVariant(saved != 0 ? 1 : 0));
        // Single-sided rewriting does not fit the front and back card type, so the list falls back
        // to the first one.
        if (mode == kRewrite && saved == 0 && _cardType->getID() == kCustomDuplex) {
            _cardType->setID(kFirstCard, false);
        }
        return;
    }
    if (mode == kD2T2) {
        debugLog(__LINE__).log() << "[RewritableCardsOptions::GetDuplex] set d2t2DuplexMode from Duplex --> "
                                 << duplex;
        _rememberDuplex(NuvManagerSettings::DuplexModeD2T2, duplex);
    } else if (mode == kRewrite) {
        debugLog(__LINE__).log() << "[RewritableCardsOptions::GetDuplex] set rwDuplexMode from Duplex --> "
                                 << duplex;
        _rememberDuplex(NuvManagerSettings::DuplexModeRW, duplex);
        // Same rule as after a restore: duplex 0 in rewrite mode moves the list off the front and
        // back type.
        if (duplex == 0 && _cardType->getID() == kCustomDuplex) {
            _cardType->setID(kFirstCard, false);
        }
    }
}

void RewritableCardsOptions::GetIFRwCustom(const GenericInfos& infos)
{
    const auto* setting = dynamic_cast<const StringSettingInfos*>(&infos);
    if (setting == nullptr) {
        return;
    }
    // Marked as initialized at once because this slot does not treat the first delivery
    // differently: the name is compared on every delivery.
    _initializedSettings.insert(infos.getInfosType(), true);
    // Written only when the printer holds another name: the write comes
    // back as a delivery of the name itself.
    if (setting->_valueKnown && setting->_value != QLatin1String(kFrontBitmapName)) {
        emit SetIFRwCustom(NuvVariant(QString::fromLatin1(kFrontBitmapName)));
    }
}

void RewritableCardsOptions::GetIBRwCustom(const GenericInfos& infos)
{
    const auto* setting = dynamic_cast<const StringSettingInfos*>(&infos);
    if (setting == nullptr) {
        return;
    }
    // Works like the front slot, with the back bitmap's name.
    _initializedSettings.insert(infos.getInfosType(), true);
    if (setting->_valueKnown && setting->_value != QLatin1String(kBackBitmapName)) {
        emit SetIBRwCustom(NuvVariant(QString::fromLatin1(kBackBitmapName)));
    }
}

// Derives the duplex value from the chosen card: 3 gives 1, while 0, 1 and 2 give 0. It is written
// to the printer only when the printer is known to be in rewrite mode. In D2T2 mode, choosing 3
// just saves 1 for rewrite mode, and the next switch to rewrite makes GetDuplex write it.
void RewritableCardsOptions::rwCardTypeChanged(int card)
{
    const int dual = card == kCustomDuplex ? 1 : 0;
    // _printingModeSet is tested as well because _gPrintingMode may so far hold only the setting's
    // default.
    if (_printingModeSet && _gPrintingMode == kRewrite) {
        debugLog(__LINE__).log() << "[RewritableCardsOptions] cardType changed, SetDuplex --> " << dual;
        emit SetDuplex(NuvVariant(dual));
    } else {
        debugLog(__LINE__).log() << "[RewritableCardsOptions] cardType changed, set rwDuplexMode --> " << dual;
        _rememberDuplex(NuvManagerSettings::DuplexModeRW, dual);
    }
    debugLog(__LINE__).log() << "[RewritableCardsOptions] SetGRwCard --> " << card;
    emit SetGRwCard(NuvVariant(card));
}

// Runs on a click, when the button is already checked but the printer has not changed. Rewrite
// goes ahead only with no ribbon in the printer, and D2T2 only when _ribbonMustBeRemoved is set;
// otherwise the dialog asks the operator to remove or insert the ribbon first.
void RewritableCardsOptions::setGPrintingMode(int mode)
{
    if (mode == kRewrite) {
        if (_hasNoRibbon) {
            _sendPrintingMode(kRewrite);
        } else {
            _openRibbonCheck(RibbonCheckWidget::RemoveRibbon);
        }
    } else if (mode == kD2T2) {
        if (_ribbonMustBeRemoved) {
            _sendPrintingMode(kD2T2);
        } else {
            _openRibbonCheck(RibbonCheckWidget::InsertRibbon);
        }
    }
}

// Ends a mode command. Success writes the mode of the checked button; failure puts the buttons
// back to the other mode, so a failed "0" checks rewrite and a failed "1" checks D2T2.
void RewritableCardsOptions::commandResult(GenericSendCmdInfos* command)
{
    if (command == nullptr) {
        return;
    }
    if (command->_commandSucceeded) {
        const QButtonGroup* group = _printingMode->buttonGroup();
        emit SetGPrintingMode(NuvVariant(group != nullptr ? group->checkedId() : -1));
    } else {
        const auto* mode = qobject_cast<SendCmdSetPrintingMode*>(command);
        const bool toD2T2 = mode != nullptr && mode->_mode == QLatin1String("0");
        const QSignalBlocker blocker(_printingMode);
        _checkMode(toD2T2 ? kRewrite : kD2T2);
    }
    // Deferred because this slot runs from the command's own signal. The command also has its own
    // deleteLater connection; a repeated call has no further effect.
    command->deleteLater();
}

// Creates the command and hands it to the handler. It has no parent, so its end signal is what
// gets it deleted, and without a handler it is deleted here.
void RewritableCardsOptions::_sendPrintingMode(int mode)
{
    auto* command = new SendCmdSetPrintingMode;
    command->_mode = mode == kRewrite ? QStringLiteral("1") : QStringLiteral("0");
    if (!_commandConnected) {
        // Nobody would run it nor report its end.
        delete command;
        return;
    }
    connect(command, &SendCmdSetPrintingMode::commandResultDone, this, &RewritableCardsOptions::commandResult);
    // Also once the block has gone.
    connect(command, &SendCmdSetPrintingMode::commandResultDone, command, &QObject::deleteLater);
    emit sendCommand(command);
}

void RewritableCardsOptions::_openRibbonCheck(int presence)
{
    // Only one dialog at a time: a further click while one is open does nothing.
    if (_dialog != nullptr) {
        return;
    }
    _dialog = new WindowedDialog(this, false, false, false, false);
    _dialog->setObjectName(QStringLiteral("ribbonCheckWindow"));
    _dialog->setWindowFlags(_dialog->windowFlags() | Qt::Dialog);
    _dialog->setModal(true);
    auto* content = new RibbonCheckWidget(_handler, RibbonCheckWidget::RibbonPresence(presence), nullptr);
    _dialog->addWidget(content);
    const bool toRewrite = presence == RibbonCheckWidget::RemoveRibbon;
    // Tests the ribbon again with the latest status, since OK alone does not prove that the
    // operator handled it. The command goes out only if the state now fits; otherwise the button
    // of the mode being left is checked again.
    connect(content, &RibbonCheckWidget::okClicked, this, [this, toRewrite]() {
        if (toRewrite && _hasNoRibbon) {
            _sendPrintingMode(kRewrite);
        } else if (!toRewrite && _ribbonMustBeRemoved) {
            _sendPrintingMode(kD2T2);
        } else {
            const QSignalBlocker blocker(_printingMode);
            _checkMode(toRewrite ? kD2T2 : kRewrite);
        }
        _closeRibbonCheck();
    });
    connect(content, &RibbonCheckWidget::cancelClicked, this, [this, toRewrite]() {
        const QSignalBlocker blocker(_printingMode);
        // The click had already moved the selection, and with two modes the one to return to is
        // the opposite of the target.
        _checkMode(toRewrite ? kD2T2 : kRewrite);
        _closeRibbonCheck();
    });
    _dialog->display();
}

void RewritableCardsOptions::_closeRibbonCheck()
{
    if (_dialog == nullptr) {
        return;
    }
    WindowedDialog* dialog = _dialog;
    // Cleared before close(), so whatever closing sets off already finds no open dialog, and a
    // second call returns at the top.
    _dialog = nullptr;
    dialog->close();
    for (RibbonCheckWidget* content : dialog->findChildren<RibbonCheckWidget*>()) {
        // Deferred deletion matters here, because this runs inside a signal of the very content
        // being removed.
        content->deleteLater();
    }
    dialog->deleteLater();
}

// Checks a mode's button without sending anything; each caller blocks the signals of _printingMode
// first. A mode the model does not offer has no button, and the selection then stays as it was.
void RewritableCardsOptions::_checkMode(int mode)
{
    QButtonGroup* group = _printingMode->buttonGroup();
    if (group == nullptr) {
        return;
    }
    if (QAbstractButton* button = group->button(mode)) {
        button->setChecked(true);
    }
}

// Saves a duplex value under the current printer's name, so each printer keeps its own pair. The
// key is cast unchecked to PrinterSettingsKey, so pass only DuplexModeD2T2 or DuplexModeRW.
// GetDuplex applies the same name test before reading.
void RewritableCardsOptions::_rememberDuplex(int key, int duplex)
{
    const QString printer = _handler.getDeviceName();
    // A printer name that would make a sub-group of the preferences is not
    // written under.
    if (!NuvManagerSettings::isUsableName(printer)) {
        return;
    }
    NuvManagerSettings::setIntValue(printer, NuvManagerSettings::PrinterSettingsKey(key), duplex);
}
