#pragma once

#include "GenericWizardStep.h"

#include <QPointer>

class DevicesManager;
class ImagePane;
class ManagerTimer;
class SendCmdIsWifiOptAvailable;

// The Wi-Fi route's pages 2 and 3 (the printer's Wi-Fi module checked, then
// configured over USB). They keep the printer handed to them by name and
// look its handler up again when they become current: a printer that has
// gone keeps Next disabled.
class WiFiStep : public GenericWizardStep
{
    Q_OBJECT

public:
    static constexpr int kCommandTimeoutMs = 30000;

    WiFiStep(DeviceHandler& handler, DevicesManager& deviceManager, const char* titleKey, QWidget* parent);
    void setDeviceId(const QString& id);
    const QString& deviceId() const { return _deviceId; }

protected:
    void internalSetupUi(DeviceHandler& handler) override;

    DevicesManager& _deviceManager;
    QString _deviceId;
};

// Page 2: the printer's USB connection picture, Next once the printer
// answers; Next asks whether a Wi-Fi module is fitted ("Rtp;w"): only "1"
// goes on to the Wi-Fi configuration.
class PreparePrinterWiFi : public WiFiStep
{
    Q_OBJECT

public:
    PreparePrinterWiFi(DeviceHandler& handler, DevicesManager& deviceManager, QWidget* parent);
    void translateUi() override;

    ImagePane* pane() const { return _pane; }

signals:
    void sendIsWifiOptAvailable(SendCmdIsWifiOptAvailable* command);

public slots:
    void GetStatusInfos(const GenericInfos& infos) override;
    void isWifiOptAvailableCmdResult(SendCmdIsWifiOptAvailable* command);
    void onCmdTimeout();

protected:
    void internalSetupUi(DeviceHandler& handler) override;
    void internalSetAsCurrentPage() override;
    void internalDoAction() override;

private:
    void setInternalConnections(DeviceHandler& handler);
    void dropBinding();

    ImagePane* _pane = nullptr;
    QPointer<DeviceHandler> _bound;
    bool _printerReady = false;
    ManagerTimer* _timeout = nullptr;
    // The command whose answer is awaited; an answer after the time-out
    // (or of an earlier command) no longer acts.
    SendCmdIsWifiOptAvailable* _pending = nullptr;
};
