// The TCP transport of the text-protocol channel: one connection per
// exchange, the half-close, the reply read until the printer closes, and what
// unreachable, silent, resetting and over-talkative printers give.

#include <nuvara/c/nuvara_rc.h>
#include <nuvara/com/io/NuvIpConnectionIo.h>

#include "EmulatorIoSupport.h"
#include "nuvtest/ManualClock.h"
#include "nuvtest/Poll.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <thread>

using namespace std::chrono_literals;
using iotest::Clock;
using nuvara::NuvIpConnectionIo;
using nuvemu::Fault;
using nuvtest::DeadPort;

namespace {

// A bare TCP peer on 127.0.0.1 that runs `serve` on each connection it
// accepts, one after the other, for what the emulator cannot do (talk
// without ever closing, reset before the request is complete).
class RawPeer
{
public:
    using Serve = std::function<void(int fd, int index)>;

    explicit RawPeer(Serve serve) : serve_(std::move(serve))
    {
        thread_ = std::thread([this] { run(); });
    }
    ~RawPeer()
    {
        stop_ = true;
        thread_.join();
    }
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;

    std::string uri() const { return listener_.uri(); }
    int accepted() const { return accepted_; }
    bool stopping() const { return stop_; }

    static void reset(int fd)
    {
        linger off{1, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &off, sizeof off);
        ::close(fd);
    }

private:
    void run()
    {
        while (!stop_) {
            pollfd entry{listener_.fd, POLLIN, 0};
            if (::poll(&entry, 1, 50) <= 0) {
                continue;
            }
            const int fd = ::accept(listener_.fd, nullptr, nullptr);
            if (fd < 0) {
                continue;
            }
            serve_(fd, accepted_++);
        }
    }

    Serve serve_;
    nuvtest::LoopbackSocket listener_{true};
    std::atomic<int> accepted_{0};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

} // namespace

TEST(NuvIpConnectionIo, UriGivesHostAndPortWithoutConnecting)
{
    const struct
    {
        const char* uri;
        const char* host;
        int port;
    } cases[] = {
        {"socket://127.0.0.1", "127.0.0.1", 9100},
        {"socket://127.0.0.1/", "127.0.0.1", 9100},
        {"socket://127.0.0.1?type=nuvara&modelId=35", "127.0.0.1", 9100},
        {"socket://127.0.0.5:4000", "127.0.0.5", 4000},
        {"socket://127.0.0.5:4000?disableStatus=1", "127.0.0.5", 4000},
        {"socket://127.0.0.1:65535", "127.0.0.1", 65535},
    };
    for (const auto& c : cases) {
        NuvIpConnectionIo io(c.uri);
        EXPECT_EQ(io.host(), c.host) << c.uri;
        EXPECT_EQ(io.ip(), c.host) << c.uri;
        EXPECT_EQ(io.port(), c.port) << c.uri;
        EXPECT_EQ(io.name(), c.uri);
        EXPECT_EQ(io.linkType(), NUVARA_LINK_NETWORK);
        EXPECT_EQ(io.ioSupportedFeatures(), std::make_pair(false, true));
        EXPECT_EQ(io.ioGetSynchroMode(), 0);
        EXPECT_FALSE(io.ioIsUsb());
        EXPECT_FALSE(io.ioIsOpen());
    }
}

TEST(NuvIpConnectionIo, OpeningOnlyMarksTheChannelOpen)
{
    DeadPort refusing(DeadPort::Kind::Refusing);
    ASSERT_GT(refusing.port(), 0);
    NuvIpConnectionIo io(refusing.uri());
    EXPECT_TRUE(io.ioOpen());
    EXPECT_TRUE(io.ioIsOpen());
    io.ioSetSessionManagementOn(false, false);
    char reply[64];
    EXPECT_EQ(io.ioSendCommand("Rfv", reply, sizeof reply, 5000), NUVARA_RC_PRINTER_ENOCOM);

    nuvemu::Emulator emu;
    NuvIpConnectionIo reachable(emu.uri());
    EXPECT_TRUE(reachable.ioOpen());
    EXPECT_EQ(emu.printer().exchangeCount(), 0u);
    reachable.ioClose();
    EXPECT_FALSE(reachable.ioIsOpen());
}

TEST(NuvIpConnectionIo, RefusedConnectionFailsAtOnce)
{
    DeadPort refusing(DeadPort::Kind::Refusing);
    ASSERT_GT(refusing.port(), 0);
    NuvIpConnectionIo io(refusing.uri());
    char reply[64];
    nuvtest::ManualClock clock; // nothing moves it: a wait would never end
    EXPECT_EQ(io.ioReadStatus(5000), NUVARA_RC_PRINTER_ENOCOM);
    EXPECT_EQ(io.ioSendCommand("Rfv", reply, sizeof reply, 5000), NUVARA_RC_PRINTER_ENOCOM);
    EXPECT_EQ(io.ioWrite("abc", 3, 5000), NUVARA_RC_PRINTER_ENOCOM);
    EXPECT_EQ(clock.sleeps(), 0);
}

TEST(NuvIpConnectionIo, UnansweredConnectGivesUpAfterFiveSeconds)
{
    DeadPort silent(DeadPort::Kind::Silent);
    ASSERT_TRUE(silent.silent()) << "the loopback listener kept accepting connections";
    NuvIpConnectionIo io(silent.uri());
    io.ioSetSessionManagementOn(false, false);
    char reply[64];
    nuvtest::ManualClock clock;
    const auto start = clock.time();
    const int rc = clock.runWhileAdvancing(
        [&] { return io.ioSendCommand("Rfv", reply, sizeof reply, 30000); }, std::chrono::milliseconds(200));
    EXPECT_EQ(rc, NUVARA_RC_PRINTER_ENOCOM);
    EXPECT_GE(clock.time() - start, std::chrono::seconds(5)) << "gave up before the connect's time-out";
    EXPECT_FALSE(io.ioIsOpen());
}

TEST(NuvIpConnectionIo, EachExchangeHasItsOwnConnection)
{
    nuvemu::Emulator emu;
    NuvIpConnectionIo io(emu.uri());
    io.ioSetSessionManagementOn(false, false);
    char reply[64];
    EXPECT_EQ(io.ioSendCommand("Rfv", reply, sizeof reply, 5000), 6);
    EXPECT_EQ(io.ioSendCommand("Rsn", reply, sizeof reply, 5000), 8);
    EXPECT_GT(io.ioReadStatus(5000), 0); // a status read makes its own
    const auto exchanges = emu.printer().exchanges();
    ASSERT_EQ(exchanges.size(), 3u);
    EXPECT_EQ(exchanges[0].commands(), (std::vector<std::string>{"Rfv"}));
    EXPECT_EQ(exchanges[1].commands(), (std::vector<std::string>{"Rsn"}));
    EXPECT_TRUE(exchanges[2].received.empty());
}

TEST(NuvIpConnectionIo, PrintersThatBreakTheExchange)
{
    nuvemu::Emulator emu;
    NuvIpConnectionIo io(emu.uri());
    io.ioSetSessionManagementOn(false, false);
    char reply[64];
    const struct
    {
        const char* what;
        Fault fault;
        int rc;
        bool closed;
    } cases[] = {
        {"closes without a byte", Fault::cutReply(0), NUVARA_RC_PRINTER_ENOCOM, true},
        {"resets the connection", Fault::reset(), NUVARA_RC_PRINTER_ENOCOM, true},
        {"never answers", Fault::noAnswer(2000ms), NUVARA_RC_ETIMEOUT, false},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(io.ioOpen());
        emu.printer().faultNext(c.fault);
        // A printer that never answers gives the time-out, not the close after its hold.
        EXPECT_EQ(io.ioReadStatus(500), c.rc) << c.what;
        EXPECT_EQ(io.ioIsOpen(), !c.closed) << c.what;
        // The next exchange connects again.
        EXPECT_EQ(io.ioSendCommand("Rfv", reply, sizeof reply, 5000), 6) << c.what;
    }
}

TEST(NuvIpConnectionIo, FailedWriteClosesTheChannelWithoutSigpipe)
{
    // A peer that has gone must not kill the process with SIGPIPE.
    struct sigaction previous
    {
    };
    struct sigaction deflt
    {
    };
    deflt.sa_handler = SIG_DFL;
    ::sigaction(SIGPIPE, &deflt, &previous);

    // The connect of the write is refused: the printer resets it at once.
    {
        DeadPort refusing(DeadPort::Kind::Refusing);
        ASSERT_GT(refusing.port(), 0);
        NuvIpConnectionIo io(refusing.uri());
        io.ioSetSessionManagementOn(false, false);
        ASSERT_TRUE(io.ioOpen());
        EXPECT_EQ(io.ioWrite("abc", 3, 5000), NUVARA_RC_PRINTER_ENOCOM);
        EXPECT_FALSE(io.ioIsOpen()) << "a failed connect leaves the channel open";
        // The same for the connect of a status read.
        ASSERT_TRUE(io.ioOpen());
        EXPECT_EQ(io.ioReadStatus(5000), NUVARA_RC_PRINTER_ENOCOM);
        EXPECT_FALSE(io.ioIsOpen());
    }

    // The connection is made, then reset before the send: the first
    // connection is reset as soon as it is accepted; later ones are read to
    // the end.
    std::atomic<bool> resetDone{false};
    std::atomic<std::size_t> secondBytes{0};
    RawPeer peer([&](int fd, int index) {
        if (index == 0) {
            RawPeer::reset(fd);
            resetDone = true;
            return;
        }
        char buf[4096];
        for (;;) {
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) {
                break;
            }
            secondBytes += static_cast<std::size_t>(n);
        }
        ::close(fd);
    });

    NuvIpConnectionIo io(peer.uri());
    io.ioSetSessionManagementOn(false, false);
    ASSERT_TRUE(io.ioOpen());
    const std::string block(1 << 20, 'x');
    // The first write connects; what it sends may still be taken before the
    // reset arrives. Once the peer has reset, a send fails.
    int rc = io.ioWrite(block.data(), block.size(), 5000);
    ASSERT_TRUE(nuvtest::pollUntil([&] { return resetDone.load(); }, 10s));
    for (int attempt = 0; attempt < 20 && rc >= 0; ++attempt) {
        rc = io.ioWrite(block.data(), block.size(), 5000);
    }
    EXPECT_EQ(rc, NUVARA_RC_PRINTER_ENOCOM);
    EXPECT_FALSE(io.ioIsOpen());

    // The next write reconnects.
    EXPECT_EQ(io.ioWrite("abc", 3, 5000), 3);
    io.ioClose();
    EXPECT_TRUE(nuvtest::pollUntil([&] { return secondBytes >= 4; }, 10s));
    EXPECT_EQ(peer.accepted(), 2);
    EXPECT_EQ(secondBytes, 4u); // "abc" and the NUL

    ::sigaction(SIGPIPE, &previous, nullptr);
}

TEST(NuvIpConnectionIo, ReplyThatFillsTheBufferIsASuccessfulRead)
{
    nuvemu::Emulator emu;
    NuvIpConnectionIo io(emu.uri());
    io.ioSetSessionManagementOn(false, false);

    // More than the buffer, then the printer closes: the buffer's worth is
    // the result, whatever errno held before.
    char small[16];
    errno = EAGAIN;
    EXPECT_EQ(io.ioInternalRead(small, sizeof small, 5000), 16);
    EXPECT_EQ(std::string(small, 3), std::string("\0\r\n", 3));

    // Exactly the buffer.
    char exact[3 + 40];
    EXPECT_EQ(io.ioInternalRead(exact, sizeof exact, 5000), static_cast<int>(sizeof exact));

    // The channel goes on normally.
    char reply[64];
    EXPECT_EQ(io.ioSendCommand("Rfv", reply, sizeof reply, 5000), 6);
}

TEST(NuvIpConnectionIo, TalkativePrinterThatNeverClosesStillGivesTheBuffer)
{
    std::atomic<bool> done{false};
    RawPeer peer([&](int fd, int) {
        char request[64];
        while (::recv(fd, request, sizeof request, 0) > 0) {
        }
        const std::string answer(100, 'A');
        ::send(fd, answer.data(), answer.size(), MSG_NOSIGNAL);
        while (!done) {
            std::this_thread::sleep_for(10ms);
        }
        ::close(fd);
    });
    NuvIpConnectionIo io(peer.uri());
    char buf[16];
    const auto start = Clock::now();
    EXPECT_EQ(io.ioInternalRead(buf, sizeof buf, 600), 16);
    const double elapsed = iotest::msSince(start);
    EXPECT_GE(elapsed, 500.0);   // the rest was drained until the time-out
    EXPECT_LT(elapsed, 10000.0); // a guard against a hang only
    EXPECT_EQ(std::string(buf, sizeof buf), std::string(16, 'A'));
    done = true;
}

TEST(NuvIpConnectionIo, SilentPrinterTimesOutAndWhatCameIsDropped)
{
    std::atomic<bool> done{false};
    RawPeer peer([&](int fd, int) {
        char request[64];
        while (::recv(fd, request, sizeof request, 0) > 0) {
        }
        ::send(fd, "OK", 2, MSG_NOSIGNAL); // a start, then nothing and no close
        while (!done) {
            std::this_thread::sleep_for(10ms);
        }
        ::close(fd);
    });
    NuvIpConnectionIo io(peer.uri());
    io.ioSetSessionManagementOn(false, false);
    ASSERT_TRUE(io.ioOpen());
    char reply[64];
    const auto start = Clock::now();
    EXPECT_EQ(io.ioSendCommand("Rfv", reply, sizeof reply, 700), NUVARA_RC_ETIMEOUT);
    const double elapsed = iotest::msSince(start);
    EXPECT_GE(elapsed, 600.0);
    EXPECT_LT(elapsed, 10000.0); // a guard against a hang only
    EXPECT_EQ(reply[0], '\0');
    EXPECT_TRUE(io.ioIsOpen()); // a time-out leaves the channel open
    done = true;
}
