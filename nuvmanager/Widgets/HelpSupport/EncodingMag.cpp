/*
 * Builds the magnetic encoding block and keeps the encoder flag of the latest DeviceInfos, which
 * decides whether it is displayable.
 */
#include "EncodingMag.h"

#include "DeviceHandler.h"
#include "InfosClasses.h"

EncodingMag::EncodingMag(DeviceHandler& handler, QWidget* parent)
    : SupportToolBlock(handler, "Magnetic encoding", 0, parent)
{
    connectSetting(handler, GenericInfos::IT_DeviceInfos, false);
}

void EncodingMag::GetDeviceInfos(const GenericInfos& gi)
{
    _magnetic = static_cast<const DeviceInfos&>(gi).hasMagEnc();
}
