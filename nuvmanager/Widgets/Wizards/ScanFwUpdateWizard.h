#pragma once

#include "GenericWizardStep.h"
#include "GenericWizardWidget.h"

#include <QString>

class GenericSendCmdInfos;
class NuvQPushButton;
class QLabel;
class QLineEdit;
class QPushButton;
class SendCmdUpdateScannerFW;

// The firmware update wizard of the card scanner fitted to the printer: the
// printer's preparation page, then the scanner's firmware file step. GUI
// thread.
class ScanFwUpdateWizard : public GenericWizardWidget
{
    Q_OBJECT

public:
    ScanFwUpdateWizard(DeviceHandler& handler, QWidget* parent = nullptr);

    QString getWizardName() const override { return QStringLiteral("ScanFwUpdateWizard"); }
    void createPages(DeviceHandler& handler) override;
};

// The scanner's firmware file step: a ".bin" file chosen with Browse (not
// checked), Update and its outcome. Update stays disabled on a printer that
// cannot take the scanner update command, so no progress waits for an
// answer that cannot come. GUI thread.
class ScanFwUpdateStep : public GenericWizardStep
{
    Q_OBJECT

public:
    static constexpr const char* kExtension = "bin";

    ScanFwUpdateStep(DeviceHandler& handler, QWidget* parent = nullptr);

    void translateUi() override;
    void GetDeviceInfos(const GenericInfos& infos) override;
    void GetStatusInfos(const GenericInfos& infos) override;

    // The file dialog's filter: "Firmware files (*.bin)", translated.
    QString fileFilter() const;
    const QString& chosenPath() const { return _chosenPath; }
    const QString& currentVersion() const { return _currentVersion; }
    QWidget* fileArea() const { return _fileArea; }
    QWidget* completionArea() const { return _completionArea; }
    QLineEdit* fileLine() const { return _fileLine; }
    QPushButton* browseButton() const;
    QPushButton* updateButton() const { return _updateButton; }
    QLabel* completionLabel() const { return _completionLabel; }

signals:
    void sendCommand(GenericSendCmdInfos* command);

public slots:
    void browseClicked();
    void browseTextChanged(const QString& text);
    void updateFW();
    void commandResult(SendCmdUpdateScannerFW* command);

protected:
    void internalSetupUi(DeviceHandler& handler) override;
    void internalSetAsCurrentPage() override;

private:
    void setInternalConnections(DeviceHandler& handler);
    void chooseFirmwareFile();
    void updateMessageText();

    QWidget* _fileArea = nullptr;
    QLabel* _instructionLabel = nullptr;
    QLineEdit* _fileLine = nullptr;
    NuvQPushButton* _browseButton = nullptr;
    QPushButton* _updateButton = nullptr;
    QLabel* _durationLabel = nullptr;
    QWidget* _completionArea = nullptr;
    QLabel* _completionLabel = nullptr;
    QLabel* _finishLabel = nullptr;
    QString _currentVersion;
    QString _chosenPath;
    // The update command reaches the printer (a not-cached handler exists).
    bool _canUpdate = false;
};
