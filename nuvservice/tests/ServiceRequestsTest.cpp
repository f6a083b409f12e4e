// The real service process with the real Server slice and request
// supervisor, over its request socket, its resource socket and TCP.

// First: the reply codes name NO_DATA, which <netdb.h> defines as a macro.
#include <nuvara/com/NuvResource.h>
#include <nuvara/com/NuvService.h>

#include "ServerSliceFixture.h"

#include <nuvtest/ServiceProcess.h>

#include <Poco/JSON/Object.h>
#include <Poco/JSON/Parser.h>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <optional>
#include <thread>

using nuvtest::Client;
using nuvtest::freePort;
using nuvtest::ServiceProcess;
using nuvtest::tcpClient;

namespace {

std::string request(const std::string& method, const std::string& params, const std::string& id = "7")
{
    return R"({"id":")" + id + R"(","jsonrpc":"2.0","method":")" + method + "\"" +
           (params.empty() ? "" : ",\"params\":" + params) + "}";
}

std::string result(const std::string& value, const std::string& id = "7")
{
    return R"({"id":")" + id + R"(","jsonrpc":"2.0","result":)" + value + "}";
}

int errorCode(const std::string& reply)
{
    try {
        auto object = Poco::JSON::Parser().parse(reply).extract<Poco::JSON::Object::Ptr>();
        auto error = object->getObject("error");
        return error.isNull() ? 0 : error->getValue<int>("code");
    } catch (const Poco::Exception&) {
        return 0;
    }
}

class ServiceRequestsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        NUVTEST_SKIP_WITHOUT_SUITE_GROUP();
        ASSERT_GT(service.start(), 0);
        running = true;
        ASSERT_TRUE(
            nuvtest::pollUntil([&] { return Client::unix(socket()).connected(); }, std::chrono::seconds(30)))
            << service.log();
        // The request socket answers while the slices are still being set up;
        // the slices join the bus once all of them are, so the service is
        // ready when an internal call reaches the Server slice.
        ASSERT_TRUE(nuvtest::pollUntil(
            [&] {
                return ask(request("ServerSlice.IsRequestTcpServerStarted", "")).find("\"result\"") !=
                       std::string::npos;
            },
            std::chrono::seconds(30)))
            << service.log();
    }
    void TearDown() override
    {
        if (running) {
            EXPECT_EQ(stop(), 0);
        }
    }
    // SIGTERM, then the exit code; only while the service runs (a signal to
    // an ended child's id would go elsewhere).
    int stop()
    {
        running = false;
        service.signal(SIGTERM);
        return service.wait();
    }

    std::string socket() const { return service.root().real("/var/run/Trmx2Server00.sock"); }
    std::string ask(const std::string& text) const
    {
        Client client = Client::unix(socket());
        client.send(text);
        return client.readJson();
    }

    int port = freePort();
    bool running = false;
    ServiceProcess service{NUVSERVICE_TESTSLICES,
                           "ServerSlice real\nDevicesSlice printer Brisca 4711\nDevicesSlice delay 11 1500\n"
                           "DevicesSlice printer " +
                               std::string(220, 'N') + " 5555\n",
                           std::string(ServiceProcess::kProperties) +
                               "RequestServer.pipeaddr = Trmx2Server00\n"
                               "ResourceServer.pipeaddr = Trmx2ServerResources00\n"
                               "ServiceAddOnManager.enabled = false\n"
                               "RequestServer.tcpport = " +
                               std::to_string(port) + "\n"};
};

} // namespace

TEST_F(ServiceRequestsTest, ServerSliceMethodsAnswerAsInternalRequests)
{
    EXPECT_EQ(ask(request("ServerSlice.IsRequestTcpServerStarted", "")), result(R"({"content":"false"})"));
    EXPECT_EQ(ask(request("ServerSlice.GetRequestIpcParam",
                          R"({"content":"ServerManager.requestlanguageversion"})")),
              result(R"({"content":"4.0"})"));
    EXPECT_EQ(ask(request("ServerSlice.GetRequestIpcParam", R"({"content":"ServerManager.version"})")),
              result(R"({"content":"TODO"})"));
    EXPECT_EQ(ask(request("ServerSlice.StartRequestTcpServer", "")), result(R"({"content":"OK"})"));
    EXPECT_EQ(errorCode(ask(request("ServerSlice.SetRequestTcpParam",
                                    R"({"contentMap":[{"Key":"RequestServer.tcpport"},{"Value":"9100"}]})"))),
              100004);
    EXPECT_EQ(errorCode(ask(
                  request("ServerSlice.SetRequestTcpParam",
                          R"({"contentMap":[{"Key":"RequestServer.tcpport"},{"Value":"9100"},{"X":"y"}]})"))),
              100005);
}

TEST_F(ServiceRequestsTest, TcpSwitchedOnByTheParameterServiceAnswersEcho)
{
    EXPECT_FALSE(tcpClient(port).connected());
    EXPECT_EQ(ask(request("TRMX.SetParam", R"({"data":true,"key":"TRMXServerManager.tcpenabled"})")),
              result(R"("OK")"));
    Client client = tcpClient(port);
    ASSERT_TRUE(client.connected());
    ASSERT_TRUE(client.send(request("ECHO.Echo", R"({"data":"over tcp"})")));
    EXPECT_EQ(client.readJson(), result(R"("over tcp")"));
    // Internal slice calls are not offered over TCP.
    ASSERT_TRUE(client.send(request("ServerSlice.IsRequestTcpServerStarted", "")));
    EXPECT_EQ(errorCode(client.readJson()), -32601);
}

// The device library's service client, as the suite's programs use it.
TEST_F(ServiceRequestsTest, LibraryClientSeesTheService)
{
    nuvara::NuvService client;
    client.setUrl("/var/run/Trmx2Server00.sock");
    EXPECT_TRUE(client.isRunning());
    EXPECT_EQ(client.getVersion(), (std::vector<std::string>{"9", "4", "0", "33906"}));
    std::string text;
    EXPECT_EQ(client.sendRequest(&text, "ECHO.Echo", false, "s", "data", "hello"), 0);
    EXPECT_EQ(text, "hello");
    EXPECT_EQ(client.sendRequest(&text, "ECHO.Nothing", false, "s", "data", "x"), -32601);

    // Requests of several threads at once each get their own reply.
    std::vector<std::thread> threads;
    std::vector<std::string> answers(8);
    for (std::size_t i = 0; i < answers.size(); ++i) {
        threads.emplace_back([&, i] {
            client.sendRequest(&answers[i], "ECHO.Echo", false, "s", "data", std::to_string(i).c_str());
        });
    }
    for (auto& thread : threads)
        thread.join();
    for (std::size_t i = 0; i < answers.size(); ++i)
        EXPECT_EQ(answers[i], std::to_string(i));

    nuvara::NuvResource resource(client, "Brisca");
    const std::string data(100000, 'r');
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    ASSERT_TRUE(resource.create("job", bytes, static_cast<unsigned int>(data.size()), 5000));
    EXPECT_EQ(resource.read("job", nullptr, 0, 5000), static_cast<int>(data.size()));
    EXPECT_TRUE(resource.remove("job", 5000));
    EXPECT_FALSE(resource.exists("job", 5000));
}

// Many clients at once, half through the library's client (a connection per
// request), half each on one long connection: every request gets its own
// reply and none fails. The full load (64 x 10,000) and the memory of two
// runs are measured by the request server benchmark; the test keeps a volume
// that also suits the sanitizer builds.
TEST_F(ServiceRequestsTest, SixtyFourClientsAtOnceEachGetTheirOwnReplies)
{
    constexpr int kClients = 64;
    constexpr int kRequests = 100;
    std::vector<int> failures(kClients, 0);
    std::vector<std::thread> threads;
    for (int c = 0; c < kClients; ++c) {
        threads.emplace_back([&, c] {
            if (c % 2 == 0) {
                nuvara::NuvService client;
                client.setUrl("/var/run/Trmx2Server00.sock");
                for (int i = 0; i < kRequests; ++i) {
                    const std::string data = std::to_string(c) + "-" + std::to_string(i);
                    std::string text;
                    if (client.sendRequest(&text, "ECHO.Echo", false, "s", "data", data.c_str()) != 0 ||
                        text != data)
                        ++failures[c];
                }
            } else {
                Client client = Client::unix(socket());
                for (int i = 0; i < kRequests; ++i) {
                    const std::string id = std::to_string(c) + "." + std::to_string(i);
                    const std::string data = "\"" + id + "\"";
                    if (!client.send(request("ECHO.Echo", R"({"data":)" + data + "}", id)) ||
                        client.readJson() != result(data, id))
                        ++failures[c];
                }
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    for (int c = 0; c < kClients; ++c)
        EXPECT_EQ(failures[c], 0) << "client " << c;
}

// A printer name that fills its 220 bytes, without a NUL, is read whole.
TEST_F(ServiceRequestsTest, InstanceNameFillingItsFieldIsReadWhole)
{
    nuvara::NuvService client;
    client.setUrl("/var/run/Trmx2Server00.sock");
    const std::string data = "x";
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    EXPECT_TRUE(nuvara::NuvResource(client, std::string(220, 'N')).create("long", bytes, 1, 5000));
    EXPECT_FALSE(nuvara::NuvResource(client, std::string(219, 'N')).create("short", bytes, 1, 5000));
}

// A SIGTERM while a request waits on another slice: the reply or the close
// comes, and the service exits 0.
TEST_F(ServiceRequestsTest, StopDuringASliceCall)
{
    // The socket may answer before every slice is registered on the bus: a
    // call answered before it reached the Devices slice is sent again.
    std::optional<Client> client;
    bool pushed = false;
    for (int attempt = 0; attempt < 20 && !pushed; ++attempt) {
        client.emplace(Client::unix(socket()));
        ASSERT_TRUE(client->send(request("DevicesSlice.GetList", "")));
        pushed = service.waitForLog("[TestSlice] [DevicesSlice] [Push 11", 1500);
    }
    ASSERT_TRUE(pushed) << service.log();
    EXPECT_EQ(stop(), 0) << service.log();
    client->readJson();
    EXPECT_TRUE(client->closedByPeer());
}
