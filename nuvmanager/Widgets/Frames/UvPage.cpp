#include "UvPage.h"

#include "DeviceHandler.h"

UvPage::UvPage(DeviceHandler& handler, QWidget* parent)
    : GenericSettingPage(handler, parent, GenericSettingPage::UvPageID, true)
{
    setObjectName(QStringLiteral("UvPage"));
}
