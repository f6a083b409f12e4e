#pragma once

#include "GenericWizardWidget.h"

// The firmware update wizard of the printer, its LCD, its LCD graphical
// resources or its lamination module(s): a preparation page, then the
// firmware file step of the kind. GUI thread.
class FirmwareUpdateWizard : public GenericWizardWidget
{
    Q_OBJECT

public:
    enum FirmwareType : int
    {
        PrinterFirmware = 0,
        LcdFirmware = 1,
        LcdResources = 2,
        LaminatorFirmware = 3,
    };

    // Any other kind gets an empty title and the printer firmware's pages.
    FirmwareUpdateWizard(DeviceHandler& handler, FirmwareType kind, QWidget* parent = nullptr);

    QString getWizardName() const override { return QStringLiteral("FirmwareUpdateWizard"); }
    void createPages(DeviceHandler& handler) override;

    FirmwareType kind() const { return FirmwareType(_kind); }

private:
    int _kind;
};
