/*
 * Runs the shared cycle of a card cleaning as a state machine: wait for the card, clean, then
 * finish, or wait again after an error. Derived pages emit cardInserted and supply the work
 * through the virtual switch and launch methods. They must call finishConstruction before
 * startMachine.
 */
#include "CardCleaningStep.h"

#include "CommandLink.h"
#include "DeviceHandler.h"

#include <QFinalState>
#include <QState>
#include <QStateMachine>

CardCleaningStep::CardCleaningStep(DeviceHandler& handler, const char* titleKey, QWidget* parent)
    : GenericWizardStep(handler, titleKey, parent)
{
}

void CardCleaningStep::finishConstruction(DeviceHandler& handler, GenericInfos::InfosType commandType)
{
    connectSetting(handler, GenericInfos::IT_StatusInfos, true);
    _canClean = connectToCommandHandler(handler, commandType, this, &CardCleaningStep::sendCommand);

    _machine = new QStateMachine(this);
    _before = new QState(_machine);
    _cleaning = new QState(_machine);
    _done = new QFinalState(_machine);
    _before->addTransition(this, &CardCleaningStep::cardInserted, _cleaning);
    _cleaning->addTransition(this, &CardCleaningStep::cleaningError, _before);
    _cleaning->addTransition(this, &CardCleaningStep::cleaningOk, _done);
    // Slots run in the order they were connected, so _phase is already right when the virtual
    // method below asks for a status.
    connect(_before, &QState::entered, this, [this] { _phase = Phase::Before; });
    connect(_before, &QState::entered, this, &CardCleaningStep::switchToBeforeState);
    connect(_cleaning, &QState::entered, this, [this] { _phase = Phase::Cleaning; });
    connect(_cleaning, &QState::entered, this, &CardCleaningStep::launchCleaning);
    connect(_cleaning, &QState::exited, this, &GenericWizardStep::closeAndDeleteProgressDialog);
    connect(_done, &QFinalState::entered, this, [this] { _phase = Phase::Done; });
    connect(_done, &QFinalState::entered, this, &CardCleaningStep::switchToAfterState);
    _machine->setInitialState(_before);
    _actionsDone = false;
}

void CardCleaningStep::startMachine()
{
    if (!_canClean) {
        log("startMachine", QStringLiteral("noCleaningHandler=true"));
    }
    if (_machine->isRunning()) {
        // Entered again while it waits for the card: it goes on waiting.
        return;
    }
    // Set before the start, because entering the first state uses it up.
    _firstWait = true;
    _machine->start();
}

void CardCleaningStep::askStatusOnFirstWait()
{
    // Asks once per run. Asking again after an error could restart the cleaning at once with the
    // same card still inserted.
    if (_firstWait) {
        _firstWait = false;
        emit AskStatusInfos();
    }
}

void CardCleaningStep::stopMachine()
{
    _machine->stop();
}

void CardCleaningStep::showBeforeView(bool before)
{
    _beforeView->setVisible(before);
    _afterView->setVisible(!before);
}

void CardCleaningStep::waitForCard()
{
    log("switchToBeforeState");
    // Forgets the last reading, so only a new status can report a card.
    _cardDetected = false;
    _actionsDone = false;
    showBeforeView(true);
    emit allActionsDone(false);
    askStatusOnFirstWait();
}
