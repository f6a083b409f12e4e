#include "RetransfertPage.h"

#include "DeviceHandler.h"

RetransfertPage::RetransfertPage(DeviceHandler& handler, QWidget* parent)
    : GenericSettingPage(handler, parent, GenericSettingPage::RetransfertPageID, true)
{
    setObjectName(QStringLiteral("RetransfertPage"));
}
