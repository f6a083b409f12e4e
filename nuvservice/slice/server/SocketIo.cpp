#include "slice/server/SocketIo.h"

#include <Poco/Exception.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <poll.h>
#include <sys/socket.h>

namespace sliceServer {

bool waitReadable(const Poco::Net::StreamSocket& socket, int timeoutMs)
{
    pollfd entry{};
    entry.fd = socket.impl()->sockfd();
    entry.events = POLLIN;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        const int ready = ::poll(&entry, 1, left.count() > 0 ? static_cast<int>(left.count()) : 0);
        if (ready > 0)
            return true;
        if (ready == 0)
            return false;
        if (errno != EINTR)
            return true; // the receive that follows reports the failure
    }
}

namespace {
// One send call never asks for more than this, so that its length fits an int.
constexpr std::size_t kMaxSend = std::size_t(1) << 30;
} // namespace

bool sendAll(Poco::Net::StreamSocket& socket, const char* data, std::size_t length)
{
    std::size_t sent = 0;
    try {
        while (sent < length) {
            const int n = socket.sendBytes(
                data + sent, static_cast<int>(std::min<std::size_t>(length - sent, kMaxSend)), MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            sent += static_cast<std::size_t>(n);
        }
    } catch (const Poco::Exception&) {
        return false;
    }
    return true;
}

std::string peerText(const Poco::Net::StreamSocket& socket)
{
    try {
        return socket.peerAddress().toString();
    } catch (const Poco::Exception&) {
        return "";
    }
}

} // namespace sliceServer
