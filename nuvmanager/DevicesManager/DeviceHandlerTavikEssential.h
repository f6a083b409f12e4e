#pragma once

#include "DeviceHandlerKiosk.h"

// Tavik Essential: a kiosk printer without card feeder or graphical
// processing.
class DeviceHandlerTavikEssential : public DeviceHandlerKiosk
{
    Q_OBJECT

public:
    DeviceHandlerTavikEssential(const DeviceOfflineInfos& infos, bool serviceRunning,
                                QMap<GenericInfos::InfosType, InfosHandler*>& managerHandlers,
                                DeviceComStrategy::ComStrategy strategy);

    bool hasFeeder() const override;
    bool hasGraphicalProcessing() const override;
};
