/*
 * Shows the printer's hostname and MAC address and lets the hostname be changed when the
 * connection permits it. Text deliveries go through showText into the fields, while the address
 * type, status and offline records each update one member and then call setWidgetsAccess, which
 * works out the hostname's access from all three. Typing sends nothing: the hostname leaves only
 * through setValues, after a check.
 */
#include "NetworkInfoWidget.h"

#include "DeviceHandler.h"
#include "NuvTranslatedControls.h"
#include "NuvVariant.h"
#include "RequestTools.h"
#include "SettingInfos.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>

#include <InfosClasses.h>

using G = GenericInfos;

namespace {

constexpr int kDhcp = 0;
constexpr int kNetworkLink = 2;
constexpr int kEditWidth = 240;
constexpr const char* kAcceptable = "isAcceptable";
constexpr const char* kHostnameLabel = QT_TRANSLATE_NOOP("NetworkInfoWidget", "Hostname");

QLineEdit* networkEdit(QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("networkLineEdit"));
    edit->setMinimumWidth(kEditWidth);
    return edit;
}

// The isAcceptable property is there for style sheet rules, which Qt does not evaluate again when
// a property changes; hence the unpolish and polish. An unset property never matches, so the first
// mark is always applied, while repeated equal marks, as on each keystroke, return early.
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

// A record of another type or without a known value leaves the field as it is. A delivered text
// replaces what is in the field and clears a refusal mark left by setValues.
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

const QMap<G::InfosType, int> NetworkInfoWidget::_requestedSettings = {
    {G::IT_MacAddressSettingInfos, 5},    {G::IT_StatusInfos, 5},        {G::IT_HostnameSettingInfos, 7},
    {G::IT_IpAdrressTypeSettingInfos, 5}, {G::IT_DeviceOfflineInfos, 5},
};

NetworkInfoWidget::NetworkInfoWidget(DeviceHandler& handler, QWidget* parent)
    : FunctionalWidget(handler, "CommonTranslate", "GEN_InformationLbl", parent)
{
    // The fields must exist before setConnections, since the Get slots write to them.
    NetworkInfoWidget::setupWidget();
    if (titleSection() != nullptr) {
        titleSection()->translateUi();
    }
    setConnections(_requestedSettings);
}

void NetworkInfoWidget::setupWidget()
{
    _hostname = networkEdit(this);
    // textEdited fires for the user's typing but not for setText, so a refused name loses its mark
    // as soon as it is edited.
    connect(_hostname, &QLineEdit::textEdited, _hostname, [this] { markField(_hostname, true); });
    _macAddress = networkEdit(this);
    _macAddress->setReadOnly(true);
    _macAddress->setEnabled(false);

    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    grid->setColumnStretch(1, 1);
    grid->addWidget(new NuvQLabel(this, kHostnameLabel, ""), 0, 0, Qt::AlignLeft);
    grid->addWidget(_hostname, 0, 1, Qt::AlignLeft);
    grid->addWidget(new NuvQLabel(this, "KVD2_Manager_PrinterSettings_Network_MACAddressLbl", ""), 1, 0,
                    Qt::AlignLeft);
    grid->addWidget(_macAddress, 1, 1, Qt::AlignLeft);
    auto* gridRow = new QHBoxLayout;
    gridRow->setContentsMargins(0, 0, 0, 0);
    gridRow->addLayout(grid);
    gridRow->addStretch();
    mainLayout()->addLayout(gridRow);
    setWidgetsAccess();
}

void NetworkInfoWidget::GetHostname(const GenericInfos& infos)
{
    showText(_hostname, infos);
}

void NetworkInfoWidget::GetMacAddress(const GenericInfos& infos)
{
    showText(_macAddress, infos);
}

// An unknown address type keeps the previous one, and with it the current access.
void NetworkInfoWidget::GetIpAdrressType(const GenericInfos& infos)
{
    const auto* type = dynamic_cast<const IntSettingInfos*>(&infos);
    if (type == nullptr || !type->_valueKnown) {
        return;
    }
    _addressType = type->_value;
    setWidgetsAccess();
}

void NetworkInfoWidget::GetStatusInfos(const GenericInfos& infos)
{
    const auto* status = dynamic_cast<const StatusInfos*>(&infos);
    if (status == nullptr) {
        return;
    }
    _printerOn = !status->isPrinterOFF();
    setWidgetsAccess();
}

void NetworkInfoWidget::GetDeviceOfflineInfos(const GenericInfos& infos)
{
    const auto* record = dynamic_cast<const DeviceOfflineInfos*>(&infos);
    if (record == nullptr) {
        return;
    }
    _connectionType = record->_link;
    setWidgetsAccess();
}

// All three conditions must hold for the hostname to be editable. A printer that is on with
// address type 0 allows it over any connection but type 2; switching it off or receiving address
// type 1 disables the field.
void NetworkInfoWidget::setWidgetsAccess()
{
    _hostname->setEnabled(_connectionType != kNetworkLink && _printerOn && _addressType == kDhcp);
    _macAddress->setEnabled(false);
}

// A refused name stays in the field, marked, and no signal is emitted, so the operator can correct
// it.
void NetworkInfoWidget::setValues()
{
    // The name ends up inside the printer's command.
    const bool writable = isSafeCommandValue(_hostname->text());
    markField(_hostname, writable);
    if (writable) {
        emit SetHostname(NuvVariant(_hostname->text()));
    }
}
