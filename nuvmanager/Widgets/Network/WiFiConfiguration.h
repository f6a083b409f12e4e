#pragma once

#include "WiFiSteps.h"
#include "WifiConfigForm.h"
#include "WifiNetworks.h"

#include <QPointer>

class GenericSendCmdInfos;
class NuvComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class SendCmdConfigWifi;
class SendCmdGetAvailableWifiNetworks;
class SendCmdGetWifiStatus;
class SendCmdResetWifiConfig;
class SendCmdRestartNetwork;

// Page 3 of the Wi-Fi route: how the printer's Wi-Fi interface is to be
// configured, then, on Next, the configuration written into the printer over
// USB. Standard: one of the networks the printer reports ("Cwifi;RP20") and
// its key for a WPA or WPA2 access point; advanced: mode, SSID, channel and
// security with a passphrase or an EAP login and password. Next is enabled
// only while the entries pass their rules. Next runs four stages, each one
// command: the Wi-Fi configuration reset, the configuration, the network
// restart and the wait for the link; every stage but the last is guarded by
// a 30 s time-out of the manager's clock. An answer that comes after its
// time-out, or of an earlier command, no longer acts. No log line shows a
// key, passphrase, EAP login or EAP password. GUI thread.
class WiFiConfiguration : public WiFiStep
{
    Q_OBJECT

public:
    enum ConfigType : int
    {
        StandardType = 0,
        AdvancedType = 1,
        NoType = 2,
    };

    // The stage whose command is awaited.
    enum Stage : int
    {
        Form = 0,
        ListRequest,
        Resetting,
        Configuring,
        Restarting,
        WaitingForLink,
    };

    WiFiConfiguration(DeviceHandler& handler, DevicesManager& deviceManager, QWidget* parent);
    ~WiFiConfiguration() override;
    void translateUi() override;

    // Checks one field: `type` wifiform::MatchesRule against `expression`,
    // EqualsText against `reference`; sets the field's "isAcceptable" and
    // shows the error label while the entry is not acceptable. Any other type
    // fails without touching the widgets.
    bool validateUserEntry(int type, QLineEdit& field, QLabel& errorLabel,
                           const QRegularExpression& expression, const QString& reference = QString());
    // Sets the dynamic property and polishes the widget again.
    static void changeWidgetProperty(QWidget& widget, const char* name, bool value);

    int configType() const { return _configType; }
    Stage stage() const { return _stage; }
    const wifinetworks::Table& networks() const { return _networks; }
    const QString& serialNumber() const { return _serialNumber; }
    // The configuration the form makes now.
    wifiform::Configuration configuration() const;

    QRadioButton* standardOption() const { return _standardOpt; }
    QRadioButton* advancedOption() const { return _advancedOpt; }
    NuvComboBox* standardList() const { return _wifiStdCmbBx; }
    NuvComboBox* advancedList() const { return _wifiAdvCmbBx; }
    NuvComboBox* modeList() const { return _wifiModeCmbBx; }
    NuvComboBox* channelList() const { return _wifiChannelCmbBx; }
    NuvComboBox* securityList() const { return _wifiSecurityCmbBx; }
    QPushButton* standardRefresh() const { return _stdRefresh; }
    QPushButton* advancedRefresh() const { return _advRefresh; }
    QLineEdit* keyField() const { return _key; }
    QLineEdit* confirmationField() const { return _confirmation; }
    QLineEdit* ssidField() const { return _ssid; }
    QLineEdit* passphraseField() const { return _passphrase; }
    QLineEdit* eapLoginField() const { return _eapLogin; }
    QLineEdit* eapPasswordField() const { return _eapPassword; }
    QLabel* keyError() const { return _keyError; }
    QLabel* confirmationError() const { return _confirmationError; }
    QLabel* ssidError() const { return _ssidError; }
    QLabel* passphraseError() const { return _passphraseError; }
    QLabel* eapLoginError() const { return _eapLoginError; }
    QLabel* eapPasswordError() const { return _eapPasswordError; }
    QLabel* keyTitle() const { return _keyTitle; }
    QPushButton* keyEye() const { return _keyEye; }
    QPushButton* confirmationEye() const { return _confirmationEye; }
    QPushButton* passphraseEye() const { return _passphraseEye; }
    QPushButton* eapLoginEye() const { return _eapLoginEye; }
    QPushButton* eapPasswordEye() const { return _eapPasswordEye; }
    QWidget* standardBlock() const { return _standardBlock; }
    QWidget* advancedBlock() const { return _advancedBlock; }
    QWidget* standardKeyBlock() const { return _standardKeyBlock; }
    QWidget* passphraseBlock() const { return _passphraseBlock; }
    QWidget* eapBlock() const { return _eapBlock; }
    // Where the block stands in the page's layout, -1 when it is out.
    int blockPosition(const QWidget* block) const;

signals:
    void sendGetAvailableWifiNetworks(SendCmdGetAvailableWifiNetworks* command);
    void sendResetWifiConfig(SendCmdResetWifiConfig* command);
    void sendConfigWifi(SendCmdConfigWifi* command);
    void sendRestartNetwork(SendCmdRestartNetwork* command);
    void sendGetWifiStatus(SendCmdGetWifiStatus* command);

public slots:
    void GetDeviceInfos(const GenericInfos& infos) override;
    void wifiConfigOptToggled(bool checked);
    void getWifiList();
    void getAvailableWifiNetworksCmdResult(SendCmdGetAvailableWifiNetworks* command);
    void checkStdWifiSelected(int index);
    void checkAdvWifiSelected(int index);
    void checkAdvWifiModeSelected(int index);
    void checkAdvWifiSecuritySelected(int index);
    void checkStdWpaSecurityKeyVisibility();
    void checkConfirmStdWpaSecurityKeyVisibility();
    void checkAdvWpaSecurityKeyVisibility();
    void checkAdvEapSecurityLoginVisibility();
    void checkAdvEapSecurityPwdVisibility();
    void checkEnableNextPage();
    void resetWifiConfigCmdResult(SendCmdResetWifiConfig* command);
    void configWifiCmdResult(SendCmdConfigWifi* command);
    void restartNetworkCmdResult(SendCmdRestartNetwork* command);
    void getWifiStatusCmdResult(SendCmdGetWifiStatus* command);
    void onCmdTimeout();

protected:
    void internalSetupUi(DeviceHandler& handler) override;
    void internalSetAsCurrentPage() override;
    void internalDoAction() override;

private:
    void setupWifiConfigTypeUI();
    void setupWifiStandardUI();
    void setupWifiAdvancedUI();
    void setupStandardWpaWifiKeyUI();
    void setupAdvancedWpaWifiKeyUI();
    void setupAdvancedEapWifiSecurityUI();
    void translateWifiConfigTypeUI();
    void translateWifiStandardUI();
    void translateWifiAdvancedUI();
    void translateStandardWpaWifiKeyUI();
    void translateAdvancedWpaWifiKeyUI();
    void translateAdvancedEapWifiSecurityUI();

    void setInternalConnections(DeviceHandler& handler);
    void dropBinding();
    void showSerialNumber();
    void showBlock(QWidget* block, int position);
    void hideBlock(QWidget* block);
    // A secret field back to empty, hidden and its error label hidden.
    void clearSecret(QLineEdit& field, QPushButton& eye, bool& shownInClear, QLabel& error);
    void toggleVisibility(const char* operation, QLineEdit& field, QPushButton& eye, bool& shownInClear,
                          const char* flagName);
    void warnAdHoc();
    // The row of the network the standard list shows, empty for none.
    QStringList selectedStandardRow() const;
    // The command about to be sent becomes the awaited one of `stage`; a
    // guarded stage (re)starts the time-out.
    void sendStage(Stage stage, GenericSendCmdInfos* command, bool guarded);
    // Whether `command` is the one awaited; a late one is logged and
    // dropped.
    bool takeAnswer(GenericSendCmdInfos* command, const char* operation);
    void failStage();

    QPointer<DeviceHandler> _bound;
    QString _serialNumber;
    ManagerTimer* _timeout = nullptr;
    int _configType = NoType;
    wifinetworks::Table _networks;
    bool _isStdWpaSecurityKeyVisible = false;
    bool _isConfirmStdWpaSecurityKeyVisible = false;
    bool _isAdvWpaSecurityKeyVisible = false;
    bool _isAdvEapSecurityLoginVisible = false;
    bool _isAdvEapSecurityPwdVisible = false;
    Stage _stage = Form;
    GenericSendCmdInfos* _pending = nullptr;

    QLabel* _typeLabel = nullptr;
    QGroupBox* _typeBox = nullptr;
    QRadioButton* _standardOpt = nullptr;
    QRadioButton* _advancedOpt = nullptr;

    QWidget* _standardBlock = nullptr;
    QLabel* _stdListLabel = nullptr;
    NuvComboBox* _wifiStdCmbBx = nullptr;
    QPushButton* _stdRefresh = nullptr;

    QWidget* _advancedBlock = nullptr;
    QLabel* _modeLabel = nullptr;
    NuvComboBox* _wifiModeCmbBx = nullptr;
    QLabel* _ssidLabel = nullptr;
    QLineEdit* _ssid = nullptr;
    QLabel* _ssidError = nullptr;
    QLabel* _securityLabel = nullptr;
    NuvComboBox* _wifiSecurityCmbBx = nullptr;
    QLabel* _channelLabel = nullptr;
    NuvComboBox* _wifiChannelCmbBx = nullptr;
    NuvComboBox* _wifiAdvCmbBx = nullptr;
    QPushButton* _advRefresh = nullptr;

    QWidget* _standardKeyBlock = nullptr;
    QLabel* _keyTitle = nullptr;
    QLabel* _keyLabel = nullptr;
    QLineEdit* _key = nullptr;
    QPushButton* _keyEye = nullptr;
    QLabel* _keyError = nullptr;
    QLabel* _confirmationLabel = nullptr;
    QLineEdit* _confirmation = nullptr;
    QPushButton* _confirmationEye = nullptr;
    QLabel* _confirmationError = nullptr;

    QWidget* _passphraseBlock = nullptr;
    QLabel* _passphraseLabel = nullptr;
    QLineEdit* _passphrase = nullptr;
    QPushButton* _passphraseEye = nullptr;
    QLabel* _passphraseError = nullptr;

    QWidget* _eapBlock = nullptr;
    QLabel* _eapLoginLabel = nullptr;
    QLineEdit* _eapLogin = nullptr;
    QPushButton* _eapLoginEye = nullptr;
    QLabel* _eapLoginError = nullptr;
    QLabel* _eapPasswordLabel = nullptr;
    QLineEdit* _eapPassword = nullptr;
    QPushButton* _eapPasswordEye = nullptr;
    QLabel* _eapPasswordError = nullptr;
};
