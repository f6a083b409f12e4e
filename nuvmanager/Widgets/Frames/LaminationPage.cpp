#include "LaminationPage.h"

#include "DeviceHandler.h"

LaminationPage::LaminationPage(DeviceHandler& handler, QWidget* parent)
    : GenericSettingPage(handler, parent, GenericSettingPage::LaminationPageID, false)
{
    setObjectName(QStringLiteral("LaminationPage"));
}
