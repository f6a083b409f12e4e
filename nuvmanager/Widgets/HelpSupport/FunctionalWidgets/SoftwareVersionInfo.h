#pragma once

#include "FunctionalWidget.h"

#include <QFutureWatcher>

#include <atomic>
#include <chrono>
#include <memory>

class DeviceHandler;
class NuvProgressWidget;
class NuvQLabel;
class NuvQPushButton;
class QGridLayout;
class QLabel;
class WindowedDialog;

// The "Software versions" block of a printer's help: the suite's version and
// installation type, the firmware of the printer and of its modules with the
// buttons of their update wizards, the update check (asked of the notifier
// through the shared preferences), the computer and its system, and the
// libraries the suite uses with their versions as linked and their licence
// files. GUI thread; the wait of an update check and the service's liveness
// request run on the blocking-task pool and touch nothing of the
// block, so destroying the block during a check is safe.
class SoftwareVersionInfo : public FunctionalWidget
{
    Q_OBJECT

public:
    // The notifier takes a request within about a second; the wait gives up
    // after this many pauses of kPollPause (of the manager's clock).
    static constexpr int kPolls = 120;
    static constexpr std::chrono::milliseconds kPollPause{250};

    // What one update check saw: the reads of the key, whether the service
    // answered afterwards.
    struct CheckOutcome
    {
        int reads = 0;
        bool serviceAnswers = false;
    };

    SoftwareVersionInfo(DeviceHandler& handler, QWidget* parent);
    ~SoftwareVersionInfo() override;

    void setupWidget() override;
    void translateUi() override;

    // Reads "AutoUpdate/CheckForUpdates" (a missing key reads 1) until it
    // reads 0, pausing kPollPause between reads, at most kPolls pauses;
    // returns early (after the current pause) once `cancelled` is set. The
    // number of reads. Blocks; any thread.
    static int waitForValueReset(const std::atomic<bool>& cancelled);

    // One row per component: its name and its version as this program runs
    // it (Google Fonts: the version shipped).
    struct Component
    {
        const char* name;
        QString version;
    };
    static QList<Component> components();

    // True while an update check waits.
    bool checkRunning() const { return _check != nullptr; }
    const CheckOutcome& lastCheck() const { return _lastCheck; }
    WindowedDialog* progressDialog() const { return _progressDialog; }

signals:
    // The last update check is over and its outcome applied.
    void updateCheckFinished();

public slots:
    void GetDeviceInfos(const GenericInfos& gi) override;
    void GetLaminationInfos(const GenericInfos& gi) override;
    void GetStatusInfos(const GenericInfos& gi) override;

protected slots:
    void launchFirmwareUpdateWizard();
    void launchLCDFirmwareUpdate();
    void launchLaminatorFirmwareUpdate();
    void launchLCDGrResourceUpdateWizard();
    void launchScannerFirmwareUpdateWizard();
    void checkForUpdates(bool);
    void serviceRunning(bool running);

private:
    void setConnection(DeviceHandler& handler);
    void createAndDisplayProgress(QWidget* parent);
    void closeAndDeleteProgressDialog();
    void finishCheck();
    void updateButtonsVisibility();
    // A title, a value and (with a name) a hidden button on a new row.
    void addVersionRow(const char* title, QLabel** titleLabel, QLabel** value, const char* buttonName,
                       NuvQPushButton** button);
    int nextRow() { return _row++; }

    DeviceHandler& _handler;
    QGridLayout* _grid = nullptr;
    int _row = 0;

    WindowedDialog* _progressDialog = nullptr;
    NuvProgressWidget* _progressWidget = nullptr;
    QFutureWatcher<CheckOutcome>* _check = nullptr;
    std::shared_ptr<std::atomic<bool>> _cancelCheck;
    CheckOutcome _lastCheck;

    bool _laminator1Present = false;
    bool _laminator2Present = false;
    bool _lcdPresent = false;
    bool _scannerPresent = false;

    QLabel* _printerFirmware = nullptr;
    NuvQPushButton* _printerUpdate = nullptr;
    QLabel* _lcdTitle = nullptr;
    QLabel* _lcdFirmware = nullptr;
    NuvQPushButton* _lcdUpdate = nullptr;
    QLabel* _lcdResourcesTitle = nullptr;
    QLabel* _lcdResources = nullptr;
    NuvQPushButton* _lcdResourcesUpdate = nullptr;
    QLabel* _lam1Title = nullptr;
    QLabel* _lam1Firmware = nullptr;
    NuvQPushButton* _lam1Update = nullptr;
    QLabel* _lam2Title = nullptr;
    QLabel* _lam2Firmware = nullptr;
    NuvQPushButton* _lam2Update = nullptr;
    QLabel* _scannerTitle = nullptr;
    QLabel* _scannerFirmware = nullptr;
    NuvQPushButton* _scannerUpdate = nullptr;
    NuvQPushButton* _checkUpdates = nullptr;
};
