/*
 * Provides the base shared by the Wi-Fi wizard pages and the page that checks that the printer is
 * on and has its Wi-Fi module. Becoming current binds the page to the printer of `_deviceId` and
 * asks for its status, so the id must be set before; the status answer decides whether the page
 * counts as done. The action then sends one query under a time-out, and `_pending` tells a valid
 * answer from a late one. The outcome leaves through doActionResult, 0 or -1, and on success the
 * next page receives the id.
 */
#include "WiFiSteps.h"

#include "DeviceHandler.h"
#include "DevicesManager.h"
#include "FlowLayout.h"
#include "ImagePane.h"
#include "InfosClasses.h"
#include "InfosHandler.h"
#include "ManagerTimer.h"
#include "PrinterModelCode.h"

#include <QVBoxLayout>

namespace {

constexpr const char* kKeepConnected =
    "Do not disconnect the USB or power cable from the printer during the operation.";

QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

WiFiStep::WiFiStep(DeviceHandler& handler, DevicesManager& deviceManager, const char* titleKey,
                   QWidget* parent)
    : GenericWizardStep(handler, titleKey, parent), _deviceManager(deviceManager)
{
    _hasAction = true;
}

void WiFiStep::setDeviceId(const QString& id)
{
    log("setDeviceId", id);
    _deviceId = id;
}

void WiFiStep::internalSetupUi(DeviceHandler& /*handler*/) {}

PreparePrinterWiFi::PreparePrinterWiFi(DeviceHandler& handler, DevicesManager& deviceManager, QWidget* parent)
    : WiFiStep(handler, deviceManager, "Preparing the printer", parent)
{
    // Called from this constructor because virtual calls made during the base constructor would
    // not reach this class's overrides.
    setupWidget(handler);
    translateUi();
    _timeout = new ManagerTimer(this);
    _timeout->setInterval(std::chrono::milliseconds(kCommandTimeoutMs));
    connect(_timeout, &ManagerTimer::timeout, this, &PreparePrinterWiFi::onCmdTimeout);
}

void PreparePrinterWiFi::internalSetupUi(DeviceHandler& /*handler*/)
{
    auto* flow = new FlowLayout(2, 12, 14);
    _pane = new ImagePane(this, QPixmap(), true, " ", false, false);
    flow->addWidget(_pane);
    contentLayout()->addLayout(flow);
    setMessage(WarningMessage, kKeepConnected, true);
}

void PreparePrinterWiFi::translateUi()
{
    GenericWizardStep::translateUi();
    // Lets the texts be refreshed even when the pane has not been built yet.
    if (_pane != nullptr) {
        _pane->setText("Make sure that the printer is switched on before starting this wizard.");
    }
}

void PreparePrinterWiFi::dropBinding()
{
    if (_bound == nullptr) {
        return;
    }
    disconnectSetting(*_bound, GenericInfos::IT_StatusInfos);
    if (auto* commands = qobject_cast<NotCachedInfosHandler*>(
            _bound->getInfosHandlerContainer()[GenericInfos::IT_SendCmdIsWifiOptAvailable])) {
        // The null slot stands for the lambda connected in setInternalConnections, which cannot be
        // named here.
        disconnect(this, &PreparePrinterWiFi::sendIsWifiOptAvailable, commands, nullptr);
    }
    _bound = nullptr;
}

void PreparePrinterWiFi::setInternalConnections(DeviceHandler& handler)
{
    // Without this, a repeated visit would connect the signals twice and send the query twice.
    dropBinding();
    _bound = &handler;
    connectSetting(handler, GenericInfos::IT_StatusInfos, true);
    if (auto* commands = qobject_cast<NotCachedInfosHandler*>(
            handler.getInfosHandlerContainer()[GenericInfos::IT_SendCmdIsWifiOptAvailable])) {
        connect(this, &PreparePrinterWiFi::sendIsWifiOptAvailable, commands,
                [commands](SendCmdIsWifiOptAvailable* command) { commands->sendCommand(command); });
    }
}

void PreparePrinterWiFi::internalSetAsCurrentPage()
{
    // Readiness found on an earlier visit does not count: the pane stays offline until a new
    // status arrives.
    _printerReady = false;
    _actionsDone = false;
    setMessage(InfoMessage, kKeepConnected, true);
    DeviceHandler* handler = _deviceManager.findDeviceHandler(_deviceId);
    if (handler == nullptr) {
        log("internalSetAsCurrentPage", "unknown printer=" + _deviceId);
        // Releases the previous printer, so its status can no longer mark this page as ready and
        // internalDoAction finds no bound handler.
        dropBinding();
        _pane->setPixmap(QPixmap(), false);
        _pane->setStatus(CheckIcon::Offline);
        emit allActionsDone(false);
        return;
    }
    // The status connection must exist before AskStatusInfos is emitted, or the answer could be
    // missed.
    setInternalConnections(*handler);
    _pane->setPixmap(
        QPixmap(QStringLiteral(":/images/printers/%1_connect.png").arg(getPrinterModelCode(*handler))),
        false);
    _pane->setStatus(CheckIcon::Offline);
    emit AskStatusInfos();
}

void PreparePrinterWiFi::GetStatusInfos(const GenericInfos& infos)
{
    // The binding can outlast the page's time as current; a status arriving then must not change
    // the page.
    if (!isCurrentPage()) {
        return;
    }
    log("GetStatusInfos");
    const auto* status = qobject_cast<const StatusInfos*>(&infos);
    // Infos of another class give a null cast and count as a printer that is off.
    _printerReady = status != nullptr && !status->isPrinterOFF();
    _pane->setStatus(_printerReady ? CheckIcon::Online : CheckIcon::Offline);
    _actionsDone = _printerReady;
    emit allActionsDone(_printerReady);
}

void PreparePrinterWiFi::internalDoAction()
{
    createAndDisplayProgress(this, false, 1, 0, 0);
    // The printer may have gone since the page became current.
    if (_bound == nullptr || _deviceManager.findDeviceHandler(_deviceId) != _bound) {
        // Takes the time-out's path, so a printer that has gone gives the same message and the
        // same -1.
        onCmdTimeout();
        return;
    }
    auto* command = new SendCmdIsWifiOptAvailable;
    connect(command, &SendCmdIsWifiOptAvailable::commandResultDone, this,
            &PreparePrinterWiFi::isWifiOptAvailableCmdResult);
    _pending = command;
    emit sendIsWifiOptAvailable(command);
    _timeout->start();
}

void PreparePrinterWiFi::isWifiOptAvailableCmdResult(SendCmdIsWifiOptAvailable* command)
{
    if (command == nullptr) {
        return;
    }
    log("isWifiOptAvailableCmdResult", "commandResult=" + flag(command->_commandSucceeded));
    command->deleteLater();
    if (command != _pending) {
        log("isWifiOptAvailableCmdResult", "answer after the time-out ignored");
        return;
    }
    _pending = nullptr;
    _timeout->stop();
    closeAndDeleteProgressDialog();
    bool isNumber = false;
    // Just the number 1 means that the module is there. " 1 " is trimmed and accepted; "0" is a
    // number but fails, and an empty or non-numeric reply leaves `isNumber` false and fails too.
    const int answer = command->_reply.trimmed().toInt(&isNumber, 10);
    int result = -1;
    if (command->_commandSucceeded && isNumber && answer == 1) {
        if (auto* next = qobject_cast<WiFiStep*>(getNextPage())) {
            next->setDeviceId(_deviceId);
        }
        result = 0;
    } else {
        createAndDisplayMessageDialog(
            "Detection failed",
            "The Wi-Fi module could not be detected.\nCheck that the printer has a Wi-Fi module.\nClick "
            "\"Exit\" then run this wizard again.\nIf the problem persists, contact your reseller for "
            "assistance.",
            MessageWidget::Error, this, QString());
    }
    emit doActionResult(result);
}

void PreparePrinterWiFi::onCmdTimeout()
{
    log("onCmdTimeout");
    _timeout->stop();
    // From here on a late answer no longer matches, and isWifiOptAvailableCmdResult merely logs
    // and deletes it.
    _pending = nullptr;
    closeAndDeleteProgressDialog();
    createAndDisplayMessageDialog(
        "No communication with printer",
        "No printer detected.\nCheck the connection between the printer and the computer, click \"Exit\" "
        "then run this wizard again.\nIf this problem persists, contact your reseller for assistance.",
        MessageWidget::Error, this, QString());
    emit doActionResult(-1);
}
