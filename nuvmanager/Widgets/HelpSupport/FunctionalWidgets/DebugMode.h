#pragma once

#include "FunctionalWidget.h"

#include <QDateTime>
#include <QFutureWatcher>
#include <QString>

#include <chrono>
#include <stop_token>

class DeviceHandler;
class NuvQCheckBox;
class NuvQLabel;
class QPushButton;

namespace nuvara::platform {
class AdminRunner;
}

// The "Debug mode" block of the events log page (advanced mode only): one
// switch turns debug logging on (level 7) or off for the manager and, through
// the service's "set-log-level" run with administrator rights, for the
// service; the Download button writes a zip archive of the manager's and the
// service's logs and of the CUPS driver's files and log lines into a folder
// the operator chooses. The service's command runs on the blocking-task pool
// (its password prompt may wait for the operator), the archive on the GUI
// thread while the operator waits.
class DebugMode : public FunctionalWidget
{
    Q_OBJECT

public:
    // `admin` runs the service's command (null: the system's runner).
    DebugMode(DeviceHandler& handler, QWidget* parent, nuvara::platform::AdminRunner* admin = nullptr);
    // A service command still running is stopped (its prompt closed).
    ~DebugMode() override;

    void setupWidget() override;
    void translateUi() override;

    NuvQCheckBox* debugSwitch() const { return _debugSwitch; }
    QPushButton* downloadButton() const { return _downloadButton; }
    // The line under the switch that tells that the last switch did not
    // take; null until one did not.
    NuvQLabel* switchMessage() const { return _switchMessage; }
    // The longest wait for the service's command
    // (NuvaraServiceTools::kCommandLimit unless set).
    void setServiceCommandLimit(std::chrono::milliseconds limit) { _serviceCommandLimit = limit; }

    // The archive's file name for the local time `at`:
    // "<suite>-logs-yyyy-MM-dd_hhmmss.zip".
    static QString archiveName(const QDateTime& at);

    // Writes the log archive at `archivePath`, replacing what is there: the
    // log files of the manager's and the service's log folders at its root;
    // under "driver", the driver's files in CUPS's temporary folder and the
    // driver's lines of CUPS's error log (as "cups-error_log"). Each entry is
    // logged; one that cannot be read or added is logged as an error and the
    // next one follows. True when the archive was written, false (logged)
    // when it could not be. Blocks while it reads and writes.
    static bool writeArchive(const QString& archivePath);

public slots:
    // `val`: the switch's check state. The manager's logging changes at once;
    // the switch stays disabled until the service's command has ended, then
    // shows the outcome: on failure the manager's logging and the switch go
    // back to what they were and the switch's message says so.
    void setDebugMode(int val);
    void zipLogs();
    void GetDebugModeActivated(const GenericInfos& gi) override;

private:
    void setInternalConnections(DeviceHandler& handler);
    void serviceCommandDone();
    void showSwitchMessage(bool shown);

    nuvara::platform::AdminRunner* _admin;
    NuvQCheckBox* _debugSwitch = nullptr;
    QPushButton* _downloadButton = nullptr;
    // The service's command of the last switch while it runs.
    QFutureWatcher<bool>* _serviceCommand = nullptr;
    std::stop_source _stopServiceCommand;
    std::chrono::milliseconds _serviceCommandLimit;
    // What the switch changed, put back when the service's command fails.
    struct LogPreferences
    {
        bool switchedOn = false;
        bool enabledStored = false;
        bool enabled = false;
        bool levelStored = false;
        int level = 0;
    } _beforeSwitch;
    NuvQLabel* _switchMessage = nullptr;
};
