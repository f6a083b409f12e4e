/*
 * Declares the print head replacement block, a SupportToolBlock with its own constructor.
 */
#pragma once

#include "SupportToolBlocks.h"

class PrintHeadReplacement : public SupportToolBlock
{
    Q_OBJECT

public:
    PrintHeadReplacement(DeviceHandler& handler, QWidget* parent);
};
