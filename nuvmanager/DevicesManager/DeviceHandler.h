#pragma once

#include "DeviceComStrategy.h"
#include "DeviceConfig.h"
#include "DeviceLink.h"
#include "DeviceSupervisionManager.h"
#include "DeviceTestsType.h"
#include "GenericInfos.h"
#include "InfosClasses.h"
#include "InfosHandlerContainer.h"
#include "ManagerTimer.h"
#include "StatusEdgeDetector.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QStringList>

#include <memory>

class InfosHandler;
class RibbonHandler;
class InfosThread;
class NuvThread;
class QThreadPool;
class SettingsThread;
class StatusThread;

// The manager's object for one detected printer: it owns the printer's
// infos handlers (one cache per InfosType), its three request threads
// (status, infos, settings), its supervision manager and its communication
// strategy, routes every printer request to one of the threads and turns
// each new status into edge-triggered signals. Its model handler answers
// which infos, settings, commands, ribbons, tests and features the printer
// has; pages ask these queries instead of testing printer models. Every
// answer is a constant of the handler's class. Main thread.
//
// Life: built by DeviceHandlerFactory (the threads run from then on, with
// empty queues); init(); setDeviceOfflineInfos(), registerToRequiredInitInfos()
// and prepareDevice() by the device manager; firstInfosInitialized once the
// offline infos are valid; deleted by the device manager, which stops and
// joins the threads before anything that receives their results goes.
class DeviceHandler : public QObject, public DeviceComStrategyHost, public DeviceTests
{
    Q_OBJECT

public:
    ~DeviceHandler() override;

    // Creates the infos handlers, connects the status handler to
    // GetStatusInfos, creates the strategy, the supported ribbons and the
    // supervision manager. `managerHandlers` are lent, never owned.
    void init(const DeviceOfflineInfos& infos, QMap<GenericInfos::InfosType, InfosHandler*>& managerHandlers,
              DeviceComStrategy::ComStrategy strategy);

    // Hands the discovery record to the offline infos' fixed handler, which
    // publishes it when it changed or was not valid yet.
    void setDeviceOfflineInfos(const DeviceOfflineInfos& infos);
    const DeviceOfflineInfos& getDeviceOfflineInfos() const;
    void registerToRequiredInitInfos();
    void unregisterToRequiredInitInfos();
    void prepareDevice() { emit onPrepareDevice(); }
    void firstDetection() { emit onFirstDetection(); }

    // DeviceLink
    void addRequestToThread(NuvRequest* request) override;
    QString getDeviceName() const override { return _deviceName; }
    const InfosHandlerContainer& getInfosHandlerContainer() const override { return _container; }
    bool isSettingSupported(GenericInfos::InfosType type) const override;
    QList<GenericInfos::InfosType> getSupportedInfosHandlerToCreate() const override;

    // The service runs (passed on to the threads); the service supervises
    // the printer (the settings-change check runs only then).
    void updateServiceRunning(bool running);
    virtual void updatePrinterIsSupervised(bool supervised);

    bool isReady() const { return _edges.isReady(); }
    bool hasLaminator() const { return _edges.hasLaminator(); }
    // The flip module as the last status reported it.
    bool hasFlip() const { return _edges.isFlipped(); }
    bool isServiceRunning() const { return _serviceRunning; }
    // The card input tray the parallel lamination mode requires.
    int getInputForParallelMode() const { return 1; }
    // Whether one optional module is fitted (the standard ones count not).
    virtual bool hasOption(const StatusInfos& status);

    const QString& getPrinterName() const { return _printerName; }
    const QString& getModelName() const { return _modelName; }
    nuvara_model_e getModel() const { return _model; }
    DeviceSupervisionManager* getSupervisionManager() const { return _supervisionManager; }
    DeviceComStrategy* getComStrategy() const { return _comStrategy; }
    RibbonHandler* getRibbonHandler() const { return _ribbonHandler; }
    // The object whose signals carry this printer's events to its strategy.
    QObject* eventSource() override { return this; }
    // The ribbons of the model, shared with the ribbon table; empty until
    // initSupportedRibbon().
    const DeviceConfig::ModelRibbons& getSupportedRibbons() const { return _supportedRibbons; }

    // Takes the model's entry of DeviceConfig::_ribbons (an empty set for a
    // model without one); the table is left unchanged.
    virtual void initSupportedRibbon();

    // Capability queries.
    // 0 general, 1 Holma family, 2 Talmo 2 and QTX200, 3 Brisca.
    int getHardwareFamily() const override;
    virtual bool isRewriteSupported() const;
    bool isRetransfer() const override;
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

signals:
    void onRefreshRealSettings();
    void onRefreshLaminationSettings();
    void onRefreshAllSettings();
    void onRefreshQSettings();
    void onResetToDefaultRealSettings();
    void onResetToDefaultUISettings();
    void onResetToDefaultFakeSettings();
    void onPrepareDevice();
    void onFirstDetection();
    void onPrinterWakeUp();
    void onPrinterShutdown();
    void onPrinterCoverClose();
    void onPrinterPrintStarted();
    void onPrinterPrintFinished();
    void onLamCoverClose();
    void onLamPrintFinished();
    void onLamDetected(bool detected);
    void onFlipChanged(bool present);
    void onWizardCleanFinished();
    void onWizardLamiCleanFinished();
    void onWizardLCDFinished();
    void onWizardGraphLCDFinished();
    void onToolPrintHeadChanged();
    void onRibbonChanged(bool present);
    void onFilmChanged(bool present);
    void onRibbonChangedAckSent();
    void isPrinterReady(QString deviceId, bool isReady);
    void firstInfosInitialized(QString const& deviceName);
    void serviceRunningChange(bool running);

public slots:
    void checkInitInfos(const GenericInfos& infos);
    void GetStatusInfos(const GenericInfos& infos);
    bool GetPrintDetected() const { return _edges.isPrinting(); }
    // True while the print queue is asked for the status published last
    // (its lpstat running, or one more due once it answers).
    bool isAskingPrintQueue() const { return _printQuery != nullptr; }
    void refreshRealSettings() { emit onRefreshRealSettings(); }
    void refreshLaminationSettings() { emit onRefreshLaminationSettings(); }
    void refreshAllSettings() { emit onRefreshAllSettings(); }
    void refreshQSettings() { emit onRefreshQSettings(); }
    void resetToDefaultRealSettings() { emit onResetToDefaultRealSettings(); }
    void resetToDefaultUISettings() { emit onResetToDefaultUISettings(); }
    void resetToDefaultFakeSettings() { emit onResetToDefaultFakeSettings(); }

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

    // The printer's handlers: the offline infos, the manager-wide ones, the
    // always-present settings checks and every type the model lists.
    virtual void createInfosHandler(const DeviceOfflineInfos& infos,
                                    QMap<GenericInfos::InfosType, InfosHandler*>& managerHandlers);
    // Run when the printer comes on: the printing mode follows the
    // rewritable-card flag of the status, when the model has that setting.
    virtual void checkOnWakeUp(const StatusInfos& status);

    // The edge detectors, run in this order on every status publication.
    virtual void detectFlipChanged(const StatusInfos& status);
    virtual void detectLaminatorChanged(const StatusInfos& status);
    virtual void detectWakeUp(const StatusInfos& status);
    virtual void detectPrinting(const StatusInfos& status);
    void startPrintQueueQuery();
    virtual void detectLamFinished(const StatusInfos& status);
    virtual void detectCoverClosed(const StatusInfos& status);
    virtual void detectLamCoverClosed(const StatusInfos& status);
    virtual void detectRibbonChanged(const StatusInfos& status);
    virtual void detectFilmChanged(const StatusInfos& status);
    virtual void detectRibbonChangedAckSent(const StatusInfos& status);

    InfosHandlerContainer _container;

private:
    // The print queue's answer to lpstat: judges the printing edge against
    // the last status published.
    void printQueueAnswered(bool jobs);
    // Gives the running query up, without waiting for its lpstat.
    void stopPrintQueueQuery();
    static QThreadPool& printQueuePool();

    DeviceSupervisionManager* _supervisionManager = nullptr;
    // Made in init once the infos handlers exist; deleted first.
    RibbonHandler* _ribbonHandler = nullptr;
    InfosThread* _infosThread = nullptr;
    SettingsThread* _settingsThread = nullptr;
    StatusThread* _statusThread = nullptr;
    QList<NuvThread*> _threadList;
    QString _deviceName;
    QString _printerName;
    QString _modelName;
    nuvara_model_e _model;
    DeviceConfig::ModelRibbons _supportedRibbons;
    bool _serviceRunning = false;

    // The state of the edge detectors.
    StatusEdgeDetector _edges;

    // Made in init of the kind given; deleted after the threads have stopped.
    DeviceComStrategy* _comStrategy = nullptr;

    // The print queue query: at most one lpstat in flight, run on a worker
    // thread; the status it is judged against is the last one published.
    struct PrintQueueQuery;
    std::shared_ptr<PrintQueueQuery> _printQuery;
    ManagerTimer _printQueryGuard;
    bool _lastStatusShowsPrinting = false;
    // A status was published while a query ran: the queue is asked again
    // once that query has answered.
    bool _printQueryAgain = false;
    // Set once the handler is being deleted.
    bool _deleting = false;
};
