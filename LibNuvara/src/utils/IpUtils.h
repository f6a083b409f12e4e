#pragma once

#include <nuvcore/Clock.h>

#include <cstddef>
#include <string>

namespace nuvara {

// Plain POSIX sockets for the TCP printer I/O and the service client.
//
// Descriptors returned by open() belong to the caller, who releases them with
// close(). They are close-on-exec. Writing to a socket whose peer has gone must
// never raise SIGPIPE: every sender uses send(..., MSG_NOSIGNAL), never write()
// or a plain send() (where the platform has SO_NOSIGPIPE, open() sets it too).
// Every function may be called from any thread; errno stays per thread.
class IpUtils
{
public:
    // Nothing to do on this platform.
    static void init();
    static void deinit();

    // The first IPv4 address of `host` in dotted decimal, or `host` unchanged when
    // it does not resolve to one (a dotted address comes back as given). Blocks
    // for the system's name lookup.
    static std::string ipByHostName(const std::string& host);

    // A connected, blocking TCP socket to the dotted IPv4 address and port, or -1
    // (address not in dotted form, port outside 1..65535, refused, failed or not
    // answered within 5 s). No name lookup here. On failure errno tells why
    // (ETIMEDOUT when nothing answered) and no descriptor is left open.
    static int open(const std::string& ipv4, int port);

    // A connected, blocking Unix-domain stream socket to `path`, or -1. A path
    // longer than the platform's socket address holds (maxUnixPathLength()) is
    // refused, never cut. Waits at most 5 s.
    static int open(const std::string& path);

    // 0 for a negative descriptor, otherwise the result of ::close.
    static int close(int socket);

    static bool setNonBlocking(int socket, bool on);

    // Waits for `events` on the socket until `deadline` of the suite's clock
    // (nuvcore::Clock); an interrupted poll is made again. poll's result: >0
    // ready (`revents` set), 0 deadline over, <0 error (errno set).
    static int pollUntil(int socket, short events, short* revents, nuvcore::Clock::time_point deadline);

    // Waits up to `seconds` (0 polls once) for the socket to become readable
    // and/or writable; true when it is. False for neither direction, a negative
    // time or a bad descriptor.
    static bool selectWithTimeout(int socket, bool read, bool write, int seconds);

    // Send / receive time-out of the socket in milliseconds; 0 means 30 s. A
    // negative value is refused (false, option unchanged).
    static bool setSendTimeout(int socket, int ms);
    static bool setRecvTimeout(int socket, int ms);

    // Logs errno and tells whether it is EAGAIN, what a socket call reports when
    // its send or receive time-out ran out. errno is kept.
    static bool lastErrorIsTimeout();

    // The longest Unix-domain socket path open() accepts, in bytes.
    static std::size_t maxUnixPathLength();

    static constexpr int kConnectTimeoutSeconds = 5;
    static constexpr int kDefaultIoTimeoutMs = 30000;
};

} // namespace nuvara
