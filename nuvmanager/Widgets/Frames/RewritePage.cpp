#include "RewritePage.h"

#include "DeviceHandler.h"

RewritePage::RewritePage(DeviceHandler& handler, QWidget* parent)
    : GenericSettingPage(handler, parent, GenericSettingPage::RewritePageID, handler.isRewriteSupported())
{
    setObjectName(QStringLiteral("RewritePage"));
}
