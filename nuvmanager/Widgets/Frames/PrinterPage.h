#pragma once

#include "GenericSettingPage.h"

class PrinterStandbyMode;

// The "Printer" page: the standby and sleep delays (when the printer
// supports one of them) over an information strip telling that the sleep
// mode only starts once the software is closed.
class PrinterPage : public GenericSettingPage
{
    Q_OBJECT

public:
    explicit PrinterPage(DeviceHandler& handler, QWidget* parent = nullptr);

    void translateUi() override;

    PrinterStandbyMode* standbyMode() const { return _standbyMode; }

private:
    PrinterStandbyMode* _standbyMode = nullptr;
};
