#pragma once

#include "FirmwareFileStep.h"
#include "GenericWizardWidget.h"

#include <QString>

class GenericSendCmdInfos;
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
class ScanFwUpdateStep : public FirmwareFileStep
{
    Q_OBJECT

public:
    static constexpr const char* kExtension = "bin";

    ScanFwUpdateStep(DeviceHandler& handler, QWidget* parent = nullptr);

    void translateUi() override;
    void GetDeviceInfos(const GenericInfos& infos) override;
    void GetStatusInfos(const GenericInfos& infos) override;

    // The file dialog's filter: "Firmware files (*.bin)", translated.
    QString fileFilter() const override;

signals:
    void sendCommand(GenericSendCmdInfos* command);

public slots:
    void updateFW();
    void commandResult(SendCmdUpdateScannerFW* command);

protected:
    void internalSetupUi(DeviceHandler& handler) override;
    void internalSetAsCurrentPage() override;

private:
    void setInternalConnections(DeviceHandler& handler);
    void updateMessageText();
};
