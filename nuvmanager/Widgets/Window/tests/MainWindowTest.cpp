// The main window on the real device manager, which finds the queues of a
// private cupsd whose device is the emulated printer: the tiles and pages
// of the printers that come and go, the current printer and page, the
// requests of the one-second poll, the keys F1 and F5. The manager's clock
// is the test's.
#include "MainWidget.h"

#include "DevicesListWidget.h"
#include "GenericWizardWidget.h"
#include "NavPanWidget.h"
#include "TimerLooks.h"
#include "WindowFixture.h"
#include "WizardManager.h"

#include "HelpCentralWidget.h"
#include "HomePageCentralWidget.h"
#include "SettingsCentralWidget.h"
#include "ToolsCentralWidget.h"

#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/NuvProgressWidget.h>
#include <nuvcommon/Utils.h>
#include <nuvcommon/WindowedDialog.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>
#include <QUrl>

#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using windowtest::Browser;

using namespace std::chrono_literals;
using S = NuvManagerSettings;
using windowtest::TestManager;

const std::string kCorvelPpd = std::string(NUVTEST_CUPS_PPD_DIR) + "/nuvara-corvel2.ppd";

class MainWindowTest : public windowtest::PrinterSuite
{
protected:
    static void SetUpTestSuite() { startPrinters("nuvmanagerwindowmain", {}); }
    static void TearDownTestSuite() { stopPrinters(); }

    void SetUp() override
    {
#if defined(__SANITIZE_THREAD__)
        // ThreadSanitizer's own runtime fails a check of its thread registry
        // here ("ThreadStatusCreated == tctx->status") as the window's
        // printers start and stop their request threads; the window runs
        // under the other sanitizers, and its threads' hand-overs are
        // covered by the device layer's own tests under this one.
        GTEST_SKIP() << "not under ThreadSanitizer";
#endif
        windowtest::PrinterSuite::SetUp();
        manager_ = new TestManager;
        window_ = std::make_unique<MainWidget>();
        window_->setDeviceManager(manager_);
    }
    void TearDown() override
    {
        if (manager_ == nullptr) {
            return;
        }
        // The tiles and pages go before the handlers they show.
        window_.reset();
        manager_->shutdownManager();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const std::string& queue : queues_) {
            nuvtest::SuiteCupsd::cupsd().removeQueue(queue);
        }
    }

    void addQueue(const std::string& name, const std::string& makeAndModel = "Nuvara Corvel 2 CUPS v1.2.3")
    {
        nuvtest::SuiteCupsd::cupsd().addQueueFromPpd(name, uri(), kCorvelPpd, makeAndModel);
        queues_.insert(name);
    }
    void removeQueue(const std::string& name)
    {
        nuvtest::SuiteCupsd::cupsd().removeQueue(name);
        queues_.erase(name);
    }

    // Searches, moving the manager's clock, until the list holds `tiles`.
    bool discover(int tiles)
    {
        manager_->search();
        return QTest::qWaitFor(
            [&] {
                clock_.advance(250ms);
                return window_->devicesList()->getDeviceCount() == tiles;
            },
            windowtest::kHangGuardMs);
    }
    // A printer is gone after two searches without it: searches, a second
    // of the manager's clock apart, until the list holds `tiles` (each
    // search asks the private cupsd, which takes its own time under load).
    bool discoverGone(int tiles)
    {
        QElapsedTimer guard;
        guard.start();
        while (window_->devicesList()->getDeviceCount() != tiles &&
               guard.elapsed() < windowtest::kHangGuardMs) {
            manager_->search();
            for (int shot = 0; shot < 4; ++shot) {
                clock_.advance(250ms);
                devicetest::letTimersLook();
            }
        }
        return window_->devicesList()->getDeviceCount() == tiles;
    }
    // One tick of the one-second poll.
    void tick()
    {
        int ticks = 0;
        const QMetaObject::Connection counting =
            QObject::connect(window_.get(), &MainWidget::languageChange, [&ticks] { ++ticks; });
        clock_.advance(std::chrono::milliseconds(MainWidget::kRefreshIntervalMs));
        EXPECT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }, windowtest::kHangGuardMs));
        QObject::disconnect(counting);
    }

    std::vector<QString> tileIds() const
    {
        std::vector<QString> ids;
        for (const DeviceItemWidget* item : window_->devicesList()->items()) {
            ids.push_back(item->id());
        }
        return ids;
    }
    QWidget* shownPage() const
    {
        return window_->centralPages()->pageStack()->currentWidget();
    }
    DeviceRef* pagesOf(const QString& id) const
    {
        return window_->centralPages()->findDeviceRef(id);
    }

    TestManager* manager_ = nullptr;
    std::unique_ptr<MainWidget> window_;
    std::set<std::string> queues_;
};

TEST_F(MainWindowTest, TwoPrintersTwoTilesTheFirstCurrentOnItsHomePage)
{
    EXPECT_EQ(window_->objectName(), QString("MainWidget"));
    EXPECT_EQ(window_->minimumSize(), QSize(1080, 756));
    EXPECT_TRUE(window_->messageStrip()->isHidden());
    EXPECT_EQ(window_->contentStack()->currentIndex(), 0);
    EXPECT_TRUE(window_->currentDeviceID().isEmpty());

    addQueue("A");
    addQueue("B");
    ASSERT_TRUE(discover(2));
    EXPECT_EQ(tileIds(), (std::vector<QString>{"A", "B"}));
    for (const DeviceItemWidget* item : window_->devicesList()->items()) {
        const DeviceHandler* handler = manager_->findDeviceHandler(item->id());
        ASSERT_NE(handler, nullptr);
        EXPECT_FALSE(handler->getDeviceOfflineInfos().displayName().isEmpty());
        EXPECT_EQ(item->nameLabel()->text(), handler->getDeviceOfflineInfos().displayName())
            << "named from the discovery record";
        const DeviceRef* pages = pagesOf(item->id());
        ASSERT_NE(pages, nullptr);
        EXPECT_TRUE(pages->home && pages->settings && pages->tools && pages->help) << "four pages";
        EXPECT_EQ(pages->home->displayName(), handler->getDeviceOfflineInfos().displayName());
        // The record's cache is marked for a fresh reading once the printer
        // is announced: the page has its model's picture all the same, before
        // any other search.
        EXPECT_FALSE(pages->home->printerIcon()->pixmap().isNull()) << "the model's picture";
    }
    EXPECT_EQ(window_->currentDeviceID(), QString("A"));
    EXPECT_EQ(window_->currentPage(), 0);
    EXPECT_TRUE(window_->navigationBar()->button(0)->isChecked());
    EXPECT_EQ(shownPage(), pagesOf("A")->home);
    EXPECT_TRUE(window_->devicesList()->items().at(0)->isSelected());
    EXPECT_FALSE(window_->devicesList()->items().at(1)->isSelected()) << "the second comes deselected";
    EXPECT_FALSE(window_->navigationBar()->isHidden());
    EXPECT_FALSE(window_->devicesList()->isHidden()) << "two printers show the list";

    // The second printer chosen in the list: its page of the same kind.
    window_->navigationBar()->buttonClicked(1);
    window_->devicesList()->clickItem("B");
    EXPECT_EQ(window_->currentDeviceID(), QString("B"));
    EXPECT_EQ(shownPage(), pagesOf("B")->settings);
    EXPECT_FALSE(window_->devicesList()->items().at(0)->isSelected());
}

// The first search's answer reaches the welcome page: its "add a printer"
// items show only when no printer was found.
TEST_F(MainWindowTest, TheWelcomeItemsFollowTheFirstSearch)
{
    const QList<QLabel*> items = window_->centralPages()->welcomePage()->findChildren<QLabel*>();
    ASSERT_FALSE(items.isEmpty());
    for (const bool empty : {false, true, false}) {
        emit manager_->noDeviceAtStartUp(empty);
        for (const QLabel* item : items) {
            EXPECT_EQ(item->isHidden(), !empty) << empty;
        }
    }
}

// The current printer's queue goes: its tile, pages and wizards go, the
// first printer left becomes current, and only then the manager is told,
// which deletes the handler; the last one leaves no printer and no bar.
TEST_F(MainWindowTest, RemovingAQueueRemovesItsTileThenTellsTheManager)
{
    addQueue("A");
    addQueue("B");
    addQueue("C");
    ASSERT_TRUE(discover(3));
    window_->devicesList()->clickItem("B");
    ASSERT_EQ(window_->currentDeviceID(), QString("B"));

    struct Seen
    {
        QString id;
        int tiles;
        bool pages;
    };
    std::vector<Seen> seen;
    QObject::connect(window_.get(), &MainWidget::deviceUiDeleted, [&](const QString& id) {
        seen.push_back({id, window_->devicesList()->getDeviceCount(), pagesOf(id) != nullptr});
    });

    const struct
    {
        const char* removed;
        const char* current;
        int tiles;
    } cases[] = {{"A", "B", 2}, {"B", "C", 1}, {"C", "", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.removed);
        seen.clear();
        removeQueue(c.removed);
        ASSERT_TRUE(discoverGone(c.tiles));
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].id, QString(c.removed));
        EXPECT_EQ(seen[0].tiles, c.tiles) << "the tile goes first";
        EXPECT_FALSE(seen[0].pages);
        EXPECT_EQ(manager_->findDeviceHandler(c.removed), nullptr) << "deleted once told";
        EXPECT_EQ(window_->currentDeviceID(), QString(c.current));
        EXPECT_FALSE(window_->wizardManager()->hasDevice(c.removed));
        EXPECT_EQ(window_->navigationBar()->isHidden(), c.tiles == 0);
        if (c.tiles > 0) {
            EXPECT_EQ(shownPage(), pagesOf(c.current)->home);
        }
    }
}

// At the next tick after a second start wrote its requests the window is
// restored and shows the printer named, and both keys go; a printer not
// detected yet keeps its request.
TEST_F(MainWindowTest, ShowPrinterAtTheNextPoll)
{
    addQueue("A");
    addQueue("B");
    ASSERT_TRUE(discover(2));
    window_->setWindowState(Qt::WindowMinimized);
    S::setBoolValue(S::ShowWindow, true);
    S::setStringValue(S::ShowPrinter, "B");
    tick();
    EXPECT_EQ(window_->currentDeviceID(), QString("B"));
    EXPECT_TRUE(window_->devicesList()->items().at(1)->isSelected());
    EXPECT_FALSE(window_->devicesList()->items().at(0)->isSelected());
    EXPECT_EQ(window_->windowState(), Qt::WindowNoState);
    EXPECT_FALSE(S::exists(S::ShowPrinter));
    EXPECT_FALSE(S::exists(S::ShowWindow));

    window_->setWindowState(Qt::WindowMaximized);
    S::setBoolValue(S::ShowWindow, true);
    S::setStringValue(S::ShowPrinter, "Later");
    tick();
    EXPECT_EQ(window_->currentDeviceID(), QString("B"));
    EXPECT_EQ(window_->windowState(), Qt::WindowNoState);
    EXPECT_EQ(S::getStringValue(S::ShowPrinter), QString("Later")) << "retried at the next tick";
    EXPECT_FALSE(S::exists(S::ShowWindow));
    tick();
    EXPECT_EQ(S::getStringValue(S::ShowPrinter), QString("Later"));
}

// "UpdateFirmware" opens the named wizard on the named printer; a request
// for a printer not detected waits, and never opens on the current one.
TEST_F(MainWindowTest, UpdateFirmwareOpensTheWizardOfThatPrinterOnly)
{
    addQueue("A");
    addQueue("B");
    ASSERT_TRUE(discover(2));
    const struct
    {
        const char* request;
        const char* current; // afterwards
        int wizard;          // 0: none opens
    } cases[] = {
        {"B;lcdResources", "B", WizardManager::LcdResources},
        {"A;printerFirmware", "A", WizardManager::PrinterFirmware},
        {"B;lcdFirmware", "B", WizardManager::LcdFirmware},
        {"A;laminatorFirmware1", "A", WizardManager::LaminatorFirmware},
        {"B;laminatorFirmware2", "B", WizardManager::LaminatorFirmware},
        {"Z;printerFirmware", "B", 0},
        {"A;otherFirmware", "B", 0},
        {"A", "B", 0},
        {";printerFirmware", "B", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        window_->showMainContent(false);
        const qsizetype before = window_->wizardManager()->activations().size();
        S::setStringValue(S::UpdateFirmware, c.request);
        tick();
        EXPECT_EQ(window_->currentDeviceID(), QString(c.current));
        if (c.wizard == 0) {
            EXPECT_EQ(window_->wizardManager()->activations().size(), before);
            EXPECT_EQ(S::getStringValue(S::UpdateFirmware), QString(c.request)) << "stays in the file";
            EXPECT_EQ(window_->contentStack()->currentIndex(), 0);
            continue;
        }
        ASSERT_EQ(window_->wizardManager()->activations().size(), before + 1);
        EXPECT_EQ(window_->wizardManager()->activations().last(), qMakePair(QString(c.current), c.wizard));
        EXPECT_FALSE(S::exists(S::UpdateFirmware));
        // The wizard area shows once the type has a wizard to build.
        const bool built = WizardManager::hasWizardFactory(WizardManager::WizardType(c.wizard));
        EXPECT_EQ(window_->contentStack()->currentIndex(), built ? 1 : 0);
        if (built) {
            // The printer's own wizard is the one on screen.
            GenericWizardWidget* shown =
                window_->wizardManager()->wizardOf(c.current, WizardManager::WizardType(c.wizard));
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(window_->wizardManager()->stack()->currentWidget(), shown);
        }
    }

    // Waiting for its printer: opens once the printer is there.
    S::setStringValue(S::UpdateFirmware, "Z;lcdResources");
    addQueue("Z");
    ASSERT_TRUE(discover(3));
    tick();
    EXPECT_EQ(window_->wizardManager()->activations().last(),
              qMakePair(QString("Z"), int(WizardManager::LcdResources)));
    EXPECT_FALSE(S::exists(S::UpdateFirmware));
}

// The colour presets' migration bookkeeping ends once both faces of every
// Brisca-family printer were checked; other printers do not count.
TEST_F(MainWindowTest, ColourPresetsBookkeepingEndsWhenEveryFaceWasChecked)
{
    addQueue("A");
    addQueue("R", "Nuvara Brisca CUPS v1.0");
    ASSERT_TRUE(discover(2));
    ASSERT_EQ(manager_->findDeviceHandler("R")->getHardwareFamily(), 3);
    ASSERT_NE(manager_->findDeviceHandler("A")->getHardwareFamily(), 3);
    // The program-wide settings object keeps the file of the root it was
    // first made in (maybe an earlier test's of this process, gone since);
    // each text gets a later time, so that the object reads it again.
    const std::string file = Utils::appSettings()->fileName().toStdString();
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    auto stamp = std::filesystem::file_time_type::clock::now();
    const auto write = [&](const std::string& text) {
        nuvtest::writeFile(file, text);
        stamp += std::chrono::seconds(1);
        std::filesystem::last_write_time(file, stamp);
    };
    const struct
    {
        const char* update; // nullptr: absent
        int faces;          // -1: absent
        bool removed;
    } cases[] = {
        {"true", -1, false}, {"true", 1, false},  {"true", 3, false},
        {"false", 2, false}, {nullptr, 2, false}, {"true", 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.update ? c.update : "absent") + " " + std::to_string(c.faces));
        std::string text = "[ColorPresets]\nNbMigrationConfig=4\n";
        if (c.update != nullptr) {
            text += std::string("UpdateColorPresets=") + c.update + "\n";
        }
        if (c.faces >= 0) {
            text += "FacesChecked=" + std::to_string(c.faces) + "\n";
        }
        write(text);
        window_->refreshSettingsNewFeatures();
        const std::string after = nuvtest::readFile(file);
        EXPECT_EQ(after.find("NbMigrationConfig") == std::string::npos, c.removed) << after;
        EXPECT_EQ(after.find("FacesChecked") == std::string::npos, c.removed || c.faces < 0) << after;
    }

    // The same every five seconds of the manager's clock.
    write("[ColorPresets]\nUpdateColorPresets=true\nFacesChecked=2\nNbMigrationConfig=4\n");
    clock_.advance(std::chrono::milliseconds(MainWidget::kNewFeaturesIntervalMs));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return nuvtest::readFile(file).find("ColorPresets") == std::string::npos; },
                        windowtest::kHangGuardMs))
        << nuvtest::readFile(file);
}

// With the tools page shown, a printer without one shows its help page and
// checks the help button; without a printer the buttons change nothing.
TEST_F(MainWindowTest, ToolsPageOfAModelWithoutOneIsItsHelpPage)
{
    window_->toolsClicked();
    EXPECT_EQ(window_->currentPage(), 0) << "ignored without a printer";

    addQueue("A");
    addQueue("Q", "Nuvara QTX300 CUPS v1.0");
    ASSERT_TRUE(discover(2));
    ASSERT_EQ(manager_->findDeviceHandler("Q")->getModel(), NUVARA_MODEL_QTX300);
    window_->navigationBar()->buttonClicked(2);
    EXPECT_EQ(window_->currentPage(), 2);
    EXPECT_EQ(shownPage(), pagesOf("A")->tools);

    window_->devicesList()->clickItem("Q");
    EXPECT_EQ(window_->currentPage(), 3);
    EXPECT_EQ(shownPage(), pagesOf("Q")->help);
    EXPECT_TRUE(window_->navigationBar()->button(3)->isChecked());

    window_->devicesList()->clickItem("A");
    EXPECT_EQ(shownPage(), pagesOf("A")->help) << "the page kind stays help";
}

// F5 shows one progress dialog however often it is pressed; it closes 30 s
// of the manager's clock after the last press. Without a printer nothing.
TEST_F(MainWindowTest, RefreshKeyShowsOneProgressDialog)
{
    QTest::keyClick(window_.get(), Qt::Key_F5);
    EXPECT_EQ(window_->progressDialog(), nullptr) << "no printer";

    addQueue("A");
    ASSERT_TRUE(discover(1));
    QSignalSpy refreshes(manager_->findDeviceHandler("A"), &DeviceHandler::onRefreshAllSettings);
    QTest::keyClick(window_.get(), Qt::Key_F5);
    WindowedDialog* dialog = window_->progressDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    clock_.advance(20s);
    devicetest::letTimersLook();
    QTest::keyClick(window_.get(), Qt::Key_F5);
    EXPECT_EQ(window_->progressDialog(), dialog) << "one dialog";
    EXPECT_EQ(window_->findChildren<NuvProgressWidget*>().size(), qsizetype(1));
    EXPECT_EQ(refreshes.count(), 2);

    clock_.advance(20s);
    devicetest::letTimersLook();
    EXPECT_EQ(window_->progressDialog(), dialog) << "30 s after the last press only";
    clock_.advance(10s);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return window_->progressDialog() == nullptr; }, windowtest::kHangGuardMs));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window_->findChildren<NuvProgressWidget*>().isEmpty());
}

// F1: the help address of the current printer's model, or the general one.
TEST_F(MainWindowTest, HelpKeyOpensTheOnlineHelp)
{
    Browser browser;
    S::setStringValue(S::Language, "en");
    QTest::keyClick(window_.get(), Qt::Key_F1);
    addQueue("A");
    ASSERT_TRUE(discover(1));
    S::setStringValue(S::Language, "fr");
    QTest::keyClick(window_.get(), Qt::Key_F1);
    EXPECT_EQ(browser.opened, (QList<QUrl>{QUrl("http://help.nuvara.com/NUV-940-ENG"),
                                           QUrl("http://help.nuvara.com/CRV2-940-FRE")}));
    S::setStringValue(S::Language, "en");
}

} // namespace
