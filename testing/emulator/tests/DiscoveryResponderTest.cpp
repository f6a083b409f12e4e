#include "nuvemu/DiscoveryResponder.h"
#include "nuvemu/Printer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <system_error>

namespace {

using namespace std::chrono_literals;
using nuvemu::DiscoveryResponder;

// The requester's side on 127.0.0.1: a UDP socket that sends the request and
// a TCP listener on an ephemeral port that takes the answer.
class Requester
{
public:
    Requester()
    {
        udp_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        tcp_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address = loopback(0);
        ::bind(udp_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(udp_, reinterpret_cast<sockaddr*>(&address), &length);
        udpPort_ = ntohs(address.sin_port);
        address = loopback(0);
        ::bind(tcp_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(tcp_, 4);
        length = sizeof address;
        ::getsockname(tcp_, reinterpret_cast<sockaddr*>(&address), &length);
        tcpPort_ = ntohs(address.sin_port);
    }
    ~Requester()
    {
        ::close(udp_);
        closeListener();
    }
    void closeListener()
    {
        if (tcp_ >= 0) {
            ::close(tcp_);
            tcp_ = -1;
        }
    }

    static sockaddr_in loopback(std::uint16_t port)
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }

    void send(std::uint16_t responderPort, const std::string& payload)
    {
        const sockaddr_in target = loopback(responderPort);
        ::sendto(udp_, payload.data(), payload.size(), 0, reinterpret_cast<const sockaddr*>(&target),
                 sizeof target);
    }
    std::string modeOne() const
    {
        return std::string{'\x01', static_cast<char>(tcpPort_ >> 8), static_cast<char>(tcpPort_ & 0xFF)};
    }

    // Everything one connection brings until the printer closes, or nothing
    // when no printer connects within the time.
    std::optional<std::string> answer(std::chrono::milliseconds timeout = 3s)
    {
        pollfd waiting{tcp_, POLLIN, 0};
        if (::poll(&waiting, 1, static_cast<int>(timeout.count())) != 1) {
            return std::nullopt;
        }
        const int connection = ::accept(tcp_, nullptr, nullptr);
        std::string bytes;
        char buffer[1024];
        for (;;) {
            pollfd reading{connection, POLLIN, 0};
            if (::poll(&reading, 1, 3000) != 1) {
                break;
            }
            const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0) {
                break;
            }
            bytes.append(buffer, static_cast<std::size_t>(got));
        }
        ::close(connection);
        return bytes;
    }

    std::uint16_t udpPort() const { return udpPort_; }

private:
    int udp_ = -1;
    int tcp_ = -1;
    std::uint16_t udpPort_ = 0;
    std::uint16_t tcpPort_ = 0;
};

DiscoveryResponder::Options unicastOptions()
{
    DiscoveryResponder::Options options;
    options.listenAddress = "127.0.0.1";
    options.port = 0;
    options.hostName = "corvel-lab";
    options.number = 0x1234;
    return options;
}

// The default printer (Corvel 2, K2A00123, 192.168.1.50) with OEM code 7,
// item by item.
const std::string kGoldenAnswer = std::string("\x02\x00\x02", 3) + std::string("\x02\x12\x34", 3) +
                                  std::string("\x09"
                                              "Corvel 2\0",
                                              10) +
                                  std::string("\x09"
                                              "K2A00123\0",
                                              10) +
                                  std::string("\x0B"
                                              "corvel-lab\0",
                                              12) +
                                  std::string("\x04\xC0\xA8\x01\x32", 5) + std::string("\x01\x01", 2) +
                                  std::string("\x01\x07", 2);

class DiscoveryResponderTest : public ::testing::Test
{
protected:
    DiscoveryResponderTest()
    {
        printer_.update([](nuvemu::PrinterState& state) { state.oemCode = 7; });
    }

    nuvemu::Printer printer_;
    DiscoveryResponder responder_{printer_, unicastOptions()};
    Requester requester_;
};

TEST_F(DiscoveryResponderTest, AnswersAModeOneRequestWithThePrinterState)
{
    ASSERT_NE(responder_.port(), 0);
    requester_.send(responder_.port(), requester_.modeOne());
    EXPECT_EQ(requester_.answer(), kGoldenAnswer);
    ASSERT_TRUE(responder_.waitForRequests(1, 3s));
    const DiscoveryResponder::Request request = responder_.requests().front();
    EXPECT_EQ(request.sourceAddress, "127.0.0.1");
    EXPECT_EQ(request.sourcePort, requester_.udpPort());
    EXPECT_EQ(request.payload, requester_.modeOne());
    EXPECT_TRUE(request.answered);

    // Each answer is built from the state of that moment.
    printer_.update([](nuvemu::PrinterState& state) { state.serialNumber = "K2B99"; });
    requester_.send(responder_.port(), requester_.modeOne());
    const std::optional<std::string> second = requester_.answer();
    ASSERT_TRUE(second);
    EXPECT_NE(second->find(std::string("\x06"
                                       "K2B99\0",
                                       7)),
              std::string::npos);
}

TEST_F(DiscoveryResponderTest, SwitchedOffPrinterDoesNotAnswer)
{
    printer_.setPowered(false);
    requester_.send(responder_.port(), requester_.modeOne());
    ASSERT_TRUE(responder_.waitForRequests(1, 3s));
    EXPECT_FALSE(responder_.requests().front().answered);
    EXPECT_FALSE(requester_.answer(300ms));

    printer_.setPowered(true);
    requester_.send(responder_.port(), requester_.modeOne());
    EXPECT_EQ(requester_.answer(), kGoldenAnswer);
}

TEST_F(DiscoveryResponderTest, RawAnswerIsSentAsItIs)
{
    const std::string raw("\x02\x00\x00junk", 7);
    responder_.setAnswer(raw);
    EXPECT_EQ(responder_.answer(), raw);
    requester_.send(responder_.port(), requester_.modeOne());
    EXPECT_EQ(requester_.answer(), raw);

    responder_.setAnswer("");
    requester_.send(responder_.port(), requester_.modeOne());
    EXPECT_EQ(requester_.answer(), "");

    responder_.clearAnswer();
    requester_.send(responder_.port(), requester_.modeOne());
    EXPECT_EQ(requester_.answer(), kGoldenAnswer);
}

// Requests that are not of mode 1 are recorded and left unanswered.
TEST_F(DiscoveryResponderTest, OtherRequestsAreNotAnswered)
{
    const std::string requests[] = {std::string("\0K2A00123\0", 10), std::string("\x01\x23", 2),
                                    std::string("\x01\x23\x8C\x00", 4), std::string("\x02\x23\x8C", 3)};
    for (const std::string& request : requests) {
        requester_.send(responder_.port(), request);
    }
    ASSERT_TRUE(responder_.waitForRequests(std::size(requests), 3s));
    EXPECT_FALSE(requester_.answer(300ms));
    for (std::size_t i = 0; i < std::size(requests); ++i) {
        EXPECT_EQ(responder_.requests()[i].payload, requests[i]);
        EXPECT_FALSE(responder_.requests()[i].answered);
    }
}

// A requester that is gone leaves the responder working.
TEST_F(DiscoveryResponderTest, RequesterGoneIsRecordedAsUnanswered)
{
    const std::string request = requester_.modeOne();
    requester_.closeListener();
    requester_.send(responder_.port(), request);
    ASSERT_TRUE(responder_.waitForRequests(1, 5s));
    EXPECT_FALSE(responder_.requests().front().answered);

    Requester next;
    next.send(responder_.port(), next.modeOne());
    EXPECT_EQ(next.answer(), kGoldenAnswer);
}

TEST(DiscoveryResponderAnswerTest, TextsAddressAndCodeAreFitted)
{
    nuvemu::PrinterState state;
    state.typeName = std::string(300, 'M');
    state.serialNumber = "";
    state.ipAddress = "not an address";
    state.oemCode = 300;
    DiscoveryResponder::Options options;
    options.hostName = "h";
    options.dhcp = false;
    options.number = 0;
    const std::string expected = std::string("\x02\x00\x02", 3) + std::string("\x02\x00\x00", 3) +
                                 std::string("\xFF", 1) + std::string(254, 'M') + std::string(1, '\0') +
                                 std::string("\x01\x00", 2) + std::string("\x02h\0", 3) +
                                 std::string("\x04\x00\x00\x00\x00", 5) + std::string("\x01\x00", 2) +
                                 std::string("\x01\x2C", 2);
    EXPECT_EQ(DiscoveryResponder::buildAnswer(state, options), expected);
}

TEST(DiscoveryResponderOptionsTest, BadAddressesThrow)
{
    nuvemu::Printer printer;
    for (const auto& [listen, interface] : {std::pair{"224.78.85", "127.0.0.1"}, std::pair{"127.0.0.1", "lo"},
                                            std::pair{"192.0.2.1", "127.0.0.1"}}) {
        DiscoveryResponder::Options options = unicastOptions();
        options.listenAddress = listen;
        options.interfaceAddress = interface;
        EXPECT_THROW(DiscoveryResponder(printer, options), std::system_error) << listen << " " << interface;
    }
}

} // namespace
