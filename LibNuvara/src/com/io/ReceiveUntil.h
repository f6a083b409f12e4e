#pragma once

#include "utils/IpUtils.h"
#include <nuvara/utils/Timeout.h>

#include <cerrno>
#include <cstddef>

namespace nuvara {

// Why receiveUntil() stopped, and what it got before.
struct ReceiveOutcome
{
    std::size_t count = 0;
    // The printer closed its side.
    bool peerClosed = false;
    // The deadline was over before the next receive.
    bool deadlineOver = false;
    // A receive failed; errno still holds its error.
    bool failed = false;
};

// Receives into `buf` until `limit` bytes are in, the printer closes its side,
// a receive fails or the deadline is over. The deadline covers the whole
// reply, not each recv: a printer that trickles bytes must not stretch the
// exchange past the time-out, so every receive gets what is left of it as the
// socket's receive time-out. An interrupted receive is made again.
//
// `receive(at, size)` is one recv on the socket: the bytes in, 0 when the
// printer closed its side, or -1 with errno set. `limit` is at most INT_MAX.
template <typename Receive>
ReceiveOutcome receiveUntil(int socket, char* buf, std::size_t limit, const Timeout& timeout,
                            Receive&& receive)
{
    ReceiveOutcome outcome;
    while (outcome.count < limit) {
        const int left = *timeout;
        if (left <= 0) {
            outcome.deadlineOver = true;
            break;
        }
        IpUtils::setRecvTimeout(socket, left);
        const auto n = receive(buf + outcome.count, static_cast<int>(limit - outcome.count));
        if (n > 0) {
            outcome.count += static_cast<std::size_t>(n);
        } else if (n == 0) {
            outcome.peerClosed = true;
            break;
        } else if (errno != EINTR) {
            outcome.failed = true;
            break;
        }
    }
    return outcome;
}

} // namespace nuvara
