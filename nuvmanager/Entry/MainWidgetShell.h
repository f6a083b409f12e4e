#pragma once

#include <nuvcommon/NuvQWidget.h>

class DevicesManager;

// The minimal form of the manager's main window until the window itself is
// built: a top-level window named "MainWidget" that keeps the device manager.
class MainWidget : public NuvQWidget
{
    Q_OBJECT

public:
    explicit MainWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // Keeps the device manager; null keeps the one before.
    void setDeviceManager(DevicesManager* deviceManager);
    DevicesManager* dm() const { return _deviceManager; }
    // The tutorial's masks: none while the brand's tutorial is not there.
    void instanciateTutorial() {}

private:
    DevicesManager* _deviceManager = nullptr;
};
