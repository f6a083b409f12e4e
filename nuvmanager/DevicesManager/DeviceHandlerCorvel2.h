/*
 * Declares a D2T2 handler that differs from its parent by its overrides alone and holds no data.
 */
#pragma once

#include "DeviceHandlerD2T2.h"

// Corvel 2 (and its variants of other brands): laminator, Wi-Fi, encoders,
// scanner and rewritable cards.
class DeviceHandlerCorvel2 : public DeviceHandlerD2T2
{
    Q_OBJECT

public:
    // A virtual call made while a base constructor runs would still get the parent's answer.
    // init(), which creates the infos handlers from the model's lists, therefore has to run on the
    // finished object.
    DeviceHandlerCorvel2(const DeviceOfflineInfos& infos, bool serviceRunning,
                         QMap<GenericInfos::InfosType, InfosHandler*>& managerHandlers,
                         DeviceComStrategy::ComStrategy strategy);

    // Goes with the two IT_RW_ entries that getSupportedQSetting() adds.
    bool isRewriteSupported() const override;
    bool isWifiAvailable() const override;
    bool hasSpeedMode() const override;
    int getDefaultStartPositionX() const override;
    int getDefaultStartPositionY() const override;
    int getDefaultVerticalLines() const override;
    int getDefaultHorizontalLines() const override;
    QList<GenericInfos::InfosType> getSupportedCommand() const override;
    QList<GenericInfos::InfosType> getSupportedFakeSetting() const override;
    QList<GenericInfos::InfosType> getSupportedQSetting() const override;
    QList<GenericInfos::InfosType> getSupportedAskInfos() const override;
    // The three test queries are not const, unlike the queries above, and have to stay so to match
    // the virtual methods of DeviceHandler.
    QList<TestsType> getSupportedMotorsTests() override;
    QList<TestsType> getSupportedSensorsTests() override;
    QHash<TestsType, QStringList> getTestsCommandsMap() override;
};
