#include "slice/print/collect/JobDataCollectorImpl.h"

#include "TRMXService.h"
#include "TelemetryManager.h"

#include <nuvcore/Log.h>
#include <nuvcore/bundle/LifeLine.h>
#include <nuvcore/print/Global.h>
#include <nuvprn/bundle/Bundle.h>

#include <QDateTime>
#include <QThread>
#include <QThreadPool>
#include <QUrl>

#include <chrono>
#include <exception>
#include <utility>

namespace slice::print::collect {

namespace {

constexpr const char* kLogger = "NuvService";
constexpr const char* kSource = "nuvservice/slice/print/collect/JobDataCollectorImpl";

// The endpoint from the running service's properties; empty without a service.
std::string configuredEndpoint()
{
    std::string url;
    if (TRMXService* application = TRMXService::current()) {
        application->configText(JobDataCollectorImpl::kEndpointProperty, &url);
    }
    return url;
}

} // namespace

const char* const JobDataCollectorImpl::kEndpointProperty = "TRMXService.telemetryUrl";

JobDataCollectorImpl::JobDataCollectorImpl(nuvcore::transversal::IProviderTransversalObject* provider,
                                           const std::string& printerName)
    : provider_(provider), printerName_(printerName), jobStart(nuvcore::Clock::now())
{
    nuvcore::LifeLine::construct(typeid(JobDataCollectorImpl), this);
    log(Poco::Message::PRIO_DEBUG, "JobDataCollectorImpl()");
}

JobDataCollectorImpl::~JobDataCollectorImpl()
{
    nuvcore::LifeLine::startDestruct(typeid(JobDataCollectorImpl), this);
    log(Poco::Message::PRIO_DEBUG, "~JobDataCollectorImpl()");
    delete optionsBundle;
    delete pageHeaderBundle;
    nuvcore::LifeLine::destruct(typeid(JobDataCollectorImpl), this);
}

void JobDataCollectorImpl::log(int priority, const std::string& text) const
{
    nuvcore::LogMessage(kLogger, static_cast<Poco::Message::Priority>(priority), kSource, __LINE__).log()
        << "[DataCollector][" << printerName_ << "][ptr:" << static_cast<const void*>(this)
        << ", thread:" << static_cast<const void*>(QThread::currentThreadId()) << "] " << text;
}

// --- Lifecycle -------------------------------------------------------------------

void JobDataCollectorImpl::planForDelete()
{
    log(Poco::Message::PRIO_DEBUG, "planForDelete()");
    bool deleteNow = false;
    {
        std::lock_guard<std::mutex> lock(lifeLock_);
        plannedForDelete = true;
        deleteNow = !processRunning;
    }
    if (deleteNow) {
        delete this;
    }
}

void JobDataCollectorImpl::onProcessFinished()
{
    log(Poco::Message::PRIO_DEBUG, "onProcessFinished()");
    bool deleteNow = false;
    {
        std::lock_guard<std::mutex> lock(lifeLock_);
        processRunning = false;
        deleteNow = plannedForDelete;
    }
    if (deleteNow) {
        delete this;
    }
}

void JobDataCollectorImpl::sendData()
{
    log(Poco::Message::PRIO_DEBUG, "sendData()");
    if (const TelemetryManager* telemetry = TelemetryManager::getInstance();
        telemetry != nullptr && !telemetry->enabled()) {
        log(Poco::Message::PRIO_DEBUG, "telemetry disabled, do not send data");
        return;
    }
    const std::string endpoint = configuredEndpoint();
    if (endpoint.empty()) {
        log(Poco::Message::PRIO_WARNING, "no telemetry endpoint, do not send data");
        return;
    }
    // Per-job printer data goes over TLS only.
    const QUrl url(QString::fromStdString(endpoint), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != "https" || url.host().isEmpty()) {
        log(Poco::Message::PRIO_WARNING, "telemetry endpoint is not an https URL, do not send data");
        return;
    }
    {
        std::lock_guard<std::mutex> lock(lifeLock_);
        if (processRunning) {
            log(Poco::Message::PRIO_WARNING, "process already running, ignore");
            return;
        }
        processRunning = true;
    }
    {
        std::lock_guard<std::mutex> lock(dataLock_);
        endpoint_ = endpoint;
    }
    QThreadPool::globalInstance()->start([this] { mainProcess(); });
}

void JobDataCollectorImpl::mainProcess()
{
    try {
        log(Poco::Message::PRIO_DEBUG, "mainProcess()");
        stopChrono();
        QJsonObject record;
        if (fillJson(record)) {
            sendJson(record);
        }
    } catch (const std::exception& e) {
        log(Poco::Message::PRIO_WARNING, std::string("record abandoned, exception=") + e.what());
    } catch (...) {
        log(Poco::Message::PRIO_WARNING, "record abandoned, unknown exception");
    }
    onProcessFinished();
}

// --- Job chrono and counters -----------------------------------------------------

void JobDataCollectorImpl::onStartDoc()
{
    std::lock_guard<std::mutex> lock(dataLock_);
    if (!chronoArmed) {
        return;
    }
    chronoArmed = false;
    log(Poco::Message::PRIO_TRACE, "start job chrono");
    jobStart = nuvcore::Clock::now();
}

void JobDataCollectorImpl::stopChrono()
{
    std::int64_t duration = 0;
    {
        std::lock_guard<std::mutex> lock(dataLock_);
        jobDurationMs =
            std::chrono::duration_cast<std::chrono::nanoseconds>(nuvcore::Clock::now() - jobStart).count() /
            1000000;
        duration = jobDurationMs;
    }
    log(Poco::Message::PRIO_TRACE, "stop job chrono, jobDuration=" + std::to_string(duration) + "ms");
}

void JobDataCollectorImpl::incrProcessFace(bool failed)
{
    log(Poco::Message::PRIO_TRACE, std::string("incrProcessFace, failed=") + (failed ? "true" : "false"));
    std::lock_guard<std::mutex> lock(dataLock_);
    ++processedFaces;
    ++(failed ? failedFaces : succeededFaces);
}

void JobDataCollectorImpl::bump(std::int32_t& counter)
{
    std::lock_guard<std::mutex> lock(dataLock_);
    ++counter;
}

void JobDataCollectorImpl::incrFaceBitmap()
{
    bump(faceBitmaps);
}
void JobDataCollectorImpl::incrOverlay()
{
    bump(overlays);
}
void JobDataCollectorImpl::incrBlack()
{
    bump(blacks);
}
void JobDataCollectorImpl::incrSilver()
{
    bump(silvers);
}
void JobDataCollectorImpl::incrUv()
{
    bump(uvs);
}
void JobDataCollectorImpl::incrMagneticData()
{
    bump(magneticData);
}
void JobDataCollectorImpl::incrTextRectangle()
{
    bump(textRectangles);
}
void JobDataCollectorImpl::incrPassthrough()
{
    bump(passthroughs);
}

// --- Kept options and page header --------------------------------------------------

void JobDataCollectorImpl::setDefaultOptions(std::string& text)
{
    std::lock_guard<std::mutex> lock(dataLock_);
    defaultOptions = text;
}

void JobDataCollectorImpl::setOptions(nuvprn::bundle::Bundle* options)
{
    if (options == nullptr) {
        return;
    }
    nuvprn::bundle::Bundle* copy = options->clone();
    std::lock_guard<std::mutex> lock(dataLock_);
    std::swap(optionsBundle, copy);
    delete copy;
}

void JobDataCollectorImpl::setPublicDevMode(nuvprn::bundle::Bundle* pageHeader)
{
    if (pageHeader == nullptr) {
        return;
    }
    nuvprn::bundle::Bundle* copy = pageHeader->clone();
    std::lock_guard<std::mutex> lock(dataLock_);
    std::swap(pageHeaderBundle, copy);
    delete copy;
}

// --- Unexpected events -----------------------------------------------------------

std::string JobDataCollectorImpl::ueToStr(nuvcore::type::UnexpectedEventEnum event)
{
    return nuvcore::print::Global::_CstUnexpectedEventMapping.at(event);
}

std::string JobDataCollectorImpl::ueResolutionToStr(std::int32_t resolution)
{
    switch (resolution) {
    case SOLVED_BY_USER:
        return "SOLVED_BY_USER";
    case ACTION_OK:
        return "ACTION_OK";
    case ACTION_CANCEL:
        return "ACTION_CANCEL";
    case ACTION_RETRY:
        return "ACTION_RETRY";
    default:
        return "UNDEFINED";
    }
}

JobDataCollectorImpl::UEResolution
JobDataCollectorImpl::ueActionToResolution(nuvcore::type::ActionEventTypeEnum action)
{
    switch (action) {
    case nuvcore::type::ActionEventTypeEnum::OK:
        return ACTION_OK;
    case nuvcore::type::ActionEventTypeEnum::CANCEL:
        return ACTION_CANCEL;
    case nuvcore::type::ActionEventTypeEnum::RETRY:
        return ACTION_RETRY;
    }
    return UNDEFINED;
}

void JobDataCollectorImpl::addUnexpectedEvent(nuvcore::type::UnexpectedEventEnum event,
                                              nuvcore::type::print::EventType type, std::string printerName)
{
    if (printerName != printerName_) {
        return;
    }
    constexpr auto kRaised = static_cast<nuvcore::type::print::EventType>(6);
    constexpr auto kCleared = static_cast<nuvcore::type::print::EventType>(7);
    if (type == kCleared) {
        ueSetResolution(event, SOLVED_BY_USER);
        return;
    }
    if (type != kRaised) {
        return;
    }
    std::int32_t faceNo = 0;
    {
        std::lock_guard<std::mutex> lock(dataLock_);
        faceNo = processedFaces + 1;
        unexpectedEvents.push_back(
            UnexpectedEventRecord{faceNo, static_cast<std::int32_t>(event), UNDEFINED});
        if (unexpectedEvents.size() > kMaxUnexpectedEvents) {
            unexpectedEvents.pop_front();
            ++lostUnexpectedEvents;
        }
    }
    // The caller is the event manager on the job's thread: a number without
    // a name is logged as the number, the record refuses it later.
    const auto name = nuvcore::print::Global::_CstUnexpectedEventMapping.find(event);
    log(Poco::Message::PRIO_TRACE, "add unexpected event, faceNo=" + std::to_string(faceNo) + ", ue=" +
                                       (name != nuvcore::print::Global::_CstUnexpectedEventMapping.end()
                                            ? name->second
                                            : std::to_string(static_cast<std::int32_t>(event))));
}

void JobDataCollectorImpl::setUnexpectedEventAction(nuvcore::type::UnexpectedEventEnum event,
                                                    nuvcore::type::ActionEventTypeEnum action)
{
    ueSetResolution(event, ueActionToResolution(action));
}

void JobDataCollectorImpl::ueSetResolution(nuvcore::type::UnexpectedEventEnum event, UEResolution resolution)
{
    if (resolution == UNDEFINED) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(dataLock_);
        if (unexpectedEvents.empty() || unexpectedEvents.back().event != static_cast<std::int32_t>(event)) {
            return;
        }
        UnexpectedEventRecord& newest = unexpectedEvents.back();
        if (resolution == SOLVED_BY_USER && newest.resolution != UNDEFINED) {
            return;
        }
        newest.resolution = resolution;
    }
    log(Poco::Message::PRIO_TRACE, "set unexpected event resolution to " + ueResolutionToStr(resolution));
}

// --- The envelope ----------------------------------------------------------------

std::uint32_t JobDataCollectorImpl::computeValidityToken(std::uint32_t seconds)
{
    // A keyed avalanche of the seconds: every bit of the time moves about
    // half of the token's bits.
    std::uint32_t x = seconds ^ 0x4E555641u;
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return x;
}

bool JobDataCollectorImpl::fillJson(QJsonObject& record)
{
    log(Poco::Message::PRIO_DEBUG, "fillJson()");
    record.insert("version", kRecordVersion);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    record.insert("datetime", now.toString(Qt::ISODateWithMs));
    const auto seconds = static_cast<std::uint32_t>(now.toSecsSinceEpoch());
    record.insert("validity", static_cast<qint64>(computeValidityToken(seconds)));
    if (!fillDeviceInfos(record)) {
        return false;
    }
    fillJobInfos(record);
    if (!fillNuvprnOptions(record)) {
        return false;
    }
    fillNuvmanagerInfos(record);
    fillOsInfos(record);
    return true;
}

} // namespace slice::print::collect
