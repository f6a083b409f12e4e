#pragma once

#include "GenericWizardStep.h"

#include <nuvara/c/nuvara_discovery.h>

#include <QPointer>

class DevicesManager;
class ImagePane;

// Asks for the USB cable to be pulled from the printer configured over USB
// and lets the wizard go on once the printer no longer answers over it. The
// printer is looked up by name on each entry; a name the device manager no
// longer knows keeps Next disabled. A printer whose handler goes away while
// the page waits (it left the USB bus) counts as unplugged.
class UsbDisconnectionStep : public GenericWizardStep
{
    Q_OBJECT

public:
    UsbDisconnectionStep(DeviceHandler& handler, DevicesManager& deviceManager, QWidget* parent);
    void translateUi() override;
    virtual void setDeviceId(const QString& id) { _deviceId = id; }
    const QString& deviceId() const { return _deviceId; }
    ImagePane* pane() const { return _pane; }

public slots:
    void GetStatusInfos(const GenericInfos& infos) override;

protected:
    void internalSetupUi(DeviceHandler& handler) override;
    void internalSetAsCurrentPage() override;
    void setInternalConnections(DeviceHandler& handler);
    void setUnplugged(bool unplugged);

    DevicesManager& _deviceManager;
    QString _deviceId;

private:
    ImagePane* _pane = nullptr;
    QLabel* _instruction = nullptr;
    QPointer<DeviceHandler> _bound;
};

// Page 4: after the Wi-Fi configuration.
class UsbDisconnectionWifi : public UsbDisconnectionStep
{
    Q_OBJECT

public:
    UsbDisconnectionWifi(DeviceHandler& handler, DevicesManager& deviceManager, QWidget* parent);
};

// Page 7: shown only after a printer was added by hand over USB; otherwise it
// passes on to the queue creation at once. It relays the manual flag and the
// printer's record to the next page on each entry.
class UsbDisconnectionNetwork : public UsbDisconnectionStep
{
    Q_OBJECT

public:
    UsbDisconnectionNetwork(DeviceHandler& handler, DevicesManager& deviceManager, QWidget* parent);
    void setDeviceId(const QString& id) override;
    void setManualConfig(bool manual);
    void setDeviceSelected(const nuvara_netdevice_s& device);
    bool manualConfig() const { return _manual; }
    const nuvara_netdevice_s& deviceSelected() const { return _device; }

protected:
    void internalSetAsCurrentPage() override;

private:
    bool _manual = false;
    nuvara_netdevice_s _device{};
};
