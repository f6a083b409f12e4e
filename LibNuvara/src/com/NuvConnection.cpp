#include <nuvara/com/NuvConnection.h>

#include "com/SessionLocker.h"
#include <nuvara/c/nuvara_rc.h>
#include <nuvara/com/NuvHwStatus.h>
#include <nuvara/utils/Timeout.h>
#include <nuvcore/Clock.h>

#include <nuvcore/Log.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace nuvara {

namespace {

constexpr const char* kLogger = "LibNuvara";
constexpr std::size_t kErrorManagementReplySize = 16;
constexpr int kCommandSessionMs = 5000;
constexpr int kCommandTimeoutMs = 30000;
// A printer may take minutes to restart after "Srs".
constexpr int kResetDefaultMs = 240000;
constexpr auto kResetPollPause = std::chrono::milliseconds(500);

// The reply reads as a decimal number (an optional sign, then a digit).
bool startsAsNumber(const char* reply)
{
    const char* p = reply;
    if (*p == '+' || *p == '-') {
        ++p;
    }
    return std::isdigit(static_cast<unsigned char>(*p)) != 0;
}

} // namespace

bool nuvReplyIsOk(const char* reply)
{
    return reply != nullptr && std::strcmp(reply, "OK") == 0;
}

bool nuvReplyIsErr(const char* reply)
{
    return reply != nullptr && std::strncmp(reply, "ERR", 3) == 0;
}

std::unique_ptr<NuvConnection> NuvConnection::build(std::unique_ptr<NuvConnectionIo> io)
{
    if (!io) {
        return nullptr;
    }
    return std::make_unique<NuvConnection>(std::move(io));
}

NuvConnection::NuvConnection(std::unique_ptr<NuvConnectionIo> io) : Connection(std::move(io)) {}

NuvConnection::~NuvConnection()
{
    NuvConnectionIo* channel = nuvIo();
    if (channel != nullptr && channel->ioUseSessionManagement() && channel->ioIsReserved()) {
        channel->ioReleasePrinter(false);
    }
}

nuvara_type_e NuvConnection::type() const
{
    return NUVARA_TYPE_NUVARA;
}

NuvConnectionIo* NuvConnection::nuvIo() const
{
    return static_cast<NuvConnectionIo*>(io());
}

nuvara_mark_e NuvConnection::mark()
{
    NuvConnectionIo* channel = nuvIo();
    return channel != nullptr ? channel->mark() : NUVARA_MARK_INVALIDMARK;
}

nuvara_model_e NuvConnection::model()
{
    NuvConnectionIo* channel = nuvIo();
    return channel != nullptr ? channel->model() : NUVARA_MODEL_INVALIDMODEL;
}

bool NuvConnection::_isOptionPresent(nuvara_flag_e flag)
{
    NuvHwStatus status;
    if (getStatus(&status, STATUS_MODE_CACHED, kCommandTimeoutMs) != 0) {
        return true;
    }
    return status.isOn(flag);
}

bool NuvConnection::clearPrinterErrors()
{
    char reply[8] = {};
    return sendCommand("Scs", reply, sizeof reply, kCommandTimeoutMs) > 0 && nuvReplyIsOk(reply);
}

bool NuvConnection::resetPrinter(bool skip, int timeoutMs, char* timedOut)
{
    const Timeout deadline(timeoutMs > 0 ? timeoutMs : kResetDefaultMs);
    if (timedOut != nullptr) {
        *timedOut = 0;
    }
    if (skip) {
        return false;
    }
    char reply[3] = {};
    if (sendCommand("Srs", reply, sizeof reply, kCommandTimeoutMs) != 2 || !nuvReplyIsOk(reply)) {
        return false;
    }
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "reset command sent";
    // The printer first stops answering while it restarts, then answers again.
    int phase = 0;
    while (phase != 2) {
        if (deadline.remainingMs() <= 0) {
            if (timedOut != nullptr) {
                *timedOut = 1;
            }
            return false;
        }
        if (phase == 0) {
            NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "wait for stop";
            if (getStatus(nullptr, STATUS_MODE_FRESH, kCommandTimeoutMs) != 0) {
                phase = 1;
            }
        } else {
            NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << "wait for printer ready";
            if (open() && getStatus(nullptr, STATUS_MODE_FRESH, kCommandTimeoutMs) == 0) {
                phase = 2;
            } else {
                close();
            }
        }
        nuvcore::Clock::sleepFor(kResetPollPause);
    }
    return true;
}

int NuvConnection::blockingWrite(const char* buf, std::size_t n, int timeoutMs)
{
    SessionLocker locker(*this, 0, kCommandSessionMs);
    if (!locker.isReserved()) {
        return locker.errorCode();
    }
    return nuvIo()->ioBlockingWrite(buf, n, timeoutMs);
}

int NuvConnection::sendCommands(const std::vector<std::string>& cmds, std::vector<std::string>* replies,
                                int timeoutMs)
{
    SessionLocker locker(*this, 0, kCommandSessionMs);
    if (!locker.isReserved()) {
        return locker.errorCode();
    }
    return nuvIo()->ioSendCommands(cmds, replies, timeoutMs);
}

int NuvConnection::getErrorManagement(nuvara_error_management_e* mode, int timeoutMs)
{
    if (mode == nullptr) {
        return NUVARA_RC_EPARAMS;
    }
    *mode = static_cast<nuvara_error_management_e>(-1);
    char reply[kErrorManagementReplySize] = {};
    const int rc = sendCommand("Rem;1", reply, sizeof reply, timeoutMs);
    if (rc <= 0) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "error getting error management value";
        // An empty reply carries no value: it must not read as success.
        return rc < 0 ? rc : NUVARA_RC_EUNDEFINED;
    }
    if (nuvReplyIsErr(reply)) {
        // The printer does not know the command: its refusal, not mode 0.
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "unknown error management value: " << reply;
        return NUVARA_RC_PRINTER_EREPLY;
    }
    const long value = startsAsNumber(reply) ? std::strtol(reply, nullptr, 10) : -1;
    if (value == NUVARA_EM_PRINTER || value == NUVARA_EM_SOFTWARE || value == NUVARA_EM_38) {
        *mode = static_cast<nuvara_error_management_e>(value);
        return NUVARA_RC_OK;
    }
    NUV_LOG(kLogger, Poco::Message::PRIO_ERROR) << "unknown error management value: " << reply;
    return NUVARA_RC_EUNDEFINED;
}

int NuvConnection::setErrorManagement(nuvara_error_management_e mode, int timeoutMs)
{
    if (mode != NUVARA_EM_PRINTER && mode != NUVARA_EM_SOFTWARE) {
        NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG)
            << "can't set error management value: " << static_cast<int>(mode);
        return NUVARA_RC_EUNDEFINED;
    }
    char command[16];
    std::snprintf(command, sizeof command, "Pem;%d", static_cast<int>(mode));
    char reply[kErrorManagementReplySize] = {};
    const int rc = sendCommand(command, reply, sizeof reply, timeoutMs);
    if (rc < 0) {
        return rc;
    }
    if (nuvReplyIsOk(reply)) {
        return NUVARA_RC_OK;
    }
    if (nuvReplyIsErr(reply)) {
        return NUVARA_RC_PRINTER_EREPLY;
    }
    return NUVARA_RC_EUNDEFINED;
}

} // namespace nuvara
