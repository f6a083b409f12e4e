/*
 * Builds the help page of one printer: a single page tree in the base page's main layout, with the
 * caller's window flags added to the existing ones.
 */
#include "HelpCentralWidget.h"

#include "DeviceHandler.h"
#include "HelpPageTree.h"

#include <QBoxLayout>

HelpCentralWidget::HelpCentralWidget(DeviceHandler& handler, const QString& displayName, QWidget* parent,
                                     Qt::WindowFlags flags)
    : AbstractCentralWidget(handler, parent), _displayName(displayName)
{
    setWindowFlags(windowFlags() | flags);
    setObjectName(QStringLiteral("HelpCentralWidget"));
    _tree = new HelpPageTree(handler, displayName, this);
    addMainVLayout()->addWidget(_tree);
}
