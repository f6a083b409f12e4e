// The update checker's checks of one printer module against the offer.
#include "UpdateChecker.h"

#include "AutomaticUpdateManager.h"
#include "EventDispatcher.h"
#include "ModuleVersionRules.h"
#include "SkippedVersions.h"
#include <nuvcommon/FirmwareHeader.h>
#include <nuvcommon/HelpTables.h>
#include <nuvcommon/PrinterUpdateInfos.h>

#include <QEventLoop>
#include <QTimer>

using Verdict = ModuleVersionRules::Verdict;

bool UpdateChecker::_prepareModuleCheck(const PrinterInfo& printer, UpdateType kindType)
{
    _checkedPrinterId = printer.getId();
    _checkedPrinterName = printer.getDisplayName();
    const QString key = SkippedVersions::printerKey(printer.getId(), UpdateDescription::skipKindOf(kindType));
    return !SkippedVersions::contains(key, _version);
}

bool UpdateChecker::_ask(const QString& printer, const QString& command)
{
    _requestPrinter = printer;
    _requestCommand = command;
    _cmdAnswer.clear();
    return _awaitAnswer(SEND_COMMAND_REQUEST, _cmdAnswers, &UpdateChecker::cmdResponseAvailable);
}

bool UpdateChecker::_askScan(const QString& printer, const QString& method)
{
    _requestPrinter = printer;
    _requestScanMethod = method;
    _scanAnswer.clear();
    return _awaitAnswer(SCAN_REQUEST, _scanAnswers, &UpdateChecker::scanResponseAvailable);
}

bool UpdateChecker::_awaitAnswer(NotificationEvent request, const int& answers,
                                 void (UpdateChecker::*answered)())
{
    // Counted before the request leaves: the answer may come inside notify.
    const int seenBefore = answers;
    _dispatcher->notify(this, request);
    if (answers == seenBefore) {
        QEventLoop loop;
        QTimer bound;
        bound.setSingleShot(true);
        connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
        connect(this, answered, &loop, &QEventLoop::quit);
        bound.start(_timings.answerWaitMs);
        loop.exec();
    }
    return answers != seenBefore;
}

void UpdateChecker::_record(const QString& printer, UpdateType type)
{
    if (_autoUpdateManager == nullptr) {
        return;
    }
    _autoUpdateManager->addUpdateType(type);
    _autoUpdateManager->addInfosPRN(printer, type, _version, _changeLog, _file, _sha1);
}

void UpdateChecker::_checkPrinterFirmUpdate(const PrinterInfo& printer)
{
    if (printer.getModel() != _device && _device != QLatin1String("all")) {
        return;
    }
    const auto type = static_cast<UpdateType>(_currentUpdateType);
    if (!_prepareModuleCheck(printer, type) || !_ask(printer.getId(), "Rfv")) {
        return;
    }
    const QString installed = _cmdAnswer;
    const bool dotted = modelDottedFirmwareVersion(printer.getModel());
    if (ModuleVersionRules::printerFirmware(installed, _version, dotted) != Verdict::Newer) {
        return;
    }
    bool intermediateNeeded = false;
    if (type == UPDATE_PRINTER && _autoUpdateManager != nullptr) {
        if (const PrinterUpdateInfos* infos =
                _autoUpdateManager->printersUpdateInfos().value(printer.getId())) {
            intermediateNeeded = ModuleVersionRules::intermediateNeeded(
                installed, infos->getVersionFW(UPDATE_INTERMEDIATE_PRINTER), dotted);
        }
    }
    if (_autoUpdateManager == nullptr ||
        !_autoUpdateManager->downloadFile(printer.getId(), type, QString(), _file, _sha1)) {
        return;
    }
    if (!_ask(printer.getId(), "Rifv")) {
        return;
    }
    const FirmwareHeader header = FirmwareHeader::readFromFile(AutomaticUpdateManager::localFilePath(_file));
    if (!header.versionIsCompatible(_cmdAnswer)) {
        return;
    }
    _record(printer.getId(), type);
    if (type == UPDATE_PRINTER && !intermediateNeeded) {
        // The intermediate firmware is not needed on the way.
        _autoUpdateManager->addInfosPRN(printer.getId(), UPDATE_INTERMEDIATE_PRINTER, QString(), QString(),
                                        QString(), QString());
    }
}

void UpdateChecker::_checkLCDFirmUpdate(const PrinterInfo& printer)
{
    if (printer.getModel() != _device || !_prepareModuleCheck(printer, UPDATE_LCD) ||
        !_ask(printer.getId(), "Clcd;Rfv")) {
        return;
    }
    if (ModuleVersionRules::fourDigits(_cmdAnswer, _version) == Verdict::Newer) {
        _record(printer.getId(), UPDATE_LCD);
    }
}

void UpdateChecker::_checkLCDResourcesFirmUpdate(const PrinterInfo& printer)
{
    if (printer.getModel() != _device || !_prepareModuleCheck(printer, UPDATE_LCD_RESOURCES) ||
        !_ask(printer.getId(), "Clcd;Rbmp")) {
        return;
    }
    if (ModuleVersionRules::lcdResources(_cmdAnswer, _version) == Verdict::Newer) {
        _record(printer.getId(), UPDATE_LCD_RESOURCES);
    }
}

void UpdateChecker::_checkLaminatorFirmUpdate(const PrinterInfo& printer, UpdateType type)
{
    _currentUpdateType = type;
    const QString command = type == UPDATE_LAMINATOR_1 ? "Clam;1;Rfv" : "Clam;2;Rfv";
    if (!_prepareModuleCheck(printer, type) || !_ask(printer.getId(), command)) {
        return;
    }
    if (ModuleVersionRules::fourDigits(_cmdAnswer, _version) == Verdict::Newer) {
        _record(printer.getId(), type);
    }
}

void UpdateChecker::_checkScannerFirmUpdate(const PrinterInfo& printer)
{
    if (printer.getModel() != _device || !_prepareModuleCheck(printer, UPDATE_SCANNER) ||
        !_askScan(printer.getId(), "Version")) {
        return;
    }
    // Recorded under its own type, so that the installation visits it.
    if (ModuleVersionRules::scanner(_scanAnswer, _version) == Verdict::Newer) {
        _record(printer.getId(), UPDATE_SCANNER);
    }
}
