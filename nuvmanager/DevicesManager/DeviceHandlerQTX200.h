/*
 * Declares the QTX200 handler, which holds no data of its own and only overrides virtual methods
 * of its base classes. Its answers are fixed per model; commands and test cards that are not
 * changed here come from DeviceHandlerD2T2.
 */
#pragma once

#include "DeviceHandlerD2T2.h"

// QTX200: single-sided, of the Talmo 2 mechanics.
class DeviceHandlerQTX200 : public DeviceHandlerD2T2
{
    Q_OBJECT

public:
    // The four parameters and their order match what the factory's template passes, so a change
    // here has to be made for the other handlers too.
    DeviceHandlerQTX200(const DeviceOfflineInfos& infos, bool serviceRunning,
                        QMap<GenericInfos::InfosType, InfosHandler*>& managerHandlers,
                        DeviceComStrategy::ComStrategy strategy);

    int getHardwareFamily() const override;
    bool isEthernetStandard() const override;
    bool isFlipAvailable() const override;
    bool hasLcdResources() const override;
    bool hasDocumentationPage() const override;
    bool hasContactPage() const override;
    bool hasHelpLinks() const override;
    bool isMagAvailable() const override;
    bool isContactlessAvailable() const override;
    bool isContactAvailable() const override;
    bool isLcdAvailable() const override;
    bool isScannerAvailable() const override;
    bool isLockAvailable() const override;
    bool isLisquelAvailable() const override;
    bool hasSpeedMode() const override;
    bool hasExtendedCounters() const override;
    bool hasAutoCleaningStart() const override;
    int getDefaultStartPositionX() const override;
    int getDefaultStartPositionY() const override;
    int getDefaultVerticalLines() const override;
    int getDefaultHorizontalLines() const override;
    QList<GenericInfos::InfosType> getSupportedCommand() const override;
    QList<GenericInfos::InfosType> getSupportedFakeSetting() const override;
    // Unlike the getters above, the three test methods are not const. The signatures must follow
    // the base class exactly, or override stops the build.
    QList<TestsType> getSupportedMotorsTests() override;
    QList<TestsType> getSupportedSensorsTests() override;
    QHash<TestsType, QStringList> getTestsCommandsMap() override;

protected:
    // Nothing is set from the status when the printer comes on.
    void checkOnWakeUp(const StatusInfos& status) override;
};
