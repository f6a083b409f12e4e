#pragma once

#include "FunctionalWidget.h"

#include <nuvcommon/NuvQWidget.h>

#include <chrono>

class DeviceHandler;
class GenericSendCmdInfos;
class ImagePane;
class ManagerTimer;
class NuvProgressWidget;
class NuvQLabel;
class NuvQPushButton;
class QFrame;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QRegularExpressionValidator;
class SendCmdRestartPrinter;
class SendCmdSetPKN;
class WindowedDialog;

// The confirmation before the restart that follows a new print head on a
// printer whose print head warranty depends on cleaning: a warning, the
// reason, Continue and Cancel. GUI thread.
class RestartPrinterControlWidget : public NuvQWidget
{
    Q_OBJECT

public:
    explicit RestartPrinterControlWidget(QWidget* parent);

    void setupWidget() override;
    void translateUi() override;

    QPushButton* continueButton() const { return _continue; }
    QPushButton* cancelButton() const { return _cancel; }
    QLabel* titleLabel() const { return _title; }
    QLabel* textLabel() const { return _text; }

signals:
    void cancelClicked();
    void continueClicked();

private:
    QLabel* _icon = nullptr;
    QLabel* _title = nullptr;
    QLabel* _text = nullptr;
    QPushButton* _cancel = nullptr;
    QPushButton* _continue = nullptr;
};

// The block of the print head replacement page: the steps of the
// replacement beside a picture of the model's print head, the entry of the
// new head's kit number, which Validate stores in the printer, then a
// restart of the printer awaited in a modal progress window. On a family
// whose print head warranty depends on cleaning, the restart is confirmed
// first and the block offers the regular and the advanced cleaning wizards
// while the printer reports a cleaning due. A kit number the printer did not
// store (a step refused or not answered) restarts nothing: a warning under
// the entry says so until the next Validate. The wait for the printer's
// wake-up ends after kWakeUpLimit at the latest. Without the printer's kit
// number or restart command the block stays disabled. GUI thread.
class PrintHeadReplacement : public FunctionalWidget
{
    Q_OBJECT

public:
    static constexpr std::chrono::seconds kWakeUpLimit{180};

    PrintHeadReplacement(DeviceHandler& handler, QWidget* parent);

    virtual void internalSetupWidget(DeviceHandler& handler);
    void translateUi() override;

    QLineEdit* kitNumberLine() const { return _kitNumber; }
    NuvQPushButton* validateButton() const { return _validate; }
    NuvQLabel* cleaningLabel() const { return _cleaningLabel; }
    NuvQPushButton* regularCleaningButton() const { return _regularCleaning; }
    NuvQPushButton* advancedCleaningButton() const { return _advancedCleaning; }
    QFrame* cleaningWarning() const { return _cleaningWarning; }
    // The warning of a kit number the printer did not store.
    QFrame* kitRefusal() const { return _kitRefusal; }
    NuvQLabel* kitRefusalLabel() const { return _kitRefusalLabel; }
    NuvQLabel* stepThreeLabel() const { return _stepThree; }
    ImagePane* printHeadPicture() const { return _picture; }
    WindowedDialog* progressDialog() const { return _progressDialog; }
    // The confirmation shown, null when none.
    WindowedDialog* confirmationDialog() const { return _confirmationDialog; }
    RestartPrinterControlWidget* confirmationWidget() const { return _confirmationWidget; }
    // Both printer commands reach the printer.
    bool hasCommands() const { return _hasCommands; }

signals:
    void sendCommandSetPkn(GenericSendCmdInfos* command);
    void sendCommandRestartPrinter(GenericSendCmdInfos* command);

public slots:
    void updatePKN();
    void setPKNCommandResult(SendCmdSetPKN* command);
    void restartPrinterCommandResult(SendCmdRestartPrinter* command);
    void lineEditEnableButton(const QString& text);
    void GetStatusInfos(const GenericInfos& gi) override;
    void createAndDisplayProgress(QWidget* parent);
    void closeAndDeleteProgressDialog();

private:
    void addSequence(QLayout* layout, const char* key, const char* argument);
    void adjustButtonsSizes();
    void sendRestart();
    void onWakeUpLimit();
    bool isKitNumberComplete() const;

    bool _hasWarranty;
    bool _hasAdvancedCleaning;
    bool _hasCommands = false;
    bool _printerOff = true;
    ImagePane* _picture = nullptr;
    QLineEdit* _kitNumber = nullptr;
    QRegularExpressionValidator* _validator = nullptr;
    NuvQPushButton* _validate = nullptr;
    NuvQLabel* _stepThree = nullptr;
    NuvQLabel* _cleaningLabel = nullptr;
    NuvQPushButton* _regularCleaning = nullptr;
    NuvQPushButton* _advancedCleaning = nullptr;
    QFrame* _cleaningWarning = nullptr;
    QFrame* _kitRefusal = nullptr;
    NuvQLabel* _kitRefusalLabel = nullptr;
    WindowedDialog* _progressDialog = nullptr;
    NuvProgressWidget* _progressWidget = nullptr;
    WindowedDialog* _confirmationDialog = nullptr;
    RestartPrinterControlWidget* _confirmationWidget = nullptr;
    ManagerTimer* _wakeUpTimer = nullptr;
};
