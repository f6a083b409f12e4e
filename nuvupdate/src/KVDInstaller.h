#pragma once

#include "UpdaterPlatform.h"
#include <nuvcommon/NuvQWidget.h>

#include <QList>
#include <QString>

#include <memory>

class FileDownloadInstallDialogWidget;
class InstallStatusDialogWidget;
class MessageBoxDialogWidget;
class PackageInstaller;
class PrinterUpdateInfos;
class QThreadPool;
class QTranslator;
class WindowedDialog;

// The updater: one popup dialog that shows the progress of the suite
// package's installation, then its result with the firmware results of the
// command line, then the restart question or the not-completed notice; at
// the end it removes the downloads, tells the notifier through the
// preferences that the update run is over, and quits the application. The
// widget itself is never shown. GUI thread.
class KVDInstaller : public NuvQWidget
{
    Q_OBJECT

public:
    KVDInstaller(const QString& version, const QString& packagePath, const QList<QString>& updateResults,
                 const UpdaterPlatform& platform, QWidget* parent = nullptr);
    ~KVDInstaller() override;

    // Replaces the update records by those read from the arguments.
    void retrieveInfos(const QList<QString>& updateResults);
    void setupWidget() override;
    static void centerWindowedDLG(WindowedDialog* dialog);
    // True when the package file exists; otherwise shows the status at once.
    bool checkPrerequisites();
    // Loads the language and schedules run() 500 ms later. Once.
    void init(QTranslator* translator);
    // Starts the installation task on the worker thread; returns at once.
    void launchInstallProcess();
    // Removes the "AutoUpdate" keys and everything in the download folder
    // (the folder itself belongs to the package), then writes
    // "AutoUpdate/TimerAfterUpdateDetected" = 1 and syncs the file.
    void cleanTmpDir();

    const QList<PrinterUpdateInfos*>& printerUpdates() const { return _printerUpdates; }
    int installResult() const { return _installResult; }
    // Why nothing was installed, as the not-completed notice shows it.
    QString installFailure() const { return _installFailure; }
    WindowedDialog* dialog() const { return _dialog; }
    QString softwareFile() const { return _softwareFile; }
    QString currentLanguage() const { return _currentLanguage; }

signals:
    void displayInstallInfos(int type, const QString& printerName, const QString& version);

public slots:
    void run();
    void displayAllStatus();
    void handleRestart();
    void launchRestartPC();
    void quitApplication();
    void refreshLanguage();

private:
    // Takes the restart question out and schedules the dialog's deletion.
    void tearDown();

    QString _currentLanguage;
    QString _softwareVersion;
    QString _softwareFile;
    QList<PrinterUpdateInfos*> _printerUpdates;
    QTranslator* _translator = nullptr;
    WindowedDialog* _dialog = nullptr;
    FileDownloadInstallDialogWidget* _installProgressWidget = nullptr;
    InstallStatusDialogWidget* _installStatusWidget = nullptr;
    MessageBoxDialogWidget* _restartMessageBox = nullptr;
    QThreadPool* _threadPool = nullptr;
    int _installResult = -1;
    QString _installFailure;
    UpdaterPlatform _platform;
    std::unique_ptr<PackageInstaller> _packageInstaller;
};
