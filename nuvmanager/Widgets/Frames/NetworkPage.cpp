#include "NetworkPage.h"

#include "DeviceHandler.h"

NetworkPage::NetworkPage(DeviceHandler& handler, QWidget* parent)
    : GenericSettingPage(handler, parent, GenericSettingPage::NetworkPageID, true)
{
    setObjectName(QStringLiteral("NetworkPage"));
}
