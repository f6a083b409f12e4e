#include "OverlayPage.h"

#include "DeviceHandler.h"

OverlayPage::OverlayPage(DeviceHandler& handler, QWidget* parent)
    : GenericSettingPage(handler, parent, GenericSettingPage::OverlayPageID, true)
{
    setObjectName(QStringLiteral("OverlayPage"));
}
