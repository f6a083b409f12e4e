#pragma once

#include "DeviceHandlerTalmo2Classic.h"

// Talmo 2 Expert: a Talmo 2 Classic with Ethernet, encoders and ribbon-data
// masking.
class DeviceHandlerTalmo2Expert : public DeviceHandlerTalmo2Classic
{
    Q_OBJECT

public:
    DeviceHandlerTalmo2Expert(const DeviceOfflineInfos& infos, bool serviceRunning,
                              QMap<GenericInfos::InfosType, InfosHandler*>& managerHandlers,
                              DeviceComStrategy::ComStrategy strategy);

    bool isEthernetStandard() const override;
    bool isMagAvailable() const override;
    bool isContactlessAvailable() const override;
    bool isContactAvailable() const override;
    bool isLisquelAvailable() const override;
    QList<GenericInfos::InfosType> getSupportedCommand() const override;
    QList<GenericInfos::InfosType> getSupportedFakeSetting() const override;
    QList<TestsType> getSupportedSensorsTests() override;
    QHash<TestsType, QStringList> getTestsCommandsMap() override;
};
