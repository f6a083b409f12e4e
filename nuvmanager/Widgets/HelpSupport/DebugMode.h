/*
 * Declares a support block that adds only a constructor to its base.
 */
#pragma once

#include "SupportToolBlocks.h"

// Advanced only.
class DebugMode : public SupportToolBlock
{
    Q_OBJECT

public:
    DebugMode(DeviceHandler& handler, QWidget* parent);
};
