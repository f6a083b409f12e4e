#include "RibbonPage.h"

#include "DeviceHandler.h"

RibbonPage::RibbonPage(DeviceHandler& handler, QWidget* parent)
    : GenericSettingPage(handler, parent, GenericSettingPage::RibbonPageID, true)
{
    setObjectName(QStringLiteral("RibbonPage"));
}
