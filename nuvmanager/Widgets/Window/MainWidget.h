#pragma once

#include "CentralWidget.h"

#include <nuvcommon/NuvQWidget.h>

#include <QSize>
#include <QString>

class DeviceOfflineInfos;
class DevicesListWidget;
class DevicesManager;
class ManagerTimer;
class NavPanWidget;
class NuvProgressWidget;
class QKeyEvent;
class QLabel;
class QStackedWidget;
class TitleWidget;
class WindowedDialog;
class WizardManager;

// The manager's top-level window in its normal mode: the title bar, the
// device list beside the current printer's central pages, the navigation
// bar and the wizard area. It follows the printers the device manager
// reports, keeps the current printer and page, applies the requests other
// starts and programs leave in the preferences (once a second) and owns the
// keys F1 (online help), F5 (refresh all settings) and Escape. Main thread.
class MainWidget : public NuvQWidget
{
    Q_OBJECT

public:
    static constexpr int kRefreshIntervalMs = 1000;
    static constexpr int kNewFeaturesIntervalMs = 5000;
    static constexpr int kRestoreTimeoutMs = 30000;

    explicit MainWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // A null manager keeps the previous one.
    void setDeviceManager(DevicesManager* deviceManager);
    void instanciateTutorial();

    DevicesManager* dm() const { return _deviceManager; }
    QString currentDeviceID() const { return _currentDevice; }
    int currentPage() const { return _currentPage; }
    void lockNav(bool locked);

    TitleWidget* titleBar() const { return _titleWidget; }
    DevicesListWidget* devicesList() const { return _devicesList; }
    CentralWidget* centralPages() const { return _centralWidget; }
    NavPanWidget* navigationBar() const { return _navPan; }
    QStackedWidget* contentStack() const { return _contentStack; }
    WizardManager* wizardManager() const { return _wizardManager; }
    QWidget* messageStrip() const { return _messageStrip; }
    WindowedDialog* progressDialog() const { return _progressDialog; }

signals:
    void deviceUiDeleted(QString deviceID);
    void languageChange();

public slots:
    void lockNavigation() { lockNav(true); }
    void unlockNavigation() { lockNav(false); }
    void showMainContent(bool wizard);
    void homePageClicked();
    void settingsClicked();
    void toolsClicked();
    void helpClicked();
    void deviceItemClicked(QString id);
    void changeDevice(QString id);
    void newDeviceDetected(const DeviceOfflineInfos& infos);
    void oldDeviceDesapeared(QString id);
    void refreshSettings();
    void refreshSettingsNewFeatures();
    void updateCentralPage();
    void updateNavPanWidget();
    void createAndDisplayProgress();
    void closeAndDeleteProgressDialog();
    void onRestoreTimeout();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void setupWidget() override;

private:
    // The pages of models without a tools page: the help page instead.
    void applyToolsRule();
    void activateCurrentPage();
    void pageClicked(CentralWidget::PageType page);
    // Makes the printer current and selects its tile.
    void showPrinter(const QString& id);
    void restoreWindow();
    void updateVisibility();
    // A repeating interval of the manager's clock running `tick`.
    ManagerTimer* repeating(int intervalMs, void (MainWidget::*tick)());

    QWidget* _messageStrip = nullptr;
    QString _currentDevice;
    int _currentPage = CentralWidget::Home;
    TitleWidget* _titleWidget = nullptr;
    DevicesListWidget* _devicesList = nullptr;
    CentralWidget* _centralWidget = nullptr;
    NavPanWidget* _navPan = nullptr;
    QStackedWidget* _contentStack = nullptr;
    WizardManager* _wizardManager = nullptr;
    const QSize _minimumSize{1080, 756};
    DevicesManager* _deviceManager = nullptr;
    QLabel* _messageLabel = nullptr;
    WindowedDialog* _progressDialog = nullptr;
    NuvProgressWidget* _progressWidget = nullptr;
    ManagerTimer* _restoreTimer = nullptr;
};
