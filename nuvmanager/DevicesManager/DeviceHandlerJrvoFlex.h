/*
 * Declares the Jarvo Flex handler as a set of overrides with no data members of its own. Callers
 * work through the base class interface, and what is not listed here, such as the supported
 * commands, is answered by DeviceHandlerD2T2 or DeviceHandler.
 */
#pragma once

#include "DeviceHandlerD2T2.h"

// Jarvo Flex: single-sided, with the printing options and the long card.
class DeviceHandlerJrvoFlex : public DeviceHandlerD2T2
{
    Q_OBJECT

public:
    // managerHandlers is a non-const reference passed up to the base class, so the caller must
    // supply an existing map, not a temporary.
    DeviceHandlerJrvoFlex(const DeviceOfflineInfos& infos, bool serviceRunning,
                          QMap<GenericInfos::InfosType, InfosHandler*>& managerHandlers,
                          DeviceComStrategy::ComStrategy strategy);

    bool isFlipAvailable() const override;
    bool hasLcdResources() const override;
    bool isMagAvailable() const override;
    bool isContactlessAvailable() const override;
    bool isContactAvailable() const override;
    bool isLcdAvailable() const override;
    bool isScannerAvailable() const override;
    bool isLockAvailable() const override;
    bool isLisquelAvailable() const override;
    bool hasUvEffect() const override;
    bool hasCardInputOutput() const override;
    bool hasPrintingOptions() const override;
    int getDefaultStartPositionX() const override;
    int getDefaultStartPositionY() const override;
    int getDefaultVerticalLines() const override;
    int getDefaultHorizontalLines() const override;
    QList<GenericInfos::InfosType> getSupportedFakeSetting() const override;
    // These two lists and the command map change together: an offered test needs its commands in
    // the map.
    QList<TestsType> getSupportedMotorsTests() override;
    QList<TestsType> getSupportedSensorsTests() override;
    QHash<TestsType, QStringList> getTestsCommandsMap() override;
    QStringList getGraphicalCards() const override;

protected:
    // Nothing is set from the status when the printer comes on.
    void checkOnWakeUp(const StatusInfos& status) override;
};
