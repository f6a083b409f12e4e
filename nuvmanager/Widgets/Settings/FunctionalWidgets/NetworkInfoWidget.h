#pragma once

#include "FunctionalWidget.h"

#include <QMap>

class DeviceHandler;
class QLineEdit;

// The printer's host name and MAC address. The host name is editable only in
// DHCP mode, while the printer is on and not reached through the network;
// it is written by setValues() (the IP settings' Apply in DHCP mode), never
// with a text that could end a printer command early (the field is marked
// instead). Values from the printer never send anything. GUI thread.
class NetworkInfoWidget : public FunctionalWidget
{
    Q_OBJECT

public:
    NetworkInfoWidget(DeviceHandler& handler, QWidget* parent);

    void setupWidget() override;
    void translateUi() override {}

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;

    QLineEdit* hostname() const { return _hostname; }
    QLineEdit* macAddress() const { return _macAddress; }

public slots:
    void GetHostname(const GenericInfos& infos) override;
    void GetMacAddress(const GenericInfos& infos) override;
    void GetIpAdrressType(const GenericInfos& infos) override;
    void GetStatusInfos(const GenericInfos& infos) override;
    void GetDeviceOfflineInfos(const GenericInfos& infos) override;
    // Writes the host name shown.
    void setValues();

private:
    void setWidgetsAccess();

    int _addressType = 0;
    int _connectionType = 0;
    bool _printerOn = false;

    QLineEdit* _hostname = nullptr;
    QLineEdit* _macAddress = nullptr;
};
