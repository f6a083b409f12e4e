/*
 * Passes the title and display level 0, not advanced only, to SupportToolBlock.
 */
#include "PrintHeadReplacement.h"

#include "DeviceHandler.h"

PrintHeadReplacement::PrintHeadReplacement(DeviceHandler& handler, QWidget* parent)
    : SupportToolBlock(handler, "Print head replacement", 0, parent)
{
}
