/*
 * Runs the service program with its test slices as a separate process and judges it by its log
 * lines, exit code and request socket. The helpers turn log lines into slice events, positions and
 * times for the tests to compare. Each test starts the service, waits for its end and then takes
 * its final view of the log. Tests that send a signal first wait for the Devices slice's [Push 6
 * line.
 */
#include <nuvtest/ServiceProcess.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <vector>

namespace {

// Milliseconds of the day from a log line's "|HH:MM:SS:mmm>" stamp.
long stampMs(const std::string& line)
{
    const std::size_t bar = line.find('|');
    if (bar == std::string::npos)
        return -1;
    int h = 0, m = 0, s = 0, ms = 0;
    if (std::sscanf(line.c_str() + bar + 1, "%d:%d:%d:%d", &h, &m, &s, &ms) != 4)
        return -1;
    // 01:02:03:004 gives ((1 * 60 + 2) * 60 + 3) * 1000 + 4 = 3723004.
    return ((h * 60L + m) * 60L + s) * 1000L + ms;
}

// The test-slice events in log order, without their stamps.
std::vector<std::string> sliceEvents(const nuvtest::ServiceProcess& service)
{
    std::vector<std::string> events;
    for (const std::string& line : service.lines("[TestSlice] ")) {
        const std::size_t at = line.find("[TestSlice] ");
        // 12 is the length of the marker with its trailing space, so the event begins at the
        // slice's own bracket.
        std::string event = line.substr(at + 12);
        const std::size_t push = event.find(" in=");
        const std::size_t source = event.find("] (");
        // The tail is cut so that events compare by name: from " in=" on for a push, otherwise
        // from " (" on, where + 1 keeps the closing bracket.
        if (push != std::string::npos)
            event = event.substr(0, push);
        else if (source != std::string::npos)
            event = event.substr(0, source + 1);
        events.push_back(event);
    }
    return events;
}

// Gives the index of the first line holding the text, or lines.size() when none does, so a result
// must be checked before it is used as an index.
std::size_t indexOf(const std::vector<std::string>& lines, const std::string& text)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find(text) != std::string::npos)
            return i;
    }
    return lines.size();
}

// One ECHO.Echo request on the service's request socket, answered.
bool echo(const std::string& socketPath)
{
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
    bool answered = false;
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        const std::string request = R"({"jsonrpc":"2.0","method":"ECHO.Echo","params":{},"id":1})";
        char reply[512];
        // A reply of one byte or more counts, whatever it says. After a short write the read is
        // skipped, as it could block on an answer to half a request.
        answered = ::write(fd, request.data(), request.size()) == static_cast<ssize_t>(request.size()) &&
                   ::read(fd, reply, sizeof reply) > 0;
    }
    if (fd >= 0)
        ::close(fd);
    return answered;
}

} // namespace

class ServiceRun : public ::testing::TestWithParam<int>
{
};

TEST_P(ServiceRun, StartsTheSlicesInOrderAndShutsDownOnTheSignal)
{
    // Every slice a stand-in, so that each one's life shows in the log.
    nuvtest::ServiceProcess service(NUVSERVICE_TESTSLICES, "ResourceSlice stand-in\nPrintSlice stand-in\n");
    ASSERT_GT(service.start(), 0);
    // The signal must come after this line, the last start-up event in the list below, or the
    // shutdown would begin from a different state.
    ASSERT_TRUE(service.waitForLog("[TestSlice] [DevicesSlice] [Push 6"));
    service.signal(GetParam());
    EXPECT_EQ(service.wait(), 0) << service.err();

    // Each entry is a prefix of the event, so "[Push 6" leaves the rest open. Slices come up one
    // at a time, created and then initialized. Deletion is not the exact reverse: the Print slice
    // goes before the Device slice, although it was also created before it.
    const std::vector<std::string> expected = {
        "[DevicesSlice] [created]",
        "[DevicesSlice] [Initialize]",
        "[ResourceSlice] [created]",
        "[ResourceSlice] [Initialize]",
        "[PrintSlice] [created]",
        "[PrintSlice] [Initialize]",
        "[DeviceSlice] [created]",
        "[DeviceSlice] [Initialize]",
        "[ReportingSlice] [created]",
        "[ReportingSlice] [Initialize]",
        "[ServerSlice] [created]",
        "[ServerSlice] [Initialize]",
        "[DevicesSlice] [Push 6",
        "[PrintSlice] [InterruptCommunication]",
        "[ServerSlice] [deleted]",
        "[ReportingSlice] [InterruptCommunication]",
        "[DeviceSlice] [InterruptCommunication]",
        "[DeviceSlice] [Push 39",
        "[DevicesSlice] [Push 7",
        "[ReportingSlice] [deleted]",
        "[PrintSlice] [deleted]",
        "[DeviceSlice] [deleted]",
        "[ResourceSlice] [deleted]",
        "[DevicesSlice] [deleted]",
    };
    const std::vector<std::string> events = sliceEvents(service);
    // Equal counts rule out extra events and keep events[i] in range below, which is why this is
    // an ASSERT that leaves the test.
    ASSERT_EQ(events.size(), expected.size()) << service.log();
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(events[i].rfind(expected[i], 0), 0u) << i << ": " << events[i];

    const std::vector<std::string> lines = service.lines();
    const std::size_t lastInit = indexOf(lines, "[ServerSlice] [Initialize]");
    const std::size_t start = indexOf(lines, "[DevicesSlice] [Push 6");
    // The SIGINT run expects this same text, SIGTERM included.
    const std::size_t received =
        indexOf(lines, "[TRMXSvc] [TRMXService::_serviceCtrlHandler] SIGTERM Received, exiting service...");
    const std::size_t interrupted = indexOf(lines, "[DeviceSlice] [InterruptCommunication]");
    const std::size_t waited =
        indexOf(lines, "[TRMXSvc] [TRMXService::main] [Interrupt processing: end of waiting period]");
    const std::size_t stopping = indexOf(lines, "[TRMXSvc] [TRMXService::main] [Stopping TRMX Service]");
    // Each strict comparison also proves that its left line exists, because a missing line has the
    // index lines.size() and no index is above that. The stopping line therefore needs its own
    // check against lines.size(), and the stamps can be read by index afterwards.
    ASSERT_LT(lastInit, start);
    ASSERT_LT(start, received);
    ASSERT_LT(received, indexOf(lines, "[ServerSlice] [deleted]"));
    ASSERT_LT(interrupted, waited);
    ASSERT_LT(waited, indexOf(lines, "[DeviceSlice] [Push 39"));
    ASSERT_LT(indexOf(lines, "[DevicesSlice] [deleted]"), stopping);
    ASSERT_LT(stopping, lines.size());
    // Lower bounds of the two fixed waits, from the log's stamps.
    EXPECT_GE(stampMs(lines[start]) - stampMs(lines[lastInit]), 1000);
    EXPECT_GE(stampMs(lines[waited]) - stampMs(lines[interrupted]), 2000);
}

INSTANTIATE_TEST_SUITE_P(Signals, ServiceRun, ::testing::Values(SIGTERM, SIGINT));

// No signal is sent here: the service must end by itself when the Reporting slice fails to
// initialize, and still delete slices it had made.
TEST(ServiceStartup, FailedInitializeStopsTheStartUp)
{
    nuvtest::ServiceProcess service(
        NUVSERVICE_TESTSLICES,
        "PrintSlice standin\nReportingSlice probe-bus\nReportingSlice fail-initialize\n");
    ASSERT_GT(service.start(), 0);
    EXPECT_EQ(service.wait(), 70);
    const std::vector<std::string> lines = service.lines();
    EXPECT_LT(indexOf(lines, "[TRMXSvc] [TRMXService::main] [Error creating ReportingSliceEntryPoint]"),
              lines.size());
    const std::vector<std::string> events = sliceEvents(service);
    auto has = [&](const std::string& text) {
        return std::any_of(events.begin(), events.end(),
                           [&](const std::string& e) { return e.rfind(text, 0) == 0; });
    };
    // The Server slice follows the Reporting slice in the start order, so it must not even have
    // been created.
    EXPECT_FALSE(has("[ServerSlice]"));
    // What the bus held while the Reporting slice came up: only the slices
    // registered at once.
    const char* const probes[] = {
        "[ReportingSlice] [bus DevicesSlice 0]",   "[ReportingSlice] [bus ResourceSlice 1]",
        "[ReportingSlice] [bus PrintSlice 0]",     "[ReportingSlice] [bus DeviceSlice 1]",
        "[ReportingSlice] [bus ReportingSlice 1]", "[ReportingSlice] [bus ServerSlice 1]"};
    for (const char* probe : probes)
        EXPECT_TRUE(has(probe)) << probe;
    EXPECT_FALSE(has("[DevicesSlice] [Push 6"));
    EXPECT_FALSE(has("[DeviceSlice] [Push 39"));
    EXPECT_FALSE(has("[DevicesSlice] [Push 7"));
    EXPECT_TRUE(has("[ReportingSlice] [deleted]"));
    EXPECT_TRUE(has("[DevicesSlice] [deleted]"));
    EXPECT_EQ(indexOf(lines, "SIGTERM Received"), lines.size()) << "no event loop";
    EXPECT_LT(indexOf(lines, "[Stopping TRMX Service]"), lines.size());
}

// The slices come up, but the scripted answer of the Devices slice makes the start fail, so the
// service ends with 70 without a signal.
TEST(ServiceStartup, FailedDevicesStartMeansNoEventLoop)
{
    nuvtest::ServiceProcess service(NUVSERVICE_TESTSLICES, "DevicesSlice answer 6 10\n");
    ASSERT_GT(service.start(), 0);
    EXPECT_EQ(service.wait(), 70);
    const std::vector<std::string> events = sliceEvents(service);
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const std::string& e) { return e.rfind("[DeviceSlice] [Push 39", 0) == 0; }),
              0);
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const std::string& e) { return e.rfind("[ServerSlice] [deleted]", 0) == 0; }),
              1);
    const std::vector<std::string> lines = service.lines();
    EXPECT_EQ(indexOf(lines, "SIGTERM Received"), lines.size());
    // The shutdown's waiting period still runs, although no signal was received.
    EXPECT_LT(indexOf(lines, "[Interrupt processing: end of waiting period]"), lines.size());
}

TEST(ServiceWatchers, LogLevelWrittenWhileRunningBringsTraceLines)
{
    nuvtest::ServiceProcess service(NUVSERVICE_TESTSLICES, "",
                                    "TRMXService.log = true\nTRMXService.loglevel = 6\n");
    ASSERT_GT(service.start(), 0);
    ASSERT_TRUE(service.waitForLog("[TestSlice] [DevicesSlice] [Push 6"));
    // Level 6 must hide this line, or trace lines found later would not prove that the level had
    // changed.
    EXPECT_EQ(service.lines("[TRMXSvc] [TRMXService::main] [Creating ComManager]").size(), 0u)
        << "no trace yet";
    nuvtest::writeFile(service.propertiesPath(), "TRMXService.log = true\nTRMXService.loglevel = 8\n");
    // Each echo request logs a trace line once the watcher has reloaded the level.
    const std::string socketPath = service.root().real("/var/run/Trmx2Server00.sock");
    bool traced = false;
    // The moment of the reload is unknown, so requests are repeated until one is traced; 2000
    // tries bound the loop if the level never changes.
    for (int i = 0; i < 2000 && !traced; ++i) {
        ASSERT_TRUE(echo(socketPath));
        traced = !service.lines("[TestSlice] [ServerSlice] [ECHO.Echo]").empty();
    }
    EXPECT_TRUE(traced);
    service.signal(SIGTERM);
    EXPECT_EQ(service.wait(), 0);
    EXPECT_EQ(service.lines("[TRMXSvc] [TRMXService::main] [Interrupt processing: starting]").size(), 1u);
    EXPECT_EQ(
        service.lines("[TRMXSvc] [TRMXService::main] [Interrupt processing: end of waiting period]").size(),
        1u);
}
