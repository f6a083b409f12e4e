#include "NetworkWizard.h"

NetworkWizard::NetworkWizard(DeviceHandler* handler, DevicesManager* deviceManager, QWidget* parent)
    : NuvQWidget(parent), _handler(handler), _deviceManager(deviceManager)
{
    setObjectName("NetworkWizard");
}

void NetworkWizard::reinitWizard()
{
    _step = 0;
}
