#pragma once

#include "GenericWizardStep.h"
#include "GenericWizardWidget.h"

class GenericSendCmdInfos;
class ManagerTimer;
class NuvQLabel;
class NuvQPushButton;
class QSpinBox;
class QState;
class QStateMachine;
class SendCmdSetFeederInput;
class SendCmdSetStandardOutput;
class SendPseudoCmdPrintingHolo;

// The holographic varnish wizard: printed cards from the feeder are taken
// in, given their holographic pass and ejected one after the other. Two
// pages: the printer preparation and the count. GUI thread.
class HoloPrintingWizard : public GenericWizardWidget
{
    Q_OBJECT

public:
    HoloPrintingWizard(DeviceHandler& handler, QWidget* parent = nullptr);

    QString getWizardName() const override { return QStringLiteral("HoloPrintingWizard"); }
    void createPages(DeviceHandler& handler) override;
};

// The count page: the number of cards (1 to 99) and the start button, which
// sends one batch that counts down in the spin box. Before the batch the
// cards must come from the feeder and go to the standard output: a printer
// set otherwise is switched first, the batch waits for the switch's answer
// and carries the old trays, which it puts back at its end. Cancel in the
// busy dialog stops the batch after the card under way. A batch that ends
// unanswered (a card refused, or a tray not put back) is sent again with the
// cards left, at most kRetries times, each after kRetryPauseMs on the
// manager's clock.
//
// A state machine holds the phase: idle (the button follows its rule),
// waiting for the tray answers, printing (running the batch, or pausing
// before sending it again). Finish is available all along. The last page of
// the wizard: no action.
class CardsNumberToPrint : public GenericWizardStep
{
    Q_OBJECT

public:
    static constexpr int kMaxCards = 99;
    static constexpr int kRetries = 3;
    static constexpr int kRetryPauseMs = 100;
    // The device library's tray values this page looks at.
    static constexpr int kNoTray = -1;
    static constexpr int kFeederInput = 1;
    static constexpr int kBothInputs = 16;
    static constexpr int kStandardOutput = 1;

    enum class Phase
    {
        Stopped,
        Idle,
        WaitingForTrays,
        Running,
        Pausing,
    };

    CardsNumberToPrint(DeviceHandler& handler, QWidget* parent = nullptr);

    NuvQLabel* label() const { return _label; }
    QSpinBox* spinBox() const { return _spinBox; }
    NuvQPushButton* startButton() const { return _button; }
    Phase phase() const { return _phase; }
    bool printing() const { return _printing; }
    bool ready() const { return _ready; }
    bool inputReady() const { return _inputReady; }
    bool outputReady() const { return _outputReady; }
    int inputTrayRead() const { return _inputTrayRead; }
    int outputTrayRead() const { return _outputTrayRead; }
    int inputTrayToRestore() const { return _inputTrayToRestore; }
    int outputTrayToRestore() const { return _outputTrayToRestore; }
    bool canPrint() const { return _canPrint; }

    void translateUi() override;
    // A new visit of an idle page reads the trays afresh: the trays saved by
    // an earlier visit were put back by its batches. Until the visit switches
    // a tray, a tray read that needs no switch leaves nothing to put back.
    void reinitPage() override;

    void GetStatusInfos(const GenericInfos& infos) override;
    void GetCardInputTray(const GenericInfos& infos) override;
    void GetCardOutputTray(const GenericInfos& infos) override;

signals:
    void sendCommand(GenericSendCmdInfos* command);
    void sendCmdSetFeederInput(SendCmdSetFeederInput* command);
    void sendCmdSetStandardOutput(SendCmdSetStandardOutput* command);

    // The state machine's events.
    void traysAwaited();
    void printingStarted();
    void retryAwaited();
    void printingEnded();

public slots:
    void launchPrinting();
    void commandResultSetFeederInput(SendCmdSetFeederInput* command);
    void commandResultSetStandardOutput(SendCmdSetStandardOutput* command);
    void sendCmdPrintingHoloResult(SendPseudoCmdPrintingHolo* command);

protected:
    void internalSetupUi(DeviceHandler& handler) override;
    void internalSetAsCurrentPage() override;

private:
    void buildMachine();
    void applyButtonRule();
    // Entry of the printing phase: the busy dialog and the batch.
    void startBatch();
    // Exit of the printing phase: the page is idle again.
    void endBatch();
    void retry();

    NuvQLabel* _label = nullptr;
    QSpinBox* _spinBox = nullptr;
    NuvQPushButton* _button = nullptr;
    ManagerTimer* _retryTimer = nullptr;
    QStateMachine* _machine = nullptr;
    QState* _idle = nullptr;
    QState* _waitingForTrays = nullptr;
    QState* _printingState = nullptr;
    QState* _running = nullptr;
    QState* _pausing = nullptr;
    Phase _phase = Phase::Stopped;
    SendPseudoCmdPrintingHolo* _batch = nullptr;

    bool _printing = false;
    bool _ready = false;
    bool _inputReady = true;
    bool _outputReady = true;
    int _maximum = kMaxCards;
    int _inputTrayRead = kNoTray;
    int _inputTrayToRestore = kNoTray;
    int _outputTrayRead = kNoTray;
    int _outputTrayToRestore = kNoTray;
    // A tray switch was sent since the page's last reset: from then on a
    // tray read FEEDER or STANDARD may be the switch's own doing.
    bool _switchedThisVisit = false;
    bool _canPrint = false;
    bool _canSetFeeder = false;
    bool _canSetStandard = false;
};
