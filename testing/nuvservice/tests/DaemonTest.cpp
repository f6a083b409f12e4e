#include <nuvtest/Poll.h>
#include <nuvtest/ServiceProcess.h>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sstream>

namespace {

// The pid the launcher stand-in wrote for the service, or -1.
pid_t pidFromFile(const std::string& path)
{
    std::istringstream text(nuvtest::readFile(path));
    pid_t pid = -1;
    text >> pid;
    return pid;
}

// Running, and not a zombie waiting for its parent.
bool alive(pid_t pid)
{
    if (pid <= 0 || ::kill(pid, 0) != 0)
        return false;
    const std::string stat = nuvtest::readFile("/proc/" + std::to_string(pid) + "/stat");
    const std::size_t end = stat.rfind(')');
    return end == std::string::npos || stat.compare(end + 1, 3, " Z ") != 0;
}

std::size_t count(const std::string& text, const std::string& part)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

} // namespace

// start, restart and stop through the launchctl stand-in, with the test
// slices' service in the job file.
TEST(ServiceDaemon, StartRestartStop)
{
    nuvtest::ServiceProcess service(NUVSERVICE_TESTSLICES);
    const std::string pidFile = service.root().real("/var/run/com.nuvara.nuvservice.pid");
    nuvtest::ServiceProcess command(NUVSERVICE_PROGRAM);
    // Both fixtures set NUVARA_ROOT; the commands must act in the service's.
    setenv("NUVARA_ROOT", service.root().root().c_str(), 1);

    ASSERT_EQ(command.run({"start"}), 0) << command.err();
    const pid_t first = pidFromFile(pidFile);
    EXPECT_TRUE(alive(first));
    ASSERT_TRUE(service.waitForLog("[TestSlice] [DevicesSlice] [Push 6"));

    ASSERT_EQ(command.run({"restart"}), 0) << command.err();
    const pid_t second = pidFromFile(pidFile);
    EXPECT_TRUE(alive(second));
    EXPECT_NE(second, first);
    EXPECT_FALSE(alive(first));
    // The launcher does not wait for the new service to be ready.
    ASSERT_TRUE(
        nuvtest::pollUntil([&] { return count(service.log(), "[TestSlice] [DevicesSlice] [Push 6") >= 2; },
                           std::chrono::seconds(30)));
    const std::string log = service.log();
    const std::size_t firstStop = log.find("[TRMXSvc] [TRMXService::main] [Stopping TRMX Service]");
    const std::size_t secondStart = log.find("[TRMXSvc] [TRMXService::main] [Starting TRMX Service]",
                                             log.find("[Starting TRMX Service]") + 1);
    ASSERT_NE(firstStop, std::string::npos);
    ASSERT_NE(secondStart, std::string::npos);
    EXPECT_LT(firstStop, secondStart);

    // Help wins over the rest of the line: nothing is stopped.
    EXPECT_EQ(command.run({"--help", "--bogus", "stop"}), 0) << command.err();
    EXPECT_TRUE(alive(second));
    EXPECT_EQ(pidFromFile(pidFile), second);

    EXPECT_EQ(command.run({"stop"}), 0) << command.err();
    EXPECT_FALSE(alive(second));
    EXPECT_FALSE(std::filesystem::exists(pidFile));
}
