/*
 * Passes the title and display level 1, advanced only, to SupportToolBlock.
 */
#include "MechanicalTestsTab.h"

#include "DeviceHandler.h"

MechanicalTestsTab::MechanicalTestsTab(DeviceHandler& handler, QWidget* parent)
    : SupportToolBlock(handler, "Mechanical tests", 1, parent)
{
}
