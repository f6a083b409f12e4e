#include <nuvara/com/io/MtarIpConnectionIo.h>

#include "Utils.h"

#include "com/io/ReceiveUntil.h"
#include "utils/IpUtils.h"
#include <nuvara/c/nuvara_rc.h>
#include <nuvara/com/MtarConnection.h>
#include <nuvara/utils/Timeout.h>

#include <nuvcore/Log.h>

#include <Poco/Exception.h>
#include <Poco/URI.h>

#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

namespace nuvara {

namespace {

constexpr const char* kLogger = "LibNuvara";
constexpr int kReservationTimeoutMs = 30000;
constexpr std::size_t kReservationHeaderSize = 6;

int clampToInt(std::size_t size)
{
    return size > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(size);
}

} // namespace

MtarIpConnectionIo::MtarIpConnectionIo(const std::string& uri) : MtarConnectionIo(uri)
{
    try {
        const Poco::URI parsed(uri);
        _host = parsed.getHost();
        // Poco gives 0 for a scheme whose port it does not know.
        _port = parsed.getPort() != 0 ? parsed.getPort() : kDefaultPort;
    } catch (const Poco::Exception& e) {
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
            << "invalid printer uri " << uri << ": " << e.displayText();
        _host.clear();
    }
    ::nuvcore::LogMessage(kLogger, Poco::Message::PRIO_DEBUG, __FILE__, __LINE__)
        .log("new MtarIpConnectionIo(%s)", uri);
}

MtarIpConnectionIo::~MtarIpConnectionIo()
{
    closeSocket();
}

std::string MtarIpConnectionIo::name() const
{
    return _uri;
}

nuvara_link_e MtarIpConnectionIo::linkType() const
{
    return NUVARA_LINK_NETWORK;
}

bool MtarIpConnectionIo::connectSocket()
{
    _socket = IpUtils::open(_host, _port);
    _sendShut = false;
    if (_socket < 0) {
        const int error = errno;
        NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
            << "Error opening device " << _uri << ". errno=" << error << ":" << Utils::errorText(error);
        return false;
    }
    return true;
}

void MtarIpConnectionIo::closeSocket()
{
    IpUtils::close(_socket);
    _socket = -1;
    _sendShut = false;
}

bool MtarIpConnectionIo::ioOpen()
{
    if (_socket >= 0) {
        return true;
    }
    return connectSocket();
}

bool MtarIpConnectionIo::ioIsOpen() const
{
    return _socket >= 0;
}

void MtarIpConnectionIo::ioClose()
{
    closeSocket();
}

int MtarIpConnectionIo::ioRead(char* buf, std::size_t max, int timeoutMs)
{
    if (_socket < 0) {
        return NUVARA_RC_PRINTER_ENOCOM;
    }
    if (buf == nullptr && max != 0) {
        return NUVARA_RC_EPARAMS;
    }
    // The end of the request is what makes the printer answer; from here on
    // this connection only carries the reply.
    if (!_sendShut) {
        ::shutdown(_socket, SHUT_WR);
        _sendShut = true;
    }

    const Timeout timeout(timeoutMs);
    const std::size_t limit = std::min(max, static_cast<std::size_t>(INT_MAX));
    const auto receive = [this](char* at, int size) {
        return ::recv(_socket, at, static_cast<std::size_t>(size), 0);
    };
    const ReceiveOutcome reply = receiveUntil(_socket, buf, limit, timeout, receive);
    if (reply.peerClosed || reply.count == limit) {
        return static_cast<int>(reply.count);
    }
    if (reply.deadlineOver) {
        errno = EAGAIN;
    }

    const int error = errno;
    NUV_LOG(kLogger, Poco::Message::PRIO_ERROR)
        << "read: recv() error errno=" << error << ":" << Utils::errorText(error);
    closeSocket();
    return NUVARA_RC_PRINTER_ENOCOM;
}

int MtarIpConnectionIo::ioWrite(const char* buf, std::size_t n, int timeoutMs)
{
    if (buf == nullptr && n != 0) {
        return NUVARA_RC_EUNDEFINED;
    }
    if (_socket >= 0 && _sendShut) {
        // The previous exchange is over on this connection; the printer
        // expects the next request on a new one.
        NUV_LOG(kLogger, Poco::Message::PRIO_TRACE)
            << "write: new connection for the next request to " << _uri;
        closeSocket();
        if (!connectSocket()) {
            return NUVARA_RC_EUNDEFINED;
        }
    }
    if (_socket < 0) {
        return NUVARA_RC_EUNDEFINED;
    }
    IpUtils::setSendTimeout(_socket, timeoutMs > 0 ? timeoutMs : Timeout::kDefaultMs);
    std::size_t sent = 0;
    while (sent < n) {
        const ssize_t rc = ::send(_socket, buf + sent, n - sent, MSG_NOSIGNAL);
        if (rc > 0) {
            sent += static_cast<std::size_t>(rc);
        } else if (rc < 0 && errno == EINTR) {
            continue;
        } else {
            // The printer reset or closed this connection: it takes nothing
            // more, so it is given up and the next open makes a new one.
            closeSocket();
            if (sent == 0) {
                return NUVARA_RC_EUNDEFINED;
            }
            break;
        }
    }
    return clampToInt(sent);
}

int MtarIpConnectionIo::reservationExchange(const char* request, char expected, const char* logText)
{
    char reply[kReservationHeaderSize] = {};
    const int n =
        ioSendCommand(request, MtarConnection::kReservationSize, reply, sizeof reply, kReservationTimeoutMs);
    NUV_LOG(kLogger, Poco::Message::PRIO_DEBUG) << logText << n;
    if (n < 0) {
        return NUVARA_RC_EUNDEFINED;
    }
    ::nuvcore::LogMessage(kLogger, Poco::Message::PRIO_DEBUG, __FILE__, __LINE__)
        .dump("reply -> ", reply, static_cast<std::size_t>(n));
    // The answer is the request's header with length 1, then one byte.
    if (n != static_cast<int>(kReservationHeaderSize) ||
        std::memcmp(reply, request, kReservationHeaderSize) != 0) {
        return NUVARA_RC_EUNDEFINED;
    }
    char answer = 0;
    if (ioRead(&answer, 1, kReservationTimeoutMs) != 1 || answer != expected) {
        return NUVARA_RC_EUNDEFINED;
    }
    return NUVARA_RC_OK;
}

int MtarIpConnectionIo::ioInternalReservePrinter(unsigned short, bool, bool)
{
    return reservationExchange(MtarConnection::kReserveCmd, MtarConnection::kReserveSucceed[6],
                               "reservePrinter: n=");
}

int MtarIpConnectionIo::ioReleasePrinter(bool)
{
    return reservationExchange(MtarConnection::kReleaseCmd, MtarConnection::kReleaseSucceed[6], "n=");
}

} // namespace nuvara
