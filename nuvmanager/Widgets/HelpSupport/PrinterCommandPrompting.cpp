/*
 * Turns the advancedOnly flag into SupportToolBlock's display level: true gives 1, false gives 0.
 */
#include "PrinterCommandPrompting.h"

#include "DeviceHandler.h"

PrinterCommandPrompting::PrinterCommandPrompting(DeviceHandler& handler, bool advancedOnly, QWidget* parent)
    : SupportToolBlock(handler, "Printer command", advancedOnly ? 1 : 0, parent)
{
}
