#include <nuvmanager/NuvaraServiceTools.h>

#include <nuvara/com/platform/AdminRunner.h>
#include <nuvtest/ChildProcess.h>
#include <nuvtest/FakeAdminRunner.h>
#include <nuvtest/Files.h>
#include <nuvtest/LogCapture.h>
#include <nuvtest/TestRoot.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

namespace {

// The service program installed in a private root whose path holds blanks,
// with its properties file and the driver's configuration file.
class ServiceLogLevel : public ::testing::Test
{
protected:
    static constexpr const char* kProperties =
        "TRMXService.log = true\nTRMXService.loglevel = 6\nTRMXService.enableTelemetry = true\n";
    static constexpr const char* kDriver = "KVDDRVK = 5\nKVDLM = 5\n";

    void SetUp() override
    {
        for (const char* folder : {"/opt/nuvara/bin", "/opt/nuvara/etc", "/opt/nuvara/var/log"}) {
            std::filesystem::create_directories(root_.real(folder));
        }
        std::filesystem::create_symlink(NUVMANAGER_PLATFORM_SERVICE, program());
        nuvtest::writeFile(properties(), kProperties);
        nuvtest::writeFile(driver(), kDriver);
    }

    std::string program() const { return root_.real("/opt/nuvara/bin/nuvservice"); }
    std::string properties() const { return root_.real("/opt/nuvara/etc/nuvservice.properties"); }
    std::string driver() const { return root_.real("/etc/printers/driver.conf"); }

    nuvtest::TestRoot root_{"nuv service  root"};
    nuvtest::TempDir logs_{"nuvmgrlog"};
};

// As root (the CI machine) the system's own runner runs the service program
// directly; elsewhere the test double runs it as the current user.
TEST_F(ServiceLogLevel, ServiceWritesTheLevel)
{
    nuvtest::FakeAdminRunner fake;
    nuvara::platform::AdminRunner* runner = ::geteuid() == 0 ? nullptr : &fake;
    struct Case
    {
        int level;
        const char* properties;
        const char* driver;
    };
    const Case cases[] = {
        {7, "TRMXService.log = true\nTRMXService.loglevel = 7\nTRMXService.enableTelemetry = true\n",
         "KVDDRVK = 512\nKVDLM = 512\n"},
        // Logging off keeps the level.
        {0, "TRMXService.log = false\nTRMXService.loglevel = 6\nTRMXService.enableTelemetry = true\n",
         "KVDDRVK = 0\nKVDLM = 0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        nuvtest::writeFile(properties(), kProperties);
        nuvtest::writeFile(driver(), kDriver);
        nuvtest::LogCapture capture(logs_.path() + "/log", Poco::Message::PRIO_TRACE, "%q %t",
                                    Poco::Message::PRIO_TRACE);

        NuvaraServiceTools::changeLogLevelNuvService(c.level, runner);

        EXPECT_EQ(nuvtest::readFile(properties()), c.properties);
        EXPECT_EQ(nuvtest::readFile(driver()), c.driver);
        EXPECT_TRUE(capture.logged("D Change service and driver log level")) << capture.text();
        EXPECT_FALSE(capture.loggedContaining("W ")) << capture.text();
    }
}

// The program and the level travel as an argument vector; a runner that
// cannot get the rights or a command that fails is a warning, and nothing
// is written.
TEST_F(ServiceLogLevel, FailuresAreWarnings)
{
    struct Case
    {
        int level;
        const char* refusal;
        std::string warning;
    };
    const Case cases[] = {
        {7, "pkexec is not installed",
         "W Could not change the service and driver log level to 7: pkexec is not installed"},
        {9, nullptr,
         "W Could not change the service and driver log level to 9: " + program() +
             " set-log-level ended with exit status 70"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        nuvtest::FakeAdminRunner runner;
        if (c.refusal != nullptr) {
            runner.refuse(c.refusal);
        }
        nuvtest::LogCapture capture(logs_.path() + "/log", Poco::Message::PRIO_TRACE, "%q %t",
                                    Poco::Message::PRIO_TRACE);

        NuvaraServiceTools::changeLogLevelNuvService(c.level, &runner);

        EXPECT_EQ(runner.calls(), (std::vector<std::vector<std::string>>{
                                      {program(), "set-log-level", std::to_string(c.level)}}));
        EXPECT_TRUE(capture.logged(c.warning)) << capture.text();
        EXPECT_TRUE(capture.logged("D Change service and driver log level")) << capture.text();
        EXPECT_EQ(nuvtest::readFile(properties()), kProperties);
        EXPECT_EQ(nuvtest::readFile(driver()), kDriver);
    }
}

// The command through the pkexec double of testing/permissions, which
// grants, refuses or waits at its password prompt: the outcome, the
// warning, and no process of the command left once the call returns. The
// double runs nothing, so the service's properties stay as they were.
TEST_F(ServiceLogLevel, ThePasswordPrompt)
{
    using namespace std::chrono_literals;
    const std::string pkexec = NUVMANAGER_PLATFORM_PKEXEC;
    const std::string warning = "W Could not change the service and driver log level to 7: ";
    struct Case
    {
        const char* name;
        const char* status; // the double's exit status; nullptr: it waits at the prompt
        std::chrono::milliseconds limit;
        bool changed;
        std::string warning;
    };
    const Case cases[] = {
        {"granted", "0", NuvaraServiceTools::kCommandLimit, true, ""},
        {"refused", "126", NuvaraServiceTools::kCommandLimit, false,
         warning + "the administrator rights were not granted (" + pkexec + " ended with exit status 126)"},
        {"cancelled", "127", NuvaraServiceTools::kCommandLimit, false,
         warning + "the administrator rights were not granted (" + pkexec + " ended with exit status 127)"},
        {"unanswered", nullptr, 200ms, false,
         warning + program() + " set-log-level did not end within 200 ms and was stopped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(root_.real("/pkexec-calls"));
        std::filesystem::remove(root_.real("/pkexec-hold"));
        if (c.status != nullptr) {
            nuvtest::writeFile(root_.real("/pkexec-status"), c.status);
        } else {
            nuvtest::writeFile(root_.real("/pkexec-hold"), "");
        }
        nuvtest::FakeAdminRunner runner;
        runner.elevateThrough(pkexec);
        nuvtest::LogCapture capture(logs_.path() + "/log", Poco::Message::PRIO_TRACE, "%q %t",
                                    Poco::Message::PRIO_TRACE);

        EXPECT_EQ(NuvaraServiceTools::changeLogLevelNuvService(7, &runner, c.limit), c.changed);

        EXPECT_EQ(nuvtest::readFile(root_.real("/pkexec-calls")), "[" + program() + "][set-log-level][7]\n");
        if (c.warning.empty()) {
            EXPECT_FALSE(capture.loggedContaining("W ")) << capture.text();
        } else {
            EXPECT_TRUE(capture.logged(c.warning)) << capture.text();
        }
        EXPECT_TRUE(capture.logged("D Change service and driver log level")) << capture.text();
        EXPECT_FALSE(nuvtest::processRunningWith(program())) << "the double was stopped and reaped";
        EXPECT_EQ(nuvtest::readFile(properties()), kProperties);
    }
}

// A stop (the block that asked goes) ends the wait at the prompt at once.
TEST_F(ServiceLogLevel, AStopEndsTheWait)
{
    nuvtest::writeFile(root_.real("/pkexec-hold"), "");
    nuvtest::FakeAdminRunner runner;
    runner.elevateThrough(NUVMANAGER_PLATFORM_PKEXEC);
    nuvtest::LogCapture capture(logs_.path() + "/log", Poco::Message::PRIO_TRACE, "%q %t",
                                Poco::Message::PRIO_TRACE);
    std::stop_source stop;
    auto changed = std::async(std::launch::async, [&] {
        return NuvaraServiceTools::changeLogLevelNuvService(7, &runner, NuvaraServiceTools::kCommandLimit,
                                                            stop.get_token());
    });
    // The double is at its prompt once it has noted the call.
    for (int i = 0; i < 6000 && !std::filesystem::exists(root_.real("/pkexec-calls")); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(std::filesystem::exists(root_.real("/pkexec-calls")));
    stop.request_stop();
    EXPECT_FALSE(changed.get());
    EXPECT_TRUE(capture.logged("W Could not change the service and driver log level to 7: " + program() +
                               " set-log-level was stopped before it ended"))
        << capture.text();
    EXPECT_FALSE(nuvtest::processRunningWith(program()));
}

} // namespace
