/*
 * Lists the detected printers whose model has Ethernet built in and gives the next page the name
 * of the one chosen. Entry 0 of the list is a placeholder, so an index above 0 means a real
 * printer and lets the wizard go on. Once the page has been current, a device arriving or leaving
 * rebuilds the whole list through fillPrinterList().
 */
#include "PrinterSelection.h"

#include "DeviceHandler.h"
#include "DevicesManager.h"
#include "NuvComboBox.h"
#include "WiFiSteps.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr const char* kNoPrinter = "No printer selected";

} // namespace

void fillPrinterList(NuvComboBox& list, const DevicesManager& deviceManager, const QString& noPrinterText,
                     const std::function<void(int, const QString&)>& listed)
{
    list.setEnabled(false);
    const QList<DeviceHandler*> handlers = deviceManager.allDeviceHandler();
    list.clear();
    list.addItem(noPrinterText);
    for (int i = 0; i < handlers.size(); ++i) {
        DeviceHandler* handler = handlers.at(i);
        // The index reported is the place in the manager's list, not the row shown. With two
        // printers lacking Ethernet ahead of one that has it, `listed` is told 2 while the name
        // goes in as entry 1.
        if (handler != nullptr && handler->isEthernetStandard()) {
            if (listed) {
                listed(i, handler->getDeviceName());
            }
            list.addItem(handler->getDeviceName());
        }
    }
    list.setEnabled(true);
}

PrinterSelection::PrinterSelection(DeviceHandler& handler, DevicesManager& deviceManager, QWidget* parent)
    : GenericWizardStep(handler, "Printer selection", parent), _deviceManager(deviceManager)
{
    // The widgets have to exist before they get their texts and before the list's signal is
    // connected.
    setupWidget(handler);
    translateUi();
    connect(_printers, &NuvComboBox::currentIndexChanged, this, &PrinterSelection::checkPrinterSelected);
}

void PrinterSelection::internalSetupUi(DeviceHandler& /*handler*/)
{
    _explanation = new QLabel(this);
    _explanation->setWordWrap(true);
    contentLayout()->addWidget(_explanation);
    contentLayout()->addSpacing(18);
    _prompt = new QLabel(this);
    contentLayout()->addWidget(_prompt);
    auto* row = new QHBoxLayout;
    _printers = new NuvComboBox(this);
    row->addWidget(_printers);
    row->addStretch(1);
    contentLayout()->addLayout(row);
}

void PrinterSelection::translateUi()
{
    GenericWizardStep::translateUi();
    if (_explanation == nullptr) {
        return;
    }
    _explanation->setText(
        findTrad("You have chosen to install your printer in Wi-Fi mode.\nYour printer must be "
                 "connected via the USB port during configuration."));
    _prompt->setText(findTrad("Please select the printer:"));
    // Only the placeholder is translated; the entries after it are device names.
    if (_printers->count() > 0) {
        _printers->setItemText(0, findTrad(kNoPrinter));
    }
}

void PrinterSelection::internalSetAsCurrentPage()
{
    // The page can become current more than once. Without the unique connections one device event
    // would rebuild the list several times.
    connect(&_deviceManager, &DevicesManager::newDeviceDetected, this, &PrinterSelection::getDevicesList,
            Qt::UniqueConnection);
    connect(&_deviceManager, &DevicesManager::oldDeviceDisapeared, this, &PrinterSelection::onDeviceDeleted,
            Qt::UniqueConnection);
    getDevicesList();
}

void PrinterSelection::getDevicesList()
{
    log("getDevicesList");
    fillPrinterList(*_printers, _deviceManager, findTrad(kNoPrinter), [this](int index, const QString& name) {
        log("getDevicesList", QStringLiteral("device found [%1] ").arg(index) + name);
    });
}

void PrinterSelection::checkPrinterSelected(int index)
{
    log("checkPrinterSelected", QStringLiteral("index=%1").arg(index));
    if (auto* next = qobject_cast<PreparePrinterWiFi*>(getNextPage())) {
        // An index of 0 or below hands over an empty name, which clears a printer chosen earlier.
        next->setDeviceId(index > 0 ? _printers->itemText(index) : QString());
    }
    _actionsDone = index > 0;
    emit allActionsDone(_actionsDone);
}

void PrinterSelection::onDeviceDeleted(QString name)
{
    log("onDeviceDeleted", name);
    // The handler goes first, otherwise the refill would list the departed printer again.
    _deviceManager.removeDeviceHandler(name);
    getDevicesList();
}
