#include "OptimizationPage.h"

#include "DeviceHandler.h"

OptimizationPage::OptimizationPage(DeviceHandler& handler, QWidget* parent)
    : GenericSettingPage(handler, parent, GenericSettingPage::OptimizationPageID, true)
{
    setObjectName(QStringLiteral("OptimizationPage"));
}
