#pragma once

#include "GenericSettingPage.h"

class IpSettings;
class NetworkInfoWidget;
class NetworkWizardLink;
class WiFiConfig;

// The "Network" page, in the advanced display only: the printer's host
// name and MAC address, its IP settings, its Wi-Fi configuration (for a
// model that can have Wi-Fi) and the link to the network installation
// wizard, over a warning strip that recommends the minimal installation
// for a printer shared by several workstations.
class NetworkPage : public GenericSettingPage
{
    Q_OBJECT

public:
    explicit NetworkPage(DeviceHandler& handler, QWidget* parent = nullptr);

    void translateUi() override;

    NetworkInfoWidget* networkInfo() const { return _networkInfo; }
    IpSettings* ipSettings() const { return _ipSettings; }
    WiFiConfig* wifiConfig() const { return _wifiConfig; }
    NetworkWizardLink* wizardLink() const { return _wizardLink; }

private:
    NetworkInfoWidget* _networkInfo = nullptr;
    IpSettings* _ipSettings = nullptr;
    WiFiConfig* _wifiConfig = nullptr;
    NetworkWizardLink* _wizardLink = nullptr;
};
