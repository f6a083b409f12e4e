// The Wi-Fi configuration page's printer commands: the network list, then on
// Next the four stages that write the configuration into the printer.
#include "WiFiConfiguration.h"

#include "DeviceHandler.h"
#include "DevicesManager.h"
#include "InfosClasses.h"
#include "InfosHandler.h"
#include "ManagerTimer.h"
#include "UsbDisconnection.h"

namespace {

constexpr const char* kNoCommunication = "No communication with printer";
constexpr const char* kNoCommunicationText =
    "No printer detected.\nCheck the connection between the printer and the computer, click \"Exit\" then "
    "run this wizard again.\nIf this problem persists, contact your reseller for assistance.";
constexpr const char* kActivationFailed = "Activation failed";
constexpr const char* kActivationFailedText =
    "The Wi-Fi connection could not be activated.\nCheck that the connection parameters (key, login and "
    "password) are valid. Click \"Exit\" then run this wizard again.\nIf the problem persists, contact your "
    "Network Administrator";

// Callers build this text before takeAnswer checks the pointer, so a null command has to give a
// printable result here. Just the outcome is put into words, and none of the command's fields
// reach the log.
QString resultOf(const GenericSendCmdInfos* command)
{
    if (command == nullptr) {
        return QStringLiteral("commandResult=NULL");
    }
    return command->_commandSucceeded ? QStringLiteral("commandResult=true")
                                      : QStringLiteral("commandResult=false");
}

// Gives null when the printer has no handler of that type or the entry is of another class.
// bindCommand then connects nothing, and restartNetworkCmdResult treats the link as not activated.
NotCachedInfosHandler* commandsOf(DeviceHandler& handler, GenericInfos::InfosType type)
{
    return qobject_cast<NotCachedInfosHandler*>(handler.getInfosHandlerContainer()[type]);
}

// Connects (or disconnects) one of the page's command signals to the
// printer's command handler of its type, when the printer has one.
template <typename Command>
void bindCommand(WiFiConfiguration* page, DeviceHandler& handler, GenericInfos::InfosType type,
                 void (WiFiConfiguration::*signal)(Command*), bool connectIt)
{
    NotCachedInfosHandler* commands = commandsOf(handler, type);
    if (commands == nullptr) {
        return;
    }
    if (connectIt) {
        // With the handler as context object, Qt runs the lambda in the handler's thread and
        // removes the connection when the handler is destroyed, so the captured pointer is not
        // used after that.
        QObject::connect(page, signal, commands,
                         [commands](Command* command) { commands->sendCommand(command); });
    } else {
        // A lambda cannot be named again to disconnect it; the null slot removes whatever connects
        // this signal to this handler.
        QObject::disconnect(page, signal, commands, nullptr);
    }
}

// One list serves both directions, so a command added here is also released when the page moves to
// another printer.
void bindCommands(WiFiConfiguration* page, DeviceHandler& handler, bool connectIt)
{
    using G = GenericInfos;
    bindCommand(page, handler, G::IT_SendCmdGetAvailableWifiNetworks,
                &WiFiConfiguration::sendGetAvailableWifiNetworks, connectIt);
    bindCommand(page, handler, G::IT_SendCmdResetWifiConfig, &WiFiConfiguration::sendResetWifiConfig,
                connectIt);
    bindCommand(page, handler, G::IT_SendCmdConfigWifi, &WiFiConfiguration::sendConfigWifi, connectIt);
    bindCommand(page, handler, G::IT_SendCmdRestartNetwork, &WiFiConfiguration::sendRestartNetwork,
                connectIt);
    bindCommand(page, handler, G::IT_SendCmdGetWifiStatus, &WiFiConfiguration::sendGetWifiStatus, connectIt);
}

} // namespace

void WiFiConfiguration::dropBinding()
{
    // The QPointer turns null by itself when the handler is destroyed. Qt has then removed its
    // connections, and nothing is left to undo.
    if (_bound == nullptr) {
        return;
    }
    disconnectSetting(*_bound, GenericInfos::IT_DeviceInfos);
    bindCommands(this, *_bound, false);
    _bound = nullptr;
}

void WiFiConfiguration::setInternalConnections(DeviceHandler& handler)
{
    // The old binding goes first even when the printer is the same one. Otherwise a second visit
    // to the page would connect the signals twice and each command would be sent twice.
    dropBinding();
    _bound = &handler;
    connectSetting(handler, GenericInfos::IT_DeviceInfos, true);
    bindCommands(this, handler, true);
}

// Has to be called before the command's signal is emitted: an answer is accepted only if it is
// already `_pending`, and it could arrive while the emit is still running.
void WiFiConfiguration::sendStage(Stage stage, GenericSendCmdInfos* command, bool guarded)
{
    _stage = stage;
    _pending = command;
    if (guarded) {
        _timeout->start();
    }
}

// Identity is decided by pointer, not by stage. When it returns true, the time-out is stopped, the
// stage is back to Form and the caller must delete the command; a late command is deleted here,
// and the timer is left running because it may guard a newer command.
bool WiFiConfiguration::takeAnswer(GenericSendCmdInfos* command, const char* operation)
{
    if (command == nullptr) {
        return false;
    }
    if (command != _pending) {
        // After its time-out the operator has been told there is no
        // printer: a late answer no longer changes the page.
        log(QString::fromLatin1(operation), QStringLiteral("answer after the time-out ignored"));
        command->deleteLater();
        return false;
    }
    _timeout->stop();
    _pending = nullptr;
    _stage = Form;
    return true;
}

// Common end for a failed answer, a time-out and a printer that has gone. Progress is closed
// before the message is shown, and -1 is emitted last, after the message call has returned.
void WiFiConfiguration::failStage()
{
    closeAndDeleteProgressDialog();
    createAndDisplayMessageDialog(kNoCommunication, kNoCommunicationText, MessageWidget::Error, this,
                                  QString());
    emit doActionResult(-1);
}

void WiFiConfiguration::internalDoAction()
{
    log("internalDoAction", "wifiConfigTypeSelected=" + QString::number(_configType));
    createAndDisplayProgress(this, false, 1, 0, 0);
    // The printer may have gone since the page became current.
    if (_bound == nullptr || _deviceManager.findDeviceHandler(_deviceId) != _bound) {
        // A printer that came back under the same id but with a new handler object fails as well,
        // since the command signals are still bound to the old object.
        failStage();
        return;
    }
    auto* command = new SendCmdResetWifiConfig;
    connect(command, &SendCmdResetWifiConfig::commandResultDone, this,
            &WiFiConfiguration::resetWifiConfigCmdResult);
    sendStage(Resetting, command, true);
    emit sendResetWifiConfig(command);
}

void WiFiConfiguration::resetWifiConfigCmdResult(SendCmdResetWifiConfig* command)
{
    log("resetWifiConfigCmdResult",
        resultOf(command) + "wifiConfigTypeSelected=" + QString::number(_configType));
    if (!takeAnswer(command, "resetWifiConfigCmdResult")) {
        return;
    }
    // deleteLater waits for the event loop, so `_commandSucceeded` can still be read below.
    command->deleteLater();
    if (!command->_commandSucceeded) {
        failStage();
        return;
    }
    // The form is read now, once the reset has succeeded, and not when Next was pressed, so the
    // fields must keep their entries until this point. With NoType the command is still sent, its
    // fields left as its constructor set them.
    const wifiform::Configuration configuration = this->configuration();
    auto* configure = new SendCmdConfigWifi;
    if (_configType != NoType) {
        configure->_security = configuration.security;
        configure->_channel = configuration.channel;
        configure->_mode = configuration.mode;
        configure->_ssid = configuration.ssid;
        configure->_passphrase = configuration.key;
        configure->_userName = configuration.eapUser;
        configure->_password = configuration.eapPassword;
    }
    connect(configure, &SendCmdConfigWifi::commandResultDone, this, &WiFiConfiguration::configWifiCmdResult);
    sendStage(Configuring, configure, true);
    emit sendConfigWifi(configure);
}

void WiFiConfiguration::configWifiCmdResult(SendCmdConfigWifi* command)
{
    log("configWifiCmdResult", resultOf(command));
    if (!takeAnswer(command, "configWifiCmdResult")) {
        return;
    }
    // The secrets go with the object.
    command->deleteLater();
    if (!command->_commandSucceeded) {
        failStage();
        return;
    }
    auto* restart = new SendCmdRestartNetwork;
    connect(restart, &SendCmdRestartNetwork::commandResultDone, this,
            &WiFiConfiguration::restartNetworkCmdResult);
    sendStage(Restarting, restart, true);
    emit sendRestartNetwork(restart);
}

void WiFiConfiguration::restartNetworkCmdResult(SendCmdRestartNetwork* command)
{
    log("restartNetworkCmdResult", resultOf(command));
    if (!takeAnswer(command, "restartNetworkCmdResult")) {
        return;
    }
    command->deleteLater();
    if (!command->_commandSucceeded) {
        failStage();
        return;
    }
    auto* status = new SendCmdGetWifiStatus;
    connect(status, &SendCmdGetWifiStatus::commandResultDone, this,
            &WiFiConfiguration::getWifiStatusCmdResult);
    // The status request bounds its own wait (its polls); a printer without
    // that command would leave the page waiting for ever: the link counts
    // as not activated.
    sendStage(WaitingForLink, status, false);
    // sendStage has already made `status` the awaited command, so this direct call passes
    // takeAnswer and ends the action like a real answer.
    if (_bound == nullptr || commandsOf(*_bound, GenericInfos::IT_SendCmdGetWifiStatus) == nullptr) {
        getWifiStatusCmdResult(status);
        return;
    }
    emit sendGetWifiStatus(status);
}

// Last stage, and the one place where a successful run closes the progress dialog. A failure here
// concerns the link, so it shows the activation text and does not go through failStage.
void WiFiConfiguration::getWifiStatusCmdResult(SendCmdGetWifiStatus* command)
{
    log("getWifiStatusCmdResult", resultOf(command));
    if (!takeAnswer(command, "getWifiStatusCmdResult")) {
        return;
    }
    closeAndDeleteProgressDialog();
    command->deleteLater();
    if (command->_commandSucceeded) {
        // The id is handed over before 0 is emitted, so whoever reacts to the result by moving on
        // finds the next page already knowing its printer.
        if (auto* next = qobject_cast<UsbDisconnectionStep*>(getNextPage())) {
            next->setDeviceId(_deviceId);
        }
        emit doActionResult(0);
        return;
    }
    createAndDisplayMessageDialog(kActivationFailed, kActivationFailedText, MessageWidget::Error, this,
                                  QString());
    emit doActionResult(-1);
}

// Example: the reset gets no answer within 30 s, so the message is shown and -1 emitted. If the
// answer comes at 35 s, `_pending` is null, the pointers differ, and takeAnswer logs and deletes
// the command without starting the configuration stage.
void WiFiConfiguration::onCmdTimeout()
{
    log("onCmdTimeout");
    _timeout->stop();
    // The command still runs on the printer's thread: its object stays
    // alive until its answer, which is then only deleted.
    _pending = nullptr;
    _stage = Form;
    failStage();
}
