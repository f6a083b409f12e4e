#pragma once

#include "DeviceHandlerD2T2.h"

// Tavik Prime, the kiosk printer: encoding scenarios, scanner and rewritable
// cards; its diagnostics offer no test at all.
class DeviceHandlerKiosk : public DeviceHandlerD2T2
{
    Q_OBJECT

public:
    DeviceHandlerKiosk(const DeviceOfflineInfos& infos, bool serviceRunning,
                       QMap<GenericInfos::InfosType, InfosHandler*>& managerHandlers,
                       DeviceComStrategy::ComStrategy strategy);

    bool isRewriteSupported() const override;
    bool isLcdAvailable() const override;
    bool hasKioskTrays() const override;
    bool hasCleaning() const override;
    QList<GenericInfos::InfosType> getSupportedCommand() const override;
    QList<GenericInfos::InfosType> getSupportedFakeSetting() const override;
    QList<TestsType> getSupportedMotorsTests() override;
    QList<TestsType> getSupportedSensorsTests() override;
    QHash<TestsType, QStringList> getTestsCommandsMap() override;
};
