/*
 * Lets the user confirm a printer's address and queue name, then sets the printer up. The record
 * given to setDeviceSelected drives the page: its dhcp flag selects host name or IP address for
 * the label, the hint, the validation pattern and the printer command. When the page becomes
 * current, the fields are filled from the record and checked. internalDoAction then sends a
 * changed address to the printer in the one-thread pool, and only after an OK calls
 * SystemDeviceManager::addPrinter. Its return code selects the message shown and the value emitted
 * with doActionResult.
 */
#include "InstanceCreation.h"

#include "AddressForm.h"
#include "NetworkPrinterTask.h"
#include "NetworkWizard.h"

#include <nuvcommon/Brand.h>
#include <nuvmanager/SystemDeviceManager.h>

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr const char* kEmptyField = "The field cannot be empty";
constexpr const char* kSetupTitle = "Printer setup";
constexpr const char* kSetupFailed =
    "The printer setup could not be performed.\nClick \"Exit\" then run this wizard again.\nIf the problem "
    "persists, contact your reseller for assistance.";
// Bounds both the usedName array and the strnlen that reads it back, so both have to keep using
// this constant.
constexpr std::size_t kUsedNameSize = 1024;

} // namespace

InstanceCreation::InstanceCreation(DeviceHandler& handler, DevicesManager& deviceManager, QWidget* parent)
    : GenericWizardStep(handler, "Printer instance creation", parent), _deviceManager(deviceManager)
{
    // Has to come first: the connects below need the three fields to exist.
    setupWidget(handler);
    translateUi();
    _hasAction = true;
    _pool.setMaxThreadCount(1);
    for (QLineEdit* field : {_port, _address, _name}) {
        // editingFinished comes on Return or loss of focus, not on each key, and setText does not
        // raise it. That is why internalSetAsCurrentPage runs the check itself after filling the
        // fields.
        connect(field, &QLineEdit::editingFinished, this, &InstanceCreation::checkEnableNextPage);
    }
}

void InstanceCreation::internalSetupUi(DeviceHandler& /*handler*/)
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(20);
    grid->setVerticalSpacing(8);
    grid->setColumnStretch(0, 0);
    grid->setColumnStretch(1, 1);
    // Each entry takes two grid rows, the field in `row` and its hint in `row + 1`, hence the
    // steps 0, 2, 4 below. The pointers are passed by reference so that the members themselves are
    // set.
    const auto addRow = [this, grid](int row, QLabel*& label, QLineEdit*& field, QLabel*& hint) {
        label = new QLabel(this);
        field = new QLineEdit(this);
        field->setAlignment(Qt::AlignCenter);
        hint = new QLabel(this);
        hint->setObjectName("formError");
        hint->hide();
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
        grid->addWidget(hint, row + 1, 1);
    };
    addRow(0, _portLabel, _port, _portHint);
    addRow(2, _addressLabel, _address, _addressHint);
    addRow(4, _nameLabel, _name, _nameHint);
    contentLayout()->addLayout(grid);
    // The port name is not shown.
    _portLabel->hide();
    // Hidden but still in use: checkEnableNextPage requires a text in it, and internalDoAction
    // passes that text to addPrinter.
    _port->hide();
}

void InstanceCreation::translateUi()
{
    GenericWizardStep::translateUi();
    // Without widgets there is nothing to translate, and the calls below would go through null
    // pointers.
    if (_portLabel == nullptr) {
        return;
    }
    _portLabel->setText(findTrad("Port name:"));
    _nameLabel->setText(findTrad("Printer name:"));
    _portHint->setText(findTrad(kEmptyField));
    _nameHint->setText(findTrad(kEmptyField));
    // The address label and hint depend on the record as well as the language, so applyMode sets
    // them both from here and from setDeviceSelected.
    applyMode();
}

void InstanceCreation::applyMode()
{
    if (mode() == ByHostName) {
        _addressLabel->setText(findTrad("Hostname:"));
        _addressHint->setText(
            findTrad("The field requires between 1 and 15 alphanumeric characters or underscores"));
    } else {
        _addressLabel->setText(findTrad("IP address:"));
        _addressHint->setText(findTrad(
            "The field requires four decimal numbers, each ranging from 0 to 255, separated by periods"));
    }
}

void InstanceCreation::setManualConfig(bool manual)
{
    log("setManualConfig", QStringLiteral("manualConfig=%1").arg(manual ? "true" : "false"));
    _manual = manual;
}

void InstanceCreation::setDeviceSelected(const nuvara_netdevice_s& device)
{
    log("setDeviceSelected", "deviceSelected=" + fieldText(device.hostname));
    // Only the record and the address texts change here; the fields keep their content until
    // internalSetAsCurrentPage refills them.
    _device = device;
    applyMode();
}

// Refills the fields from the record at each call, so what the user typed before is replaced.
void InstanceCreation::internalSetAsCurrentPage()
{
    if (_manual) {
        setPreviousIndexJump(NetworkWizard::UsbDisconnectionNetworkPage);
        setTreeRowOffset(0);
    } else {
        setPreviousIndexJump(NetworkWizard::IpAddressingTypePage);
    }
    if (mode() == ByHostName) {
        _address->setText(fieldText(_device.hostname));
        _port->setText(fieldText(_device.hostname));
    } else {
        _address->setText(fieldText(_device.ipAddress));
        _port->setText("IP_" + fieldText(_device.ipAddress));
    }
    // An unknown model, or one with an empty driver list, gives an empty name. The page then stays
    // incomplete until the user types one.
    const auto driver = Brand::kDriversInfo.find(fieldText(_device.model).toStdString());
    _name->setText(driver != Brand::kDriversInfo.end() && !driver->second.empty()
                       ? QString::fromStdString(driver->second.front())
                       : QString());
    checkEnableNextPage();
}

void InstanceCreation::checkEnableNextPage()
{
    log("checkEnableNextPage");
    // The three checks are made separately before being combined, so that every wrong field shows
    // its hint at once, not just the first.
    const bool addressValid = addressform::validate(
        *_address, mode() == ByHostName ? addressform::hostNamePattern() : addressform::ipv4Pattern(),
        *_addressHint);
    const bool portGiven = !_port->text().isEmpty();
    addressform::changeWidgetProperty(*_port, "isAcceptable", portGiven);
    _portHint->setVisible(!portGiven);
    const bool nameGiven = !_name->text().isEmpty();
    addressform::changeWidgetProperty(*_name, "isAcceptable", nameGiven);
    _nameHint->setVisible(!nameGiven);
    _actionsDone = addressValid && portGiven && nameGiven;
    emit allActionsDone(_actionsDone);
}

// With the record's host name "P1" in ByHostName mode, "P1" gives an empty command and "P2" gives
// "Pehn;P2". The comparison is case-sensitive, so "p1" also counts as a change.
QString InstanceCreation::addressCommand(const nuvara_netdevice_s& device, AddressMode mode,
                                         const QString& address)
{
    if (mode == ByHostName) {
        return address == fieldText(device.hostname) ? QString() : "Pehn;" + address;
    }
    return address == fieldText(device.ipAddress) ? QString() : "Pip;" + address;
}

void InstanceCreation::showResult(const char* title, const char* instructions, int dialogType,
                                  const QString& text)
{
    createAndDisplayMessageDialog(title, instructions, MessageWidget::DialogType(dialogType), this, text);
}

void InstanceCreation::internalDoAction()
{
    const QString name = _name->text();
    log("internalDoAction", "name=" + name);
    createAndDisplayProgress(this, false, 1, 0, 0);
    const QString address = _address->text();
    const QString command = addressCommand(_device, mode(), address);
    // The session goes to the address in the record, not to the edited one, which the printer has
    // not received yet.
    const QString printerAddress = fieldText(_device.ipAddress);
    // The task captures copies only, so the pool thread touches neither widgets nor members.
    const QString result = runAndWait(_pool, [printerAddress, command] {
        if (command.isEmpty()) {
            return QStringLiteral("OK");
        }
        // An address that cannot be written is a failure: no queue for an
        // address the printer does not have.
        NetworkPrinterSession printer(printerAddress);
        // A session that is not reserved fails before any command is sent.
        if (!printer.reserved() || printer.command(command) != QStringLiteral("OK")) {
            return QStringLiteral("ERROR");
        }
        return QStringLiteral("OK");
    });
    if (result != QStringLiteral("OK")) {
        closeAndDeleteProgressDialog();
        showResult(kSetupTitle, kSetupFailed, MessageWidget::Error, QString());
        emit doActionResult(-1);
        return;
    }
    char usedName[kUsedNameSize] = {};
    const int code = SystemDeviceManager::addPrinter(
        name.toLatin1().toStdString(), address.toLatin1().toStdString(),
        _port->text().toLatin1().toStdString(), fieldText(_device.model).toStdString(), usedName);
    closeAndDeleteProgressDialog();
    log("internalDoAction", QStringLiteral("ec=%1").arg(code));
    // Except for code 10, which only shows its dialog, each path below emits a doActionResult: -1
    // after an error, 0 when the printer was installed.
    switch (code) {
    case 10:
        showResult(
            "Port name already in use",
            "The name is already used by a port.\nTo change the name, click on \"Back\".\nTo update the "
            "port, click on \"Continue\".",
            MessageWidget::Warning, QString());
        return;
    case 20:
        showResult(
            "Port creation impossible",
            "You are not allowed to create the port.\nClick \"Exit\" then run this wizard again.\nIf the "
            "problem persists, contact your Network Administrator.",
            MessageWidget::Error, QString());
        emit doActionResult(-1);
        return;
    case SystemDeviceManager::kDriverNotFound:
        showResult(
            "Driver not found",
            "The printer driver is not installed.\nPlease, proceed with its installation. Click \"Exit\" "
            "then run this wizard again.\nIf the problem persists, contact your reseller for assistance.",
            MessageWidget::Error, QString());
        emit doActionResult(-1);
        return;
    case SystemDeviceManager::kPrinterSetupFailed:
        showResult(kSetupTitle, kSetupFailed, MessageWidget::Error, QString());
        emit doActionResult(-1);
        return;
    case 50:
        // Not a failure: the queue exists under the name returned in usedName, which replaces %1
        // in the message.
        showResult(
            "Printer name already in use",
            "The requested name is already in use, the installation has been performed with the following "
            "name : \"%1\".",
            MessageWidget::Information,
            QString::fromLatin1(usedName, qsizetype(strnlen(usedName, kUsedNameSize))));
        emit doActionResult(0);
        return;
    default:
        // Any code without a case above ends here as a success, so a new error code needs its own
        // case.
        emit doActionResult(0);
        return;
    }
}
