#include "MainWidget.h"

MainWidget::MainWidget(QWidget* parent, Qt::WindowFlags flags) : NuvQWidget(parent, flags)
{
    setObjectName("MainWidget");
}

void MainWidget::setDeviceManager(DevicesManager* deviceManager)
{
    if (deviceManager != nullptr) {
        _deviceManager = deviceManager;
    }
}
