/*
 * Exercises the IpUtils socket calls against real kernel sockets on this machine: loopback TCP,
 * Unix-domain paths and a socket pair. Each test builds its own peer, calls IpUtils, then checks
 * the result with plain system calls such as fcntl, getsockopt and recv. Where a connect must
 * fail, the number of open descriptors is compared before and after, so a leaked socket shows up.
 * The connect time-out runs on a manual clock, which keeps five seconds of waiting out of the real
 * run time.
 */
#include "utils/IpUtils.h"

#include "nuvtest/LoopbackSocket.h"

#include <gtest/gtest.h>
#include <nuvtest/ManualClock.h>
#include <nuvtest/TestRoot.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using nuvara::IpUtils;
using nuvtest::DeadPort;
using nuvtest::LoopbackSocket;
namespace fs = std::filesystem;

// Counts the entries of /proc/self/fd, one per open descriptor. The iterator's own directory
// handle is counted too, but equally in each call, so only differences between two counts mean
// anything.
std::size_t openDescriptorCount()
{
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        ++count;
    }
    return count;
}

// A Unix-domain stream socket listening at `path`; -1 when it cannot be bound.
int listenUnix(const std::string& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The comparison is >= because one byte must stay free for the terminating NUL. With a
    // 108-byte sun_path, 107 characters pass and 108 are refused; the zeroed struct supplies the
    // NUL, as copy() writes none.
    if (path.size() >= sizeof address.sun_path) {
        return -1;
    }
    path.copy(address.sun_path, path.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // The backlog lets clients finish connecting with nobody calling accept, so a test can open a
    // client and check it on a single thread.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 4) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

TEST(IpUtilsTest, OpensABlockingTcpConnectionOnLoopback)
{
    LoopbackSocket server(true);
    ASSERT_GT(server.port, 0);

    const int client = IpUtils::open("127.0.0.1", server.port);
    ASSERT_GE(client, 0);
    // The descriptor must come back in blocking mode, since callers then use plain send and recv
    // on it, and close-on-exec, so that child programs do not inherit it.
    EXPECT_EQ(::fcntl(client, F_GETFL) & O_NONBLOCK, 0);
    EXPECT_NE(::fcntl(client, F_GETFD) & FD_CLOEXEC, 0);

    // The kernel has already completed the handshake through the listen queue, so accept returns
    // at once and needs no second thread.
    const int accepted = ::accept(server.fd, nullptr, nullptr);
    ASSERT_GE(accepted, 0);
    ASSERT_EQ(::send(client, "Rok", 3, MSG_NOSIGNAL), 3);
    char reply[8] = {};
    ASSERT_EQ(::recv(accepted, reply, sizeof reply, 0), 3);
    EXPECT_EQ(std::string(reply, 3), "Rok");

    ::close(accepted);
    EXPECT_EQ(IpUtils::close(client), 0);
    // Nothing may open a descriptor between these two closes: the kernel hands out the lowest free
    // number, and the second call would then close a stranger's descriptor and return 0.
    EXPECT_EQ(IpUtils::close(client), -1); // already closed
    EXPECT_EQ(IpUtils::close(-1), 0);
}

TEST(IpUtilsTest, RefusedConnectFailsAtOnceAndClosesTheSocket)
{
    LoopbackSocket bound(false); // holds the port, never listens: SYNs get a reset
    ASSERT_GT(bound.port, 0);

    const std::size_t before = openDescriptorCount();
    nuvtest::ManualClock clock; // nothing moves it: a wait would never end
    const auto start = clock.time();
    EXPECT_EQ(IpUtils::open("127.0.0.1", bound.port), -1);
    // Saved at once, because the calls made by the checks below may overwrite errno.
    const int error = errno;
    EXPECT_EQ(clock.time(), start);
    EXPECT_EQ(error, ECONNREFUSED);
    EXPECT_EQ(openDescriptorCount(), before);
}

TEST(IpUtilsTest, UnansweredConnectGivesUpAfterFiveSeconds)
{
    // A listener with a full accept queue drops every SYN: a connect gets no
    // answer at all, as from a switched-off printer.
    DeadPort server(DeadPort::Kind::Silent);
    ASSERT_GT(server.port(), 0);
    ASSERT_TRUE(server.silent()) << "the loopback listener kept accepting connections";

    const std::size_t before = openDescriptorCount();
    nuvtest::ManualClock clock;
    const auto start = clock.time();
    // open() blocks until its time-out, so the clock has to move while it runs. In steps of 200
    // ms, five seconds take 25 steps.
    const auto [fd, error] = clock.runWhileAdvancing(
        [&] {
            const int opened = IpUtils::open("127.0.0.1", server.port());
            // errno belongs to the thread that ran open(), so it is read here, inside the
            // callable, and handed out with the result.
            return std::make_pair(opened, errno);
        },
        std::chrono::milliseconds(200));
    EXPECT_EQ(fd, -1);
    // Only the lower bound is checked, as the clock may have moved past the limit by the time
    // open() returns.
    EXPECT_GE(clock.time() - start, std::chrono::seconds(5)) << "gave up before the connect's time-out";
    EXPECT_EQ(error, ETIMEDOUT);
    EXPECT_EQ(openDescriptorCount(), before);
}

TEST(IpUtilsTest, RefusesAddressesAndPortsItCannotUse)
{
    LoopbackSocket server(true);
    ASSERT_GT(server.port, 0);
    struct Case
    {
        const char* address;
        int port;
    };
    // The last row shows why the range matters: with port 40000 it passes 105536, whose low 16
    // bits are 40000 again, and a narrowed value would reach the live listener.
    const Case cases[] = {
        {"printer.example", server.port}, // names are resolved by the caller, not here
        {"", server.port},
        {"127.0.0.1", 0},
        {"127.0.0.1", -1},
        {"127.0.0.1", server.port + 65536}, // would otherwise wrap onto the listener
    };
    const std::size_t before = openDescriptorCount();
    for (const auto& c : cases) {
        EXPECT_EQ(IpUtils::open(c.address, c.port), -1) << '"' << c.address << "\" " << c.port;
    }
    EXPECT_EQ(openDescriptorCount(), before);
}

TEST(IpUtilsTest, OpensUnixSocketsAndRefusesWhatDoesNotFit)
{
    nuvtest::TempDir folder("nuvip");

    const std::string path = folder.path() + "/Trmx2Server00.sock";
    const int server = listenUnix(path);
    ASSERT_GE(server, 0);
    const int client = IpUtils::open(path);
    ASSERT_GE(client, 0);
    EXPECT_EQ(::fcntl(client, F_GETFL) & O_NONBLOCK, 0);
    IpUtils::close(client);

    // Taken while `server` is open and the client is closed; the last count of this test relies on
    // that.
    const std::size_t before = openDescriptorCount();
    EXPECT_EQ(IpUtils::open(folder.path() + "/missing.sock"), -1);
    EXPECT_EQ(errno, ENOENT);
    EXPECT_EQ(IpUtils::open(std::string()), -1);
    EXPECT_EQ(openDescriptorCount(), before);
    ::close(server);

    // The longest path that fits works; one byte more is refused even though
    // its first bytes name a listening socket, so nothing was cut.
    const std::size_t limit = IpUtils::maxUnixPathLength();
    EXPECT_EQ(limit, sizeof(sockaddr_un::sun_path) - 1);
    std::string longest = folder.path() + "/";
    // Pads the name to exactly the limit: a folder prefix of 21 bytes with its slash gets 86 more
    // when the limit is 107. The prefix must be shorter than the limit, as the subtraction is
    // unsigned.
    longest.append(limit - longest.size(), 's');
    ASSERT_EQ(longest.size(), limit);
    const int longServer = listenUnix(longest);
    ASSERT_GE(longServer, 0);
    const int longClient = IpUtils::open(longest);
    EXPECT_GE(longClient, 0);
    IpUtils::close(longClient);

    EXPECT_EQ(IpUtils::open(longest + "x"), -1);
    EXPECT_EQ(errno, ENAMETOOLONG);
    EXPECT_EQ(IpUtils::open(longest + std::string(200, 'x')), -1);
    // This path is 22 bytes long, so its length is no ground for refusal. The NUL inside is: read
    // as a C string, the name would end after 20 bytes and mean another path.
    EXPECT_EQ(IpUtils::open(longest.substr(0, 20) + std::string(1, '\0') + "x"), -1);
    // Equal to `before` because `longServer` now takes the place of the closed `server`; both
    // clients are closed.
    EXPECT_EQ(openDescriptorCount(), before);
    ::close(longServer);
}

// Asks the kernel for the value in force instead of trusting the setter's return. If the call
// fails the result stays zero, which matches no row of the table below.
timeval readTimeout(int fd, int option)
{
    timeval value{};
    socklen_t length = sizeof value;
    ::getsockopt(fd, SOL_SOCKET, option, &value, &length);
    return value;
}

TEST(IpUtilsTest, SendAndReceiveTimeoutsInMilliseconds)
{
    struct Case
    {
        int ms;
        long seconds;
        long microseconds;
    };
    // Zero selects 30 seconds, since a zero timeval would tell the kernel to wait for ever. 1500
    // ms splits into 1 s and 500000 µs. The 60000 row must stay last: the check after the loop
    // expects its 60 seconds.
    const Case cases[] = {{0, 30, 0}, {1500, 1, 500000}, {2000, 2, 0}, {60000, 60, 0}};
    struct Setter
    {
        bool (*set)(int, int);
        int option;
        const char* name;
    };
    const Setter setters[] = {{&IpUtils::setSendTimeout, SO_SNDTIMEO, "send"},
                              {&IpUtils::setRecvTimeout, SO_RCVTIMEO, "recv"}};

    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    for (const auto& setter : setters) {
        for (const auto& c : cases) {
            ASSERT_TRUE(setter.set(fd, c.ms)) << setter.name << ' ' << c.ms;
            const timeval value = readTimeout(fd, setter.option);
            EXPECT_EQ(value.tv_sec, c.seconds) << setter.name << ' ' << c.ms;
            EXPECT_EQ(value.tv_usec, c.microseconds) << setter.name << ' ' << c.ms;
        }
        // A negative time-out is refused and leaves the last one in force.
        EXPECT_FALSE(setter.set(fd, -1)) << setter.name;
        EXPECT_EQ(readTimeout(fd, setter.option).tv_sec, 60) << setter.name;
        EXPECT_FALSE(setter.set(-1, 1000)) << setter.name;
    }
    ::close(fd);
}

TEST(IpUtilsTest, ReceiveTimeoutShowsAsTimeoutError)
{
    LoopbackSocket server(true);
    const int client = IpUtils::open("127.0.0.1", server.port);
    ASSERT_GE(client, 0);
    ASSERT_TRUE(IpUtils::setRecvTimeout(client, 200));

    char byte = 0;
    // The server never sends, so recv can only end by the 200 ms limit, which the kernel reports
    // as EAGAIN.
    EXPECT_EQ(::recv(client, &byte, 1, 0), -1);
    EXPECT_TRUE(IpUtils::lastErrorIsTimeout());
    EXPECT_TRUE(errno == EAGAIN || errno == EWOULDBLOCK); // kept for the caller

    errno = ECONNREFUSED;
    EXPECT_FALSE(IpUtils::lastErrorIsTimeout());
    // ETIMEDOUT is what a connect without an answer leaves behind; it does not count as an expired
    // send or receive limit.
    errno = ETIMEDOUT;
    EXPECT_FALSE(IpUtils::lastErrorIsTimeout());
    IpUtils::close(client);
}

TEST(IpUtilsTest, SendingToAGonePeerGivesEpipeNotSigpipe)
{
    // Senders use MSG_NOSIGNAL; a SIGPIPE here would kill the test program.
    LoopbackSocket server(true);
    const int client = IpUtils::open("127.0.0.1", server.port);
    ASSERT_GE(client, 0);
    ::close(::accept(server.fd, nullptr, nullptr));

    int error = 0;
    // The first send can still succeed, because the peer's close only becomes an error once its
    // reset has come back. Retrying every 10 ms, up to 50 times, allows about half a second for
    // that.
    for (int i = 0; i < 50 && error == 0; ++i) {
        if (::send(client, "xxxx", 4, MSG_NOSIGNAL) < 0) {
            error = errno;
        }
        ::usleep(10000);
    }
    EXPECT_TRUE(error == EPIPE || error == ECONNRESET) << error;
    IpUtils::close(client);
}

TEST(IpUtilsTest, HostNamesResolveToDottedAddresses)
{
    // A label past 63 bytes cannot be put in a DNS query, so the lookup ends
    // on this machine; the name is under the reserved .invalid domain anyway.
    const std::string unresolvable = std::string(64, 'n') + ".nuvara.invalid";
    struct Case
    {
        std::string host;
        std::string address;
    };
    // Dotted addresses pass through unchanged, and a name that cannot be resolved comes back as
    // given, so the caller sees no separate error value.
    const Case cases[] = {
        {"127.0.0.1", "127.0.0.1"},
        {"127.1.2.3", "127.1.2.3"},
        {"localhost", "127.0.0.1"},
        {unresolvable, unresolvable},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IpUtils::ipByHostName(c.host), c.address) << c.host;
    }
}

TEST(IpUtilsTest, NonBlockingModeAndReadinessWaits)
{
    int pair[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);

    EXPECT_TRUE(IpUtils::setNonBlocking(pair[0], true));
    EXPECT_NE(::fcntl(pair[0], F_GETFL) & O_NONBLOCK, 0);
    EXPECT_TRUE(IpUtils::setNonBlocking(pair[0], false));
    EXPECT_EQ(::fcntl(pair[0], F_GETFL) & O_NONBLOCK, 0);
    EXPECT_FALSE(IpUtils::setNonBlocking(-1, true));

    EXPECT_FALSE(IpUtils::selectWithTimeout(pair[0], true, false, 0)); // nothing to read
    // The send buffer is empty, so the socket is writable at once, even with no time to wait.
    EXPECT_TRUE(IpUtils::selectWithTimeout(pair[0], false, true, 0));
    ASSERT_EQ(::send(pair[1], "x", 1, MSG_NOSIGNAL), 1);
    EXPECT_TRUE(IpUtils::selectWithTimeout(pair[0], true, false, 1));
    EXPECT_TRUE(IpUtils::selectWithTimeout(pair[0], true, true, 1));
    // The byte sent above is never read, so the socket stays readable and writable here. These two
    // refusals therefore come from the arguments: no direction asked for, then a negative
    // time-out.
    EXPECT_FALSE(IpUtils::selectWithTimeout(pair[0], false, false, 1));
    EXPECT_FALSE(IpUtils::selectWithTimeout(pair[0], true, false, -1));

    ::close(pair[0]);
    ::close(pair[1]);
    EXPECT_FALSE(IpUtils::selectWithTimeout(pair[0], true, true, 0)); // no longer open
}

} // namespace
