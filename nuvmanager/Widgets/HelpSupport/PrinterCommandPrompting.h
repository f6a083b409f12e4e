#pragma once

#include "SupportToolBlocks.h"

// Titled "Printer command"; advanced only when `advancedOnly` is true.
class PrinterCommandPrompting : public SupportToolBlock
{
    Q_OBJECT

public:
    PrinterCommandPrompting(DeviceHandler& handler, bool advancedOnly, QWidget* parent);
};
