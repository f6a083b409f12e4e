#include "WiFiSteps.h"

WiFiStep::WiFiStep(DeviceHandler& handler, DevicesManager& deviceManager, const char* titleKey,
                   QWidget* parent)
    : GenericWizardStep(handler, titleKey, parent), _deviceManager(deviceManager)
{
    _hasAction = true;
}

void WiFiStep::setDeviceId(const QString& id)
{
    log("setDeviceId", id);
    _deviceId = id;
}

void WiFiStep::internalSetupUi(DeviceHandler& /*handler*/) {}

PreparePrinterWiFi::PreparePrinterWiFi(DeviceHandler& handler, DevicesManager& deviceManager, QWidget* parent)
    : WiFiStep(handler, deviceManager, "Preparing the printer", parent)
{
    setupWidget(handler);
    translateUi();
}

WiFiConfiguration::WiFiConfiguration(DeviceHandler& handler, DevicesManager& deviceManager, QWidget* parent)
    : WiFiStep(handler, deviceManager, "Wi-Fi configuration selection", parent)
{
    setupWidget(handler);
    translateUi();
}
