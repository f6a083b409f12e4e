#pragma once

#include "FunctionalWidget.h"

#include <QDateTime>
#include <QString>

class DeviceHandler;
class NuvQCheckBox;
class QPushButton;

namespace nuvara::platform {
class AdminRunner;
}

// The "Debug mode" block of the events log page (advanced mode only): one
// switch turns debug logging on (level 7) or off for the manager and, through
// the service's "set-log-level" run with administrator rights, for the
// service; the Download button writes a zip archive of the manager's and the
// service's logs and of the CUPS driver's files and log lines into a folder
// the operator chooses. Everything runs on the GUI thread, the service
// command and the archive while the operator waits.
class DebugMode : public FunctionalWidget
{
    Q_OBJECT

public:
    // `admin` runs the service's command (null: the system's runner).
    DebugMode(DeviceHandler& handler, QWidget* parent, nuvara::platform::AdminRunner* admin = nullptr);

    void setupWidget() override;
    void translateUi() override;

    NuvQCheckBox* debugSwitch() const { return _debugSwitch; }
    QPushButton* downloadButton() const { return _downloadButton; }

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
    // `val`: the switch's check state.
    void setDebugMode(int val);
    void zipLogs();
    void GetDebugModeActivated(const GenericInfos& gi) override;

private:
    void setInternalConnections(DeviceHandler& handler);

    nuvara::platform::AdminRunner* _admin;
    NuvQCheckBox* _debugSwitch = nullptr;
    QPushButton* _downloadButton = nullptr;
};
