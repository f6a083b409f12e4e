/*
 * Sets up what the tool blocks share: title, handler and display level.
 */
#include "SupportToolBlocks.h"

#include "DeviceHandler.h"

SupportToolBlock::SupportToolBlock(DeviceHandler& handler, const char* title, int displayLevel,
                                   QWidget* parent)
    : FunctionalWidget(handler, title, parent)
{
    // An int here: the tool blocks pass 1 for advanced only, otherwise 0.
    _advancedOnly = displayLevel;
    translateUi();
}
