/*
 * Passes the title and display level 0, not advanced only, to SupportToolBlock.
 */
#include "PrnViewerWidget.h"

#include "DeviceHandler.h"

PrnViewerWidget::PrnViewerWidget(DeviceHandler& handler, QWidget* parent)
    : SupportToolBlock(handler, "PRN files preview", 0, parent)
{
}
