#pragma once

#include "GenericWizardStep.h"

#include <nuvara/c/nuvara_discovery.h>

#include <QPointer>
#include <QThreadPool>

class DevicesManager;
class ManagerTimer;
class NuvComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class SendCmdGetIpAddressingType;
class SendCmdGetNetworkInfo;
class SendCmdSetDhcp;
class SendCmdSetNetworkInfo;

// Page 6: how the printer takes its IPv4 address, a fixed one ("Static IP")
// or DHCP, applied before its queue is created. For a printer picked on the
// network the choice is applied over the network; for one added by hand the
// printer is chosen among the USB printers, its addressing read and written
// over USB. The printer's record goes on to the next page on success.
class IpAddressingType : public GenericWizardStep
{
    Q_OBJECT

public:
    static constexpr int kCommandTimeoutMs = 30000;

    IpAddressingType(DeviceHandler& handler, DevicesManager& deviceManager, QWidget* parent);
    void translateUi() override;

    void setDeviceSelected(nuvara_netdevice_s device);
    void setManualConfig(bool manual);
    const nuvara_netdevice_s& deviceSelected() const { return _device; }
    bool manualConfig() const { return _manual; }

    NuvComboBox* printerList() const { return _printers; }
    QRadioButton* staticOption() const { return _static; }
    QRadioButton* dhcpOption() const { return _dhcp; }
    QLineEdit* addressField() const { return _fields[0]; }
    QLineEdit* maskField() const { return _fields[1]; }
    QLineEdit* gatewayField() const { return _fields[2]; }
    QLineEdit* winsField() const { return _fields[3]; }
    QLineEdit* hostNameField() const { return _hostName; }
    QLabel* hint(int field) const { return _hints[field]; }

signals:
    void sendGetIpAddressingType(SendCmdGetIpAddressingType* command);
    void sendGetNetworkInfo(SendCmdGetNetworkInfo* command);
    void sendSetNetworkInfo(SendCmdSetNetworkInfo* command);
    void sendSetDhcp(SendCmdSetDhcp* command);

public slots:
    void checkPrinterSelected(int index);
    void fixedIpOptToggled(bool checked);
    void dhcpOptToggled(bool checked);
    void checkEnableNextPage();
    void getDevicesList();
    void onDeviceDeleted(QString name);
    void getIpAddressingTypeCmdResult(SendCmdGetIpAddressingType* command);
    void getNetworkInfoCmdResult(SendCmdGetNetworkInfo* command);
    void setNetworkInfoCmdResult(SendCmdSetNetworkInfo* command);
    void setDhcpCmdResult(SendCmdSetDhcp* command);
    void onCmdTimeout();
    void continueWizard();
    void GetStatusInfos(const GenericInfos& infos) override;

protected:
    void internalSetupUi(DeviceHandler& handler) override;
    void internalSetAsCurrentPage() override;
    void internalDoAction() override;

private:
    void setupIpParamUi();
    void setInternalConnections(DeviceHandler& handler);
    void dropBinding();
    void setGridVisible(bool visible);
    void readNetworkInfo();
    void showConnectionError();
    void startCommandTimeout();
    // The record on to the next page, then the wizard moves on.
    void succeed();
    // The network tasks (the step's pool).
    QString dhcpSwitchTask(nuvara_netdevice_s& device, bool dhcpChosen, bool staticChosen) const;
    static QString fixedAddressTask(const nuvara_netdevice_s& device);

    DevicesManager& _deviceManager;
    QPointer<DeviceHandler> _bound;
    bool _manual = false;
    bool _printerAnswers = false;
    bool _printerSelected = false;
    bool _fixedIpChosen = false;
    bool _dhcpChosen = false;
    nuvara_netdevice_s _device{};
    ManagerTimer* _timeout = nullptr;
    QThreadPool _pool;

    QLabel* _instruction = nullptr;
    QLabel* _listLabel = nullptr;
    NuvComboBox* _printers = nullptr;
    QLabel* _addressingLabel = nullptr;
    QGroupBox* _choice = nullptr;
    QRadioButton* _static = nullptr;
    QRadioButton* _dhcp = nullptr;
    QLabel* _labels[5] = {};
    QLineEdit* _fields[4] = {};
    QLabel* _hints[4] = {};
    QLineEdit* _hostName = nullptr;
};
