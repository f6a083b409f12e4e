// The tours on the real main window, over the real device manager, which
// finds the queues of a private cupsd whose device is the emulated printer:
// the steps each installation and printer gets, the counter, the signals
// that drive the pages, the exit confirmation, the warning for a printer
// that stops (the emulator's cover), the masks' pixels and the clicks that
// their holes hand to the widgets under them, and the colour tour of the
// settings frame. The manager's clock is the test's.
#include "MainWidget.h"

#include "CentralWidget.h"
#include "DevicesListWidget.h"
#include "GlobalTranslator.h"
#include "HelpCentralWidget.h"
#include "HelpPageTree.h"
#include "HomePageCentralWidget.h"
#include "MoreInfosWidget.h"
#include "NavPanWidget.h"
#include "NuvQTabWidget.h"
#include "RibbonHandler.h"
#include "SettingsCentralWidget.h"
#include "TitleWidget.h"
#include "TutoDialog.h"
#include "TutoInteractiveWidget.h"
#include "TutorialManager.h"
#include "TutorialMaskWidget.h"
#include "TutorialMessageWidget.h"
#include "TutorialWarnMessageWidget.h"
#include "WindowFixture.h"

#include "NuvTranslatedControls.h"

#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/PathManager.h>
#include <nuvcommon/Utils.h>
#include <nuvcommon/WindowedDialog.h>
#include <nuvtest/Files.h>
#include <nuvtest/LogCapture.h>
#include <nuvtest/TestRoot.h>

#include <QDialog>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QToolButton>
#include <QTreeWidget>

#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using S = NuvManagerSettings;
using W = InteractiveWidget::ID;

// The test's manager, whose discovery queue the tests watch.
class TestManager : public windowtest::TestManager
{
public:
    int queuedMessages() const { return devicesListThread()->queuedMessages(); }
};

const std::string kCorvelPpd = std::string(NUVTEST_CUPS_PPD_DIR) + "/nuvara-corvel2.ppd";
constexpr const char* kCorvel = "Nuvara Corvel 2 CUPS v1.2.3";
constexpr const char* kBrisca = "Nuvara Brisca CUPS v1.0";
// A colour (YMCK) and a monochrome (black) ribbon of the presets printer.
constexpr int kColourRibbon = 1000;
constexpr int kMonoRibbon = 1100;

class TutorialTest : public windowtest::PrinterSuite
{
protected:
    static void SetUpTestSuite() { startPrinters("nuvmanagertutorial", {}); }
    static void TearDownTestSuite() { stopPrinters(); }

    void SetUp() override
    {
#if defined(__SANITIZE_THREAD__)
        // As for the main window's own tests: ThreadSanitizer's runtime fails
        // a check of its thread registry as the window's printers start and
        // stop their request threads.
        GTEST_SKIP() << "not under ThreadSanitizer";
#endif
        windowtest::PrinterSuite::SetUp();
        GlobalTranslator::changeLanguage(LangEnglish, true);
        (void)nuvemu::ControlChannel::execute(printer(), "reply reset");
        // The handlers' first reads ask for the Wi-Fi network name: an empty
        // one has the device library wait for its answer up to the time-out,
        // holding up a cleaning read asked behind it.
        printer().update([](nuvemu::PrinterState& s) { s.settings.wifiSsid = "nuvara-lab"; });
        removeFreeKey("ColorPresets/HasToLaunchTuto");
        removeFreeKey("ColorPresets/StartTutoCmdLine");
    }
    void TearDown() override
    {
        closeWindow();
    }

    // Ends a tour, then the window goes before the handlers it shows.
    void closeWindow()
    {
        if (manager_ == nullptr) {
            return;
        }
        tutorial()->switchMode();
        window_.reset();
        manager_->shutdownManager();
        manager_ = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const std::string& queue : queues_) {
            nuvtest::SuiteCupsd::cupsd().removeQueue(queue);
        }
        queues_.clear();
        (void)nuvemu::ControlChannel::execute(printer(), "reply reset");
    }

    static TutorialManager* tutorial()
    {
        return TutorialManager::get();
    }

    static void removeFreeKey(const QString& key)
    {
        QSettings* settings = Utils::appSettings();
        settings->remove(key);
        settings->sync();
    }
    static void setFreeKey(const QString& key)
    {
        QSettings* settings = Utils::appSettings();
        settings->setValue(key, true);
        settings->sync();
    }
    static bool freeKey(const QString& key)
    {
        QSettings* settings = Utils::appSettings();
        settings->sync();
        return settings->value(key, false).toBool();
    }

    // A new tutorial manager, which reads the installation type (a full one
    // writes "true" into the installation-type file), then the main window
    // over it with its two masks, on a ready interface.
    void openWindow(bool fullInstallation = true)
    {
        const std::string file = PathManager::getPathOfEntity(PathManager::UNIX_INSTALLATION_TYPE_FILE);
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        if (fullInstallation) {
            nuvtest::writeFile(file, "true\n");
        } else {
            std::filesystem::remove(file);
        }
        delete TutorialManager::get();
        manager_ = new TestManager;
        window_ = std::make_unique<MainWidget>();
        window_->setDeviceManager(manager_);
        window_->instanciateTutorial();
        window_->resize(1080, 756);
        window_->show();
        tutorial()->setIsUiReady(true);
    }

    void addQueue(const std::string& name, const char* makeAndModel = kCorvel)
    {
        nuvtest::SuiteCupsd::cupsd().addQueueFromPpd(name, uri(), kCorvelPpd, makeAndModel);
        queues_.insert(name);
    }
    void removeQueue(const std::string& name)
    {
        nuvtest::SuiteCupsd::cupsd().removeQueue(name);
        queues_.erase(name);
    }
    // A search, and every message it queued delivered to the manager.
    bool searchAndDeliver()
    {
        manager_->search();
        return QTest::qWaitFor(
            [&] {
                clock_.advance(250ms);
                return manager_->queuedMessages() == 0;
            },
            windowtest::kHangGuardMs);
    }
    // The printers gone from discovery: two searches must miss them.
    bool searchesMissingThem()
    {
        return searchAndDeliver() && searchAndDeliver();
    }
    std::vector<QString> tiles() const
    {
        std::vector<QString> names;
        for (const DeviceItemWidget* item : window_->devicesList()->items()) {
            names.push_back(item->id());
        }
        return names;
    }
    // Until the window shows those tiles, the new printers' requests on the
    // test clock.
    bool tilesBecome(const std::vector<QString>& names)
    {
        return QTest::qWaitFor(
            [&] {
                clock_.advance(250ms);
                return tiles() == names;
            },
            windowtest::kHangGuardMs);
    }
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
    // Asks the printer's infos of `type` until `done` holds, the requests'
    // pauses on the test clock.
    template <typename Done>
    bool askUntil(DeviceHandler& handler, GenericInfos::InfosType type, Done done)
    {
        for (int attempt = 0; attempt < 10 && !done(); ++attempt) {
            handler.getInfosHandlerContainer().getInfosHandler(type)->UpdateInfos();
            (void)QTest::qWaitFor(
                [&] {
                    clock_.advance(250ms);
                    return done();
                },
                3000);
        }
        return done();
    }
    // The ribbon record of that type handed to the printer's ribbon handler
    // as its infos handler delivers it (the emulator's own ribbon is none
    // of the presets printer's).
    static bool installRibbon(DeviceHandler& handler, int type)
    {
        RibbonHandler* ribbon = handler.getRibbonHandler();
        RibbonInfos infos;
        infos._type = type;
        for (int delivery = 0; delivery < 2 && ribbon->getLastRibbonInfos()._type != type; ++delivery) {
            ribbon->GetRibbonInfos(infos);
        }
        return ribbon->getLastRibbonInfos()._type == type;
    }
    bool makeReady(DeviceHandler& handler, bool ready = true)
    {
        return askUntil(handler, GenericInfos::IT_StatusInfos, [&] { return handler.isReady() == ready; });
    }
    // One printer of that kind found and ready.
    DeviceHandler& onePrinter(const char* makeAndModel = kCorvel, const std::string& name = "A")
    {
        addQueue(name, makeAndModel);
        EXPECT_TRUE(discover(int(queues_.size())));
        DeviceHandler* handler = manager_->findDeviceHandler(QString::fromStdString(name));
        EXPECT_NE(handler, nullptr);
        EXPECT_TRUE(makeReady(*handler));
        return *handler;
    }

    TutorialMaskWidget* topMask() const
    {
        const QList<TutorialMaskWidget*> masks = tutorial()->masks();
        return masks.isEmpty() ? nullptr : window_->findChildren<TutorialMaskWidget*>().last();
    }
    int stepNumber() const
    {
        return tutorial()->getCurrentStep() != nullptr ? tutorial()->getCurrentStep()->stepNumber() : 0;
    }
    // Next until the current step highlights `id`.
    void nextUntil(W id)
    {
        for (int i = 0; i < 20 && !tutorial()->getCurrentStep()->getInteractiveWidgetIDs().contains(id);
             ++i) {
            tutorial()->messageWidget()->nextButton()->click();
        }
        ASSERT_TRUE(tutorial()->getCurrentStep()->getInteractiveWidgetIDs().contains(id)) << id;
    }
    static QList<QString> keysOf(const QList<TutorialStep*>& steps)
    {
        QList<QString> keys;
        for (const TutorialStep* step : steps) {
            keys.append(QString::fromLatin1(step->getInstruction()));
        }
        return keys;
    }
    static bool shown(const QWidget* widget)
    {
        return widget != nullptr && !widget->isHidden();
    }

    TestManager* manager_ = nullptr;
    std::unique_ptr<MainWidget> window_;
    std::set<std::string> queues_;
};

// The entries of the onboarding tour by installation, and the steps a
// printer keeps of them: a printer with colour presets the colour
// configuration step, one with colour profiles only the colour profile
// step, a monochrome ribbon neither. The counter skips the welcome step.
TEST_F(TutorialTest, TheOnboardingStepsFollowTheInstallationAndThePrinter)
{
    const struct
    {
        const char* name;
        bool full;
        const char* model;
        bool mono;
        int entries;
        TutoActions::ID entry13;
        std::vector<W> kept;
        std::vector<W> dropped;
        int running;
    } cases[] = {
        {"minimal",
         false,
         kCorvel,
         false,
         14,
         TutoActions::NoAction,
         {W::ColorProfileBlock},
         {W::ColorPresetsBlock},
         13},
        {"full, profiles",
         true,
         kCorvel,
         false,
         15,
         TutoActions::ShowNotifierPopUp,
         {W::ColorProfileBlock},
         {W::ColorPresetsBlock},
         14},
        {"full, presets",
         true,
         kBrisca,
         false,
         15,
         TutoActions::ShowNotifierPopUp,
         {W::ColorPresetsBlock},
         {W::ColorProfileBlock},
         14},
        {"full, mono ribbon",
         true,
         kBrisca,
         true,
         15,
         TutoActions::ShowNotifierPopUp,
         {},
         {W::ColorPresetsBlock, W::ColorProfileBlock},
         13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        closeWindow();
        openWindow(c.full);
        DeviceHandler& handler = onePrinter(c.model);
        if (c.mono) {
            ASSERT_TRUE(installRibbon(handler, kMonoRibbon));
            ASSERT_TRUE(handler.getRibbonHandler()->getLastRibbonInfos().isMono());
        }
        const QList<TutorialStep*>& entries = tutorial()->steps(TutorialManager::Onboarding);
        ASSERT_EQ(entries.size(), c.entries);
        EXPECT_EQ(entries.at(12)->actionToPerform(), c.entry13);
        EXPECT_EQ(keysOf(entries).contains("QVL2_Manager_Tutorial_PopUpLbl%1"), c.full);
        EXPECT_EQ(tutorial()->steps(TutorialManager::ColorsConfiguration).size(), 3);

        tutorial()->startTutorial();
        ASSERT_TRUE(tutorial()->enabled());
        const QList<TutorialStep*>& running = tutorial()->runningSteps();
        EXPECT_EQ(running.size(), c.running);
        const auto highlights = [&](W id) {
            return std::any_of(running.begin(), running.end(), [id](const TutorialStep* s) {
                return s->getInteractiveWidgetIDs().contains(id);
            });
        };
        for (const W id : c.kept) {
            EXPECT_TRUE(highlights(id)) << id;
        }
        for (const W id : c.dropped) {
            EXPECT_FALSE(highlights(id)) << id;
        }
        for (int i = 0; i < running.size(); ++i) {
            EXPECT_EQ(running.at(i)->stepNumber(), i + 1) << "numbered without gaps";
        }
    }
}

// A whole tour with Next on the presets printer (full installation): the
// printer is chosen and held in "SelectedDevice", the window goes to the
// pages the steps leave for, the counter runs 1/13 ... 13/13, and the last
// Next ends the tour on the home page.
TEST_F(TutorialTest, ATourWithNextDrivesThePagesAndCountsItsSteps)
{
    openWindow(true);
    DeviceHandler& handler = onePrinter(kBrisca, "R");

    std::vector<std::string> log;
    const auto record = [&](const char* what) { return [&log, what] { log.emplace_back(what); }; };
    QObject::connect(tutorial(), &TutorialManager::showPopUp, window_.get(), record("showPopUp"));
    QObject::connect(tutorial(), &TutorialManager::closePopUp, window_.get(), record("closePopUp"));
    QObject::connect(tutorial(), &TutorialManager::closeDialog, window_.get(), record("closeDialog"));
    QObject::connect(tutorial(), &TutorialManager::goToSettingsPage, window_.get(), record("settings"));
    QObject::connect(tutorial(), &TutorialManager::goToColorsPage, window_.get(), record("colours"));
    QObject::connect(tutorial(), &TutorialManager::goToHelpPage, window_.get(), record("help"));
    QObject::connect(tutorial(), &TutorialManager::goToHomePage, window_.get(), record("home"));
    QObject::connect(tutorial(), &TutorialManager::openCleaningInfoDialog, window_.get(),
                     [&](DeviceHandler* h) { log.emplace_back(h == &handler ? "cleaning" : "cleaning?"); });
    QObject::connect(
        tutorial(), &TutorialManager::openPrinterInfoDialog, window_.get(),
        [&](DeviceHandler* h) { log.emplace_back(h == &handler ? "information" : "information?"); });
    QSignalSpy chosen(tutorial(), &TutorialManager::tutoDevice);

    tutorial()->startTutorial();
    ASSERT_TRUE(tutorial()->enabled());
    EXPECT_EQ(tutorial()->tutorialDevice(), QString("R"));
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toString(), QString("R"));
    EXPECT_EQ(window_->currentDeviceID(), QString("R"));
    EXPECT_EQ(S::getStringValue(S::TutorialSelectedDevice), QString("R"));
    ASSERT_EQ(tutorial()->runningSteps().size(), 14);
    for (TutorialMaskWidget* mask : tutorial()->masks()) {
        EXPECT_TRUE(mask->isMaskActive());
        EXPECT_TRUE(shown(mask));
    }

    TutorialMessageWidget* message = tutorial()->messageWidget();
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->stepLabel()->isHidden()) << "the welcome step has no counter";
    EXPECT_EQ(message->titleLabel()->text(), QString("Welcome on board!"));
    EXPECT_EQ(message->nextButton()->text(), QString("Get started"));
    EXPECT_EQ(
        message->textLabel()->text(),
        QString("Discover the main features of the Nuvara Velora Suite 2 driver to configure your Nuvara "
                "card printer and print preferences according to your needs."));
    EXPECT_TRUE(shown(tutorial()->messageDialog()));

    std::vector<QString> counters;
    for (int step = 2; step <= 14; ++step) {
        message->nextButton()->click();
        ASSERT_EQ(stepNumber(), step);
        counters.push_back(message->stepLabel()->text());
        EXPECT_EQ(S::getStringValue(S::TutorialSelectedDevice), QString("R"));
        if (step == 9) {
            EXPECT_EQ(window_->currentPage(), 1) << "the settings page, left for from step 8";
        }
        if (step == 12) {
            EXPECT_EQ(window_->currentPage(), 3) << "the help page";
        }
    }
    EXPECT_EQ(counters.front(), QString("1/13"));
    EXPECT_EQ(counters.back(), QString("13/13"));
    EXPECT_EQ(message->nextButton()->text(), QString("Complete"));
    EXPECT_EQ(message->titleLabel()->text(), QString("Thank you for following this tutorial!"));
    EXPECT_EQ(log, (std::vector<std::string>{"home", "cleaning", "closeDialog", "information", "closeDialog",
                                             "settings", "colours", "help", "showPopUp", "closePopUp"}));

    log.clear();
    message->nextButton()->click();
    EXPECT_EQ(log, (std::vector<std::string>{"home"}));
    EXPECT_FALSE(tutorial()->enabled());
    EXPECT_EQ(window_->currentPage(), 0);
    EXPECT_FALSE(S::exists(S::TutorialSelectedDevice));
    EXPECT_TRUE(tutorial()->tutorialDevice().isEmpty());
    for (TutorialMaskWidget* mask : tutorial()->masks()) {
        EXPECT_FALSE(mask->isMaskActive());
        EXPECT_TRUE(mask->isHidden());
        EXPECT_TRUE(mask->testAttribute(Qt::WA_TransparentForMouseEvents));
    }
    EXPECT_EQ(tutorial()->interactiveWidget(W::SettingsNavButton), nullptr) << "the targets go with the tour";
}

// Escape, in the window or in the step's dialog, asks to leave: the exit
// confirmation with OK and Cancel only, the mask highlighting the
// preferences button alone; Cancel goes on with the step after the one
// shown, OK ends the tour.
TEST_F(TutorialTest, EscapeAsksToLeaveCancelGoesOnOkEnds)
{
    openWindow();
    onePrinter();
    tutorial()->startTutorial();
    ASSERT_TRUE(tutorial()->enabled());
    tutorial()->messageWidget()->nextButton()->click();
    tutorial()->messageWidget()->nextButton()->click();
    ASSERT_EQ(stepNumber(), 3);

    TutorialWarnMessageWidget* warning = tutorial()->warnWidget();
    ASSERT_NE(warning, nullptr);
    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "Cancel" : "OK");
        QWidget* focus = cancel ? static_cast<QWidget*>(window_.get()) : tutorial()->messageDialog();
        ASSERT_TRUE(shown(focus));
        QTest::keyClick(focus, Qt::Key_Escape);
        EXPECT_TRUE(shown(tutorial()->warnDialog()));
        EXPECT_FALSE(shown(tutorial()->messageDialog()));
        EXPECT_EQ(warning->titleLabel()->text(), QString("Are you leaving us already?"));
        EXPECT_EQ(warning->textLabel()->text(),
                  QString("Don't worry, you can find this tutorial at any time in "
                          "the User Preferences section of Nuvara Velora Suite 2."));
        EXPECT_TRUE(shown(warning->okButton()));
        EXPECT_TRUE(shown(warning->cancelButton()));
        EXPECT_FALSE(shown(warning->continueButton()));
        EXPECT_FALSE(shown(warning->exitButton()));
        EXPECT_FALSE(S::exists(S::TutorialSelectedDevice));
        const QList<QWidget*> holes = tutorial()->getCurrentHighlightWidget(OverlayMaskID::MainWindow);
        ASSERT_EQ(holes.size(), 1);
        EXPECT_EQ(holes.first()->objectName(), QString("preferencesButton"));

        (cancel ? warning->cancelButton() : warning->okButton())->click();
        if (cancel) {
            EXPECT_TRUE(tutorial()->enabled());
            EXPECT_EQ(stepNumber(), 4) << "one step on";
            EXPECT_FALSE(shown(tutorial()->warnDialog()));
            EXPECT_TRUE(shown(tutorial()->messageDialog()));
            EXPECT_EQ(S::getStringValue(S::TutorialSelectedDevice), QString("A"));
        }
    }
    EXPECT_FALSE(tutorial()->enabled());
    EXPECT_FALSE(shown(tutorial()->warnDialog()));
    QTest::keyClick(window_.get(), Qt::Key_Escape);
    EXPECT_FALSE(shown(tutorial()->warnDialog())) << "no tour, nothing to leave";
}

// The emulator's cover opened mid-tour: Next shows the printer-not-operating
// warning with Close and a disabled Continue; the printer's own report once
// the cover is closed enables Continue, which goes on. The printer that
// disappears ends the tour.
TEST_F(TutorialTest, ACoverOpenedMidTourHoldsTheTourUntilThePrinterIsReady)
{
    openWindow();
    DeviceHandler& handler = onePrinter();
    tutorial()->startTutorial();
    ASSERT_TRUE(tutorial()->enabled());
    tutorial()->messageWidget()->nextButton()->click();
    ASSERT_EQ(stepNumber(), 2);

    ASSERT_EQ(nuvemu::ControlChannel::execute(printer(), "cover open"), "ok");
    ASSERT_TRUE(makeReady(handler, false));
    tutorial()->messageWidget()->nextButton()->click();
    EXPECT_EQ(stepNumber(), 2);
    TutorialWarnMessageWidget* warning = tutorial()->warnWidget();
    EXPECT_TRUE(shown(tutorial()->warnDialog()));
    EXPECT_FALSE(shown(tutorial()->messageDialog()));
    EXPECT_TRUE(shown(warning->continueButton()));
    EXPECT_TRUE(shown(warning->exitButton()));
    EXPECT_FALSE(shown(warning->okButton()));
    EXPECT_FALSE(shown(warning->cancelButton()));
    EXPECT_FALSE(warning->continueButton()->isEnabled());
    EXPECT_EQ(warning->exitButton()->text(), QString("Close"));
    EXPECT_EQ(warning->titleLabel()->text(), QString("Check your card printer's status !"));
    EXPECT_FALSE(S::exists(S::TutorialSelectedDevice));

    ASSERT_EQ(nuvemu::ControlChannel::execute(printer(), "cover close"), "ok");
    ASSERT_TRUE(makeReady(handler, true));
    EXPECT_TRUE(warning->continueButton()->isEnabled()) << "the printer's report enables it";
    warning->continueButton()->click();
    EXPECT_EQ(stepNumber(), 3);
    EXPECT_FALSE(shown(tutorial()->warnDialog()));
    EXPECT_TRUE(shown(tutorial()->messageDialog()));

    window_->oldDeviceDesapeared("A");
    EXPECT_FALSE(tutorial()->enabled());
}

// The printers the tour shows stay put while it runs: one plugged in is
// shown only once the tour ends, one unplugged goes only then. Both are
// applied when the tour ends, however it ends.
TEST_F(TutorialTest, PrintersFoundOrGoneDuringATourWaitForItsEnd)
{
    openWindow();
    addQueue("A");
    addQueue("B");
    ASSERT_TRUE(discover(2));
    ASSERT_TRUE(makeReady(*manager_->findDeviceHandler("A")));
    tutorial()->startTutorial();
    ASSERT_TRUE(tutorial()->enabled());
    ASSERT_EQ(tutorial()->tutorialDevice(), QString("A"));

    addQueue("C");
    removeQueue("B");
    ASSERT_TRUE(searchesMissingThem());
    EXPECT_TRUE(tutorial()->enabled());
    EXPECT_EQ(tiles(), (std::vector<QString>{"A", "B"}));
    EXPECT_EQ(manager_->findDeviceHandler("C"), nullptr);
    EXPECT_NE(manager_->findDeviceHandler("B"), nullptr);

    // Escape, then OK.
    tutorial()->closeTutorial();
    tutorial()->warnWidget()->okButton()->click();
    ASSERT_FALSE(tutorial()->enabled());
    EXPECT_TRUE(tilesBecome({"A", "C"})) << tiles().size();
    EXPECT_EQ(manager_->findDeviceHandler("B"), nullptr);
    EXPECT_EQ(manager_->devicesHandlerSize(), 2);
}

// The tour's own printer unplugged mid-tour ends the tour and goes at once;
// a printer plugged in meanwhile follows once the tour has ended, and the
// other printer stays.
TEST_F(TutorialTest, TheTourPrinterUnpluggedEndsTheTour)
{
    openWindow();
    addQueue("A");
    addQueue("B");
    ASSERT_TRUE(discover(2));
    ASSERT_TRUE(makeReady(*manager_->findDeviceHandler("A")));
    tutorial()->startTutorial();
    ASSERT_TRUE(tutorial()->enabled());
    ASSERT_EQ(tutorial()->tutorialDevice(), QString("A"));
    tutorial()->messageWidget()->nextButton()->click();

    addQueue("C");
    removeQueue("A");
    ASSERT_TRUE(searchesMissingThem());
    EXPECT_FALSE(tutorial()->enabled());
    EXPECT_FALSE(shown(tutorial()->messageDialog()));
    EXPECT_EQ(manager_->findDeviceHandler("A"), nullptr);
    EXPECT_TRUE(tilesBecome({"B", "C"})) << tiles().size();
    EXPECT_EQ(window_->currentDeviceID(), QString("B"));
}

// A mask's pixels: black at the contrast's alpha where it dims, clear in
// the holes, a round hole for the preferences button and a rounded
// rectangle for the others; the contrast stays within 0..255.
TEST_F(TutorialTest, TheActiveMaskDimsAroundItsHoles)
{
    openWindow();
    onePrinter();
    tutorial()->startTutorial();
    ASSERT_TRUE(tutorial()->enabled());
    nextUntil(W::SettingsNavButton);
    TutorialMaskWidget* mask = topMask();
    ASSERT_NE(mask, nullptr);
    ASSERT_EQ(mask->size(), window_->size());

    const auto alphaAt = [](const QImage& image, QPoint p) { return qAlpha(image.pixel(p)); };
    QWidget* settings = window_->navigationBar()->button(1);
    const QRect rect = mask->getRectInWindowCoord(settings);
    QImage image = mask->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_LE(alphaAt(image, rect.center()), 3) << "the hole";
    const QRgb dim = image.pixel(QPoint(rect.center().x(), 5));
    EXPECT_NEAR(qAlpha(dim), 80, 3);
    EXPECT_EQ(qRed(dim) + qGreen(dim) + qBlue(dim), 0) << "black";
    // A rounded rectangle: 12 pixels in from its corner is already clear.
    EXPECT_LE(alphaAt(image, rect.topLeft() + QPoint(12, 12)), 10);

    QWidget* preferences = window_->titleBar()->findChild<QWidget*>("preferencesButton");
    ASSERT_NE(preferences, nullptr);
    // Large enough that the circle and a rounded rectangle differ by more
    // than the blur.
    preferences->setFixedSize(80, 80);
    nextUntil(W::PreferencesButton);
    const QRect round = mask->getRectInWindowCoord(preferences);
    image = mask->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_LE(alphaAt(image, round.center()), 3);
    ASSERT_EQ(round.size(), QSize(80, 80));
    // 8 pixels in from the corner: inside a rounded rectangle, outside the
    // circle (and its border).
    EXPECT_GE(alphaAt(image, round.topLeft() + QPoint(8, 8)), 50);
    EXPECT_LE(alphaAt(image, round.topLeft() + QPoint(40, 8)), 10) << "inside the circle";

    const struct
    {
        int start;
        int delta;
        int contrast;
    } contrasts[] = {{80, 200, 255}, {80, 175, 255}, {80, 176, 255},
                     {80, -100, 0},  {80, -80, 0},   {80, 20, 100}};
    for (const auto& c : contrasts) {
        for (TutorialMaskWidget* each : tutorial()->masks()) {
            each->setContrast(c.start);
        }
        tutorial()->changeContrast(c.delta);
        for (TutorialMaskWidget* each : tutorial()->masks()) {
            EXPECT_EQ(each->contrast(), c.contrast) << c.delta;
        }
    }
}

// A left press and release over the Settings hole click the navigation
// button under the mask and advance the tour; the mouse over the hole and
// off it hovers the button and leaves it. The step message's own mouse
// events reach the mask in the window's coordinates.
TEST_F(TutorialTest, PressAndReleaseOnTheSettingsHoleClickTheButtonAndAdvance)
{
    openWindow();
    onePrinter();
    tutorial()->startTutorial();
    ASSERT_TRUE(tutorial()->enabled());
    nextUntil(W::SettingsNavButton);
    const int step = stepNumber();
    TutorialMaskWidget* mask = topMask();
    QWidget* settings = window_->navigationBar()->button(1);
    const QPoint centre = mask->getRectInWindowCoord(settings).center();
    TutoInteractiveWidget* target = tutorial()->interactiveWidget(W::SettingsNavButton);
    ASSERT_NE(target, nullptr);
    QSignalSpy clicked(window_->navigationBar()->button(1), &QToolButton::clicked);
    QSignalSpy settingsPage(window_->navigationBar(), &NavPanWidget::SettingsButtonClicked);
    const auto mouse = [](QWidget* to, QEvent::Type type, QPoint at) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, to->mapToGlobal(at), button,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(to, &event);
    };

    mouse(mask, QEvent::MouseMove, centre);
    EXPECT_TRUE(target->hovered());
    mouse(mask, QEvent::MouseMove, QPoint(centre.x(), 5));
    EXPECT_FALSE(target->hovered());

    mouse(mask, QEvent::MouseButtonPress, centre);
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_TRUE(target->pressed());
    EXPECT_EQ(stepNumber(), step);
    mouse(mask, QEvent::MouseButtonRelease, centre);
    EXPECT_EQ(clicked.count(), 1) << "the button under the hole";
    EXPECT_GE(settingsPage.count(), 1);
    EXPECT_EQ(stepNumber(), step + 1) << "the trigger advances";
    EXPECT_EQ(window_->currentPage(), 1);

    // A press elsewhere on the mask reaches nothing.
    mouse(mask, QEvent::MouseButtonPress, QPoint(centre.x(), 5));
    mouse(mask, QEvent::MouseButtonRelease, QPoint(centre.x(), 5));
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(stepNumber(), step + 1);

    // Over the step message: the mask sees the position in the window.
    nextUntil(W::HelpNavButton);
    TutoInteractiveWidget* help = tutorial()->interactiveWidget(W::HelpNavButton);
    QWidget* helpButton = window_->navigationBar()->button(3);
    TutorialMessageWidget* message = tutorial()->messageWidget();
    const QPoint overHelp = message->mapFromGlobal(helpButton->mapToGlobal(helpButton->rect().center()));
    mouse(message, QEvent::MouseMove, overHelp);
    EXPECT_TRUE(help->hovered());
    mouse(message, QEvent::MouseMove, QPoint(1, 1));
    EXPECT_FALSE(help->hovered());
}

// The information dialog's message dialog and panel go with that dialog:
// the manager then shows its steps in the one made before it again, and once
// the printer's home page (with its own information dialog) is gone, in the
// main window's.
TEST_F(TutorialTest, TheMainWindowsDialogsServeOnceTheInformationDialogIsGone)
{
    openWindow();
    onePrinter();
    HomePageCentralWidget* home = window_->centralPages()->findDeviceRef("A")->home;
    ASSERT_NE(home, nullptr);
    TutoDialog* homeDialog = tutorial()->messageDialog();
    ASSERT_NE(homeDialog, nullptr);
    EXPECT_EQ(homeDialog->parentWidget(), home->moreInfos()) << "the home page's information dialog";
    const qsizetype masks = tutorial()->masks().size();
    EXPECT_EQ(masks, 3) << "the window's two and the information dialog's";

    auto* information = new QDialog(window_.get());
    information->setModal(true);
    tutorial()->createOverlayMask(OverlayMaskID::PrinterInformation, information, true,
                                  MessageType::StepMessage);
    EXPECT_FALSE(information->isModal()) << "the tour reaches the widgets around it";
    TutoDialog* informationDialog = tutorial()->messageDialog();
    EXPECT_NE(informationDialog, homeDialog);
    EXPECT_EQ(tutorial()->masks().size(), masks + 1);

    tutorial()->startTutorial();
    ASSERT_TRUE(tutorial()->enabled());
    EXPECT_TRUE(shown(informationDialog));
    delete information;
    EXPECT_EQ(tutorial()->masks().size(), masks) << "its mask went with it";
    EXPECT_EQ(tutorial()->messageDialog(), homeDialog);
    tutorial()->messageWidget()->nextButton()->click();
    EXPECT_EQ(stepNumber(), 2);
    EXPECT_TRUE(shown(homeDialog));
    tutorial()->changeContrast(10);

    // clear() removes the mask over a widget, once.
    QWidget over(window_.get());
    tutorial()->createOverlayMask(OverlayMaskID::PrinterInformation, &over, false, MessageType::StepMessage);
    EXPECT_EQ(tutorial()->masks().size(), masks + 1);
    tutorial()->clear(&over);
    tutorial()->clear(&over);
    EXPECT_EQ(tutorial()->masks().size(), masks);

    // The printer goes with its pages: its information dialog's mask too.
    window_->oldDeviceDesapeared("A");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(tutorial()->masks().size(), masks - 1);
    ASSERT_NE(tutorial()->messageDialog(), nullptr);
    EXPECT_EQ(tutorial()->messageDialog()->parentWidget(), window_.get());
}

// A tour on the real home page of a printer with cleaning: a start waits
// until the page shows its cleaning data, the page registers its targets for its own printer, leaving the
// cleaning step opens its information dialog on the cleaning tab (non-modal, the tour goes on around it), the
// next step closes it; the printer-information step opens the details tab and the dialog's own close button
// moves the tour on. Leaving the help tree's step asks the notifier for its pop-up through the preferences,
// the next step asks to close it.
TEST_F(TutorialTest, TheHomePageTakesPartInTheTour)
{
    const nuvtest::TempDir logs{"nuvtutorial"};
    nuvtest::LogCapture log{logs.path() + "/log.txt", Poco::Message::PRIO_INFORMATION, "%q %t",
                            Poco::Message::PRIO_TRACE};
    S::remove(S::TutorialShowPopUp);
    S::remove(S::TutorialClosePopUp);
    openWindow(true);
    DeviceHandler& handler = onePrinter(kBrisca, "R");
    DeviceRef* pages = window_->centralPages()->findDeviceRef("R");
    ASSERT_NE(pages, nullptr);
    HomePageCentralWidget* home = pages->home;
    ASSERT_NE(home->cleanButton(), nullptr);
    WindowedDialog* dialog = home->infoDialog();
    const int cleaningTab = 0;
    const int detailsTab = home->moreInfos()->tabWidget()->count() - 1;
    ASSERT_NE(cleaningTab, detailsTab);

    // A start waits until the page shows the printer's cleaning data. The
    // page has shown them already, and an unchanged reading is not delivered
    // again: the counters change, as a printed card would change them.
    tutorial()->setIsUiReady(false);
    tutorial()->startTutorial();
    EXPECT_FALSE(tutorial()->enabled());
    printer().update([](nuvemu::PrinterState& s) {
        const std::string before = "rem_advised: 750";
        const std::size_t at = s.cleanCounters.find(before);
        ASSERT_NE(at, std::string::npos);
        s.cleanCounters.replace(at, before.size(), "rem_advised: 749");
    });
    ASSERT_TRUE(askUntil(handler, GenericInfos::IT_CleanInfos, [&] { return tutorial()->enabled(); }))
        << "ready " << handler.isReady() << ", offline " << home->isOffline() << ", cleaning shown "
        << shown(home->cleanButton()) << "\n"
        << log.text();
    EXPECT_TRUE(shown(home->cleanButton()));
    const struct
    {
        W id;
        QWidget* widget;
        OverlayMaskID::ID mask;
    } targets[] = {
        {W::PrinterInfoButton, home->infoButton(), OverlayMaskID::MainWindow},
        {W::RibbonBlock, home->ribbonFrame(), OverlayMaskID::MainWindow},
        {W::StatusBlock, home->stateArea(), OverlayMaskID::MainWindow},
        {W::CleaningButton, home->cleanButton(), OverlayMaskID::MainWindow},
        {W::CleaningBlock, home->cleaningArea(), OverlayMaskID::MainWindow},
        {W::HomeLowBar, home->lowBar(), OverlayMaskID::MainWindow},
        {W::PrinterInfoDialog, dialog, OverlayMaskID::PrinterInformation},
    };
    for (const auto& t : targets) {
        TutoInteractiveWidget* target = tutorial()->interactiveWidget(t.id);
        ASSERT_NE(target, nullptr) << t.id;
        ASSERT_NE(t.widget, nullptr) << t.id;
        EXPECT_EQ(target->getActiveWidget(), t.widget) << t.id;
        EXPECT_EQ(target->maskId(), t.mask) << t.id;
    }
    TutoInteractiveWidget* helpTree = tutorial()->interactiveWidget(W::HelpTree);
    ASSERT_NE(helpTree, nullptr);
    EXPECT_EQ(helpTree->getActiveWidget(), pages->help->findChild<HelpPageTree*>()->tree());

    nextUntil(W::CleaningButton);
    EXPECT_EQ(stepNumber(), 4);
    EXPECT_FALSE(shown(dialog));
    tutorial()->messageWidget()->nextButton()->click();
    EXPECT_EQ(stepNumber(), 5);
    EXPECT_TRUE(shown(dialog));
    EXPECT_FALSE(dialog->isModal()) << "a running tour keeps its overlay usable";
    EXPECT_EQ(home->moreInfos()->tabWidget()->currentIndex(), cleaningTab);
    tutorial()->messageWidget()->nextButton()->click();
    EXPECT_EQ(stepNumber(), 6);
    EXPECT_FALSE(shown(dialog)) << "closed on leaving the step";

    tutorial()->messageWidget()->nextButton()->click();
    EXPECT_EQ(stepNumber(), 7);
    EXPECT_TRUE(shown(dialog));
    EXPECT_EQ(home->moreInfos()->tabWidget()->currentIndex(), detailsTab);
    home->moreInfos()->closeButton()->click();
    EXPECT_FALSE(shown(dialog));
    EXPECT_EQ(stepNumber(), 8) << "closing the dialog ends its step";

    nextUntil(W::HelpTree);
    EXPECT_FALSE(S::getBoolValue(S::TutorialShowPopUp));
    tutorial()->messageWidget()->nextButton()->click();
    EXPECT_TRUE(S::getBoolValue(S::TutorialShowPopUp));
    EXPECT_FALSE(S::getBoolValue(S::TutorialClosePopUp));
    tutorial()->messageWidget()->nextButton()->click();
    EXPECT_TRUE(S::getBoolValue(S::TutorialClosePopUp));
    S::remove(S::TutorialShowPopUp);
    S::remove(S::TutorialClosePopUp);

    // Without a tour the dialog is modal again; requests for another
    // printer open nothing.
    tutorial()->switchMode();
    home->cleanButton()->click();
    EXPECT_TRUE(dialog->isModal());
    dialog->close();
    emit tutorial()->openCleaningInfoDialog(nullptr);
    emit tutorial()->openPrinterInfoDialog(nullptr);
    EXPECT_FALSE(shown(dialog));
}

// The tour's request for another printer registers none of the home page's
// targets.
TEST_F(TutorialTest, ARequestForAnotherPrinterRegistersNothingOfTheHomePage)
{
    openWindow();
    onePrinter();
    tutorial()->removeInteractiveWidgets();
    emit tutorial()->addInteractiveWidgets(QStringLiteral("B"));
    for (const W id : {W::PrinterInfoButton, W::RibbonBlock, W::StatusBlock, W::CleaningButton,
                       W::CleaningBlock, W::HomeLowBar, W::PrinterInfoDialog, W::HelpTree}) {
        EXPECT_EQ(tutorial()->interactiveWidget(id), nullptr) << id;
    }
}

// A start before the home page has shown its data waits and retries each
// second of the manager's clock; without a ready printer nothing starts.
// The main window's request "startTuto" starts the tour and is removed.
TEST_F(TutorialTest, AStartWaitsForTheInterfaceAndAReadyPrinter)
{
    openWindow();
    tutorial()->setIsUiReady(false);
    tutorial()->startTutorial();
    EXPECT_FALSE(tutorial()->enabled());
    tutorial()->setIsUiReady(true);
    clock_.advance(std::chrono::milliseconds(TutorialManager::kRetryIntervalMs));
    QCoreApplication::processEvents();
    EXPECT_FALSE(tutorial()->enabled()) << "no printer yet";
    EXPECT_FALSE(S::exists(S::TutorialSelectedDevice));
    EXPECT_FALSE(shown(tutorial()->messageDialog())) << "no message";

    onePrinter();
    tutorial()->setIsUiReady(false);
    tutorial()->startTutorial();
    EXPECT_FALSE(tutorial()->enabled());
    tutorial()->setIsUiReady(true);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            clock_.advance(std::chrono::milliseconds(TutorialManager::kRetryIntervalMs));
            return tutorial()->enabled();
        },
        windowtest::kHangGuardMs));
    tutorial()->switchMode();

    S::setBoolValue(S::StartTuto, true);
    window_->refreshSettings();
    EXPECT_TRUE(tutorial()->enabled());
    EXPECT_EQ(stepNumber(), 1);
    EXPECT_FALSE(S::exists(S::StartTuto));

    // A start during a tour begins it again.
    tutorial()->messageWidget()->nextButton()->click();
    tutorial()->messageWidget()->nextButton()->click();
    ASSERT_EQ(stepNumber(), 3);
    tutorial()->startTutorial();
    EXPECT_EQ(stepNumber(), 1);
}

// With "ColorPresets/HasToLaunchTuto" the "Colors" item of a presets
// printer waits disabled; clicking it starts the colour tour, once.
TEST_F(TutorialTest, TheColoursItemStartsTheColourTourOnce)
{
    setFreeKey("ColorPresets/HasToLaunchTuto");
    setFreeKey("ColorPresets/StartTutoCmdLine");
    openWindow();
    DeviceHandler& handler = onePrinter(kBrisca, "R");
    RibbonHandler* ribbon = handler.getRibbonHandler();
    ASSERT_NE(ribbon, nullptr);
    ASSERT_TRUE(installRibbon(handler, kColourRibbon));
    ASSERT_NE(int(ribbon->getRibbonType()), -1);
    SettingsCentralWidget* settings = window_->centralPages()->findDeviceRef("R")->settings;
    QTreeWidgetItem* colours = settings->item(GenericSettingPage::GraphicalOptionsPageID);
    ASSERT_NE(colours, nullptr);
    EXPECT_FALSE(colours->flags() & Qt::ItemIsEnabled);
    QSignalSpy chosen(tutorial(), &TutorialManager::tutoDevice);

    for (int click = 0; click < 2; ++click) {
        SCOPED_TRACE(click);
        emit settings->tree()->itemClicked(colours, 0);
        EXPECT_TRUE(colours->flags() & Qt::ItemIsEnabled);
        EXPECT_EQ(settings->tree()->currentItem(), colours);
        EXPECT_EQ(tutorial()->enabled(), click == 0);
        if (click == 0) {
            EXPECT_EQ(tutorial()->tourType(), TutorialManager::ColorsConfiguration);
            EXPECT_EQ(chosen.count(), 1);
            EXPECT_FALSE(freeKey("ColorPresets/StartTutoCmdLine")) << "taken by the choice of the printer";
            EXPECT_EQ(window_->currentPage(), 1);
            EXPECT_EQ(tutorial()->runningSteps().size(), 3);
            EXPECT_EQ(tutorial()->messageWidget()->stepLabel()->text(), QString("1/3"));
            EXPECT_EQ(
                tutorial()->messageWidget()->textLabel()->text(),
                QString("New color configurations are now available to offer color rendering that are as "
                        "close as possible to your expectations and meet your various printing needs."));
            for (int step = 0; step < 3; ++step) {
                tutorial()->messageWidget()->nextButton()->click();
            }
            EXPECT_FALSE(tutorial()->enabled());
            EXPECT_FALSE(freeKey("ColorPresets/HasToLaunchTuto")) << "removed at the end of the tour";
        }
    }
}

} // namespace
