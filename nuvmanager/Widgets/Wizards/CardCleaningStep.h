#pragma once

#include "CommandLink.h"
#include "GenericWizardStep.h"

class GenericSendCmdInfos;
class ImagePane;
class QFinalState;
class QState;
class QStateMachine;

// The base of the two card cleaning pages: the operator puts a cleaning card
// in, the page sends the one command that runs it through the printer and
// shows the busy dialog until the answer, then asks for the card to be taken
// out. A state machine orders the phases: before (waiting for the card),
// cleaning (command running), done (after view). A failed command goes back
// to before. A printer without the command's handler never starts a
// cleaning: the busy dialog would have nothing to close it. GUI thread.
class CardCleaningStep : public GenericWizardStep
{
    Q_OBJECT

public:
    QWidget* beforeView() const { return _beforeView; }
    QWidget* afterView() const { return _afterView; }
    bool cardDetected() const { return _cardDetected; }
    bool canClean() const { return _canClean; }
    bool inBeforeState() const { return _phase == Phase::Before; }

signals:
    void sendCommand(GenericSendCmdInfos* command);
    void cardInserted();
    void cleaningOk();
    void cleaningError();
    void hidePreviousButton();

public slots:
    virtual void switchToBeforeState() = 0;
    virtual void launchCleaning() = 0;
    virtual void switchToAfterState() = 0;

protected:
    CardCleaningStep(DeviceHandler& handler, const char* titleKey, QWidget* parent);

    // After setupWidget: the status subscription, the command's connection
    // and the state machine.
    void finishConstruction(DeviceHandler& handler, GenericInfos::InfosType commandType);
    // Starts the machine unless it runs (the page waits for the card still).
    void startMachine();
    void stopMachine();
    // At the first entry of the before state after a start: asks for the
    // status, so that a card already in the feeder is seen (the printer's
    // status is only delivered again when it changes).
    void askStatusOnFirstWait();
    // The before view shown (the after view hidden), or the reverse.
    void showBeforeView(bool before);
    // The page waits for the card again: nothing detected, Next disabled.
    void waitForCard();
    // The cleaning command's answer: "OK" ends the cleaning, anything else
    // goes back to waiting; the command is released.
    template <typename Command>
    void endCleaning(Command* command)
    {
        log("commandResult", commandResultText(command));
        if (command == nullptr) {
            return;
        }
        if (command->_commandSucceeded) {
            emit cleaningOk();
        } else {
            emit cleaningError();
        }
        command->deleteLater();
    }

    enum class Phase
    {
        Stopped,
        Before,
        Cleaning,
        Done,
    };

    QStateMachine* _machine = nullptr;
    QState* _before = nullptr;
    QState* _cleaning = nullptr;
    QFinalState* _done = nullptr;
    QWidget* _beforeView = nullptr;
    QWidget* _afterView = nullptr;
    bool _cardDetected = false;
    bool _canClean = false;

private:
    // The machine's active state, set before the state's own slot runs (a
    // state is only marked active once its entry signal has been handled).
    Phase _phase = Phase::Stopped;
    bool _firstWait = false;
};
