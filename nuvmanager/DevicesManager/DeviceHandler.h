#pragma once

#include "DeviceComStrategy.h"
#include "DeviceConfig.h"
#include "DeviceTestsType.h"
#include "GenericInfos.h"
#include "InfosClasses.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QStringList>

class InfosHandler;

// The manager's object for one detected printer. Its model handler answers
// which infos, settings, commands, ribbons, tests and features the printer
// has; pages ask these queries instead of testing printer models. Every
// answer is a constant of the handler's class. Main thread.
class DeviceHandler : public QObject, public DeviceTests
{
    Q_OBJECT

public:
    ~DeviceHandler() override;

    nuvara_model_e getModel() const { return _model; }
    // The ribbons of the model, shared with the ribbon table; empty until
    // initSupportedRibbon().
    const DeviceConfig::ModelRibbons& getSupportedRibbons() const { return _supportedRibbons; }

    // Takes the model's entry of DeviceConfig::_ribbons (an empty set for a
    // model without one); the table is left unchanged.
    virtual void initSupportedRibbon();

    // Capability queries.
    // 0 general, 1 Holma family, 2 Talmo 2 and QTX200, 3 Brisca.
    virtual int getHardwareFamily() const;
    virtual bool isRewriteSupported() const;
    virtual bool isRetransfer() const;
    virtual bool isEthernetStandard() const;
    virtual bool isFlipStandard() const;
    virtual bool isFlipAvailable() const;
    virtual bool hasLcdResources() const;
    virtual bool isLcdStandard() const;
    virtual bool hasDocumentationPage() const;
    virtual bool hasContactPage() const;
    virtual bool hasHelpLinks() const;
    virtual bool isPrintHeadUserReplaceable() const;
    virtual bool isMagAvailable() const;
    virtual bool isContactlessAvailable() const;
    virtual bool isContactAvailable() const;
    virtual bool isLcdAvailable() const;
    virtual bool isWifiAvailable() const;
    virtual bool isScannerAvailable() const;
    virtual bool isLockAvailable() const;
    virtual bool isLisquelAvailable() const;
    virtual bool hasKioskTrays() const;
    virtual bool hasSpeedMode() const;
    virtual bool hasCardOutputSide() const;
    virtual bool hasCleaning() const;
    virtual bool hasFeeder() const;
    virtual bool hasExtendedCounters() const;
    virtual bool hasMagStationGears() const;
    virtual bool hasRetransferFilm() const;
    virtual bool hasDualDeposit() const;
    virtual bool hasUvEffect() const;
    virtual bool hasAutoCleaningStart() const;
    virtual bool hasAdvancedCleaning() const;
    virtual bool hasCardInputOutput() const;
    virtual bool hasGraphicalProcessing() const;
    virtual bool hasRibbonSynchronization() const;
    virtual bool isBadgePrinter() const;
    virtual bool hasColorProfiles() const;
    virtual bool hasPrintHeadWarranty() const;
    virtual bool canCheckForUpdates() const;
    virtual bool hasPrintingOptions() const;
    virtual bool hasPrintAreaLines() const;
    virtual int getDefaultStartPositionX() const;
    virtual int getDefaultStartPositionY() const;
    virtual int getDefaultVerticalLines() const;
    virtual int getDefaultHorizontalLines() const;
    virtual bool hasColorPresets() const;
    // A preset index below this count is built in, one at or above it the
    // user's.
    virtual int getBuiltInColorPresetCount() const;

    // The card output tray the parallel lamination mode requires.
    virtual int getOutputForParallelMode() const = 0;
    // Base names of the graphical test cards offered; each picture is held
    // as "/images/card/<name>.png" and ".bmp" among the resources.
    virtual QStringList getGraphicalCards() const = 0;

    // The diagnostic tests in the order the page shows them, and the
    // printer commands each test sends (a test the map lacks sends nothing).
    // Each call builds new containers. The defaults are the tests every
    // printer with tests has; a model handler appends its own.
    virtual QList<TestsType> getSupportedMotorsTests();
    virtual QList<TestsType> getSupportedSensorsTests();
    virtual QHash<TestsType, QStringList> getTestsCommandsMap();

    // The InfosTypes the printer supports, by kind. A model handler's list is
    // its parent's followed by its own entries; an entry may occur twice.
    virtual QList<GenericInfos::InfosType> getSupportedCommand() const;
    // The keys of the model's settings table, ascending.
    virtual QList<GenericInfos::InfosType> getSupportedRealSetting() const;
    virtual QList<GenericInfos::InfosType> getSupportedFakeSetting() const;
    virtual QList<GenericInfos::InfosType> getSupportedQSetting() const;
    virtual QList<GenericInfos::InfosType> getSupportedAskInfos() const;

protected:
    // Only the model handlers are built (through DeviceHandlerFactory).
    DeviceHandler(const DeviceOfflineInfos& infos, bool serviceRunning,
                  QMap<GenericInfos::InfosType, InfosHandler*>& managerHandlers,
                  DeviceComStrategy::ComStrategy strategy);

    // The lamination commands, and the network, Wi-Fi and lamination groups
    // of fake settings, each in its order.
    static QList<GenericInfos::InfosType> laminationCommands();
    static QList<GenericInfos::InfosType> networkSettings();
    static QList<GenericInfos::InfosType> wifiSettings();
    static QList<GenericInfos::InfosType> laminationSettings();

private:
    nuvara_model_e _model;
    DeviceConfig::ModelRibbons _supportedRibbons;
};
