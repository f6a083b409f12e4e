// Printer sessions of the text-protocol channel: "Psid;<id>;<seconds>"
// reserves the printer, "Psid;0;<seconds>" gives it back, and the printer shows
// the session that holds it in every status block.

#include <nuvara/com/io/NuvConnectionIo.h>

#include "com/cups/CupsUtils.h"
#include <nuvara/c/nuvara_rc.h>
#include <nuvara/utils/Timeout.h>
#include <nuvcore/Clock.h>

#include "com/io/IoLog.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

namespace nuvara {

namespace {

constexpr int kStatusReadMs = 5000;
constexpr int kReleaseStatusReadMs = 30000;
constexpr int kConfirmationMs = 5000;
constexpr int kCommandMs = 5000;
constexpr std::size_t kCommandSize = 48;
// Used only as array bounds, which clang counts as no use.
[[maybe_unused]] constexpr std::size_t kReplySize = 48;
constexpr auto kPollInterval = std::chrono::milliseconds(10);

} // namespace

bool NuvConnectionIo::ioUseSessionManagement() const
{
    return ioIsSessionManagementOn() && ioIsReadStatusEnabled();
}

void NuvConnectionIo::ioSetSessionManagementOn(bool on, bool forgetSession)
{
    ConnectionIo::ioSetSessionManagementOn(on, forgetSession);
    if (forgetSession && !on) {
        _session = 0;
        _pendingSession = 0;
    }
}

bool NuvConnectionIo::ioIsReserved() const
{
    return _session != 0;
}

unsigned short NuvConnectionIo::ioCurrentSession() const
{
    return _session;
}

int NuvConnectionIo::ioInternalReservePrinter(unsigned short sessionId, bool force, bool retry)
{
    if (!force && !ioUseSessionManagement()) {
        return NUVARA_RC_SESSION_DISABLED;
    }
    if (ioReadStatus(kStatusReadMs) < 0) {
        return NUVARA_RC_PRINTER_ENOCOM;
    }
    if (sessionId == 0) {
        return NUVARA_RC_SESSION_FAILED;
    }
    if (retry && cachedSession() == sessionId) {
        NUV_IO_LOG(PRIO_TRACE, "ioInternalReservePrinter")
            << "session " << sessionId << " was already reserved in last attempt";
        _session = sessionId;
        return sessionId;
    }
    const unsigned short before = cachedSession();

    if (sessionId != kPrintJobSession) {
        // A job that CUPS is sending to this printer owns it until it ends;
        // the service's own work gets past a job that the service prints.
        const std::string queue = CupsUtils::findName(name());
        if (!queue.empty() && CupsUtils::jobKeepsOff(queue, ioServiceQueueJobsOwned())) {
            return NUVARA_RC_PRINTER_EBUSY;
        }
    }
    // From the reservation's write to the reading of its "OK" (the print
    // queue asked before, so that a slow scheduler keeps nobody waiting):
    // another connection's command written meanwhile would get that "OK".
    const std::shared_ptr<void> exchange = holdExchange();

    bool sessionFree = false;
    {
        std::lock_guard<std::mutex> lock(_statusMutex);
        sessionFree = _status.isSessionFree();
    }
    if (!sessionFree && before != _pendingSession) {
        if (!force) {
            NUV_IO_LOG(PRIO_TRACE, "ioInternalReservePrinter")
                << "printer already busy by session " << before;
            return NUVARA_RC_SESSION_EBUSY;
        }
        NUV_IO_LOG(PRIO_DEBUG, "ioInternalReservePrinter")
            << "session not available and force enabled, forcing session reservation";
    }

    // Written raw, so framed here; its reply is read by the status reads below.
    char command[kCommandSize];
    const int length = std::snprintf(command, sizeof command, "\x1bPsid;%d;%d\r", static_cast<int>(sessionId),
                                     ioSessionTimeout());
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof command) {
        return NUVARA_RC_EUNDEFINED;
    }
    // A forced reservation must get past the write's own session check.
    const bool managementWasOn = ioIsSessionManagementOn();
    if (force) {
        ioSetSessionManagementOn(false, false);
    }
    const int written = ioWrite(command, static_cast<std::size_t>(length), kCommandMs);
    if (force) {
        ioSetSessionManagementOn(managementWasOn, false);
    }
    if (written < 0) {
        return written;
    }
    if (written != length) {
        return NUVARA_RC_EUNDEFINED;
    }

    _session = 0;
    _pendingSession = 0;
    // The first read takes the command's own reply; later ones ask the
    // printer for its status until the session it shows changes.
    const Timeout confirmation(kConfirmationMs);
    unsigned short seen = before;
    for (;;) {
        if (ioReadStatus(kStatusReadMs) >= 0) {
            seen = cachedSession();
            if (seen != before) {
                break;
            }
        }
        if (confirmation.remainingMs() <= 0) {
            NUV_IO_LOG(PRIO_ERROR, "ioInternalReservePrinter")
                << "reserve failed, unable to reserve printer after " << confirmation.elapsedMs() << "ms";
            return NUVARA_RC_SESSION_FAILED;
        }
        nuvcore::Clock::sleepFor(kPollInterval);
    }

    // The printer may show a session for a moment that another program wins
    // right after: the id must hold over two reads in a row.
    nuvcore::Clock::sleepFor(kPollInterval);
    ioReadStatus(kStatusReadMs);
    unsigned short last = cachedSession();
    bool held = seen == sessionId && last == sessionId;
    if (!held && last == sessionId) {
        nuvcore::Clock::sleepFor(kPollInterval);
        ioReadStatus(kStatusReadMs);
        last = cachedSession();
        held = last == sessionId;
    }
    if (!held) {
        NUV_IO_LOG(PRIO_TRACE, "ioInternalReservePrinter") << "printer already busy by session " << last;
        return NUVARA_RC_SESSION_EBUSY;
    }

    NUV_IO_LOG(PRIO_TRACE, "ioInternalReservePrinter") << "session " << sessionId << " reserved";
    _session = sessionId;
    _pendingSession = 0;
    if (ioIsUsb()) {
        // Over USB the printer's "OK" to the command is still waiting to be read.
        char reply[kReplySize] = {};
        const int rc = ioRead(reply, sizeof reply - 1, 1000);
        if (rc == 2 && std::strcmp(reply, "OK") == 0) {
            NUV_IO_LOG(PRIO_TRACE, "ioInternalReservePrinter") << "session reservation reply received";
        } else {
            NUV_IO_LOG(PRIO_DEBUG, "ioInternalReservePrinter")
                << "session reserved in the printer status but OK reply not received, rc=" << rc;
        }
    }
    return sessionId;
}

int NuvConnectionIo::ioReleasePrinter(bool force)
{
    if (!force && !ioUseSessionManagement()) {
        return NUVARA_RC_SESSION_DISABLED;
    }
    const unsigned short toRelease = _session != 0 ? _session : _pendingSession;
    if (!force && toRelease == 0) {
        return 0;
    }

    const int readRc = ioReadStatus(kReleaseStatusReadMs);
    if (readRc < 0) {
        NUV_IO_LOG(PRIO_ERROR, "ioReleasePrinter")
            << "failed to release session sessionToRelease=" << toRelease
            << ", readStatus failed with rc=" << readRc;
        if (_session != 0) {
            _pendingSession = _session;
        }
        _session = 0;
        return NUVARA_RC_PRINTER_ENOCOM;
    }

    bool sessionFree = false;
    unsigned short printerSession = 0;
    {
        std::lock_guard<std::mutex> lock(_statusMutex);
        sessionFree = _status.isSessionFree();
        printerSession = _status.sessionId();
    }
    if (sessionFree) {
        _session = 0;
        _pendingSession = 0;
        return 0;
    }
    if (!force && printerSession != toRelease) {
        NUV_IO_LOG(PRIO_ERROR, "ioReleasePrinter")
            << "failed to release session sessionToRelease=" << toRelease
            << ", another session is reserved _status.session=" << printerSession;
        _session = 0;
        _pendingSession = 0;
        return NUVARA_RC_SESSION_ETIMEOUT;
    }

    char command[kCommandSize];
    std::snprintf(command, sizeof command, "Psid;%d;%d", 0, ioSessionTimeout());
    char reply[kReplySize] = {};
    const bool managementWasOn = ioIsSessionManagementOn();
    if (force) {
        ioSetSessionManagementOn(false, false);
    }
    const int rc = ioSendCommand(command, reply, sizeof reply, kCommandMs);
    if (force) {
        ioSetSessionManagementOn(managementWasOn, false);
    }
    if (rc >= 0 && std::strcmp(reply, "OK") == 0) {
        _session = 0;
        _pendingSession = 0;
        ioReadStatus(kReleaseStatusReadMs);
        return 0;
    }
    NUV_IO_LOG(PRIO_ERROR, "ioReleasePrinter")
        << "failed to release session sessionToRelease=" << toRelease << ", send command failed rc=" << rc;
    if (_session != 0) {
        _pendingSession = _session;
    }
    _session = 0;
    return rc < -1 ? rc : NUVARA_RC_EUNDEFINED;
}

} // namespace nuvara
