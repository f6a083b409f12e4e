/*
 * Names the window, sets its minimum size and stores the device manager, which it never deletes.
 */
#include "MainWidgetShell.h"

MainWidget::MainWidget(QWidget* parent, Qt::WindowFlags flags) : NuvQWidget(parent, flags)
{
    setObjectName("MainWidget");
    setMinimumSize(1080, 756);
}

void MainWidget::setDeviceManager(DevicesManager* deviceManager)
{
    if (deviceManager != nullptr) {
        _deviceManager = deviceManager;
    }
}
