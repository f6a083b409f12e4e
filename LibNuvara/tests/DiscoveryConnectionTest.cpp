/*
 * Runs a real TCP server with the discovery's connection factory and plays the printer's side over
 * loopback sockets. Bytes go in through send(); what comes out is seen in two places, the records
 * in collector_ and the lines in log_. Both are filled by server threads, so the tests wait for a
 * record or a line before they check anything that depends on it. The time-out test drives time by
 * hand instead of sleeping through it.
 */
#include "discovery/DiscoveryConnection.h"
#include "discovery/DiscoveryConnectionFactory.h"

#include "DiscoveryCollector.h"
#include "DiscoveryTestSupport.h"

#include <nuvtest/LogCapture.h>
#include <nuvtest/ManualClock.h>
#include <nuvtest/Poll.h>
#include <nuvtest/TestRoot.h>

#include <Poco/Net/ServerSocket.h>
#include <Poco/Net/SocketAddress.h>
#include <Poco/Net/StreamSocket.h>
#include <Poco/Net/TCPServer.h>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace discoverytest;

// The answer server of the discovery on an ephemeral port of 127.0.0.1,
// with the factory the discovery uses.
class DiscoveryConnectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Poco::Net::ServerSocket socket(Poco::Net::SocketAddress("127.0.0.1", 0));
        // Port 0 lets the system pick a free port, so the number has to be read back before a
        // client can connect.
        port_ = socket.address().port();
        server_ = std::make_unique<Poco::Net::TCPServer>(
            new nuvara::DiscoveryConnectionFactory(&Collector::callback, &collector_), socket);
        server_->start();
    }
    void TearDown() override { server_->stop(); }

    // Connects, sends the pieces (pausing between them), and closes unless
    // asked to stay; answers the client's own address as the server sees it.
    std::string send(const std::vector<std::string>& pieces, bool close = true,
                     std::chrono::milliseconds pause = std::chrono::milliseconds(0))
    {
        auto client = std::make_unique<Poco::Net::StreamSocket>(Poco::Net::SocketAddress("127.0.0.1", port_));
        // Taken while the socket is still open; the tests look for this address and port in the
        // log to tie a line to their own connection.
        const std::string peer = client->address().toString();
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (i != 0) {
                std::this_thread::sleep_for(pause);
            }
            client->sendBytes(pieces[i].data(), static_cast<int>(pieces[i].size()));
        }
        if (close) {
            client->close();
        } else {
            // Destroying the socket would close it, and the server would then see the end of the
            // stream instead of a silent peer.
            held_.push_back(std::move(client));
        }
        return peer;
    }

    // Waits until a line containing `part` is logged.
    bool waitForLog(const std::string& part, std::chrono::milliseconds timeout = std::chrono::seconds(8))
    {
        return nuvtest::pollUntil([&] { return log_.loggedContaining(part); }, timeout);
    }

    nuvtest::TempDir dir_{"nuvdisc"};
    // Debug priority is needed for the "D new discovery connection" line that a test looks for.
    nuvtest::LogCapture log_{dir_ / "capture.log", Poco::Message::PRIO_DEBUG};
    // Declared before server_ and so destroyed after it: the factory holds a plain pointer to this
    // object.
    Collector collector_;
    std::uint16_t port_ = 0;
    std::unique_ptr<Poco::Net::TCPServer> server_;
    std::vector<std::unique_ptr<Poco::Net::StreamSocket>> held_;
};

TEST_F(DiscoveryConnectionTest, WholeAnswerReachesTheCallback)
{
    const std::string peer = send({answerV2()});
    ASSERT_TRUE(collector_.waitFor(1, std::chrono::seconds(5)));
    const nuvara_netdevice_s device = collector_.devices().front();
    EXPECT_EQ(device.infoVersion, 2u);
    EXPECT_EQ(device.infoNumber, 0x1234u);
    EXPECT_STREQ(device.model, "Corvel 2");
    EXPECT_STREQ(device.serialNumber, "K2A00123");
    EXPECT_STREQ(device.hostname, "corvel-lab");
    EXPECT_STREQ(device.ipAddress, "192.168.1.20");
    EXPECT_TRUE(device.dhcp);
    EXPECT_EQ(device.oemCode, 7u);
    ASSERT_TRUE(waitForLog("... Accept Connection from")) << log_.text();
    EXPECT_TRUE(log_.logged("D new discovery connection")) << log_.text();
    EXPECT_TRUE(log_.logged("I ... new connection")) << log_.text();
    EXPECT_TRUE(log_.logged("I ... Accept Connection from " + peer)) << log_.text();
}

// An answer that comes in several segments is read until it is whole.
TEST_F(DiscoveryConnectionTest, AnswerInPiecesIsReadWhole)
{
    const std::string answer = answerV1();
    // The first piece is only the length byte of the version item. The second ends at byte 11,
    // inside the model text: version and number take six bytes, the model's length byte one, then
    // come four letters. The pause keeps the pieces from arriving as one.
    send({answer.substr(0, 1), answer.substr(1, 10), answer.substr(11)}, true,
         std::chrono::milliseconds(150));
    ASSERT_TRUE(collector_.waitFor(1, std::chrono::seconds(5)));
    EXPECT_EQ(collector_.devices().front().infoVersion, 1u);
    EXPECT_STREQ(collector_.devices().front().ipAddress, "192.168.1.20");
}

struct RejectCase
{
    const char* name;
    std::string answer;
};

// GoogleTest finds this by argument type and prints the case name instead of a dump of the
// object's bytes.
void PrintTo(const RejectCase& c, std::ostream* out)
{
    *out << c.name;
}

class DiscoveryRejectTest : public DiscoveryConnectionTest, public ::testing::WithParamInterface<RejectCase>
{
};

TEST_P(DiscoveryRejectTest, IsLoggedAndNotReported)
{
    const std::string peer = send({GetParam().answer});
    // Waiting for the line first gives the zero count below its meaning: before the answer is
    // handled the count is zero anyway.
    ASSERT_TRUE(waitForLog("... Reject Connection from")) << log_.text();
    EXPECT_TRUE(log_.logged("I ... Reject Connection from " + peer)) << log_.text();
    EXPECT_EQ(collector_.count(), 0u);
}

// Replacing the first three bytes swaps the version item alone. Cutting one byte off version 2
// leaves the length byte of the last item without its value. In the long case each pair of 0x01
// bytes reads as a one-byte item, so three texts pass and the address, which needs four bytes,
// fails.
INSTANTIATE_TEST_SUITE_P(
    Discovery, DiscoveryRejectTest,
    ::testing::Values(RejectCase{"Version0", answerV1().replace(0, 3, word(0))},
                      RejectCase{"Version3", answerV2().replace(0, 3, word(3))},
                      RejectCase{"VersionAndNumberOnly", word(1) + word(5)},
                      RejectCase{"CutInTheOemCode", answerV2().substr(0, answerV2().size() - 1)},
                      RejectCase{"NotAnAnswer", "HELLO"}, RejectCase{"Nothing", ""},
                      // More than an answer can hold, never whole.
                      RejectCase{"TooLong", word(1) + word(5) + std::string(600, '\x01')}),
    [](const ::testing::TestParamInfo<RejectCase>& info) { return info.param.name; });

// A peer that connects and stays silent, or stops halfway, is dropped after
// the receive time-out instead of holding a thread of the server.
TEST_F(DiscoveryConnectionTest, SilentPeerIsDroppedAfterTheTimeOut)
{
    nuvtest::ManualClock clock; // the receive time-out
    send({}, false);
    // Twelve bytes end inside the model text, so the decoder has a good start but no whole answer.
    send({answerV2().substr(0, 12)}, false);
    // Both connections must be open before the clock moves, or one accepted later would start its
    // time-out later.
    ASSERT_TRUE(nuvtest::pollUntil([&] { return server_->currentConnections() == 2; })) << log_.text();
    // Until the time-out is over both are held.
    clock.advance(std::chrono::milliseconds(nuvara::DiscoveryConnection::kReceiveTimeoutMs - 1));
    EXPECT_FALSE(waitForLog("Exception : ", std::chrono::milliseconds(300))) << log_.text();
    EXPECT_EQ(server_->currentConnections(), 2);
    // Past it both are dropped.
    EXPECT_TRUE(nuvtest::pollUntil([&] {
        // The first step lands 99 ms past the time-out; further steps also end a wait that began
        // late.
        clock.advance(std::chrono::milliseconds(100));
        return server_->currentConnections() == 0;
    })) << log_.text();
    EXPECT_TRUE(log_.loggedContaining("Exception : ")) << log_.text();
    EXPECT_EQ(collector_.count(), 0u);
}

// Answers are served on several threads at once; each one is reported once.
TEST_F(DiscoveryConnectionTest, ConcurrentAnswersAreAllReported)
{
    std::vector<std::thread> printers;
    for (int i = 0; i < 8; ++i) {
        printers.emplace_back([this, i] {
            // The index goes into both the number and the last address byte, so a record mixed
            // from two answers would show. With its default arguments send() leaves held_ alone,
            // so the threads share no client state.
            send({word(2) + word(static_cast<std::uint16_t>(i)) + text("Corvel 2") + text("SN") + text("h") +
                  address(10, 0, 0, static_cast<unsigned>(i)) + byte(0) + byte(1)});
        });
    }
    for (std::thread& printer : printers) {
        // Joined before the first assertion that can leave the test, since destroying a joinable
        // thread ends the program.
        printer.join();
    }
    ASSERT_TRUE(collector_.waitFor(8, std::chrono::seconds(5)));
    std::vector<bool> seen(8, false);
    for (const nuvara_netdevice_s& device : collector_.devices()) {
        // Must stop the test on failure, because the number is used as an index next.
        ASSERT_LT(device.infoNumber, 8u);
        EXPECT_FALSE(seen[device.infoNumber]) << device.infoNumber;
        seen[device.infoNumber] = true;
        EXPECT_EQ(std::string(device.ipAddress), "10.0.0." + std::to_string(device.infoNumber));
    }
}

} // namespace
