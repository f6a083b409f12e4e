// A managed printer that the real service reports as not supervised (its
// supervision lock was raised by another service before ours started): the
// manager's handler polls its status for a minute and shows one steady state.
#include "DeviceHandler.h"
#include "InfosClasses.h"
#include "InfosHandler.h"

#include "ManagedPrinterService.h"
#include "ProcessKit.h"

#include <nuvtest/LogCapture.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using G = GenericInfos;
using nuvtest::ManagedPrinterService;

// A guard against a hang, never a measure: the service runs in real time.
constexpr int kHangGuardMs = 60000;
// A minute of the status handler's polls, one a second.
constexpr std::size_t kPollsInAMinute = 60;
constexpr int kMinorNotSupervised = 5;

std::size_t linesWith(const nuvtest::LogCapture& log, const std::string& part)
{
    const std::vector<std::string> lines = log.lines();
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(part) != std::string::npos;
    }));
}

TEST(NotSupervisedPrinter, TheManagerShowsOneSteadyStateForAMinute)
{
    processtest::ensureApplication();
    PROCESSTEST_REQUIRE_SERVICE();
    QTemporaryDir dir;
    nuvtest::LogCapture log{(dir.path() + QStringLiteral("/log.txt")).toStdString(),
                            Poco::Message::PRIO_INFORMATION, "%q %t", Poco::Message::PRIO_TRACE};
    std::unique_ptr<ManagedPrinterService> service = ManagedPrinterService::realService();
    // Another service holds the printer's supervision lock.
    ASSERT_TRUE(service->printer().raiseFlag("INF_PCSVC_LOCKED"));
    const std::string started = service->start();
    ASSERT_TRUE(started.empty()) << started;
    service->ask("SUPERVISION.AddDevice", R"({"device":"P"})");
    ASSERT_TRUE(ManagedPrinterService::pollEvery([&] {
        return service->ask("SUPERVISION.GetInfos", "").find("PRINTER_NOT_SUPERVISED") != std::string::npos;
    })) << service->ask("SUPERVISION.GetInfos", "");
    processtest::addressFixtureService();

    std::unique_ptr<DeviceHandler> handler = processtest::fixturePrinterHandler();
    const InfosHandlerContainer& container = handler->getInfosHandlerContainer();
    InfosHandler* status = container.getInfosHandler(G::IT_StatusInfos);
    ASSERT_NE(status, nullptr);
    std::vector<int> shown;
    QObject::connect(status, &InfosHandler::newInfos, [&](const GenericInfos& infos) {
        shown.push_back(static_cast<const StatusInfos&>(infos)._minorState);
    });

    // The printer is marked managed: the setting's first delivery gives its
    // default, the next its value.
    InfosHandler* managed = container.getInfosHandler(G::IT_PrinterIsManagedSettingInfos);
    ASSERT_NE(managed, nullptr);
    PrinterIsManagedSettingInfos setting;
    setting._valueKnown = true;
    setting._value = false;
    managed->setInfos(setting);
    setting._value = true;
    managed->setInfos(setting);

    for (std::size_t poll = 1; poll <= kPollsInAMinute; ++poll) {
        status->UpdateInfos();
        ASSERT_TRUE(QTest::qWaitFor([&] { return processtest::statusPolls(log) >= poll; }, kHangGuardMs))
            << "poll " << poll << "\n"
            << log.text();
    }
    QCoreApplication::processEvents();

    EXPECT_EQ(shown, (std::vector<int>{kMinorNotSupervised})) << log.text();
    EXPECT_LE(linesWith(log, "] -- Set Offline mode : 0") + linesWith(log, "] -- Set Online mode : 1"), 1u);
    EXPECT_EQ(linesWith(log, "] #-- Printer Wakeup !"), 0u);
    EXPECT_LE(linesWith(log, "] #-- Printer Shutdown !"), 1u);
    EXPECT_EQ(linesWith(log, "(Status)   P]  Connecting to printer = true  supervised : false"), 0u)
        << "the printer is not opened around the service";
    handler.reset();
    service->stop();
}

} // namespace
