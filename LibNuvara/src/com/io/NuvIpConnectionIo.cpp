#include <nuvara/com/io/NuvIpConnectionIo.h>

#include "utils/IpUtils.h"
#include <nuvara/c/nuvara_rc.h>
#include <nuvara/utils/Timeout.h>

#include "com/io/IoLog.h"
#include "com/io/ReceiveUntil.h"

#include <Poco/Exception.h>
#include <Poco/URI.h>

#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <climits>

namespace nuvara {

namespace {

constexpr std::size_t kDrainChunk = 512;

int clampToInt(std::size_t size)
{
    return size > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(size);
}

} // namespace

NuvIpConnectionIo::NuvIpConnectionIo(const std::string& uri) : NuvConnectionIo(uri)
{
    IpUtils::init();
    try {
        const Poco::URI parsed(uri);
        _host = parsed.getHost();
        // No port in the URI (Poco gives 0 for a scheme it does not know).
        _port = parsed.getPort() != 0 ? parsed.getPort() : kDefaultPort;
    } catch (const Poco::Exception&) {
        // Already logged by the base; the channel fails its first exchange.
        _host.clear();
    }
    _ip = IpUtils::ipByHostName(_host);
    NUV_IO_LOG(PRIO_DEBUG, "NuvIpConnectionIo") << "new NuvIpConnectionIo()";
}

NuvIpConnectionIo::~NuvIpConnectionIo()
{
    NuvIpConnectionIo::_close();
    IpUtils::deinit();
}

std::string NuvIpConnectionIo::name() const
{
    return _uri;
}

nuvara_link_e NuvIpConnectionIo::linkType() const
{
    return NUVARA_LINK_NETWORK;
}

bool NuvIpConnectionIo::ioOpen()
{
    _isOpen = true;
    return true;
}

bool NuvIpConnectionIo::ioIsOpen() const
{
    return _isOpen;
}

void NuvIpConnectionIo::ioClose()
{
    _close();
    _isOpen = false;
}

std::pair<bool, bool> NuvIpConnectionIo::ioSupportedFeatures()
{
    return {false, true};
}

int NuvIpConnectionIo::ioGetSynchroMode()
{
    return 0;
}

bool NuvIpConnectionIo::_open()
{
    if (_socket >= 0) {
        return false;
    }
    _socket = IpUtils::open(_ip, _port);
    NUV_IO_LOG(PRIO_TRACE, "_open") << "IpUtils::open() -> " << (_socket >= 0 ? "SUCCEED" : "FAILED");
    return _socket >= 0;
}

int NuvIpConnectionIo::_close()
{
    const int rc = IpUtils::close(_socket);
    _socket = -1;
    return rc;
}

int NuvIpConnectionIo::ioInternalReceive(char* buf, int size)
{
    return static_cast<int>(::recv(_socket, buf, static_cast<std::size_t>(size), 0));
}

int NuvIpConnectionIo::ioInternalSend(const char* buf, int size)
{
    return static_cast<int>(::send(_socket, buf, static_cast<std::size_t>(size), MSG_NOSIGNAL));
}

namespace {

// 0 is the suite's default of 30000 ms here as on every other route; a
// negative time-out is over at once (1 ms, the shortest a socket takes).
int channelTimeoutMs(int timeoutMs)
{
    if (timeoutMs == 0) {
        return Timeout::kDefaultMs;
    }
    return timeoutMs > 0 ? timeoutMs : 1;
}

} // namespace

int NuvIpConnectionIo::ioInternalWrite(const char* buf, std::size_t n, int timeoutMs)
{
    if (_socket < 0) {
        _open();
    }
    if (_socket < 0) {
        // A connect that failed closes the channel as a failed send does.
        ioClose();
        return NUVARA_RC_PRINTER_ENOCOM;
    }
    IpUtils::setSendTimeout(_socket, channelTimeoutMs(timeoutMs));
    int sent = 0;
    do {
        sent = ioInternalSend(buf, clampToInt(n));
    } while (sent < 0 && errno == EINTR);
    if (sent > 0) {
        return sent;
    }
    const bool timedOut = sent < 0 && IpUtils::lastErrorIsTimeout();
    ioClose();
    return timedOut ? NUVARA_RC_ETIMEOUT : NUVARA_RC_PRINTER_ENOCOM;
}

int NuvIpConnectionIo::ioInternalRead(char* buf, std::size_t max, int timeoutMs)
{
    if (buf == nullptr || max == 0) {
        ioSetStatus(buf, NUVARA_RC_EPARAMS);
        return NUVARA_RC_EPARAMS;
    }
    const Timeout timeout(channelTimeoutMs(timeoutMs));
    if (_socket < 0) {
        // A status read without a command before it makes its own exchange.
        _open();
    }
    if (_socket < 0) {
        ioClose();
        ioSetStatus(buf, NUVARA_RC_PRINTER_ENOCOM);
        return NUVARA_RC_PRINTER_ENOCOM;
    }

    // The end of the request tells the printer that the command is complete.
    ::shutdown(_socket, SHUT_WR);

    const std::size_t limit = std::min(max, static_cast<std::size_t>(INT_MAX));
    const auto receive = [this](char* at, int size) { return ioInternalReceive(at, size); };
    const ReceiveOutcome reply = receiveUntil(_socket, buf, limit, timeout, receive);
    const std::size_t got = reply.count;
    const bool peerClosed = reply.peerClosed;
    const bool timedOut = reply.deadlineOver || (reply.failed && IpUtils::lastErrorIsTimeout());

    int rc = 0;
    if (got == limit && !peerClosed) {
        // The reply fills the buffer: it is the reply, cut. What follows is
        // read and dropped, so that the printer can finish and close its side
        // rather than see its connection reset.
        std::size_t dropped = 0;
        char scratch[kDrainChunk];
        for (;;) {
            const std::size_t n = receiveUntil(_socket, scratch, sizeof scratch, timeout, receive).count;
            dropped += n;
            if (n < sizeof scratch) {
                break;
            }
        }
        if (dropped != 0) {
            NUV_IO_LOG(PRIO_DEBUG, "ioInternalRead")
                << "reply larger than " << limit << " bytes, " << dropped << " bytes dropped";
        }
        rc = static_cast<int>(got);
    } else if (peerClosed && got > 0) {
        rc = static_cast<int>(got);
    } else if (timedOut) {
        rc = NUVARA_RC_ETIMEOUT;
    } else {
        // Reset, another socket error, or closed without a byte.
        ioClose();
        rc = NUVARA_RC_PRINTER_ENOCOM;
    }
    _close();

    ioSetStatus(buf, rc);
    return rc;
}

} // namespace nuvara
