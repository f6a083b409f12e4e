#pragma once

#include "FunctionalWidget.h"

#include <QMap>

#include <chrono>

class DeviceHandler;
class GenericSendCmdInfos;
class ManagerTimer;
class NuvProgressWidget;
class NuvQLabel;
class NuvQPushButton;
class QLineEdit;
class QPushButton;
class QSpinBox;
class SendCmdRestartPrinter;
class WindowedDialog;

// The "Printer command" block of the printer communication page: the
// operator types one raw command of the printer's text protocol, chooses how
// long to wait for its answer (the preference "CommandTimeout", 5 to 300
// seconds) and reads the answer; a second button restarts the printer and
// shows a modal wait until the printer is back, at most kRestartWait of the
// manager's clock. A printer without the command (or the restart) handler
// keeps the matching controls disabled. GUI thread.
class PrinterCommandPrompting : public FunctionalWidget
{
    Q_OBJECT

public:
    // The longest wait for the printer's wake-up after its restart command.
    static constexpr std::chrono::milliseconds kRestartWait{180000};

    // `advancedOnly`: shown in the advanced display mode only.
    PrinterCommandPrompting(DeviceHandler& handler, bool advancedOnly, QWidget* parent);
    ~PrinterCommandPrompting() override;

    void setupWidget() override;
    void translateUi() override;
    void changeUIDirection(Qt::LayoutDirection direction) override;

    // The enabling rule applied on each status.
    void enableUi(bool enabled);

    QLineEdit* commandLine() const { return _commandLine; }
    NuvQPushButton* executeButton() const { return _executeButton; }
    QSpinBox* timeoutBox() const { return _timeoutBox; }
    QPushButton* restoreButton() const { return _restoreButton; }
    QLineEdit* answerLine() const { return _answerLine; }
    NuvQLabel* restartLabel() const { return _restartLabel; }
    NuvQPushButton* restartButton() const { return _restartButton; }
    NuvQLabel* commandLabel() const { return _commandLabel; }
    NuvQLabel* answerLabel() const { return _answerLabel; }
    NuvQLabel* timeoutLabel() const { return _timeoutLabel; }
    // The time-out of the next command, in seconds.
    int timeoutSeconds() const { return _timeout; }
    bool isBusy() const { return _busy; }
    // The wait for the printer's restart; null when none runs.
    WindowedDialog* progressDialog() const { return _progressDialog; }

signals:
    void sendCommand(GenericInfos* command);
    void sendCommandRestartPrinter(GenericSendCmdInfos* command);

public slots:
    void prepareCommand();
    void commandResult(GenericInfos* infos);
    void enableSendCmdBtn(const QString& text);
    void onTimeoutChanged(int value);
    void restoreTimeout();
    void sendRestartCommand();
    void restartPrinterCommandResult(SendCmdRestartPrinter* command);
    void createAndDisplayProgress(QWidget* parent);
    void closeAndDeleteProgressDialog();
    void GetStatusInfos(const GenericInfos& gi) override;
    void GetCommandTimeout(const GenericInfos& gi) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void updateExecuteButton();
    void restartWaitExpired();

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;

    DeviceHandler* _handler;
    NuvQLabel* _commandLabel = nullptr;
    QLineEdit* _commandLine = nullptr;
    NuvQPushButton* _executeButton = nullptr;
    NuvQLabel* _timeoutLabel = nullptr;
    QSpinBox* _timeoutBox = nullptr;
    QPushButton* _restoreButton = nullptr;
    NuvQLabel* _answerLabel = nullptr;
    QLineEdit* _answerLine = nullptr;
    NuvQLabel* _restartLabel = nullptr;
    NuvQPushButton* _restartButton = nullptr;
    WindowedDialog* _progressDialog = nullptr;
    NuvProgressWidget* _progressWidget = nullptr;
    ManagerTimer* _restartWait = nullptr;

    int _timeout = 60;
    bool _busy = false;
    bool _timedOut = false;
    bool _noAnswer = false;
    // The last state of the enabling rule (true until a status says offline).
    bool _enabled = true;
    // Whether the printer has the handlers of the raw command and of the
    // restart: without one, nothing would ever answer that control.
    bool _hasCommandHandler = false;
    bool _hasRestartHandler = false;
};
