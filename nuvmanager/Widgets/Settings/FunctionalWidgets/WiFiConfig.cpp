/*
 * Edits the Wi-Fi settings of a printer from four pieces of state: whether it is on, how it is
 * linked, whether it has Wi-Fi, and the security in force. The Get slots store what the printer
 * reports and refresh the widgets, with _securityId deciding which credential fields show and,
 * together with _editable, whether Apply is enabled. The operator's entries stay in the widgets
 * until setValues checks the texts and emits the Set signals in one go. The on/off box is the
 * exception: enableWifi writes the mode at once and asks for it again.
 */
#include "WiFiConfig.h"

#include "DeviceHandler.h"
#include "NuvComboBox.h"
#include "NuvTranslatedControls.h"
#include "NuvVariant.h"
#include "RequestTools.h"
#include "SettingInfos.h"
#include "TranslationTuple.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>

#include <InfosClasses.h>

using G = GenericInfos;

namespace {

// Connection type of a printer reached through the network.
constexpr int kNetworkLink = 2;
constexpr int kEditWidth = 240;
constexpr int kSelectorWidth = 240;
// The value of Qt::Checked, as QCheckBox::stateChanged passes it in an int.
constexpr int kCheckedState = 2;
constexpr int kAccessPoint = 2;
constexpr int kAdHoc = 1;
// Dynamic property that marks a text field as accepted or refused; setValues sets it and the next
// edit or received SSID clears the refusal.
constexpr const char* kAcceptable = "isAcceptable";
constexpr const char* kCommon = "CommonTranslate";

constexpr const char* kOnKey = "KVD2_Manager_PrinterSettings_Network_WiFiOn_Lbl";
constexpr const char* kOffKey = "KVD2_Manager_PrinterSettings_Network_WiFiOff_Lbl";

// Tells the two personal securities, 3 and 4, which need one shared passphrase. With usesLogin it
// decides both which fields are shown and which are written, so a new security must be added to
// one of the two, and to the selector's list in setupWidget.
bool usesPassphrase(int security)
{
    return security == 3 || security == 4;
}

// Tells the two enterprise securities, 105 and 106, which need a login and a password. No id is in
// both groups, so at most one kind of credentials shows at a time.
bool usesLogin(int security)
{
    return security == 105 || security == 106;
}

QLineEdit* networkEdit(QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("networkLineEdit"));
    edit->setMinimumWidth(kEditWidth);
    return edit;
}

QPushButton* eyeButton(QWidget* parent)
{
    auto* eye = new QPushButton(parent);
    eye->setObjectName(QStringLiteral("visibilityBtn"));
    eye->setProperty("isVisible", false);
    return eye;
}

// Gives null both for information of another type and for a text the printer has not reported yet,
// so a caller needs a single test before it touches its widget.
const StringSettingInfos* knownText(const GenericInfos& infos)
{
    const auto* text = dynamic_cast<const StringSettingInfos*>(&infos);
    return text != nullptr && text->_valueKnown ? text : nullptr;
}

const IntSettingInfos* knownInt(const GenericInfos& infos)
{
    const auto* value = dynamic_cast<const IntSettingInfos*>(&infos);
    return value != nullptr && value->_valueKnown ? value : nullptr;
}

} // namespace

const QMap<G::InfosType, int> WiFiConfig::_requestedSettings = {
    {G::IT_DeviceOfflineInfos, 5},
    {G::IT_DeviceInfos, 5},
    {G::IT_StatusInfos, 5},
    {G::IT_WifiSSIDSettingInfos, 7},
    {G::IT_WifiSecuritySettingInfos, 7},
    {G::IT_WifiPassphraseSettingInfos, 6},
    {G::IT_WifiLoginSettingInfos, 6},
    {G::IT_WifiPasswordSettingInfos, 6},
    {G::IT_WifiModeSettingInfos, 7},
    {G::IT_WifiChannelSettingInfos, 7},
};

// The ids accepted here are 0, 3, 4, 105 and 106, the same five as the entries of the selector
// built in setupWidget. The two must change together: an entry unknown here could be chosen but
// would leave Apply disabled.
bool WiFiConfig::isListedSecurity(int id)
{
    return id == 0 || usesPassphrase(id) || usesLogin(id);
}

void WiFiConfig::changeWidgetProperty(QWidget& widget, const char* name, bool value)
{
    widget.setProperty(name, value);
    widget.style()->unpolish(&widget);
    widget.style()->polish(&widget);
    widget.update();
}

// The widgets are built first, because the connections below need them; the starting selections
// made in setupWidget therefore reach none of these slots. The block ends hidden and waits for
// GetDeviceInfos to report a Wi-Fi module.
WiFiConfig::WiFiConfig(DeviceHandler& handler, QWidget* parent)
    : FunctionalWidget(handler, "KVD2_Manager_PrinterSettings_Network_WiFiCfg_Lbl", parent)
{
    _advancedOnly = 0;
    WiFiConfig::setupWidget();
    // The title was first translated while the block was still a plain
    // FunctionalWidget; now its key is looked up in the block's own name.
    if (titleSection() != nullptr) {
        titleSection()->translateUi();
    }
    setConnections(_requestedSettings);
    connect(_security, &NuvQComboBox::buttonClicked, this, &WiFiConfig::securityChange);
    connect(_refreshButton, &QPushButton::clicked, this, &WiFiConfig::refreshWifiInfo);
    connect(_applyButton, &QPushButton::clicked, this, &WiFiConfig::setValues);
    connect(_passphraseEye, &QPushButton::clicked, this, &WiFiConfig::checkPassphraseVisibility);
    connect(_passwordEye, &QPushButton::clicked, this, &WiFiConfig::checkPasswordVisibility);
    connect(_onOff, &QCheckBox::stateChanged, this, &WiFiConfig::enableWifi);
    hide();
}

void WiFiConfig::setupWidget()
{
    // Built without a text: showMode and enableWifi give it the on or the off wording along with
    // its state.
    _onOff = new NuvQCheckBox(this, "");
    _ssid = networkEdit(this);
    _frequency = networkEdit(this);
    _frequency->setText(QStringLiteral("2.4 GHz"));
    _frequency->setReadOnly(true);

    _security = new NuvQComboBox(
        QList<std::pair<int, TranslationTuple*>>{
            {0, new TranslationTuple("GEN_None", kCommon, true)},
            {3, new TranslationTuple("WPA-PSK [TKIP]", false)},
            {4, new TranslationTuple("WPA2-PSK [AES]", false)},
            {105, new TranslationTuple("WPA-TKIP Enterprise (RADIUS)", false)},
            {106, new TranslationTuple("WPA2-AES Enterprise (RADIUS)", false)},
        },
        this);
    _security->setObjectName(QStringLiteral("networkCB"));
    _mode = new NuvQComboBox(
        QList<std::pair<int, const char*>>{
            {kAdHoc, "KVD2_Manager_PrinterSettings_Network_WiFiMode_AdHocLbl"},
            {kAccessPoint, "KVD2_Manager_PrinterSettings_Network_WiFiMode_AccessPointLbl"},
        },
        this);
    _mode->setObjectName(QStringLiteral("networkCB"));
    // Channels 1 to 13, with the channel number as both id and text. There is no entry for 0,
    // which is why GetWifiChannel ignores that value.
    QList<std::pair<int, QString>> channels;
    for (int id = 1; id <= 13; ++id) {
        channels.append({id, QString::number(id)});
    }
    _channel = new NuvQComboBox(channels, this);
    for (NuvQComboBox* selector : {_security, _mode, _channel}) {
        selector->setObjectTranslator(this);
        selector->translateUi();
        selector->setFixedWidth(kSelectorWidth);
    }
    _security->setID(0, true);
    _mode->setID(kAdHoc, true);
    _channel->setID(1, true);

    _passphrase = networkEdit(this);
    _passphrase->setEchoMode(QLineEdit::Password);
    _passphraseEye = eyeButton(this);
    _login = networkEdit(this);
    _password = networkEdit(this);
    _password->setEchoMode(QLineEdit::Password);
    _passwordEye = eyeButton(this);
    // textEdited is raised by typing and not by setText, so a text put in by code does not lift
    // the mark. Once the property is true, further keystrokes skip the restyling. The lambda
    // copies the pointer, since the loop variable changes with each pass.
    for (QLineEdit* edit : {_ssid, _passphrase, _login, _password}) {
        // A refused text is marked until it is edited.
        connect(edit, &QLineEdit::textEdited, edit, [edit] {
            if (!edit->property(kAcceptable).isValid() || !edit->property(kAcceptable).toBool()) {
                changeWidgetProperty(*edit, kAcceptable, true);
            }
        });
    }

    _passphraseLabel = new NuvQLabel(this, "GEN_Passphrase", kCommon);
    _loginLabel = new NuvQLabel(this, "GEN_Login", kCommon);
    _passwordLabel = new NuvQLabel(this, "GEN_Password", kCommon);

    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    grid->setColumnStretch(1, 1);
    // AlignLeft keeps each widget at its own width; without it the widget would be stretched over
    // its whole cell.
    const auto add = [grid](QWidget* widget, int row, int column) {
        grid->addWidget(widget, row, column, Qt::AlignLeft);
    };
    add(_onOff, 0, 0);
    add(new QLabel(QStringLiteral("SSID"), this), 1, 0);
    add(_ssid, 1, 1);
    add(new NuvQLabel(this, "KVD2_Manager_PrinterSettings_Network_WiFiFrecuency_Lbl", ""), 2, 0);
    add(_frequency, 2, 1);
    add(new NuvQLabel(this, "KVD2_Manager_PrinterSettings_Network_WiFiSecurity_Lbl", ""), 3, 0);
    add(_security, 3, 1);
    add(_passphraseLabel, 4, 0);
    add(_passphrase, 4, 1);
    add(_passphraseEye, 4, 2);
    add(_loginLabel, 5, 0);
    add(_login, 5, 1);
    add(_passwordLabel, 6, 0);
    add(_password, 6, 1);
    add(_passwordEye, 6, 2);
    add(new NuvQLabel(this, "KVD2_Manager_PrinterSettings_Network_WiFiMode_Lbl", ""), 7, 0);
    add(_mode, 7, 1);
    add(new NuvQLabel(this, "KVD2_Manager_PrinterSettings_Network_WiFiCanal_Lbl", ""), 8, 0);
    add(_channel, 8, 1);
    auto* gridRow = new QHBoxLayout;
    gridRow->setContentsMargins(0, 0, 0, 0);
    gridRow->addLayout(grid);
    gridRow->addStretch();

    _applyButton = new NuvQPushButton(this, "KVD2_Manager_PrinterSettings_Network_ApplyWiFi");
    _applyButton->setProperty("settingButton", true);
    _refreshButton = new NuvQPushButton(this, "KVD2_Manager_PrinterSettings_Network_RefreshWiFi");
    _refreshButton->setProperty("settingButton", true);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(_applyButton);
    buttons->addSpacing(20);
    buttons->addWidget(_refreshButton);
    buttons->addStretch();

    QBoxLayout* main = mainLayout();
    main->addLayout(gridRow);
    main->addSpacing(20);
    main->addLayout(buttons);
}

// The display mode and the device information can arrive in either order, so this method and
// GetDeviceInfos each store their half and test both.
void WiFiConfig::uiAdvancedDisplay(bool advanced)
{
    _advancedMode = advanced;
    setVisible(advanced && _wifiFitted);
}

void WiFiConfig::GetStatusInfos(const GenericInfos& infos)
{
    const auto* status = dynamic_cast<const StatusInfos*>(&infos);
    if (status == nullptr) {
        return;
    }
    _printerOn = !status->isPrinterOFF();
    setWidgetsAccess();
}

void WiFiConfig::GetDeviceOfflineInfos(const GenericInfos& infos)
{
    const auto* record = dynamic_cast<const DeviceOfflineInfos*>(&infos);
    if (record == nullptr) {
        return;
    }
    _connectionType = record->_link;
    setWidgetsAccess();
}

void WiFiConfig::GetDeviceInfos(const GenericInfos& infos)
{
    const auto* device = dynamic_cast<const DeviceInfos*>(&infos);
    if (device == nullptr) {
        return;
    }
    _wifiFitted = device->_hasWifi;
    // Never shown in the simple display, whenever the information comes.
    setVisible(_wifiFitted && _advancedMode);
}

void WiFiConfig::GetWifiSSID(const GenericInfos& infos)
{
    if (const StringSettingInfos* text = knownText(infos)) {
        // setText raises no textEdited, so a mark left by a refused SSID has to be cleared here,
        // by hand.
        const QSignalBlocker blocker(_ssid);
        _ssid->setText(text->_value);
        changeWidgetProperty(*_ssid, kAcceptable, true);
    }
}

// Keeps the printer's value in _securityId even when the selector has no entry for it. A received
// 1, for example, leaves the selector empty, hides all the credential fields and disables Apply
// until the operator picks an entry and securityChange replaces the id.
void WiFiConfig::GetWifiSecurity(const GenericInfos& infos)
{
    const IntSettingInfos* value = knownInt(infos);
    if (value == nullptr) {
        return;
    }
    if (isListedSecurity(value->_value)) {
        _security->setID(value->_value, true);
    } else {
        // A security of no entry selects none: nothing the operator did not
        // choose may be written in its place.
        const QSignalBlocker blocker(_security->comboBox());
        _security->comboBox()->setCurrentIndex(-1);
    }
    _securityId = value->_value;
    setSecurityVisibilty();
    updateApplyAccess();
}

void WiFiConfig::GetWifiMode(const GenericInfos& infos)
{
    const IntSettingInfos* value = knownInt(infos);
    if (value == nullptr) {
        return;
    }
    // Modes 1 and 2 both tick the on/off box; 0, like any other value, clears it.
    _mode->setID(value->_value, true);
    // Shown only: a received mode is never written back.
    showMode(value->_value == kAdHoc || value->_value == kAccessPoint);
}

void WiFiConfig::GetWifiChannel(const GenericInfos& infos)
{
    const IntSettingInfos* value = knownInt(infos);
    if (value != nullptr && value->_value != 0) {
        _channel->setID(value->_value, true);
    }
}

// The blocker keeps setChecked from running enableWifi, which would write a mode to the printer.
// The inner braces end the blocking before the text is changed.
void WiFiConfig::showMode(bool on)
{
    {
        const QSignalBlocker blocker(_onOff);
        _onOff->setChecked(on);
    }
    _onOff->setTextTR(on ? kOnKey : kOffKey);
}

void WiFiConfig::securityChange(int id)
{
    _securityId = id;
    setSecurityVisibilty();
    updateApplyAccess();
}

void WiFiConfig::refreshWifiInfo()
{
    emit AskWifiSSID();
    emit AskWifiSecurity();
    emit AskWifiMode();
    emit AskWifiChannel();
}

// Checks first and writes afterwards. The texts checked are the SSID plus those the chosen
// security uses: with 4 the SSID and the passphrase, with 105 the SSID, the login and the
// password, with 0 the SSID alone. A leftover text in a hidden field is thus neither checked nor
// sent.
void WiFiConfig::setValues()
{
    // The slot holds the same rule as the button: with a security outside the list, nothing is
    // written.
    if (!isListedSecurity(_securityId)) {
        return;
    }
    const int security = _securityId;
    QList<QLineEdit*> texts{_ssid};
    if (usesPassphrase(security)) {
        texts << _passphrase;
    } else if (usesLogin(security)) {
        texts << _login << _password;
    }
    // All or nothing: each of these texts stands between the ';' of a
    // printer command, which a refused character would end early.
    bool writable = true;
    // The loop goes on after a refusal, so that each wrong field is marked in one attempt. An SSID
    // of "Off;ice" turns writable to false, and a good passphrase after it cannot turn it back.
    for (QLineEdit* edit : texts) {
        const bool accepted = isSafeCommandValue(edit->text());
        changeWidgetProperty(*edit, kAcceptable, accepted);
        writable = writable && accepted;
    }
    if (!writable) {
        return;
    }
    emit SetWifiMode(NuvVariant(_mode->getID()));
    emit SetWifiChannel(NuvVariant(_channel->getID()));
    emit SetWifiSSID(NuvVariant(_ssid->text()));
    emit SetWifiSecurity(NuvVariant(security));
    if (usesPassphrase(security)) {
        emit SetWifiPassphrase(NuvVariant(_passphrase->text()));
    } else if (usesLogin(security)) {
        emit SetWifiLogin(NuvVariant(_login->text()));
        emit SetWifiPassword(NuvVariant(_password->text()));
    }
}

// The flag, the button's "isVisible" property and the echo mode change together; the property is
// what the style sheet can draw the eye from. checkPasswordVisibility does the same for the
// enterprise password with a flag of its own, so showing one secret leaves the other masked.
void WiFiConfig::checkPassphraseVisibility()
{
    _passphraseShown = !_passphraseShown;
    changeWidgetProperty(*_passphraseEye, "isVisible", _passphraseShown);
    _passphrase->setEchoMode(_passphraseShown ? QLineEdit::Normal : QLineEdit::Password);
}

void WiFiConfig::checkPasswordVisibility()
{
    _passwordShown = !_passwordShown;
    changeWidgetProperty(*_passwordEye, "isVisible", _passwordShown);
    _password->setEchoMode(_passwordShown ? QLineEdit::Normal : QLineEdit::Password);
}

// Ticking the box writes mode 2, access point, whatever the mode selector shows; clearing it
// writes 0. The mode is then asked for again, so that GetWifiMode can bring the box and the
// selector to what the printer reports.
void WiFiConfig::enableWifi(int state)
{
    const bool on = state == kCheckedState;
    emit SetWifiMode(NuvVariant(on ? kAccessPoint : 0));
    _onOff->setTextTR(on ? kOnKey : kOffKey);
    emit AskWifiMode();
}

// Works from _securityId and not from the selector, which may be empty. Security 0 and ids outside
// the list hide both groups.
void WiFiConfig::setSecurityVisibilty()
{
    const bool passphrase = usesPassphrase(_securityId);
    const bool login = usesLogin(_securityId);
    for (QWidget* widget : std::initializer_list<QWidget*>{_passphraseLabel, _passphrase, _passphraseEye}) {
        widget->setVisible(passphrase);
    }
    for (QWidget* widget :
         std::initializer_list<QWidget*>{_loginLabel, _login, _passwordLabel, _password, _passwordEye}) {
        widget->setVisible(login);
    }
}

// Recomputes the access whenever the status or the link is reported. A printer that is on with
// link 1 can be edited; with link 2, or when off, it cannot, since changing the Wi-Fi settings
// could cut the very link they travel on. The refresh button is left alone, as reading stays
// possible.
void WiFiConfig::setWidgetsAccess()
{
    _editable = _connectionType != kNetworkLink && _printerOn;
    for (QWidget* widget :
         std::initializer_list<QWidget*>{_onOff, _ssid, _security, _frequency, _mode, _channel}) {
        widget->setEnabled(_editable);
    }
    if (_editable) {
        _passwordEye->hide();
        setSecurityVisibilty();
    } else {
        for (QWidget* widget :
             std::initializer_list<QWidget*>{_passphraseLabel, _passphrase, _passphraseEye, _loginLabel,
                                             _login, _passwordLabel, _password, _passwordEye}) {
            widget->hide();
        }
    }
    updateApplyAccess();
}

// Called after each change of _securityId or _editable, the two values it depends on; any new code
// that changes one of them must call it as well.
void WiFiConfig::updateApplyAccess()
{
    _applyButton->setEnabled(_editable && isListedSecurity(_securityId));
}
