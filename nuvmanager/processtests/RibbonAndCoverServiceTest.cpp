// A printer of the default emulated profile (a Wi-Fi module with no network
// set) supervised by the real service, with every page of the manager built
// on its real handler, so that each of the pages' reads runs beside the
// status polls: the home page and the ribbon page follow a new ribbon and a
// ribbon used up, and a cover opened while the pages are open reaches the
// home page at the next status poll. No read of the pages may wait for its
// time-out meanwhile: such a wait held the printer's session, the service's
// ribbon task could not claim the printer and the gauge kept the old ribbon.
#include "HomePageCentralWidget.h"
#include "NuvTextEdit.h"
#include "RibbonInformation.h"
#include "RibbonPage.h"
#include "SettingsCentralWidget.h"

#include "CupsPrintRoute.h"
#include "ManagedPrinterService.h"
#include "ProcessKit.h"

#include <nuvtest/LogCapture.h>

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <regex>
#include <string>
#include <vector>

// A namespace of its own: the test programs are unity builds.
namespace ribboncovertest {
namespace {

using nuvtest::ManagedPrinterService;
using P = GenericSettingPage;

// A guard against a hang, never a measure: the service runs in real time.
constexpr int kHangGuardMs = 120000;
// The status is asked every second; the poll under way when the cover
// opens may have read the printer before, the next one reads it open.
constexpr std::size_t kPollsToSeeTheCover = 2;
// INF ribbon changed, in the status word of the informations.
constexpr std::uint32_t kInfRibbonChanged = 0x00000200u;

bool waitFor(const std::function<bool()>& done)
{
    return QTest::qWaitFor(done, kHangGuardMs);
}

std::size_t countOf(const std::vector<std::string>& commands, const std::string& command)
{
    return static_cast<std::size_t>(std::count(commands.begin(), commands.end(), command));
}

// The manager's printer commands that got no answer (an error in place of
// the reply's length: a read that waited for its time-out).
std::vector<std::string> timedOut(const nuvtest::LogCapture& log)
{
    std::vector<std::string> found;
    for (const std::string& line : log.lines()) {
        if (line.find("doSendCommandWithErrorCode end: ") != std::string::npos &&
            line.find("' => -") != std::string::npos) {
            found.push_back(line);
        }
    }
    return found;
}

TEST(RibbonAndCoverThroughTheService, TheHomePageFollowsTheRibbonAndTheCoverWhileEveryPageReads)
{
#if defined(__SANITIZE_THREAD__)
    // As the other end-to-end runs on the supervised printer: under
    // ThreadSanitizer each reservation of the infos thread finds the
    // printer busy.
    GTEST_SKIP() << "not under ThreadSanitizer";
#endif
    processtest::ensureApplication();
    PROCESSTEST_REQUIRE_SERVICE();
    QTemporaryDir dir;
    nuvtest::LogCapture log{(dir.path() + QStringLiteral("/log.txt")).toStdString(),
                            Poco::Message::PRIO_INFORMATION, "%q %t", Poco::Message::PRIO_TRACE};
    // The default printer: YMCKO ribbon at 321 prints of 500, no Wi-Fi
    // network set.
    ManagedPrinterService service("", nuvtest::CupsPrintRoute::kProperties, NUVSERVICE_PROGRAM);
    {
        const std::string failure = nuvtest::CupsPrintRoute::start(service);
        ASSERT_TRUE(failure.empty()) << failure;
    }
    std::unique_ptr<DeviceHandler> handler = processtest::preparedFixturePrinterHandler();
    {
        HomePageCentralWidget home(handler.get(), QStringLiteral("Corvel 2"));
        SettingsCentralWidget frame(*handler, QStringLiteral("Corvel 2"));
        handler->firstDetection();
        auto* ribbonPage = qobject_cast<RibbonPage*>(frame.page(P::RibbonPageID));
        ASSERT_NE(ribbonPage, nullptr);
        RibbonInformation* ribbon = ribbonPage->ribbonInformation();
        ASSERT_NE(ribbon, nullptr);
        const auto shown = [&] {
            return home.ribbonCapacity()->text().toStdString() + " on the home page, " +
                   ribbon->percentLabel()->text().toStdString() + " on the ribbon page, state \"" +
                   home.minorStateLabel()->text().toStdString() + "\"\n" + log.text();
        };
        // The gauges of the home page and the ribbon page.
        const auto gauges = [&](int value, const char* percent) {
            return home.ribbonCapacity()->text() == percent && ribbon->percentLabel()->text() == percent &&
                   home.ribbonGauge()->value() == value && ribbon->capacityBar()->value() == value;
        };
        ASSERT_TRUE(waitFor([&] { return gauges(64, "64%"); })) << shown();

        // The operator takes the ribbon out (the home page says so) and puts
        // a new one in, which the printer tells (ribbon changed) until the
        // service has taken it in and acknowledged it.
        const auto changeRibbon = [&](int prints) {
            ASSERT_TRUE(service.printer().raiseFlag("WAR_NO_RIBBON"));
            EXPECT_TRUE(waitFor([&] { return home.minorStateLabel()->text() == "No ribbon"; })) << shown();
            const std::size_t acknowledged = countOf(service.printer().commands(), "Prca;0");
            service.printer().changeRibbon(prints);
            ASSERT_TRUE(service.printer().clearFlag("WAR_NO_RIBBON"));
            EXPECT_TRUE(waitFor([&] {
                return (service.printer().state().status.inf & kInfRibbonChanged) == 0;
            })) << "the service never acknowledged the ribbon\n"
                << service.sliceLog();
            EXPECT_GT(countOf(service.printer().commands(), "Prca;0"), acknowledged);
        };
        // A new ribbon.
        changeRibbon(500);
        EXPECT_TRUE(waitFor([&] { return gauges(100, "100%"); })) << shown();

        // A new ribbon of one print, used up by a card printed through CUPS.
        // The emulated printer prints a card at once: the cover, open when
        // the job comes, holds the card until the manager has seen the
        // printing begin, as it sees a real printer's card for seconds.
        service.printer().update([](nuvemu::PrinterState& s) {
            s.ribbonInfo = std::regex_replace(s.ribbonInfo, std::regex("qty: \\d+"), "qty: 1");
        });
        changeRibbon(1);
        EXPECT_TRUE(waitFor([&] { return gauges(100, "100%"); })) << shown();
        int started = 0;
        QObject::connect(handler.get(), &DeviceHandler::onPrinterPrintStarted, [&] { ++started; });
        service.printer().openCover();
        std::string error;
        const int job = nuvtest::CupsPrintRoute::lp({}, &error);
        ASSERT_GT(job, 0) << error;
        ASSERT_TRUE(waitFor([&] { return started > 0; })) << shown();
        service.printer().closeCover();
        service.cupsd().waitForJobCompleted(job, std::chrono::milliseconds(kHangGuardMs));
        EXPECT_EQ(service.printer().state().job.cardsDelivered, 1) << service.sliceLog();
        EXPECT_TRUE(waitFor([&] {
            return gauges(0, "0%") && home.minorStateLabel()->text() == "Ribbon completed";
        })) << shown();

        // Another ribbon put in ends it.
        changeRibbon(500);
        EXPECT_TRUE(waitFor([&] {
            return gauges(100, "100%") && home.minorStateLabel()->text() != "Ribbon completed";
        })) << shown();

        // The cover, opened between two polls, is shown by the next one.
        const std::size_t before = processtest::statusPolls(log);
        service.printer().openCover();
        ASSERT_TRUE(waitFor([&] { return processtest::statusPolls(log) >= before + kPollsToSeeTheCover; }))
            << shown();
        EXPECT_EQ(home.minorStateLabel()->text(), "Cover open") << shown();
        service.printer().closeCover();
        EXPECT_TRUE(waitFor([&] { return home.minorStateLabel()->text() != "Cover open"; })) << shown();

        EXPECT_EQ(timedOut(log), std::vector<std::string>{}) << "a read waited for its time-out";
    }
    handler.reset();
}

} // namespace
} // namespace ribboncovertest
