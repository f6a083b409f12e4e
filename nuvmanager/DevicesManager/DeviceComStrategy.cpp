#include "DeviceComStrategy.h"

#include "InfosClasses.h"
#include "InfosHandler.h"
#include "InfosHandlerConfig.h"
#include "InfosHandlerContainer.h"
#include "ManagerLog.h"
#include "ManagerTimer.h"

#include <nuvcommon/NuvManagerSettings.h>

#include <chrono>

namespace {

using G = GenericInfos;
using C = InfosHandlerConfig;

QString nameOf(G::InfosType type)
{
    return G::_infosTypeToString.value(type);
}

// The device handler's event signals and the slot each one reaches.
struct EventConnection
{
    const char* signal;
    const char* slot;
};

const EventConnection kEventConnections[] = {
    {SIGNAL(onRefreshRealSettings()), SLOT(refreshRealSettings())},
    {SIGNAL(onRefreshLaminationSettings()), SLOT(refreshLaminationSettings())},
    {SIGNAL(onRefreshAllSettings()), SLOT(refreshAllSettings())},
    {SIGNAL(onRefreshQSettings()), SLOT(refreshQSettings())},
    {SIGNAL(onResetToDefaultRealSettings()), SLOT(resetToDefaultRealSettings())},
    {SIGNAL(onResetToDefaultUISettings()), SLOT(resetToDefaultUISettings())},
    {SIGNAL(onResetToDefaultFakeSettings()), SLOT(resetToDefaultFakeSettings())},
    {SIGNAL(onPrepareDevice()), SLOT(prepareDevice())},
    {SIGNAL(onFirstDetection()), SLOT(firstDetection())},
    {SIGNAL(onPrinterWakeUp()), SLOT(printerWakeUp())},
    {SIGNAL(onPrinterShutdown()), SLOT(printerShutdown())},
    {SIGNAL(onPrinterCoverClose()), SLOT(printerCoverClose())},
    {SIGNAL(onPrinterPrintFinished()), SLOT(printerPrintFinished())},
    {SIGNAL(onLamCoverClose()), SLOT(lamCoverClose())},
    {SIGNAL(onLamPrintFinished()), SLOT(lamPrintFinished())},
    {SIGNAL(onLamDetected(bool)), SLOT(lamDetected(bool))},
    {SIGNAL(onFlipChanged(bool)), SLOT(flipChanged(bool))},
    {SIGNAL(onWizardCleanFinished()), SLOT(wizardCleanFinished())},
    {SIGNAL(onWizardLamiCleanFinished()), SLOT(wizardLamiCleanFinished())},
    {SIGNAL(onWizardLCDFinished()), SLOT(wizardLCDFinished())},
    {SIGNAL(onWizardGraphLCDFinished()), SLOT(wizardGraphLCDFinished())},
    {SIGNAL(onToolPrintHeadChanged()), SLOT(toolPrintHeadChanged())},
    {SIGNAL(onRibbonChanged(bool)), SLOT(ribbonChanged(bool))},
    {SIGNAL(onRibbonChangedAckSent()), SLOT(ribbonChangedAckSent())},
};
// Only a retransfer printer has a film.
const EventConnection kFilmConnection = {SIGNAL(onFilmChanged(bool)), SLOT(filmChanged(bool))};

} // namespace

DeviceComStrategyHost::~DeviceComStrategyHost() = default;

// --- shared machinery -------------------------------------------------------

DeviceComStrategy::DeviceComStrategy(ComStrategy comStrategy, DeviceComStrategyHost* deviceHandler)
    : _deviceHandler(deviceHandler), _comStrategy(comStrategy),
      _infosHandlers(deviceHandler != nullptr ? &deviceHandler->getInfosHandlerContainer() : nullptr),
      _checkTimer(new ManagerTimer(this))
{
    _checkTimer->setInterval(std::chrono::milliseconds(kCheckIntervalMs));
    connect(_checkTimer, &ManagerTimer::timeout, this, &DeviceComStrategy::onCheckValidData);
    connectEvents();
    connectData();
}

DeviceComStrategy::~DeviceComStrategy()
{
    _checkTimer->stop();
}

DeviceComStrategy* DeviceComStrategy::create(int comStrategy, DeviceComStrategyHost* deviceHandler)
{
    if (comStrategy == WizEthernet) {
        return new DeviceComStrategyWizEthernet(deviceHandler);
    }
    return new DeviceComStrategyNuvManager(deviceHandler);
}

void DeviceComStrategy::connectEvents()
{
    QObject* source = _deviceHandler != nullptr ? _deviceHandler->eventSource() : nullptr;
    if (source == nullptr) {
        return;
    }
    for (const EventConnection& c : kEventConnections) {
        if (!connect(source, c.signal, this, c.slot)) {
            managerLog(Poco::Message::PRIO_WARNING, QStringLiteral("[%1] #-- No event signal %2")
                                                        .arg(_deviceHandler->getDeviceName(), c.signal + 1));
        }
    }
    if (_deviceHandler->isRetransfer()) {
        connect(source, kFilmConnection.signal, this, kFilmConnection.slot);
    }
}

void DeviceComStrategy::connectData()
{
    if (_infosHandlers == nullptr) {
        return;
    }
    // RetransfertProfils and DeviceOfflineInfos are invalidated here too:
    // their answers must clear their asked marks as well, or a later
    // invalidation would wait for a re-ask that never comes.
    QList<G::InfosType> types = {G::IT_DeviceInfos,       G::IT_RibbonInfos,     G::IT_FilmInfos,
                                 G::IT_CleanInfos,        G::IT_LaminationInfos, G::IT_RetransfertProfils,
                                 G::IT_DeviceOfflineInfos};
    types += C::getInfosTypeWithFilter(C::FLAG_FAKE | C::FLAG_SETTING, C::FLAG_REAL);
    for (G::InfosType type : types) {
        if (InfosHandler* handler = handlerOf(type)) {
            connect(handler, &InfosHandler::newInfos, this, &DeviceComStrategy::receiveValidData);
            connect(handler, &InfosHandler::failToGetInfos, this, &DeviceComStrategy::retryToAskInvalidData);
        }
    }
}

InfosHandler* DeviceComStrategy::handlerOf(G::InfosType type) const
{
    return _infosHandlers != nullptr ? _infosHandlers->getInfosHandler(type) : nullptr;
}

void DeviceComStrategy::ask(G::InfosType type)
{
    if (InfosHandler* handler = handlerOf(type)) {
        handler->UpdateInfos();
    }
}

void DeviceComStrategy::askAll(const QList<G::InfosType>& types)
{
    for (G::InfosType type : types) {
        ask(type);
    }
}

void DeviceComStrategy::startCheckTimer()
{
    _checkTimer->start();
}

void DeviceComStrategy::log(const QString& text) const
{
    managerLog(Poco::Message::PRIO_INFORMATION,
               QLatin1Char('[') + (_deviceHandler != nullptr ? _deviceHandler->getDeviceName() : QString()) +
                   text);
}

void DeviceComStrategy::invalidateData(G::InfosType type)
{
    InfosHandler* handler = handlerOf(type);
    if (handler == nullptr) {
        return;
    }
    log(QStringLiteral("] #-> InvalidData :") + nameOf(type));
    handler->setValidData(false);
    if (_askedInfos.contains(type) || _invalidInfos.contains(type)) {
        managerLog(Poco::Message::PRIO_WARNING, QLatin1Char('[') + _deviceHandler->getDeviceName() +
                                                    QStringLiteral("] #-> InvalidData failed :") +
                                                    nameOf(type));
        return;
    }
    askRefreshInvalidDataInfo(type);
}

void DeviceComStrategy::askRefreshInvalidDataInfo(G::InfosType key)
{
    _invalidInfos.insert(key, (C::getConfig(key).flags & C::FLAG_LAMINATION) != 0 ? 1 : 0);
}

void DeviceComStrategy::refreshInvalidDataInfos()
{
    if (_printerOff) {
        return;
    }
    QList<G::InfosType> done;
    const QList<G::InfosType> keys = _invalidInfos.keys();
    for (G::InfosType key : keys) {
        if (_askedInfos.contains(key)) {
            continue;
        }
        const int condition = _invalidInfos.value(key);
        // A datum that waits for a laminator, or for a handler, is not asked
        // and so not marked asked: the check after a laminator is fitted
        // takes it up.
        if (condition == 1 && !_laminatorPresent) {
            continue;
        }
        InfosHandler* handler = handlerOf(key);
        if (handler == nullptr) {
            continue;
        }
        _askedInfos.insert(key, condition);
        done.push_back(key);
        if (handler->isValidData()) {
            _askedInfos.remove(key);
        } else {
            log(QStringLiteral("] ### Recheck InvalidData ") + nameOf(key));
            handler->UpdateInfos();
        }
    }
    for (G::InfosType key : done) {
        _invalidInfos.remove(key);
    }
}

void DeviceComStrategy::onCheckValidData()
{
    refreshInvalidDataInfos();
    startCheckTimer();
}

void DeviceComStrategy::receiveValidData(const GenericInfos& gi)
{
    _askedInfos.remove(gi.getInfosType());
}

void DeviceComStrategy::retryToAskInvalidData(G::InfosType key)
{
    _askedInfos.remove(key);
    askRefreshInvalidDataInfo(key);
}

void DeviceComStrategy::refreshAllSettings()
{
    askAll(C::getInfosTypeWithFilter(C::FLAG_SETTING, 0));
}

void DeviceComStrategy::refreshRealSettings()
{
    askAll(C::getInfosTypeWithFilter(C::FLAG_REAL, 0));
}

void DeviceComStrategy::refreshQSettings()
{
    askAll(C::getInfosTypeWithFilter(C::FLAG_QSETTING, 0));
}

void DeviceComStrategy::refreshLaminationSettings()
{
    askAll(C::getInfosTypeWithFilter(C::FLAG_LAMINATION, 0));
}

void DeviceComStrategy::resetAll(const QList<G::InfosType>& types, const QList<G::InfosType>& excluded)
{
    for (G::InfosType type : types) {
        if (excluded.contains(type)) {
            continue;
        }
        if (InfosHandler* handler = handlerOf(type)) {
            handler->resetToDefault();
        }
    }
}

void DeviceComStrategy::resetToDefaultRealSettings()
{
    log(QStringLiteral("] #-> ResetDefaultRealSettings"));
    QList<G::InfosType> excluded = {G::IT_Track1DataSettingInfos, G::IT_GPrintingModeSettingInfos,
                                    G::IT_Track2DataSettingInfos, G::IT_IGSendSpoolerSessionSettingInfos,
                                    G::IT_Track3DataSettingInfos};
    if (_deviceHandler->getHardwareFamily() == 3) {
        excluded.push_back(G::IT_PrinterIsManagedSettingInfos);
    }
    resetAll(C::getInfosTypeWithFilter(C::FLAG_REAL, 0), excluded);
}

void DeviceComStrategy::resetToDefaultUISettings()
{
    log(QStringLiteral("] #-> ResetDefaultUISettings"));
    resetAll(C::getInfosTypeWithFilter(C::FLAG_QSETTING, 0), {});
    const QString printer = _deviceHandler->getDeviceName();
    NuvManagerSettings::remove(printer, NuvManagerSettings::DuplexModeD2T2);
    NuvManagerSettings::remove(printer, NuvManagerSettings::DuplexModeRW);
    NuvManagerSettings::setIntValue(
        NuvManagerSettings::CommandTimeout,
        NuvManagerSettings::getDefault(NuvManagerSettings::CommandTimeout).toInt());
}

void DeviceComStrategy::resetToDefaultFakeSettings()
{
    log(QStringLiteral("] #-> ResetDefaultFakeSettings"));
    resetAll(C::getInfosTypeWithFilter(C::FLAG_FAKE | C::FLAG_SETTING, 0),
             {G::IT_EnabledLaminationSettingInfos, G::IT_LaminationRibbonType1SettingInfos,
              G::IT_LaminationRibbonType2SettingInfos, G::IT_PrinterCardTypeSettingInfos});
    if (_deviceHandler->isRetransfer()) {
        if (InfosHandler* handler = handlerOf(G::IT_PrinterCardTypeSettingInfos)) {
            handler->resetToDefault();
        }
    }
}

void DeviceComStrategy::ribbonChanged(bool present)
{
    (void)present;
}

void DeviceComStrategy::filmChanged(bool present)
{
    (void)present;
}

void DeviceComStrategy::ribbonChangedAckSent() {}

// --- the manager's strategy -------------------------------------------------

DeviceComStrategyNuvManager::DeviceComStrategyNuvManager(DeviceComStrategyHost* deviceHandler)
    : DeviceComStrategy(NuvManager, deviceHandler)
{
}

DeviceComStrategyNuvManager::~DeviceComStrategyNuvManager() = default;

void DeviceComStrategyNuvManager::askInvalidateDeviceInfos()
{
    invalidateData(G::IT_DeviceInfos);
}

void DeviceComStrategyNuvManager::askInvalidateRibbonInfos()
{
    invalidateData(G::IT_RibbonInfos);
}

void DeviceComStrategyNuvManager::askInvalidateClearInfos()
{
    invalidateData(G::IT_FilmInfos);
}

void DeviceComStrategyNuvManager::later(void (DeviceComStrategyNuvManager::*first)(),
                                        void (DeviceComStrategyNuvManager::*second)())
{
    // One timer runs both, so the second always follows the first.
    auto* timer = new ManagerTimer(this);
    timer->setInterval(std::chrono::milliseconds(kChangeDelayMs));
    connect(timer, &ManagerTimer::timeout, this, [this, timer, first, second] {
        timer->deleteLater();
        (this->*first)();
        if (second != nullptr) {
            (this->*second)();
        }
    });
    timer->start();
}

void DeviceComStrategyNuvManager::prepareDevice()
{
    for (G::InfosType type : C::getInfosTypeWithFilter(C::FLAG_REAL, 0)) {
        if (InfosHandler* handler = handlerOf(type)) {
            handler->UpdateDefaultInfos();
        }
    }
    ask(G::IT_DeviceOfflineInfos);
}

void DeviceComStrategyNuvManager::firstDetection()
{
    invalidateData(G::IT_DeviceOfflineInfos);
    askAll({G::IT_DeviceOfflineInfos, G::IT_StatusInfos, G::IT_DeviceInfos, G::IT_RibbonInfos,
            G::IT_FilmInfos, G::IT_CleanInfos});
    askAll(C::getInfosTypeWithFilter(C::FLAG_REAL, 0));
    askAll(C::getInfosTypeWithFilter(C::FLAG_QSETTING, 0));
}

void DeviceComStrategyNuvManager::printerWakeUp()
{
    log(QStringLiteral("] #-- Printer Wakeup !"));
    _printerOff = false;
    for (G::InfosType type : {G::IT_DeviceInfos, G::IT_RibbonInfos, G::IT_FilmInfos, G::IT_RetransfertProfils,
                              G::IT_CleanInfos}) {
        invalidateData(type);
    }
    for (G::InfosType type :
         C::getInfosTypeWithFilter(C::FLAG_FAKE | C::FLAG_SETTING, C::FLAG_REAL | C::FLAG_ALWAYS)) {
        invalidateData(type);
    }
    refreshInvalidDataInfos();
    startCheckTimer();
}

void DeviceComStrategyNuvManager::printerShutdown()
{
    log(QStringLiteral("] #-- Printer Shutdown !"));
    _askedInfos.clear();
    _printerOff = true;
}

void DeviceComStrategyNuvManager::printerCoverClose()
{
    log(QStringLiteral("] #-- Printer Cover Closed !"));
}

void DeviceComStrategyNuvManager::printerPrintFinished()
{
    log(QStringLiteral("] #-- Printer print finished !"));
    for (G::InfosType type : {G::IT_RibbonInfos, G::IT_FilmInfos, G::IT_CleanInfos}) {
        invalidateData(type);
    }
}

void DeviceComStrategyNuvManager::lamCoverClose()
{
    log(QStringLiteral("] #-- Lamination Cover Closed !"));
    for (G::InfosType type :
         {G::IT_LaminationInfos, G::IT_LaminationRibbonType1SettingInfos,
          G::IT_LaminationRibbonType2SettingInfos, G::IT_LaminationApplyFirstPatch1SettingInfos,
          G::IT_LaminationApplyFirstPatch2SettingInfos}) {
        invalidateData(type);
    }
}

void DeviceComStrategyNuvManager::lamPrintFinished()
{
    log(QStringLiteral("] #-- Lamination print finished !"));
    invalidateData(G::IT_LaminationInfos);
}

void DeviceComStrategyNuvManager::lamDetected(bool present)
{
    _laminatorPresent = present;
    if (present) {
        invalidateData(G::IT_LaminationInfos);
        for (G::InfosType type :
             C::getInfosTypeWithFilter(C::FLAG_LAMINATION | C::FLAG_SETTING | C::FLAG_FAKE, C::FLAG_REAL)) {
            invalidateData(type);
        }
    }
    refreshInvalidDataInfos();
    startCheckTimer();
}

void DeviceComStrategyNuvManager::flipChanged(bool flipped)
{
    (void)flipped;
}

void DeviceComStrategyNuvManager::wizardCleanFinished()
{
    invalidateData(G::IT_CleanInfos);
}

void DeviceComStrategyNuvManager::wizardLamiCleanFinished()
{
    invalidateData(G::IT_LaminationInfos);
}

void DeviceComStrategyNuvManager::wizardLCDFinished()
{
    invalidateData(G::IT_DeviceInfos);
}

void DeviceComStrategyNuvManager::wizardGraphLCDFinished()
{
    invalidateData(G::IT_DeviceInfos);
}

void DeviceComStrategyNuvManager::toolPrintHeadChanged()
{
    invalidateData(G::IT_DeviceInfos);
}

void DeviceComStrategyNuvManager::ribbonChanged(bool present)
{
    log(QStringLiteral("] #-- Ribbon changed !") +
        (present ? QStringLiteral("true") : QStringLiteral("false")));
    if (present) {
        later(&DeviceComStrategyNuvManager::askInvalidateDeviceInfos,
              &DeviceComStrategyNuvManager::askInvalidateRibbonInfos);
        return;
    }
    later(&DeviceComStrategyNuvManager::askInvalidateDeviceInfos, nullptr);
    if (InfosHandler* handler = handlerOf(G::IT_RibbonInfos)) {
        handler->setInfos(RibbonInfos());
    }
}

void DeviceComStrategyNuvManager::filmChanged(bool present)
{
    log(QStringLiteral("] #-- RT film changed !") +
        (present ? QStringLiteral("true") : QStringLiteral("false")));
    if (present) {
        later(&DeviceComStrategyNuvManager::askInvalidateDeviceInfos,
              &DeviceComStrategyNuvManager::askInvalidateClearInfos);
        return;
    }
    later(&DeviceComStrategyNuvManager::askInvalidateDeviceInfos, nullptr);
    if (InfosHandler* handler = handlerOf(G::IT_FilmInfos)) {
        handler->setInfos(FilmInfos());
    }
}

void DeviceComStrategyNuvManager::ribbonChangedAckSent()
{
    log(QStringLiteral("] #-- Ribbon changed ACK sent !"));
    invalidateData(G::IT_DeviceInfos);
}

// --- the network installation's strategy ------------------------------------

DeviceComStrategyWizEthernet::DeviceComStrategyWizEthernet(DeviceComStrategyHost* deviceHandler)
    : DeviceComStrategy(WizEthernet, deviceHandler)
{
}

DeviceComStrategyWizEthernet::~DeviceComStrategyWizEthernet() = default;

void DeviceComStrategyWizEthernet::prepareDevice()
{
    ask(G::IT_DeviceOfflineInfos);
}

void DeviceComStrategyWizEthernet::firstDetection()
{
    invalidateData(G::IT_DeviceOfflineInfos);
    askAll({G::IT_DeviceOfflineInfos, G::IT_StatusInfos, G::IT_DeviceInfos});
}

void DeviceComStrategyWizEthernet::printerWakeUp()
{
    log(QStringLiteral("] #-- Printer Wakeup !"));
    _printerOff = false;
    invalidateData(G::IT_DeviceInfos);
    refreshInvalidDataInfos();
    startCheckTimer();
}

void DeviceComStrategyWizEthernet::printerShutdown()
{
    log(QStringLiteral("] #-- Printer Shutdown !"));
    _printerOff = true;
}

void DeviceComStrategyWizEthernet::printerCoverClose()
{
    log(QStringLiteral("] #-- Printer Cover Closed !"));
    invalidateData(G::IT_DeviceInfos);
}

void DeviceComStrategyWizEthernet::printerPrintFinished()
{
    log(QStringLiteral("] #-- Printer print finished !"));
}

void DeviceComStrategyWizEthernet::lamCoverClose()
{
    log(QStringLiteral("] #-- Lamination Cover Closed !"));
}

void DeviceComStrategyWizEthernet::lamPrintFinished()
{
    log(QStringLiteral("] #-- Lamination print finished !"));
}

void DeviceComStrategyWizEthernet::lamDetected(bool present)
{
    _laminatorPresent = present;
}

void DeviceComStrategyWizEthernet::flipChanged(bool flipped)
{
    (void)flipped;
}

void DeviceComStrategyWizEthernet::wizardCleanFinished() {}

void DeviceComStrategyWizEthernet::wizardLamiCleanFinished()
{
    invalidateData(G::IT_LaminationInfos);
}

void DeviceComStrategyWizEthernet::wizardLCDFinished()
{
    invalidateData(G::IT_DeviceInfos);
}

void DeviceComStrategyWizEthernet::wizardGraphLCDFinished()
{
    invalidateData(G::IT_DeviceInfos);
}

void DeviceComStrategyWizEthernet::toolPrintHeadChanged()
{
    invalidateData(G::IT_DeviceInfos);
}
