// The print event log of the running service: what two runs that end in an
// orderly stop leave in it, and the Reporting slice's registration with the
// Print slice on the service's bus.

#include "ReportingLog.h"

#include <nuvtest/ServiceProcess.h>

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

namespace {

const std::string kHeader =
    "Message>Printer Name>Job Name>Job ID>Job Computer Name>Job User Name>Status>RawStatus";
const std::string kStart = "Start Print Log Service -------->>>>>>>";
const std::string kEnd = "End   Print Log Service-------->>>>>>>";

std::size_t indexOf(const std::vector<std::string>& lines, const std::string& text)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find(text) != std::string::npos)
            return i;
    }
    return lines.size();
}

TEST(ReportingService, EachRunFromStartToOrderlyStopIsFramedInThePrintLog)
{
    nuvtest::ServiceProcess service(NUVSERVICE_TESTSLICES, "ReportingSlice real\nPrintSlice standin\n",
                                    "TRMXService.log = true\nTRMXService.loglevel = 8\n"
                                    "TRMXService.enableTelemetry = false\n");
    const std::string printLog = service.root().real("/opt/nuvara/var/log/Prnlog.log");
    const std::string observerRegistered =
        "[SliceReporting] [PrintObserver::registerObserver] [observer registered]";
    std::size_t runs = 0;
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        const pid_t pid = service.start();
        ASSERT_GT(pid, 0);
        ++runs;
        // The service log is kept across runs: this run's lines are one more.
        // The stop signals are taken once the Devices slice is started.
        ASSERT_TRUE(nuvtest::pollUntil(
            [&] {
                return service.lines(observerRegistered).size() >= runs &&
                       service.lines("[TestSlice] [DevicesSlice] [Push 6").size() >= runs;
            },
            std::chrono::seconds(30)));
        service.signal(signal);
        ASSERT_EQ(service.wait(), 0) << service.err();
        const std::vector<std::string> entries = nuvtest::printLogEntries(printLog, pid);
        ASSERT_GE(entries.size(), 3u);
        EXPECT_EQ(std::vector<std::string>(entries.end() - 3, entries.end()),
                  (std::vector<std::string>{kHeader, kStart, kEnd}));
    }
    const std::vector<std::string> all = nuvtest::printLogEntries(printLog, -1);
    EXPECT_EQ(all, (std::vector<std::string>{kHeader, kStart, kEnd, kHeader, kStart, kEnd}))
        << "the second run appends to the same file";

    // Registered with the Print slice stand-in, withdrawn at the stop, which
    // comes before the Print slice goes.
    const std::vector<std::string> lines = service.lines();
    const std::size_t registered = indexOf(lines, "[TestSlice] [PrintSlice] [Push 41");
    const std::size_t unregistered = indexOf(lines, "[TestSlice] [PrintSlice] [Push 42");
    ASSERT_LT(registered, lines.size());
    ASSERT_LT(unregistered, lines.size());
    EXPECT_NE(lines[registered].find("text:ReportingSlice.LogPrintEvent"), std::string::npos);
    EXPECT_NE(lines[unregistered].find("text:ReportingSlice.LogPrintEvent"), std::string::npos);
    EXPECT_LT(registered, unregistered);
    EXPECT_LT(unregistered, indexOf(lines, "[TestSlice] [PrintSlice] [deleted]"));
}

} // namespace
