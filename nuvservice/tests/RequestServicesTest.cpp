/*
 * Sends JSON-RPC request texts through a RequestBus and compares the complete reply texts of the
 * ECHO, TRMX and ADDON services. Small helpers build the requests and the expected replies around
 * the id "7", so a test spells out just the part that matters to it. Where a TRMX parameter
 * belongs to the ServerSlice, the bus plays that slice by text rules and records its calls, and
 * the tests check both the reply and the order of the calls. The add-on tests run real shell
 * scripts from a temporary folder and prove by the files these scripts leave which one ran.
 */
#include "RequestBus.h"

#include "TRMXService.h"
#include "TelemetryManager.h"
#include "slice/server/request/sdk/AddOnService.h"
#include "slice/server/request/sdk/SdkRequestHandler.h"

#include <nuvtest/Files.h>
#include <nuvtest/LogCapture.h>
#include <nuvtest/Poll.h>
#include <nuvtest/TestRoot.h>

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

// The id and params are put in as raw JSON, so the default id is the string "7" with its quotes.
// Empty params leave the member out altogether, which differs from sending "[]" or "{}".
std::string request(const std::string& method, const std::string& params, const std::string& id = R"("7")")
{
    return R"({"jsonrpc":"2.0","method":")" + method + R"(")" +
           (params.empty() ? "" : ",\"params\":" + params) + ",\"id\":" + id + "}";
}

// Replies are compared as text, so the members stand in the order the service writes them: error,
// id, jsonrpc. The message is not escaped and must not hold quotes.
std::string error(int code, const std::string& message)
{
    return R"({"error":{"code":)" + std::to_string(code) + R"(,"message":")" + message +
           R"("},"id":"7","jsonrpc":"2.0"})";
}

// The value is raw JSON: result("3") expects the number 3, while a text needs its own quotes, as
// in result(R"("OK")").
std::string result(const std::string& value)
{
    return R"({"id":"7","jsonrpc":"2.0","result":)" + value + "}";
}

const std::string kNotFound = error(-32601, "(E) Method not found");
const std::string kInvalid = error(-32600, "(E) Invalid Request");
const sliceServer::RequestPeer kRoot = sliceServer::RequestPeer::localUser(0);

std::string getParam(const std::string& key)
{
    return request("TRMX.GetParam", R"({"key":")" + key + R"("})");
}

// The key is quoted here but the data is raw JSON, so a test can send the boolean true and the
// text "true" as two different requests.
std::string setParam(const std::string& key, const std::string& data)
{
    return request("TRMX.SetParam", R"({"key":")" + key + R"(","data":)" + data + "}");
}

// The mode is set after writing, because a file without the execute bit is refused as an add-on,
// as the file "plain" shows further down.
void writeProgram(const std::string& path, const std::string& script)
{
    nuvtest::writeFile(path, "#!/bin/sh\n" + script + "\n");
    ::chmod(path.c_str(), 0755);
}

} // namespace

TEST(EchoService, RequestsAndReplies)
{
    reqtest::RequestBus bus;
    // Among the cases, the number 7 as id comes back as the text "7" and a missing id as an empty
    // text. A null in data is a value and is echoed, whereas a missing data member is an invalid
    // request.
    struct Case
    {
        const char* name;
        std::string text;
        std::string reply;
    } cases[] = {
        {"an object", R"({"jsonrpc":"2.0","method":"ECHO.Echo","params":{"data":{"a":1}},"id":7})",
         R"({"id":"7","jsonrpc":"2.0","result":{"a":1}})"},
        {"an array", request("ECHO.Echo", R"({"data":[1,"x",null]})"), result(R"([1,"x",null])")},
        {"null", request("ECHO.Echo", R"({"data":null})"), result("null")},
        {"without an id", R"({"jsonrpc":"2.0","method":"ECHO.Echo","params":{"data":"x"}})",
         R"({"id":"","jsonrpc":"2.0","result":"x"})"},
        {"no data", request("ECHO.Echo", R"({"other":1})"), kInvalid},
        {"no params", request("ECHO.Echo", ""), kInvalid},
        {"params an array", request("ECHO.Echo", "[]"), kInvalid},
        {"unknown method", request("ECHO.Nope", R"({"data":1})"), kNotFound},
        {"no method name", request("ECHO.", R"({"data":1})"), kNotFound},
        {"other letter case goes to the slice calls", request("Echo.Echo", R"({"data":1})"), kNotFound},
        {"two dots go to the slice calls", request("ECHO.Echo.x", R"({"data":1})"), kNotFound},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bus.ask(c.text), c.reply) << c.name;
}

TEST(TrmxService, FixedParameters)
{
    reqtest::RequestBus bus;
    EXPECT_EQ(bus.ask(getParam("TRMXService.version")), result(R"("9.4.0.33906")"));
    EXPECT_EQ(bus.ask(getParam("TRMXService.requestlanguageversion")), result(R"("en")"));
    EXPECT_EQ(bus.ask(setParam("TRMXService.version", R"("1.0")")), error(2001, "(E) Set parameter error"));
    EXPECT_EQ(bus.ask(setParam("TRMXService.requestlanguageversion", R"("fr")")),
              error(2001, "(E) Set parameter error"));
    // Keys are compared with their letter case. A key in other case is unknown and gives 2100,
    // while a known key that cannot be written gives 2001.
    EXPECT_EQ(bus.ask(getParam("trmxservice.version")), error(2100, "(W) The parameter key is invalid"));
    EXPECT_EQ(bus.ask(setParam("TRMXSERVICE.VERSION", R"("1.0")")),
              error(2100, "(W) The parameter key is invalid"));
    // A null key gives a reply of another shape, with the code as a text directly under "error"
    // and the message beside it, so error() cannot build it.
    EXPECT_EQ(bus.ask(request("TRMX.GetParam", R"({"key":null})")),
              R"({"error":"-32603","id":"7","jsonrpc":"2.0","message":"(E) Internal error"})");
    EXPECT_EQ(bus.ask(request("TRMX.GetParam", R"({"data":"x"})")), kInvalid);
    // Without data the reply is Invalid Request and not 2001, although this key refuses each write
    // tried above.
    EXPECT_EQ(bus.ask(request("TRMX.SetParam", R"({"key":"TRMXService.version"})")), kInvalid);
    EXPECT_EQ(bus.ask(request("TRMX.Other", R"({"key":"TRMXService.version"})")), kNotFound);
}

TEST(TrmxService, TcpServerParametersGoToTheServerSlice)
{
    // Each "out" rule gives the text that a method number answers. The requests below show the use
    // of each number: 66 starts the TCP server, 67 stops it, 68 tells whether it is on, 69 reads a
    // parameter and 70 sets one.
    reqtest::RequestBus bus(reqtest::RequestBus::Rules{
        {"ServerSlice",
         "out 66 text OK\nout 67 text refused\nout 68 text true\nout 69 text 9000\nout 70 text OK\n"}});
    EXPECT_EQ(bus.ask(getParam("TRMXServerManager.tcpenabled")), result(R"("true")"));
    EXPECT_EQ(bus.ask(setParam("TRMXServerManager.tcpenabled", "true"), false, kRoot), result(R"("OK")"));
    // This request names no root peer, because it ends in a stop: "TRUE" is not the exact text
    // "true", so method 67 is called and answers "refused".
    EXPECT_EQ(bus.ask(setParam("TRMXServerManager.tcpenabled", R"("TRUE")")),
              error(2001, "(E) Set parameter error"))
        << "any other value stops the server, whose answer here is not OK";
    EXPECT_EQ(bus.ask(getParam("TRMXServerManager.port")), result(R"("9000")"));
    // The rule gives 9000 for method 69 whatever key is asked, so this reply alone does not prove
    // that the right key was used. The list of calls below does.
    EXPECT_EQ(bus.ask(getParam("TRMXTcpServerConnectionSupervisor.receivetimeout")), result(R"("9000")"));
    EXPECT_EQ(bus.ask(setParam("TRMXServerManager.port", "9001")), result(R"("OK")"));
    EXPECT_EQ(bus.ask(setParam("TRMXTcpServerConnectionSupervisor.receivetimeout", R"("30")")),
              result(R"("OK")"));
    // The calls come in the order of the requests and carry the slice's own key names:
    // TRMXServerManager.port turns into RequestServer.tcpport. The number 9001 and the text "30"
    // both arrive as plain text.
    EXPECT_EQ(bus.slice("ServerSlice").calls(),
              (std::vector<std::string>{"68 none", "66 none", "67 none", "69 text:RequestServer.tcpport",
                                        "69 text:TcpConnectionSupervisor.receivetimeout",
                                        "70 map:{Key=RequestServer.tcpport,Value=9001}",
                                        "70 map:{Key=TcpConnectionSupervisor.receivetimeout,Value=30}"}));
    // Arguments and answers pass through the object registry, and nothing may stay registered once
    // the replies are out.
    EXPECT_EQ(bus.registry().registered(), 0u);
}

// Only root switches TCP requests on, through "TRMX.SetParam" or the Server
// slice's own method; anyone may switch them off. A refused request calls
// nothing.
TEST(TrmxService, OnlyRootSwitchesTcpOn)
{
    using sliceServer::RequestPeer;
    const std::string refused = error(-32602, "(E) Invalid params");
    const std::string internalOk = result(R"({"content":"OK"})");
    struct Case
    {
        const char* what;
        RequestPeer peer;
        bool overTcp;
        bool allowed;
    } cases[] = {
        {"root", RequestPeer::localUser(0), false, true},
        {"a member of the service's group", RequestPeer::localUser(501), false, false},
        {"a TCP client", RequestPeer::tcp(), true, false},
        {"credentials not readable", RequestPeer(), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new bus for each case starts with an empty list of calls, so the comparison at the end
        // sees the calls of this peer alone.
        reqtest::RequestBus bus(
            reqtest::RequestBus::Rules{{"ServerSlice", "out 66 text OK\nout 67 text OK\nout 70 text OK\n"}});
        EXPECT_EQ(bus.ask(setParam("TRMXServerManager.tcpenabled", "true"), c.overTcp, c.peer),
                  c.allowed ? result(R"("OK")") : refused);
        EXPECT_EQ(bus.ask(setParam("TRMXServerManager.tcpenabled", R"("true")"), c.overTcp, c.peer),
                  c.allowed ? result(R"("OK")") : refused);
        EXPECT_EQ(bus.ask(setParam("TRMXServerManager.tcpenabled", "false"), c.overTcp, c.peer),
                  result(R"("OK")"));
        // An allowed peer starts the server twice, by the boolean and by the text, and then stops
        // it: 66, 66, 67. For a refused peer just the stop reaches the slice.
        std::vector<std::string> calls = c.allowed ? std::vector<std::string>{"66 none", "66 none", "67 none"}
                                                   : std::vector<std::string>{"67 none"};
        // The slice's own methods are asked over the local connection only, so for the TCP client
        // the expected calls end with the stop.
        if (!c.overTcp) {
            EXPECT_EQ(bus.ask(request("ServerSlice.StartRequestTcpServer", ""), false, c.peer),
                      c.allowed ? internalOk : refused);
            // The map travels as a list of objects with one member each, first Key and then Value,
            // and reaches the slice as one map such as {Key=RequestServer.tcpport,Value=9100}.
            const auto setTcp = [](const char* key, const char* value) {
                return request("ServerSlice.SetRequestTcpParam", R"({"contentMap":[{"Key":")" +
                                                                     std::string(key) + R"("},{"Value":")" +
                                                                     value + R"("}]})");
            };
            // Setting the listening address is held to the same rule as starting the server: a
            // peer other than root gets Invalid params and the slice is not called.
            EXPECT_EQ(bus.ask(setTcp("RequestServer.tcpaddress", "0.0.0.0"), false, c.peer),
                      c.allowed ? internalOk : refused);
            EXPECT_EQ(bus.ask(setTcp("RequestServer.tcpport", "9100"), false, c.peer), internalOk)
                << "the port alone opens nothing";
            // The expected calls must be added in the order of the requests above: start, address,
            // port. The port call is added for both outcomes because it is open to everyone.
            if (c.allowed) {
                calls.push_back("66 none");
                calls.push_back("70 map:{Key=RequestServer.tcpaddress,Value=0.0.0.0}");
            }
            calls.push_back("70 map:{Key=RequestServer.tcpport,Value=9100}");
        }
        EXPECT_EQ(bus.slice("ServerSlice").calls(), calls);
    }
}

TEST(TrmxService, FailedServerSliceCalls)
{
    // An "answer" rule makes the method return that code, here 1 for a failure. Method 66 has no
    // rule, so the start further down gets no OK text.
    reqtest::RequestBus bus(
        reqtest::RequestBus::Rules{{"ServerSlice", "answer 68 1\nanswer 69 1\nanswer 70 1\n"}});
    // A failed question for the state reads as "false" and not as an error, unlike the port, whose
    // failure gives 2000.
    EXPECT_EQ(bus.ask(getParam("TRMXServerManager.tcpenabled")), result(R"("false")"));
    EXPECT_EQ(bus.ask(getParam("TRMXServerManager.port")), error(2000, "(E) Get parameter error"));
    EXPECT_EQ(bus.ask(setParam("TRMXServerManager.port", "9001")), error(2001, "(E) Set parameter error"));
    EXPECT_EQ(bus.ask(setParam("TRMXServerManager.tcpenabled", "true"), false, kRoot),
              error(2001, "(E) Set parameter error"))
        << "a start without an OK text";
    // The failure paths must take their objects out of the registry as well.
    EXPECT_EQ(bus.registry().registered(), 0u);
}

// The telemetry manager is process-wide: the test releases the one it made.
TEST(TrmxService, TelemetrySwitch)
{
    reqtest::RequestBus bus;
    // The first half needs a process without a manager. One left over from another test would
    // change the two answers that follow.
    ASSERT_EQ(TelemetryManager::getInstance(), nullptr);
    EXPECT_EQ(bus.ask(getParam("TRMXService.enableTelemetry")), result(R"("true")"))
        << "no telemetry manager";
    EXPECT_EQ(bus.ask(setParam("TRMXService.enableTelemetry", R"("false")")),
              error(2001, "(E) Set parameter error"));

    int argc = 1;
    char name[] = "nuvservice_tests";
    char* argv[] = {name, nullptr};
    // Qt keeps references to argc and argv, so both are local variables declared before the
    // application and outlive it.
    QCoreApplication qt(argc, argv);
    nuvtest::TempDir dir;
    const std::string properties = dir / "nuvservice.properties";
    nuvtest::writeFile(properties, "TRMXService.log = true\nTRMXService.enableTelemetry = true\n");
    TRMXService application;
    application.setCustomConfigPath(properties);
    ASSERT_NE(TelemetryManager::getInstance(&application), nullptr);
    // Declared last and so destroyed first: the manager was made with the address of the
    // application and must be released while the application and the Qt object still exist.
    struct Release
    {
        ~Release() { TelemetryManager::release(); }
    } release;

    EXPECT_EQ(bus.ask(getParam("TRMXService.enableTelemetry")), result(R"("true")"));
    // "FALSE" is answered with OK although it switches nothing off, so the reply alone does not
    // tell the state. The file is read to see it.
    EXPECT_EQ(bus.ask(setParam("TRMXService.enableTelemetry", R"("FALSE")")), result(R"("OK")"));
    EXPECT_EQ(nuvtest::readFile(properties), "TRMXService.log = true\nTRMXService.enableTelemetry = true\n")
        << "only the exact text false switches it off";
    EXPECT_EQ(bus.ask(setParam("TRMXService.enableTelemetry", R"("false")")), result(R"("OK")"));
    // Only the value on the telemetry line changes. The other line and the order of the lines stay
    // as they were.
    EXPECT_EQ(nuvtest::readFile(properties), "TRMXService.log = true\nTRMXService.enableTelemetry = false\n");
    EXPECT_EQ(bus.ask(getParam("TRMXService.enableTelemetry")), result(R"("false")"));
}

namespace {

// The add-on folder with its programs and the service configuration that
// switches add-ons on.
class AddOnServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(dir / "addons/a");
        std::filesystem::create_directories(dir / "addons/sub");
        writeProgram(dir / "addons/exit3", "exit 3");
        // Prints the number of arguments and then each argument, each followed by a bar, so that
        // one argument with spaces can be told from several.
        writeProgram(dir / "addons/sub/args", "printf '%s|' \"$#\" \"$@\" > " + (dir / "args.out"));
        // The shell kills itself, so the program ends by a signal and has no exit code.
        writeProgram(dir / "addons/crash", "kill -KILL $$");
        // With exec the sleep takes the place of the shell, so a signal sent to the program
        // reaches the sleep itself and leaves no child behind.
        writeProgram(dir / "addons/linger", "exec sleep 600");
        // The script ignores SIGTERM and loops, because a single long sleep would end at some
        // point. It takes SIGKILL to end it.
        writeProgram(dir / "addons/stubborn", "trap '' TERM\nwhile :; do sleep 1; done");
        // There is a "b" beside the folder and another one inside it. Each leaves a file of its
        // own name, which tells which of the two was run.
        writeProgram(dir / "b", "touch " + (dir / "b.ran"));
        writeProgram(dir / "addons/b", "touch " + (dir / "addons-b.ran"));
        nuvtest::writeFile(dir / "addons/plain", "not executable\n");
        // One link leads out of the folder and one stays within it. Both names lie in the folder,
        // so only the target of the link can decide between refusing and running.
        std::filesystem::create_symlink(dir / "b", dir / "addons/outside");
        std::filesystem::create_symlink(dir / "addons/exit3", dir / "addons/inside");
        configure("ServiceAddOnManager.enabled = true\nServiceAddOnManager.addondir = " + (dir / "addons") +
                  "\n");
    }

    // A new application each time: reloading only adds keys to the configuration.
    void configure(const std::string& text)
    {
        // Without this reset the new application would be built while the old one still exists,
        // since the assignment destroys the old object last.
        application.reset();
        application = std::make_unique<TRMXService>();
        nuvtest::writeFile(dir / "nuvservice.properties", text);
        application->setCustomConfigPath(dir / "nuvservice.properties");
        // A failed ASSERT leaves this helper but not the test that called it, so the test goes on
        // with the configuration as it is.
        ASSERT_TRUE(application->reloadConfiguration());
    }

    // Empty data leaves the member out of the request, so the program gets no argument at all.
    // Command and data are not escaped and must not hold quotes or backslashes.
    std::string launch(const std::string& command, const std::string& data = std::string(),
                       bool overTcp = false)
    {
        return bus.ask(request("ADDON.Launch", R"({"command":")" + command + "\"" +
                                                   (data.empty() ? "" : R"(,"data":")" + data + "\"") + "}"),
                       overTcp);
    }

    // Members are destroyed from the last to the first: the bus, then the application with the
    // configuration, and the folder with the programs at the end.
    nuvtest::TempDir dir;
    std::unique_ptr<TRMXService> application;
    reqtest::RequestBus bus;
};

const std::string kLaunchError = error(1800, "(E) Launch error");

} // namespace

TEST_F(AddOnServiceTest, LaunchAnswersTheExitCode)
{
    EXPECT_EQ(launch("exit3"), result("3"));
    EXPECT_EQ(launch("/exit3"), result("3")) << "a leading slash stays below the folder";
    EXPECT_EQ(launch("inside"), result("3")) << "a link to a program of the folder";
    EXPECT_EQ(launch("crash"), result("-1"));
    EXPECT_EQ(launch("sub/args", "two words  and more"), result("0"));
    // The data is handed over as one argument and is not split by a shell: the count is 1 and the
    // double space is kept.
    EXPECT_EQ(nuvtest::readFile(dir / "args.out"), "1|two words  and more|");
    EXPECT_EQ(launch("sub/args"), result("0"));
    // Missing data gives "0|". An empty argument would give "1||".
    EXPECT_EQ(nuvtest::readFile(dir / "args.out"), "0|");
    EXPECT_EQ(bus.ask(request("ADDON.Launch", R"({"data":"x"})")), kInvalid);
}

TEST_F(AddOnServiceTest, ProgramsOutsideTheFolderOrNotProgramsAreRefused)
{
    // "a/../b" leads back to a runnable program within the folder and is still refused, so a ".."
    // is not accepted even where the path ends inside. "sub" is a folder and the empty command
    // names the add-on folder itself.
    for (const char* command : {"a/../b", "../b", "..", "outside", "plain", "sub", "missing", ""})
        EXPECT_EQ(launch(command), kLaunchError) << command;
    EXPECT_FALSE(std::filesystem::exists(dir / "b.ran"));
    EXPECT_FALSE(std::filesystem::exists(dir / "addons-b.ran"));
}

TEST_F(AddOnServiceTest, NotOfferedOverTcpNorWhenSwitchedOff)
{
    // The program "b" exists and can run, so Method not found means that the service is not
    // offered here. A refused program would give the launch error.
    EXPECT_EQ(launch("b", "", true), kNotFound);
    configure("ServiceAddOnManager.enabled = false\nServiceAddOnManager.addondir = " + (dir / "addons") +
              "\n");
    EXPECT_EQ(launch("b"), kNotFound);
    EXPECT_FALSE(std::filesystem::exists(dir / "addons-b.ran"));
    EXPECT_EQ(launch("b"), kNotFound);

    nuvtest::TempDir logs;
    {
        // The capture lives in a block of its own so that it has ended before its file is read
        // below.
        nuvtest::LogCapture capture(logs / "log");
        configure("ServiceAddOnManager.addondir = " + (dir / "addons") + "\n");
        // Each handler looks at the configuration when it is built and logs one warning for the
        // setting it misses. This one lacks the switch, the next one lacks the folder.
        EXPECT_FALSE(sliceServer::SdkRequestHandler(&bus.provider(), bus.server()).hasService("ADDON"));
        configure("ServiceAddOnManager.enabled = true\n");
        EXPECT_FALSE(sliceServer::SdkRequestHandler(&bus.provider(), bus.server()).hasService("ADDON"));
    }
    EXPECT_EQ(
        nuvtest::readFile(logs / "log"),
        "W [TRMXSlServer] [SdkRequestHandler::SdkRequestHandler] [ServiceAddOnManager.enabled is not set: "
        "add-ons are off]\n"
        "W [TRMXSlServer] [SdkRequestHandler::SdkRequestHandler] [ServiceAddOnManager.addondir is not set: "
        "add-ons are off]\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "addons-b.ran"));
}

TEST_F(AddOnServiceTest, ProgramsStillRunningAtStopAreEnded)
{
    // A launch returns only when its program has ended, so each of the two needs its own thread.
    // Both go through the same bus at once.
    auto linger = std::async(std::launch::async, [&] { return launch("linger"); });
    auto stubborn = std::async(std::launch::async, [&] { return launch("stubborn"); });
    // The stop must find both programs running. Called earlier, it could come before a launch and
    // end nothing.
    ASSERT_TRUE(nuvtest::pollUntil([] { return sliceServer::AddOnService::runningPrograms() == 2; }));
    sliceServer::AddOnService::stopAllPrograms(300);
    EXPECT_EQ(linger.get(), result("-1")) << "ended by SIGTERM";
    EXPECT_EQ(stubborn.get(), result("-1")) << "ended by SIGKILL";
    EXPECT_EQ(sliceServer::AddOnService::runningPrograms(), 0u);
    // "exit3" is a valid program that answers 3 in the other test. Here the stop has also closed
    // the way for new launches.
    EXPECT_EQ(launch("exit3"), kLaunchError) << "nothing starts once the service stops";
}
