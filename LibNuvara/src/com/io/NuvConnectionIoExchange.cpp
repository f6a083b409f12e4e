// Framing, writing and reading of the text command protocol.

#include "com/io/StepTime.h"
#include <nuvara/com/io/CommandMask.h>
#include <nuvara/com/io/NuvConnectionIo.h>
#include <nuvara/com/usb/NuvServiceFlag.h>

#include "com/SessionLocker.h"
#include <nuvara/c/nuvara_rc.h>
#include <nuvara/utils/Timeout.h>
#include <nuvcore/Clock.h>

#include "com/io/IoLog.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <climits>
#include <cstring>
#include <new>
#include <thread>

namespace nuvara {

namespace {

constexpr char kEsc = 0x1B;
constexpr char kCr = 0x0D;
constexpr std::size_t kCommandsReplySize = 1024;
constexpr std::size_t kAcknowledgeSize = 128;
constexpr auto kPollInterval = std::chrono::milliseconds(10);
constexpr auto kSynchroDelay = std::chrono::milliseconds(50);

bool isBlank(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

} // namespace

int NuvConnectionIo::ioRead(char* buf, std::size_t max, int timeoutMs)
{
    const Timeout timeout(timeoutMs);
    if (timeout.remainingMs() <= 0) {
        return NUVARA_RC_ETIMEOUT;
    }
    if (buf == nullptr || max == 0) {
        NUV_IO_LOG(PRIO_ERROR, "ioRead")
            << "bad arguments: buf=" << static_cast<const void*>(buf) << " maxSize=" << max;
        return NUVARA_RC_EPARAMS;
    }
    NUV_IO_LOG(PRIO_TRACE, "ioRead") << "maxSize=" << max << ", timeout="
                                     << "Timeout(" << *timeout << "ms)";
    int rc = 0;
    for (;;) {
        rc = ioInternalRead(buf, max, stepTime(timeout));
        if (rc < 0 || (rc > 0 && buf[0] != '\0')) {
            break;
        }
        // Nothing, or a chunk that begins with NUL: not a reply.
        if (timeout.remainingMs() <= 0) {
            rc = NUVARA_RC_ETIMEOUT;
            break;
        }
        nuvcore::Clock::sleepFor(kPollInterval);
    }
    NUV_IO_LOG(PRIO_TRACE, "ioRead") << "n=" << rc;
    return rc;
}

int NuvConnectionIo::ioWrite(const char* buf, std::size_t n, int timeoutMs)
{
    return ioWriteExt(buf, n, true, false, timeoutMs);
}

int NuvConnectionIo::ioWriteExt(const char* buf, std::size_t n, bool sendNullByte, bool allowNullByteFailure,
                                int timeoutMs)
{
    const Timeout timeout(timeoutMs);
    if (timeout.remainingMs() <= 0) {
        return NUVARA_RC_ETIMEOUT;
    }
    if ((buf == nullptr && n != 0) || n > static_cast<std::size_t>(INT_MAX)) {
        NUV_IO_LOG(PRIO_ERROR, "ioWrite")
            << "bad arguments: buf=" << static_cast<const void*>(buf) << " size=" << n;
        return NUVARA_RC_EPARAMS;
    }

    if (ioUseSessionManagement()) {
        if (!ioIsStatusUpToDate()) {
            const int rc = ioReadStatus(stepTime(timeout));
            if (rc < 0) {
                return rc;
            }
        }
        // A pending session (one whose release failed) still counts as this
        // channel's own; "no pending session" does not make a free printer ours.
        const unsigned short st = cachedSession();
        if (st != _session && (_pendingSession == 0 || st != _pendingSession)) {
            if (_session == 0) {
                NUV_IO_LOG(PRIO_DEBUG, "ioWrite")
                    << "Current session is free but printer is busy by another session _status.session="
                    << st;
                return NUVARA_RC_SESSION_EBUSY;
            }
            if (st != 0) {
                NUV_IO_LOG(PRIO_TRACE, "ioWrite")
                    << "Printer is busy by another session _status.session=" << st;
                _session = 0;
                _pendingSession = 0;
                return NUVARA_RC_SESSION_EBUSY;
            }
            NUV_IO_LOG(PRIO_ERROR, "ioWrite")
                << "Unexpected session id _status.session=" << st << " but expected " << _session;
            _session = 0;
            _pendingSession = 0;
            return NUVARA_RC_SESSION_ETIMEOUT;
        }
    }

    // The service's own traffic is direct by design: it is the supervisor
    // whose lock the printer shows.
    if (!isSrvIo() && _readStatusEnabled && !_nuvara_is_running_in_nuvservice) {
        bool supervised = false;
        {
            std::lock_guard<std::mutex> lock(_statusMutex);
            supervised = _status.isOn(NUVARA_INF_PCSVC_LOCKED);
        }
        if (!supervised) {
            _supervisedWarned = false;
        } else if (!_supervisedWarned) {
            NUV_IO_LOG(PRIO_ERROR, "ioWrite")
                << "DIRECT communication mode in use, but the printer is currently supervised";
            _supervisedWarned = true;
        }
    }

    NUV_IO_LOG(PRIO_TRACE, "ioWrite") << "size=" << n << ", timeout="
                                      << "Timeout(" << *timeout << "ms)";
    if (nuvcore::Log::get("LibNuvara").passes(Poco::Message::PRIO_TRACE)) {
        const std::string shown = maskCommand(std::string_view(buf, n));
        nuvcore::LogMessage("LibNuvara", Poco::Message::PRIO_TRACE, __FILE__, __LINE__)
            .dump("ioWrite: data=", shown.data(), shown.size());
    }

    if (n == 0) {
        NUV_IO_LOG(PRIO_TRACE, "ioWrite") << "n=" << 0;
        return 0;
    }

    std::size_t done = 0;
    while (done < n) {
        const std::size_t packet = std::min(ioWritePacketSize(n - done), n - done);
        const int rc = ioInternalWrite(buf + done, packet, stepTime(timeout));
        if (rc < 0) {
            NUV_IO_LOG(PRIO_TRACE, "ioWrite") << "n=" << rc;
            return rc;
        }
        done += std::min(static_cast<std::size_t>(rc), packet);
        if (done < n && timeout.remainingMs() <= 0) {
            NUV_IO_LOG(PRIO_TRACE, "ioWrite") << "n=" << NUVARA_RC_ETIMEOUT;
            return NUVARA_RC_ETIMEOUT;
        }
    }

    int result = static_cast<int>(n);
    if (sendNullByte) {
        static const char kNul[1] = {'\0'};
        const int rc = ioInternalWrite(kNul, 1, stepTime(timeout));
        if (rc != 1) {
            if (allowNullByteFailure) {
                NUV_IO_LOG(PRIO_DEBUG, "ioWrite") << "Null byte write failed but allowed, rc=" << rc;
            } else {
                NUV_IO_LOG(PRIO_DEBUG, "ioWrite") << "Null byte write failed, rc=" << rc;
                result = rc < -1 ? rc : NUVARA_RC_EUNDEFINED;
            }
        }
    }
    NUV_IO_LOG(PRIO_TRACE, "ioWrite") << "n=" << result;
    return result;
}

std::size_t NuvConnectionIo::ioWritePacketSize(std::size_t remaining)
{
    return std::min(remaining, kMaxPacketSize);
}

int NuvConnectionIo::ioBlockingWrite(const char* buf, std::size_t n, int timeoutMs)
{
    const Timeout timeout(timeoutMs);
    if (ioGetSynchroMode() == 1) {
        const int rc = ioInternalClearPrinterReply(stepTime(timeout));
        if (rc < 0) {
            return rc;
        }
    }
    const int written = ioWrite(buf, n, stepTime(timeout));
    if (written < 0 || static_cast<std::size_t>(written) != n) {
        return written;
    }
    if (ioGetSynchroMode() == 2) {
        nuvcore::Clock::sleepFor(kSynchroDelay);
    }
    const int rc = ioRead(_reply, kAcknowledgeSize, stepTime(timeout));
    if (rc < 0) {
        return rc;
    }
    return written;
}

int NuvConnectionIo::ioSendCommand(const char* cmd, char* reply, std::size_t replyMax, int timeoutMs)
{
    return ioSendCommand(cmd, cmd != nullptr ? std::strlen(cmd) : 0, reply, replyMax, timeoutMs);
}

int NuvConnectionIo::ioSendCommand(const char* cmd, std::size_t cmdLen, char* reply, std::size_t replyMax,
                                   int timeoutMs)
{
    const Timeout timeout(timeoutMs);
    if (cmd == nullptr || reply == nullptr || replyMax == 0) {
        NUV_IO_LOG(PRIO_ERROR, "ioSendCommand")
            << "bad arguments: cmd="
            << (cmd != nullptr ? maskCommand(std::string_view(cmd, cmdLen)) : std::string("(null)"))
            << " rep=" << static_cast<const void*>(reply) << " repMaxSize=" << replyMax;
        return NUVARA_RC_EPARAMS;
    }
    if (cmdLen == 0) {
        // Nothing to send; the answer a printer gives to a command it took.
        const std::size_t count = std::min<std::size_t>(2, replyMax - 1);
        std::memcpy(reply, "OK", count);
        reply[count] = '\0';
        return static_cast<int>(count);
    }

    if (ioGetSynchroMode() == 1) {
        const int rc = ioInternalClearPrinterReply(stepTime(timeout));
        if (rc < 0) {
            return rc;
        }
    }

    std::string frame;
    try {
        frame.reserve(cmdLen + 2);
    } catch (const std::bad_alloc&) {
        NUV_IO_LOG(PRIO_ERROR, "ioSendCommand") << "error allocating " << (cmdLen + 2) << " bytes";
        return NUVARA_RC_EUNDEFINED;
    }
    if (cmd[0] != kEsc) {
        frame.push_back(kEsc);
    }
    frame.append(cmd, cmdLen);
    if (cmd[cmdLen - 1] != kCr) {
        frame.push_back(kCr);
    }

    std::memset(reply, 0, replyMax);

    int rc = ioWrite(frame.data(), frame.size(), stepTime(timeout));
    if (rc < 0 || static_cast<std::size_t>(rc) != frame.size()) {
        NUV_IO_LOG(PRIO_ERROR, "ioSendCommand")
            << "write failed with rc=" << rc << "(expected " << frame.size() << ")";
        return rc < -1 ? rc : NUVARA_RC_EUNDEFINED;
    }

    if (ioGetSynchroMode() == 2) {
        nuvcore::Clock::sleepFor(kSynchroDelay);
    }

    rc = ioRead(_reply, sizeof _reply, stepTime(timeout));
    if (rc < 0) {
        NUV_IO_LOG(PRIO_ERROR, "ioSendCommand") << "read failed with rc=" << rc;
        return rc;
    }

    // Only the bytes of this read count: the rest of the buffer holds older
    // replies.
    const std::size_t chunk = std::min(static_cast<std::size_t>(rc), sizeof _reply);
    const std::size_t textLength = strnlen(_reply, chunk);
    if (textLength == chunk && chunk < sizeof _reply) {
        // Every reply text ends with a NUL; without one the printer broke off
        // (or sent something that is not a reply). A reply that fills the whole
        // buffer is a long reply cut to the buffer instead.
        NUV_IO_LOG(PRIO_ERROR, "ioSendCommand") << "reply without end of text, n=" << rc;
        return NUVARA_RC_PRINTER_EREPLY;
    }

    const std::size_t length = std::min(textLength, replyMax - 1);
    if (length == 0) {
        return 0;
    }
    std::size_t start = 0;
    while (start < length && isBlank(_reply[start])) {
        ++start;
    }
    if (start == length) {
        start = length - 1;
    }
    std::size_t count = length - start;
    while (count > 1 && isBlank(_reply[start + count - 1])) {
        --count;
    }
    std::memcpy(reply, _reply + start, count);
    reply[count] = '\0';
    return static_cast<int>(count);
}

int NuvConnectionIo::ioSendCommands(const std::vector<std::string>& cmds, std::vector<std::string>* replies,
                                    int timeoutMs)
{
    if (replies == nullptr) {
        return NUVARA_RC_EPARAMS;
    }
    const Timeout timeout(timeoutMs);
    SessionLocker locker(*this, 0, 5000);
    if (!locker.isReserved()) {
        return locker.errorCode();
    }
    replies->clear();
    replies->resize(cmds.size());
    char reply[kCommandsReplySize];
    for (std::size_t i = 0; i < cmds.size(); ++i) {
        const int rc = ioSendCommand(cmds[i].data(), cmds[i].size(), reply, sizeof reply, stepTime(timeout));
        if (rc < 0) {
            return rc;
        }
        if (rc > 0) {
            (*replies)[i].assign(reply, static_cast<std::size_t>(rc));
        }
    }
    return static_cast<int>(std::min<std::size_t>(cmds.size(), INT_MAX));
}

int NuvConnectionIo::ioInternalClearPrinterReply(int timeoutMs)
{
    const Timeout timeout(timeoutMs);
    NUV_IO_LOG(PRIO_DEBUG, "ioInternalClearPrinterReply") << "clearing printer reply buffer";
    static const char kClear[2] = {kEsc, '\0'};
    const int written = ioWriteExt(kClear, sizeof kClear, false, false, stepTime(timeout));
    if (written != 2) {
        return written < -1 ? written : NUVARA_RC_EUNDEFINED;
    }
    for (;;) {
        const int rc = ioInternalRead(_reply, sizeof _reply, stepTime(timeout));
        if (rc <= 0 || _reply[0] == '\0') {
            return rc;
        }
        if (timeout.remainingMs() <= 0) {
            return NUVARA_RC_ETIMEOUT;
        }
        nuvcore::Clock::sleepFor(kPollInterval);
    }
}

} // namespace nuvara
