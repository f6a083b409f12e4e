#pragma once

#include "ConnectedQWidget.h"

#include <QFutureWatcher>
#include <QMap>
#include <QString>

class DeviceHandler;
class NuvProgressWidget;
class NuvQLabel;
class NuvQPushButton;
class QThreadPool;
class ManagerTimer;
class WarnDialogWidget;
class WindowedDialog;

// The settings management of one printer: refresh its settings, restore the
// defaults, import and export a parameter file, synchronise the driver-side
// settings to the printer. Every action but refresh and export is
// confirmed first; the long ones show a modal progress dialog, one at a
// time. A failed export or import is logged and shown in a dialog. The
// import runs on a pool of one thread, its end is taken in the GUI thread.
// GUI thread.
class ParamsWidget : public ConnectedQWidget
{
    Q_OBJECT

public:
    ParamsWidget(DeviceHandler& handler, QWidget* parent);
    ~ParamsWidget() override;

    void setupWidget() override;

    // The extra options received or imported so far, by key.
    const QMap<QString, QString>& extraOptions() const { return _extraOptions; }
    const QString& importPath() const { return _importPath; }
    WindowedDialog* progressDialog() const { return _progressDialog; }
    // The dialog of the last failure, shown until closed; null before one.
    WindowedDialog* failureDialog() const { return _failureDialog; }
    NuvQLabel* failureText() const { return _failureText; }
    WindowedDialog* confirmationDialog(int type) const;
    WarnDialogWidget* confirmationWidget(int type) const;
    bool isImportRunning() const { return _importWatcher.isRunning(); }
    bool isRestoreTimerActive() const;

    NuvQPushButton* refreshButton() const { return _refreshButton; }
    NuvQPushButton* restoreButton() const { return _restoreButton; }
    NuvQPushButton* importButton() const { return _importButton; }
    NuvQPushButton* exportButton() const { return _exportButton; }
    NuvQPushButton* syncButton() const { return _syncButton; }
    QWidget* separator() const { return _separator; }

    // The result of one import task.
    struct ImportResult
    {
        bool pushed = false;
        QMap<QString, QString> options;
        // The step that failed, null when none.
        const char* failure = nullptr;
    };

signals:
    void closeOptionsMenu();
    void askUpdateAllInfos();
    void sendSyncParameters(GenericInfos* command);
    // An import has ended, whatever its result.
    void importFinished(bool pushed);

protected slots:
    void GetStatusInfos(const GenericInfos& infos) override;
    void GetDisplayAdvancedMode(const GenericInfos& infos) override;
    void GetVarnish_FImagePath(const GenericInfos& infos) override;
    void GetVarnish_BImagePath(const GenericInfos& infos) override;
    void GetSpeedMode(const GenericInfos& infos) override;
    void GetCardOutputSide(const GenericInfos& infos) override;

    void restoreSettingsToDefault();
    void createAndDisplayProgress(QWidget* parent);
    void closeAndDeleteProgressDialog();
    void refreshAllSettings();
    void loadParameters();
    void checkVersionLoadParams();
    void saveParameters();
    void syncWithPrinter();
    void syncParametersResult(GenericInfos* infos);
    void onRestoreTimeout();

private:
    void importDone();
    void storeImagePath(const QString& key, const GenericInfos& infos);
    void showFailure(const char* key);
    WindowedDialog* makeConfirmation(WarnDialogWidget* widget, const char* dialogName);

    DeviceHandler* _handler;
    NuvQPushButton* _refreshButton = nullptr;
    NuvQPushButton* _restoreButton = nullptr;
    NuvQPushButton* _importButton = nullptr;
    NuvQPushButton* _exportButton = nullptr;
    NuvQPushButton* _syncButton = nullptr;
    QWidget* _separator = nullptr;

    WarnDialogWidget* _restoreWidget = nullptr;
    WarnDialogWidget* _checkVersionWidget = nullptr;
    WarnDialogWidget* _loadWidget = nullptr;
    WarnDialogWidget* _syncWidget = nullptr;
    WindowedDialog* _restoreDialog = nullptr;
    WindowedDialog* _checkVersionDialog = nullptr;
    WindowedDialog* _loadDialog = nullptr;
    WindowedDialog* _syncDialog = nullptr;

    WindowedDialog* _progressDialog = nullptr;
    NuvProgressWidget* _progressWidget = nullptr;
    WindowedDialog* _failureDialog = nullptr;
    NuvQLabel* _failureText = nullptr;

    // On the manager's clock, like every interval of the manager.
    ManagerTimer* _restoreTimer = nullptr;
    QThreadPool* _pool = nullptr;
    QFutureWatcher<ImportResult> _importWatcher;
    QMap<QString, QString> _extraOptions;
    QString _importPath;
    bool _printerOn = false;
};
