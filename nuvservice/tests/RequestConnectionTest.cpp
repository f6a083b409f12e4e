#include "ServerSliceFixture.h"

#include <gtest/gtest.h>

#include <thread>

using nuvtest::Client;
using nuvtest::ServerSliceFixture;

namespace {

const std::string kRequest = R"({"id":"1","jsonrpc":"2.0","method":"ECHO.Echo","params":{"text":"a"}})";
const std::string kSecond = R"({"id":"2","jsonrpc":"2.0","method":"ECHO.Echo","params":{}})";
constexpr const char* kTag = "[SliceServer] [RequestUnixSocketConnectionSupervisor::run]";

std::map<std::string, std::string> withTimeout(const std::string& milliseconds)
{
    auto config = ServerSliceFixture::defaultConfig();
    config["PipeConnectionSupervisor.shutdowntimeout"] = milliseconds;
    return config;
}

class RequestConnectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        NUVTEST_SKIP_WITHOUT_SUITE_GROUP();
        ASSERT_EQ(service.startSlice(), 0) << service.log();
    }

    ServerSliceFixture service{withTimeout("100")};
};

} // namespace

// However the request is cut, it is answered once, after its last piece.
TEST_F(RequestConnectionTest, RequestSplitAnywhereIsAnsweredOnce)
{
    for (std::size_t piece : {std::size_t(1), std::size_t(2), std::size_t(7), kRequest.size() / 2,
                              kRequest.size() - 1, kRequest.size()}) {
        SCOPED_TRACE("pieces of " + std::to_string(piece));
        const std::size_t before = service.record().requests().size();
        Client client = service.request();
        ASSERT_TRUE(client.connected());
        for (std::size_t at = 0; at < kRequest.size(); at += piece) {
            ASSERT_TRUE(client.send(kRequest.substr(at, piece)));
            // Each piece on its own chunk: wait until the connection has read it.
            std::this_thread::yield();
        }
        EXPECT_EQ(client.read(kRequest.size()), kRequest);
        const auto requests = service.record().requests();
        ASSERT_EQ(requests.size(), before + 1);
        EXPECT_EQ(requests.back(), kRequest);
    }
}

TEST_F(RequestConnectionTest, ConnectionCarriesOneRequestAfterAnother)
{
    Client client = service.request();
    ASSERT_TRUE(client.send(kRequest));
    EXPECT_EQ(client.read(kRequest.size()), kRequest);
    ASSERT_TRUE(client.send(kSecond));
    EXPECT_EQ(client.read(kSecond.size()), kSecond);
    EXPECT_EQ(service.record().madeCount(), 2) << "a new request supervisor per request";
}

// Bytes behind a complete request begin the next one; blanks between them begin nothing.
TEST_F(RequestConnectionTest, TwoRequestsInOneWriteGetTwoRepliesInOrder)
{
    Client client = service.request();
    ASSERT_TRUE(client.send(kRequest + "\n" + kSecond + "\n"));
    EXPECT_EQ(client.read(kRequest.size() + kSecond.size()), kRequest + kSecond);
    EXPECT_EQ(service.record().requests(), (std::vector<std::string>{kRequest, kSecond}));
    // The rest of a request cut behind the first one completes it.
    ASSERT_TRUE(client.send(kRequest + kSecond.substr(0, 10)));
    EXPECT_EQ(client.read(kRequest.size()), kRequest);
    ASSERT_TRUE(client.send(kSecond.substr(10)));
    EXPECT_EQ(client.read(kSecond.size()), kSecond);
}

TEST_F(RequestConnectionTest, TextThatCannotBeginARequestIsClosedUnanswered)
{
    Client client = service.request();
    ASSERT_TRUE(client.send("hello\n"));
    EXPECT_TRUE(client.closedByPeer());
    EXPECT_TRUE(service.record().requests().empty());
    EXPECT_TRUE(service.waitForLog(std::string(kTag) + " [Check if request type is valid] [no]"));
}

TEST_F(RequestConnectionTest, HalfARequestThenSilenceIsClosedAfterTheReceiveTimeout)
{
    Client client = service.request();
    ASSERT_TRUE(client.send(kRequest.substr(0, 20)));
    EXPECT_TRUE(client.closedByPeer());
    EXPECT_TRUE(service.waitForLog(std::string(kTag) + " [Request receive timeout elapsed]"));
    EXPECT_TRUE(service.record().requests().empty());
}

// A connection that begins no request is ended after twelve time-outs in a
// row; a request begun in between starts the count again.
TEST_F(RequestConnectionTest, IdleConnectionIsClosedAfterTwelveTimeouts)
{
    Client client = service.request();
    EXPECT_TRUE(client.closedByPeer());
    EXPECT_TRUE(service.waitForLog(std::string(kTag) + " [Idle client timeout elapsed]"));
    EXPECT_EQ(service.logCount(std::string(kTag) + " [Idle receive timeout] [1 of 12]"), 1u);
    EXPECT_EQ(service.logCount(std::string(kTag) + " [Idle receive timeout] [12 of 12]"), 1u);
    EXPECT_EQ(service.logCount(std::string(kTag) + " [Idle receive timeout] [13 of 12]"), 0u);
    EXPECT_EQ(service.logCount(" [Request receive timeout elapsed]"), 0u);
}

TEST_F(RequestConnectionTest, LargeRequestComesBackWhole)
{
    std::string big = R"({"id":"9","params":{"data":")" + std::string(4 * 1024 * 1024, 'x') + "\"}}";
    Client client = service.request();
    std::thread writer([&] { client.send(big); });
    EXPECT_EQ(client.read(big.size()), big);
    writer.join();
}

TEST_F(RequestConnectionTest, OversizedRequestGetsItsRefusalThenTheConnectionCloses)
{
    const std::string big = "{\"data\":\"" + std::string(65u * 1024u * 1024u, 'x');
    Client client = service.request();
    std::thread writer([&] { client.send(big); });
    EXPECT_EQ(client.readToEnd(), nuvtest::RequestSupervisorDouble::kOversizedReply);
    writer.join();
    EXPECT_TRUE(service.record().requests().empty());
}

// A client gone before its reply costs the service nothing (no SIGPIPE):
// the next client is served.
TEST_F(RequestConnectionTest, ClientGoneBeforeItsReplyLeavesTheServiceRunning)
{
    const std::string big = R"({"data":")" + std::string(2 * 1024 * 1024, 'y') + "\"}";
    {
        Client gone = service.request();
        ASSERT_TRUE(gone.send(big));
    }
    ASSERT_TRUE(nuvtest::pollUntil([&] { return service.record().requests().size() == 1; }));
    Client next = service.request();
    ASSERT_TRUE(next.send(kRequest));
    EXPECT_EQ(next.read(kRequest.size()), kRequest);
}

TEST(RequestConnectionLog, RequestLogIsWrittenOnlyForExactlyTrue)
{
    NUVTEST_SKIP_WITHOUT_SUITE_GROUP();
    for (const char* value : {"true", "TRUE"}) {
        SCOPED_TRACE(value);
        auto config = ServerSliceFixture::defaultConfig();
        config["RequestServer.logrequest"] = value;
        ServerSliceFixture service(config);
        ASSERT_EQ(service.startSlice(), 0);
        {
            Client client = service.request();
            ASSERT_TRUE(client.send(kRequest));
            EXPECT_EQ(client.read(kRequest.size()), kRequest);
        }
        const std::string path = service.root().real("/opt/nuvara/var/log/Requests.log");
        if (std::string(value) == "true") {
            ASSERT_TRUE(nuvtest::pollUntil(
                [&] { return nuvtest::readFile(path).find("Answer> " + kRequest) != std::string::npos; }));
            EXPECT_NE(nuvtest::readFile(path).find("Request> " + kRequest), std::string::npos);
        } else {
            service.stopSlice();
            EXPECT_EQ(nuvtest::readFile(path).find("Request> "), std::string::npos);
        }
    }
}
