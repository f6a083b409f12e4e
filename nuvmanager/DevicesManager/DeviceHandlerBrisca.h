/*
 * Declares a handler that specialises DeviceHandlerRT through overrides alone, with no fields,
 * signals or slots of its own.
 */
#pragma once

#include "DeviceHandlerRT.h"

// Brisca and Montaro 2, the retransfer printers, with a laminator.
class DeviceHandlerBrisca : public DeviceHandlerRT
{
    Q_OBJECT

public:
    // Public, unlike the constructor of DeviceHandler, so this model can be built. While the base
    // constructors run, virtual calls do not yet reach the overrides below; init() comes later and
    // does see them.
    DeviceHandlerBrisca(const DeviceOfflineInfos& infos, bool serviceRunning,
                        QMap<GenericInfos::InfosType, InfosHandler*>& managerHandlers,
                        DeviceComStrategy::ComStrategy strategy);

    int getHardwareFamily() const override;
    int getDefaultStartPositionX() const override;
    int getDefaultStartPositionY() const override;
    QList<GenericInfos::InfosType> getSupportedCommand() const override;
    QList<GenericInfos::InfosType> getSupportedFakeSetting() const override;
    QList<GenericInfos::InfosType> getSupportedAskInfos() const override;
    QList<TestsType> getSupportedMotorsTests() override;
    QList<TestsType> getSupportedSensorsTests() override;
    QHash<TestsType, QStringList> getTestsCommandsMap() override;
};
