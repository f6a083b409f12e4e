#include "HomePageCentralWidget.h"

#include "DeviceHandler.h"

HomePageCentralWidget::HomePageCentralWidget(DeviceHandler* handler, const QString& displayName,
                                             QWidget* parent, Qt::WindowFlags flags)
    : AbstractCentralWidget(*handler, parent), _displayName(displayName)
{
    setWindowFlags(windowFlags() | flags);
    setObjectName(QStringLiteral("HomePageCentralWidget"));
}
