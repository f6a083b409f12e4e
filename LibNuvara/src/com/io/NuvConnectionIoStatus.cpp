// The status cache of the text-protocol channel: every reply carries the
// printer's status block after its text.

#include <nuvara/com/io/NuvConnectionIo.h>

#include <nuvara/c/nuvara_rc.h>
#include <nuvara/com/NuvDeviceState.h>
#include <nuvara/com/io/CommandMask.h>
#include <nuvcore/Clock.h>

#include "com/io/IoLog.h"

#include <chrono>
#include <climits>
#include <cstring>

namespace nuvara {

namespace {

constexpr const char* kLogger = "LibNuvara";
constexpr std::size_t kStatusRequestReplySize = 256;
constexpr std::size_t kStatusEnableReplySize = 128;

std::int64_t monotonicMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(nuvcore::Clock::now().time_since_epoch()).count();
}

} // namespace

unsigned short NuvConnectionIo::cachedSession() const
{
    std::lock_guard<std::mutex> lock(_statusMutex);
    return _status.sessionId();
}

void NuvConnectionIo::logStatusChange()
{
    std::string text = _status.toString(false);
    if (text != _lastStatusText) {
        NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "Status changed to: " << text;
        _lastStatusText = std::move(text);
    }
}

int NuvConnectionIo::ioSetStatus(const char* data, long long size)
{
    std::lock_guard<std::mutex> lock(_statusMutex);
    if (data == nullptr) {
        _statusRc = NUVARA_RC_EUNDEFINED;
        return NUVARA_RC_EUNDEFINED;
    }
    if (size < 0) {
        _statusRc = size < INT_MIN ? INT_MIN : static_cast<int>(size);
        return _statusRc;
    }
    const auto chunk = static_cast<std::size_t>(size);
    const std::size_t length = strnlen(data, chunk);
    if (length == chunk) {
        NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
            << "ioSetStatus: invalid data, str end not found, size=" << size;
        // The command this answers is not known here; a secret the reply
        // lists is masked all the same.
        const std::string shown = maskReply({}, std::string_view(data, chunk));
        nuvcore::LogMessage(kLogger, Poco::Message::PRIO_DEBUG, __FILE__, __LINE__)
            .dump("ioSetStatus: invalid data, str end not found, data=", shown.data(), shown.size());
    }
    if (length + 4 >= chunk) {
        // No room for a status block after the text, its NUL and the two
        // bytes that follow it.
        if (ioIsReadStatusEnabled()) {
            _statusRc = NUVARA_RC_PRINTER_NOSTATUS;
            ioSetReadStatusEnabled(false);
        }
        return 0;
    }
    // Decoded into a copy: a block refused half-way must not leave half of
    // its words in the cache.
    NuvHwStatus decoded = _status;
    if (!decoded.setData(data + length + 3, static_cast<unsigned long>(chunk - length - 3))) {
        _statusRc = NUVARA_RC_EUNDEFINED;
        return NUVARA_RC_EUNDEFINED;
    }
    _status = decoded;
    _statusRc = 0;
    _statusUpdatedAt = monotonicMs();
    ioSetReadStatusEnabled(true);
    logStatusChange();
    return 0;
}

bool NuvConnectionIo::ioSetStatusHex(const char* hex, const char* session, int rc)
{
    std::lock_guard<std::mutex> lock(_statusMutex);
    if (rc < 0) {
        _statusRc = rc;
        return true;
    }
    NuvHwStatus decoded = _status;
    if (!decoded.setDataHex(hex, session, _isKivra)) {
        // Not a status text: the cache keeps its words and is not refreshed.
        _statusRc = NUVARA_RC_EUNDEFINED;
        return false;
    }
    _status = decoded;
    _statusRc = 0;
    _statusUpdatedAt = monotonicMs();
    logStatusChange();
    return true;
}

bool NuvConnectionIo::ioIsStatusUpToDate() const
{
    std::lock_guard<std::mutex> lock(_statusMutex);
    return _statusUpdatedAt != 0 && monotonicMs() - _statusUpdatedAt < kStatusFreshMs;
}

const NuvHwStatus& NuvConnectionIo::ioGetCachedStatus() const
{
    return _status;
}

int NuvConnectionIo::ioCopyCachedStatus(NuvHwStatus* out)
{
    if (out == nullptr) {
        return NUVARA_RC_EPARAMS;
    }
    std::lock_guard<std::mutex> lock(_statusMutex);
    const std::uint32_t esv = out->esv();
    *out = _status;
    _get_esv_ref(*out) = esv;
    if (_statusRc != 0) {
        return _statusRc;
    }
    const std::int64_t age = monotonicMs() - _statusUpdatedAt;
    return age > INT_MAX ? INT_MAX : static_cast<int>(age);
}

const std::int64_t& NuvConnectionIo::ioStatusUpdatedAt() const
{
    return _statusUpdatedAt;
}

int NuvConnectionIo::ioReadStatus(int timeoutMs)
{
    NUV_IO_LOG(PRIO_TRACE, "ioReadStatus") << "refreshing status";
    const int rc = ioInternalRead(_reply, sizeof _reply, timeoutMs);
    if (rc < 0) {
        return rc;
    }
    if (!_readStatusEnabled) {
        return NUVARA_RC_PRINTER_NOSTATUS;
    }
    {
        // A block that came but could not be used refreshed nothing.
        std::lock_guard<std::mutex> lock(_statusMutex);
        if (_statusRc < 0) {
            return _statusRc;
        }
    }
    return rc;
}

bool NuvConnectionIo::ioIsReadStatusEnabled() const
{
    return _readStatusEnabled && !ioIsKivra();
}

void NuvConnectionIo::ioSetReadStatusEnabled(bool enabled)
{
    if (enabled != _readStatusEnabled) {
        NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
            << "isReadStatusEnabled is changing: " << _readStatusEnabled << " -> " << enabled;
        _readStatusEnabled = enabled;
    }
}

int NuvConnectionIo::ioStatusEnable()
{
    if (ioIsKivra()) {
        return NUVARA_RC_EUNSUPPORTED;
    }
    // The printer that sends no status cannot confirm any session either.
    const bool previous = ioIsSessionManagementOn();
    ioSetSessionManagementOn(false, false);
    char reply[kStatusEnableReplySize];
    const int rc = ioSendCommand("Pps;1", reply, sizeof reply, 30000);
    ioSetSessionManagementOn(previous, false);
    if (rc < 0) {
        return rc;
    }
    return std::strcmp(reply, "OK") == 0 ? 0 : NUVARA_RC_EUNDEFINED;
}

int NuvConnectionIo::ioSendStatusRequest(int timeoutMs)
{
    char reply[kStatusRequestReplySize] = {};
    const int rc = ioSendCommand("Rpst", reply, sizeof reply, timeoutMs);
    ioSetStatusHex(reply, "0", rc);
    return rc;
}

int NuvConnectionIo::ioReadState(MajorState* major, MinorState* minor, int timeoutMs)
{
    if (ioIsKivra()) {
        if (major != nullptr) {
            *major = MajorState::OFF;
        }
        if (minor != nullptr) {
            *minor = MinorState::PRINTER_STATUS_DISABLED;
        }
        return NUVARA_RC_EUNSUPPORTED;
    }
    const int rc = ioReadStatus(timeoutMs);
    NuvDeviceState state;
    {
        std::lock_guard<std::mutex> lock(_statusMutex);
        if (rc >= 0) {
            _status.set(NUVARA_ESV_OFFLINE, false);
            _status.set(NUVARA_ESV_SUPERVISED, true);
            _status.set(NUVARA_ESV_STATUS_DISABLED, !ioIsReadStatusEnabled());
        } else if (rc == NUVARA_RC_PRINTER_NOSTATUS) {
            _status.set(NUVARA_ESV_STATUS_DISABLED, true);
        } else {
            _status.set(NUVARA_ESV_STATUS_DISABLED, false);
            _status.set(NUVARA_ESV_OFFLINE, true);
        }
        state.setIoStatus(rc);
        state.setHwStatus(_status);
    }
    if (major != nullptr) {
        *major = state.majorState();
    }
    if (minor != nullptr) {
        *minor = state.minorState();
    }
    return 0;
}

} // namespace nuvara
