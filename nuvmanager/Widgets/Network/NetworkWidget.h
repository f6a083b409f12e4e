#pragma once

#include <nuvcommon/NuvQWidget.h>

#include <QSize>
#include <QString>

#include <memory>

class DevicesManager;
class ManagerTimer;
class NetworkWizard;
class NoPrinterHandler;
class ProgramLauncher;
class TitleWidget;

// The manager's window in the network-installation mode: the title bar and
// the network installation wizard, nothing else. It applies a language
// changed in the preferences by another program at its one-second poll.
// Main thread.
class NetworkWidget : public NuvQWidget
{
    Q_OBJECT

public:
    static constexpr int kRefreshIntervalMs = 1000;

    // `launcher` (null: the system's) starts the manager when the wizard asks.
    explicit NetworkWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = {},
                           ProgramLauncher* launcher = nullptr);
    ~NetworkWidget() override;

    // Keeps the device manager (null keeps the one before) and puts the
    // wizard, without a printer, below the title bar, on its first page.
    void setDeviceManager(DevicesManager* deviceManager, bool openManagerOnExit);

    TitleWidget* titleBar() const { return _titleWidget; }
    NetworkWizard* wizard() const { return _wizard; }
    DevicesManager* deviceManager() const { return _deviceManager; }

public slots:
    void refreshSettings();

protected:
    void setupWidget() override;

private:
    TitleWidget* _titleWidget = nullptr;
    NetworkWizard* _wizard = nullptr;
    DevicesManager* _deviceManager = nullptr;
    ManagerTimer* _refreshTimer = nullptr;
    ProgramLauncher* _launcher = nullptr;
    // The wizard's printer while none is chosen; outlives the wizard.
    std::unique_ptr<NoPrinterHandler> _noPrinter;
    // The chosen printer: always none in this mode.
    QString _deviceId;
    const QSize _minimumSize{1080, 720};
};
