#include "NetworkWidget.h"

#include "NetworkWizard.h"
#include "NoPrinterHandler.h"
#include "TitleWidget.h"

#include "DevicesManager.h"
#include "GlobalTranslator.h"
#include "ManagerTimer.h"

#include <QBoxLayout>

NetworkWidget::NetworkWidget(QWidget* parent, Qt::WindowFlags flags, ProgramLauncher* launcher)
    : NuvQWidget(parent, flags), _launcher(launcher)
{
    setupWidget();
    setMinimumSize(_minimumSize);
    setWindowState(Qt::WindowNoState);
}

NetworkWidget::~NetworkWidget()
{
    // Before the printer it was built with.
    delete _wizard;
    _wizard = nullptr;
}

void NetworkWidget::setupWidget()
{
    setObjectName("NetworkWidget");
    addMainVLayout();
    _titleWidget = new TitleWidget(this);
    mainLayout()->addWidget(_titleWidget);

    // Repeats: started again at each tick.
    _refreshTimer = new ManagerTimer(this);
    _refreshTimer->setInterval(std::chrono::milliseconds(kRefreshIntervalMs));
    connect(_refreshTimer, &ManagerTimer::timeout, this, [this] {
        _refreshTimer->start();
        refreshSettings();
    });
    _refreshTimer->start();
}

void NetworkWidget::setDeviceManager(DevicesManager* deviceManager, bool openManagerOnExit)
{
    if (deviceManager != nullptr) {
        _deviceManager = deviceManager;
    }
    if (_wizard == nullptr && _deviceManager != nullptr) {
        DeviceHandler* handler = _deviceManager->findDeviceHandler(_deviceId);
        if (handler == nullptr) {
            _noPrinter = std::make_unique<NoPrinterHandler>();
            handler = _noPrinter.get();
        }
        _wizard = new NetworkWizard(*handler, *_deviceManager, this, _launcher);
        mainLayout()->addWidget(_wizard, 1);
    }
    if (_wizard == nullptr) {
        return;
    }
    _wizard->reinitWizard();
    _wizard->setOpenQormOnExit(openManagerOnExit);
    if (_deviceManager != nullptr) {
        connect(_deviceManager, &DevicesManager::supervisionUpdated, _titleWidget,
                &TitleWidget::updatePreferences, Qt::UniqueConnection);
    }
}

void NetworkWidget::refreshSettings()
{
    GlobalTranslator::changeLanguage(GlobalTranslator::getCurrentLanguage(), false);
}
