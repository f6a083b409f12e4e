#include "GraphicalOptionsPage.h"

#include "DeviceHandler.h"

GraphicalOptionsPage::GraphicalOptionsPage(DeviceHandler& handler, QWidget* parent)
    : GenericSettingPage(handler, parent, GenericSettingPage::GraphicalOptionsPageID, true)
{
    setObjectName(QStringLiteral("GraphicalOptionsPage"));
}
