// The Wi-Fi configuration page: its form, the printer's network list and
// the rules that enable Next (the commands of Next are in
// WiFiConfigurationCommands.cpp).
#include "WiFiConfiguration.h"

#include "AddressForm.h"
#include "DeviceHandler.h"
#include "DevicesManager.h"
#include "InfosClasses.h"
#include "ManagerTimer.h"
#include "NuvComboBox.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The positions of the blocks in the page's layout: the block of the chosen
// type just below the type choice, the key block below it.
constexpr int kTypeBlockPosition = 2;
// Works together with the type block: the label is item 0, the choice row item 1 and the stretch
// item 2. Inserting the type block at 2 moves the stretch to 3, and inserting the key block at 3
// then puts it between the two. The type block therefore has to be in the layout first.
constexpr int kKeyBlockPosition = 3;

// This text and kOther are the keys for translation as well as the raw entries that getWifiList()
// puts in, which translateUi() then replaces.
constexpr const char* kNoNetwork = "No network selected";
constexpr const char* kOther = "Other\u2026";
constexpr const char* kKeyRequirement =
    "The field requires between 8 and 63 characters and only ASCII characters";
// The marker takes the security field of the selected network's row.
constexpr const char* kKeyTitle = "Please enter the wireless network security key (type %1):";
constexpr const char* kSerialMessage =
    "Please note your printer's serial number: <span "
    "style=\"font-size:8pt;font-weight:600;color:#000000;\">%1</span> and keep it handy. It will be needed "
    "when you come to select the printer in a later step.";
constexpr const char* kAdHocWarning =
    "You have selected a non-secure printer to computer network (Ad Hoc).\nDo you want to proceed?\nClick "
    "\"Back\" and select another network or \"Continue\".";

// The security list's entries past "None", shown as they are.
constexpr const char* kWpaPsk = "WPA-PSK [TKIP]";
constexpr const char* kWpa2Psk = "WPA2-PSK [AES]";
constexpr const char* kWpaEnterprise = "WPA-TKIP Enterprise (RADIUS)";
constexpr const char* kWpa2Enterprise = "WPA2-AES Enterprise (RADIUS)";
// The security list is read by position: 0 is "None", 1 and 2 take a passphrase, 3 and 4 take an
// EAP user and password. Reordering the entries means changing these bounds and what
// configuration() hands on.
constexpr int kFirstPskEntry = 1;
constexpr int kFirstEnterpriseEntry = 3;
// "None", two passphrase kinds and two enterprise kinds; in ad hoc mode the list has only the
// first three.
constexpr int kEntriesInAccessPointMode = 5;

QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Starts hidden; validateUserEntry() shows or hides it with each check of its field.
QLabel* newErrorLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName("formError");
    label->hide();
    return label;
}

// The "isVisible" property tells whether the field beside the button is shown in clear. It starts
// false to agree with the password echo that newSecretField() sets.
QPushButton* newEyeButton(QWidget* parent)
{
    auto* eye = new QPushButton(parent);
    eye->setObjectName("visibilityBtn");
    eye->setProperty("isVisible", false);
    return eye;
}

QLineEdit* newSecretField(QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setEchoMode(QLineEdit::Password);
    return field;
}

QPushButton* newRefreshButton(QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName("refreshButton");
    return button;
}

// A row of the widgets then a stretch, without margins.
QHBoxLayout* rowOf(std::initializer_list<QWidget*> widgets)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget : widgets) {
        row->addWidget(widget);
    }
    row->addStretch(1);
    return row;
}

// The block is a child of the page but not yet in its layout. showBlock() and hideBlock() put it
// in and take it out, so the page owns it whether it is shown or not.
QWidget* newBlock(QWidget* parent)
{
    auto* block = new QWidget(parent);
    auto* layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);
    // A short page scrolls rather than squeezing the fields.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    block->hide();
    return block;
}

} // namespace

WiFiConfiguration::WiFiConfiguration(DeviceHandler& handler, DevicesManager& deviceManager, QWidget* parent)
    : WiFiStep(handler, deviceManager, "Wi-Fi configuration selection", parent)
{
    // The order matters: the widgets are built, then given texts, and only then connected. Filling
    // the mode and security lists would otherwise run slots that use fields not yet created.
    setupWidget(handler);
    translateUi();
    _hasAction = true;
    _timeout = new ManagerTimer(this);
    _timeout->setInterval(std::chrono::milliseconds(kCommandTimeoutMs));
    connect(_timeout, &ManagerTimer::timeout, this, &WiFiConfiguration::onCmdTimeout);

    connect(_standardOpt, &QRadioButton::toggled, this, &WiFiConfiguration::wifiConfigOptToggled);
    connect(_advancedOpt, &QRadioButton::toggled, this, &WiFiConfiguration::wifiConfigOptToggled);
    connect(_stdRefresh, &QPushButton::clicked, this, &WiFiConfiguration::getWifiList);
    connect(_advRefresh, &QPushButton::clicked, this, &WiFiConfiguration::getWifiList);
    connect(_wifiStdCmbBx, &NuvComboBox::currentIndexChanged, this, &WiFiConfiguration::checkStdWifiSelected);
    connect(_wifiAdvCmbBx, &NuvComboBox::currentIndexChanged, this, &WiFiConfiguration::checkAdvWifiSelected);
    connect(_wifiModeCmbBx, &NuvComboBox::currentIndexChanged, this,
            &WiFiConfiguration::checkAdvWifiModeSelected);
    connect(_wifiSecurityCmbBx, &NuvComboBox::currentIndexChanged, this,
            &WiFiConfiguration::checkAdvWifiSecuritySelected);
    connect(_keyEye, &QPushButton::clicked, this, &WiFiConfiguration::checkStdWpaSecurityKeyVisibility);
    connect(_confirmationEye, &QPushButton::clicked, this,
            &WiFiConfiguration::checkConfirmStdWpaSecurityKeyVisibility);
    connect(_passphraseEye, &QPushButton::clicked, this,
            &WiFiConfiguration::checkAdvWpaSecurityKeyVisibility);
    connect(_eapLoginEye, &QPushButton::clicked, this,
            &WiFiConfiguration::checkAdvEapSecurityLoginVisibility);
    connect(_eapPasswordEye, &QPushButton::clicked, this,
            &WiFiConfiguration::checkAdvEapSecurityPwdVisibility);
    // editingFinished comes when the user presses Enter or leaves the field, so a half-typed key
    // is not marked as wrong at each keystroke.
    for (QLineEdit* field : {_key, _confirmation, _ssid, _passphrase, _eapLogin, _eapPassword}) {
        connect(field, &QLineEdit::editingFinished, this, &WiFiConfiguration::checkEnableNextPage);
    }
}

WiFiConfiguration::~WiFiConfiguration() = default;

void WiFiConfiguration::internalSetupUi(DeviceHandler& /*handler*/)
{
    setupWifiConfigTypeUI();
    setupWifiStandardUI();
    setupWifiAdvancedUI();
    setupStandardWpaWifiKeyUI();
    setupAdvancedWpaWifiKeyUI();
    setupAdvancedEapWifiSecurityUI();
    // The message shows markup (the serial number in bold); the printer's
    // texts are escaped before they go in.
    for (QLabel* label : messageArea()->findChildren<QLabel*>("wizardMessageLabel")) {
        // Plain text would show the span tags of the serial number message as they are written.
        // Labels already set to another format keep it.
        if (label->textFormat() == Qt::PlainText) {
            label->setTextFormat(Qt::RichText);
        }
    }
}

void WiFiConfiguration::setupWifiConfigTypeUI()
{
    _typeLabel = new QLabel(this);
    contentLayout()->addWidget(_typeLabel);
    _typeBox = new QGroupBox(this);
    _typeBox->setFlat(true);
    _typeBox->setStyleSheet("border:0;");
    auto* choices = new QVBoxLayout(_typeBox);
    choices->setContentsMargins(0, 0, 0, 0);
    _standardOpt = new QRadioButton(_typeBox);
    // wifiConfigOptToggled() reads the type back from this property of the button that sent the
    // signal, so one slot serves both buttons.
    _standardOpt->setProperty("wifiConfigType", int(StandardType));
    _advancedOpt = new QRadioButton(_typeBox);
    _advancedOpt->setProperty("wifiConfigType", int(AdvancedType));
    choices->addWidget(_standardOpt);
    choices->addWidget(_advancedOpt);
    contentLayout()->addLayout(rowOf({_typeBox}));
    // The stretch takes up the free height, and the blocks are inserted above it.
    contentLayout()->addStretch(1);
    contentLayout()->addSpacing(18);
}

void WiFiConfiguration::setupWifiStandardUI()
{
    _standardBlock = newBlock(this);
    // The cast finds a layout because newBlock() gives the block a QVBoxLayout.
    auto* layout = qobject_cast<QVBoxLayout*>(_standardBlock->layout());
    layout->addSpacing(18);
    _stdListLabel = new QLabel(_standardBlock);
    layout->addWidget(_stdListLabel);
    _wifiStdCmbBx = new NuvComboBox(_standardBlock);
    // The networks come after the page is first shown.
    _wifiStdCmbBx->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    _stdRefresh = newRefreshButton(_standardBlock);
    layout->addLayout(rowOf({_wifiStdCmbBx, _stdRefresh}));
}

void WiFiConfiguration::setupWifiAdvancedUI()
{
    _advancedBlock = newBlock(this);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 18, 0, 0);
    qobject_cast<QVBoxLayout*>(_advancedBlock->layout())->addLayout(row);

    auto* left = new QVBoxLayout;
    _modeLabel = new QLabel(_advancedBlock);
    _wifiModeCmbBx = new NuvComboBox(_advancedBlock);
    // The position counts, not the text: 0 is ad hoc and 1 is access point in
    // checkAdvWifiModeSelected(), and configuration() passes the index on. The texts can thus be
    // translated freely.
    _wifiModeCmbBx->addItems({QStringLiteral("Ad Hoc"), QStringLiteral("Access Point")});
    _ssidLabel = new QLabel(_advancedBlock);
    _ssid = new QLineEdit(_advancedBlock);
    _ssidError = newErrorLabel(_advancedBlock);
    _securityLabel = new QLabel(_advancedBlock);
    _wifiSecurityCmbBx = new NuvComboBox(_advancedBlock);
    // Three entries to match ad hoc, the mode selected at the start; checkAdvWifiModeSelected()
    // adds and removes the enterprise ones.
    _wifiSecurityCmbBx->addItems(
        {QStringLiteral("None"), QString::fromUtf8(kWpaPsk), QString::fromUtf8(kWpa2Psk)});
    // The entries change with the mode (the enterprise ones in access point
    // mode) and the language: the list takes the width of its longest entry
    // each time, not of those it had when first shown.
    for (NuvComboBox* list : {_wifiModeCmbBx, _wifiSecurityCmbBx}) {
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    }
    left->addWidget(_modeLabel);
    left->addWidget(_wifiModeCmbBx);
    left->addSpacing(18);
    left->addWidget(_ssidLabel);
    left->addWidget(_ssid);
    left->addWidget(_ssidError);
    left->addSpacing(18);
    left->addWidget(_securityLabel);
    left->addWidget(_wifiSecurityCmbBx);
    left->addStretch(1);

    auto* right = new QVBoxLayout;
    _channelLabel = new QLabel(_advancedBlock);
    _wifiChannelCmbBx = new NuvComboBox(_advancedBlock);
    // The channel is handed to configuration() as the text of the entry, so these must stay plain
    // numbers.
    for (int channel = 1; channel <= 13; ++channel) {
        _wifiChannelCmbBx->addItem(QString::number(channel));
    }
    _wifiAdvCmbBx = new NuvComboBox(_advancedBlock);
    _wifiAdvCmbBx->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    _advRefresh = newRefreshButton(_advancedBlock);
    right->addWidget(_channelLabel);
    right->addWidget(_wifiChannelCmbBx);
    right->addWidget(new QLabel(_advancedBlock));
    right->addSpacing(18);
    right->addLayout(rowOf({_wifiAdvCmbBx, _advRefresh}));
    right->addStretch(1);

    row->addLayout(left);
    row->addSpacing(24);
    row->addLayout(right);
    row->addStretch(1);
}

void WiFiConfiguration::setupStandardWpaWifiKeyUI()
{
    _standardKeyBlock = newBlock(this);
    auto* layout = qobject_cast<QVBoxLayout*>(_standardKeyBlock->layout());
    layout->addSpacing(18);
    _keyTitle = new QLabel(_standardKeyBlock);
    _keyLabel = new QLabel(_standardKeyBlock);
    _key = newSecretField(_standardKeyBlock);
    _keyEye = newEyeButton(_standardKeyBlock);
    _keyError = newErrorLabel(_standardKeyBlock);
    _confirmationLabel = new QLabel(_standardKeyBlock);
    _confirmation = newSecretField(_standardKeyBlock);
    _confirmationEye = newEyeButton(_standardKeyBlock);
    _confirmationError = newErrorLabel(_standardKeyBlock);
    layout->addWidget(_keyTitle);
    layout->addWidget(_keyLabel);
    layout->addLayout(rowOf({_key, _keyEye}));
    layout->addWidget(_keyError);
    layout->addWidget(_confirmationLabel);
    layout->addLayout(rowOf({_confirmation, _confirmationEye}));
    layout->addWidget(_confirmationError);
}

void WiFiConfiguration::setupAdvancedWpaWifiKeyUI()
{
    _passphraseBlock = newBlock(this);
    auto* layout = qobject_cast<QVBoxLayout*>(_passphraseBlock->layout());
    _passphraseLabel = new QLabel(_passphraseBlock);
    _passphrase = newSecretField(_passphraseBlock);
    _passphraseEye = newEyeButton(_passphraseBlock);
    _passphraseError = newErrorLabel(_passphraseBlock);
    layout->addWidget(_passphraseLabel);
    layout->addLayout(rowOf({_passphrase, _passphraseEye}));
    layout->addWidget(_passphraseError);
}

void WiFiConfiguration::setupAdvancedEapWifiSecurityUI()
{
    _eapBlock = newBlock(this);
    auto* layout = qobject_cast<QVBoxLayout*>(_eapBlock->layout());
    _eapLoginLabel = new QLabel(_eapBlock);
    _eapLogin = newSecretField(_eapBlock);
    _eapLoginEye = newEyeButton(_eapBlock);
    _eapLoginError = newErrorLabel(_eapBlock);
    _eapPasswordLabel = new QLabel(_eapBlock);
    _eapPassword = newSecretField(_eapBlock);
    _eapPasswordEye = newEyeButton(_eapBlock);
    _eapPasswordError = newErrorLabel(_eapBlock);
    layout->addWidget(_eapLoginLabel);
    layout->addLayout(rowOf({_eapLogin, _eapLoginEye}));
    layout->addWidget(_eapLoginError);
    layout->addWidget(_eapPasswordLabel);
    layout->addLayout(rowOf({_eapPassword, _eapPasswordEye}));
    layout->addWidget(_eapPasswordError);
}

void WiFiConfiguration::translateUi()
{
    GenericWizardStep::translateUi();
    // The EAP block is the last one internalSetupUi() builds. Once it exists the widgets of the
    // other blocks exist too, so this one test covers a call made before the page is set up.
    if (_eapBlock == nullptr) {
        return;
    }
    translateWifiConfigTypeUI();
    translateWifiStandardUI();
    translateWifiAdvancedUI();
    translateStandardWpaWifiKeyUI();
    translateAdvancedWpaWifiKeyUI();
    translateAdvancedEapWifiSecurityUI();
}

void WiFiConfiguration::translateWifiConfigTypeUI()
{
    _typeLabel->setText(findTrad("Select the type of Wi-Fi configuration:"));
    _standardOpt->setText(findTrad("Standard (Recommended)"));
    _advancedOpt->setText(findTrad("Advanced"));
}

void WiFiConfiguration::translateWifiStandardUI()
{
    _stdListLabel->setText(findTrad("Select the desired Wi-Fi network from the list below:"));
    // The list is empty until getWifiList() first runs. Past entry 0 come network names, which are
    // left as they are.
    if (_wifiStdCmbBx->count() > 0) {
        _wifiStdCmbBx->setItemText(0, findTrad(kNoNetwork));
    }
}

void WiFiConfiguration::translateWifiAdvancedUI()
{
    _modeLabel->setText(findTrad("Mode"));
    _wifiModeCmbBx->setItemText(0, findTrad("Ad Hoc"));
    _wifiModeCmbBx->setItemText(1, findTrad("Access Point"));
    _ssidLabel->setText(findTrad("SSID"));
    _ssidError->setText(findTrad("The field is empty"));
    _securityLabel->setText(findTrad("Security"));
    // Only "None" is a word to translate; the other entries are names of security protocols.
    _wifiSecurityCmbBx->setItemText(0, findTrad("None"));
    _channelLabel->setText(findTrad("Channel"));
    if (_wifiAdvCmbBx->count() > 0) {
        _wifiAdvCmbBx->setItemText(0, findTrad(kOther));
    }
}

void WiFiConfiguration::translateStandardWpaWifiKeyUI()
{
    // Without a selected network there is no security type to name, so the title is left alone.
    // checkStdWifiSelected() writes it when a network that needs a key is chosen.
    const QStringList row = selectedStandardRow();
    if (!row.isEmpty()) {
        _keyTitle->setText(findTrad(kKeyTitle).arg(wifiform::fieldOf(row, wifiform::kSecurityField)));
    }
    _keyLabel->setText(findTrad("Enter the key:"));
    _keyError->setText(findTrad(kKeyRequirement));
    _confirmationLabel->setText(findTrad("Confirm the key:"));
    _confirmationError->setText(findTrad("Keys entered don't match"));
}

void WiFiConfiguration::translateAdvancedWpaWifiKeyUI()
{
    _passphraseLabel->setText(findTrad("Passphrase:"));
    _passphraseError->setText(findTrad(kKeyRequirement));
}

void WiFiConfiguration::translateAdvancedEapWifiSecurityUI()
{
    _eapLoginLabel->setText(findTrad("EAP User (domain/user-name):"));
    // The EAP fields carry the key's message because checkEnableNextPage() tests them with the
    // same rule as the keys.
    _eapLoginError->setText(findTrad(kKeyRequirement));
    _eapPasswordLabel->setText(findTrad("EAP Password:"));
    _eapPasswordError->setText(findTrad(kKeyRequirement));
}

void WiFiConfiguration::showSerialNumber()
{
    // Shown on entry with the number held at that moment, then again when the printer answers. The
    // number is escaped because the label renders markup: a "<" in it would otherwise be taken for
    // a tag.
    setMessage(InfoMessage, findTrad(kSerialMessage).arg(_serialNumber.toHtmlEscaped()), false);
}

void WiFiConfiguration::internalSetAsCurrentPage()
{
    // The printer is looked up by name at each entry, since its handler may have gone since the
    // name was set.
    DeviceHandler* handler = _deviceManager.findDeviceHandler(_deviceId);
    if (handler == nullptr) {
        log("internalSetAsCurrentPage", "unknown printer=" + _deviceId);
        dropBinding();
    } else {
        setInternalConnections(*handler);
    }
    showSerialNumber();
    if (handler != nullptr) {
        // Asked only once the connections are made, so that GetDeviceInfos() receives the answer.
        emit AskDeviceInfos();
    }
    // A radio button signals only a change. When Standard was not yet checked, this runs
    // wifiConfigOptToggled(), which requests the network list; when it already was, the lists keep
    // their entries and the next line merely drops the selection.
    _standardOpt->setChecked(true);
    _wifiStdCmbBx->setCurrentIndex(0);
    // Called outright because the two lines above signal nothing when their values are already
    // set.
    checkEnableNextPage();
}

void WiFiConfiguration::GetDeviceInfos(const GenericInfos& infos)
{
    // Information of another type casts to null and is ignored.
    const auto* device = qobject_cast<const DeviceInfos*>(&infos);
    if (device == nullptr) {
        return;
    }
    log("GetDeviceInfos");
    _serialNumber = device->_serialNumber;
    showSerialNumber();
}

int WiFiConfiguration::blockPosition(const QWidget* block) const
{
    // Gives -1 for a block that is hidden, since hideBlock() takes it out of the layout.
    return contentLayout()->indexOf(block);
}

void WiFiConfiguration::showBlock(QWidget* block, int position)
{
    // A block already in the layout keeps its place, so showing it twice does not move it.
    if (contentLayout()->indexOf(block) < 0) {
        contentLayout()->insertWidget(position, block);
    }
    block->show();
}

void WiFiConfiguration::hideBlock(QWidget* block)
{
    block->hide();
    // Hiding alone would leave the block counted in the layout, and the fixed insert positions
    // would no longer match. Removing it does not delete it: the page remains its parent.
    contentLayout()->removeWidget(block);
}

void WiFiConfiguration::wifiConfigOptToggled(bool checked)
{
    // Only the button that becomes checked changes the type.
    QObject* button = sender();
    // There is no sender when the method is called directly; the button now checked stands in for
    // it.
    if (button == nullptr) {
        button = _advancedOpt->isChecked() ? _advancedOpt : _standardOpt;
    }
    if (checked) {
        _configType = button->property("wifiConfigType").toInt();
    }
    log("wifiConfigOptToggled",
        "checked=" + flag(checked) + " wifiConfigTypeSelected=" + QString::number(_configType));
    // Changing the type toggles both buttons, so the slot runs twice. From Standard to Advanced,
    // the call for Advanced with true does the work and the one for Standard with false stops
    // here, which leaves a single request for the network list.
    if (!checked) {
        return;
    }
    checkEnableNextPage();
    if (_configType == StandardType) {
        _wifiStdCmbBx->setCurrentIndex(0);
        // Each block of the other type goes before this type's block is inserted, so that position
        // 2 is again just below the choice.
        hideBlock(_advancedBlock);
        hideBlock(_passphraseBlock);
        hideBlock(_eapBlock);
        showBlock(_standardBlock, kTypeBlockPosition);
    } else {
        _wifiAdvCmbBx->setCurrentIndex(0);
        _wifiModeCmbBx->setCurrentIndex(0);
        _wifiChannelCmbBx->setCurrentIndex(0);
        // If another entry was selected, this change runs checkAdvWifiSecuritySelected(), which
        // empties the secrets and hides their blocks. With "None" already selected there is
        // nothing to hide.
        _wifiSecurityCmbBx->setCurrentIndex(0);
        _ssid->clear();
        // The check made above marks the empty SSID as an error. Hiding the label opens the form
        // without a complaint, until the next check.
        _ssidError->hide();
        hideBlock(_standardBlock);
        hideBlock(_standardKeyBlock);
        showBlock(_advancedBlock, kTypeBlockPosition);
    }
    getWifiList();
}

void WiFiConfiguration::getWifiList()
{
    log("getWifiList");
    // The progress display is opened only when a request will follow, because it is the handling
    // of that request which closes it again.
    if (_bound != nullptr) {
        createAndDisplayProgress(this, false, 1, 0, 0);
    }
    // Emptying the lists and adding the placeholders can run the selection slots. They find fewer
    // than two entries and return early, so no warning appears and the SSID is not cleared by a
    // refresh.
    _wifiStdCmbBx->clear();
    _wifiStdCmbBx->addItem(QString::fromUtf8(kNoNetwork));
    // Disabled until the answer has filled the list, so that nothing can be chosen from a list
    // holding the placeholder alone.
    _wifiStdCmbBx->setEnabled(false);
    hideBlock(_standardKeyBlock);
    _wifiAdvCmbBx->clear();
    _wifiAdvCmbBx->addItem(QString::fromUtf8(kOther));
    _wifiAdvCmbBx->setEnabled(false);
    // Turns the placeholders just added in English into the current language.
    translateUi();
    if (_bound == nullptr) {
        // No printer to ask (it has gone): the lists stay empty, Next
        // disabled.
        return;
    }
    auto* command = new SendCmdGetAvailableWifiNetworks;
    // Connected before the command is sent, so that even an immediate answer is received.
    connect(command, &SendCmdGetAvailableWifiNetworks::commandResultDone, this,
            &WiFiConfiguration::getAvailableWifiNetworksCmdResult);
    sendStage(ListRequest, command, true);
    emit sendGetAvailableWifiNetworks(command);
}

void WiFiConfiguration::getAvailableWifiNetworksCmdResult(SendCmdGetAvailableWifiNetworks* command)
{
    log("getAvailableWifiNetworksCmdResult",
        "commandResult=" + (command == nullptr ? QStringLiteral("NULL") : flag(command->_commandSucceeded)));
    // An answer turned down here leaves the lists as they are, disabled and holding only what
    // getWifiList() put in.
    if (!takeAnswer(command, "getAvailableWifiNetworksCmdResult")) {
        return;
    }
    // A failed command has no answer: the networks of earlier answers stay.
    wifinetworks::read(command->_reply, _networks);
    // Both lists receive the same names. These are the keys of _networks, and the rows are later
    // found again by the text of the entry.
    for (auto row = _networks.cbegin(); row != _networks.cend(); ++row) {
        _wifiStdCmbBx->addItem(row.key());
        _wifiAdvCmbBx->addItem(row.key());
    }
    _wifiStdCmbBx->setEnabled(true);
    _wifiAdvCmbBx->setEnabled(true);
    // The command is the sender of the signal being handled, so it is deleted later from the event
    // loop and not in the middle of its own emission.
    command->deleteLater();
    // Adding entries behind the selected placeholder does not change the selection, so no slot
    // does this check.
    checkEnableNextPage();
    closeAndDeleteProgressDialog();
}

QStringList WiFiConfiguration::selectedStandardRow() const
{
    // Both the placeholder at 0 and no selection at -1 give an empty row, which the callers take
    // as "no network". A name missing from _networks gives the same.
    if (_wifiStdCmbBx == nullptr || _wifiStdCmbBx->currentIndex() <= 0) {
        return {};
    }
    return _networks.value(_wifiStdCmbBx->currentText());
}

// Brings the field, its echo mode, the eye and the flag back together. If the flag stayed true
// over a masked field, the next click on the eye would set it to false and the text would stay
// masked.
void WiFiConfiguration::clearSecret(QLineEdit& field, QPushButton& eye, bool& shownInClear, QLabel& error)
{
    field.clear();
    field.setEchoMode(QLineEdit::Password);
    changeWidgetProperty(eye, "isVisible", false);
    shownInClear = false;
    error.hide();
}

void WiFiConfiguration::warnAdHoc()
{
    // Back and Continue both only close the warning: the choice stays.
    createAndDisplayMessageDialog("Warning", kAdHocWarning, MessageWidget::Warning, this, QString());
}

void WiFiConfiguration::checkStdWifiSelected(int /*index*/)
{
    log("checkStdWifiSelected", "wifiStdCmbBx.text" + _wifiStdCmbBx->currentText());
    // A key typed for one network is dropped as soon as another is selected.
    clearSecret(*_key, *_keyEye, _isStdWpaSecurityKeyVisible, *_keyError);
    clearSecret(*_confirmation, *_confirmationEye, _isConfirmStdWpaSecurityKeyVisible, *_confirmationError);
    // Fewer than two entries means the list is being refilled; getWifiList() hides the key block
    // itself.
    if (_wifiStdCmbBx->count() < 2) {
        return;
    }
    const QStringList row = selectedStandardRow();
    if (!row.isEmpty()) {
        // Tested ahead of the key: an ad hoc network brings the warning and then goes on to the
        // lines that hide the key block, whatever its security field says.
        if (wifiform::isAdHoc(row)) {
            warnAdHoc();
        } else if (wifiform::needsKey(row)) {
            checkEnableNextPage();
            _keyTitle->setText(findTrad(kKeyTitle).arg(wifiform::fieldOf(row, wifiform::kSecurityField)));
            showBlock(_standardKeyBlock, kKeyBlockPosition);
            return;
        }
    }
    // Reached for the placeholder, for an ad hoc network and for one that needs no key.
    hideBlock(_standardKeyBlock);
    checkEnableNextPage();
}

void WiFiConfiguration::checkAdvWifiSelected(int /*index*/)
{
    log("checkAdvWifiSelected", "wifiAdvCmbBx.text" + _wifiAdvCmbBx->currentText());
    if (_wifiAdvCmbBx->count() < 2) {
        return;
    }
    // "Other…" lets the user type the SSID, while a listed network fills it in and locks it.
    // Choosing "Home" gives a read-only "Home"; going back to "Other…" gives an empty field that
    // can be edited.
    if (_wifiAdvCmbBx->currentIndex() <= 0) {
        _ssid->setReadOnly(false);
        _ssid->clear();
    } else {
        _ssid->setReadOnly(true);
        _ssid->setText(_wifiAdvCmbBx->currentText());
        if (wifiform::isAdHoc(_networks.value(_wifiAdvCmbBx->currentText()))) {
            warnAdHoc();
        }
    }
    // Setting the text from code does not emit editingFinished, so the check has to be called
    // here.
    checkEnableNextPage();
}

void WiFiConfiguration::checkAdvWifiModeSelected(int /*index*/)
{
    log("checkAdvWifiModeSelected", "wifiModeCmbBx.text" + _wifiModeCmbBx->currentText());
    if (_wifiModeCmbBx->currentIndex() == 0) {
        // The enterprise kinds exist only for an access point.
        if (_wifiSecurityCmbBx->count() >= kEntriesInAccessPointMode) {
            // The higher position goes first: removing 3 before 4 would move the last entry down
            // to 3 and leave nothing at 4. If an enterprise kind was selected, the selection falls
            // on a remaining entry and checkAdvWifiSecuritySelected() swaps the blocks.
            _wifiSecurityCmbBx->removeItem(4);
            _wifiSecurityCmbBx->removeItem(3);
        }
    } else if (_wifiModeCmbBx->currentIndex() == 1 &&
               _wifiSecurityCmbBx->count() < kEntriesInAccessPointMode) {
        // The count test above keeps the pair from being added twice. From three entries these
        // land at 3 and 4, as kFirstEnterpriseEntry expects.
        _wifiSecurityCmbBx->addItem(QString::fromUtf8(kWpaEnterprise));
        _wifiSecurityCmbBx->addItem(QString::fromUtf8(kWpa2Enterprise));
    }
}

void WiFiConfiguration::checkAdvWifiSecuritySelected(int /*index*/)
{
    log("checkAdvWifiSecuritySelected", "wifiSecurityCmbBx.text" + _wifiSecurityCmbBx->currentText());
    // The secrets of both kinds are emptied whichever entry is chosen, so a passphrase does not
    // survive a change to an enterprise kind and back.
    clearSecret(*_passphrase, *_passphraseEye, _isAdvWpaSecurityKeyVisible, *_passphraseError);
    clearSecret(*_eapLogin, *_eapLoginEye, _isAdvEapSecurityLoginVisible, *_eapLoginError);
    clearSecret(*_eapPassword, *_eapPasswordEye, _isAdvEapSecurityPwdVisible, *_eapPasswordError);
    const int entry = _wifiSecurityCmbBx->currentIndex();
    // Entries 1 and 2 show the passphrase, 3 and 4 the EAP fields, and "None" neither. Both blocks
    // use the same position, so one is taken out before the other goes in.
    if (entry >= kFirstPskEntry && entry < kFirstEnterpriseEntry) {
        hideBlock(_eapBlock);
        showBlock(_passphraseBlock, kKeyBlockPosition);
    } else if (entry >= kFirstEnterpriseEntry) {
        hideBlock(_passphraseBlock);
        showBlock(_eapBlock, kKeyBlockPosition);
    } else {
        hideBlock(_passphraseBlock);
        hideBlock(_eapBlock);
    }
    checkEnableNextPage();
}

void WiFiConfiguration::toggleVisibility(const char* operation, QLineEdit& field, QPushButton& eye,
                                         bool& shownInClear, const char* flagName)
{
    // Logs the state before the click and not the field's text. The first click on a masked field
    // logs "false" and then shows the text in clear.
    log(QString::fromLatin1(operation), QString::fromLatin1(flagName) + "=" + flag(shownInClear));
    shownInClear = !shownInClear;
    changeWidgetProperty(eye, "isVisible", shownInClear);
    field.setEchoMode(shownInClear ? QLineEdit::Normal : QLineEdit::Password);
}

void WiFiConfiguration::checkStdWpaSecurityKeyVisibility()
{
    toggleVisibility("checkStdWpaSecurityKeyVisibility", *_key, *_keyEye, _isStdWpaSecurityKeyVisible,
                     "isStdWpaSecurityKeyVisible");
}

void WiFiConfiguration::checkConfirmStdWpaSecurityKeyVisibility()
{
    toggleVisibility("checkConfirmStdWpaSecurityKeyVisibility", *_confirmation, *_confirmationEye,
                     _isConfirmStdWpaSecurityKeyVisible, "isConfirmStdWpaSecurityKeyVisible");
}

void WiFiConfiguration::checkAdvWpaSecurityKeyVisibility()
{
    toggleVisibility("checkAdvWpaSecurityKeyVisibility", *_passphrase, *_passphraseEye,
                     _isAdvWpaSecurityKeyVisible, "isAdvWpaSecurityKeyVisible");
}

void WiFiConfiguration::checkAdvEapSecurityLoginVisibility()
{
    toggleVisibility("checkAdvEapSecurityLoginVisibility", *_eapLogin, *_eapLoginEye,
                     _isAdvEapSecurityLoginVisible, "isAdvEapSecurityLoginVisible");
}

void WiFiConfiguration::checkAdvEapSecurityPwdVisibility()
{
    toggleVisibility("checkAdvEapSecurityPwdVisibility", *_eapPassword, *_eapPasswordEye,
                     _isAdvEapSecurityPwdVisible, "isAdvEapSecurityPwdVisible");
}

void WiFiConfiguration::changeWidgetProperty(QWidget& widget, const char* name, bool value)
{
    addressform::changeWidgetProperty(widget, name, value);
}

bool WiFiConfiguration::validateUserEntry(int type, QLineEdit& field, QLabel& errorLabel,
                                          const QRegularExpression& expression, const QString& reference)
{
    log("validateUserEntry", "vType=" + QString::number(type));
    // A type that is neither of the two is refused without touching the field's mark or its error
    // label.
    if (type != wifiform::MatchesRule && type != wifiform::EqualsText) {
        return false;
    }
    // A rule check uses the expression and a comparison uses the reference text; callers leave the
    // one they don't need empty or at its default.
    const bool acceptable = wifiform::accepts(type, field.text(), expression, reference);
    // The mark on the field and the label below it come from the same result, so they cannot
    // disagree.
    changeWidgetProperty(field, "isAcceptable", acceptable);
    errorLabel.setVisible(!acceptable);
    return acceptable;
}

void WiFiConfiguration::checkEnableNextPage()
{
    log("checkEnableNextPage", "wifiConfigTypeSelected=" + QString::number(_configType));
    bool enabled = false;
    if (_configType == StandardType) {
        // Each field is checked into its own variable before the results are combined. Calling the
        // checks inside one && expression would skip the later ones after a failure and leave
        // their error labels out of date.
        const bool keyOk = validateUserEntry(wifiform::MatchesRule, *_key, *_keyError, wifiform::keyRule());
        const bool confirmationOk = validateUserEntry(
            wifiform::EqualsText, *_confirmation, *_confirmationError, QRegularExpression(), _key->text());
        // The network decides which results count: none selected disables Next, one with a key
        // needs both fields right, and an open one ignores them. Errors set on unused fields stay
        // unseen while the key block is hidden.
        const QStringList row = selectedStandardRow();
        if (row.isEmpty()) {
            enabled = false;
        } else if (wifiform::needsKey(row)) {
            enabled = keyOk && confirmationOk;
        } else {
            enabled = true;
        }
    } else if (_configType == AdvancedType) {
        const bool ssidOk =
            validateUserEntry(wifiform::MatchesRule, *_ssid, *_ssidError, wifiform::nonEmptyRule());
        const bool passphraseOk =
            validateUserEntry(wifiform::MatchesRule, *_passphrase, *_passphraseError, wifiform::keyRule());
        const bool loginOk =
            validateUserEntry(wifiform::MatchesRule, *_eapLogin, *_eapLoginError, wifiform::keyRule());
        const bool passwordOk =
            validateUserEntry(wifiform::MatchesRule, *_eapPassword, *_eapPasswordError, wifiform::keyRule());
        // As in the standard form, only the fields of the chosen security count. Entry 2,
        // WPA2-PSK, needs the SSID and the passphrase; entry 4, WPA2 Enterprise, needs the SSID,
        // user and password; entry 0 needs the SSID alone.
        const int entry = _wifiSecurityCmbBx->currentIndex();
        if (entry >= kFirstPskEntry && entry < kFirstEnterpriseEntry) {
            enabled = ssidOk && passphraseOk;
        } else if (entry >= kFirstEnterpriseEntry) {
            enabled = ssidOk && loginOk && passwordOk;
        } else {
            enabled = ssidOk;
        }
    } else {
        // With neither type set, the state of Next is left as it was and nothing is signalled.
        return;
    }
    // A printer that has gone since the page became current takes nothing.
    enabled = enabled && _bound != nullptr;
    // The stored state and the signal carry the same value, so whoever reads the one later agrees
    // with whoever heard the other.
    _actionsDone = enabled;
    emit allActionsDone(enabled);
}

// Gathers the form's current values without checking them again; checkEnableNextPage() is what
// holds Next back until they are acceptable.
wifiform::Configuration WiFiConfiguration::configuration() const
{
    if (_configType == StandardType) {
        // The row is empty when no network is selected.
        return wifiform::standardConfiguration(selectedStandardRow(), _key->text());
    }
    if (_configType == AdvancedType) {
        // Mode and security go over as list positions: an access point with WPA2-PSK gives 1 and
        // 2. The secrets of the kind not chosen are empty, because changing the security clears
        // them.
        return wifiform::advancedConfiguration(
            _wifiModeCmbBx->currentIndex(), _wifiChannelCmbBx->currentText(), _ssid->text(),
            _wifiSecurityCmbBx->currentIndex(), _passphrase->text(), _eapLogin->text(), _eapPassword->text());
    }
    // Neither type chosen: a default configuration.
    return {};
}
