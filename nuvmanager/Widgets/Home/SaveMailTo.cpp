/*
 * Sets the object name by which style sheets can select the block.
 */
#include "SaveMailTo.h"

#include "DeviceHandler.h"

SaveMailTo::SaveMailTo(DeviceHandler& handler, QWidget* parent) : FunctionalWidget(handler, "", parent)
{
    setObjectName(QStringLiteral("saveMailTo"));
}
