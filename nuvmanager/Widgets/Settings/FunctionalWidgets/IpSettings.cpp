#include "IpSettings.h"

#include "DeviceHandler.h"
#include "NuvMultiButtonWidget.h"
#include "NuvTranslatedControls.h"
#include "NuvVariant.h"
#include "RequestTools.h"
#include "SettingInfos.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QStyle>

#include <InfosClasses.h>

using G = GenericInfos;

namespace {

constexpr int kDhcp = 0;
constexpr int kStatic = 1;
// Connection type of a printer reached through the network.
constexpr int kNetworkLink = 2;
constexpr int kEditWidth = 240;
constexpr const char* kAcceptable = "isAcceptable";
constexpr const char* kMulticastLabel = QT_TRANSLATE_NOOP("IpSettings", "Multicast");

QLineEdit* addressEdit(QWidget* parent)
{
    auto* edit = new QLineEdit(QStringLiteral("0.0.0.0"), parent);
    edit->setObjectName(QStringLiteral("networkLineEdit"));
    edit->setMinimumWidth(kEditWidth);
    return edit;
}

// Marks a field whose text was refused, or clears the mark, at once.
void markField(QLineEdit* edit, bool acceptable)
{
    if (edit->property(kAcceptable).isValid() && edit->property(kAcceptable).toBool() == acceptable) {
        return;
    }
    edit->setProperty(kAcceptable, acceptable);
    edit->style()->unpolish(edit);
    edit->style()->polish(edit);
    edit->update();
}

void showText(QLineEdit* edit, const GenericInfos& infos)
{
    const auto* text = dynamic_cast<const StringSettingInfos*>(&infos);
    if (text == nullptr || !text->_valueKnown) {
        return;
    }
    const QSignalBlocker blocker(edit);
    edit->setText(text->_value);
    markField(edit, true);
}

} // namespace

const QMap<G::InfosType, int> IpSettings::_requestedSettings = {
    {G::IT_DeviceOfflineInfos, 5},           {G::IT_StatusInfos, 5},
    {G::IT_IpAdrressTypeSettingInfos, 7},    {G::IT_IpAdrressSettingInfos, 7},
    {G::IT_SubnetMaskSettingInfos, 7},       {G::IT_GatewayAddressSettingInfos, 7},
    {G::IT_MulticastAddressSettingInfos, 7},
};

QString IpSettings::addressPattern()
{
    const QString octet = QStringLiteral("(?:[0-1]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])");
    return "^" + octet + "(\\." + octet + ")" + "(\\." + octet + ")" + "(\\." + octet + ")$";
}

bool IpSettings::isWritableAddress(const QString& text)
{
    static const QRegularExpressionValidator validator{QRegularExpression(addressPattern())};
    QString copy = text;
    int position = 0;
    return isSafeCommandValue(text) && validator.validate(copy, position) == QValidator::Acceptable;
}

IpSettings::IpSettings(DeviceHandler& handler, QWidget* parent)
    : FunctionalWidget(handler, "KVD2_Manager_PrinterSettings_Network_IPSettings_Lbl", parent)
{
    IpSettings::setupWidget();
    // The title was first translated while the block was still a plain
    // FunctionalWidget; now its key is looked up in the block's own name.
    if (titleSection() != nullptr) {
        titleSection()->translateUi();
    }
    setConnections(_requestedSettings);
    connect(_addressingType, &NuvMultiButtonWidget::buttonClicked, this, &IpSettings::ipModeChange);
    connect(_refreshButton, &QPushButton::clicked, this, &IpSettings::refreshNetworkInfo);
}

void IpSettings::setupWidget()
{
    _validator = new QRegularExpressionValidator(QRegularExpression(addressPattern()), this);
    _addressingType = NuvMultiButtonWidget::createFromAllowedValues(
        {kDhcp, kStatic},
        {{kDhcp, "KVD2_Manager_PrinterSettings_Network_IPSettings_DHCPLbl"},
         {kStatic, "KVD2_Manager_PrinterSettings_Network_IPSettings_StaticIPLbl"}},
        this);
    if (QAbstractButton* dhcp = _addressingType->buttonGroup()->button(kDhcp)) {
        const QSignalBlocker blocker(_addressingType);
        dhcp->setChecked(true);
    }
    _ipAddress = addressEdit(this);
    _subnetMask = addressEdit(this);
    _gateway = addressEdit(this);
    _multicast = addressEdit(this);
    for (QLineEdit* edit : {_ipAddress, _subnetMask, _gateway}) {
        edit->setValidator(_validator);
        // A refused text is marked until it is edited.
        connect(edit, &QLineEdit::textEdited, edit, [edit] { markField(edit, true); });
    }
    _multicast->setReadOnly(true);
    _multicast->setEnabled(false);

    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    grid->setColumnStretch(1, 1);
    const auto addRow = [grid](int row, QLabel* label, QWidget* control) {
        grid->addWidget(label, row, 0, Qt::AlignLeft);
        grid->addWidget(control, row, 1, Qt::AlignLeft);
    };
    addRow(0, new NuvQLabel(this, "KVD2_Manager_Wizard_Network_IPAdressingType_Lbl", ""), _addressingType);
    addRow(1, new NuvQLabel(this, "KVD2_Manager_PrinterSettings_Network_IPSettings_IPAdressLbl", ""),
           _ipAddress);
    addRow(2, new NuvQLabel(this, "KVD2_Manager_PrinterSettings_Network_IPSettings_SubnetmaskLbl", ""),
           _subnetMask);
    addRow(3, new NuvQLabel(this, "KVD2_Manager_PrinterSettings_Network_IPSettings_GatewayLbl", ""),
           _gateway);
    addRow(4, new NuvQLabel(this, kMulticastLabel, ""), _multicast);
    auto* gridRow = new QHBoxLayout;
    gridRow->setContentsMargins(0, 0, 0, 0);
    gridRow->addLayout(grid);
    gridRow->addStretch();

    _applyButton = new NuvQPushButton(this, "KVD2_Manager_PrinterSettings_Network_ApplyConfiguration");
    _applyButton->setProperty("settingButton", true);
    _refreshButton = new NuvQPushButton(this, "KVD2_Manager_PrinterSettings_Network_RefreshConfiguration");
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
    setWidgetsAccess();
}

void IpSettings::askNetworkValues()
{
    emit AskHostname();
    emit AskIpAdrressType();
    askAddresses();
}

void IpSettings::askAddresses()
{
    emit AskIpAdrress();
    emit AskSubnetMask();
    emit AskGatewayAddress();
}

void IpSettings::ipModeChange()
{
    const int type = _addressingType->buttonGroup()->checkedId();
    for (QLineEdit* edit : {_ipAddress, _subnetMask, _gateway}) {
        edit->setEnabled(type != kDhcp);
    }
    emit SetIpAdrressType(NuvVariant(type));
    // Not the type: its cached value, still the old one, would come back at
    // once, inside the click, and the row would show the old type while
    // taking the new one for its current one, so that the same button
    // clicked again after a refusal would write nothing. The write's answer
    // brings the type.
    emit AskHostname();
    askAddresses();
}

void IpSettings::refreshNetworkInfo()
{
    askNetworkValues();
}

void IpSettings::setValues()
{
    if (_addressingType->buttonGroup()->checkedId() == kDhcp) {
        emit changeHostname();
        return;
    }
    // The three go together or not at all: a half-written configuration
    // could leave the printer unreachable.
    bool writable = true;
    for (QLineEdit* edit : {_ipAddress, _subnetMask, _gateway}) {
        const bool accepted = isWritableAddress(edit->text());
        markField(edit, accepted);
        writable = writable && accepted;
    }
    if (!writable) {
        return;
    }
    emit SetIpAdrress(NuvVariant(_ipAddress->text()));
    emit SetSubnetMask(NuvVariant(_subnetMask->text()));
    emit SetGatewayAddress(NuvVariant(_gateway->text()));
}

void IpSettings::GetIpAdrressType(const GenericInfos& infos)
{
    const auto* type = dynamic_cast<const IntSettingInfos*>(&infos);
    // A delivery without the printer's value says nothing of its mode.
    if (type == nullptr || !type->_valueKnown) {
        return;
    }
    {
        // Shown, never written back.
        const QSignalBlocker blocker(_addressingType);
        if (QAbstractButton* button = _addressingType->buttonGroup()->button(type->_value)) {
            button->setChecked(true);
        }
    }
    _addressType = type->_value;
    setWidgetsAccess();
    if (!_applyConnected) {
        _applyConnected = true;
        connect(_applyButton, &QPushButton::clicked, this, &IpSettings::setValues);
    }
}

void IpSettings::GetIpAdrress(const GenericInfos& infos)
{
    showText(_ipAddress, infos);
}

void IpSettings::GetSubnetMask(const GenericInfos& infos)
{
    showText(_subnetMask, infos);
}

void IpSettings::GetGatewayAddress(const GenericInfos& infos)
{
    showText(_gateway, infos);
}

void IpSettings::GetMulticastAddress(const GenericInfos& infos)
{
    showText(_multicast, infos);
}

void IpSettings::GetStatusInfos(const GenericInfos& infos)
{
    const auto* status = dynamic_cast<const StatusInfos*>(&infos);
    if (status == nullptr) {
        return;
    }
    _printerOn = !status->isPrinterOFF();
    setWidgetsAccess();
}

void IpSettings::GetDeviceOfflineInfos(const GenericInfos& infos)
{
    const auto* record = dynamic_cast<const DeviceOfflineInfos*>(&infos);
    if (record == nullptr) {
        return;
    }
    _connectionType = record->_link;
    setWidgetsAccess();
}

void IpSettings::setWidgetsAccess()
{
    const bool editable = _connectionType != kNetworkLink && _printerOn;
    _applyButton->setEnabled(editable);
    _addressingType->setEnabled(editable);
    for (QLineEdit* edit : {_ipAddress, _subnetMask, _gateway}) {
        edit->setEnabled(editable && _addressType != kDhcp);
    }
    _multicast->setEnabled(false);
}
