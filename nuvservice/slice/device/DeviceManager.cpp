// Construction, teardown, sessions and claims of a printer's device manager.

#include <nuvservice/slice/device/DeviceManager.h>

#include "slice/device/DeviceThread.h"
#include "slice/device/ServiceWork.h"
#include "slice/device/SupervisionRecord.h"
#include <nuvara/c/nuvara_rc.h>
#include <nuvara/com/Connection.h>
#include <nuvara/com/DeviceFinder.h>
#include <nuvcore/Clock.h>
#include <nuvcore/Log.h>
#include <nuvservice/slice/device/ExtendedStatusFlags.h>

#include <algorithm>
#include <chrono>

namespace slice::device {

namespace {

constexpr int kLookupTries = 3;
constexpr auto kLookupPause = std::chrono::milliseconds(250);
constexpr auto kClaimRetryPause = std::chrono::milliseconds(100);
constexpr int kWaitClaimSessionSeconds = 45;
constexpr unsigned short kForcedSession = 2; // print jobs
// The printer's hardware claim that a print job's stream raised ("Pcla;1")
// and its end gives back.
constexpr const char* kReleaseHwClaim = "Pcla;0";
constexpr std::size_t kReleaseReplySize = 8;
constexpr int kSettleCommandTimeoutMs = 5000;

} // namespace

DeviceManager::DeviceManager(const QString& name, QObject* parent)
    : DeviceManager(name, parent, [](const std::string& n) { return nuvara::DeviceFinder::findOne(n); })
{
}

DeviceManager::DeviceManager(const QString& name, QObject* parent, DeviceLookup lookup, bool withThread,
                             IRibbonTypeStore* store)
    : QObject(parent), store_(store)
{
    if (!lookup) {
        lookup = [](const std::string& n) { return nuvara::DeviceFinder::findOne(n); };
    }
    const std::string printer = name.toStdString();
    for (int attempt = 1; attempt <= kLookupTries; ++attempt) {
        nuvcore::LogMessage("NuvService", Poco::Message::PRIO_DEBUG, __FILE__, __LINE__).log()
            << "DeviceManager Ctor - Try nb. " << attempt << "/" << kLookupTries << " for '" << printer
            << "' device supervision initialization";
        const nuvara::Device found = lookup(printer);
        device_.setId(found.id());
        device_.setName(found.name());
        device_.setDisplayName(found.displayName());
        device_.setDriverName(found.driverName());
        device_.setDriverVersion(found.driverVersion());
        device_.setModel(found.model());
        device_.setSupervised(found.isSupervised());
        device_.setSrvAddress(found.getSrvAddress());
        device_.setOnline(found.isOnline());
        device_.setLink(found.link());
        device_.setUri(found.uri());
        nuvcore::Clock::sleepFor(kLookupPause);
        if (!HasEmptyURI()) {
            break;
        }
    }
    if (device_.name().empty()) {
        device_.setName(printer);
    }
    if (HasEmptyURI()) {
        nuvcore::LogMessage("NuvService", Poco::Message::PRIO_DEBUG, __FILE__, __LINE__).log()
            << "DeviceManager creation for '" << printer
            << "' device FAILED due to empty URI (_device.uri() = '" << device_.uri() << "')!";
        return;
    }
    connection_ = nuvara::Connection::build(device_, NUVARA_OPEN_MODE_DIRECT);
    if (!connection_) {
        return;
    }
    shouldBeManaged_ = true;
    if (!withThread) {
        return;
    }
    thread_ = std::make_unique<DeviceThread>(this, nullptr);
    thread_->start(QThread::InheritPriority);
}

DeviceManager::~DeviceManager()
{
    StopThread();
    if (connection_ && connection_->isOpen()) {
        connection_->close();
    }
    connection_.reset();
}

void DeviceManager::StopThread()
{
    std::lock_guard<std::mutex> guard(threadLock_);
    if (thread_) {
        thread_->requestInterruption();
        thread_->wait();
        (void)thread_->HasEnded(); // its writes seen from here on
        thread_.reset();
    }
}

void DeviceManager::RequestThreadStop()
{
    std::lock_guard<std::mutex> guard(threadLock_);
    if (thread_) {
        thread_->requestInterruption();
    }
}

bool DeviceManager::IsMontaro() const
{
    return connection_ && connection_->type() == NUVARA_TYPE_MONTARO;
}

bool DeviceManager::HasEmptyURI() const
{
    std::string uri = device_.uri();
    for (const char* prefix : {"socket://", "usb://", "model://"}) {
        if (uri.rfind(prefix, 0) == 0) {
            uri.erase(0, std::char_traits<char>::length(prefix));
            break;
        }
    }
    return uri.empty();
}

nuvara::Device DeviceManager::GetDevice() const
{
    std::shared_lock<std::shared_mutex> data(dataLock_);
    return device_;
}

std::string DeviceManager::_Prefix(const QString& clientId) const
{
    return "[" + device_.name() + "] clientId=" + clientId.toStdString() + " ";
}

void DeviceManager::_Log(int priority, const QString& clientId, const std::string& text) const
{
    nuvcore::LogMessage("NuvService", static_cast<Poco::Message::Priority>(priority), __FILE__, __LINE__)
            .log()
        << _Prefix(clientId) << text;
}

bool DeviceManager::_LinkUsable()
{
    return connection_ && (connection_->isOpen() || connection_->open());
}

void DeviceManager::_ActFor(const QString& clientId)
{
    const bool service =
        std::find(serviceClients_.begin(), serviceClients_.end(), clientId) != serviceClients_.end();
    connection_->io()->ioSetServiceQueueJobsOwned(service);
}

bool DeviceManager::Open(const QString& clientId, Opener opener)
{
    std::lock_guard<std::mutex> link(linkLock_);
    std::shared_lock<std::shared_mutex> data(dataLock_);
    if (_OfflineAfterLastAnswer()) {
        return false;
    }
    if (std::find(openClients_.begin(), openClients_.end(), clientId) == openClients_.end()) {
        openClients_.push_back(clientId);
        if (opener == Opener::Service) {
            serviceClients_.push_back(clientId);
        }
    }
    return true;
}

bool DeviceManager::Close(const QString& clientId)
{
    std::lock_guard<std::mutex> link(linkLock_);
    const auto it = std::find(openClients_.begin(), openClients_.end(), clientId);
    if (it == openClients_.end()) {
        return false;
    }
    openClients_.erase(it);
    serviceClients_.erase(std::remove(serviceClients_.begin(), serviceClients_.end(), clientId),
                          serviceClients_.end());
    if (clientId == jobClient_) {
        jobClient_.clear();
    }
    if (clientId == GetCurrentClientId()) {
        // The holder's session ends; its claim stays in the printer, but
        // nobody reads the presses of that job any more.
        std::unique_lock<std::shared_mutex> data(dataLock_);
        _EndJobHold();
    }
    return true;
}

bool DeviceManager::Claim(const QString& clientId, int session, int sessionTimeoutSeconds)
{
    std::lock_guard<std::mutex> link(linkLock_);
    if (std::find(openClients_.begin(), openClients_.end(), clientId) == openClients_.end()) {
        _Log(Poco::Message::PRIO_DEBUG, clientId, "Claim: client not registered");
        return false;
    }
    const auto sessionId = static_cast<unsigned short>(session);
    const bool forced = sessionId == kForcedSession;
    const bool montaro = IsMontaro();
    bool takesBack = false;
    if (forced && !montaro && clientId == jobClient_) {
        if (!_LinkUsable()) {
            return false;
        }
        switch (_JobClaimsAgain(clientId)) {
        case JobClaim::Holds:
            return true;
        case JobClaim::Waits:
            return false;
        case JobClaim::TakesBack:
            takesBack = true;
            break;
        }
    }
    if (!takesBack && clientId == GetCurrentClientId()) {
        return true;
    }
    // Before the link opens: a USB link opens for the service's own work
    // while CUPS hands the service a job on the printer's queue.
    if (connection_) {
        _ActFor(clientId);
    }
    if (!_LinkUsable()) {
        return false;
    }
    if (!forced && !montaro && !jobClient_.isEmpty() && clientId != jobClient_) {
        _ForgetDroppedJobSession();
    }
    int reserved = NUVARA_RC_SESSION_EBUSY;
    // A Montaro printer reserves without session numbers and never answers
    // busy: the holder's claim is kept here, only a print job takes it over.
    if (!montaro || forced || GetCurrentClientId().isEmpty()) {
        connection_->io()->ioSetSessionTimeout(sessionTimeoutSeconds);
        _RecordJobSession(forced && !montaro, sessionId);
        reserved = connection_->reservePrinter(sessionId, 0, forced);
    }
    // The Montaro family confirms a reservation with 0.
    if (reserved < 0 || (reserved == 0 && !montaro)) {
        // A claim that failed while another of our clients holds the
        // printer leaves that holder's record.
        _ForgetJobSession(forced && !montaro && GetCurrentClientId().isEmpty());
        _Log(Poco::Message::PRIO_DEBUG, clientId,
             "Claim: error session=" + std::to_string(sessionId) + " reserved=" + std::to_string(reserved) +
                 " _currentClient=" + GetCurrentClientId().toStdString());
        return false;
    }
    {
        std::lock_guard<std::mutex> current(currentClientLock_);
        currentClient_ = clientId;
    }
    _ForgetWrites();
    // A print job's claim takes over what an earlier job's release left: its
    // own release gives it back.
    if (forced) {
        _ForgetJobRelease();
    }
    {
        // What was kept belonged to the holder before.
        std::unique_lock<std::shared_mutex> data(dataLock_);
        _EndJobHold();
    }
    _Log(Poco::Message::PRIO_DEBUG, clientId, "Claim: reserved session is " + std::to_string(reserved));
    nuvara::NuvHwStatus read;
    MontaroStateBits::Block block{};
    if (_ReadStatus(false, &read, &block) == 0) {
        _StoreReadStatus(read, block);
    }
    if (forced) {
        jobClient_ = clientId;
    }
    // Only a print job claims the forced session; a press shown by the
    // claim's own read was made before the job held the printer.
    std::unique_lock<std::shared_mutex> data(dataLock_);
    jobHolds_ = forced;
    return true;
}

bool DeviceManager::_ReadFreshStatus(nuvara::NuvHwStatus* read)
{
    MontaroStateBits::Block block{};
    if (_ReadStatus(true, read, &block) != 0) {
        return false;
    }
    _NoteLinkAnswer();
    _StoreReadStatus(*read, block);
    return true;
}

void DeviceManager::_ForgetDroppedJobSession()
{
    nuvara::NuvHwStatus read;
    if (!_ReadFreshStatus(&read)) {
        return;
    }
    if (!read.isSessionFree()) {
        return;
    }
    // The link would still write as the job's session, and refuse any
    // other session's reservation because the printer does not show it. A
    // release that finds the printer free only forgets the session.
    connection_->releasePrinter(false);
}

DeviceManager::JobClaim DeviceManager::_JobClaimsAgain(const QString& clientId)
{
    nuvara::NuvHwStatus read;
    if (!_ReadFreshStatus(&read)) {
        return JobClaim::Waits;
    }
    const QString holder = GetCurrentClientId();
    // A link that came back: the printer kept the job's session.
    if (read.sessionId() == kForcedSession && holder == clientId) {
        return JobClaim::Holds;
    }
    // Another session holds the printer: the job is not to take it from it.
    if (!read.isSessionFree()) {
        _Log(Poco::Message::PRIO_DEBUG, clientId,
             "Claim: the printer is held by session " + std::to_string(read.sessionId()));
        return JobClaim::Waits;
    }
    // The printer dropped the session (it was switched off, or the session
    // ran out). The supervision takes the printer back first, as it does
    // whenever the printer answers again: its lock, and the cancel of what
    // the printer may still hold of the job. A job that took its session
    // before would keep the supervision off until its end.
    bool pending = false;
    {
        std::shared_lock<std::shared_mutex> data(dataLock_);
        pending = hwStatus_.isOn(NUVARA_ESV_OFFLINE) ||
                  (shouldBeManaged_ && hwStatus_.isOn(NUVARA_ESV_MANAGEMENT_INIT));
    }
    if (pending) {
        _Log(Poco::Message::PRIO_DEBUG, clientId,
             "Claim: the printer lost the job's session; it is taken again once the supervision has the "
             "printer back");
        return JobClaim::Waits;
    }
    return JobClaim::TakesBack;
}

bool DeviceManager::WaitClaim(const QString& clientId, int session, int waitMs)
{
    const auto start = nuvcore::Clock::now();
    const auto wait = std::chrono::milliseconds(waitMs);
    for (;;) {
        if (Claim(clientId, session, kWaitClaimSessionSeconds)) {
            return true;
        }
        nuvcore::Clock::sleepFor(kClaimRetryPause);
        if (nuvcore::Clock::now() - start >= wait) {
            return false;
        }
    }
}

bool DeviceManager::Release(const QString& clientId)
{
    std::lock_guard<std::mutex> link(linkLock_);
    const QString current = GetCurrentClientId();
    if (clientId != current || current.isEmpty()) {
        _Log(Poco::Message::PRIO_DEBUG, clientId,
             "Release: session not taken by client / _currentClient=" + current.toStdString());
        return false;
    }
    if (connection_) {
        _ActFor(clientId);
    }
    if (!_LinkUsable()) {
        return false;
    }
    // The Montaro family's reservation is the link's own and never fails.
    const bool job = clientId == jobClient_ && !IsMontaro();
    bool claimLeft = false;
    {
        std::unique_lock<std::shared_mutex> data(dataLock_);
        if (connection_->releasePrinter(false) < 0) {
            data.unlock();
            _Log(Poco::Message::PRIO_DEBUG, clientId, "Release: error releasing session");
            if (job) {
                _OweJobRelease(clientId);
            }
            return false;
        }
        {
            std::lock_guard<std::mutex> lock(currentClientLock_);
            currentClient_.clear();
        }
        if (clientId == jobClient_) {
            jobClient_.clear();
        }
        _ForgetWrites();
        _EndJobHold();
        nuvara::NuvHwStatus read;
        MontaroStateBits::Block block{};
        if (_ReadStatus(false, &read, &block) == 0) {
            nuvara::_get_esv_ref(read) = hwStatus_.esv();
            _KeepPresses(read, &linkPresses_);
            hwStatus_ = read;
            montaroBlock_ = block;
            claimLeft = job && read.isOn(NUVARA_INF_CLAIM);
        }
    }
    _ForgetJobSession(true);
    _Log(Poco::Message::PRIO_DEBUG, clientId, "Release: session released");
    if (claimLeft) {
        _OweJobRelease(clientId);
    } else if (job && clientId == owingJob_) {
        _ForgetJobRelease();
    }
    return true;
}

void DeviceManager::_OweJobRelease(const QString& job)
{
    owingJob_ = job;
    owesJobRelease_ = true;
    _Log(Poco::Message::PRIO_WARNING, job,
         "Release: the printer did not take the whole of the job's release; the rest is given once it takes "
         "data again");
}

void DeviceManager::_ForgetJobRelease()
{
    owingJob_.clear();
    owesJobRelease_ = false;
}

bool DeviceManager::SettleJobRelease()
{
    std::lock_guard<std::mutex> link(linkLock_);
    if (!owesJobRelease_) {
        return true;
    }
    const QString holder = GetCurrentClientId();
    if ((!holder.isEmpty() && holder != owingJob_) || !connection_) {
        return false;
    }
    const ServiceWork own(*connection_->io());
    if (!_LinkUsable()) {
        return false;
    }
    nuvara::NuvHwStatus read;
    if (!_ReadFreshStatus(&read)) {
        return false;
    }
    // The printer still holds the job's session unless it timed it out;
    // another program's session is left to it until it ends.
    const bool jobsSession = read.sessionId() == kForcedSession;
    if (!jobsSession && !read.isSessionFree()) {
        _Log(Poco::Message::PRIO_DEBUG, owingJob_,
             "SettleJobRelease: the printer is held by session " + std::to_string(read.sessionId()));
        return false;
    }
    // The job's session is the link's again, so that the claim's release
    // goes under it: the printer shows it, nothing is sent for it. A session
    // the printer dropped is forgotten by the link, which would otherwise
    // still write as that session.
    if (jobsSession ? connection_->reservePrinter(kForcedSession, 0, true) != kForcedSession
                    : connection_->releasePrinter(false) < 0) {
        return false;
    }
    if (read.isOn(NUVARA_INF_CLAIM)) {
        char reply[kReleaseReplySize] = {};
        const int sent =
            connection_->sendCommand(kReleaseHwClaim, reply, sizeof reply, kSettleCommandTimeoutMs);
        if (sent <= 0) {
            _Log(Poco::Message::PRIO_DEBUG, owingJob_,
                 "SettleJobRelease: the printer did not take the claim's release: " + std::to_string(sent));
            return false;
        }
    }
    if (jobsSession) {
        std::unique_lock<std::shared_mutex> data(dataLock_);
        const int released = connection_->releasePrinter(false);
        if (released < 0) {
            data.unlock();
            _Log(Poco::Message::PRIO_DEBUG, owingJob_,
                 "SettleJobRelease: the printer did not take the session's release: " +
                     std::to_string(released));
            return false;
        }
    }
    if (holder == owingJob_) {
        std::lock_guard<std::mutex> lock(currentClientLock_);
        currentClient_.clear();
    }
    if (jobClient_ == owingJob_) {
        jobClient_.clear();
    }
    _ForgetWrites();
    {
        std::unique_lock<std::shared_mutex> data(dataLock_);
        _EndJobHold();
    }
    _ForgetJobSession(true);
    _ReadFreshStatus(&read);
    _Log(Poco::Message::PRIO_INFORMATION, owingJob_,
         "SettleJobRelease: the job's release given to the printer");
    _ForgetJobRelease();
    return true;
}

QString DeviceManager::GetCurrentClientId() const
{
    std::lock_guard<std::mutex> lock(currentClientLock_);
    return currentClient_;
}

std::uint16_t DeviceManager::GetCurrentSession() const
{
    std::shared_lock<std::shared_mutex> data(dataLock_);
    return hwStatus_.sessionId();
}

bool DeviceManager::ResetCom()
{
    std::lock_guard<std::mutex> link(linkLock_);
    if (!connection_ || connection_->releasePrinter(true) < 0) {
        return false;
    }
    _ForgetJobSession(true);
    return true;
}

void DeviceManager::_RecordJobSession(bool jobSession, unsigned short session)
{
    // Recorded before the printer is asked: a service killed at any moment
    // of the job leaves the record of a session that may be held.
    if (jobSession) {
        recordsJobSession_ = true;
        SupervisionRecord::WriteJobSession(GetName(), session);
    }
}

bool DeviceManager::TakeBackJobSession(bool* gaveBack, bool* endedInJob)
{
    *gaveBack = false;
    if (endedInJob != nullptr) {
        *endedInJob = false;
    }
    std::lock_guard<std::mutex> link(linkLock_);
    if (recordsJobSession_) {
        return true;
    }
    const unsigned short recorded = SupervisionRecord::JobSession(GetName());
    if (recorded == 0) {
        return true;
    }
    if (!connection_) {
        return false;
    }
    const ServiceWork own(*connection_->io());
    if (!_LinkUsable()) {
        return false;
    }
    nuvara::NuvHwStatus read;
    MontaroStateBits::Block block{};
    if (_ReadStatus(false, &read, &block) != 0) {
        return false;
    }
    _StoreReadStatus(read, block);
    if (endedInJob != nullptr) {
        *endedInJob = true;
    }
    if (read.sessionId() == recorded) {
        if (connection_->releasePrinter(true) < 0) {
            _Log(Poco::Message::PRIO_WARNING, QString(),
                 "TakeBackJobSession: the printer kept session " + std::to_string(recorded));
            return false;
        }
        _Log(Poco::Message::PRIO_INFORMATION, QString(),
             "TakeBackJobSession: session " + std::to_string(recorded) +
                 " of a print job of the service's last run given back");
        *gaveBack = true;
    }
    SupervisionRecord::RemoveJobSession(GetName());
    return true;
}

void DeviceManager::_ForgetJobSession(bool jobSession)
{
    if (jobSession) {
        SupervisionRecord::RemoveJobSession(GetName());
    }
}

bool DeviceManager::EndClientSession()
{
    std::lock_guard<std::mutex> link(linkLock_);
    const QString holder = GetCurrentClientId();
    if (holder.isEmpty() || !connection_) {
        return false;
    }
    const ServiceWork own(*connection_->io());
    if (!_LinkUsable()) {
        return false;
    }
    if (connection_->releasePrinter(true) < 0) {
        _Log(Poco::Message::PRIO_WARNING, holder, "EndClientSession: the printer kept the session");
        return false;
    }
    _ForgetJobSession(true);
    {
        std::lock_guard<std::mutex> lock(currentClientLock_);
        currentClient_.clear();
    }
    _ForgetWrites();
    {
        std::unique_lock<std::shared_mutex> data(dataLock_);
        _EndJobHold();
    }
    _Log(Poco::Message::PRIO_INFORMATION, holder, "EndClientSession: session ended with the service");
    return true;
}

} // namespace slice::device
