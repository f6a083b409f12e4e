#include "MagneticEncodingPage.h"

#include "DeviceHandler.h"

MagneticEncodingPage::MagneticEncodingPage(DeviceHandler& handler, QWidget* parent)
    : GenericSettingPage(handler, parent, GenericSettingPage::MagneticEncodingPageID, false)
{
    setObjectName(QStringLiteral("MagneticEncodingPage"));
}
