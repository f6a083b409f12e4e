/*
 * Declares the printing tests block, a SupportToolBlock with its own constructor.
 */
#pragma once

#include "SupportToolBlocks.h"

class PrintTestsCard : public SupportToolBlock
{
    Q_OBJECT

public:
    PrintTestsCard(DeviceHandler& handler, QWidget* parent);
};
