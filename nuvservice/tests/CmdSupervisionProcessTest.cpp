// The command and supervision services through the real service process:
// test slices for the Print slice beside the real Server, Device and Devices
// slices, a private cupsd with the queue "P" whose device is the printer
// emulator, requests over the request socket and the device library's own
// client.

// First: the reply codes name NO_DATA, which <netdb.h> defines as a macro.
#include <nuvara/com/Connection.h>

#include "ManagedPrinterService.h"

#include <nuvtest/Files.h>
#include <nuvtest/Skip.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using nuvtest::ManagedPrinterService;

class CmdSupervisionProcessTest : public ::testing::Test
{
protected:
    // printRules: the Print slice's rules; properties: more service
    // properties. False (the test skipped or failed) when it does not run.
    bool startService(const std::string& printRules = "", const std::string& properties = "")
    {
        if (!ManagedPrinterService::runsHere())
            return false;
        service_ = std::make_unique<ManagedPrinterService>(printRules, properties);
        const std::string failure = service_->start();
        EXPECT_TRUE(failure.empty()) << failure;
        return failure.empty();
    }
    std::string ask(const std::string& method, const std::string& params) const
    {
        return service_->ask(method, params);
    }
    int code(const std::string& method, const std::string& params) const
    {
        return ManagedPrinterService::errorCode(ask(method, params));
    }
    std::string result(const std::string& method, const std::string& params) const
    {
        return ManagedPrinterService::resultText(ask(method, params));
    }
    int countOf(const std::string& command) const
    {
        const auto all = service_->printer().commands();
        return static_cast<int>(std::count(all.begin(), all.end(), command));
    }
    std::string printerFile(const std::string& name) const
    {
        return nuvtest::readFile(service_->service().root().real("/etc/printers/P/" + name));
    }

    std::unique_ptr<ManagedPrinterService> service_;
};

} // namespace

TEST_F(CmdSupervisionProcessTest, SupervisionWritesThePrinterConfigurationAndOpensTheCommandService)
{
    if (!startService())
        return;
    EXPECT_EQ(code("CMD.GetStatus", R"({"device":"P"})"), 1302);
    {
        const std::string failure = service_->supervise();
        ASSERT_TRUE(failure.empty()) << failure;
    }
    const std::string managed = printerFile("PrinterIsManaged");
    ASSERT_FALSE(managed.empty());
    EXPECT_NE(managed.front(), '0');
    std::string address = printerFile("srvAddress");
    address.erase(address.find_last_not_of("\r\n") + 1);
    EXPECT_EQ(address, ManagedPrinterService::kPipe);

    const std::string status = result("CMD.GetStatus", R"({"device":"P"})");
    EXPECT_TRUE(std::regex_match(status, std::regex("[0-9A-F]{32,64}:[0-9]+"))) << status;
    EXPECT_EQ(code("CMD.GetStatus", R"({"device":"nobody"})"), 1100);
}

TEST_F(CmdSupervisionProcessTest, ReservationCommandsAndRelease)
{
    if (!startService())
        return;
    {
        const std::string failure = service_->supervise();
        ASSERT_TRUE(failure.empty()) << failure;
    }
    const int n = std::stoi("0" + result("CMD.Reserve", R"({"device":"P"})"));
    ASSERT_GT(n, 0);
    const std::string session = std::to_string(n);
    EXPECT_EQ(result("CMD.Reserve", R"({"device":"P","timeout":1000})"), "-11");

    const int before = countOf("Rfv");
    EXPECT_EQ(code("CMD.SendCommand", R"({"device":"P","command":"base64:UmZ2","session":)" + session + "}"),
              0);
    EXPECT_EQ(countOf("Rfv"), before + 1);
    EXPECT_EQ(code("CMD.SendCommand", R"({"device":"P","command":"base64:UmZ2"})"), 1300);
    EXPECT_EQ(code("CMD.SendCommand", R"({"device":"P","command":"base64:Um!2","session":)" + session + "}"),
              1201);
    EXPECT_EQ(countOf("Rfv"), before + 1);

    // Another user of the socket's group knows the number but cannot use it.
    const group* suiteGroup = ::getgrnam("_nuvara");
    if (::geteuid() == 0 && suiteGroup != nullptr) {
        const uid_t other = 4242;
        const std::string socket = service_->socketPath();
        // The private root's folder lets other users pass through to the socket.
        ::chmod(service_->service().root().base().c_str(), 0711);
        EXPECT_EQ(ManagedPrinterService::errorCode(ManagedPrinterService::askAsUser(
                      socket, other, suiteGroup->gr_gid,
                      ManagedPrinterService::request(
                          "CMD.SendCommand", R"({"device":"P","command":"Rfv","session":)" + session + "}"))),
                  1300);
        EXPECT_EQ(ManagedPrinterService::errorCode(ManagedPrinterService::askAsUser(
                      socket, other, suiteGroup->gr_gid,
                      ManagedPrinterService::request("CMD.Release",
                                                     R"({"device":"P","session":)" + session + "}"))),
                  -32602);
        EXPECT_EQ(countOf("Rfv"), before + 1);
    }

    EXPECT_EQ(code("CMD.Release", R"({"device":"P","session":12345})"), -32602);
    EXPECT_EQ(result("CMD.Release", R"({"device":"P","session":)" + session + "}"), "OK");
    EXPECT_EQ(service_->printer().session(), 0);
}

TEST_F(CmdSupervisionProcessTest, InfosAndAnswersToEvents)
{
    // The Print slice's stand-in takes every answer: the printer has no job
    // that waits for one.
    if (!startService("standin\n"))
        return;
    // The first status reads take the printer out of its initial state.
    std::string infos;
    ManagedPrinterService::pollEvery([&] {
        infos = ask("SUPERVISION.GetInfos", "");
        return infos.find(R"("major":"READY")") != std::string::npos;
    });
    const std::regex form(R"(.*"result":\{"P":\{"displayName":"[^"]*","event":"NONE","major":"READY",)"
                          R"("minor":"[A-Z_]*","model":"[^"]+"\}\}\}.*)");
    EXPECT_TRUE(std::regex_match(infos, form)) << infos;
    EXPECT_EQ(code("SUPERVISION.SetEvent", R"({"device":"P","action":"EVT"})"), -32600);
    EXPECT_EQ(result("SUPERVISION.SetEvent", R"({"device":"P","action":"ERR_COVER_OPEN:OK"})"), "OK");
}

TEST_F(CmdSupervisionProcessTest, AnswerThePrintSliceRefuses)
{
    if (!startService("out 57 text ERR_COVER_OPEN:OK,CANCEL\nanswer 58 1\n"))
        return;
    EXPECT_EQ(result("SUPERVISION.GetEvent", R"({"device":"P"})"), "ERR_COVER_OPEN:OK,CANCEL");
    EXPECT_EQ(code("SUPERVISION.SetEvent", R"({"device":"P","action":"ERR_COVER_OPEN:OK"})"), 1001);
}

// The device library in automatic mode goes through the service for a
// supervised printer: the request log shows its ECHO.Echo, then its
// command, and the printer gets the command once.
TEST_F(CmdSupervisionProcessTest, LibraryInAutomaticModeSendsThroughTheService)
{
    if (!startService("", "RequestServer.logrequest = true\n"))
        return;
    {
        const std::string failure = service_->supervise();
        ASSERT_TRUE(failure.empty()) << failure;
    }
    service_->printer().setReply("Xnuv", "OK");
    std::unique_ptr<nuvara::Connection> connection =
        nuvara::Connection::build("P", NUVARA_OPEN_MODE_AUTOMATIC);
    ASSERT_NE(connection, nullptr);
    ASSERT_TRUE(connection->open());
    nuvara_open_mode_e mode = NUVARA_OPEN_MODE_DIRECT;
    EXPECT_EQ(connection->getOpenMode(&mode), 0);
    EXPECT_EQ(mode, NUVARA_OPEN_MODE_SUPERVISED);
    char reply[64] = {};
    EXPECT_GE(connection->sendCommand("Xnuv", reply, sizeof(reply), 10000), 0);
    connection->close();
    EXPECT_EQ(countOf("Xnuv"), 1);

    // The request log is written beside the answers: its lines come soon after.
    const std::string path = service_->service().root().real("/opt/nuvara/var/log/Requests.log");
    nuvtest::pollUntil([&] { return nuvtest::readFile(path).find("CMD.SendCommand") != std::string::npos; });
    const std::string log = nuvtest::readFile(path);
    const std::size_t echo = log.find("Request> {");
    const std::size_t echoMethod = log.find("ECHO.Echo");
    const std::size_t command = log.find("CMD.SendCommand", echoMethod == std::string::npos ? 0 : echoMethod);
    EXPECT_NE(echo, std::string::npos) << log;
    EXPECT_NE(echoMethod, std::string::npos) << log;
    EXPECT_NE(command, std::string::npos) << log;
}

TEST_F(CmdSupervisionProcessTest, PrinterWhoseQueueIsRemovedIsNotFound)
{
    if (!startService())
        return;
    const nuvtest::ProgramResult removed = ManagedPrinterService::removeQueue();
    ASSERT_EQ(removed.exitCode, 0) << removed.err;
    EXPECT_TRUE(ManagedPrinterService::pollEvery([&] {
        return code("CMD.GetStatus", R"({"device":"P"})") == 1100;
    })) << service_->sliceLog();
}

// Clients keep asking for the status while the queue goes and comes: each
// reply is the status, 1100 while the printer is gone, or, while it comes
// back, 1302 (not managed yet) or 1200 (no status read yet); the service
// ends cleanly afterwards.
TEST_F(CmdSupervisionProcessTest, StatusRequestsWhileTheQueueGoesAndComes)
{
    constexpr int kClients = 8;
    constexpr int kRounds = 2;
    if (!startService())
        return;
    {
        const std::string failure = service_->supervise();
        ASSERT_TRUE(failure.empty()) << failure;
    }
    const std::regex statusForm("[0-9A-F]{32,64}:[0-9]+");
    std::atomic<bool> done{false};
    std::mutex lock;
    std::map<int, int> replies; // error code (0: a status) -> count
    std::vector<std::string> malformed;
    std::vector<std::thread> clients;
    for (int i = 0; i < kClients; ++i) {
        clients.emplace_back([&] {
            while (!done.load()) {
                const std::string reply = ask("CMD.GetStatus", R"({"device":"P"})");
                const int replyCode = ManagedPrinterService::errorCode(reply);
                const bool wellFormed =
                    replyCode == 0 ? std::regex_match(ManagedPrinterService::resultText(reply), statusForm)
                                   : replyCode == 1100 || replyCode == 1302 || replyCode == 1200;
                std::lock_guard<std::mutex> guard(lock);
                ++replies[replyCode];
                if (!wellFormed && malformed.size() < 5)
                    malformed.push_back(reply);
            }
        });
    }
    const auto countOfCode = [&](int wanted) {
        std::lock_guard<std::mutex> guard(lock);
        return replies[wanted];
    };
    // The replies so far, "code:count" each, for a failure's message.
    const auto tally = [&] {
        std::lock_guard<std::mutex> guard(lock);
        std::string text;
        for (const auto& [replyCode, count] : replies)
            text += " " + std::to_string(replyCode) + ":" + std::to_string(count);
        return text;
    };
    bool sawEveryChange = true;
    for (int round = 0; round < kRounds && sawEveryChange; ++round) {
        const nuvtest::ProgramResult removed = ManagedPrinterService::removeQueue();
        EXPECT_EQ(removed.exitCode, 0) << removed.err;
        const int goneBefore = countOfCode(1100);
        sawEveryChange = ManagedPrinterService::pollEvery([&] { return countOfCode(1100) > goneBefore; });
        EXPECT_TRUE(sawEveryChange) << "round " << round << ": P never went away; replies" << tally() << "\n"
                                    << service_->listsReport() << service_->stuckReport();
        const nuvtest::ProgramResult added = service_->addQueue();
        EXPECT_EQ(added.exitCode, 0) << added.err;
        const int statusBefore = countOfCode(0);
        sawEveryChange =
            sawEveryChange && ManagedPrinterService::pollEvery([&] { return countOfCode(0) > statusBefore; });
        EXPECT_TRUE(sawEveryChange) << "round " << round << ": P never came back managed; replies" << tally();
    }
    done = true;
    for (std::thread& client : clients)
        client.join();

    for (const std::string& reply : malformed)
        ADD_FAILURE() << "unexpected reply: " << reply;
    EXPECT_EQ(service_->stop(), 0) << service_->sliceLog();
}
