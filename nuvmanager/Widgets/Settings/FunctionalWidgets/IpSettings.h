#pragma once

#include "FunctionalWidget.h"

#include <QMap>

class DeviceHandler;
class NuvMultiButtonWidget;
class NuvQPushButton;
class QLineEdit;
class QRegularExpressionValidator;

// The printer's IPv4 addressing: DHCP or a static address with its subnet
// mask and gateway, and the multicast address it listens to (shown only).
// Picking DHCP or "Static IP" writes the addressing type at once and reads
// the host name and addresses back (the type comes back with the write's
// answer); Apply writes the static address, mask and gateway (in DHCP mode
// it asks the network page to write the host name instead). An address that
// is not four complete octets, or a text that could end a printer command
// early, is refused: the field is marked and nothing is written. Editable
// only while the printer is on and not reached through the network. Values
// from the printer never send anything. GUI thread.
class IpSettings : public FunctionalWidget
{
    Q_OBJECT

public:
    IpSettings(DeviceHandler& handler, QWidget* parent);

    void setupWidget() override;
    void translateUi() override {}

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
    // The text of the pattern every address edit is held to.
    static QString addressPattern();
    // Whether `text` may be written as an address: accepted whole by the
    // address validator (not only as intermediate input) and safe in a
    // printer command.
    static bool isWritableAddress(const QString& text);

    NuvMultiButtonWidget* addressingType() const { return _addressingType; }
    QLineEdit* ipAddress() const { return _ipAddress; }
    QLineEdit* subnetMask() const { return _subnetMask; }
    QLineEdit* gateway() const { return _gateway; }
    QLineEdit* multicast() const { return _multicast; }
    NuvQPushButton* applyButton() const { return _applyButton; }
    NuvQPushButton* refreshButton() const { return _refreshButton; }
    const QRegularExpressionValidator* addressValidator() const { return _validator; }

signals:
    // Apply in DHCP mode: the host name is to be written.
    void changeHostname();

public slots:
    void GetIpAdrressType(const GenericInfos& infos) override;
    void GetIpAdrress(const GenericInfos& infos) override;
    void GetSubnetMask(const GenericInfos& infos) override;
    void GetGatewayAddress(const GenericInfos& infos) override;
    void GetMulticastAddress(const GenericInfos& infos) override;
    void GetStatusInfos(const GenericInfos& infos) override;
    void GetDeviceOfflineInfos(const GenericInfos& infos) override;

protected slots:
    void ipModeChange();
    void refreshNetworkInfo();
    void setValues();

private:
    void setWidgetsAccess();
    void askNetworkValues();
    void askAddresses();

    int _addressType = 0;
    int _connectionType = 0;
    bool _printerOn = false;
    bool _applyConnected = false;

    QRegularExpressionValidator* _validator = nullptr;
    NuvMultiButtonWidget* _addressingType = nullptr;
    QLineEdit* _ipAddress = nullptr;
    QLineEdit* _subnetMask = nullptr;
    QLineEdit* _gateway = nullptr;
    QLineEdit* _multicast = nullptr;
    NuvQPushButton* _applyButton = nullptr;
    NuvQPushButton* _refreshButton = nullptr;
};
