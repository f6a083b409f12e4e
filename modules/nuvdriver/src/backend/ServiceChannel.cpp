/*
 * Sends JSON-RPC requests over a Unix-domain stream socket and finds the end of each reply by
 * counting braces. A channel must be opened before a call, and may then carry many calls in turn.
 * A call that fails while sending or receiving closes the connection, since the rest of its reply
 * could otherwise be read as the answer to the next request. Request ids keep counting across
 * reconnections.
 */
#include "backend/ServiceChannel.h"

#include "backend/JsonText.h"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace driver::backend {

namespace {

bool sendAll(int fd, const std::string& bytes)
{
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

// Waits until `fd` has something to read; false once `stop` says to give up.
bool readable(int fd, const std::function<bool()>& stop)
{
    // With no stop condition the wait is left to the blocking receive.
    if (!stop) {
        return true;
    }
    while (!stop()) {
        pollfd entry{fd, POLLIN, 0};
        // The timeout bounds how long `stop` goes unasked; a timeout or an interrupting signal
        // leads back to the loop condition.
        const int ready = ::poll(&entry, 1, ServiceChannel::kStopPollMs);
        if (ready > 0 || (ready < 0 && errno != EINTR)) {
            return true; // the receive tells data, end or failure
        }
    }
    return false;
}

} // namespace

ServiceChannel::~ServiceChannel()
{
    close();
}

bool ServiceChannel::open(const std::string& path)
{
    // An earlier connection is dropped first, which also resets the peer's pid to 0 in case the
    // credentials cannot be read below.
    close();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof(address.sun_path)) {
        errno = ENAMETOOLONG;
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) {
        return false;
    }
    int result = 0;
    do {
        result = ::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    } while (result < 0 && errno == EINTR);
    if (result < 0) {
        // Closing may change errno, and the caller is to see why the connect failed.
        const int error = errno;
        close();
        errno = error;
        return false;
    }
#ifdef SO_PEERCRED
    ucred peer{};
    socklen_t size = sizeof peer;
    if (::getsockopt(fd_, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer) {
        peerPid_ = peer.pid;
    }
#endif
    return true;
}

void ServiceChannel::close()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    peerPid_ = 0;
}

bool ServiceChannel::call(const std::string& method, const std::string& params, std::string& reply,
                          const std::function<bool()>& stop)
{
    reply.clear();
    if (fd_ < 0) {
        return false;
    }
    // `params` goes in as it stands, so it must already be valid JSON. The id is sent as a string:
    // "1" for the first request.
    const std::string request = "{\"id\":" + JsonText::quote(std::to_string(nextId_++)) +
                                ",\"jsonrpc\":\"2.0\",\"method\":" + JsonText::quote(method) +
                                ",\"params\":" + params + "}";
    if (!sendAll(fd_, request)) {
        close();
        return false;
    }
    // Both live outside the receive loop because a reply may be split between pieces at any byte.
    long depth = 0;
    bool started = false;
    char piece[4096];
    while (true) {
        if (!readable(fd_, stop)) {
            close();
            return false;
        }
        const ssize_t n = ::recv(fd_, piece, sizeof piece, 0);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            close();
            return false;
        }
        for (ssize_t i = 0; i < n; ++i) {
            const char c = piece[i];
            if (!started) {
                if (c != '{') {
                    continue; // nothing of a reply before its first brace
                }
                started = true;
            }
            reply.push_back(c);
            if (c == '{') {
                // For {"result":{"a":1}} the depth runs 1, 2, 1, 0, and the last brace ends the
                // reply.
                ++depth;
            } else if (c == '}' && --depth == 0) {
                // One reply per request: nothing may follow it.
                return true;
            }
            // Keeps a reply whose braces never balance from growing without end.
            if (reply.size() > kMaxReplyBytes) {
                close();
                return false;
            }
        }
    }
}

} // namespace driver::backend
