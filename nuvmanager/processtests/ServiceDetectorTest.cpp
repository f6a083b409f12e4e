// The service detector against the real service program, started and
// stopped between its polls: the first answer is always reported, then only
// the changes, one poll every 5000 ms of the suite's test clock.
#include "ServiceDetectorThread.h"

#include "../DevicesManager/tests/DiscoveryRecorder.h"
#include "ManagedPrinterService.h"
#include "ProcessKit.h"

#include <nuvara/com/NuvService.h>
#include <nuvtest/ManualClock.h>

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using nuvtest::ManagedPrinterService;

TEST(ServiceDetectorThread, ReportsTheFirstAnswerAndEveryChange)
{
    processtest::ensureApplication();
    PROCESSTEST_REQUIRE_SERVICE();
    ManagedPrinterService service("", "", NUVSERVICE_PROGRAM);
    // The process-wide client the detector asks, addressed to the fixture's
    // socket instead of the brand's default one.
    processtest::addressFixtureService();
    discoverytest::DiscoveryRecorder recorder;
    ServiceDetectorThread detector(&recorder);

    nuvtest::ManualClock clock;
    const auto start = clock.time();
    // Polls at 0, 5000, ..., 20000 ms: the service is down for the first two,
    // up for the next two, down again for the last; the loop is stopped
    // during the pause after the fifth. Each change happens on the
    // detector's thread at the end of a pause, before the next poll.
    std::string started;
    clock.at(start + 10000ms, [&] { started = service.start(); });
    clock.at(start + 20000ms, [&] { service.stop(); });
    clock.at(start + 25000ms, [&] { detector.stopDetection(); });

    detector.startDetection();
    ASSERT_TRUE(detector.wait(120000)) << "a hang guard, never a measure";
    ASSERT_TRUE(started.empty()) << started;
    EXPECT_EQ(clock.pauses(), (std::vector<nuvtest::ManualClock::duration>(5, 5000ms)));

    QCoreApplication::processEvents();
    EXPECT_EQ(recorder.serviceStates, (std::vector<bool>{false, true, false}))
        << "the first poll reports, then each change once";
}

} // namespace
