#pragma once

#include "DeviceLink.h"
#include "GenericInfos.h"

#include <QMap>
#include <QObject>

class InfosHandler;
class InfosHandlerContainer;
class ManagerTimer;

// What a communication strategy needs of its printer's device handler, on
// top of the infos handlers' link: the object that emits the printer's event
// signals, and two capability answers. The device handler implements it (in
// place of DeviceLink) and returns itself from eventSource(); its signals
// keep their names and arguments:
//   onRefreshRealSettings() onRefreshLaminationSettings() onRefreshAllSettings()
//   onRefreshQSettings() onResetToDefaultRealSettings() onResetToDefaultUISettings()
//   onResetToDefaultFakeSettings() onPrepareDevice() onFirstDetection()
//   onPrinterWakeUp() onPrinterShutdown() onPrinterCoverClose()
//   onPrinterPrintFinished() onLamCoverClose() onLamPrintFinished()
//   onLamDetected(bool) onFlipChanged(bool) onWizardCleanFinished()
//   onWizardLamiCleanFinished() onWizardLCDFinished() onWizardGraphLCDFinished()
//   onToolPrintHeadChanged() onRibbonChanged(bool) onFilmChanged(bool)
//   onRibbonChangedAckSent()
// The strategy connects to them by name when it is built, so the handler
// creates it once its infos handlers are in the container. Main thread only.
class DeviceComStrategyHost : public DeviceLink
{
public:
    ~DeviceComStrategyHost() override;

    // The QObject whose signals above carry the printer's events.
    virtual QObject* eventSource() = 0;
    // 0 general, 1 Holma family, 2 Talmo 2 and QTX200, 3 Brisca.
    virtual int getHardwareFamily() const = 0;
    virtual bool isRetransfer() const = 0;
};

// Which printer data a printer's infos handlers ask again after a printer
// event or a refresh or reset of the whole device. Invalidated data wait in
// a list and are re-asked by a check every 2000 ms of the manager's clock
// while the printer is on, until their handler holds valid data again; a
// lamination datum is asked only while a laminator is fitted. Main thread.
class DeviceComStrategy : public QObject
{
    Q_OBJECT

public:
    enum ComStrategy : int
    {
        // The reduced reactions of the network installation.
        WizEthernet = 0,
        // The manager's full reactions; any value but 0 selects them.
        NuvManager = 1,
    };

    // The period of the re-ask check.
    static constexpr int kCheckIntervalMs = 2000;

    DeviceComStrategy(ComStrategy comStrategy, DeviceComStrategyHost* deviceHandler);
    ~DeviceComStrategy() override;

    // Makes the strategy of the kind: 0 the reduced one, any other the full.
    static DeviceComStrategy* create(int comStrategy, DeviceComStrategyHost* deviceHandler);

    ComStrategy getComStrategy() const { return _comStrategy; }
    bool isLaminatorPresent() const { return _laminatorPresent; }
    bool isPrinterOff() const { return _printerOff; }
    // The data re-asked and not answered yet, and those waiting for a check,
    // each with its lamination condition (1 when it needs a laminator).
    const QMap<GenericInfos::InfosType, int>& askedInfos() const { return _askedInfos; }
    const QMap<GenericInfos::InfosType, int>& invalidInfos() const { return _invalidInfos; }

public slots:
    virtual void refreshAllSettings();
    virtual void refreshRealSettings();
    virtual void refreshQSettings();
    virtual void refreshLaminationSettings();
    virtual void resetToDefaultRealSettings();
    virtual void resetToDefaultUISettings();
    virtual void resetToDefaultFakeSettings();

    virtual void prepareDevice() = 0;
    virtual void firstDetection() = 0;
    virtual void printerWakeUp() = 0;
    virtual void printerShutdown() = 0;
    virtual void printerCoverClose() = 0;
    virtual void printerPrintFinished() = 0;
    virtual void lamCoverClose() = 0;
    virtual void lamPrintFinished() = 0;
    virtual void lamDetected(bool present) = 0;
    virtual void flipChanged(bool flipped) = 0;
    virtual void wizardCleanFinished() = 0;
    virtual void wizardLamiCleanFinished() = 0;
    virtual void wizardLCDFinished() = 0;
    virtual void wizardGraphLCDFinished() = 0;
    virtual void toolPrintHeadChanged() = 0;

    virtual void ribbonChanged(bool present);
    virtual void filmChanged(bool present);
    virtual void ribbonChangedAckSent();

    void receiveValidData(const GenericInfos& gi);
    void askRefreshInvalidDataInfo(GenericInfos::InfosType key);
    void retryToAskInvalidData(GenericInfos::InfosType key);
    void onCheckValidData();

protected:
    // Marks the datum invalid and puts it on the re-ask list (once).
    void invalidateData(GenericInfos::InfosType type);
    // The check: asks every waiting datum that is not valid yet.
    void refreshInvalidDataInfos();

    InfosHandler* handlerOf(GenericInfos::InfosType type) const;
    // UpdateInfos() on the type's handler, when there is one.
    void ask(GenericInfos::InfosType type);
    void askAll(const QList<GenericInfos::InfosType>& types);
    void startCheckTimer();
    // "[<device>]" followed by the text, at information priority.
    void log(const QString& text) const;

    DeviceComStrategyHost* _deviceHandler = nullptr;
    ComStrategy _comStrategy;
    const InfosHandlerContainer* _infosHandlers = nullptr;
    bool _laminatorPresent = false;
    ManagerTimer* _checkTimer = nullptr;
    bool _printerOff = true;
    QMap<GenericInfos::InfosType, int> _askedInfos;
    QMap<GenericInfos::InfosType, int> _invalidInfos;

private:
    void resetAll(const QList<GenericInfos::InfosType>& types,
                  const QList<GenericInfos::InfosType>& excluded);
    void connectEvents();
    void connectData();
};

// The manager's strategy: every printer event re-asks exactly the data it
// concerns.
class DeviceComStrategyNuvManager : public DeviceComStrategy
{
    Q_OBJECT

public:
    explicit DeviceComStrategyNuvManager(DeviceComStrategyHost* deviceHandler);
    ~DeviceComStrategyNuvManager() override;

    // How long after a ribbon or film change its data are invalidated.
    static constexpr int kChangeDelayMs = 1000;

    void askInvalidateDeviceInfos();
    void askInvalidateRibbonInfos();
    void askInvalidateClearInfos();

public slots:
    void prepareDevice() override;
    void firstDetection() override;
    void printerWakeUp() override;
    void printerShutdown() override;
    void printerCoverClose() override;
    void printerPrintFinished() override;
    void lamCoverClose() override;
    void lamPrintFinished() override;
    void lamDetected(bool present) override;
    void flipChanged(bool flipped) override;
    void wizardCleanFinished() override;
    void wizardLamiCleanFinished() override;
    void wizardLCDFinished() override;
    void wizardGraphLCDFinished() override;
    void toolPrintHeadChanged() override;
    void ribbonChanged(bool present) override;
    void filmChanged(bool present) override;
    void ribbonChangedAckSent() override;

private:
    // Runs the invalidations 1000 ms of the manager's clock from now, on a
    // timer of this strategy (gone with it).
    void later(void (DeviceComStrategyNuvManager::*first)(), void (DeviceComStrategyNuvManager::*second)());
};

// The network installation's reduced strategy: mostly DeviceInfos follows
// the events.
class DeviceComStrategyWizEthernet : public DeviceComStrategy
{
    Q_OBJECT

public:
    explicit DeviceComStrategyWizEthernet(DeviceComStrategyHost* deviceHandler);
    ~DeviceComStrategyWizEthernet() override;

public slots:
    void prepareDevice() override;
    void firstDetection() override;
    void printerWakeUp() override;
    void printerShutdown() override;
    void printerCoverClose() override;
    void printerPrintFinished() override;
    void lamCoverClose() override;
    void lamPrintFinished() override;
    void lamDetected(bool present) override;
    void flipChanged(bool flipped) override;
    void wizardCleanFinished() override;
    void wizardLamiCleanFinished() override;
    void wizardLCDFinished() override;
    void wizardGraphLCDFinished() override;
    void toolPrintHeadChanged() override;
};
