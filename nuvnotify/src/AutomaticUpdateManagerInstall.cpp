// The installation of one downloaded firmware file on its printer.
#include "AutomaticUpdateManager.h"

#include "CommunicationChannel.h"
#include "FirmwareInstallProtocol.h"
#include "ModuleVersionRules.h"
#include "PrinterInfoStore.h"
#include <nuvcore/Log.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

namespace {

void debug(const QString& text)
{
    nuvcore::LogMessage("NuvNotify", Poco::Message::PRIO_DEBUG, __FILE__, __LINE__).log()
        << text.toStdString();
}

QString yes(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

bool isOffline(const PrinterInfo& info)
{
    return info.getMajorState() == nuvcore::type::OFF &&
           info.getMinorState() == nuvcore::type::PRINTER_OFFLINE;
}

} // namespace

bool AutomaticUpdateManager::installFile(const QString& printer, UpdateType type, const QString& version,
                                         const QString& filePath)
{
    const int typeNumber = static_cast<int>(type);
    emit currentInstall(type, printer, version);
    debug(QString("[AUtoUpdate] Installing FW type %1 (version %2) for device '%3'")
              .arg(typeNumber)
              .arg(version, printer));

    const QString local = localFilePath(filePath);
    QFile file(local);
    if (local.isEmpty() || !file.exists() || !file.open(QIODevice::ReadOnly)) {
        debug("[AutoUpdate] FW file (" + local + ") does NOT exist!");
        return false;
    }
    // The service refuses a request over its limit: a file whose command
    // would make one is not sent.
    const qsizetype limit = FirmwareInstallProtocol::maxFirmwareBytes(
        CommunicationChannel::commandRequest(printer, QString()).size());
    if (file.size() > limit) {
        debug("[AutoUpdate] FW file (" + local + ") is over " + QString::number(limit) + " bytes!");
        return false;
    }
    const QString command = FirmwareInstallProtocol::commandText(file.readAll());
    file.close();

    _cmdResponse.clear();
    sendNotification(SEND_COMMAND_REQUEST, printer, command, true);
    PrinterState state = WAIT_UPDATING;
    if (_cmdResponse != QLatin1String("OK")) {
        // A refused answer may also mean the printer already restarts.
        QElapsedTimer probe;
        probe.start();
        for (;;) {
            sendNotification(STATUS_REQUEST, printer, QString(), true);
            const PrinterInfoPtr info = PrinterInfoStore::getPrinterInfo(printer);
            if (info != nullptr && info->getMajorState() == nuvcore::type::OFF) {
                state = WAIT_ONLINE;
                break;
            }
            if (probe.elapsed() > _timings.offlineProbeMs - 1) {
                return false;
            }
            waitForWithEventLoop(_timings.probePauseMs);
        }
    }

    const int limitMs = type == UPDATE_LCD_RESOURCES ? _timings.lcdResourcesLimitMs : _timings.updateLimitMs;
    const int limitMinutes = type == UPDATE_LCD_RESOURCES ? 6 : 4;
    QElapsedTimer start;
    start.start();
    _statusResponse.clear();
    while (state != DONE && start.elapsed() < limitMs) {
        debug(QString("[AutoUpdate] FW (%1) installation - '%2' printer state = %3 | Duration from "
                      "beginning: %4 msecs")
                  .arg(typeNumber)
                  .arg(printer)
                  .arg(static_cast<int>(state))
                  .arg(start.elapsed()));
        sendNotification(STATUS_REQUEST, printer, QString(), false);
        getPrinterState(state, type, printer, start.elapsed());
        if (state != DONE) {
            waitForWithEventLoop(_timings.stepMs);
        }
    }
    if (state != DONE) {
        debug(QString("[AutoUpdate] FW (%1) installation - '%2' printer state = %3 | Duration reached LIMIT "
                      "(%4min) "
                      "from install procedure start!")
                  .arg(typeNumber)
                  .arg(printer)
                  .arg(static_cast<int>(state))
                  .arg(limitMinutes));
        debug(QString(
                  "[AutoUpdate] FW (%1) installation - Install procedure FAILED for '%2' printer (ps = %3)!")
                  .arg(typeNumber)
                  .arg(printer)
                  .arg(static_cast<int>(state)));
        return false;
    }

    const QString query = FirmwareInstallProtocol::versionQuery(type);
    _cmdResponse.clear();
    debug(QString("[AutoUpdate] FW (%1) installation - Send CMD GetVersionFW(): %2 for '%3' device.")
              .arg(typeNumber)
              .arg(query, printer));
    QElapsedTimer queryStart;
    queryStart.start();
    if (FirmwareInstallProtocol::versionQueryWaits(type)) {
        waitForWithEventLoop(_timings.lcdVersionDelayMs);
    }
    // Only an answer to a query sent from here counts.
    _cmdResponse.clear();
    while (_cmdResponse.isEmpty()) {
        if (queryStart.elapsed() > _timings.versionLimitMs - 1) {
            debug(
                QString("[AutoUpdate] FW (%1) installation - Getting FW version (%2) took too long for '%3' "
                        "device!")
                    .arg(typeNumber)
                    .arg(query, printer));
            break;
        }
        sendNotification(SEND_COMMAND_REQUEST, printer, query, false);
        if (_cmdResponse.isEmpty()) {
            waitForWithEventLoop(_timings.stepMs);
        }
    }
    const QString answer = _cmdResponse;
    return !answer.isEmpty() && answer.startsWith(version);
}

bool AutomaticUpdateManager::installScan(const QString& printer, UpdateType type, const QString& version,
                                         const QString& filePath)
{
    emit currentInstall(type, printer, version);
    debug(QString("[AUtoUpdate] Installing Scanner FW (version %1) for device '%2'").arg(version, printer));

    // The service reads the file itself: only a plain name in the update
    // folder is handed to it.
    const QString local = localFilePath(filePath);
    if (local.isEmpty() || !QFileInfo(local).isFile()) {
        debug("[AutoUpdate] Scanner FW file (" + local + ") does NOT exist!");
        return false;
    }
    _scanRequestPath = local;
    // A scan answer left by an earlier request is no acceptance.
    const bool answered = sendNotification(SCAN_REQUEST, printer, "FirmwareUpdate", true);
    _scanRequestPath.clear();
    if (!answered || _scanResponse != QLatin1String("OK")) {
        debug(QString("[AUtoUpdate] Scanner FW (version %1) for device '%2' FAILED!").arg(version, printer));
        return false;
    }

    _scanResponse.clear();
    QElapsedTimer start;
    start.start();
    while (_scanResponse.isEmpty()) {
        if (start.elapsed() > _timings.versionLimitMs - 1) {
            debug("[AutoUpdate] Scan FW installation - Getting scan FW version took too long for '" +
                  printer + "' device!");
            break;
        }
        sendNotification(SCAN_REQUEST, printer, "Version", false);
        if (_scanResponse.isEmpty()) {
            waitForWithEventLoop(_timings.stepMs);
        }
    }
    return ModuleVersionRules::scannerReports(_scanResponse, version);
}

void AutomaticUpdateManager::_stateLog(UpdateType type, const QString& printer, const QString& text,
                                       qint64 elapsed)
{
    debug(QString("[AutoUpdate] FW (%1) installation - '%2%3 | Duration from beginning: %4 msecs")
              .arg(static_cast<int>(type))
              .arg(printer, text)
              .arg(elapsed));
}

PrinterState AutomaticUpdateManager::getPrinterState(PrinterState& state, UpdateType type,
                                                     const QString& printer, qint64 elapsed)
{
    const PrinterInfoPtr info = PrinterInfoStore::getPrinterInfo(printer);
    if (info == nullptr) {
        nuvcore::LogMessage("NuvNotify", Poco::Message::PRIO_WARNING, __FILE__, __LINE__).log()
            << QString("[AutoUpdate] FW (%1) installation - '%2' no PrinterInfo available !")
                   .arg(static_cast<int>(type))
                   .arg(printer)
                   .toStdString();
        return state;
    }
    const FirmwareInstallProtocol::StatusWords words = FirmwareInstallProtocol::statusWords(_statusResponse);
    const bool offline = isOffline(*info);
    const bool updating = words.firmwareUpdating();
    const bool lcdUp = words.lcdUp();
    debug(QString("[AutoUpdate] FW (%1) installation - '%2' printerState=%3statusAvailable=%4 fwUpdating=%5 "
                  "isOffline=%6 isLCDUp= %7")
              .arg(static_cast<int>(type))
              .arg(printer)
              .arg(static_cast<int>(state))
              .arg(yes(words.available), yes(updating), yes(offline), yes(lcdUp)));
    const bool lcdType = type == UPDATE_LCD || type == UPDATE_LCD_RESOURCES;
    switch (state) {
    case WAIT_UPDATING:
        if (offline) {
            state = WAIT_OFFLINE;
            _stateLog(type, printer, "' printer already offline (printer updating unseen) --> WAIT_OFFLINE",
                      elapsed);
        } else if (updating) {
            state = WAIT_OFFLINE;
            _stateLog(type, printer, "' printer updating --> WAIT_OFFLINE", elapsed);
        }
        break;
    case WAIT_OFFLINE:
        if (offline) {
            state = WAIT_ONLINE;
            _stateLog(type, printer, "' printer offline --> WAIT_ONLINE", elapsed);
        } else if (words.available && !updating) {
            state = WAIT_ONLINE;
            _stateLog(type, printer, "' printer not updating anymore --> WAIT_ONLINE", elapsed);
        }
        break;
    case WAIT_ONLINE:
        if (offline) {
            break;
        }
        if (lcdType) {
            if (lcdUp) {
                state = DONE;
                _stateLog(type, printer, "' printer online and LCD is up --> DONE", elapsed);
            }
        } else {
            state = DONE;
            _stateLog(type, printer, "' printer online --> DONE", elapsed);
        }
        break;
    case DONE:
        break;
    }
    return state;
}
