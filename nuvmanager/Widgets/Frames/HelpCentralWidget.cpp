#include "HelpCentralWidget.h"

#include "DeviceHandler.h"

HelpCentralWidget::HelpCentralWidget(DeviceHandler& handler, const QString& displayName, QWidget* parent,
                                     Qt::WindowFlags flags)
    : AbstractCentralWidget(handler, parent), _displayName(displayName)
{
    setWindowFlags(windowFlags() | flags);
    setObjectName(QStringLiteral("HelpCentralWidget"));
}
