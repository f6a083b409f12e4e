// The printer supervision block on the emulated printers' real device
// handlers (widgets offscreen): its state table, the printers the service
// cannot supervise, the display mode, what the supervision button sends, and
// the real service program stopped and started through the service launcher
// of this system, with the manager's service watcher reporting it.
#include "PrinterSupervision.h"
#include "BlockingTasks.h"

#include "DiscoveryReceiver.h"
#include "FramesFixture.h"
#include "GlobalTranslator.h"
#include "HelpTestSupport.h"
#include "NuvTranslatedControls.h"
#include "NuvVariant.h"
#include "ServiceDetectorThread.h"
#include "SettingInfos.h"

#include <nuvara/com/NuvService.h>
#include <nuvara/com/platform/ServiceLauncher.h>
#include <nuvcore/Clock.h>
#include <nuvtest/FakeAdminRunner.h>
#include <nuvtest/Files.h>

#include <gtest/gtest.h>

#include <QPushButton>
#include <QSignalSpy>
#include <QThreadPool>

#include <filesystem>
#include <memory>

namespace {

using framestest::kDirect;
using framestest::kHangGuardMs;
using framestest::kRetransfer;

// Counts the statuses the block takes.
class CountingSupervision : public PrinterSupervision
{
public:
    using PrinterSupervision::PrinterSupervision;
    // Counts the printer's own statuses as well as those a test hands in directly, which is why
    // deliver() compares with a fresh starting value instead of zero.
    void GetStatusInfos(const GenericInfos& gi) override
    {
        ++statuses;
        PrinterSupervision::GetStatusInfos(gi);
    }
    int statuses = 0;
};

class PrinterSupervisionTest : public framestest::FramesTest
{
protected:
    // Labels and button texts are compared in English, so the language is set, and its queued
    // events delivered, before a block is built.
    void SetUp() override
    {
        FramesTest::SetUp();
        GlobalTranslator::changeLanguage(LangEnglish, true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    void TearDown() override
    {
        // Tasks still running in the pool are waited for before the base class takes down what
        // they may be using.
        blockingTaskPool().waitForDone();
        FramesTest::TearDown();
    }

    // The block takes a record of the printer (managed or not), then the
    // status it asks for on it, then `status` in its place.
    template <typename Block>
    static void deliver(Block& block, bool managed, int major, int minor)
    {
        // Read before the record is handed over, since the record makes the block ask for a
        // status; read afterwards, it could already include the answer and the wait would run to
        // its limit. From 0, the printer's answer makes at least 1, which ends the wait.
        const int before = block.statuses;
        DeviceOfflineInfos record;
        record._isSupervised = managed;
        block.GetDeviceOfflineInfos(record);
        // The printer's own status has to come first, or it would arrive later and replace the
        // made-up one. A failing ASSERT returns from this helper only; the calling test goes on.
        ASSERT_TRUE(QTest::qWaitFor([&] { return block.statuses > before; }, kHangGuardMs));
        StatusInfos status;
        status._majorState = major;
        status._minorState = minor;
        block.GetStatusInfos(status);
    }
};

TEST_F(PrinterSupervisionTest, TheStatesOfTheSupervisionRow)
{
    constexpr int kOff = 0, kReady = 1, kNotSupervised = 5;
    // The row reads "supervised" only when the printer is managed, the service runs and the state
    // is not off/not supervised. The button is enabled exactly when the service runs. Its text
    // follows the record and the state: a managed printer offers "Stop supervision" even with the
    // service stopped, unless its state says not supervised, as in the last case.
    const struct
    {
        bool managed;
        bool running;
        int major;
        int minor;
        const char* label;
        const char* button;
        bool enabled;
    } cases[] = {
        {false, true, kOff, kNotSupervised, "Printer not supervised", "Start supervision", true},
        {false, false, kReady, 0, "Printer not supervised", "Start supervision", false},
        {true, false, kReady, 0, "Printer not supervised", "Stop supervision", false},
        {true, true, kReady, 0, "Printer supervised", "Stop supervision", true},
        {true, true, kOff, kNotSupervised, "Printer not supervised", "Start supervision", true},
    };
    DeviceHandler& handler = handlerOf(kDirect);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " / " + c.button);
        // Set before the block is built, so the block starts with the service state of this case.
        handler.updateServiceRunning(c.running);
        // A new block for each case, because the button is disabled only until a first record has
        // come.
        CountingSupervision block(handler, nullptr);
        EXPECT_FALSE(block.supervisionButton()->isEnabled()) << "until the printer's record";
        deliver(block, c.managed, c.major, c.minor);
        EXPECT_EQ(block.supervisionLabel()->text(), c.label);
        EXPECT_EQ(block.supervisionButton()->text(), c.button);
        EXPECT_EQ(block.supervisionButton()->isEnabled(), c.enabled);
        EXPECT_EQ(block.serviceLabel()->text(), c.running ? "Running" : "Stopped");
        EXPECT_EQ(block.serviceButton()->text(), c.running ? "Stop service" : "Start service");
        EXPECT_EQ(block.serviceButton()->minimumWidth(), block.supervisionButton()->minimumWidth());
    }
}

TEST_F(PrinterSupervisionTest, AFamilyWithoutSupervisionHasNoButton)
{
    DeviceHandler& handler = handlerOf(kRetransfer);
    // Pins the family the test depends on: with a fixture printer of another family the
    // expectations below would mean nothing.
    ASSERT_EQ(handler.getHardwareFamily(), 3);
    handler.updateServiceRunning(true);
    CountingSupervision block(handler, nullptr);
    // Managed, service running, state ready: on kDirect the same input gives "Printer supervised",
    // so the difference comes from the family alone.
    deliver(block, true, 1, 0);
    EXPECT_EQ(block.supervisionLabel()->text(), "Supervision not available");
    EXPECT_TRUE(block.supervisionButton()->isHidden());
    EXPECT_EQ(block.serviceButton()->text(), "Stop service") << "the service row works as elsewhere";
}

TEST_F(PrinterSupervisionTest, AdvancedModeOnly)
{
    PrinterSupervision block(handlerOf(kDirect), nullptr);
    block.uiAdvancedDisplay(false);
    EXPECT_TRUE(block.isHidden());
    // On the same block as before, to show that hiding is undone when the advanced mode comes
    // back.
    block.uiAdvancedDisplay(true);
    EXPECT_FALSE(block.isHidden());
}

TEST_F(PrinterSupervisionTest, TheButtonSendsWhatItReads)
{
    DeviceHandler& handler = handlerOf(kDirect);
    handler.updateServiceRunning(true);
    CountingSupervision block(handler, nullptr);
    // Filled by the block's signal, while stored below is filled by the handler's setting: the
    // first shows what was asked for, the second that it got through.
    QList<bool> sent;
    QObject::connect(&block, &PrinterSupervision::SetPrinterIsManaged,
                     [&](const NuvVariant& value) { sent << value.toBool(); });
    // What the printer's setting takes through the handler.
    QList<bool> stored;
    // The cast holds only as long as the handler under this key reports BoolSettingInfos.
    QObject::connect(
        handler.getInfosHandlerContainer().getInfosHandler(GenericInfos::IT_PrinterIsManagedSettingInfos),
        &InfosHandler::newInfos,
        [&](const GenericInfos& infos) { stored << static_cast<const BoolSettingInfos&>(infos)._value; });
    // The button asks for the opposite of the current state: an unmanaged printer reads "Start
    // supervision" and sends true, a managed one sends false.
    for (const bool managed : {false, true}) {
        deliver(block, managed, 1, 0);
        // Emptied after the delivery, so that the wait below is ended by a report that follows the
        // click and not by an earlier one.
        stored.clear();
        block.supervisionButton()->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !stored.isEmpty(); }, kHangGuardMs)) << managed;
        EXPECT_EQ(stored.last(), !managed) << "the handler took the change";
    }
    // "Start supervision", then "Stop supervision".
    EXPECT_EQ(sent, (QList<bool>{true, false}));
}

// The manager's service watcher, reporting to the handler as the device
// manager does.
class WatcherToHandler : public DiscoveryReceiver
{
public:
    // Keeps a reference, so the handler has to outlive the receiver.
    explicit WatcherToHandler(DeviceHandler& handler) : _handler(handler) {}
    // The record is handed over with its ownership; it is not used here, so it is deleted at once.
    void newCreateNewDevice(DeviceOfflineInfos* infos) override { delete infos; }
    void deleteOldDevice(const QString&) override {}
    void onMessageAvaillable() override {}
    void serviceDetectedChange(bool running) override { _handler.updateServiceRunning(running); }

private:
    DeviceHandler& _handler;
};

TEST_F(PrinterSupervisionTest, TheRealServiceIsStoppedAndStarted)
{
    // Real pauses for the watcher's polls.
    helptest::RealTime realTime;
    // One instance shared by the whole process, so the launcher set on it below has to be taken
    // off again at the end.
    nuvara::NuvService* service = nuvara::NuvService::getSharedInstance();
    const nuvtest::TestRoot& root = nuvtest::SuiteCupsd::root();
    std::filesystem::create_directories(root.real("/opt/nuvara/var/log"));
    nuvtest::writeFile(root.real("/opt/nuvara/etc/nuvservice.properties"),
                       nuvtest::readFile(NUVSERVICE_PROPERTIES_FILE));
    std::filesystem::create_directories(root.real("/etc/nuvara/launchd"));
    // The job file holds the path of the service program and is named after service->name(), the
    // name later given to start() and isRunning().
    nuvtest::writeFile(root.real("/etc/nuvara/launchd/" + service->name() + ".job"),
                       std::string(NUVSERVICE_PROGRAM) + "\n");
    // Declared before the launcher made from it, so it is destroyed after it. It is also kept at
    // hand to refuse a request further down.
    nuvtest::FakeAdminRunner admin;
    const std::unique_ptr<nuvara::platform::ServiceLauncher> launcher =
        nuvara::platform::ServiceLauncher::forThisSystem(admin);
    service->setServiceLauncher(launcher.get());
    // Started through the launcher and not through the block, so that the first pass below finds a
    // running service to stop.
    ASSERT_EQ(launcher->start(service->name()), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return service->isRunning(); }, kHangGuardMs));

    DeviceHandler& handler = handlerOf(kDirect);
    WatcherToHandler receiver(handler);
    ServiceDetectorThread watcher(&receiver);
    watcher.startDetection();
    PrinterSupervision block(handler, nullptr);
    // The text takes the whole way: watcher, receiver, handler, block.
    ASSERT_TRUE(QTest::qWaitFor([&] { return block.serviceLabel()->text() == "Running"; }, kHangGuardMs));

    // The value is the state wanted after the click, so before it the button offers just that
    // change: the first pass (false) finds "Stop service". The last pass leaves the service
    // stopped, which the refused start below needs.
    for (const bool running : {false, true, false}) {
        SCOPED_TRACE(running);
        // A new spy in each pass, so that the count starts from 0.
        QSignalSpy finished(&block, &PrinterSupervision::serviceCommandFinished);
        ASSERT_EQ(block.serviceButton()->text(), running ? "Start service" : "Stop service");
        block.serviceButton()->click();
        // Looked at before the event loop runs again, so the command cannot have reported its end
        // yet.
        EXPECT_FALSE(block.serviceButton()->isEnabled());
        ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 1; }, kHangGuardMs));
        EXPECT_TRUE(finished[0][0].toBool());
        // Asks the launcher itself, independently of what the block displays.
        EXPECT_EQ(launcher->isRunning(service->name()), running) << "the program ended or runs";
        // The end of the command and the service state reach the block separately: the label
        // changes only once the watcher has polled, so it gets a wait of its own.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return block.serviceLabel()->text() == (running ? "Running" : "Stopped"); }, kHangGuardMs));
        EXPECT_EQ(block.serviceButton()->text(), running ? "Stop service" : "Start service");
        EXPECT_TRUE(block.serviceButton()->isEnabled());
    }

    // A refused password at the start: nothing changes, and the button can
    // be used again.
    admin.refuse("no administrator");
    QSignalSpy finished(&block, &PrinterSupervision::serviceCommandFinished);
    block.serviceButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 1; }, kHangGuardMs));
    EXPECT_FALSE(finished[0][0].toBool());
    EXPECT_TRUE(block.serviceButton()->isEnabled());
    EXPECT_EQ(block.serviceLabel()->text(), "Stopped");
    EXPECT_FALSE(launcher->isRunning(service->name()));

    // The thread has to be over before the watcher and the receiver it reports to are destroyed at
    // the end of this scope, so asking it to stop is followed by waiting for it.
    watcher.stopDetection();
    watcher.wait();
    // The shared service outlives the launcher owned by this test and would otherwise keep a
    // dangling pointer.
    service->setServiceLauncher(nullptr);
}

} // namespace
