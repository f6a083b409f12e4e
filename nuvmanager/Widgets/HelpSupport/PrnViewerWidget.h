/*
 * Declares the PRN preview block, a SupportToolBlock with its own constructor.
 */
#pragma once

#include "SupportToolBlocks.h"

class PrnViewerWidget : public SupportToolBlock
{
    Q_OBJECT

public:
    PrnViewerWidget(DeviceHandler& handler, QWidget* parent);
};
