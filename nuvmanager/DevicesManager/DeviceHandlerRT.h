#pragma once

#include "DeviceHandler.h"

// The retransfer printers: film and profiles, the retransfer settings and
// UV values, the retransfer test cards. Only its model handler is built.
class DeviceHandlerRT : public DeviceHandler
{
    Q_OBJECT

public:
    bool isRetransfer() const override;
    bool hasLcdResources() const override;
    bool isLcdStandard() const override;
    bool isPrintHeadUserReplaceable() const override;
    bool isScannerAvailable() const override;
    bool isLisquelAvailable() const override;
    bool hasSpeedMode() const override;
    bool hasCardOutputSide() const override;
    bool hasMagStationGears() const override;
    bool hasRetransferFilm() const override;
    bool hasColorPresets() const override;
    int getBuiltInColorPresetCount() const override;
    QList<GenericInfos::InfosType> getSupportedFakeSetting() const override;
    QList<GenericInfos::InfosType> getSupportedQSetting() const override;
    QList<GenericInfos::InfosType> getSupportedAskInfos() const override;
    int getOutputForParallelMode() const override;
    QStringList getGraphicalCards() const override;

protected:
    using DeviceHandler::DeviceHandler;

    // Nothing is set from the status when the printer comes on (the Brisca
    // keeps this).
    void checkOnWakeUp(const StatusInfos& status) override;
};
