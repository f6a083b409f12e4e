#include "ScannerPage.h"

#include "DeviceHandler.h"

ScannerPage::ScannerPage(DeviceHandler& handler, QWidget* parent)
    : GenericSettingPage(handler, parent, GenericSettingPage::ScannerPageID, true)
{
    setObjectName(QStringLiteral("ScannerPage"));
}
