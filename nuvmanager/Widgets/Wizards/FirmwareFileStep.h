#pragma once

#include "GenericWizardStep.h"

#include <QString>

struct FirmwareFilePanel;
class NuvQPushButton;
class QLabel;
class QLineEdit;
class QPushButton;

// What the firmware file steps (the printer's kinds and the scanner's) do
// alike: the file area and the completion area, the file chosen with Browse
// or given as a path (shown only when it names an existing file) and the
// end of an update run. The steps give the file dialog's filter and what
// follows a choice. GUI thread.
class FirmwareFileStep : public GenericWizardStep
{
    Q_OBJECT

public:
    // The file dialog's filter.
    virtual QString fileFilter() const = 0;

    const QString& chosenPath() const { return _chosenPath; }
    const QString& currentVersion() const { return _currentVersion; }
    QWidget* fileArea() const { return _fileArea; }
    QWidget* completionArea() const { return _completionArea; }
    QLineEdit* fileLine() const { return _fileLine; }
    QPushButton* browseButton() const;
    QPushButton* updateButton() const { return _updateButton; }
    QLabel* completionLabel() const { return _completionLabel; }

public slots:
    // The operator's choice in the open-file dialog; a cancelled dialog
    // keeps the previous choice.
    void browseClicked();
    void browseTextChanged(const QString& text);

protected:
    // `fileLogName` names the path in the choice's log line.
    FirmwareFileStep(DeviceHandler& handler, const char* title, const char* fileLogName, QWidget* parent);

    // Takes the areas' widgets (from internalSetupUi).
    void adoptPanel(const FirmwareFilePanel& panel);
    void chooseFirmwareFile();
    // After a choice that the file line shows; nothing here.
    virtual void onFileChange() {}
    // The end of an update run: the progress closed, the completion area
    // after a success (Finish on the last page), the file area otherwise,
    // then the status and the versions asked again.
    void showOutcome(bool succeeded);
    void showFileArea();

    QString _currentVersion;
    QString _chosenPath;
    // The update command reaches the printer (a not-cached handler exists).
    bool _canUpdate = false;
    QWidget* _fileArea = nullptr;
    QLabel* _instructionLabel = nullptr;
    QLineEdit* _fileLine = nullptr;
    NuvQPushButton* _browseButton = nullptr;
    QPushButton* _updateButton = nullptr;
    QLabel* _durationLabel = nullptr;
    QWidget* _completionArea = nullptr;
    QLabel* _completionLabel = nullptr;
    QLabel* _finishLabel = nullptr;

private:
    const char* _fileLogName;
};
