/*
 * Declares the mechanical tests block, which adds only a constructor to SupportToolBlock.
 */
#pragma once

#include "SupportToolBlocks.h"

// Advanced only.
class MechanicalTestsTab : public SupportToolBlock
{
    Q_OBJECT

public:
    MechanicalTestsTab(DeviceHandler& handler, QWidget* parent);
};
