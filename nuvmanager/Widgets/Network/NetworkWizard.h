#pragma once

#include "GenericWizardStep.h"
#include "GenericWizardWidget.h"

class DevicesManager;
class ProgramLauncher;

// The network installation wizard: puts one printer on the network and
// creates its CUPS queue, in ten pages (installation type, the Wi-Fi route's
// printer selection, preparation, configuration and cable removal, network
// discovery, IP addressing, the cable removal of a printer added by hand,
// queue creation, completion). It runs alone in its window: finishing or
// leaving it ends the program, and finishing starts the manager again when
// the host asks for it. GUI thread.
class NetworkWizard : public GenericWizardWidget
{
    Q_OBJECT

public:
    enum Page : int
    {
        InstallationTypePage = 0,
        PrinterSelectionPage = 1,
        PreparePrinterWiFiPage = 2,
        WiFiConfigurationPage = 3,
        UsbDisconnectionWifiPage = 4,
        NetworkDiscoveryPage = 5,
        IpAddressingTypePage = 6,
        UsbDisconnectionNetworkPage = 7,
        InstanceCreationPage = 8,
        InstallationCompletePage = 9,
    };

    // `handler` is the host's printer (in this mode a NoPrinterHandler: no
    // printer is known yet); `launcher` null is the system's.
    NetworkWizard(DeviceHandler& handler, DevicesManager& deviceManager, QWidget* parent = nullptr,
                  ProgramLauncher* launcher = nullptr);
    ~NetworkWizard() override;

    QString getWizardName() const override { return QStringLiteral("NetworkWizard"); }
    void createPages(DeviceHandler& handler, DevicesManager& deviceManager) override;
    void wizardAborted() override;
    void wizardFinished() override;

    DevicesManager& deviceManager() const { return _deviceManager; }

private:
    DevicesManager& _deviceManager;
    ProgramLauncher* _launcher;
};

// The last page: the printer is installed; Back is disabled, Finish enabled.
class InstallationComplete : public GenericWizardStep
{
    Q_OBJECT

public:
    InstallationComplete(DeviceHandler& handler, QWidget* parent);
    void translateUi() override;
    QLabel* textLabel() const { return _text; }

protected:
    void internalSetupUi(DeviceHandler& handler) override;
    void internalSetAsCurrentPage() override;

private:
    QLabel* _text = nullptr;
};
