#pragma once

#include "Manager.h"
#include "NotificationEvent.h"
#include "PrinterInfo.h"
#include "UpdateDescription.h"

#include <QHash>
#include <QStringList>

class AutomaticUpdateDialogWidget;
class AutomaticUpdateManager;
class FileDownloadInstallDialogWidget;
class InstallStatusDialogWidget;
class ProgramLauncher;
class SystemUpToDateDialogWidget;
class WindowedDialog;
class QTimer;
class UpdateDescriptionFetcher;
class UpdatePopUp;

// Looks for newer software and firmware: after start-up, once per check
// period and when nuvmanager asks through the preferences, it fetches the
// update description and goes through its components stage by stage. The
// suite offer is compared with this build; a firmware offer with the module
// version each known printer answers through the service. What is newer goes
// to the automatic update manager, and the update pop-up offers it. GUI
// thread.
class UpdateChecker : public Manager
{
    Q_OBJECT

public:
    struct Timings
    {
        int firstCheckMs = 120000;        // after init
        int settingsRefreshMs = 1000;     // the preferences
        int answerWaitMs = 130000;        // a printer's answer to a command
        int descriptionTimeoutMs = 30000; // the description's GET
    };

    explicit UpdateChecker(EventDispatcher* dispatcher);
    // The launcher (the system's by default) starts nuvupdate.
    UpdateChecker(EventDispatcher* dispatcher, const Timings& timings, ProgramLauncher* launcher = nullptr);
    ~UpdateChecker() override;

    void init();
    void updatePrintersInfo(PrinterInfoMap const& printers);

    // [printer, command] of the next command request; the printer also names
    // the status request.
    QStringList getSendCmdParameters() const { return {_requestPrinter, _requestCommand}; }
    // [scan method, printer].
    QStringList getScanRequestParameters() const { return {_requestScanMethod, _requestPrinter}; }
    void updateSendCmdResponse(QString const& response);
    void updateSendStatusResponse(QString const& response);
    void updateSendScanResponse(QString const& response);

    AutomaticUpdateManager* autoUpdateManager() const { return _autoUpdateManager; }
    UpdatePopUp* popUp() const { return _popUp; }
    qint64 checkPeriod() const { return _checkPeriod; }
    bool updateInProgress() const { return _updateInProgress; }
    int updateOrder() const { return _updateOrder; }
    WindowedDialog* dialogFrame() const { return _dialogFrame; }
    AutomaticUpdateDialogWidget* autoUpdateDialog() const { return _autoUpdateDialog; }
    InstallStatusDialogWidget* installStatusDialog() const { return _installStatusDialog; }
    SystemUpToDateDialogWidget* upToDateDialog() const { return _upToDateDialog; }
    // Centres the frame on the first screen; nothing for no frame or screen.
    static void centerWindowedDLG(WindowedDialog* frame);

signals:
    void cmdResponseAvailable();
    void statusResponseAvailable();
    void scanResponseAvailable();
    void commandReply(QString response);
    void statusReply(QString response);
    void scanReply(QString response);

public slots:
    // Starts a check unless an update is in progress; a check asked for
    // while one runs follows when it has ended.
    void _startCheckUpdate();
    void _refreshSettings();

private slots:
    void _onPopUpUpdateButtonClicked();
    void _closeAutomaticUpdateDialog();
    void _launchAutomaticUpdateProcess();
    void _onPopUpLaterButtonClicked();
    void _onPopUpIgnoreButtonClicked();
    void _onPopUpClose();
    void _sendNotification(NotificationEvent event, QString a, QString b);

private:
    friend class UpdateCheckerTestAccess;

    void _checkUpdate();
    void _checkUpdateType(const UpdateComponent& component);
    void _checkSoftwareUpdate();
    void _checkPrinterFirmUpdate(const PrinterInfo& printer);
    void _checkLCDFirmUpdate(const PrinterInfo& printer);
    void _checkLCDResourcesFirmUpdate(const PrinterInfo& printer);
    void _checkLaminatorFirmUpdate(const PrinterInfo& printer, UpdateType type);
    // The scanner of a printer of the model `_device`, asked with the scan
    // method "Version". No component of the description leads here.
    void _checkScannerFirmUpdate(const PrinterInfo& printer);
    // The common first steps: the printer's names and its skip list; false
    // when the offered version is skipped.
    bool _prepareModuleCheck(const PrinterInfo& printer, UpdateType kindType);
    // Sends a printer command and waits for its answer in `_cmdAnswer`;
    // false when none came within the bound.
    bool _ask(const QString& printer, const QString& command);
    // Sends a scan request and waits for its answer in `_scanAnswer`; false
    // when none came within the bound.
    bool _askScan(const QString& printer, const QString& method);
    // Notifies `request` and waits until `answers` moves (the answer signal
    // `answered` ends the wait) or the bound passes.
    bool _awaitAnswer(NotificationEvent request, const int& answers, void (UpdateChecker::*answered)());
    void _record(const QString& printer, UpdateType type);
    void _resetCheck();
    void _updatePopUpUi();
    bool _updatesFound() const;
    bool _checkRequested() const;
    WindowedDialog* _newDialogFrame();
    void _dropDialogs();
    void _showUpToDateDialog();
    void _writeCheckRequested(int value);

    UpdatePopUp* _popUp = nullptr;
    PrinterInfoMap _knownPrinters;
    QString _requestPrinter;
    QString _requestCommand;
    QString _requestScanMethod;
    QString _cmdAnswer;
    QString _statusAnswer;
    QString _scanAnswer;
    int _cmdAnswers = 0;
    int _scanAnswers = 0;
    int _updateOrder = 1;
    QTimer* _checkTimer = nullptr;
    int _currentUpdateType = UPDATE_NONE;
    QString _device;
    QString _version;
    QString _changeLog;
    QString _file;
    QString _sha1;
    QString _checkedPrinterId;
    QString _checkedPrinterName;
    bool _updateInProgress = false;
    qint64 _checkPeriod = 86400000;
    QString _updateCheckLink;
    bool _enableNotification = true;
    AutomaticUpdateManager* _autoUpdateManager = nullptr;
    UpdateDescriptionFetcher* _fetcher = nullptr;
    AutomaticUpdateDialogWidget* _autoUpdateDialog = nullptr;
    WindowedDialog* _dialogFrame = nullptr;
    FileDownloadInstallDialogWidget* _downloadInstallDialog = nullptr;
    InstallStatusDialogWidget* _installStatusDialog = nullptr;
    SystemUpToDateDialogWidget* _upToDateDialog = nullptr;
    ProgramLauncher* _launcher;
    Timings _timings;
    // A check runs (in one of its waits); a request meanwhile is kept.
    bool _checking = false;
    bool _checkPending = false;
};
