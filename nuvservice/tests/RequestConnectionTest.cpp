#include "LongResourceReadTimeout.h"
#include "ServerSliceFixture.h"
#include "slice/server/unix-socket/connection/ResourceUnixSocketConnectionSupervisor.h"
#include <nuvservice/slice/server/ConnectionTracker.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <grp.h>
#include <list>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

using nuvtest::Client;
using nuvtest::ServerSliceFixture;
namespace ids = nuvcore::slice;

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

// The service log shows the beginning and the size of a long request and
// reply, never the whole text; the reply itself goes back whole.
TEST_F(RequestConnectionTest, LongTextsAreCutInTheServiceLog)
{
    const std::string big = R"({"id":"8","params":{"data":")" + std::string(200 * 1024, 'z') + "\"}}";
    Client client = service.request();
    std::thread writer([&] { client.send(big); });
    EXPECT_EQ(client.read(big.size()), big);
    writer.join();
    const std::string shown = big.substr(0, 64 * 1024) + "... [" + std::to_string(big.size()) + " bytes]";
    EXPECT_TRUE(service.waitForLog("request => " + shown + "\n"));
    EXPECT_TRUE(service.waitForLog("reply => " + shown + "\n"));
    EXPECT_TRUE(service.waitForLog(" [Send request response] [" + std::to_string(big.size()) + " bytes] [" +
                                   shown + "]"));
    EXPECT_EQ(service.log().find(big), std::string::npos);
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

namespace {

// The receive time-out of these tests outlasts the clients' hang guard: a
// connection that kept a thread while it waits would keep it past the guard.
std::map<std::string, std::string> withLongTimeout()
{
    return withTimeout(std::to_string((Client::kHangGuardSeconds + 10) * 1000));
}

bool closedAlready(const Client& client)
{
    char byte = 0;
    return ::recv(client.fd(), &byte, 1, MSG_DONTWAIT | MSG_PEEK) == 0;
}

// Sends `request` on the request socket from a child process that runs as
// `user` in the suite's group, and answers whether the reply was `request`
// (the supervisor double echoes it): 0 yes, else the failed step.
int requestAsUser(const std::string& socketPath, uid_t user, const std::string& request)
{
    const group* suite = ::getgrnam("_nuvara");
    if (suite == nullptr)
        return 10;
    const gid_t gid = suite->gr_gid;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof(address.sun_path) - 1);
    std::string reply(request.size(), '\0');
    const pid_t child = ::fork();
    if (child == 0) {
        // Only system calls from here on: the parent has other threads.
        if (::setgroups(1, &gid) != 0 || ::setresgid(gid, gid, gid) != 0 ||
            ::setresuid(user, user, user) != 0)
            ::_exit(1);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        timeval guard{Client::kHangGuardSeconds, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &guard, sizeof(guard));
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0)
            ::_exit(2);
        if (::send(fd, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size()))
            ::_exit(3);
        std::size_t done = 0;
        while (done < reply.size()) {
            const ssize_t n = ::recv(fd, reply.data() + done, reply.size() - done, 0);
            if (n <= 0)
                ::_exit(4);
            done += static_cast<std::size_t>(n);
        }
        ::_exit(reply == request ? 0 : 5);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return 11;
    return WEXITSTATUS(status);
}

// Lets another user reach the socket inside the test's private root: the
// folders above it are searchable, the socket itself keeps its group and mode.
void openFoldersAbove(const ServerSliceFixture& service)
{
    for (const std::string& folder : {service.root().base(), service.root().root(),
                                      service.root().real("/var"), service.root().real("/var/run")})
        ::chmod(folder.c_str(), 0755);
}

} // namespace

// A connection that waits for bytes holds no thread: however many clients
// sit idle, before a request, half-way through one or after their answer,
// on the request socket or the TCP server, the next client is answered.
// (Served on threads, they would keep the server's threads past the
// client's hang guard.)
TEST(RequestConnectionWaits, WaitingClientsNeverKeepTheNextOneWaiting)
{
    NUVTEST_SKIP_WITHOUT_SUITE_GROUP();
    const int port = nuvtest::freePort();
    auto config = withLongTimeout();
    config["RequestServer.tcpport"] = std::to_string(port);
    config["TcpConnectionSupervisor.receivetimeout"] = config["PipeConnectionSupervisor.shutdowntimeout"];
    ServerSliceFixture service{config};
    ASSERT_EQ(service.startSlice(), 0) << service.log();
    ASSERT_EQ(service.pushText(ids::ServerSlice_StartRequestTcpServer), "OK") << service.log();
    struct Case
    {
        const char* name;
        std::string sent;
        std::size_t answer;
    };
    const Case cases[] = {
        {"nothing sent", "", 0},
        {"half a request", kRequest.substr(0, kRequest.size() / 2), 0},
        {"answered, then silent", kRequest, kRequest.size()},
    };
    const std::pair<const char*, std::function<Client()>> servers[] = {
        {"request socket", [&] { return service.request(); }},
        {"TCP", [&] { return nuvtest::tcpClient(port); }},
    };
    for (const auto& [server, connect] : servers)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(server) + ": " + c.name);
            std::vector<Client> waiting;
            for (int i = 0; i < 48; ++i) {
                waiting.push_back(connect());
                ASSERT_TRUE(waiting.back().connected());
                ASSERT_TRUE(waiting.back().send(c.sent));
                if (c.answer > 0) {
                    ASSERT_EQ(waiting.back().read(c.answer), kRequest);
                }
            }
            Client next = connect();
            ASSERT_TRUE(next.send(kSecond));
            EXPECT_EQ(next.read(kSecond.size()), kSecond);
            for (const Client& client : waiting)
                EXPECT_FALSE(closedAlready(client)) << "a waiting client is not dropped to make room";
        }
}

// Clients that always have their next request on its way (each sends one
// ahead of the answer it waits for) take turns with the others: more of them
// than there are workers never keep one of them, or a new client,
// unanswered.
TEST(RequestConnectionWaits, BusyClientsNeverKeepTheNextOneWaiting)
{
    NUVTEST_SKIP_WITHOUT_SUITE_GROUP();
    ServerSliceFixture service{withLongTimeout()};
    ASSERT_EQ(service.startSlice(), 0) << service.log();
    constexpr std::size_t kBusy = sliceServer::ConnectionPoller::kWorkers + 4;
    std::atomic<bool> stop{false};
    std::atomic<std::size_t> started{0};
    std::atomic<std::size_t> wrong{0};
    std::vector<std::thread> busy;
    for (std::size_t i = 0; i < kBusy; ++i) {
        busy.emplace_back([&] {
            Client client = service.request();
            bool first = true;
            bool sent = client.send(kRequest);
            while (sent && !stop.load()) {
                if (!client.send(kRequest) || client.read(kRequest.size()) != kRequest) {
                    ++wrong;
                    return;
                }
                if (std::exchange(first, false))
                    ++started;
            }
            if (!sent || client.read(kRequest.size()) != kRequest)
                ++wrong;
        });
    }
    const bool allAnswered = nuvtest::pollUntil([&] { return started.load() + wrong.load() == kBusy; });
    Client next = service.request();
    const bool answered = next.send(kSecond) && next.read(kSecond.size()) == kSecond;
    stop = true;
    for (auto& thread : busy)
        thread.join();
    EXPECT_TRUE(allAnswered) << "every busy client had its first answer";
    EXPECT_TRUE(answered);
    EXPECT_EQ(wrong.load(), 0u);
}

// Each server runs its connections on threads of its own: clients sitting
// on the resource socket never keep the request socket's clients waiting.
TEST(RequestConnectionWaits, IdleResourceClientsNeverKeepRequestsWaiting)
{
    NUVTEST_SKIP_WITHOUT_SUITE_GROUP();
    const nuvtest::LongResourceReadTimeout longReadTimeout;
    ServerSliceFixture service{withLongTimeout()};
    ASSERT_EQ(service.startSlice(), 0) << service.log();
    std::vector<Client> idle;
    for (int i = 0; i < 48; ++i) {
        idle.push_back(service.resource());
        ASSERT_TRUE(idle.back().connected());
    }
    Client next = service.request();
    ASSERT_TRUE(next.send(kRequest));
    EXPECT_EQ(next.read(kRequest.size()), kRequest);
}

// One local user's connections are limited; past the limit they are closed
// at once, with one warning, and another user is served all the same. A
// connection that ends gives its place back.
TEST(RequestConnectionWaits, ConnectionsOfOneUserAreLimitedAndOthersServed)
{
    NUVTEST_SKIP_WITHOUT_SUITE_GROUP();
    ServerSliceFixture service{withLongTimeout()};
    ASSERT_EQ(service.startSlice(), 0) << service.log();
    openFoldersAbove(service);
    const std::size_t limit = sliceServer::ConnectionTracker::kMaxConnectionsPerUser;
    std::list<Client> mine;
    std::size_t answered = 0;
    std::size_t refused = 0;
    for (int i = 0; i < 200; ++i) {
        mine.push_back(service.request());
        // A refused connection may be closed before the request is sent.
        const bool sent = mine.back().send(kRequest);
        const std::string reply = sent ? mine.back().read(kRequest.size()) : std::string();
        if (reply == kRequest)
            ++answered;
        else if (reply.empty() && (!sent || closedAlready(mine.back())))
            ++refused;
    }
    EXPECT_EQ(answered, limit);
    EXPECT_EQ(refused, 200 - limit);
    const std::string warning = "[Connection limit reached] [uid " + std::to_string(::getuid()) + "] [" +
                                std::to_string(limit) + " connections] [connection refused]";
    EXPECT_EQ(service.logCount("W " + std::string(kTag) + " " + warning), 1u)
        << "one warning, not one a refusal";

    EXPECT_EQ(requestAsUser(service.requestSocket(), 65534, kSecond), 0);
    EXPECT_TRUE(service.waitForLog(std::string(kTag) + " [Peer] [uid 65534]"));

    // The first connection ends: the user may open one again.
    mine.pop_front();
    ASSERT_TRUE(nuvtest::pollUntil([&] {
        Client again = service.request();
        return again.send(kSecond) && again.read(kSecond.size()) == kSecond;
    }));
}
