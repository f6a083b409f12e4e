#include "SecurityPage.h"

#include "DeviceHandler.h"

SecurityPage::SecurityPage(DeviceHandler& handler, QWidget* parent)
    : GenericSettingPage(handler, parent, GenericSettingPage::SecurityPageID, true)
{
    setObjectName(QStringLiteral("SecurityPage"));
}
