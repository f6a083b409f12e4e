/*
 * Supplies the event log title and leaves the rest to its base.
 */
#include "DebugMode.h"

#include "DeviceHandler.h"

DebugMode::DebugMode(DeviceHandler& handler, QWidget* parent)
    : SupportToolBlock(handler, "Event log", 1, parent)
{
}
