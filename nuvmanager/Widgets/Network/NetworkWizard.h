#pragma once

#include <nuvcommon/NuvQWidget.h>

class DeviceHandler;
class DevicesManager;

// The minimal form of the network installation wizard until its own pages
// are built: it keeps its printer (none: no printer chosen), the device
// manager and whether the manager window opens when the wizard is left.
class NetworkWizard : public NuvQWidget
{
    Q_OBJECT

public:
    NetworkWizard(DeviceHandler* handler, DevicesManager* deviceManager, QWidget* parent);

    // Back to the wizard's first step.
    void reinitWizard();
    void setOpenQormOnExit(bool open) { _openQormOnExit = open; }
    bool openQormOnExit() const { return _openQormOnExit; }
    DeviceHandler* deviceHandler() const { return _handler; }
    DevicesManager* deviceManager() const { return _deviceManager; }
    int currentStep() const { return _step; }

private:
    DeviceHandler* _handler;
    DevicesManager* _deviceManager;
    bool _openQormOnExit = false;
    int _step = -1;
};
