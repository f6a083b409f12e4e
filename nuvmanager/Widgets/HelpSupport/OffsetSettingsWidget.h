/*
 * Declares the offset adjustment block, which adds only a constructor to SupportToolBlock.
 */
#pragma once

#include "SupportToolBlocks.h"

// Advanced only.
class OffsetSettingsWidget : public SupportToolBlock
{
    Q_OBJECT

public:
    OffsetSettingsWidget(DeviceHandler& handler, QWidget* parent);
};
