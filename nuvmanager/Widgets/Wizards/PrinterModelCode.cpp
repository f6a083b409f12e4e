#include "PrinterModelCode.h"

#include "DeviceHandler.h"

#include <nuvcommon/HelpTables.h>

QString getPrinterModelCode(const DeviceHandler& handler)
{
    return modelCode(handler.getModelName());
}

QString getPrinterTechnologyCode(const DeviceHandler& handler)
{
    return modelPrinterType(handler.getModelName());
}
