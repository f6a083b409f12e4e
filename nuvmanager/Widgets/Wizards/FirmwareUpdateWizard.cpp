#include "FirmwareUpdateWizard.h"

#include "DeviceHandler.h"
#include "PreparePrinter.h"
#include "UpdateFirmware.h"

namespace {

const char* titleOf(int kind)
{
    switch (kind) {
    case FirmwareUpdateWizard::PrinterFirmware:
        return "Printer firmware update wizard";
    case FirmwareUpdateWizard::LcdFirmware:
        return "LCD firmware update wizard";
    case FirmwareUpdateWizard::LcdResources:
        return "LCD graphical resources update wizard";
    case FirmwareUpdateWizard::LaminatorFirmware:
        return "Lamination module firmware update wizard";
    default:
        return "";
    }
}

} // namespace

FirmwareUpdateWizard::FirmwareUpdateWizard(DeviceHandler& handler, FirmwareType kind, QWidget* parent)
    : GenericWizardWidget(handler, "", "", parent), _kind(kind)
{
    setTitleKeys(titleOf(kind),
                 kind == PrinterFirmware
                     ? "This wizard will assist you step by step to update the printer firmware"
                     : "");
    createPages(handler);
    connectSetting(handler, GenericInfos::IT_StatusInfos, true);
    initFirstPage();
    setObjectTranslator(this);
    translateUi();
}

void FirmwareUpdateWizard::createPages(DeviceHandler& handler)
{
    if (_kind == LaminatorFirmware) {
        addPage(new PrepareLaminator(handler));
        addPage(new LaminatorUpdateFirmware(handler));
        return;
    }
    addPage(new PreparePrinter(handler));
    switch (_kind) {
    case LcdFirmware:
        addPage(new LCDUpdateFirmware(handler));
        break;
    case LcdResources:
        addPage(new LcdGrUpdateFirmware(handler));
        break;
    default:
        addPage(new PrinterUpdateFirmware(handler));
        break;
    }
}
