#include "com/Connection.h"

#include "c/nuvara_rc.h"
#include "com/SessionLocker.h"
#include "com/io/NuvConnectionIo.h"

#include "Log.h"

#include <algorithm>
#include <cstring>
#include <regex>
#include <stdexcept>

namespace nuvara {

namespace {

constexpr const char* kLogger = "LibNuvara";

// A text-protocol command holds the printer for itself only this long.
constexpr int kCommandSessionMs = 5000;

std::string textOf(const char* data, std::size_t length)
{
    return data != nullptr ? std::string(data, length) : std::string();
}

} // namespace

const std::string Connection::URI_MODEL_NAME = "model";
const std::string Connection::URI_MODEL_ID = "modelId";
const std::string Connection::URI_DISABLE_STATUS = "disableStatus";

bool Connection::nameIsUri(const std::string& name)
{
    static const std::regex uri("^[a-z]+://.+");
    return std::regex_search(name, uri);
}

Connection::Connection(std::unique_ptr<ConnectionIo> io)
    : _io(std::move(io))
{
    if (!_io) {
        throw std::invalid_argument("_io can't be NULL");
    }
}

Connection::~Connection() = default;

int Connection::reservePrinter(unsigned short sessionId, int timeoutMs, bool force)
{
    return _io->ioReservePrinter(sessionId, timeoutMs, force);
}

int Connection::releasePrinter(bool force)
{
    return _io->ioReleasePrinter(force);
}

bool Connection::open()
{
    return _io->ioOpen();
}

void Connection::close()
{
    _io->ioClose();
}

bool Connection::reopen()
{
    _io->ioClose();
    return _io->ioOpen();
}

bool Connection::isOpen() const
{
    return _io->ioIsOpen();
}

int Connection::sendCommand(const char* cmd, std::size_t cmdLen, char* reply, std::size_t replyMax, int timeoutMs)
{
    auto* nuvIo = type() == NUVARA_TYPE_NUVARA ? dynamic_cast<NuvConnectionIo*>(_io.get()) : nullptr;
    if (nuvIo != nullptr) {
        int rc = 0;
        SessionLocker locker(*nuvIo, 0, kCommandSessionMs);
        if (locker.isReserved()) {
            rc = _io->ioSendCommand(cmd, cmdLen, reply, replyMax, timeoutMs);
        } else {
            rc = locker.errorCode();
            if (reply != nullptr && replyMax > 0) {
                reply[0] = '\0';
            }
        }
        NUV_LOG(kLogger, Poco::Message::PRIO_TRACE)
            << "sendCommand(cmd=" << textOf(cmd, cmdLen) << ", timeout=" << timeoutMs << ") -> " << rc;
        NUV_LOG(kLogger, Poco::Message::PRIO_TRACE)
            << "  rep=" << (reply != nullptr && replyMax > 0 ? textOf(reply, strnlen(reply, replyMax)) : "");
        return rc;
    }

    const int rc = _io->ioSendCommand(cmd, cmdLen, reply, replyMax, timeoutMs);
    NUV_LOG(kLogger, Poco::Message::PRIO_TRACE) << "sendCommand(timeout=" << timeoutMs << ") -> " << rc;
    if (cmd != nullptr && cmdLen != 0) {
        nuvcore::LogMessage(kLogger, Poco::Message::PRIO_TRACE, __FILE__, __LINE__).dump("  cmd=", cmd, cmdLen);
    }
    if (rc > 0 && reply != nullptr) {
        const std::size_t shown = std::min(static_cast<std::size_t>(rc), replyMax);
        nuvcore::LogMessage(kLogger, Poco::Message::PRIO_TRACE, __FILE__, __LINE__).dump("  rep=", reply, shown);
    }
    return rc;
}

int Connection::sendCommand(const char* cmd, char* reply, std::size_t replyMax, int timeoutMs)
{
    return sendCommand(cmd, cmd != nullptr ? std::strlen(cmd) : 0, reply, replyMax, timeoutMs);
}

int Connection::read(char* buf, std::size_t max, int timeoutMs)
{
    return _io->ioRead(buf, max, timeoutMs);
}

int Connection::write(const char* buf, std::size_t n, int timeoutMs)
{
    return _io->ioWrite(buf, n, timeoutMs);
}

int Connection::getOpenMode(nuvara_open_mode_e* mode) const
{
    if (mode == nullptr) {
        return NUVARA_RC_EPARAMS;
    }
    *mode = _io->isSrvIo() ? NUVARA_OPEN_MODE_SUPERVISED : NUVARA_OPEN_MODE_DIRECT;
    return NUVARA_RC_OK;
}

ConnectionIo* Connection::io() const
{
    return _io.get();
}

} // namespace nuvara
