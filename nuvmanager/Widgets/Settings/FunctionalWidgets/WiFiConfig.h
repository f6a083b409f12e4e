#pragma once

#include "FunctionalWidget.h"

#include <QMap>

class DeviceHandler;
class NuvQCheckBox;
class NuvQComboBox;
class NuvQLabel;
class NuvQPushButton;
class QLineEdit;
class QPushButton;

// The printer's Wi-Fi module: on or off, the network name (SSID), the
// security with its passphrase or its enterprise login and password, the
// mode (ad hoc or access point) and the channel. Apply writes them, refresh
// reads them back. Shown in the advanced display only, for a printer that
// reports a Wi-Fi module; editable while the printer is on and not reached
// through the network. Values from the printer never send anything; Apply
// stays disabled while the printer's security is not one of the list, and
// refuses, marking the field and writing nothing, a text that could end a
// printer command early. The passphrase and the password are written only,
// never read back, kept nowhere but in their edits and never logged.
// GUI thread.
class WiFiConfig : public FunctionalWidget
{
    Q_OBJECT

public:
    WiFiConfig(DeviceHandler& handler, QWidget* parent);

    void setupWidget() override;
    void translateUi() override {}
    void uiAdvancedDisplay(bool advanced) override;
    bool isDisplayable() const override { return _wifiFitted; }

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;

    // Whether `id` is one of the security choices.
    static bool isListedSecurity(int id);

    // Sets the property `name` of the widget and polishes it again, so that
    // the style rules that depend on it apply at once.
    static void changeWidgetProperty(QWidget& widget, const char* name, bool value);

    NuvQCheckBox* onOffBox() const { return _onOff; }
    QLineEdit* ssid() const { return _ssid; }
    QLineEdit* frequency() const { return _frequency; }
    NuvQComboBox* security() const { return _security; }
    QLineEdit* passphrase() const { return _passphrase; }
    QLineEdit* login() const { return _login; }
    QLineEdit* password() const { return _password; }
    QPushButton* passphraseEye() const { return _passphraseEye; }
    QPushButton* passwordEye() const { return _passwordEye; }
    NuvQComboBox* mode() const { return _mode; }
    NuvQComboBox* channel() const { return _channel; }
    NuvQPushButton* applyButton() const { return _applyButton; }
    NuvQPushButton* refreshButton() const { return _refreshButton; }
    NuvQLabel* passphraseLabel() const { return _passphraseLabel; }
    NuvQLabel* loginLabel() const { return _loginLabel; }
    NuvQLabel* passwordLabel() const { return _passwordLabel; }
    int securityId() const { return _securityId; }

public slots:
    void GetStatusInfos(const GenericInfos& infos) override;
    void GetDeviceOfflineInfos(const GenericInfos& infos) override;
    void GetDeviceInfos(const GenericInfos& infos) override;
    void GetWifiSSID(const GenericInfos& infos) override;
    void GetWifiSecurity(const GenericInfos& infos) override;
    void GetWifiMode(const GenericInfos& infos) override;
    void GetWifiChannel(const GenericInfos& infos) override;

protected slots:
    void securityChange(int id);
    void refreshWifiInfo();
    void setValues();
    void checkPassphraseVisibility();
    void checkPasswordVisibility();
    void enableWifi(int state);

private:
    void setSecurityVisibilty();
    void setWidgetsAccess();
    void updateApplyAccess();
    // The check box and its text for a mode, without writing anything.
    void showMode(bool on);

    bool _printerOn = false;
    int _connectionType = 0;
    bool _wifiFitted = false;
    int _securityId = 0;
    bool _editable = true;
    bool _passphraseShown = false;
    bool _passwordShown = false;

    NuvQCheckBox* _onOff = nullptr;
    QLineEdit* _ssid = nullptr;
    QLineEdit* _frequency = nullptr;
    NuvQComboBox* _security = nullptr;
    NuvQLabel* _passphraseLabel = nullptr;
    QLineEdit* _passphrase = nullptr;
    QPushButton* _passphraseEye = nullptr;
    NuvQLabel* _loginLabel = nullptr;
    QLineEdit* _login = nullptr;
    NuvQLabel* _passwordLabel = nullptr;
    QLineEdit* _password = nullptr;
    QPushButton* _passwordEye = nullptr;
    NuvQComboBox* _mode = nullptr;
    NuvQComboBox* _channel = nullptr;
    NuvQPushButton* _applyButton = nullptr;
    NuvQPushButton* _refreshButton = nullptr;
};
