#pragma once

// Plain TCP sockets on ephemeral ports of 127.0.0.1 for the transport tests:
// a bound or listening socket, and ports where no printer answers.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <poll.h>

#include <cstdint>
#include <string>
#include <vector>

namespace nuvtest {

// A TCP socket bound to an ephemeral port of 127.0.0.1, listening with the
// given backlog when asked, closed when the object goes. The port stays 0
// when the socket could not be set up, so a test can refuse to go on.
struct LoopbackSocket
{
    explicit LoopbackSocket(bool listening, int backlog = 8)
    {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in bound = address();
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&bound), sizeof bound) != 0 ||
            (listening && ::listen(fd, backlog) != 0)) {
            return;
        }
        socklen_t length = sizeof bound;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &length);
        port = ntohs(bound.sin_port);
    }
    ~LoopbackSocket() { ::close(fd); }
    LoopbackSocket(const LoopbackSocket&) = delete;
    LoopbackSocket& operator=(const LoopbackSocket&) = delete;

    // 127.0.0.1 at the socket's port, for a client's connect.
    sockaddr_in address() const
    {
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        to.sin_port = htons(static_cast<std::uint16_t>(port));
        return to;
    }

    std::string uri() const { return "socket://127.0.0.1:" + std::to_string(port); }

    int fd = -1;
    int port = 0;
};

// A TCP socket on an ephemeral port of 127.0.0.1: bound only (a connect is
// refused at once), or listening with a full accept queue (a connect gets no
// answer at all, as from a switched-off printer).
class DeadPort
{
public:
    enum class Kind
    {
        Refusing,
        Silent,
    };

    explicit DeadPort(Kind kind) : socket_(kind == Kind::Silent, 0)
    {
        if (kind != Kind::Silent || socket_.port == 0) {
            return;
        }
        // With a backlog of 0 the queue is full once a connection or two
        // wait in it; the listener then drops every further SYN.
        const sockaddr_in address = socket_.address();
        for (int i = 0; i < 16 && !silent_; ++i) {
            const int filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            fillers_.push_back(filler);
            if (::connect(filler, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
                continue;
            }
            pollfd entry{filler, POLLOUT, 0};
            silent_ = ::poll(&entry, 1, 500) == 0;
        }
    }
    ~DeadPort()
    {
        for (int filler : fillers_) {
            ::close(filler);
        }
    }
    DeadPort(const DeadPort&) = delete;
    DeadPort& operator=(const DeadPort&) = delete;

    int port() const { return socket_.port; }
    // For Kind::Silent: the accept queue really is full.
    bool silent() const { return silent_; }
    std::string uri() const { return socket_.uri(); }

private:
    LoopbackSocket socket_;
    bool silent_ = false;
    std::vector<int> fillers_;
};

} // namespace nuvtest
