#include "utils/IpUtils.h"

#include "Utils.h"
#include <nuvcore/Clock.h>
#include <nuvcore/Log.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstring>

namespace nuvara {

namespace {

// Restores errno when it goes out of scope, so that clean-up calls (close,
// fcntl, logging) do not hide the error of the call that failed.
class ErrnoKeeper
{
public:
    ErrnoKeeper() : saved_(errno) {}
    ~ErrnoKeeper() { errno = saved_; }
    void set(int error) { saved_ = error; }

private:
    int saved_;
};

int makeSocket(int domain)
{
#ifdef SOCK_CLOEXEC
    const int fd = ::socket(domain, SOCK_STREAM | SOCK_CLOEXEC, 0);
#else
    const int fd = ::socket(domain, SOCK_STREAM, 0);
    if (fd >= 0) {
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
#endif
    if (fd < 0) {
        const int error = errno;
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR)
            << "IpUtils::open: socket() failed errno=" << error << ":" << Utils::errorText(error);
        errno = error;
        return -1;
    }
#ifdef SO_NOSIGPIPE
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_NOSIGPIPE, &on, sizeof on);
#endif
    return fd;
}

// Waits for a connect in progress to finish within kConnectTimeoutSeconds;
// true when it succeeded. The error of a connect that fails later is the
// pending error that the socket holds once it is writable.
bool awaitConnect(int socket)
{
    const auto deadline = nuvcore::Clock::now() + std::chrono::seconds(IpUtils::kConnectTimeoutSeconds);
    short revents = 0;
    const int ready = IpUtils::pollUntil(socket, POLLOUT, &revents, deadline);
    if (ready == 0) {
        NUV_LOG("LibNuvara", Poco::Message::PRIO_TRACE)
            << "IpUtils::_open: no answer within " << IpUtils::kConnectTimeoutSeconds << " s";
        errno = ETIMEDOUT;
        return false;
    }
    if (ready < 0) {
        const int pollError = errno;
        NUV_LOG("LibNuvara", Poco::Message::PRIO_TRACE)
            << "IpUtils::_open: poll() failed errno=" << pollError << ":" << Utils::errorText(pollError);
        errno = pollError;
        return false;
    }
    int pending = 0;
    socklen_t size = sizeof pending;
    if (::getsockopt(socket, SOL_SOCKET, SO_ERROR, &pending, &size) != 0) {
        pending = errno;
    }
    if (pending != 0) {
        NUV_LOG("LibNuvara", Poco::Message::PRIO_TRACE)
            << "IpUtils::_open: connection failed errno=" << pending << ":" << Utils::errorText(pending);
        errno = pending;
        return false;
    }
    return true;
}

// Connects with a bound of kConnectTimeoutSeconds and leaves the socket
// blocking. A connect that the peer refuses or that fails later is a failure.
bool boundedConnect(int socket, const sockaddr* address, socklen_t length)
{
    if (!IpUtils::setNonBlocking(socket, true)) {
        return false;
    }
    bool connected = ::connect(socket, address, length) == 0;
    if (!connected) {
        const int error = errno;
        NUV_LOG("LibNuvara", Poco::Message::PRIO_TRACE)
            << "IpUtils::_open: connect() returned -1 errno=" << error << ":" << Utils::errorText(error);
        errno = error;
        if (error == EINPROGRESS || error == EINTR) {
            connected = awaitConnect(socket);
        }
    }
    ErrnoKeeper keep;
    if (!IpUtils::setNonBlocking(socket, false)) {
        if (connected) {
            keep.set(errno);
        }
        return false;
    }
    return connected;
}

// A new socket of `domain` connected to `address`, or -1 with errno telling
// why and no descriptor left open.
int openConnected(int domain, const sockaddr* address, socklen_t length)
{
    const int fd = makeSocket(domain);
    if (fd < 0) {
        return -1;
    }
    if (!boundedConnect(fd, address, length)) {
        ErrnoKeeper keep;
        ::close(fd);
        return -1;
    }
    return fd;
}

bool setTimeoutOption(int socket, int option, int ms, const char* what)
{
    if (ms < 0) {
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR)
            << "IpUtils::" << what << ": refused negative time-out " << ms << " ms";
        errno = EINVAL;
        return false;
    }
    if (ms == 0) {
        ms = IpUtils::kDefaultIoTimeoutMs;
    }
    timeval value{};
    value.tv_sec = ms / 1000;
    value.tv_usec = (ms % 1000) * 1000;
    return ::setsockopt(socket, SOL_SOCKET, option, &value, sizeof value) == 0;
}

} // namespace

void IpUtils::init() {}

void IpUtils::deinit() {}

std::string IpUtils::ipByHostName(const std::string& host)
{
    if (host.empty()) {
        return host;
    }
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_CANONNAME;
    addrinfo* found = nullptr;
    const int rc = ::getaddrinfo(host.c_str(), nullptr, &hints, &found);
    if (rc != 0 || found == nullptr) {
        NUV_LOG("LibNuvara", Poco::Message::PRIO_TRACE)
            << "IpUtils::ipByHostName: " << host << " not resolved: " << ::gai_strerror(rc);
        return host;
    }
    std::string result = host;
    char text[INET_ADDRSTRLEN] = {};
    const auto* address = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    if (found->ai_addr != nullptr && ::inet_ntop(AF_INET, &address->sin_addr, text, sizeof text) != nullptr) {
        result = text;
    } else if (found->ai_canonname != nullptr) {
        result = found->ai_canonname;
    }
    ::freeaddrinfo(found);
    return result;
}

int IpUtils::open(const std::string& ipv4, int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    if (port < 1 || port > 65535) {
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR) << "IpUtils::open: invalid port " << port;
        errno = EINVAL;
        return -1;
    }
    // inet_aton, not inet_addr: "255.255.255.255" is valid and a bad text is an
    // error instead of the broadcast address.
    if (::inet_aton(ipv4.c_str(), &address.sin_addr) == 0) {
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR) << "IpUtils::open: not an IPv4 address: " << ipv4;
        errno = EINVAL;
        return -1;
    }
    address.sin_port = htons(static_cast<uint16_t>(port));
    return openConnected(AF_INET, reinterpret_cast<const sockaddr*>(&address), sizeof address);
}

std::size_t IpUtils::maxUnixPathLength()
{
    return sizeof(sockaddr_un::sun_path) - 1;
}

int IpUtils::open(const std::string& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() > maxUnixPathLength() || path.find('\0') != std::string::npos) {
        // A cut path would name another socket.
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR)
            << "IpUtils::open: socket path refused (" << path.size() << " bytes, at most "
            << maxUnixPathLength() << "): " << path;
        errno = path.empty() ? ENOENT : ENAMETOOLONG;
        return -1;
    }
    std::memcpy(address.sun_path, path.data(), path.size());
    return openConnected(AF_UNIX, reinterpret_cast<const sockaddr*>(&address), sizeof address);
}

int IpUtils::close(int socket)
{
    if (socket < 0) {
        return 0;
    }
    return ::close(socket);
}

bool IpUtils::setNonBlocking(int socket, bool on)
{
    const int flags = ::fcntl(socket, F_GETFL, 0);
    if (flags < 0) {
        return false;
    }
    const int wanted = on ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK);
    return wanted == flags || ::fcntl(socket, F_SETFL, wanted) == 0;
}

// poll rather than select because a process with many files open gets
// descriptors past FD_SETSIZE. The poll wakes at least every kPollSlice to look
// at the clock again, so that a clock other than the steady one ends the wait.
int IpUtils::pollUntil(int socket, short events, short* revents, nuvcore::Clock::time_point deadline)
{
    constexpr auto kPollSlice = std::chrono::milliseconds(100);
    pollfd entry{socket, events, 0};
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - nuvcore::Clock::now());
        const int waitMs = left.count() <= 0 ? 0 : static_cast<int>(std::min(left, kPollSlice).count());
        const int rc = ::poll(&entry, 1, waitMs);
        if (rc < 0 && errno == EINTR) {
            continue;
        }
        if (rc == 0 && waitMs > 0) {
            continue;
        }
        *revents = entry.revents;
        return rc;
    }
}

bool IpUtils::selectWithTimeout(int socket, bool read, bool write, int seconds)
{
    if (socket < 0 || seconds < 0 || (!read && !write)) {
        return false;
    }
    const short events = static_cast<short>((read ? POLLIN : 0) | (write ? POLLOUT : 0));
    short revents = 0;
    const auto deadline = nuvcore::Clock::now() + std::chrono::seconds(seconds);
    if (IpUtils::pollUntil(socket, events, &revents, deadline) <= 0) {
        return false;
    }
    // An error or hang-up counts as ready, as select reports it; a descriptor
    // that is not open does not.
    return (revents & POLLNVAL) == 0;
}

bool IpUtils::setSendTimeout(int socket, int ms)
{
    return setTimeoutOption(socket, SO_SNDTIMEO, ms, "setSendTimeout");
}

bool IpUtils::setRecvTimeout(int socket, int ms)
{
    return setTimeoutOption(socket, SO_RCVTIMEO, ms, "setRecvTimeout");
}

bool IpUtils::lastErrorIsTimeout()
{
    ErrnoKeeper keep;
    const int error = errno;
    NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR) << "IpUtils::lastErrorIsTimeout: errno=" << error;
    return error == EAGAIN || error == EWOULDBLOCK;
}

} // namespace nuvara
