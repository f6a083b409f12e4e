#include "FirmwareFileStep.h"

#include "FirmwareFilePanel.h"
#include "NuvTranslatedControls.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

FirmwareFileStep::FirmwareFileStep(DeviceHandler& handler, const char* title, const char* fileLogName,
                                   QWidget* parent)
    : GenericWizardStep(handler, title, parent), _fileLogName(fileLogName)
{
}

QPushButton* FirmwareFileStep::browseButton() const
{
    return _browseButton;
}

void FirmwareFileStep::adoptPanel(const FirmwareFilePanel& panel)
{
    _fileArea = panel.fileArea;
    _instructionLabel = panel.instruction;
    _fileLine = panel.fileLine;
    _browseButton = panel.browse;
    _updateButton = panel.update;
    _durationLabel = panel.duration;
    _completionArea = panel.completionArea;
    _completionLabel = panel.completion;
    _finishLabel = panel.finish;
}

void FirmwareFileStep::browseClicked()
{
    log("browseClicked");
    const QString path = QFileDialog::getOpenFileName(this, findTrad("GEN_OpenFile", "CommonTranslate"),
                                                      QString(), fileFilter());
    if (path.isEmpty()) {
        return;
    }
    _chosenPath = path;
    chooseFirmwareFile();
}

void FirmwareFileStep::browseTextChanged(const QString& text)
{
    _chosenPath = text;
    chooseFirmwareFile();
}

void FirmwareFileStep::chooseFirmwareFile()
{
    log("chooseFirmwareFile", QLatin1String(_fileLogName) + "=" + _chosenPath);
    if (_chosenPath.isEmpty() || !QFileInfo(_chosenPath).isFile()) {
        return;
    }
    _fileLine->setText(_chosenPath);
    onFileChange();
}

void FirmwareFileStep::showFileArea()
{
    _fileArea->show();
    _completionArea->hide();
}

void FirmwareFileStep::showOutcome(bool succeeded)
{
    closeAndDeleteProgressDialog();
    _fileArea->setVisible(!succeeded);
    _completionArea->setVisible(succeeded);
    _actionsDone = succeeded;
    emit allActionsDone(succeeded);
    emit AskStatusInfos();
    emit AskDeviceInfos();
}
