/*
 * Runs a two-step wizard that prepares the printer and then prints a batch of cards with the
 * holographic varnish. Tray deliveries tell the second page whether the input or output tray must
 * be switched first; launchPrinting sends those switches and is called again by their answers
 * until both trays are ready. The page's own signals then drive a state machine through waiting,
 * printing and pausing, whose entry and exit handlers start and end the batch. One command object
 * carries the cards left, the retries left and the trays to put back through the whole batch.
 */
#include "HoloPrintingWizard.h"

#include "CommandLink.h"
#include "DeviceHandler.h"
#include "InfosClasses.h"
#include "ManagerTimer.h"
#include "NuvTranslatedControls.h"
#include "PreparePrinter.h"

#include <nuvcommon/NuvProgressWidget.h>

#include <QBoxLayout>
#include <QSignalTransition>
#include <QSpinBox>
#include <QState>
#include <QStateMachine>

namespace {

const char* const kContext = "CardsNumberToPrint";
const char* const kTextKey = "QVL2_Manager_Outils_WizardHolo_MenuVarnishHolo_Text";
const char* const kButtonKey = "QVL2_Manager_Outils_WizardHolo_MenuVarnishHolo_Btn";

// A tray delivery is judged only when it is valid and carries a value that
// was read (a tray setting has no default part to wait for).
const IntSettingInfos* validTray(const GenericInfos& infos)
{
    // A delivery of another type makes the cast null, so callers have a single test for whatever
    // they cannot use.
    const auto* tray = dynamic_cast<const IntSettingInfos*>(&infos);
    return tray != nullptr && tray->isValidData() && tray->_valueKnown ? tray : nullptr;
}

QString flagText(bool flag)
{
    return flag ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

HoloPrintingWizard::HoloPrintingWizard(DeviceHandler& handler, QWidget* parent)
    : GenericWizardWidget(handler, "QVL2_Manager_Outils_WizardHolo_Title", "", parent)
{
    // The base constructor has already run translateUi, but without pages or translator. Both are
    // set up here before the second call, which fills the titles and the rows.
    createPages(handler);
    initFirstPage();
    setObjectTranslator(this);
    translateUi();
}

void HoloPrintingWizard::createPages(DeviceHandler& handler)
{
    // The order of the calls is the order of the steps. The printing page comes last, with id 1,
    // and so gets Finish instead of Next.
    addPage(new PreparePrinter(handler, this));
    addPage(new CardsNumberToPrint(handler, this));
}

// --- Applying the holographic varnish ---------------------------------------------

CardsNumberToPrint::CardsNumberToPrint(DeviceHandler& handler, QWidget* parent)
    : GenericWizardStep(handler, "QVL2_Manager_Outils_WizardHolo_MenuVarnishHolo", parent)
{
    // Comes first, since the button and the spin box connected below are created in
    // internalSetupUi.
    setupWidget(handler);
    translateUi();
    // The three flags keep whether a handler for the command was connected. Without the printing
    // one the button stays disabled; a tray command is sent only if its own flag is set.
    _canPrint = connectToCommandHandler(handler, GenericInfos::IT_SendPseudoCmdPrintingHolo, this,
                                        &CardsNumberToPrint::sendCommand);
    _canSetFeeder = connectToCommandHandler(handler, GenericInfos::IT_SendCmdSetFeederInput, this,
                                            &CardsNumberToPrint::sendCmdSetFeederInput);
    _canSetStandard = connectToCommandHandler(handler, GenericInfos::IT_SendCmdSetStandardOutput, this,
                                              &CardsNumberToPrint::sendCmdSetStandardOutput);
    connect(_button, &QPushButton::clicked, this, &CardsNumberToPrint::launchPrinting);
    connectSetting(handler, GenericInfos::IT_StatusInfos, true);
    connectSetting(handler, GenericInfos::IT_CardInputTraySettingInfos, true);
    connectSetting(handler, GenericInfos::IT_CardOutputTraySettingInfos, true);
    connect(_spinBox, &QSpinBox::valueChanged, this, &CardsNumberToPrint::applyButtonRule);
    _retryTimer = new ManagerTimer(this);
    _retryTimer->setInterval(std::chrono::milliseconds(kRetryPauseMs));
    // Needs _retryTimer, whose timeout is the trigger of one of the transitions.
    buildMachine();
    applyButtonRule();
}

// The events are signals of this page and of the timer. A signal for which the active state has no
// transition is ignored: traysAwaited emitted again while waiting changes nothing.
void CardsNumberToPrint::buildMachine()
{
    _machine = new QStateMachine(this);
    _idle = new QState(_machine);
    _waitingForTrays = new QState(_machine);
    _printingState = new QState(_machine);
    _running = new QState(_printingState);
    _pausing = new QState(_printingState);
    // A state with child states needs an initial one to enter; so each batch begins in _running.
    _printingState->setInitialState(_running);
    _machine->setInitialState(_idle);

    _idle->addTransition(this, &CardsNumberToPrint::traysAwaited, _waitingForTrays);
    _idle->addTransition(this, &CardsNumberToPrint::printingStarted, _printingState);
    _waitingForTrays->addTransition(this, &CardsNumberToPrint::printingStarted, _printingState);
    _running->addTransition(this, &CardsNumberToPrint::retryAwaited, _pausing);
    QSignalTransition* again = _pausing->addTransition(_retryTimer, &ManagerTimer::timeout, _running);
    // Tied to the transition and not to the entry of _running, because _running is also entered at
    // the start of a batch, when startBatch has sent the command itself.
    connect(again, &QAbstractTransition::triggered, this, &CardsNumberToPrint::retry);
    // Set on the parent state, so it ends the batch from _running and from _pausing alike.
    _printingState->addTransition(this, &CardsNumberToPrint::printingEnded, _idle);

    // The phase is kept by hand: the machine marks a state active only after
    // its entry signal has been handled.
    connect(_idle, &QState::entered, this, [this] { _phase = Phase::Idle; });
    connect(_waitingForTrays, &QState::entered, this, [this] {
        _phase = Phase::WaitingForTrays;
        log("waitForTrays", QStringLiteral("inputReady=%1 outputReady=%2")
                                .arg(flagText(_inputReady), flagText(_outputReady)));
    });
    // Retries move between the two child states without leaving the parent, so startBatch and
    // endBatch run once per batch, however many pauses it has.
    connect(_printingState, &QState::entered, this, &CardsNumberToPrint::startBatch);
    connect(_printingState, &QState::exited, this, &CardsNumberToPrint::endBatch);
    connect(_running, &QState::entered, this, [this] { _phase = Phase::Running; });
    connect(_pausing, &QState::entered, this, [this] {
        _phase = Phase::Pausing;
        _retryTimer->start();
    });
    // Takes effect when control returns to the event loop; _idle is entered then, not within this
    // call.
    _machine->start();
}

void CardsNumberToPrint::internalSetupUi(DeviceHandler& /*handler*/)
{
    auto* spacer = new QVBoxLayout;
    spacer->addStretch();
    contentLayout()->addLayout(spacer);
    auto* container = new QWidget(this);
    auto* column = new QVBoxLayout(container);
    _label = new NuvQLabel(container, kTextKey, kContext);
    _label->setWordWrap(true);
    column->addWidget(_label);
    auto* spinRow = new QHBoxLayout;
    _spinBox = new QSpinBox(container);
    // QSpinBox keeps its value within the range, so a batch has at least one card, and a count of
    // 0 set on it would show as 1.
    _spinBox->setRange(1, _maximum);
    spinRow->addWidget(_spinBox);
    spinRow->addStretch();
    column->addLayout(spinRow);
    auto* buttonRow = new QHBoxLayout;
    _button = new NuvQPushButton(container, kContext, kButtonKey, true);
    _button->setObjectName(QStringLiteral("settingButton"));
    buttonRow->addWidget(_button);
    buttonRow->addStretch();
    column->addLayout(buttonRow);
    column->addStretch();
    contentLayout()->addWidget(container);
}

void CardsNumberToPrint::translateUi()
{
    GenericWizardStep::translateUi();
}

void CardsNumberToPrint::reinitPage()
{
    GenericWizardStep::reinitPage();
    if (_phase != Phase::Idle && _phase != Phase::Stopped) {
        // A batch, or the tray answers it waits for, still under way: its
        // trays are put back by it.
        return;
    }
    // Printing waits for a status to say that the feeder holds cards, whereas the trays count as
    // ready until a delivery shows otherwise.
    _ready = false;
    _inputReady = true;
    _outputReady = true;
    _inputTrayRead = kNoTray;
    _inputTrayToRestore = kNoTray;
    _outputTrayRead = kNoTray;
    _outputTrayToRestore = kNoTray;
    _switchedThisVisit = false;
    applyButtonRule();
}

void CardsNumberToPrint::internalSetAsCurrentPage()
{
    _actionsDone = true;
    // Reported at once, because printing is optional: the user may finish the wizard without
    // starting a batch. The requests that follow are answered through the three Get methods below.
    emit allActionsDone(true);
    emit AskStatusInfos();
    emit AskCardInputTray();
    emit AskCardOutputTray();
}

void CardsNumberToPrint::GetStatusInfos(const GenericInfos& infos)
{
    const StatusInfos* status = statusForCurrentPage(infos);
    if (status == nullptr) {
        return;
    }
    // Any usable status decides this anew, so the button follows the feeder as it is emptied or
    // filled.
    _ready = !status->isFeederEmpty();
    applyButtonRule();
}

void CardsNumberToPrint::GetCardInputTray(const GenericInfos& infos)
{
    if (!isCurrentPage()) {
        return;
    }
    const IntSettingInfos* tray = validTray(infos);
    if (tray == nullptr) {
        return;
    }
    _inputTrayRead = tray->_value;
    log("GetCardInputTray", QStringLiteral("tray=%1").arg(_inputTrayRead));
    // The feeder, alone or with the other input, will do. Another positive value is remembered as
    // the tray to put back and makes launchPrinting switch first; zero or less changes neither.
    if (_inputTrayRead > 0 && _inputTrayRead != kFeederInput && _inputTrayRead != kBothInputs) {
        _inputTrayToRestore = _inputTrayRead;
        _inputReady = false;
    } else if (_inputTrayRead > 0 && !_switchedThisVisit) {
        // The printer's own tray (this visit switched none): an earlier,
        // cached value is not to be put back.
        _inputTrayToRestore = kNoTray;
        // Not reached once this page has switched a tray: the feeder then reported is its own
        // doing, and clearing the remembered tray would leave the batch nothing to put back.
        _inputReady = true;
    }
}

void CardsNumberToPrint::GetCardOutputTray(const GenericInfos& infos)
{
    if (!isCurrentPage()) {
        return;
    }
    const IntSettingInfos* tray = validTray(infos);
    if (tray == nullptr) {
        return;
    }
    _outputTrayRead = tray->_value;
    log("GetCardOutputTray", QStringLiteral("tray=%1").arg(_outputTrayRead));
    // The same rule as for the input, except that one value will do: above kStandardOutput a
    // switch is needed, equal to it none, and below it the delivery is ignored.
    if (_outputTrayRead > kStandardOutput) {
        _outputTrayToRestore = _outputTrayRead;
        _outputReady = false;
    } else if (_outputTrayRead == kStandardOutput && !_switchedThisVisit) {
        _outputTrayToRestore = kNoTray;
        _outputReady = true;
    }
}

// The one rule for enabling the button, to be called again after a change to any of its terms.
void CardsNumberToPrint::applyButtonRule()
{
    _button->setEnabled(_canPrint && _spinBox->value() > 0 && _ready && !_printing);
}

// Called by the button and again by each awaited tray answer. It goes on to print when both trays
// are ready, and otherwise leaves the machine waiting for the next answer.
void CardsNumberToPrint::launchPrinting()
{
    log("launchPrinting", QStringLiteral("cards=%1").arg(_spinBox->value()));
    // Without the batch's handler the trays would be switched with nothing
    // to put them back; a switch sent while a batch runs would be carried
    // out after the batch has put the trays back.
    if (!_canPrint || _printing || _phase == Phase::Stopped) {
        return;
    }
    if (_inputTrayToRestore != kNoTray && _canSetFeeder) {
        // Set before the command goes out, so that a delivery caused by the switch is not taken
        // for the printer's own tray.
        _switchedThisVisit = true;
        auto* command = new SendCmdSetFeederInput;
        // Connected before the command is emitted, as the answer could come during the emit.
        connect(command, &SendCmdSetFeederInput::commandResultDone, this,
                &CardsNumberToPrint::commandResultSetFeederInput);
        emit sendCmdSetFeederInput(command);
    }
    if (_outputTrayToRestore != kNoTray && _canSetStandard) {
        _switchedThisVisit = true;
        auto* command = new SendCmdSetStandardOutput;
        connect(command, &SendCmdSetStandardOutput::commandResultDone, this,
                &CardsNumberToPrint::commandResultSetStandardOutput);
        emit sendCmdSetStandardOutput(command);
    }
    if (!_inputReady || !_outputReady) {
        emit traysAwaited();
        return;
    }
    emit printingStarted();
}

void CardsNumberToPrint::startBatch()
{
    // Runs as the entry of _printingState, so it can rely on launchPrinting having found both
    // trays ready.
    createAndDisplayProgress(this, true, 1, 0, 0);
    _printing = true;
    auto* command = new SendPseudoCmdPrintingHolo;
    command->_cardCount = _spinBox->value();
    command->_running = true;
    command->_keepStatus = kRetries;
    // kNoTray when nothing was switched; otherwise the tray the batch has to put back at its end.
    command->_inputTray = _inputTrayToRestore;
    command->_outputTray = _outputTrayToRestore;
    _batch = command;
    log("startBatch", QStringLiteral("cards=%1 inputTray=%2 outputTray=%3")
                          .arg(command->_cardCount)
                          .arg(command->_inputTray)
                          .arg(command->_outputTray));
    // The spin box follows the count the batch reports, and so shows its progress; it is disabled
    // below so that the user cannot change it meanwhile.
    connect(command, &SendPseudoCmdPrintingHolo::nbCardPrintingChanged, _spinBox, &QSpinBox::setValue);
    if (progressWidget() != nullptr) {
        // Cancel: the batch stops after the card under way.
        connect(progressWidget(), &NuvProgressWidget::close, command,
                &SendPseudoCmdPrintingHolo::stopPrinting);
    }
    connect(command, &SendPseudoCmdPrintingHolo::commandResultDone, this,
            &CardsNumberToPrint::sendCmdPrintingHoloResult);
    _button->setEnabled(false);
    _spinBox->setEnabled(false);
    emit sendCommand(command);
}

void CardsNumberToPrint::endBatch()
{
    closeAndDeleteProgressDialog();
    // Must come before applyButtonRule, which would otherwise keep the button disabled.
    _printing = false;
    applyButtonRule();
    _spinBox->setEnabled(true);
    if (_batch != nullptr) {
        // Deleted later because this can run while the command is still emitting its result. With
        // _batch null, a late result no longer matches and is ignored.
        _batch->deleteLater();
        _batch = nullptr;
    }
}

void CardsNumberToPrint::commandResultSetFeederInput(SendCmdSetFeederInput* command)
{
    log("commandResultSetFeederInput", commandResultText(command));
    if (command == nullptr) {
        return;
    }
    // Whatever the answer: the batch puts the old tray back in any case.
    if (!_inputReady) {
        // Set before launchPrinting, which would otherwise wait again. If both trays are awaited
        // and this answer is first, the call ends in waiting and the output tray's answer starts
        // the batch.
        _inputReady = true;
        launchPrinting();
    }
    command->deleteLater();
}

void CardsNumberToPrint::commandResultSetStandardOutput(SendCmdSetStandardOutput* command)
{
    log("commandResultSetStandardOutput", commandResultText(command));
    if (command == nullptr) {
        return;
    }
    // Works like the feeder's answer, so the two may arrive in either order. The test lets an
    // answer relaunch only while the page still waits for it.
    if (!_outputReady) {
        _outputReady = true;
        launchPrinting();
    }
    command->deleteLater();
}

void CardsNumberToPrint::sendCmdPrintingHoloResult(SendPseudoCmdPrintingHolo* command)
{
    log("sendCmdPrintingHoloResult", commandResultText(command));
    if (command == nullptr || command != _batch) {
        return;
    }
    // With kRetries at 3, for example, and the count changed by this page alone, the command is
    // sent once and then again with 2, 1 and 0 retries left; a failure at 0 ends the batch.
    if (command->_commandSent || command->_keepStatus <= 0) {
        log("batchEnded", QStringLiteral("cardsLeft=%1 traysRestored=%2")
                              .arg(command->_cardCount)
                              .arg(flagText(command->_commandSent)));
        // Leads to endBatch, which releases the command, so nothing may use it after this line.
        emit printingEnded();
        return;
    }
    // The same batch again with the cards left, after a short pause that
    // lets the printer settle.
    emit retryAwaited();
}

void CardsNumberToPrint::retry()
{
    if (_batch == nullptr) {
        return;
    }
    // Counted before sending, since the result handler compares the new number. The command is the
    // same object, so it goes on with the cards still left in _cardCount.
    --_batch->_keepStatus;
    log("retry", QStringLiteral("retriesLeft=%1 cards=%2").arg(_batch->_keepStatus).arg(_batch->_cardCount));
    emit sendCommand(_batch);
}
