#include "GraphicalCardWidget.h"

#include "DeviceHandler.h"

GraphicalCardWidget::GraphicalCardWidget(DeviceHandler& handler, QWidget* parent)
    : ConnectedQWidget(handler, parent)
{
    setObjectName(QStringLiteral("GraphicalCardWidget"));
}
