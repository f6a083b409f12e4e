/*
 * Lets the user choose static or DHCP addressing and applies the choice to the printer, in one of
 * two ways. In manual mode a printer is picked from the list and bound, and commands go out as
 * signals; a result slot or onCmdTimeout ends each wait. Otherwise the record from
 * setDeviceSelected is used, and a NetworkPrinterSession does the work in the one-thread pool. On
 * success, succeed passes _device to the next page and emits doActionResult(0). setManualConfig
 * decides between the two and has to be called before the page becomes current.
 */
#include "IpAddressingType.h"

#include "AddressForm.h"
#include "AddressingReply.h"
#include "DeviceHandler.h"
#include "DevicesManager.h"
#include "InfosClasses.h"
#include "InfosHandler.h"
#include "ManagerTimer.h"
#include "NetworkPrinterTask.h"
#include "NuvComboBox.h"
#include "PrinterSelection.h"
#include "UsbDisconnection.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr const char* kNoPrinter = "No printer selected";
constexpr const char* kAddressHint =
    "The field requires four decimal numbers, each ranging from 0 to 255, separated by periods";
constexpr const char* kGridLabels[5] = {
    "IPV4 address:", "Subnet mask:", "Default gateway:", "WINS address:", "Hostname:"};

QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Accepts null, so that the result slots can log before they test their pointer.
template <typename Command>
QString resultOf(const Command* command)
{
    return "commandResult=" +
           (command == nullptr ? QStringLiteral("NULL") : flag(command->_commandSucceeded));
}

// Links or unlinks one command signal of the page and the bound printer's handler for that command
// type. Signal and Command have to match the type, as the cast only checks that the handler is a
// NotCachedInfosHandler. When it is not, nothing is connected and the command goes nowhere.
template <typename Signal, typename Command>
void connectCommand(IpAddressingType* step, DeviceHandler& handler, GenericInfos::InfosType type,
                    Signal signal, bool connectIt)
{
    auto* commands = qobject_cast<NotCachedInfosHandler*>(handler.getInfosHandlerContainer()[type]);
    if (commands == nullptr) {
        return;
    }
    if (connectIt) {
        // `commands` is the context object, so Qt drops the connection by itself when that handler
        // is destroyed.
        QObject::connect(step, signal, commands,
                         [commands](Command* command) { commands->sendCommand(command); });
    } else {
        // A lambda cannot be named again for disconnecting. The null slot removes all connections
        // from this signal to `commands` instead.
        QObject::disconnect(step, signal, commands, nullptr);
    }
}

} // namespace

IpAddressingType::IpAddressingType(DeviceHandler& handler, DevicesManager& deviceManager, QWidget* parent)
    : GenericWizardStep(handler, "IP addressing type", parent), _deviceManager(deviceManager)
{
    // Creates the widgets that translateUi and the connects below work on.
    setupWidget(handler);
    translateUi();
    _hasAction = true;
    // With a single thread, the printer sessions of this page run one after the other.
    _pool.setMaxThreadCount(1);
    _timeout = new ManagerTimer(this);
    _timeout->setInterval(std::chrono::milliseconds(kCommandTimeoutMs));
    connect(_timeout, &ManagerTimer::timeout, this, &IpAddressingType::onCmdTimeout);
    connect(_printers, &NuvComboBox::currentIndexChanged, this, &IpAddressingType::checkPrinterSelected);
    connect(_static, &QRadioButton::toggled, this, &IpAddressingType::fixedIpOptToggled);
    connect(_dhcp, &QRadioButton::toggled, this, &IpAddressingType::dhcpOptToggled);
    for (QLineEdit* field : _fields) {
        connect(field, &QLineEdit::editingFinished, this, &IpAddressingType::checkEnableNextPage);
    }
    // Starts the conversion to a fixed address that internalDoAction leaves pending when it stops
    // at its DHCP warning.
    connect(this, &GenericWizardStep::carryOnClicked, this, &IpAddressingType::continueWizard);
}

void IpAddressingType::internalSetupUi(DeviceHandler& /*handler*/)
{
    _instruction = new QLabel(this);
    _instruction->setWordWrap(true);
    contentLayout()->addWidget(_instruction);
    _listLabel = new QLabel(this);
    contentLayout()->addWidget(_listLabel);
    auto* listRow = new QHBoxLayout;
    _printers = new NuvComboBox(this);
    listRow->addWidget(_printers);
    listRow->addStretch(1);
    contentLayout()->addLayout(listRow);
    contentLayout()->addSpacing(18);
    _addressingLabel = new QLabel(this);
    contentLayout()->addWidget(_addressingLabel);
    auto* choiceRow = new QHBoxLayout;
    _choice = new QGroupBox(this);
    _choice->setFlat(true);
    _choice->setStyleSheet("border:0;");
    auto* choices = new QVBoxLayout(_choice);
    // Both buttons have _choice as parent, which makes them auto-exclusive: checking one unchecks
    // the other and emits toggled for both.
    _static = new QRadioButton(_choice);
    _static->setProperty("installationType", 0);
    _dhcp = new QRadioButton(_choice);
    _dhcp->setProperty("installationType", 1);
    choices->addWidget(_static);
    choices->addWidget(_dhcp);
    choiceRow->addWidget(_choice);
    choiceRow->addStretch(1);
    contentLayout()->addLayout(choiceRow);
    contentLayout()->addSpacing(18);
    setupIpParamUi();
}

void IpAddressingType::setupIpParamUi()
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(20);
    grid->setVerticalSpacing(8);
    grid->setColumnStretch(0, 0);
    grid->setColumnStretch(1, 1);
    // Field i is in grid row 2 * i and its hint in the row below, so i = 3 takes rows 6 and 7. The
    // last entry, the host name in row 8, is read-only and has no hint, which is why _fields and
    // _hints are filled only up to index 3.
    for (int i = 0; i < 5; ++i) {
        _labels[i] = new QLabel(this);
        grid->addWidget(_labels[i], 2 * i, 0, Qt::AlignLeft);
        auto* field = new QLineEdit(this);
        field->setAlignment(Qt::AlignCenter);
        grid->addWidget(field, 2 * i, 1, Qt::AlignLeft);
        if (i < 4) {
            _fields[i] = field;
            _hints[i] = new QLabel(this);
            _hints[i]->setObjectName("formError");
            grid->addWidget(_hints[i], 2 * i + 1, 1, Qt::AlignLeft);
        } else {
            _hostName = field;
            _hostName->setReadOnly(true);
        }
    }
    contentLayout()->addLayout(grid);
    setGridVisible(false);
}

void IpAddressingType::translateUi()
{
    GenericWizardStep::translateUi();
    if (_instruction == nullptr) {
        return;
    }
    _instruction->setText(findTrad("KVD2_Manager_Wizard_Network_IPAdressingType_Msg"));
    _listLabel->setText(findTrad("Please select the printer:"));
    // Only entry 0 is a translated text. The others are device names that checkPrinterSelected
    // uses as lookup keys, so they have to stay as they are.
    if (_printers->count() > 0) {
        _printers->setItemText(0, findTrad(kNoPrinter));
    }
    _addressingLabel->setText(findTrad("Select how the printer gets its IP address:"));
    _static->setText(findTrad("Static IP"));
    _dhcp->setText(findTrad("DHCP"));
    for (int i = 0; i < 5; ++i) {
        _labels[i]->setText(findTrad(kGridLabels[i]));
    }
    for (QLabel* hint : _hints) {
        hint->setText(findTrad(kAddressHint));
    }
}

void IpAddressingType::setDeviceSelected(nuvara_netdevice_s device)
{
    _device = device;
}

void IpAddressingType::setManualConfig(bool manual)
{
    log("setManualConfig", "manualConfig=" + flag(manual));
    _manual = manual;
    // The next page has to follow the same mode; the cast gives null, and nothing is passed on,
    // when that page is of another type.
    if (auto* next = qobject_cast<UsbDisconnectionNetwork*>(getNextPage())) {
        next->setManualConfig(manual);
    }
    _instruction->setVisible(manual);
    _listLabel->setVisible(manual);
    _printers->setVisible(manual);
}

void IpAddressingType::internalSetAsCurrentPage()
{
    // This runs again whenever the page is set as current. Without Qt::UniqueConnection the slots
    // would be connected once more each time and run several times per signal.
    connect(&_deviceManager, &DevicesManager::newDeviceDetected, this, &IpAddressingType::getDevicesList,
            Qt::UniqueConnection);
    connect(&_deviceManager, &DevicesManager::oldDeviceDisapeared, this, &IpAddressingType::onDeviceDeleted,
            Qt::UniqueConnection);
    setManualConfig(_manual);
    getDevicesList();
    if (_manual) {
        // An auto-exclusive button cannot be unchecked while it is the checked one of its group.
        // Exclusivity is lifted for a moment so that manual mode starts with no choice, until the
        // printer reports its own addressing type.
        _static->setAutoExclusive(false);
        _dhcp->setAutoExclusive(false);
        _static->setChecked(false);
        _dhcp->setChecked(false);
        _static->setAutoExclusive(true);
        _dhcp->setAutoExclusive(true);
    } else if (_device.dhcp) {
        _dhcp->setChecked(true);
    } else {
        _static->setChecked(true);
    }
    // setChecked emits toggled only on a change, so the state of the page is computed here in case
    // the button was already checked.
    checkEnableNextPage();
}

void IpAddressingType::getDevicesList()
{
    log("getDevicesList");
    fillPrinterList(*_printers, _deviceManager, findTrad(kNoPrinter));
}

void IpAddressingType::onDeviceDeleted(QString name)
{
    log("onDeviceDeleted", name);
    // The binding goes first, so that _bound and the signal connections no longer refer to the
    // handler when the manager removes it.
    if (_bound != nullptr && _bound->getDeviceName() == name) {
        dropBinding();
    }
    _deviceManager.removeDeviceHandler(name);
    getDevicesList();
}

// Undoes setInternalConnections item by item: a command type added there has to be added here too.
// Without a binding it does nothing.
void IpAddressingType::dropBinding()
{
    if (_bound == nullptr) {
        return;
    }
    disconnectSetting(*_bound, GenericInfos::IT_StatusInfos);
    connectCommand<decltype(&IpAddressingType::sendGetIpAddressingType), SendCmdGetIpAddressingType>(
        this, *_bound, GenericInfos::IT_SendCmdGetIpAddressingType,
        &IpAddressingType::sendGetIpAddressingType, false);
    connectCommand<decltype(&IpAddressingType::sendGetNetworkInfo), SendCmdGetNetworkInfo>(
        this, *_bound, GenericInfos::IT_SendCmdGetNetworkInfo, &IpAddressingType::sendGetNetworkInfo, false);
    connectCommand<decltype(&IpAddressingType::sendSetNetworkInfo), SendCmdSetNetworkInfo>(
        this, *_bound, GenericInfos::IT_SendCmdSetNetworkInfo, &IpAddressingType::sendSetNetworkInfo, false);
    connectCommand<decltype(&IpAddressingType::sendSetDhcp), SendCmdSetDhcp>(
        this, *_bound, GenericInfos::IT_SendCmdSetDhcp, &IpAddressingType::sendSetDhcp, false);
    _bound = nullptr;
}

void IpAddressingType::setInternalConnections(DeviceHandler& handler)
{
    // Signals would otherwise reach the former printer as well, or the same one twice when it is
    // chosen again.
    dropBinding();
    _bound = &handler;
    connectSetting(handler, GenericInfos::IT_StatusInfos, true);
    connectCommand<decltype(&IpAddressingType::sendGetIpAddressingType), SendCmdGetIpAddressingType>(
        this, handler, GenericInfos::IT_SendCmdGetIpAddressingType,
        &IpAddressingType::sendGetIpAddressingType, true);
    connectCommand<decltype(&IpAddressingType::sendGetNetworkInfo), SendCmdGetNetworkInfo>(
        this, handler, GenericInfos::IT_SendCmdGetNetworkInfo, &IpAddressingType::sendGetNetworkInfo, true);
    connectCommand<decltype(&IpAddressingType::sendSetNetworkInfo), SendCmdSetNetworkInfo>(
        this, handler, GenericInfos::IT_SendCmdSetNetworkInfo, &IpAddressingType::sendSetNetworkInfo, true);
    connectCommand<decltype(&IpAddressingType::sendSetDhcp), SendCmdSetDhcp>(
        this, handler, GenericInfos::IT_SendCmdSetDhcp, &IpAddressingType::sendSetDhcp, true);
}

void IpAddressingType::checkPrinterSelected(int index)
{
    log("checkPrinterSelected", QStringLiteral("index=%1").arg(index));
    // Entry 0 stands for no printer and an empty list gives index -1; both lead to a null handler.
    DeviceHandler* handler =
        index > 0 ? _deviceManager.findDeviceHandler(_printers->itemText(index)) : nullptr;
    // The name is listed but its handler is gone: this is handled like entry 0.
    if (index > 0 && handler == nullptr) {
        index = 0;
    }
    if (handler != nullptr) {
        setInternalConnections(*handler);
        if (auto* next = qobject_cast<UsbDisconnectionNetwork*>(getNextPage())) {
            next->setDeviceId(_printers->itemText(index));
        }
        emit AskStatusInfos();
        // The command has no parent; the result slot releases it with deleteLater.
        auto* command = new SendCmdGetIpAddressingType;
        connect(command, &SendCmdGetIpAddressingType::commandResultDone, this,
                &IpAddressingType::getIpAddressingTypeCmdResult);
        emit sendGetIpAddressingType(command);
        startCommandTimeout();
    }
    const bool chosen = index > 0;
    // Outside manual mode the choice stays visible, as the printer comes from the record and not
    // from the list.
    _addressingLabel->setVisible(chosen || !_manual);
    _choice->setVisible(chosen || !_manual);
    setGridVisible(chosen && _static->isChecked() && _manual);
    _printerSelected = chosen;
    checkEnableNextPage();
}

void IpAddressingType::setGridVisible(bool visible)
{
    for (QLabel* label : _labels) {
        label->setVisible(visible);
    }
    for (QLineEdit* field : _fields) {
        field->setVisible(visible);
    }
    _hostName->setVisible(visible);
    // Hiding the grid also hides the hints, but showing it does not bring them back: that is left
    // to the validation in checkEnableNextPage.
    if (!visible) {
        for (QLabel* hint : _hints) {
            hint->setVisible(false);
        }
    }
}

void IpAddressingType::GetStatusInfos(const GenericInfos& infos)
{
    if (!isCurrentPage()) {
        return;
    }
    log("GetStatusInfos");
    const auto* status = qobject_cast<const StatusInfos*>(&infos);
    // Only a StatusInfos that reports the printer off counts as no answer; an object of another
    // type leaves the printer considered present.
    _printerAnswers = status == nullptr || !status->isPrinterOFF();
}

// Also called with false when the other button takes over. The network settings are read only on
// the checking side, so one change of choice sends one request.
void IpAddressingType::fixedIpOptToggled(bool checked)
{
    log("fixedIpOptToggled", "checked=" + flag(checked));
    setGridVisible(checked && _manual && _printerSelected);
    _fixedIpChosen = checked;
    if (checked && _manual) {
        readNetworkInfo();
    }
    checkEnableNextPage();
}

void IpAddressingType::dhcpOptToggled(bool checked)
{
    log("dhcpOptToggled", "checked=" + flag(checked));
    _dhcpChosen = checked;
    if (checked && _manual) {
        readNetworkInfo();
    }
    checkEnableNextPage();
}

// Asks the bound printer for its current settings. getNetworkInfoCmdResult puts the answer into
// the fields or into _device, depending on the button checked by then.
void IpAddressingType::readNetworkInfo()
{
    if (_bound == nullptr) {
        return;
    }
    auto* command = new SendCmdGetNetworkInfo;
    connect(command, &SendCmdGetNetworkInfo::commandResultDone, this,
            &IpAddressingType::getNetworkInfoCmdResult);
    emit sendGetNetworkInfo(command);
    startCommandTimeout();
}

// One timer and one progress dialog serve all commands; every result slot stops the timer before
// anything else.
void IpAddressingType::startCommandTimeout()
{
    _timeout->start();
    createAndDisplayProgress(this, false, 1, 0, 0);
}

void IpAddressingType::checkEnableNextPage()
{
    log("checkEnableNextPage", "fixedIpOptSelected=" + flag(_fixedIpChosen));
    // Choosing entry 0 does not clear _bound, so a binding alone does not prove that a printer is
    // selected.
    const bool printerReady = _printerSelected && _printerAnswers && _bound != nullptr;
    bool enabled = false;
    if (_static->isChecked()) {
        if (_manual) {
            // The answer arrives in GetStatusInfos and counts from the next check on, because
            // printerReady is already computed.
            emit AskStatusInfos();
            bool fieldsAccepted = true;
            for (int i = 0; i < 4; ++i) {
                // validate stands on the left of && so that it runs for all four fields. With the
                // operands swapped, the first bad field would keep the later ones from being
                // checked.
                fieldsAccepted = addressform::validate(*_fields[i], addressform::ipv4Pattern(), *_hints[i],
                                                       _printerSelected) &&
                                 fieldsAccepted;
            }
            enabled = printerReady && fieldsAccepted;
        } else {
            enabled = true;
        }
    } else if (_dhcp->isChecked()) {
        enabled = !_manual || printerReady;
    } else {
        // With no choice made yet, _actionsDone keeps its value and no signal is sent.
        return;
    }
    _actionsDone = enabled;
    emit allActionsDone(enabled);
}

// Only closes the progress dialog and shows the message. Callers that have to end the action emit
// doActionResult(-1) themselves.
void IpAddressingType::showConnectionError()
{
    closeAndDeleteProgressDialog();
    createAndDisplayMessageDialog(
        "No communication with printer",
        "No printer detected.\nCheck the connection between the printer and the computer, click \"Exit\" "
        "then run "
        "this wizard again.\nIf this problem persists, contact your reseller for assistance.",
        MessageWidget::Error, this, QString());
}

void IpAddressingType::succeed()
{
    // The record is handed over before the signal, so that whoever reacts to the result finds the
    // next page up to date.
    if (auto* next = qobject_cast<UsbDisconnectionNetwork*>(getNextPage())) {
        next->setDeviceSelected(_device);
    }
    emit doActionResult(0);
}

void IpAddressingType::getIpAddressingTypeCmdResult(SendCmdGetIpAddressingType* command)
{
    _timeout->stop();
    log("getIpAddressingTypeCmdResult", resultOf(command));
    if (command == nullptr) {
        return;
    }
    // A success with an empty reply is treated as a failure, since no addressing type can be read
    // from it.
    if (command->_commandSucceeded && !command->_reply.isEmpty()) {
        // Has to precede setChecked, which in manual mode can trigger readNetworkInfo through the
        // toggled slots and so open a new progress dialog.
        closeAndDeleteProgressDialog();
        (addressingreply::isManual(command->_reply) ? _static : _dhcp)->setChecked(true);
    } else {
        showConnectionError();
        emit doActionResult(-1);
    }
    command->deleteLater();
}

void IpAddressingType::getNetworkInfoCmdResult(SendCmdGetNetworkInfo* command)
{
    _timeout->stop();
    log("getNetworkInfoCmdResult", resultOf(command));
    if (command == nullptr) {
        return;
    }
    const QStringList& replies = command->_replies;
    // Gives an empty string for a missing entry: with four replies, reply(4) and reply(5) are
    // empty instead of out of range.
    const auto reply = [&replies](int i) { return i < replies.size() ? replies.at(i) : QString(); };
    // This was a read made by the page, not the action of the Next button, so no doActionResult is
    // emitted.
    if (!command->_commandSucceeded) {
        showConnectionError();
    } else if (_dhcp->isChecked()) {
        closeAndDeleteProgressDialog();
        // With DHCP the answer goes straight into the record: entry 0 is the IP address, 4 the
        // host name and 5 the model.
        copyToField(_device.ipAddress, reply(0));
        copyToField(_device.hostname, reply(4));
        copyToField(_device.model, reply(5));
        checkEnableNextPage();
    } else if (_static->isChecked()) {
        closeAndDeleteProgressDialog();
        // The static values go into the editable fields first. The address enters _device only in
        // setNetworkInfoCmdResult, once the printer has accepted it.
        _fields[0]->setText(reply(0).simplified());
        _fields[1]->setText(reply(1));
        _fields[2]->setText(reply(2));
        _fields[3]->setText(reply(3));
        _hostName->setText(reply(4));
        copyToField(_device.model, reply(5));
        checkEnableNextPage();
    }
    command->deleteLater();
}

void IpAddressingType::setNetworkInfoCmdResult(SendCmdSetNetworkInfo* command)
{
    _timeout->stop();
    log("setNetworkInfoCmdResult", resultOf(command));
    if (command == nullptr) {
        return;
    }
    closeAndDeleteProgressDialog();
    if (command->_commandSucceeded) {
        // The record changes only after the printer's confirmation, so a refused setting leaves
        // _device as it was.
        _device.dhcp = false;
        copyToField(_device.ipAddress, _fields[0]->text());
        succeed();
    } else {
        showConnectionError();
        emit doActionResult(-1);
    }
    command->deleteLater();
}

void IpAddressingType::setDhcpCmdResult(SendCmdSetDhcp* command)
{
    _timeout->stop();
    log("setDhcpCmdResult", resultOf(command));
    if (command == nullptr) {
        return;
    }
    closeAndDeleteProgressDialog();
    if (command->_commandSucceeded) {
        _device.dhcp = true;
        succeed();
    } else {
        showConnectionError();
        emit doActionResult(-1);
    }
    command->deleteLater();
}

void IpAddressingType::onCmdTimeout()
{
    log("onCmdTimeout");
    showConnectionError();
    emit doActionResult(-1);
}

// Manual mode sends a command and returns at once, leaving the result to a slot. Record mode waits
// for its pool task and reports the result before returning, unless the DHCP warning comes first.
void IpAddressingType::internalDoAction()
{
    log("internalDoAction", "manualConfig=" + flag(_manual));
    if (_manual) {
        // The printer is looked up again: it may have left since it was
        // chosen.
        if (_bound == nullptr || _deviceManager.findDeviceHandler(_bound->getDeviceName()) != _bound) {
            showConnectionError();
            emit doActionResult(-1);
            return;
        }
        if (_static->isChecked()) {
            auto* command = new SendCmdSetNetworkInfo;
            command->_ipAddress = _fields[0]->text();
            command->_netmask = _fields[1]->text();
            command->_gateway = _fields[2]->text();
            // _ews carries the fourth field, the one labelled as the WINS address.
            command->_ews = _fields[3]->text();
            connect(command, &SendCmdSetNetworkInfo::commandResultDone, this,
                    &IpAddressingType::setNetworkInfoCmdResult);
            emit sendSetNetworkInfo(command);
            startCommandTimeout();
        } else if (_dhcp->isChecked()) {
            auto* command = new SendCmdSetDhcp;
            connect(command, &SendCmdSetDhcp::commandResultDone, this, &IpAddressingType::setDhcpCmdResult);
            emit sendSetDhcp(command);
            startCommandTimeout();
        }
        return;
    }
    // Turning a DHCP record into a fixed address needs the user's consent. Nothing is sent here;
    // continueWizard does that after the user agrees.
    if (_device.dhcp && _static->isChecked()) {
        createAndDisplayMessageDialog(
            "Warning",
            "The DHCP printer port will be converted to fixed IP address.\nDo you want to proceed ?",
            MessageWidget::Warning, this, QString());
        // Back leaves the page as it was, its buttons usable again.
        if (messageWidget() != nullptr) {
            connect(messageWidget(), &MessageWidget::back, this, [this] { emit doActionResult(-1); });
        }
        return;
    }
    createAndDisplayProgress(this, false, 1, 0, 0);
    // The task changes this copy, which replaces _device only on OK. It is captured by reference,
    // so runAndWait must not return before the task has ended.
    nuvara_netdevice_s device = _device;
    // The buttons are read here because widgets may only be used from the GUI thread, not from the
    // pool.
    const bool dhcpChosen = _dhcp->isChecked();
    const bool staticChosen = _static->isChecked();
    const QString result = runAndWait(_pool, [this, &device, dhcpChosen, staticChosen] {
        return dhcpSwitchTask(device, dhcpChosen, staticChosen);
    });
    closeAndDeleteProgressDialog();
    if (result == QStringLiteral("OK")) {
        _device = device;
        succeed();
    } else {
        showConnectionError();
        emit doActionResult(-1);
    }
}

// Runs in the pool. For example, a record with dhcp false and dhcpChosen true sends "Pip;dhcp" and
// sets device.dhcp once the printer answers OK. If the choice matches the record, "Rip" is sent
// instead.
QString IpAddressingType::dhcpSwitchTask(nuvara_netdevice_s& device, bool dhcpChosen, bool staticChosen) const
{
    NetworkPrinterSession printer(fieldText(device.ipAddress));
    const bool switchToDhcp = !device.dhcp && dhcpChosen;
    if (!printer.reserved()) {
        // A switch that cannot be made is a failure; with nothing to change
        // the wizard goes on.
        return switchToDhcp ? QStringLiteral("ERROR") : QStringLiteral("OK");
    }
    if (switchToDhcp) {
        if (printer.command(QStringLiteral("Pip;dhcp")) != QStringLiteral("OK")) {
            return QStringLiteral("ERROR");
        }
        device.dhcp = true;
    } else if ((!device.dhcp && staticChosen) || (device.dhcp && dhcpChosen)) {
        // The reply is not looked at: the addressing type stays the same, so the task returns OK
        // whatever the printer answers.
        printer.command(QStringLiteral("Rip"));
    }
    return QStringLiteral("OK");
}

// Sends the printer the address already in its record, this time as a fixed one. Being static and
// given a copy of the record, it uses no member from the pool thread.
QString IpAddressingType::fixedAddressTask(const nuvara_netdevice_s& device)
{
    NetworkPrinterSession printer(fieldText(device.ipAddress));
    if (!printer.reserved()) {
        // An empty string differs from "OK", so continueWizard handles it as a failure.
        return {};
    }
    return printer.command(QStringLiteral("Pip;") + fieldText(device.ipAddress));
}

void IpAddressingType::continueWizard()
{
    log("continueWizard");
    createAndDisplayProgress(this, false, 1, 0, 0);
    const nuvara_netdevice_s device = _device;
    const QString result = runAndWait(_pool, [device] { return fixedAddressTask(device); });
    closeAndDeleteProgressDialog();
    if (result == QStringLiteral("OK")) {
        // Only the dhcp flag changes, as the address sent was the record's own. InstanceCreation
        // then works by IP address instead of host name.
        _device.dhcp = false;
        succeed();
    } else {
        showConnectionError();
        emit doActionResult(-1);
    }
}
