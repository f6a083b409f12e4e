#pragma once

#include "GenericWizardStep.h"

#include <nuvara/c/nuvara_discovery.h>

#include <QThreadPool>

class DevicesManager;
class QLineEdit;

// Page 8: the printer's network address (its host name when it takes its
// address by DHCP, else its IP address) and the name of its queue, for the
// user to confirm or edit. Next first writes a changed address into the
// printer over the network, then creates the CUPS queue.
class InstanceCreation : public GenericWizardStep
{
    Q_OBJECT

public:
    enum AddressMode : int
    {
        ByHostName = 0,
        ByIpAddress = 1,
    };

    InstanceCreation(DeviceHandler& handler, DevicesManager& deviceManager, QWidget* parent);
    void translateUi() override;

    void setManualConfig(bool manual);
    void setDeviceSelected(const nuvara_netdevice_s& device);
    bool manualConfig() const { return _manual; }
    const nuvara_netdevice_s& deviceSelected() const { return _device; }

    QLineEdit* portField() const { return _port; }
    QLineEdit* addressField() const { return _address; }
    QLineEdit* nameField() const { return _name; }
    QLabel* addressLabel() const { return _addressLabel; }
    QLabel* addressHint() const { return _addressHint; }
    QLabel* nameHint() const { return _nameHint; }

    // The address command the printer needs for `address` in `mode`: empty
    // when the address is the record's own.
    static QString addressCommand(const nuvara_netdevice_s& device, AddressMode mode, const QString& address);

public slots:
    void checkEnableNextPage();

protected:
    void internalSetupUi(DeviceHandler& handler) override;
    void internalSetAsCurrentPage() override;
    void internalDoAction() override;

private:
    AddressMode mode() const { return _device.dhcp ? ByHostName : ByIpAddress; }
    void applyMode();
    void showResult(const char* title, const char* instructions, int dialogType, const QString& text);

    DevicesManager& _deviceManager;
    bool _manual = false;
    nuvara_netdevice_s _device{};
    QThreadPool _pool;
    QLabel* _portLabel = nullptr;
    QLineEdit* _port = nullptr;
    QLabel* _portHint = nullptr;
    QLabel* _addressLabel = nullptr;
    QLineEdit* _address = nullptr;
    QLabel* _addressHint = nullptr;
    QLabel* _nameLabel = nullptr;
    QLineEdit* _name = nullptr;
    QLabel* _nameHint = nullptr;
};
