/*
 * Waits for the printer's USB cable to be pulled before the wizard goes on. On entry the page
 * finds the printer by name, binds to its status signal and asks for the status; an "off" answer
 * or the destruction of the handler both end in setUnplugged(). The network variant first relays
 * its data to the queue creation page, and skips the wait when the printer was not added by hand.
 */
#include "UsbDisconnection.h"

#include "DeviceHandler.h"
#include "DevicesManager.h"
#include "ImagePane.h"
#include "InfosClasses.h"
#include "InstanceCreation.h"
#include "NetworkPrinterTask.h"
#include "PrinterModelCode.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

// Builds no widgets: each concrete page calls setupWidget() and translateUi() in its own
// constructor, and a new subclass has to do the same before the page is entered.
UsbDisconnectionStep::UsbDisconnectionStep(DeviceHandler& handler, DevicesManager& deviceManager,
                                           QWidget* parent)
    : GenericWizardStep(handler, "USB disconnection", parent), _deviceManager(deviceManager)
{
}

void UsbDisconnectionStep::internalSetupUi(DeviceHandler& /*handler*/)
{
    auto* row = new QHBoxLayout;
    // The picture stays empty until entry, when the printer's model is known.
    _pane = new ImagePane(this, QPixmap(), true, "", false, false);
    row->addWidget(_pane);
    row->addSpacing(12);
    _instruction = new QLabel(this);
    _instruction->setWordWrap(true);
    row->addWidget(_instruction, 32);
    contentLayout()->addLayout(row);
}

void UsbDisconnectionStep::translateUi()
{
    GenericWizardStep::translateUi();
    if (_instruction != nullptr) {
        _instruction->setText(findTrad("Disconnect the USB cable from your printer."));
    }
}

void UsbDisconnectionStep::setInternalConnections(DeviceHandler& handler)
{
    // Entering again first releases the former printer, so that neither its status nor its
    // destruction can change the page. The QPointer is null if that handler has already been
    // destroyed.
    if (_bound != nullptr) {
        disconnectSetting(*_bound, GenericInfos::IT_StatusInfos);
        disconnect(_bound, &QObject::destroyed, this, nullptr);
    }
    _bound = &handler;
    connectSetting(handler, GenericInfos::IT_StatusInfos, true);
    connect(&handler, &QObject::destroyed, this, [this] {
        if (isCurrentPage()) {
            log("GetStatusInfos", "printer gone");
            setUnplugged(true);
        }
    });
}

void UsbDisconnectionStep::internalSetAsCurrentPage()
{
    DeviceHandler* handler = _deviceManager.findDeviceHandler(_deviceId);
    if (handler == nullptr) {
        log("internalSetAsCurrentPage", "unknown printer=" + _deviceId);
        _actionsDone = false;
        _pane->setStatus(CheckIcon::Waiting);
        emit allActionsDone(false);
        return;
    }
    // Bound before asking, so that the answer finds its slot connected.
    setInternalConnections(*handler);
    _pane->setPixmap(
        QPixmap(QStringLiteral(":/images/printers/%1_retraitUSB.png").arg(getPrinterModelCode(*handler))),
        false);
    emit AskStatusInfos();
}

void UsbDisconnectionStep::GetStatusInfos(const GenericInfos& infos)
{
    // The connection outlives the page's turn, so a late status must not enable Next from behind
    // another page.
    if (!isCurrentPage()) {
        return;
    }
    log("GetStatusInfos");
    const auto* status = qobject_cast<const StatusInfos*>(&infos);
    // Information of another type casts to null and counts as still plugged in.
    setUnplugged(status != nullptr && status->isPrinterOFF());
}

void UsbDisconnectionStep::setUnplugged(bool unplugged)
{
    _actionsDone = unplugged;
    _pane->setStatus(unplugged ? CheckIcon::Ok : CheckIcon::Waiting);
    emit allActionsDone(unplugged);
}

UsbDisconnectionWifi::UsbDisconnectionWifi(DeviceHandler& handler, DevicesManager& deviceManager,
                                           QWidget* parent)
    : UsbDisconnectionStep(handler, deviceManager, parent)
{
    setupWidget(handler);
    translateUi();
}

UsbDisconnectionNetwork::UsbDisconnectionNetwork(DeviceHandler& handler, DevicesManager& deviceManager,
                                                 QWidget* parent)
    : UsbDisconnectionStep(handler, deviceManager, parent)
{
    setupWidget(handler);
    translateUi();
}

void UsbDisconnectionNetwork::setDeviceId(const QString& id)
{
    log("setDeviceId", id);
    UsbDisconnectionStep::setDeviceId(id);
}

void UsbDisconnectionNetwork::setManualConfig(bool manual)
{
    log("setManualConfig", QStringLiteral("manualConfig=%1").arg(manual ? "true" : "false"));
    _manual = manual;
}

void UsbDisconnectionNetwork::setDeviceSelected(const nuvara_netdevice_s& device)
{
    log("setDeviceSelected", QStringLiteral("hostname=") + fieldText(device.hostname));
    _device = device;
}

void UsbDisconnectionNetwork::internalSetAsCurrentPage()
{
    // Relayed ahead of the manual test, because both routes lead to the queue creation page.
    if (auto* next = qobject_cast<InstanceCreation*>(getNextPage())) {
        next->setManualConfig(_manual);
        next->setDeviceSelected(_device);
    }
    if (!_manual) {
        // No cable was used: on to the queue creation, once the frame has
        // finished showing this page.
        _actionsDone = true;
        emit allActionsDone(true);
        // The zero delay lets the current call finish first; the page is checked again in case the
        // user has moved on meanwhile.
        QTimer::singleShot(0, this, [this] {
            if (isCurrentPage()) {
                emit goToNextPage(0);
            }
        });
        return;
    }
    UsbDisconnectionStep::internalSetAsCurrentPage();
}
