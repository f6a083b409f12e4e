// The home page of a printer that the real service supervises, with the
// communication page's supervision block under it, on a real X server (Xvfb
// at 1440x900, the Qt xcb platform, the program's fonts, widget style and
// style sheet), around an end of the service: supervised and ready; the
// service killed as a crash ends it (the manager then reads the printer
// itself and tells the service stopped); and the service started again,
// which takes the printer back. Each state is grabbed into a PNG file of the
// artefact folder (NUVMANAGER_SCREENSHOT_DIR) for a person to look at.
// Without Xvfb the test is skipped, except in CI, where it fails.
#include "DiscoveryReceiver.h"
#include "HomePageCentralWidget.h"
#include "ManagerEntry.h"
#include "NuvTranslatedControls.h"
#include "PrinterSupervision.h"
#include "ServiceDetectorThread.h"

#include "ManagedPrinterService.h"
#include "ProcessKit.h"

#include <nuvtest/LogCapture.h>
#include <nuvtest/ScreenshotProgram.h>

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace {

using nuvtest::ManagedPrinterService;

// A guard against a hang, never a measure: the service runs in real time.
constexpr int kHangGuardMs = 120000;

bool waitFor(const std::function<bool()>& done)
{
    return QTest::qWaitFor(done, kHangGuardMs);
}

void keep(const char* name, QWidget& window)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 20000)) << name;
    QTest::qWait(300);
    nuvtest::screen::keep(QStringLiteral(NUVMANAGER_SCREENSHOT_DIR), QString::fromLatin1(name), window);
}

// The status thread's connections to the printer, through the service
// ("true") or without it ("false").
std::size_t connections(const nuvtest::LogCapture& log, const std::string& supervised)
{
    std::size_t count = 0;
    for (const std::string& line : log.lines()) {
        if (line.find("[(Status)   P]  Connecting to printer = true  supervised : " + supervised) !=
            std::string::npos) {
            ++count;
        }
    }
    return count;
}

// What the device manager does with the service detector's news: each
// printer's handler hears whether the service runs.
class ServiceNews : public DiscoveryReceiver
{
public:
    explicit ServiceNews(DeviceHandler& handler) : handler_(handler) {}
    void newCreateNewDevice(DeviceOfflineInfos* infos) override { delete infos; }
    void deleteOldDevice(QString const&) override {}
    void onMessageAvaillable() override {}
    void serviceDetectedChange(bool running) override
    {
        running_ = running;
        handler_.updateServiceRunning(running);
    }
    std::optional<bool> running_;

private:
    DeviceHandler& handler_;
};

TEST(ServiceRestartScreenshots, TheHomePageBeforeTheServicesEndAfterItAndOnceItIsBack)
{
    NUVTEST_SCREEN_NEEDS_XVFB();
    PROCESSTEST_REQUIRE_SERVICE();
    QTemporaryDir dir;
    nuvtest::LogCapture log{(dir.path() + QStringLiteral("/log.txt")).toStdString(),
                            Poco::Message::PRIO_INFORMATION, "%q %t", Poco::Message::PRIO_TRACE};
    ManagedPrinterService service("", "", NUVSERVICE_PROGRAM);
    {
        const std::string failure = service.startSupervised();
        ASSERT_TRUE(failure.empty()) << failure;
    }
    std::unique_ptr<DeviceHandler> handler = processtest::preparedFixturePrinterHandler();
    ServiceNews news(*handler);
    ServiceDetectorThread detector(&news);
    detector.startDetection();
    {
        QWidget window;
        window.setObjectName(QStringLiteral("centralWidget"));
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 16);
        auto* home = new HomePageCentralWidget(handler.get(), QStringLiteral("Corvel 2"));
        layout->addWidget(home);
        // The communication page's block that tells the service's state.
        auto* supervision = new PrinterSupervision(*handler, &window);
        supervision->uiAdvancedDisplay(true);
        supervision->setContentsMargins(24, 0, 24, 0);
        layout->addWidget(supervision);
        // It asks its values, as its page shown does.
        for (const GenericInfos::InfosType type : supervision->connectedTypes()) {
            const auto ask = ConnectedQWidget::_askSettingFunc.constFind(type);
            if (ask != ConnectedQWidget::_askSettingFunc.constEnd()) {
                emit(supervision->*(*ask))();
            }
        }
        window.setGeometry(100, 20, 1100, 860);
        window.show();
        handler->firstDetection();
        const auto state = [&] { return home->minorStateLabel()->text().toStdString(); };
        const auto serviceShown = [&] { return supervision->serviceLabel()->text().toStdString(); };
        const auto supervisionShown = [&] { return supervision->supervisionLabel()->text().toStdString(); };
        // Ready and supervised, the ribbon through the service.
        const auto supervisedAndReady = [&] {
            return home->ribbonCapacity()->text() == "64%" && state() == "Ready" &&
                   serviceShown() == "Running" && supervisionShown() == "Printer supervised";
        };

        ASSERT_TRUE(waitFor(supervisedAndReady))
            << state() << " / " << serviceShown() << " / " << supervisionShown();
        keep("service-restart-1-supervised", window);

        // The page once the detector has found the service gone: the
        // manager then reads the printer itself (its status thread opens
        // the printer without the service), and the page stays on the
        // printer's state.
        ASSERT_TRUE(waitFor([&] { return news.running_ == true; }));
        service.kill();
        ASSERT_TRUE(waitFor([&] { return news.running_ == false; }))
            << "the detector never found the service gone";
        ASSERT_TRUE(waitFor([&] { return connections(log, "false") > 0; })) << log.text();
        ASSERT_TRUE(waitFor([&] {
            return serviceShown() == "Stopped" && supervisionShown() == "Printer not supervised" &&
                   state() == "Ready";
        })) << state()
            << " / " << serviceShown() << " / " << supervisionShown();
        keep("service-restart-2-service-ended", window);

        // A crash may come while the service holds the printer for one of
        // the manager's reads: the printer keeps that reservation until its
        // time-out (the 45 s the reads ask for) has passed.
        service.printer().advanceClock(std::chrono::seconds(46));

        // Started again on its own thread: the manager's events (the
        // detector's news among them) go on meanwhile, as in the program.
        const std::size_t supervisedBefore = connections(log, "true");
        std::string restarted;
        std::atomic<bool> restartEnded{false};
        std::thread restarter([&] {
            restarted = service.restart();
            restartEnded = true;
        });
        (void)QTest::qWaitFor([&] { return restartEnded.load(); }, 3 * kHangGuardMs);
        restarter.join();
        ASSERT_TRUE(restarted.empty()) << restarted << "\nThe manager's log:\n" << log.text();
        ASSERT_TRUE(waitFor([&] {
            return news.running_ == true && connections(log, "true") > supervisedBefore;
        })) << log.text();
        ASSERT_TRUE(waitFor(supervisedAndReady))
            << state() << " / " << serviceShown() << " / " << supervisionShown();
        keep("service-restart-3-supervised-again", window);
    }
    detector.stopDetection();
    detector.wait();
    handler.reset();
}

} // namespace

int main(int argc, char** argv)
{
    return nuvtest::screen::runScreenshotProgram(argc, argv,
                                                 {.rootName = "nuvmanager-service-restart-shots",
                                                  .resourceFolder = NUVMANAGER_RESOURCE_FILE_FOLDER,
                                                  .fontResourceFile = NUVMANAGER_FONT_RESOURCE_FILE,
                                                  .logger = "NuvManager",
                                                  .widgetStyle = "Windows",
                                                  .styleSheet = ManagerEntry::_getAppStyleSheet});
}
