/*
 * Waits for the magnetic adjustment card, runs the encoder adjustment on it and then shows the
 * result view. Status reports drive it: GetStatusInfos sees the card and calls adjustEncoder,
 * which sends the command, and commandResultAdjustMagEncod either finishes the page or leaves it
 * waiting. The flags _commandPending and _runCardGone, shared by these methods, decide whether a
 * reported card may start a run. On the Brisca family, GetCardInputTray also remembers the current
 * input tray and asks for the manual feeder, and the adjustment command later carries the
 * remembered tray.
 */
#include "AdjustingMagEncoder.h"

#include "DeviceHandler.h"
#include "ImagePane.h"
#include "InfosHandler.h"
#include "NuvTranslatedControls.h"
#include "PrinterModelCode.h"

#include <QBoxLayout>

namespace {

constexpr int kBriscaFamily = 3;
constexpr int kManualTray = 2;

// The not-cached handler of the command type, or null: a command without
// one would never be answered.
InfosHandler* commandHandler(DeviceHandler& handler, GenericInfos::InfosType type)
{
    // qobject_cast returns null for a null pointer too, so an empty entry and a handler of another
    // class give the caller the same answer.
    InfosHandler* found = handler.getInfosHandlerContainer()[type];
    return qobject_cast<NotCachedInfosHandler*>(found) != nullptr ? found : nullptr;
}

const char* boolText(bool value)
{
    return value ? "true" : "false";
}

} // namespace

AdjustingMagEncoder::AdjustingMagEncoder(DeviceHandler& handler, QWidget* parent)
    : GenericWizardStep(handler, "Adjusting magnetic encoder", parent),
      _brisca(handler.getHardwareFamily() == kBriscaFamily), _gears(handler.hasMagStationGears())
{
    setupWidget(handler);
    translateUi();
    connectSetting(handler, GenericInfos::IT_StatusInfos, true);
    if (_brisca) {
        connectSetting(handler, GenericInfos::IT_CardInputTraySettingInfos, true);
        if (InfosHandler* manual = commandHandler(handler, GenericInfos::IT_SendCmdSetManualFeederInput)) {
            connect(this, &AdjustingMagEncoder::sendCmdSetManualFeederInput, manual,
                    &InfosHandler::sendCommand);
            // GetCardInputTray tests this flag before it creates a command. With nothing
            // connected, no result would come and the command would never reach its deleteLater.
            _canSetManualInput = true;
        }
    }
    if (InfosHandler* adjust = commandHandler(handler, GenericInfos::IT_SendCmdAdjustMagEncod)) {
        connect(this, &AdjustingMagEncoder::sendCmdAdjustMagEncod, adjust, &InfosHandler::sendCommand);
        // Tested by adjustEncoder before it sets _commandPending, which without an answer would
        // stay true and block later runs.
        _canAdjust = true;
    }
}

void AdjustingMagEncoder::internalSetupUi(DeviceHandler& handler)
{
    const QString code = getPrinterModelCode(handler);
    const bool brisca = handler.getHardwareFamily() == kBriscaFamily;

    _instructions = new QWidget(this);
    auto* instructionRow = new QHBoxLayout(_instructions);
    instructionRow->setContentsMargins(0, 0, 0, 0);
    _cardPane = new ImagePane(_instructions,
                              QPixmap(QStringLiteral(":/images/printers/%1_carteencodermag.png").arg(code)),
                              true, "", true, false);
    instructionRow->addWidget(_cardPane);
    auto* texts = new QVBoxLayout;
    texts->addStretch(1);
    auto* retrieve =
        new NuvQLabel(_instructions, "1. Retrieve the magnetic adjustment card supplied with the encoder.",
                      "AdjustingMagEncoder");
    retrieve->setWordWrap(true);
    texts->addWidget(retrieve);
    auto* place = new NuvQLabel(
        _instructions,
        brisca
            ? "2. Place it in the manual feeder, paying attention to the direction of insertion of the card."
            : "2. Place it in the feeder, paying attention to the direction of insertion of the card.",
        "AdjustingMagEncoder");
    place->setWordWrap(true);
    texts->addWidget(place);
    texts->addStretch(1);
    instructionRow->addLayout(texts, 1);
    contentLayout()->addWidget(_instructions);

    _result = new QWidget(this);
    auto* resultColumn = new QVBoxLayout(_result);
    resultColumn->setContentsMargins(0, 0, 0, 0);
    resultColumn->addWidget(
        new NuvQLabel(_result, "The encoder is correctly installed.", "AdjustingMagEncoder"));
    auto* ribbonRow = new QHBoxLayout;
    _removeRibbonPane =
        new ImagePane(_result, QPixmap(QStringLiteral(":/images/printers/%1_removeribbon.png").arg(code)),
                      true, "Remove the ribbon from the printer and close the cover", true, false);
    ribbonRow->addWidget(_removeRibbonPane, 0, Qt::AlignTop);
    ribbonRow->addStretch(1);
    resultColumn->addLayout(ribbonRow);
    resultColumn->addStretch(1);
    contentLayout()->addWidget(_result);
    _result->hide();
}

void AdjustingMagEncoder::translateUi()
{
    GenericWizardStep::translateUi();
    // The pane is null until internalSetupUi has created it, so a translation that comes earlier
    // has to skip it.
    if (_removeRibbonPane != nullptr) {
        _removeRibbonPane->setText("Remove the ribbon from the printer and close the cover");
    }
}

// The value is used off the Brisca family, where adjustEncoder copies it into the command. It must
// therefore be set before the card is reported, since that report starts the run.
void AdjustingMagEncoder::setInputToRestore(int tray)
{
    _inputToRestore = tray;
}

void AdjustingMagEncoder::skipInstallationSteps(bool skip)
{
    if (!_brisca) {
        return;
    }
    log("skipInstallationSteps", QStringLiteral("skip=") + boolText(skip));
    if (skip) {
        setPreviousIndexJump(0);
    } else {
        clearPreviousIndexJump();
    }
}

// Shows the instructions again and asks for fresh reports. _runCardGone is deliberately not among
// the values reset: leaving the page and coming back must not make the card of a failed run count
// as a new one.
void AdjustingMagEncoder::internalSetAsCurrentPage()
{
    emit AskStatusInfos();
    if (_brisca) {
        emit AskCardInputTray();
    }
    _instructions->show();
    _result->hide();
    // A command still running keeps its result: it is handled when it comes.
    _cardPresent = false;
    _adjustmentFinished = false;
}

void AdjustingMagEncoder::GetStatusInfos(const GenericInfos& infos)
{
    const StatusInfos* status = statusForCurrentPage(infos);
    if (status == nullptr) {
        return;
    }
    // Stored with each accepted status, even before the adjustment, because the success branch of
    // commandResultAdjustMagEncod uses the latest value to show or hide the ribbon pane.
    _rewriteMode = status->isConfigRewrite();
    if (!_adjustmentFinished) {
        // The gears mechanics feed the card into the flip module.
        const bool card = _gears ? status->hasCardInFlip() : !status->isFeederEmpty();
        // The status is read beside the commands: one read before a failed
        // run's eject can come after the run's result, its card the one
        // that went out.
        if (!card) {
            // After a failure _commandPending and _runCardGone are both false, so a report with a
            // card returns below and the pane keeps its state. The first report without a card
            // sets this flag, and the next one with a card starts a new run.
            _runCardGone = true;
        } else if (!_runCardGone && !_commandPending) {
            return;
        }
        _cardPresent = card;
        _cardPane->setStatus(_cardPresent ? CheckIcon::Ok : CheckIcon::Waiting);
        if (_cardPresent) {
            // Called for each report that shows a card and gets this far; adjustEncoder itself
            // turns down the call while a run is pending.
            adjustEncoder();
        }
    } else if (_rewriteMode) {
        _removeRibbonPane->setStatus(status->doRibbonMustBeRemove() ? CheckIcon::Waiting : CheckIcon::Ok);
    }
}

void AdjustingMagEncoder::GetCardInputTray(const GenericInfos& infos)
{
    if (!isCurrentPage() || !_brisca) {
        return;
    }
    log("GetCardInputTray");
    const auto* tray = dynamic_cast<const IntSettingInfos*>(&infos);
    if (tray == nullptr) {
        return;
    }
    _lastTray = tray->_value;
    // Keeps the remembered tray from being overwritten. If the first report is 1, that tray is
    // saved and the switch is sent; when a later report says 2, the manual tray, the method
    // returns here and _trayToRestore is still 1.
    if (_lastTray <= 0 || _lastTray == kManualTray) {
        return;
    }
    // Saved before the test below, so the adjustment command carries the tray even when this page
    // cannot send the switch itself.
    _trayToRestore = _lastTray;
    if (!_canSetManualInput) {
        return;
    }
    auto* command = new SendCmdSetManualFeederInput;
    connect(command, &SendCmdSetManualFeederInput::commandResultDone, this,
            &AdjustingMagEncoder::commandResultSetManualFeederInput);
    emit sendCmdSetManualFeederInput(command);
}

// Just releases the command. The wait for the card depends on the status reports and not on this
// result.
void AdjustingMagEncoder::commandResultSetManualFeederInput(SendCmdSetManualFeederInput* command)
{
    if (command != nullptr) {
        command->deleteLater();
    }
}

void AdjustingMagEncoder::adjustEncoder()
{
    log("adjustEncoder");
    // Without a handler nothing would answer: the page stays waiting.
    if (_commandPending || !_canAdjust) {
        return;
    }
    auto* command = new SendCmdAdjustMagEncod;
    // Both sources start at -1, which means that there is no tray to put back.
    command->_inputTray = _brisca ? _trayToRestore : _inputToRestore;
    connect(command, &SendCmdAdjustMagEncod::commandResultDone, this,
            &AdjustingMagEncoder::commandResultAdjustMagEncod);
    // Both flags must be set before the signal goes out. With a direct connection the result could
    // arrive before the emit returns, and setting _commandPending afterwards would then block the
    // page for good.
    _commandPending = true;
    _runCardGone = false;
    emit sendCmdAdjustMagEncod(command);
}

void AdjustingMagEncoder::commandResultAdjustMagEncod(SendCmdAdjustMagEncod* command)
{
    log("commandResultAdjustMagEncod",
        QStringLiteral("commandResult=") +
            (command == nullptr ? "NULL" : boolText(command->_commandSucceeded)));
    // Cleared before the null check, so that a null result also ends the run and a later card can
    // start another.
    _commandPending = false;
    if (command == nullptr) {
        return;
    }
    if (command->_commandSucceeded) {
        emit allActionsDone(true);
        // From here on GetStatusInfos takes its other branch: cards no longer start anything, and
        // in rewrite mode the status updates the ribbon pane.
        _adjustmentFinished = true;
        _runCardGone = true;
        _instructions->hide();
        _result->show();
        _removeRibbonPane->setVisible(_rewriteMode);
    }
    command->deleteLater();
}
