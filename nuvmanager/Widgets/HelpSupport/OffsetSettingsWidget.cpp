/*
 * Passes the title and display level 1, advanced only, to SupportToolBlock.
 */
#include "OffsetSettingsWidget.h"

#include "DeviceHandler.h"

OffsetSettingsWidget::OffsetSettingsWidget(DeviceHandler& handler, QWidget* parent)
    : SupportToolBlock(handler, "Offset adjustment", 1, parent)
{
}
