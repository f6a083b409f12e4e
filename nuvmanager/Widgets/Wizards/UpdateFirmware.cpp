/*
 * Runs the file step of a firmware update: shows the current version, takes a file, sends it to
 * the printer and shows the outcome after a short pause. The base class builds the page and
 * handles the update command, while the derived classes set _kind and supply texts, file filter
 * and version source. Device answers feed _currentVersion, which updateMessageText puts into the
 * message. For printer firmware a second command fetches an internal version, and the file is
 * checked once both path and version are known. Commands are created here, sent by signal to a
 * handler and released after their answer.
 */
#include "UpdateFirmware.h"

#include "DeviceHandler.h"
#include "FirmwareFilePanel.h"
#include "FirmwareUpdateWizard.h"
#include "InfosHandler.h"
#include "ManagerTimer.h"
#include "NuvTranslatedControls.h"
#include "PrinterModelCode.h"

#include <nuvcommon/FirmwareHeader.h>
#include <nuvcommon/HelpTables.h>
#include <nuvcommon/NuvManagerSettings.h>

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr const char* kContext = "UpdateFirmware";

QLabel* newWrappedLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    return label;
}

// The not-cached handler of the command's type, null when the printer has
// none.
InfosHandler* commandHandler(DeviceHandler& handler, GenericInfos::InfosType type)
{
    // The cast serves only as a type test: a handler of another kind counts as none, so callers
    // need just one null check before they connect.
    InfosHandler* found = handler.getInfosHandlerContainer()[type];
    return qobject_cast<NotCachedInfosHandler*>(found) != nullptr ? found : nullptr;
}

} // namespace

UpdateFirmware::UpdateFirmware(DeviceHandler& handler, QWidget* parent)
    : FirmwareFileStep(handler, "Update firmware", "fileName", parent), _handler(&handler)
{
    setTradFixedContext(kContext);
    // The connections below use the Browse and Update buttons, so the page has to be set up before
    // them.
    setupWidget(handler);
    connectSetting(handler, GenericInfos::IT_DeviceInfos, true);
    connect(_browseButton, &QPushButton::clicked, this, &UpdateFirmware::browseClicked);
    connect(_updateButton, &QPushButton::clicked, this, &UpdateFirmware::updateFW);
    // _canUpdate turns true only with a handler connected. It stays false otherwise, which keeps
    // Update disabled in onFileChange and makes updateFW return early.
    if (InfosHandler* update = commandHandler(handler, GenericInfos::IT_SendCmdUpdateFirmware)) {
        connect(this, &UpdateFirmware::sendCommandUpdateFirmware, update, &InfosHandler::sendCommand);
        _canUpdate = true;
    }
    _outcomePause = new ManagerTimer(this);
    _outcomePause->setInterval(std::chrono::milliseconds(kOutcomePauseMs));
    // _lastSucceeded is read when the timer fires, not here, so the lambda shows the result stored
    // by commandUpdateFirmwareResult.
    connect(_outcomePause, &ManagerTimer::timeout, this, [this] { showOutcome(_lastSucceeded); });
}

QString UpdateFirmware::fileFilter() const
{
    // The extension comes from the derived class with its parentheses, so printer firmware gives
    // "Firmware Files (*.firm)".
    return QStringLiteral("Firmware Files ") + getExtension();
}

void UpdateFirmware::internalSetupUi(DeviceHandler& handler)
{
    const FirmwareFilePanel panel =
        FirmwareFilePanel::build(this, contentLayout(), [this, &handler](QWidget* area, QVBoxLayout* rows) {
            // Without help links both labels stay null. They are created together, so translateUi
            // tests _linkLabel alone for the pair.
            if (!handler.hasHelpLinks()) {
                return;
            }
            _linkLabel = newWrappedLabel(area);
            _linkLabel->setTextFormat(Qt::RichText);
            _linkLabel->setOpenExternalLinks(true);
            rows->addWidget(_linkLabel);
            _unzipLabel = newWrappedLabel(area);
            rows->addWidget(_unzipLabel);
        });
    adoptPanel(panel);
}

QString UpdateFirmware::downloadLink() const
{
    // The link joins base address, model code and language: a code "abc" with language "en" would
    // end in "abc-942-en". It is built at each call, so a retranslation picks up a changed
    // language.
    const QString language = helpLanguage();
    return QString::fromLatin1(kHelpBaseUrl) + getPrinterModelCode(*_handler) + "-942-" + language;
}

void UpdateFirmware::translateUi()
{
    // The null tests let this run before the page is built. Past the test of _instructionLabel the
    // other panel widgets are used unchecked, so they must be created along with it.
    if (titleLabel() != nullptr) {
        titleLabel()->setText(findTrad("Update firmware", kContext));
    }
    if (_instructionLabel == nullptr) {
        return;
    }
    if (_linkLabel != nullptr) {
        // The label is rich text, so the link and the word "here" are escaped before they go into
        // the markup. The two-argument arg() fills both places in one pass, so a percent sign in
        // the link is not taken for a place marker.
        _linkLabel->setText(
            findTrad("1.a If you already have the latest version, you can skip this step, otherwise you can "
                     "download it from ",
                     kContext) +
            QStringLiteral("<a href=\"%1\" style=\"color:#003057;text-decoration:none;\">%2</a>.")
                .arg(downloadLink().toHtmlEscaped(), findTrad("here", kContext).toHtmlEscaped()));
        _unzipLabel->setText(findTrad("1.b Once the download is finished, please unzip the file.", kContext));
    }
    _instructionLabel->setText(findTrad(getBrowseTradKey(), kContext));
    _updateButton->setText(findTrad("Update", kContext));
    _durationLabel->setText(findTrad(
        "This operation may take several minutes. Once completed, the printer will automatically restart.",
        kContext));
    _completionLabel->setText(findTrad(getSuccessTradKey(), kContext));
    _finishLabel->setText(findTrad("Click on 'Finish' to close this wizard.", kContext));
    // The message holds translated text too, so it is rebuilt from the stored version and, for
    // printer firmware, from the last check.
    updateMessageText();
}

void UpdateFirmware::GetDeviceInfos(const GenericInfos& infos)
{
    log("GetDeviceInfos", QStringLiteral("firmwareType=%1").arg(_kind));
    const auto* device = dynamic_cast<const DeviceInfos*>(&infos);
    if (device == nullptr) {
        return;
    }
    // Printer firmware falls under default, as does a _kind still at 0. Laminator firmware does
    // not get here, since its class overrides this method.
    switch (_kind) {
    case FirmwareUpdateWizard::LcdFirmware:
        _currentVersion = device->lcdFwVersion();
        break;
    case FirmwareUpdateWizard::LcdResources:
        _currentVersion = device->lcdGraphVersion();
        break;
    default:
        _currentVersion = device->firmwareVersion();
        break;
    }
    updateMessageText();
}

QString UpdateFirmware::baseMessage() const
{
    // With version "1.2" the first line reads "Current firmware version: 1.2" and the rule follows
    // on the second. Before the first device answer _currentVersion may have nothing to show yet.
    return findTrad("Current firmware version:", kContext) + " " + _currentVersion + "\n" +
           findTrad("The firmware version to be updated must be more recent than the current version",
                    kContext);
}

void UpdateFirmware::updateMessageText()
{
    setMessage(WarningMessage, baseMessage(), false);
}

void UpdateFirmware::internalSetAsCurrentPage()
{
    // Device infos are asked for at each showing, so the version line is refreshed when the user
    // comes back to the page.
    showFileArea();
    emit AskDeviceInfos();
}

void UpdateFirmware::onFileChange()
{
    // For the kinds that do not override this, a chosen path is enough and the file's content is
    // not examined. PrinterUpdateFirmware replaces it with a header check.
    _updateButton->setEnabled(_canUpdate && !_chosenPath.isEmpty());
}

void UpdateFirmware::updateFW()
{
    log("updateFW");
    if (!_canUpdate) {
        // Nothing would answer the command: no progress that never closes.
        return;
    }
    auto* command = new SendCmdUpdateFirmware;
    // The result is connected before the command is sent, so an answer that arrives during the
    // emit is not lost.
    connect(command, &SendCmdUpdateFirmware::commandResultDone, this,
            &UpdateFirmware::commandUpdateFirmwareResult);
    command->_filePath = _chosenPath;
    // The progress is up before the command leaves, so even an immediate answer finds it open.
    createAndDisplayProgress(this, false, 1, 0, 0);
    emit sendCommandUpdateFirmware(command);
}

void UpdateFirmware::commandUpdateFirmwareResult(SendCmdUpdateFirmware* command)
{
    log("commandUpdateFirmwareResult",
        "commandResult=" + (command == nullptr ? QStringLiteral("NULL")
                                               : (command->_commandSucceeded ? QStringLiteral("true")
                                                                             : QStringLiteral("false"))));
    // A null command counts as a failure. The result is copied because the command will be gone
    // when the pause ends.
    _lastSucceeded = command != nullptr && command->_commandSucceeded;
    if (command != nullptr) {
        // This slot runs inside the command's own signal, so the deletion has to wait for the
        // event loop; a plain delete would destroy the sender while it is still emitting.
        command->deleteLater();
    }
    // The pause runs on the manager's clock, without blocking the window.
    _outcomePause->start();
}

PrinterUpdateFirmware::PrinterUpdateFirmware(DeviceHandler& handler, QWidget* parent)
    : UpdateFirmware(handler, parent)
{
    // While the base constructor runs, virtual calls reach only UpdateFirmware's versions, with
    // empty texts and _kind 0. The kind is therefore set here and translateUi called again below,
    // now with this class's texts.
    _kind = FirmwareUpdateWizard::PrinterFirmware;
    if (InfosHandler* version = commandHandler(handler, GenericInfos::IT_SendCmdGetInternalVersion)) {
        connect(this, &PrinterUpdateFirmware::sendCommandGetInternalVersion, version,
                &InfosHandler::sendCommand);
        _canAskVersion = true;
    }
    translateUi();
    askPrinterInternalVersion();
}

void PrinterUpdateFirmware::GetDeviceInfos(const GenericInfos& infos)
{
    UpdateFirmware::GetDeviceInfos(infos);
    // Each device answer also renews the internal version, so a file already chosen is checked
    // again against the new reply.
    askPrinterInternalVersion();
}

void PrinterUpdateFirmware::askPrinterInternalVersion()
{
    log("askPrinterInternalVersion");
    if (!_canAskVersion) {
        // With no handler the version stays empty for good, so no file can pass the check and
        // Update is not enabled.
        _queryFailed = true;
        return;
    }
    if (_versionQueryPending) {
        // Its answer runs the check.
        return;
    }
    auto* command = new SendCmdGetInternalVersion;
    connect(command, &SendCmdGetInternalVersion::commandResultDone, this,
            &PrinterUpdateFirmware::commandGetInternalVersionResult);
    connect(command, &SendCmdGetInternalVersion::commandResultDone, command, &QObject::deleteLater);
    // The flag is set before the emit because the answer may arrive during it; set afterwards, it
    // would overwrite the reset done by the result slot and block later queries.
    _versionQueryPending = true;
    emit sendCommandGetInternalVersion(command);
}

void PrinterUpdateFirmware::commandGetInternalVersionResult(SendCmdGetInternalVersion* command)
{
    // Cleared first and on failure as well, so that the next file choice or device answer can
    // start a new query.
    _versionQueryPending = false;
    const bool succeeded = command != nullptr && command->_commandSucceeded;
    log("commandGetInternalVersionResult",
        "commandResult=" + (command == nullptr
                                ? QStringLiteral("NULL")
                                : (succeeded ? QStringLiteral("true") : QStringLiteral("false"))));
    if (succeeded) {
        _queryFailed = false;
        // The reply is stored before the check, which reads it from _internalVersion. If no file
        // is chosen yet, the check leaves its flags alone and the version waits for onFileChange.
        _internalVersion = command->_reply;
        checkFirmwareFileCompatibility();
    } else {
        // Clearing the version is what makes onFileChange ask again instead of checking against an
        // outdated one.
        _queryFailed = true;
        _internalVersion.clear();
        // Update waits for a known version again.
        _updateButton->setEnabled(false);
    }
    if (command != nullptr) {
        command->deleteLater();
    }
}

void PrinterUpdateFirmware::onFileChange()
{
    if (_internalVersion.isEmpty()) {
        // Without the printer's version the file cannot be checked; the
        // answer runs the check.
        _updateButton->setEnabled(false);
        // If a query is already running this sends nothing; that query's answer checks the file
        // just chosen.
        askPrinterInternalVersion();
        return;
    }
    checkFirmwareFileCompatibility();
}

void PrinterUpdateFirmware::checkFirmwareFileCompatibility()
{
    log("checkFirmwareFileCompatibility");
    // With path or version missing, the earlier results stay. At the start _fileChecked is false,
    // so Update remains disabled and the neutral message is shown.
    if (!_chosenPath.isEmpty() && !_internalVersion.isEmpty()) {
        const FirmwareHeader header = FirmwareHeader::readFromFile(_chosenPath);
        const FirmwareHeader::TypeCompatibility type = header.typeIsCompatible(_handler->getModelName());
        _typeCompatible = type.typeMatches;
        // Some files are exempt from the version comparison: when versionCheckApplies is false,
        // the version counts as compatible whatever the printer reports. The type result is kept
        // apart and can still refuse the file.
        _versionCompatible = !type.versionCheckApplies || header.versionIsCompatible(_internalVersion);
        _fileChecked = true;
    }
    log("checkFirmwareFileCompatibility",
        QStringLiteral("printerTypeCompatible=%1 printerVersionCompatible=%2")
            .arg(_typeCompatible)
            .arg(_versionCompatible));
    updateMessageText();
    _updateButton->setEnabled(_canUpdate && _fileChecked && _typeCompatible && _versionCompatible);
}

void PrinterUpdateFirmware::updateMessageText()
{
    // An unchecked file gets the base message, not an error. Type takes precedence over version: a
    // file that fails both is reported as incompatible, and the "older" text appears only when the
    // type fits.
    if (!_fileChecked || (_typeCompatible && _versionCompatible)) {
        UpdateFirmware::updateMessageText();
    } else if (_typeCompatible) {
        setMessage(ErrorMessage,
                   findTrad("Current firmware version:", "UpdateFirmware") + " " + _currentVersion + "\n" +
                       findTrad("The selected firmware file has a version older than the current version",
                                "UpdateFirmware"),
                   false);
    } else {
        setMessage(ErrorMessage,
                   findTrad("The selected firmware file is incompatible with the printer", "UpdateFirmware"),
                   false);
    }
}

LCDUpdateFirmware::LCDUpdateFirmware(DeviceHandler& handler, QWidget* parent)
    : UpdateFirmware(handler, parent)
{
    // Set after the base constructor, which ran with _kind 0; translateUi then fills in this
    // class's texts.
    _kind = FirmwareUpdateWizard::LcdFirmware;
    translateUi();
}

LcdGrUpdateFirmware::LcdGrUpdateFirmware(DeviceHandler& handler, QWidget* parent)
    : UpdateFirmware(handler, parent)
{
    _kind = FirmwareUpdateWizard::LcdResources;
    translateUi();
}

LaminatorUpdateFirmware::LaminatorUpdateFirmware(DeviceHandler& handler, QWidget* parent)
    : UpdateFirmware(handler, parent)
{
    _kind = FirmwareUpdateWizard::LaminatorFirmware;
    // Lamination answers are connected in addition to the device infos of the base class, since
    // _currentVersion is filled from them alone here.
    connectSetting(handler, GenericInfos::IT_LaminationInfos, true);
    translateUi();
}

void LaminatorUpdateFirmware::GetDeviceInfos(const GenericInfos& /*infos*/)
{
    // The modules' versions come with the lamination answers.
}

void LaminatorUpdateFirmware::GetLaminationInfos(const GenericInfos& infos)
{
    log("GetLaminationInfos");
    const auto* lamination = dynamic_cast<const LaminationInfos*>(&infos);
    if (lamination == nullptr) {
        return;
    }
    // The first module's version is always shown and the second is added only when there is more
    // than one: "1.0" and "1.1" give "1.0, 1.1".
    _currentVersion = lamination->lam1Firmware();
    if (lamination->laminatorCount() > 1) {
        _currentVersion += ", " + lamination->lam2Firmware();
    }
    updateMessageText();
}

void LaminatorUpdateFirmware::internalSetAsCurrentPage()
{
    showFileArea();
    emit AskDeviceInfos();
    // The base version of this method asks for device infos only, which this class ignores, so the
    // lamination request is what refreshes the versions shown.
    emit AskLaminationInfos();
}
