#include "ToolsCentralWidget.h"

#include "DeviceHandler.h"

ToolsCentralWidget::ToolsCentralWidget(DeviceHandler& handler, const QString& displayName, QWidget* parent,
                                       Qt::WindowFlags flags)
    : AbstractCentralWidget(handler, parent), _displayName(displayName)
{
    setWindowFlags(windowFlags() | flags);
    setObjectName(QStringLiteral("ToolsCentralWidget"));
}
