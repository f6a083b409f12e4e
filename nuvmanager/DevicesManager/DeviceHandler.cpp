/*
 * Turns the status records of one printer into event signals and routes its requests to three
 * worker threads. The constructor starts the threads; init() must follow, since it fills the
 * container and then builds the objects that work on it. From then on a status enters at
 * GetStatusInfos(), is judged by the shared edge detector, and leaves as signals that the
 * communication strategy answers by asking data again. The print queue takes a longer way: a pool
 * worker reads it and its answer returns as a queued call. The remaining methods state what a
 * general printer supports, as capability answers and lists of infos types.
 */
#include "DeviceHandler.h"

#include "RibbonHandler.h"

#include "DeviceThread.h"
#include "InfosHandler.h"
#include "InfosHandlerConfig.h"
#include "ManagerLog.h"
#include "NuvRequest.h"
#include "NuvVariant.h"

#include <nuvara/settings/AllSettings.h>
#include <nuvcommon/BrandIdentity.h>
#include <nuvcommon/ChildProgram.h>
#include <nuvcommon/Utils.h>

#include <QCoreApplication>
#include <QThreadPool>

#include <mutex>
#include <utility>

using G = GenericInfos;

namespace {

void info(const QString& line)
{
    managerLog(Poco::Message::PRIO_INFORMATION, line);
}

} // namespace

// The handlers and the strategy are left to init(): the strategy receives this object as its host,
// and while a constructor runs, virtual calls such as getHardwareFamily() do not reach a derived
// class.
DeviceHandler::DeviceHandler(const DeviceOfflineInfos& infos, bool serviceRunning,
                             QMap<GenericInfos::InfosType, InfosHandler*>& /*managerHandlers*/,
                             DeviceComStrategy::ComStrategy /*strategy*/)
    : QObject(nullptr), _deviceName(infos._deviceID), _printerName(infos._name), _modelName(infos._modelName),
      _model(infos._model), _serviceRunning(serviceRunning)
{
    _infosThread = new InfosThread(infos, serviceRunning);
    _settingsThread = new SettingsThread(infos, serviceRunning);
    _statusThread = new StatusThread(infos, serviceRunning);
    // The list owns the threads and the three named pointers are only aliases for routing. Its
    // order is also the start and stop order, status first.
    _threadList = {_statusThread, _infosThread, _settingsThread};
    for (NuvThread* thread : _threadList) {
        thread->startNuvThread();
    }
    _printQueryGuard.setInterval(std::chrono::milliseconds(ChildProgram::kWaitMs));
    // Giving the query up comes first, so that an answer arriving later is ignored and the next
    // status can start a new query. It also drops a pending repeat.
    connect(&_printQueryGuard, &ManagerTimer::timeout, this, [this] {
        // lpstat did not end in time: no jobs, as for a failed run.
        stopPrintQueueQuery();
        printQueueAnswered(false);
    });
}

// The order of the teardown matters: first the print query is given up, then the helpers go, then
// the threads end, then their last answers are delivered, and only then the strategy is deleted.
// The container is a member and outlives this body, so the handlers can still receive those
// answers.
DeviceHandler::~DeviceHandler()
{
    info(QStringLiteral("Delete DeviceHandler : ") + _deviceName);
    // The answers delivered below may publish a status: no print queue
    // query is started for it any more. A query still running is given up,
    // never waited for: its lpstat may hang with the scheduler (until its own
    // time-out), and the handler goes on the GUI thread.
    _deleting = true;
    stopPrintQueueQuery();
    // It holds the container's handlers: gone before them.
    delete _ribbonHandler;
    _ribbonHandler = nullptr;
    delete _supervisionManager;
    _supervisionManager = nullptr;
    // Cleared before the threads are deleted, because answers delivered further down can still
    // reach addRequestToThread(), which takes a null pointer as the sign that the handler is going
    // away.
    _infosThread = nullptr;
    _settingsThread = nullptr;
    _statusThread = nullptr;
    // Each thread must have ended before its object is deleted, hence wait() between quit() and
    // delete. The threads are stopped one after the other, so the time this blocks is the sum of
    // their endings.
    for (NuvThread* thread : _threadList) {
        thread->prepareStop();
        thread->quit();
        thread->wait();
        delete thread;
    }
    // Emptied before the delivery below, so that a call arriving then which loops over the list,
    // such as updateServiceRunning(), finds no deleted thread. The null receiver in that delivery
    // means every object of the current thread gets its queued calls, not just those of this
    // printer.
    _threadList.clear();
    // The answers the threads sent before they ended still wait in this
    // thread's queue: delivered now, while their handlers exist, so that
    // each request is released rather than lost with its receiver.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    // Deleted after the delivery, since it is still connected to the signals and data that the
    // delivered answers can set off, and before the container it points to.
    delete _comStrategy;
    _comStrategy = nullptr;
}

// To be called once, after construction. The handlers come first because the status connection and
// the strategy both look for them in the container; a printer without a status handler gets no
// connection and so raises no status events.
void DeviceHandler::init(const DeviceOfflineInfos& infos,
                         QMap<GenericInfos::InfosType, InfosHandler*>& managerHandlers,
                         DeviceComStrategy::ComStrategy strategy)
{
    createInfosHandler(infos, managerHandlers);
    if (InfosHandler* status = _container.getInfosHandler(G::IT_StatusInfos)) {
        connect(status, &InfosHandler::newInfos, this, &DeviceHandler::GetStatusInfos);
    }
    // The communication strategy of the kind given (0 the network
    // installation's, any other the manager's), on this handler's events.
    _comStrategy = DeviceComStrategy::create(strategy, this);
    initSupportedRibbon();
    _ribbonHandler = new RibbonHandler(*this, *this);
    // It binds itself to the printer-is-managed setting, the discovery
    // record and the status.
    _supervisionManager = new DeviceSupervisionManager(*this);
}

// Fills the container in four steps: the fixed offline record, the handlers shared by the manager,
// the types configured for every printer, and last those the container creates for this printer.
void DeviceHandler::createInfosHandler(const DeviceOfflineInfos& infos,
                                       QMap<GenericInfos::InfosType, InfosHandler*>& managerHandlers)
{
    // This type must stay a FixedInfosHandler holding a DeviceOfflineInfos, because
    // getDeviceOfflineInfos() casts both without a check.
    auto* offline = new FixedInfosHandler(this, G::IT_DeviceOfflineInfos, 0);
    offline->setInfos(infos);
    _container.addInfosHandler(G::IT_DeviceOfflineInfos, offline);
    _container.addInfosHandlers(managerHandlers);
    for (const G::InfosType type :
         InfosHandlerConfig::getInfosTypeWithFilter(InfosHandlerConfig::FLAG_ALWAYS, 0)) {
        _container.addInfosHandler(
            type,
            new SettingInfosHandler(this, type, InfosHandlerConfig::getConfig(type).reAskInterval, true));
    }
    _container.createInfosHandlerFromListKey(this);
}

// Has no effect before init(), when the container does not hold the offline handler yet.
void DeviceHandler::setDeviceOfflineInfos(const DeviceOfflineInfos& infos)
{
    if (InfosHandler* offline = _container.getInfosHandler(G::IT_DeviceOfflineInfos)) {
        offline->setInfos(infos);
    }
}

// Call it only after init(): the looked-up handler is used without a null test. The reference
// leads to the record the handler holds, not to a copy.
const DeviceOfflineInfos& DeviceHandler::getDeviceOfflineInfos() const
{
    // createInfosHandler always makes this fixed handler and its record.
    const auto* offline =
        static_cast<FixedInfosHandler*>(_container.getInfosHandler(G::IT_DeviceOfflineInfos));
    return *static_cast<const DeviceOfflineInfos*>(offline->getInfos());
}

// Qt::UniqueConnection makes repeated calls harmless: without it, two registrations would emit
// firstInfosInitialized() twice for one record. Before init() there is nothing to connect to.
void DeviceHandler::registerToRequiredInitInfos()
{
    if (InfosHandler* offline = _container.getInfosHandler(G::IT_DeviceOfflineInfos)) {
        connect(offline, &InfosHandler::newInfos, this, &DeviceHandler::checkInitInfos, Qt::UniqueConnection);
    }
}

void DeviceHandler::unregisterToRequiredInitInfos()
{
    if (InfosHandler* offline = _container.getInfosHandler(G::IT_DeviceOfflineInfos)) {
        disconnect(offline, &InfosHandler::newInfos, this, &DeviceHandler::checkInitInfos);
    }
}

// Does not unregister itself, so each valid record published while registered emits the signal
// again; a listener that wants only the first must call unregisterToRequiredInitInfos().
void DeviceHandler::checkInitInfos(const GenericInfos& infos)
{
    if (infos.isValidData()) {
        emit firstInfosInitialized(_deviceName);
    }
}

// Takes the request over: it is either handed to the thread its id maps to or deleted here. The
// caller must not use the pointer afterwards.
void DeviceHandler::addRequestToThread(NuvRequest* request)
{
    DeviceThread* thread = nullptr;
    switch (requestThreadOf(request->getRequestId())) {
    case RequestThread::Settings:
        thread = _settingsThread;
        break;
    case RequestThread::Status:
        thread = _statusThread;
        break;
    case RequestThread::Infos:
        thread = _infosThread;
        break;
    }
    if (thread == nullptr) {
        // The handler is being deleted (its threads are gone): the request
        // an answer delivered meanwhile asked for is never run.
        delete request;
        return;
    }
    thread->addInfosRequest(request);
}

bool DeviceHandler::isSettingSupported(GenericInfos::InfosType type) const
{
    return _container.isInfoSupported(type);
}

// Joins the five lists as they are; a type present in two of them appears twice in the result.
QList<GenericInfos::InfosType> DeviceHandler::getSupportedInfosHandlerToCreate() const
{
    return getSupportedCommand() + getSupportedRealSetting() + getSupportedFakeSetting() +
           getSupportedQSetting() + getSupportedAskInfos();
}

void DeviceHandler::updateServiceRunning(bool running)
{
    _serviceRunning = running;
    for (NuvThread* thread : _threadList) {
        // The cast holds because the constructor puts only the infos, settings and status threads
        // in the list; another kind of NuvThread must not be added to it.
        static_cast<DeviceThread*>(thread)->newServiceStatus(running);
    }
    emit serviceRunningChange(running);
}

// The periodic check for changed settings runs only while the printer is supervised. The threads
// are told in both cases, even when there is no handler for that check.
void DeviceHandler::updatePrinterIsSupervised(bool supervised)
{
    if (InfosHandler* check = _container.getInfosHandler(G::IT_CheckSettingChanges)) {
        if (supervised) {
            check->launchReAskTimer();
        } else {
            check->stopAskTimer();
        }
    }
    for (NuvThread* thread : _threadList) {
        static_cast<DeviceThread*>(thread)->newPrinterSupervisionStatus(supervised);
    }
}

// Connected only to the status handler, which is what makes the cast to StatusInfos valid. The
// detectors run in a fixed order, so when one status brings both changes, onLamDetected() is
// emitted before onPrinterWakeUp().
void DeviceHandler::GetStatusInfos(const GenericInfos& infos)
{
    // A status delivered while the handler is being deleted only releases
    // its request: the threads it would steer are gone.
    if (_deleting) {
        return;
    }
    const auto& status = static_cast<const StatusInfos&>(infos);
    detectFlipChanged(status);
    detectLaminatorChanged(status);
    detectWakeUp(status);
    detectPrinting(status);
    detectLamFinished(status);
    detectCoverClosed(status);
    detectLamCoverClosed(status);
    detectRibbonChanged(status);
    detectFilmChanged(status);
    detectRibbonChangedAckSent(status);
    // Unlike the signals of the detectors, this one is emitted for every status, changed or not.
    emit isPrinterReady(_deviceName, status._minorState == StatusEdgeDetector::kMinorPrinterReady);
}

// Runs on wake-up, before onPrinterWakeUp() is emitted, and sets the printing mode to 1 when the
// status reports a rewrite configuration, else to 0.
void DeviceHandler::checkOnWakeUp(const StatusInfos& status)
{
    if (InfosHandler* mode = _container.getInfosHandler(G::IT_GPrintingModeSettingInfos)) {
        mode->changeInfos(NuvVariant(status.isConfigRewrite() ? 1 : 0));
    }
}

void DeviceHandler::detectFlipChanged(const StatusInfos& status)
{
    // An empty result means no change to report. A result whose value is false is still an event,
    // here a removed module, so the optional and its value must be tested separately.
    const std::optional<StatusEdgeDetector::Event> edge = _edges.flipChanged(status);
    if (!edge) {
        return;
    }
    const bool flip = edge->value;
    info("[" + _deviceName + "] -- Flip module " + (flip ? "detected" : "removed"));
    emit onFlipChanged(flip);
}

void DeviceHandler::detectLaminatorChanged(const StatusInfos& status)
{
    const std::optional<StatusEdgeDetector::Event> edge = _edges.laminatorChanged(status);
    if (!edge) {
        return;
    }
    const bool laminator = edge->value;
    info("[" + _deviceName + (laminator ? "] -- Laminator detected !!" : "] -- Laminator disapear."));
    emit onLamDetected(laminator);
}

// On wake-up the infos thread leaves its offline behaviour before the signal goes out, so that
// what the listeners then ask finds it online. The number in the log is the printer's state, 1 on
// and 0 off, the reverse of the flag passed to the thread.
void DeviceHandler::detectWakeUp(const StatusInfos& status)
{
    const std::optional<StatusEdgeDetector::Event> edge = _edges.wakeUpOrShutdown(status);
    if (!edge) {
        return;
    }
    if (edge->edge == StatusEdgeDetector::WakeUp) {
        info("[" + _deviceName + "] -- Set Online mode : 1");
        if (_infosThread != nullptr) {
            _infosThread->setOfflineBehavior(false);
        }
        checkOnWakeUp(status);
        emit onPrinterWakeUp();
    } else {
        info("[" + _deviceName + "] -- Set Offline mode : 0");
        if (_infosThread != nullptr) {
            _infosThread->setOfflineBehavior(true);
        }
        emit onPrinterShutdown();
    }
}

// The handler and the query that runs on a worker share this: the worker
// posts its answer only while the handler waits for it. The worker keeps
// it alive after the handler went.
struct DeviceHandler::PrintQueueQuery
{
    // Guards the handler pointer. The worker holds it while it tests the pointer and posts, so
    // once stopPrintQueueQuery() has cleared the pointer under the same lock, nothing more is
    // posted to the handler.
    std::mutex mutex;
    // Null once the query is given up.
    DeviceHandler* handler = nullptr;
};

// Statuses that arrive during a query share one repeat. If the first starts a query and two more
// come before its answer, the flag is set twice but a single further query follows: two runs for
// three statuses.
void DeviceHandler::detectPrinting(const StatusInfos& status)
{
    // The print queue is asked without blocking the main thread: one lpstat
    // in flight, run on a worker, its answer judged against the status
    // published last.
    _lastStatusShowsPrinting = StatusEdgeDetector::showsPrinting(status);
    if (_deleting) {
        return;
    }
    if (_printQuery) {
        // The running query may have read the queue before this status:
        // its answer alone could leave this status unjudged until the next
        // change (a print that ended meanwhile would not be seen to end).
        _printQueryAgain = true;
        return;
    }
    startPrintQueueQuery();
}

void DeviceHandler::startPrintQueueQuery()
{
    auto query = std::make_shared<PrintQueueQuery>();
    query->handler = this;
    _printQuery = query;
    // Started before the work is queued, so the time spent waiting for a free pool thread counts
    // towards the time-out as well.
    _printQueryGuard.start();
    // The printer name is copied into the task and the query is shared, so the worker needs
    // nothing from the handler, which may be deleted while lpstat runs.
    printQueuePool().start([query, printerName = _printerName] {
        // Run before the lock is taken; otherwise stopPrintQueueQuery() would have to wait for
        // lpstat on the main thread.
        const bool jobs = Utils::hasPrintingInProgress(printerName);
        std::lock_guard<std::mutex> lock(query->mutex);
        if (query->handler == nullptr) {
            return;
        }
        DeviceHandler* handler = query->handler;
        QMetaObject::invokeMethod(
            handler,
            [handler, query, jobs] {
                // Compares identities rather than testing for null: after a time-out a newer query
                // may already be running, and an old answer still in the queue must not end it or
                // stop its guard.
                if (handler->_printQuery != query) {
                    return; // given up (time-out or deletion) meanwhile
                }
                handler->_printQueryGuard.stop();
                // Cleared before a repeat starts, because startPrintQueueQuery() stores the new
                // query in the same member.
                handler->_printQuery.reset();
                if (std::exchange(handler->_printQueryAgain, false) && !handler->_deleting) {
                    handler->startPrintQueueQuery();
                }
                // This answer is judged even when a repeat has just started, and against the
                // latest status rather than the one that started the query.
                handler->printQueueAnswered(jobs);
            },
            Qt::QueuedConnection);
    });
}

QThreadPool& DeviceHandler::printQueuePool()
{
    // A few at once whatever the number of printers; lpstat ends quickly.
    // The queries that deleted handlers gave up still run: the program's
    // end waits for them (each lpstat ends, or is killed at its time-out)
    // while the application object and the logs still exist.
    static QThreadPool pool;
    // The initialiser of a static local runs once, on the first call, so the limit and the exit
    // routine are set a single time for all printers. With four threads, a fifth query waits in
    // the pool's queue.
    static const bool sized = [] {
        pool.setMaxThreadCount(4);
        qAddPostRoutine([] { pool.waitForDone(); });
        return true;
    }();
    (void)sized;
    return pool;
}

// Reached with a real answer or, after a time-out, with false. The edge detector weighs it with
// the last status and returns nothing while the printing state stays the same.
void DeviceHandler::printQueueAnswered(bool jobs)
{
    const std::optional<StatusEdgeDetector::Event> edge = _edges.onPrintJobs(jobs, _lastStatusShowsPrinting);
    if (!edge) {
        return;
    }
    if (edge->edge == StatusEdgeDetector::PrintStarted) {
        emit onPrinterPrintStarted();
    } else {
        emit onPrinterPrintFinished();
    }
}

// May be called when no query runs; it then only stops the guard and clears the repeat flag.
void DeviceHandler::stopPrintQueueQuery()
{
    _printQueryGuard.stop();
    _printQueryAgain = false;
    if (_printQuery) {
        // Its answer is no longer posted; the worker ends it on its own.
        const std::lock_guard<std::mutex> lock(_printQuery->mutex);
        _printQuery->handler = nullptr;
    }
    // Outside the block above on purpose: the lock is released first, since this may drop the last
    // reference and destroy the mutex.
    _printQuery.reset();
}

void DeviceHandler::detectLamFinished(const StatusInfos& status)
{
    if (_edges.lamPrintFinished(status)) {
        emit onLamPrintFinished();
    }
}

void DeviceHandler::detectCoverClosed(const StatusInfos& status)
{
    if (_edges.coverClosed(status)) {
        emit onPrinterCoverClose();
    }
}

void DeviceHandler::detectLamCoverClosed(const StatusInfos& status)
{
    if (_edges.lamCoverClosed(status)) {
        emit onLamCoverClose();
    }
}

// The value tells whether a ribbon is present, so taking it out also emits the signal, with false.
// detectFilmChanged() works the same way.
void DeviceHandler::detectRibbonChanged(const StatusInfos& status)
{
    if (const std::optional<StatusEdgeDetector::Event> edge = _edges.ribbonChanged(status)) {
        emit onRibbonChanged(edge->value);
    }
}

void DeviceHandler::detectFilmChanged(const StatusInfos& status)
{
    if (const std::optional<StatusEdgeDetector::Event> edge = _edges.filmChanged(status)) {
        emit onFilmChanged(edge->value);
    }
}

void DeviceHandler::detectRibbonChangedAckSent(const StatusInfos& status)
{
    if (_edges.ribbonChangedAckSent(status)) {
        emit onRibbonChangedAckSent();
    }
}

// Equipment that is standard on the printer is not an option. With the answers given in this
// class, a status showing only Ethernet yields false, while one showing only a flip module yields
// true.
bool DeviceHandler::hasOption(const StatusInfos& status)
{
    return (status.hasEthernet() && !isEthernetStandard()) || status.hasWIFI() || status.hasLam() ||
           status.hasMag() || status.hasSmart() || status.hasContactLess() ||
           (status.hasLCD() && !isLcdStandard()) || status.hasLisquel() || status.hasLock() ||
           status.hasScanner() || (status.hasFlip() && !isFlipStandard());
}

void DeviceHandler::initSupportedRibbon()
{
    // value() inserts nothing for a model the table lacks.
    _supportedRibbons = DeviceConfig::_ribbons.value(_model);
}

// 0 is the general family in the terms of DeviceComStrategyHost.
int DeviceHandler::getHardwareFamily() const
{
    return 0;
}

bool DeviceHandler::isRewriteSupported() const
{
    return false;
}

bool DeviceHandler::isRetransfer() const
{
    return false;
}

bool DeviceHandler::isEthernetStandard() const
{
    return true;
}

bool DeviceHandler::isFlipStandard() const
{
    return false;
}

bool DeviceHandler::isFlipAvailable() const
{
    return true;
}

bool DeviceHandler::hasLcdResources() const
{
    return true;
}

bool DeviceHandler::isLcdStandard() const
{
    return false;
}

// Depends on the brand and not on the printer model, as do hasContactPage(), hasHelpLinks() and
// canCheckForUpdates().
bool DeviceHandler::hasDocumentationPage() const
{
    return BrandIdentity::kHasDocAndVideos;
}

bool DeviceHandler::hasContactPage() const
{
    return BrandIdentity::kHasContactPage;
}

bool DeviceHandler::hasHelpLinks() const
{
    return BrandIdentity::kHasURL;
}

bool DeviceHandler::isPrintHeadUserReplaceable() const
{
    return true;
}

bool DeviceHandler::isMagAvailable() const
{
    return true;
}

bool DeviceHandler::isContactlessAvailable() const
{
    return true;
}

bool DeviceHandler::isContactAvailable() const
{
    return true;
}

bool DeviceHandler::isLcdAvailable() const
{
    return true;
}

// hasOption() does not consult this answer: it counts Wi-Fi whenever the status reports it.
bool DeviceHandler::isWifiAvailable() const
{
    return false;
}

bool DeviceHandler::isScannerAvailable() const
{
    return true;
}

bool DeviceHandler::isLockAvailable() const
{
    return true;
}

bool DeviceHandler::isLisquelAvailable() const
{
    return true;
}

bool DeviceHandler::hasKioskTrays() const
{
    return false;
}

bool DeviceHandler::hasSpeedMode() const
{
    return false;
}

bool DeviceHandler::hasCardOutputSide() const
{
    return false;
}

bool DeviceHandler::hasCleaning() const
{
    return true;
}

bool DeviceHandler::hasFeeder() const
{
    return true;
}

bool DeviceHandler::hasExtendedCounters() const
{
    return true;
}

bool DeviceHandler::hasMagStationGears() const
{
    return false;
}

bool DeviceHandler::hasRetransferFilm() const
{
    return false;
}

bool DeviceHandler::hasDualDeposit() const
{
    return false;
}

bool DeviceHandler::hasUvEffect() const
{
    return true;
}

bool DeviceHandler::hasAutoCleaningStart() const
{
    return false;
}

bool DeviceHandler::hasAdvancedCleaning() const
{
    return true;
}

bool DeviceHandler::hasCardInputOutput() const
{
    return true;
}

bool DeviceHandler::hasGraphicalProcessing() const
{
    return true;
}

bool DeviceHandler::hasRibbonSynchronization() const
{
    return false;
}

bool DeviceHandler::isBadgePrinter() const
{
    return false;
}

bool DeviceHandler::hasColorProfiles() const
{
    return true;
}

bool DeviceHandler::hasPrintHeadWarranty() const
{
    return true;
}

bool DeviceHandler::canCheckForUpdates() const
{
    return BrandIdentity::kHasAutoUpdate;
}

bool DeviceHandler::hasPrintingOptions() const
{
    return false;
}

bool DeviceHandler::hasPrintAreaLines() const
{
    return false;
}

int DeviceHandler::getDefaultStartPositionX() const
{
    return 0;
}

int DeviceHandler::getDefaultStartPositionY() const
{
    return 0;
}

int DeviceHandler::getDefaultVerticalLines() const
{
    return 0;
}

int DeviceHandler::getDefaultHorizontalLines() const
{
    return 0;
}

bool DeviceHandler::hasColorPresets() const
{
    return false;
}

// Must agree with hasColorPresets(): no presets, hence a count of 0.
int DeviceHandler::getBuiltInColorPresetCount() const
{
    return 0;
}

QList<DeviceHandler::TestsType> DeviceHandler::getSupportedMotorsTests()
{
    return {CardTransportMotor, UpAndDownMotor};
}

QList<DeviceHandler::TestsType> DeviceHandler::getSupportedSensorsTests()
{
    return {AllSensors, CardTransportSensors};
}

// A test can need several commands, listed in order, as UpAndDownMotor does. AllSensors has no
// entry, so value() on the map gives an empty list for it.
QHash<DeviceHandler::TestsType, QStringList> DeviceHandler::getTestsCommandsMap()
{
    return {
        {CardTransportMotor, {QStringLiteral("Mc;+;2000")}},
        {UpAndDownMotor, {QStringLiteral("Mh;-"), QStringLiteral("Mh;+")}},
        {CardTransportSensors, {QStringLiteral("Sa;p")}},
    };
}

QList<GenericInfos::InfosType> DeviceHandler::getSupportedCommand() const
{
    return {G::IT_SendCmdAdhesiveCardCleaning,
            G::IT_SendCmdAdjustMagEncod,
            G::IT_SendCmdAdvancedCleaningInfos,
            G::IT_SendCmdAdvancedDeviceInfos,
            G::IT_SendCmdAdvancedIpInfos,
            G::IT_SendCmdAdvancedSupportInfos,
            G::IT_SendCmdCardsTransportationTest,
            G::IT_SendCmdClearStatus,
            G::IT_SendCmdDisableManualInput,
            G::IT_SendCmdEject,
            G::IT_SendCmdEnableManualInput,
            G::IT_SendCmdEnableBothInput,
            G::IT_SendCmdGetInternalVersion,
            G::IT_SendCmdGetIpAddressingType,
            G::IT_SendCmdGetNetworkInfo,
            G::IT_SendCmdGetVoltage,
            G::IT_SendCmdInsert,
            G::IT_SendCmdInsertBack,
            G::IT_SendCmdInsertContact,
            G::IT_SendCmdInsertContactless,
            G::IT_SendCmdLCDCalib,
            G::IT_SendCmdMechanicalTests,
            G::IT_SendCmdMechanicalTestsLami,
            G::IT_SendCmdPrintedLines,
            G::IT_SendCmdPrintStartPosition,
            G::IT_SendCmdPrintTechnicalTestcard,
            G::IT_SendCmdReadTracks,
            G::IT_SendCmdRestartNetwork,
            G::IT_SendCmdRestartPrinter,
            G::IT_SendCmdRestorePrinter,
            G::IT_SendCmdSetDhcp,
            G::IT_SendCmdSetFeederInput,
            G::IT_SendCmdSetManualFeederInput,
            G::IT_SendCmdSetNetworkInfo,
            G::IT_SendCmdSetPKN,
            G::IT_SendCmdSetStandardOutput,
            G::IT_SendCmdTCardCleaning,
            G::IT_SendCmdUpdateFirmware,
            G::IT_SendCmdWriteTracks,
            G::IT_SendCommandCTLessScenario,
            G::IT_SendCommandInfos,
            G::IT_SendCommandSmartScenario,
            G::IT_SendFakeCommand,
            G::IT_SyncParameters};
}

// Depends on the model the handler was built with; a model without settings in the table gives an
// empty list.
QList<GenericInfos::InfosType> DeviceHandler::getSupportedRealSetting() const
{
    QList<G::InfosType> keys;
    // The table is a std::map, so its keys come in ascending order.
    for (const auto& entry : nuvara::AllSettings::ByModel(_model)) {
        // Relies on the table's keys and the InfosType enumerators sharing the same numbers;
        // renumbering either side would attach settings to the wrong type.
        keys.append(static_cast<G::InfosType>(entry.first));
    }
    return keys;
}

QList<GenericInfos::InfosType> DeviceHandler::getSupportedFakeSetting() const
{
    return {G::IT_CardErrorTraySettingInfos, G::IT_CardInputTraySettingInfos,
            G::IT_CardOutputTraySettingInfos, G::IT_SleepModeSettingInfos, G::IT_StandBySettingInfos};
}

QList<GenericInfos::InfosType> DeviceHandler::getSupportedQSetting() const
{
    return {G::IT_Color_GApplyConfigOnBothPanelsSettingInfos, G::IT_GraphicalTestCardSettingInfos};
}

// The status type matters most here: init() connects GetStatusInfos() to its handler, and without
// that handler none of the printer's events are detected.
QList<GenericInfos::InfosType> DeviceHandler::getSupportedAskInfos() const
{
    return {G::IT_StatusInfos, G::IT_DeviceInfos, G::IT_RibbonInfos, G::IT_CleanInfos};
}

// Neither this list nor the three below are joined by getSupportedInfosHandlerToCreate(); whoever
// needs one has to append it. Types that the model's table already supplies would then be in the
// result twice.
QList<GenericInfos::InfosType> DeviceHandler::laminationCommands()
{
    return {G::IT_SendCmdLaminationCleaning, G::IT_SendCmdLaminationRok, G::IT_SendPseudoCmdLaminate};
}

QList<GenericInfos::InfosType> DeviceHandler::networkSettings()
{
    return {G::IT_MacAddressSettingInfos,      G::IT_HostnameSettingInfos,   G::IT_IpAdrressTypeSettingInfos,
            G::IT_IpAdrressSettingInfos,       G::IT_SubnetMaskSettingInfos, G::IT_GatewayAddressSettingInfos,
            G::IT_MulticastAddressSettingInfos};
}

QList<GenericInfos::InfosType> DeviceHandler::wifiSettings()
{
    return {G::IT_WifiSSIDSettingInfos,   G::IT_WifiSecuritySettingInfos, G::IT_WifiPassphraseSettingInfos,
            G::IT_WifiLoginSettingInfos,  G::IT_WifiPasswordSettingInfos, G::IT_WifiModeSettingInfos,
            G::IT_WifiChannelSettingInfos};
}

QList<GenericInfos::InfosType> DeviceHandler::laminationSettings()
{
    return {G::IT_EnabledLaminationSettingInfos,
            G::IT_FrontLaminationSpeed1SettingInfos,
            G::IT_BackLaminationSpeed1SettingInfos,
            G::IT_FrontLaminationTemp1SettingInfos,
            G::IT_BackLaminationTemp1SettingInfos,
            G::IT_LaminationRibbonPos1SettingInfos,
            G::IT_FrontLaminationSpeed2SettingInfos,
            G::IT_BackLaminationSpeed2SettingInfos,
            G::IT_FrontLaminationTemp2SettingInfos,
            G::IT_BackLaminationTemp2SettingInfos,
            G::IT_LaminationRibbonPos2SettingInfos,
            G::IT_LaminationApplyFirstPatch1SettingInfos,
            G::IT_LaminationApplyFirstPatch2SettingInfos,
            G::IT_LaminationAsynchronousSettingInfos,
            G::IT_LaminationRibbonType1SettingInfos,
            G::IT_LaminationRibbonType2SettingInfos,
            G::IT_LaminationMode1SettingInfos,
            G::IT_LaminationMode2SettingInfos};
}
