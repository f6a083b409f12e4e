#pragma once

#include "GenericWizardStep.h"

class DevicesManager;

// The Wi-Fi route's pages 2 and 3 (the printer's Wi-Fi module checked, then
// configured over USB). They keep the printer handed to them by name; until
// the Wi-Fi configuration is done over USB their Next stays disabled, so the
// Wi-Fi route stops here.
class WiFiStep : public GenericWizardStep
{
    Q_OBJECT

public:
    WiFiStep(DeviceHandler& handler, DevicesManager& deviceManager, const char* titleKey, QWidget* parent);
    void setDeviceId(const QString& id);
    const QString& deviceId() const { return _deviceId; }

protected:
    void internalSetupUi(DeviceHandler& handler) override;

    DevicesManager& _deviceManager;
    QString _deviceId;
};

class PreparePrinterWiFi : public WiFiStep
{
    Q_OBJECT

public:
    PreparePrinterWiFi(DeviceHandler& handler, DevicesManager& deviceManager, QWidget* parent);
};

class WiFiConfiguration : public WiFiStep
{
    Q_OBJECT

public:
    WiFiConfiguration(DeviceHandler& handler, DevicesManager& deviceManager, QWidget* parent);
};
