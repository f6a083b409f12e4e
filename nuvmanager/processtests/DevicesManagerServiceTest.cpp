// The device manager and the real service program: the service detector's
// report of a service that starts reaches the window and every handler, and
// a supervised printer's threads then open it through the service.
#include "DeviceHandler.h"
#include "DevicesManager.h"
#include "InfosHandler.h"
#include "ServiceDetectorThread.h"

#include "ManagedPrinterService.h"
#include "ProcessKit.h"

#include <nuvara/com/NuvService.h>
#include <nuvtest/LogCapture.h>
#include <nuvtest/ManualClock.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using nuvtest::ManagedPrinterService;

constexpr int kHangGuardMs = 60000;

class Manager : public DevicesManager
{
public:
    Manager() : DevicesManager(DeviceComStrategy::NuvManager) {}
    using DevicesManager::serviceDetectorThread;
};

TEST(DevicesManagerService, StartedServiceIsReportedAndSupervisedPrintersOpenThroughIt)
{
    processtest::ensureApplication();
    PROCESSTEST_REQUIRE_SERVICE();
    QTemporaryDir dir;
    nuvtest::LogCapture log{(dir.path() + QStringLiteral("/log.txt")).toStdString(),
                            Poco::Message::PRIO_INFORMATION, "%q %t", Poco::Message::PRIO_TRACE};
    ManagedPrinterService service("", "", NUVSERVICE_PROGRAM);
    processtest::addressFixtureService();
    // The printer's queue and the service's root are made on this thread;
    // the service is down when the manager starts.
    {
        const std::string failure = service.startSupervised();
        ASSERT_TRUE(failure.empty()) << failure;
        service.stop();
    }
    nuvtest::ManualClock clock;
    Manager manager;
    std::vector<bool> updates;
    QObject::connect(&manager, &DevicesManager::supervisionUpdated, [&](bool on) { updates.push_back(on); });
    auto* infos = new DeviceOfflineInfos;
    processtest::describeFixturePrinter(*infos);
    manager.newCreateNewDevice(infos);
    DeviceHandler* handler = manager.findDeviceHandler("P");
    ASSERT_NE(handler, nullptr);
    std::vector<bool> handlerStates;
    QObject::connect(handler, &DeviceHandler::serviceRunningChange,
                     [&](bool on) { handlerStates.push_back(on); });
    InfosHandler* status = handler->getInfosHandlerContainer().getInfosHandler(GenericInfos::IT_StatusInfos);
    int publications = 0;
    QObject::connect(handler, &DeviceHandler::isPrinterReady, [&] { ++publications; });

    // Without the service, the printer is opened directly.
    status->UpdateInfos();
    ASSERT_TRUE(QTest::qWaitFor([&] { return publications > 0; }, kHangGuardMs)) << log.text();
    EXPECT_TRUE(log.loggedContaining("(Status)   P]  Connecting to printer = true  supervised : false"))
        << log.text();

    // The service starts at a point of the clock's time; the detector goes
    // on polling (its pauses move the clock) until a poll has seen it
    // running and the manager has been told, and is stopped only then.
    // The start may run on any thread that moves the clock there, so the
    // detector is not stopped at a fixed time after it.
    std::string started = "not yet";
    const auto now = clock.time();
    clock.at(now + 5000ms, [&] {
        started = service.start();
        if (started.empty()) {
            started = service.supervise();
        }
    });
    const bool reported = QTest::qWaitFor([&] { return updates.size() >= 2; }, kHangGuardMs);
    manager.serviceDetectorThread()->stopDetection();
    ASSERT_TRUE(manager.serviceDetectorThread()->wait(120000)) << "a hang guard, never a measure";
    ASSERT_TRUE(started.empty()) << started;
    ASSERT_TRUE(reported) << log.text();
    QCoreApplication::processEvents();
    EXPECT_EQ(updates, (std::vector<bool>{false, true})) << "the first report, then the start";
    ASSERT_FALSE(handlerStates.empty());
    EXPECT_TRUE(handlerStates.back());
    EXPECT_TRUE(handler->isServiceRunning());

    // The next request reopens the printer through the service.
    status->UpdateInfos();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return log.loggedContaining("(Status)   P]  Connecting to printer = true  supervised : true");
        },
        kHangGuardMs))
        << log.text();
}

} // namespace
