/*
 * Passes the title and display level 0, not advanced only, to SupportToolBlock.
 */
#include "PrintTestsCard.h"

#include "DeviceHandler.h"

PrintTestsCard::PrintTestsCard(DeviceHandler& handler, QWidget* parent)
    : SupportToolBlock(handler, "Printing tests", 0, parent)
{
}
