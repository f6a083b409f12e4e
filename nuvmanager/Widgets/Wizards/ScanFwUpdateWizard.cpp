#include "ScanFwUpdateWizard.h"

#include "DeviceHandler.h"
#include "FirmwareFilePanel.h"
#include "InfosHandler.h"
#include "NuvTranslatedControls.h"
#include "PreparePrinter.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

ScanFwUpdateWizard::ScanFwUpdateWizard(DeviceHandler& handler, QWidget* parent)
    : GenericWizardWidget(handler, "Scanner firmware update wizard",
                          "This wizard will assist you step by step to update the scanner firmware", parent)
{
    createPages(handler);
    connectSetting(handler, GenericInfos::IT_StatusInfos, true);
    initFirstPage();
    setObjectTranslator(this);
    translateUi();
}

void ScanFwUpdateWizard::createPages(DeviceHandler& handler)
{
    addPage(new PreparePrinter(handler));
    addPage(new ScanFwUpdateStep(handler));
}

ScanFwUpdateStep::ScanFwUpdateStep(DeviceHandler& handler, QWidget* parent)
    : FirmwareFileStep(handler, "Update firmware", "filename", parent)
{
    setupWidget(handler);
    translateUi();
    setInternalConnections(handler);
}

void ScanFwUpdateStep::setInternalConnections(DeviceHandler& handler)
{
    connectSetting(handler, GenericInfos::IT_DeviceInfos, true);
    connectSetting(handler, GenericInfos::IT_StatusInfos, true);
    connect(_browseButton, &QPushButton::clicked, this, &ScanFwUpdateStep::browseClicked);
    connect(_updateButton, &QPushButton::clicked, this, &ScanFwUpdateStep::updateFW);
    InfosHandler* update = handler.getInfosHandlerContainer()[GenericInfos::IT_SendCmdUpdateScannerFW];
    if (qobject_cast<NotCachedInfosHandler*>(update) != nullptr) {
        connect(this, &ScanFwUpdateStep::sendCommand, update, &InfosHandler::sendCommand);
        _canUpdate = true;
    }
    connect(_fileLine, &QLineEdit::textChanged, this,
            [this](const QString& text) { _updateButton->setEnabled(_canUpdate && !text.isEmpty()); });
}

void ScanFwUpdateStep::internalSetupUi(DeviceHandler& /*handler*/)
{
    adoptPanel(FirmwareFilePanel::build(this, contentLayout()));
}

void ScanFwUpdateStep::translateUi()
{
    GenericWizardStep::translateUi();
    if (_instructionLabel == nullptr) {
        return;
    }
    _instructionLabel->setText(
        findTrad("Click on 'Browse' and select the firmware file in the target directory (*.%1).")
            .arg(QLatin1String(kExtension)));
    _updateButton->setText(findTrad("Update"));
    _durationLabel->setText(findTrad("This operation may take several minutes."));
    _completionLabel->setText(findTrad("Scanner firmware successfully updated"));
    _finishLabel->setText(findTrad("Click 'Finish' to close this wizard"));
    updateMessageText();
}

QString ScanFwUpdateStep::fileFilter() const
{
    return findTrad("Firmware files (*.%1)").arg(QLatin1String(kExtension));
}

void ScanFwUpdateStep::updateMessageText()
{
    // The key keeps its own trailing blank; one more goes before the version.
    setMessage(WarningMessage, findTrad("Your current version: ") + " " + _currentVersion, false);
}

void ScanFwUpdateStep::GetDeviceInfos(const GenericInfos& infos)
{
    const auto* device = dynamic_cast<const DeviceInfos*>(&infos);
    if (device == nullptr) {
        return;
    }
    log("GetDeviceInfos", "scannerFwVersion=" + device->scannerFwVersion());
    _currentVersion = device->scannerFwVersion();
    updateMessageText();
}

void ScanFwUpdateStep::GetStatusInfos(const GenericInfos& infos)
{
    const auto* status = dynamic_cast<const StatusInfos*>(&infos);
    const bool on = status != nullptr && !status->isPrinterOFF();
    _updateButton->setEnabled(_canUpdate && on && !_fileLine->text().isEmpty());
}

void ScanFwUpdateStep::internalSetAsCurrentPage()
{
    showFileArea();
    emit AskDeviceInfos();
}

void ScanFwUpdateStep::updateFW()
{
    log("updateFW");
    if (!_canUpdate) {
        // Nothing would answer the command: no progress that never closes.
        return;
    }
    auto* command = new SendCmdUpdateScannerFW;
    connect(command, &SendCmdUpdateScannerFW::commandResultDone, this, &ScanFwUpdateStep::commandResult);
    command->_filePath = QDir::toNativeSeparators(_chosenPath);
    createAndDisplayProgress(this, false, 1, 0, 0);
    emit sendCommand(command);
}

void ScanFwUpdateStep::commandResult(SendCmdUpdateScannerFW* command)
{
    log("commandResult",
        "commandResult=" + (command == nullptr ? QStringLiteral("NULL")
                                               : (command->_commandSucceeded ? QStringLiteral("true")
                                                                             : QStringLiteral("false"))));
    const bool succeeded = command != nullptr && command->_commandSent && command->_commandSucceeded;
    // No pause: the scanner's update has ended when the answer comes.
    showOutcome(succeeded);
    if (command != nullptr) {
        command->deleteLater();
    }
}
