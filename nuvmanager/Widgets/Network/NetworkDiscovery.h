#pragma once

#include "GenericWizardStep.h"

#include <nuvara/c/nuvara_discovery.h>

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <chrono>

class ManagerTimer;
class NuvRadialProgress;
class QCheckBox;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

// Page 5: finds the brand's printers on the local network with the device
// library's discovery, one table row per answer, and hands the printer picked
// (or the choice of adding one by hand over USB) to the IP addressing page.
// Each discovery lasts the next period of a growing list; the ninth and later
// empty ones end the wizard through an error dialog. The discovery answers
// arrive on the library's threads and reach the page queued.
class NetworkDiscovery : public GenericWizardStep
{
    Q_OBJECT

public:
    static constexpr int kAttempts = 9;
    static const std::chrono::milliseconds kPeriods[kAttempts];

    NetworkDiscovery(DeviceHandler& handler, QWidget* parent);
    ~NetworkDiscovery() override;
    void translateUi() override;

    // The discovery callback; `data` is the page.
    static void onDeviceDetected(nuvara_netdevice_s* device, void* data);
    void addDeviceDetected(nuvara_netdevice_s* device);

    QTableWidget* table() const { return _table; }
    QCheckBox* manualOption() const { return _manual; }
    QPushButton* restartButton() const { return _restart; }
    int attempt() const { return _attempt; }
    bool discovering() const { return _discovering; }
    const QList<nuvara_netdevice_s>& devicesFound() const { return _found; }
    bool hasChosen() const { return _hasChosen; }
    const nuvara_netdevice_s& chosen() const { return _chosen; }

    // The table's first cell of a record: the model, or for another brand's
    // printer the driver's OEM name (none when the model has no driver).
    static bool modelCell(const nuvara_netdevice_s& device, QString& text);

signals:
    void deviceFound(const QByteArray& record);

public slots:
    void startNetworkDiscovery();
    void stopNetworkDiscovery();
    void onDiscoveryTimeout();
    void printerSelected(QTableWidgetItem* item);
    void onManualSettingToggle();
    void onDeviceFound(const QByteArray& record);

protected:
    void internalSetupUi(DeviceHandler& handler) override;
    void internalSetAsCurrentPage() override;
    void internalDoAction() override;

private:
    QTableWidget* _table = nullptr;
    const QStringList _headers{"Printer model", "Hostname", "Serial number", "IP address"};
    NuvRadialProgress* _ring = nullptr;
    QLabel* _progressLabel = nullptr;
    QPushButton* _restart = nullptr;
    QLabel* _hint = nullptr;
    QCheckBox* _manual = nullptr;
    ManagerTimer* _timer = nullptr;
    int _attempt = 0;
    bool _discovering = false;
    QList<nuvara_netdevice_s> _found;
    bool _hasChosen = false;
    nuvara_netdevice_s _chosen{};
};
