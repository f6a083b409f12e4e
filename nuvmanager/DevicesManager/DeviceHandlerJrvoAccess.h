#pragma once

#include "DeviceHandlerHolma.h"

// Jarvo Access: a Holma without ribbon synchronisation or colour profiles;
// its map keeps the Holma's colour sensor entry although it offers no such
// test.
class DeviceHandlerJrvoAccess : public DeviceHandlerHolma
{
    Q_OBJECT

public:
    DeviceHandlerJrvoAccess(const DeviceOfflineInfos& infos, bool serviceRunning,
                            QMap<GenericInfos::InfosType, InfosHandler*>& managerHandlers,
                            DeviceComStrategy::ComStrategy strategy);

    bool hasRibbonSynchronization() const override;
    bool hasColorProfiles() const override;
    QList<TestsType> getSupportedSensorsTests() override;
    QStringList getGraphicalCards() const override;
};
