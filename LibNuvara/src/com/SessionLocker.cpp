/*
 * Reserves a session in the constructor and releases it in the destructor, with _reserved
 * recording whether this object made the reservation. Failures go to the log and into _errorCode,
 * so the owner has to ask isReserved() or errorCode() before relying on the session.
 */
#include "com/SessionLocker.h"

#include <nuvara/c/nuvara_rc.h>
#include <nuvara/com/NuvConnection.h>
#include <nuvara/com/io/NuvConnectionIo.h>

#include <nuvcore/Log.h>

namespace nuvara {

namespace {

constexpr const char* kLogger = "LibNuvara";

} // namespace

SessionLocker::SessionLocker(NuvConnection& connection, int sessionId, int timeoutMs)
    : SessionLocker(*connection.nuvIo(), sessionId, timeoutMs)
{
}

SessionLocker::SessionLocker(NuvConnectionIo& io, int sessionId, int timeoutMs) : _io(io)
{
    // Both conditions leave _reserved false, so the destructor does not release a session that an
    // outer holder still uses.
    if (!_io.ioUseSessionManagement() || _io.ioIsReserved()) {
        return;
    }
    const int rc = _io.ioReservePrinter(static_cast<unsigned short>(sessionId), timeoutMs, false);
    if (rc <= 0) {
        NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "SessionLocker/" << _io.name() << ": "
                                                    << "Session reservation failed. rc=" << rc;
        // A failure must never read as success to the locker's owner.
        _errorCode = rc < 0 ? rc : NUVARA_RC_SESSION_FAILED;
        return;
    }
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "SessionLocker/" << _io.name() << ": "
                                                << "Reserved sessionId=" << _io.ioCurrentSession();
    _reserved = true;
}

SessionLocker::~SessionLocker()
{
    if (!_reserved) {
        return;
    }
    // Read before the release, because the log line reports the id that was held.
    const unsigned short id = _io.ioCurrentSession();
    const int rc = _io.ioReleasePrinter(false);
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "SessionLocker/" << _io.name() << ": "
                                                << "Session release. sessionId=" << id << ", rc=" << rc;
}

bool SessionLocker::isReserved() const
{
    // Asks the channel and not _reserved, so a session held before construction counts too.
    if (_io.ioUseSessionManagement()) {
        return _io.ioIsReserved();
    }
    return true;
}

int SessionLocker::errorCode() const
{
    return _errorCode;
}

} // namespace nuvara
