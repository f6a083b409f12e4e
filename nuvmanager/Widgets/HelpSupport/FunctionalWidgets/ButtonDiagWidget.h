#pragma once

#include "DeviceHandler.h"
#include "FunctionalWidget.h"

#include <QList>
#include <QPixmap>

class GenericSendCmdInfos;
class MechanicalTestsDialogWidget;
class MechanicalTestsWidget;
class NuvQPushButton;
class NuvRadialProgress;
class QLabel;
class SendCmdCardsTransportationTest;
class SendCmdMechanicalTests;
class SendCmdMechanicalTestsLami;
class WindowedDialog;

// What each diagnostic test shows: its button text key, the object names of
// its button and block, and whether it asks the operator to prepare the
// printer first.
struct DiagTestEntry
{
    enum Dialog
    {
        NoDialog,
        WithDialog,
        // On the laminator pages only.
        LaminatorDialog,
    };
    DeviceHandler::TestsType test;
    const char* key;
    const char* buttonName;
    const char* blockName;
    Dialog dialog;
};

// One diagnostic test of the mechanical tests pages: its push button, the
// outcome of its last run (grey: not run or printer off, green tick, red
// cross) and a busy ring while it runs. A run sends one command object to
// the printer's command handler: the card transport run, the printer's own
// command list of the test, or a laminator module's. The all-sensors button
// runs no command of its own: its page runs every other sensor test of the
// list one after the other, and the button shows the combined outcome. A
// test without a command list, or on a printer without a handler for its
// command, sends nothing and shows the red cross. GUI thread.
class ButtonDiagWidget : public FunctionalWidget
{
    Q_OBJECT

public:
    enum PageID
    {
        Printer = 0,
        LaminationModule1 = 1,
        LaminationModule2 = 2,
    };

    ButtonDiagWidget(DeviceHandler& handler, QWidget* parent, DeviceHandler::TestsType test, PageID page);

    // The 43 tests in value order.
    static const QList<DiagTestEntry>& testTable();
    // The entry of the test; null outside 0 to 42.
    static const DiagTestEntry* entryOf(DeviceHandler::TestsType test);
    // The key of the confirmation text of the test for the printer's hardware
    // family and model; null for a test without a dialog.
    static const char* dialogTextKey(DeviceHandler::TestsType test, int hardwareFamily, nuvara_model_e model);

    void setupWidget() override;

    // Starts this test as one step of the owner's sequence.
    void TestCmd(ButtonDiagWidget* runOwner);
    // The step of this owner's sequence was skipped: the sequence goes on.
    void getCurrentRunAllSensorsCanceled();
    void resetStatus();
    // Whether the push button is enabled.
    bool isEnabled() const;
    void setButtonEnabled(bool enabled);

    DeviceHandler::TestsType test() const { return _test; }
    PageID page() const { return _page; }
    bool busy() const { return _busy; }
    bool lastResult() const { return _result; }
    NuvQPushButton* button() const { return _button; }
    QLabel* statusIcon() const { return _icon; }
    NuvRadialProgress* busyIndicator() const { return _progress; }
    MechanicalTestsDialogWidget* dialog() const { return _dialog; }
    WindowedDialog* dialogWindow() const { return _dialogWindow; }
    // The pictures the status icon shows.
    static QPixmap greyIcon();
    static QPixmap greenTick();
    static QPixmap redCross();

    // The card transport run's options, set by its block.
    void setWithFlip(bool withFlip) { _withFlip = withFlip; }
    void setCardCount(int cards) { _cardCount = cards; }
    bool withFlip() const { return _withFlip; }
    int cardCount() const { return _cardCount; }

signals:
    void sendMechanicalTestsStart(SendCmdMechanicalTests* command);
    void sendCardTransportationTestStart(SendCmdCardsTransportationTest* command);
    void sendMechanicalTestsLamiStart(SendCmdMechanicalTestsLami* command);
    void sendRunAllSensors(ButtonDiagWidget* owner);

public slots:
    void sendTestCmd();
    void sendAllSensorsTestCmd();
    void getMechanicalTestsResult(SendCmdMechanicalTests* command);
    void getMechanicalTestsLamiResult(SendCmdMechanicalTestsLami* command);
    void getCardTransportationCmdResult(SendCmdCardsTransportationTest* command);
    void getCurrentRunAllSensorsResult(SendCmdMechanicalTests* command);
    void getCurrentRunAllSensorsLamiResult(SendCmdMechanicalTestsLami* command);
    void getRunAllSensorsResult();
    void GetStatusInfos(const GenericInfos& gi) override;

private:
    void setupButton();
    void setInternalConnections();
    void unsetInternalConnection();
    void mechanicalTestsResult(GenericSendCmdInfos* command);
    // The test's command object with its list; null (nothing to send) when
    // the test has no list or the printer no handler for it. The owner's
    // slot is connected after the block's own when given.
    GenericSendCmdInfos* newTestCommand(ButtonDiagWidget* owner);
    void emitStart(GenericSendCmdInfos* command);
    void showRunning();
    void showOutcome(bool passed);
    // A step that could not run: the red cross, and the sequence goes on.
    void failWithoutCommand();
    void skipStep();
    void closeDialog();
    void setPageResetEnabled(bool enabled);

    DeviceHandler* _handler;
    MechanicalTestsWidget* _testsPage = nullptr;
    ButtonDiagWidget* _runOwner = nullptr;
    DeviceHandler::TestsType _test;
    PageID _page;
    const DiagTestEntry* _entry;
    MechanicalTestsDialogWidget* _dialog = nullptr;
    WindowedDialog* _dialogWindow = nullptr;
    NuvQPushButton* _button = nullptr;
    NuvRadialProgress* _progress = nullptr;
    QLabel* _icon = nullptr;
    bool _result = true;
    bool _busy = false;
    bool _connectedOnce = false;
    bool _withFlip = false;
    int _cardCount = 1;
    // A handler of the command's type is connected to the start signal.
    bool _canSendTests = false;
    bool _canSendLamiTests = false;
    bool _canSendTransport = false;
};
