// Discovery end to end, each test in a network namespace of its own (see
// NetNamespace.h): the fixed ports 9100 and the multicast group can be used
// there without touching the host's network or other tests.

#include "discovery/Discovery.h"

#include "DiscoveryCollector.h"
#include "DiscoveryTestSupport.h"
#include "nuvtest/NetNamespace.h"

#include <nuvemu/DiscoveryResponder.h>
#include <nuvemu/Printer.h>
#include <nuvtest/LogCapture.h>
#include <nuvtest/Poll.h>
#include <nuvtest/TestRoot.h>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace discoverytest;
using nuvara::Discovery;
using nuvtest::NetNamespace;
using Clock = std::chrono::steady_clock;

// An upper limit only: the waits that use it end as soon as their condition holds.
constexpr auto kWait = std::chrono::seconds(5);

// One datagram as the group's members receive it.
struct Datagram
{
    std::string source; // address:port
    // Stays -1 if the system delivers no time to live, a value no real datagram can have.
    int ttl = -1;
    std::string payload;
};

// A member of the discovery group on the given interfaces that reports the
// source and time to live of each datagram.
class GroupListener
{
public:
    // A constructor cannot use the ASSERT macros, so failures are gathered in ok_, and each test
    // checks ok() before it relies on the listener. After one failure the remaining calls are
    // skipped.
    explicit GroupListener(const std::vector<std::string>& interfaces)
    {
        fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(Discovery::kMulticastPort);
        ::inet_pton(AF_INET, Discovery::kMulticastGroup, &address.sin_addr);
        const int on = 1;
        // Bound to the group's address rather than to any address, so datagrams to the same port
        // of another destination stay out. IP_RECVTTL makes the system attach the time to live to
        // each datagram as a control message, which receive() reads.
        ok_ = fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
              ::setsockopt(fd_, IPPROTO_IP, IP_RECVTTL, &on, sizeof on) == 0;
        for (const std::string& interface : interfaces) {
            ip_mreq membership{};
            membership.imr_multiaddr = address.sin_addr;
            ::inet_pton(AF_INET, interface.c_str(), &membership.imr_interface);
            // Membership belongs to one interface, chosen by its address; a request sent out of an
            // interface that was not joined would be missed.
            ok_ =
                ok_ && ::setsockopt(fd_, IPPROTO_IP, IP_ADD_MEMBERSHIP, &membership, sizeof membership) == 0;
        }
    }
    ~GroupListener() { ::close(fd_); }
    bool ok() const { return ok_; }

    // The datagrams that arrive until `count` are in or the time passes.
    std::vector<Datagram> receive(std::size_t count, std::chrono::milliseconds timeout)
    {
        std::vector<Datagram> received;
        // Fixed once, so that several datagrams share one time limit instead of each starting it
        // anew.
        const auto deadline = Clock::now() + timeout;
        while (received.size() < count) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            pollfd waiting{fd_, POLLIN, 0};
            // The check of the remaining time has to come before poll(), which takes a negative
            // time-out as "wait for ever". A time-out or an error ends the loop, and the caller
            // gets what has arrived so far.
            if (left <= 0 || ::poll(&waiting, 1, static_cast<int>(left)) <= 0) {
                break;
            }
            char buffer[1024];
            char control[256];
            sockaddr_in source{};
            iovec vector{buffer, sizeof buffer};
            // Built anew for each datagram, because recvmsg() overwrites the name and control
            // lengths with the sizes it used.
            msghdr message{};
            message.msg_name = &source;
            message.msg_namelen = sizeof source;
            message.msg_iov = &vector;
            message.msg_iovlen = 1;
            message.msg_control = control;
            message.msg_controllen = sizeof control;
            const ssize_t got = ::recvmsg(fd_, &message, 0);
            if (got < 0) {
                break;
            }
            Datagram datagram;
            char text[INET_ADDRSTRLEN] = {};
            ::inet_ntop(AF_INET, &source.sin_addr, text, sizeof text);
            datagram.source = std::string(text) + ":" + std::to_string(ntohs(source.sin_port));
            datagram.payload.assign(buffer, static_cast<std::size_t>(got));
            for (cmsghdr* c = CMSG_FIRSTHDR(&message); c != nullptr; c = CMSG_NXTHDR(&message, c)) {
                if (c->cmsg_level == IPPROTO_IP && c->cmsg_type == IP_TTL) {
                    // Copied bytewise, as the data of a control message need not be aligned for an
                    // int.
                    std::memcpy(&datagram.ttl, CMSG_DATA(c), sizeof datagram.ttl);
                }
            }
            received.push_back(datagram);
        }
        return received;
    }

private:
    int fd_ = -1;
    bool ok_ = false;
};

// Sorted, because the order in which the interfaces' datagrams arrive is not part of what the
// tests check. Lists compared with the result must be in string order too.
std::vector<std::string> sources(const std::vector<Datagram>& datagrams)
{
    std::vector<std::string> result;
    for (const Datagram& datagram : datagrams) {
        result.push_back(datagram.source);
    }
    std::sort(result.begin(), result.end());
    return result;
}

const std::string kSecondSource = std::string(NetNamespace::kSecondAddress) + ":9100";

TEST(DiscoveryNamespaceTest, StartSendsTheRequestFromEveryInterface)
{
    // Stands before any socket is opened: a socket stays in the network namespace it was created
    // in.
    NUVTEST_IN_NET_NAMESPACE(NetNamespace::kTwoInterfaces);

    Discovery* discovery = Discovery::get();
    // Loopback first, as the system lists it.
    EXPECT_EQ(discovery->findNetworkInterfacesAdresses(),
              (std::vector<std::string>{"127.0.0.1", NetNamespace::kSecondAddress}));

    // Joins the group before start(), as a datagram sent earlier would be lost to it.
    GroupListener listener({"127.0.0.1", NetNamespace::kSecondAddress});
    ASSERT_TRUE(listener.ok());
    Collector collector;
    ASSERT_TRUE(discovery->start(&Collector::callback, &collector));
    // Asks for one more than expected, so the call waits out its two seconds and a surplus
    // datagram would be noticed.
    const std::vector<Datagram> received = listener.receive(3, std::chrono::seconds(2));
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(sources(received), (std::vector<std::string>{kSecondSource, "127.0.0.1:9100"}));
    for (const Datagram& datagram : received) {
        // The last two bytes are the answer port with the high byte first: 0x23 * 256 + 0x8C =
        // 8960 + 140 = 9100.
        EXPECT_EQ(datagram.payload, std::string("\x01\x23\x8C", 3)) << datagram.source;
        EXPECT_EQ(datagram.ttl, 32) << datagram.source;
    }
    discovery->stop();
    // Nothing answers in this namespace, so the start alone must not produce a record.
    EXPECT_EQ(collector.count(), 0u);
}

TEST(DiscoveryNamespaceTest, RequestOfEachMode)
{
    NUVTEST_IN_NET_NAMESPACE(NetNamespace::kTwoInterfaces);

    struct ModeCase
    {
        int mode;
        std::string target;
        bool sent;
        std::string payload;
    };
    // Mode 1 sends the same three bytes whatever the target. Mode 0 sends a zero byte, the target
    // and a closing zero, so eight characters make ten bytes and an empty target makes two. The
    // values 2 and -1 are outside the accepted modes and must send nothing, with or without a
    // target.
    const ModeCase cases[] = {
        {1, "", true, std::string("\x01\x23\x8C", 3)},
        {1, "ignored", true, std::string("\x01\x23\x8C", 3)},
        {0, "K2A00123", true, std::string("\0K2A00123\0", 10)},
        {0, "", true, std::string(2, '\0')},
        {2, "K2A00123", false, ""},
        {-1, "", false, ""},
    };
    GroupListener listener({"127.0.0.1", NetNamespace::kSecondAddress});
    ASSERT_TRUE(listener.ok());
    for (const ModeCase& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " target '" + c.target + "'");
        EXPECT_EQ(Discovery::get()->sendMultiCast(static_cast<Discovery::Mode>(c.mode), c.target), c.sent);
        // When something is sent, the wait ends with the second datagram, one for each interface.
        // When nothing should be sent, asking for one datagram lets a wrong one show up within 300
        // ms. The listener is shared by all cases, so a late datagram would turn up in the next
        // one.
        const std::vector<Datagram> received =
            listener.receive(c.sent ? 2 : 1, std::chrono::milliseconds(c.sent ? 2000 : 300));
        ASSERT_EQ(received.size(), c.sent ? 2u : 0u);
        EXPECT_EQ(sources(received), c.sent ? (std::vector<std::string>{kSecondSource, "127.0.0.1:9100"})
                                            : std::vector<std::string>{});
        for (const Datagram& datagram : received) {
            EXPECT_EQ(datagram.payload, c.payload);
            EXPECT_EQ(datagram.ttl, 32);
        }
    }
}

// One interface that cannot send (its address is gone) does not stop the
// others.
TEST(DiscoveryNamespaceTest, FailingInterfaceIsSkipped)
{
    NUVTEST_IN_NET_NAMESPACE(NetNamespace::kLoopbackOnly);

    nuvtest::TempDir dir("nuvdisc");
    nuvtest::LogCapture log(dir / "capture.log", Poco::Message::PRIO_DEBUG);
    // This namespace has the loopback interface only, so no interface owns this address and
    // sending from it fails. The call answers false and logs a warning; the last line of the test
    // shows that a good interface still works afterwards.
    EXPECT_FALSE(Discovery::get()->sendMultiCast("10.99.99.99", Discovery::MODE_ANSWER_PORT, ""));
    EXPECT_TRUE(log.logged("E WARNING sendMultiCast() : operation failed - interface skipped")) << log.text();
    EXPECT_TRUE(log.loggedContaining("E WARNING Poco::Exception --> ")) << log.text();
    EXPECT_TRUE(log.logged("I --- Interface       : 10.99.99.99")) << log.text();
    EXPECT_TRUE(log.logged("I --- MultiCast Group : 224.78.85.86")) << log.text();
    EXPECT_TRUE(log.logged("I --- MultiCast TTL   : 32")) << log.text();
    EXPECT_TRUE(Discovery::get()->sendMultiCast("127.0.0.1", Discovery::MODE_ANSWER_PORT, ""));
}

// Sets what the responder adds to an answer by itself; the OEM code comes from the printer's state
// instead.
nuvemu::DiscoveryResponder::Options responderOptions()
{
    nuvemu::DiscoveryResponder::Options options;
    options.interfaceAddress = "127.0.0.1";
    options.hostName = "corvel-lab";
    options.dhcp = true;
    options.number = 0x1234;
    return options;
}

// Holds only if the test has set the printer's OEM code to 7 and built the responder from
// responderOptions(), which supplies the number, host name and DHCP flag.
void expectEmulatedPrinter(const nuvara_netdevice_s& device)
{
    EXPECT_EQ(device.infoVersion, 2u);
    EXPECT_EQ(device.infoNumber, 0x1234u);
    EXPECT_STREQ(device.model, "Corvel 2");
    EXPECT_STREQ(device.serialNumber, "K2A00123");
    EXPECT_STREQ(device.hostname, "corvel-lab");
    EXPECT_STREQ(device.ipAddress, "192.168.1.50");
    EXPECT_TRUE(device.dhcp);
    EXPECT_EQ(device.oemCode, 7u);
}

// The emulated printer's answer reaches the first callback; a second start
// only asks again; after stop a new start takes its own callback.
TEST(DiscoveryNamespaceTest, AnswersReachTheFirstCallbackUntilStop)
{
    NUVTEST_IN_NET_NAMESPACE(NetNamespace::kLoopbackOnly);

    nuvemu::Printer printer;
    // Set before the responder exists, so that the first answer already carries the code.
    printer.update([](nuvemu::PrinterState& state) { state.oemCode = 7; });
    nuvemu::DiscoveryResponder responder(printer, responderOptions());
    Discovery* discovery = Discovery::get();
    Collector first;
    Collector second;

    ASSERT_TRUE(discovery->start(&Collector::callback, &first));
    ASSERT_TRUE(first.waitFor(1, kWait));
    expectEmulatedPrinter(first.devices().front());
    ASSERT_TRUE(responder.waitForRequests(1, kWait));
    // The request leaves from port 9100, the port the answers are expected on.
    EXPECT_EQ(responder.requests().front().sourceAddress, "127.0.0.1");
    EXPECT_EQ(responder.requests().front().sourcePort, 9100);

    // The discovery is already running: this call succeeds and sends another request, but its
    // callback is not taken over.
    ASSERT_TRUE(discovery->start(&Collector::callback, &second));
    // Once the first collector has the second answer, an empty second collector proves where it
    // went; checked earlier, it could be empty merely because no answer had come.
    ASSERT_TRUE(first.waitFor(2, kWait));
    EXPECT_EQ(second.count(), 0u);

    discovery->stop();
    discovery->stop(); // nothing runs any more
    ASSERT_TRUE(discovery->start(&Collector::callback, &second));
    ASSERT_TRUE(second.waitFor(1, kWait));
    expectEmulatedPrinter(second.devices().front());
    discovery->stop();
    // Three starts made three requests: the first two were answered to the first collector, the
    // third to the second.
    EXPECT_EQ(first.count(), 2u);
    EXPECT_EQ(second.count(), 1u);
    EXPECT_EQ(responder.requests().size(), 3u);
}

// Answers the emulated printer is made to send as given bytes.
TEST(DiscoveryNamespaceTest, OddAnswersOfThePrinter)
{
    NUVTEST_IN_NET_NAMESPACE(NetNamespace::kLoopbackOnly);

    struct AnswerCase
    {
        const char* name;
        std::string bytes;
        bool reported;
    };
    const std::string longText(300, 'x');
    // Only the first case is a whole answer of a known version, so one record is expected from
    // five requests. Its model of 255 characters arrives as 127 and its host name of 60 as 31.
    const AnswerCase cases[] = {
        // Texts without zero byte and longer than their fields arrive cut.
        {"texts cut",
         word(2) + word(1) + item(std::string(255, 'M')) + item("SN-NO-ZERO") + text(longText.substr(0, 60)) +
             address(192, 168, 1, 20) + byte(0) + byte(9),
         true},
        {"version 0", answerV2().replace(0, 3, word(0)), false},
        {"version 3", answerV2().replace(0, 3, word(3)), false},
        {"cut short", word(1) + word(5), false},
        {"nothing", "", false},
    };
    nuvtest::TempDir dir("nuvdisc");
    nuvtest::LogCapture log(dir / "capture.log", Poco::Message::PRIO_DEBUG);
    nuvemu::Printer printer;
    nuvemu::DiscoveryResponder responder(printer, responderOptions());
    Collector collector;
    // The running total expected so far; the collector is not emptied between cases.
    std::size_t reported = 0;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const AnswerCase& c = cases[i];
        SCOPED_TRACE(c.name);
        // Without this, a line left by an earlier case would satisfy the wait for this one.
        log.clear();
        // Must precede start(), which sends the request that the responder answers with these
        // bytes.
        responder.setAnswer(c.bytes);
        // Only the first pass opens the port; the later ones find the discovery running and just
        // send another request.
        ASSERT_TRUE(Discovery::get()->start(&Collector::callback, &collector));
        // The responder counts requests over the whole loop, so case i waits for i + 1 of them.
        ASSERT_TRUE(responder.waitForRequests(i + 1, kWait));
        // Ends at the colon because the port of the answering side differs from case to case.
        const std::string line = c.reported ? "I ... Accept Connection from 127.0.0.1:"
                                            : "I ... Reject Connection from 127.0.0.1:";
        EXPECT_TRUE(nuvtest::pollUntil([&] { return log.loggedContaining(line); }, kWait)) << log.text();
        reported += c.reported ? 1 : 0;
        EXPECT_EQ(collector.count(), reported);
    }
    Discovery::get()->stop();
    ASSERT_EQ(collector.count(), 1u);
    const nuvara_netdevice_s device = collector.devices().front();
    EXPECT_EQ(std::string(device.model), std::string(127, 'M'));
    EXPECT_STREQ(device.serialNumber, "SN-NO-ZERO");
    EXPECT_EQ(std::string(device.hostname), longText.substr(0, 31));
    EXPECT_STREQ(device.ipAddress, "192.168.1.20");
    EXPECT_FALSE(device.dhcp);
    EXPECT_EQ(device.oemCode, 9u);
}

// Another program holds TCP port 9100: start reports it and sends nothing,
// and works once the port is free again.
TEST(DiscoveryNamespaceTest, StartFailsWhileThePortIsTaken)
{
    NUVTEST_IN_NET_NAMESPACE(NetNamespace::kLoopbackOnly);

    nuvtest::TempDir dir("nuvdisc");
    nuvtest::LogCapture log(dir / "capture.log", Poco::Message::PRIO_DEBUG);
    const int holder = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The address stays zero, which means all local addresses, so port 9100 is taken on each of
    // them.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(9100);
    ASSERT_EQ(::bind(holder, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(holder, 4), 0);

    // Its UDP port is independent of the TCP port held above, so the two sockets do not disturb
    // each other.
    GroupListener listener({"127.0.0.1"});
    ASSERT_TRUE(listener.ok());
    Collector collector;
    EXPECT_FALSE(Discovery::get()->start(&Collector::callback, &collector));
    EXPECT_TRUE(log.loggedContaining("E ERROR Discovery::start() : cannot listen on TCP port 9100 --> "))
        << log.text();
    // An empty result needs the full 300 ms; it shows that the port is opened before any request
    // goes out.
    EXPECT_TRUE(listener.receive(1, std::chrono::milliseconds(300)).empty());
    // Stopping after a failed start is allowed and must not spoil the next start.
    Discovery::get()->stop();

    ::close(holder);
    // The holder accepted no connection, so closing it frees the port at once.
    EXPECT_TRUE(Discovery::get()->start(&Collector::callback, &collector));
    // One interface, hence one request.
    EXPECT_EQ(listener.receive(1, std::chrono::seconds(2)).size(), 1u);
    Discovery::get()->stop();
}

} // namespace
