#include "ManagedPrinterService.h"
#include "ServerSliceFixture.h"

#include <nuvtest/ServiceProcess.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using nuvtest::Client;
using nuvtest::ManagedPrinterService;
using nuvtest::ServiceProcess;

namespace {

const std::string kRequest = R"({"id":"1","jsonrpc":"2.0","method":"ECHO.Echo","params":{"data":"x"}})";
const std::string kReply = R"({"id":"1","jsonrpc":"2.0","result":"x"})";

std::string properties(const std::string& extra = "")
{
    return std::string(ServiceProcess::kProperties) +
           "RequestServer.pipeaddr = Trmx2Server00\n"
           "ResourceServer.pipeaddr = Trmx2ServerResources00\n"
           "RequestServer.tcpport = 0\n"
           "ServiceAddOnManager.enabled = false\n" +
           extra;
}

std::string requestSocket(const ServiceProcess& service)
{
    return service.root().real("/var/run/Trmx2Server00.sock");
}

std::string resourceSocket(const ServiceProcess& service)
{
    return service.root().real("/var/run/Trmx2ServerResources00.sock");
}

// Waits until both of the service's sockets answer (hang guard only).
bool waitUntilBothServe(const ServiceProcess& service)
{
    return nuvtest::pollUntil(
        [&] {
            return Client::unix(requestSocket(service)).connected() &&
                   Client::unix(resourceSocket(service)).connected();
        },
        std::chrono::seconds(30));
}

// The socket files of the service's root that are there.
std::vector<std::string> socketFiles(const ServiceProcess& service)
{
    std::vector<std::string> found;
    for (const std::string& path : {requestSocket(service), resourceSocket(service)}) {
        if (std::filesystem::exists(std::filesystem::symlink_status(path)))
            found.push_back(path);
    }
    return found;
}

// Waits until the service's request socket answers (hang guard only).
bool waitUntilServing(const ServiceProcess& service)
{
    return nuvtest::pollUntil([&] { return Client::unix(requestSocket(service)).connected(); },
                              std::chrono::seconds(30));
}

} // namespace

// A SIGTERM while a request is half-way: the connection is ended, the
// servers stop and the service exits 0.
TEST(ServerProcess, StopsCleanlyWithARequestHalfWay)
{
    NUVTEST_SKIP_WITHOUT_SUITE_GROUP();
    ServiceProcess service(NUVSERVICE_TESTSLICES, "ServerSlice real\n", properties());
    ASSERT_GT(service.start(), 0);
    ASSERT_TRUE(waitUntilServing(service)) << service.log();
    Client echo = Client::unix(requestSocket(service));
    ASSERT_TRUE(echo.send(kRequest));
    EXPECT_EQ(echo.readJson(), kReply);

    Client halfway = Client::unix(requestSocket(service));
    ASSERT_TRUE(halfway.send(kRequest.substr(0, 12)));
    ASSERT_TRUE(service.waitForLog(
        "[RequestUnixSocketConnectionSupervisor::run] [Check if request is complete] [no]"));
    service.signal(SIGTERM);
    EXPECT_EQ(service.wait(), 0) << service.log();
    EXPECT_TRUE(halfway.closedByPeer());
    EXPECT_FALSE(
        service.lines("[SliceServer] [ServerManager::~ServerManager] [Stop Resource IPC Server]").empty());
    EXPECT_FALSE(
        service.lines("[SliceServer] [RequestUnixSocketConnectionSupervisor::run] [End client session]")
            .empty());
}

// Another program on the TCP port never stops the service: with TCP off the
// port is not touched, with TCP on the failure is logged and the service
// answers on its request socket without TCP.
TEST(ServerProcess, RunsWhateverHoldsTheTcpPort)
{
    NUVTEST_SKIP_WITHOUT_SUITE_GROUP();
    nuvtest::HeldPort held;
    ASSERT_NE(held.port(), 0);
    for (const char* enabled : {"false", "true"}) {
        SCOPED_TRACE(enabled);
        ServiceProcess service(NUVSERVICE_TESTSLICES, "ServerSlice real\n",
                               std::string(ServiceProcess::kProperties) +
                                   "RequestServer.pipeaddr = Trmx2Server00\n"
                                   "ResourceServer.pipeaddr = Trmx2ServerResources00\n"
                                   "RequestServer.tcpenabled = " +
                                   enabled + "\nRequestServer.tcpport = " + std::to_string(held.port()) +
                                   "\n");
        ASSERT_GT(service.start(), 0);
        ASSERT_TRUE(waitUntilServing(service)) << service.log();
        Client echo = Client::unix(requestSocket(service));
        ASSERT_TRUE(echo.send(kRequest));
        EXPECT_EQ(echo.readJson(), kReply);
        service.signal(SIGTERM);
        EXPECT_EQ(service.wait(), 0) << service.log();
        // The log is complete once the service has stopped.
        EXPECT_EQ(service.lines("[ServerManager::Initialize] [Start Request TCP Server] [fail]").size(),
                  std::string(enabled) == "true" ? 1u : 0u)
            << service.log();
    }
}

TEST(ServerProcess, MissingSocketAddressFailsTheStartUp)
{
    ServiceProcess service(NUVSERVICE_TESTSLICES, "ServerSlice real\n",
                           std::string(ServiceProcess::kProperties) +
                               "ResourceServer.pipeaddr = Trmx2ServerResources00\n");
    EXPECT_EQ(service.run({}), 70);
    EXPECT_FALSE(service.lines("RequestServer.pipeaddr is not set").empty()) << service.log();
    EXPECT_FALSE(
        service.lines("[TRMXSvc] [TRMXService::main] [Error creating ServerSliceEntryPoint]").empty());
    // The log goes to standard error as well; the last line says why.
    const std::string why = "nuvservice_testslices: the service could not start: Error creating "
                            "ServerSliceEntryPoint (details in the service log)\n";
    const std::string err = service.err();
    ASSERT_GE(err.size(), why.size());
    EXPECT_EQ(err.substr(err.size() - why.size()), why);
}

// A second service never takes a live socket over: it fails, the first one
// goes on answering.
TEST(ServerProcess, SecondServiceFailsAndTheFirstKeepsItsSocket)
{
    NUVTEST_SKIP_WITHOUT_SUITE_GROUP();
    ServiceProcess first(NUVSERVICE_TESTSLICES, "ServerSlice real\n", properties());
    ASSERT_GT(first.start(), 0);
    ASSERT_TRUE(waitUntilBothServe(first)) << first.log();

    ServiceProcess second(NUVSERVICE_TESTSLICES, "ServerSlice real\n", "");
    const std::string address =
        std::filesystem::relative(requestSocket(first), second.root().real("/var/run"))
            .replace_extension("")
            .string();
    nuvtest::writeFile(second.propertiesPath(), std::string(ServiceProcess::kProperties) +
                                                    "RequestServer.pipeaddr = " + address +
                                                    "\nResourceServer.pipeaddr = Trmx2ServerResources00\n"
                                                    "RequestServer.tcpport = 0\n");
    EXPECT_EQ(second.run({}), 70);
    EXPECT_FALSE(second.lines("[Socket in use by another process]").empty()) << second.log();
    // The second one's end takes nothing of the first's, and leaves nothing of its own.
    EXPECT_EQ(socketFiles(first), (std::vector<std::string>{requestSocket(first), resourceSocket(first)}));
    EXPECT_TRUE(socketFiles(second).empty());

    Client client = Client::unix(requestSocket(first));
    ASSERT_TRUE(client.send(kRequest));
    EXPECT_EQ(client.readJson(), kReply);
    first.signal(SIGTERM);
    EXPECT_EQ(first.wait(), 0);
    EXPECT_TRUE(socketFiles(first).empty());
}

// The service program's normal end removes the socket files it made: at
// SIGTERM or SIGINT, and at "nuvservice stop" through the launcher stand-in
// (below), which removes its pid file too.
TEST(ServerProcess, SignalledEndLeavesNoSocketFile)
{
    NUVTEST_SKIP_WITHOUT_SUITE_GROUP();
    const std::vector<std::pair<const char*, int>> signals = {{"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}};
    for (const auto& [name, number] : signals) {
        SCOPED_TRACE(name);
        ServiceProcess service(NUVSERVICE_PROGRAM, "", properties());
        ASSERT_GT(service.start(), 0);
        ASSERT_TRUE(waitUntilBothServe(service)) << service.log();
        EXPECT_EQ(socketFiles(service).size(), 2u);
        service.signal(number);
        EXPECT_EQ(service.wait(), 0) << service.log();
        EXPECT_TRUE(socketFiles(service).empty());
    }
}

TEST(ServerProcess, StopThroughTheLauncherLeavesNoFile)
{
    NUVTEST_SKIP_WITHOUT_SUITE_GROUP();
    ServiceProcess service(NUVSERVICE_PROGRAM, "", properties());
    ServiceProcess command(NUVSERVICE_PROGRAM);
    // Both fixtures set NUVARA_ROOT; the commands act in the service's.
    setenv("NUVARA_ROOT", service.root().root().c_str(), 1);
    const std::string pidFile = service.root().real("/var/run/com.nuvara.nuvservice.pid");
    ASSERT_EQ(command.run({"start"}), 0) << command.err();
    EXPECT_TRUE(std::filesystem::exists(pidFile));
    ASSERT_TRUE(waitUntilBothServe(service)) << service.log();
    EXPECT_EQ(command.run({"stop"}), 0) << command.err();
    EXPECT_FALSE(std::filesystem::exists(pidFile));
    EXPECT_TRUE(socketFiles(service).empty());
    EXPECT_FALSE(service.lines("[TRMXSvc] [TRMXService::main] [Stopping TRMX Service]").empty());
}

// A member of the service's group cannot open the service to TCP, neither
// through "TRMX.SetParam" nor through the Server slice's method; root can.
TEST(ServerProcess, OnlyRootSwitchesTcpOn)
{
    NUVTEST_SKIP_WITHOUT_SUITE_GROUP();
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to ask as another user";
    const int port = nuvtest::freePort();
    ServiceProcess service(NUVSERVICE_TESTSLICES, "ServerSlice real\n",
                           std::string(ServiceProcess::kProperties) +
                               "RequestServer.pipeaddr = Trmx2Server00\n"
                               "ResourceServer.pipeaddr = Trmx2ServerResources00\n"
                               "RequestServer.tcpport = " +
                               std::to_string(port) + "\n");
    ASSERT_GT(service.start(), 0);
    ASSERT_TRUE(waitUntilServing(service)) << service.log();
    // The private root's folder lets other users pass through to the socket.
    ::chmod(service.root().base().c_str(), 0711);
    const gid_t group = ::getgrnam("_nuvara")->gr_gid;
    const std::string switchOn =
        R"({"id":"7","jsonrpc":"2.0","method":"TRMX.SetParam","params":{"key":"TRMXServerManager.tcpenabled","data":true}})";
    const std::string startTcp = R"({"id":"7","jsonrpc":"2.0","method":"ServerSlice.StartRequestTcpServer"})";
    for (const std::string& request : {switchOn, startTcp}) {
        EXPECT_EQ(ManagedPrinterService::errorCode(
                      ManagedPrinterService::askAsUser(requestSocket(service), 4242, group, request)),
                  -32602);
    }
    EXPECT_FALSE(nuvtest::tcpClient(port).connected());
    // The service writes its log beside its answers: the lines come soon after.
    const std::string refused = "[TCP requests are switched on by root only] [uid 4242]";
    nuvtest::pollUntil([&] { return service.lines(refused).size() >= 2; });
    EXPECT_EQ(service.lines(refused).size(), 2u);

    Client root = Client::unix(requestSocket(service));
    ASSERT_TRUE(root.send(switchOn));
    EXPECT_EQ(root.readJson(), R"({"id":"7","jsonrpc":"2.0","result":"OK"})");
    Client overTcp = nuvtest::tcpClient(port);
    ASSERT_TRUE(overTcp.send(kRequest));
    EXPECT_EQ(overTcp.readJson(), kReply);
    service.signal(SIGTERM);
    EXPECT_EQ(service.wait(), 0);
}

TEST(ServerProcess, InstalledPropertiesNameTheSocketsAndLeaveAddOnsOff)
{
    const std::string text = nuvtest::readFile(NUVSERVICE_PROPERTIES_FILE);
    for (const char* line :
         {"RequestServer.pipeaddr = Trmx2Server00\n", "ResourceServer.pipeaddr = Trmx2ServerResources00\n",
          "ServiceAddOnManager.enabled = false\n", "RequestServer.tcpenabled = false\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}
