#include "NoTransferPage.h"

#include "DeviceHandler.h"

NoTransferPage::NoTransferPage(DeviceHandler& handler, QWidget* parent)
    : GenericSettingPage(handler, parent, GenericSettingPage::NoTransferPageID, true)
{
    setObjectName(QStringLiteral("NoTransferPage"));
}
