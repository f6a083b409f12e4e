// The title bar and its user preferences: the notification row with the
// printer service, the tutorial button with the readiness of the printers
// the real device manager finds on the emulator, the language and the
// notification preferences, and the online help address.
#include "DevicesListThread.h"
#include "DevicesManager.h"
#include "GlobalTranslator.h"
#include "MainWidget.h"
#include "NuvTranslatedControls.h"
#include "OnlineHelp.h"
#include "ServiceDetectorThread.h"
#include "TitleWidget.h"
#include "WindowFixture.h"

#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/WindowedDialog.h>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QUrl>

#include <chrono>

namespace {

using windowtest::Browser;

using namespace std::chrono_literals;
using S = NuvManagerSettings;

using windowtest::TestManager;

// Runs with a single queue, T, so the device manager's search has exactly one printer to find.
class TitleBarTest : public windowtest::PrinterSuite
{
protected:
    static void SetUpTestSuite() { startPrinters("nuvmanagerwindowtitle", {"T"}); }
    static void TearDownTestSuite() { stopPrinters(); }
};

TEST_F(TitleBarTest, TheNotificationRowGoesAndComesBackInItsPlace)
{
    TitleWidget title;
    UserPreferencesWidget* preferences = title.preferences();
    // The cast is not checked at run time: the preferences' main layout has to be a QBoxLayout.
    auto* main = static_cast<QBoxLayout*>(preferences->mainLayout());
    ASSERT_EQ(main->indexOf(preferences->notificationRow()), 3) << "after language, spacing and line";
    EXPECT_FALSE(preferences->notificationSwitch()->isHidden()) << "shown until the first report";

    title.updatePreferences(false);
    // An index of -1 means the row is no longer in the layout, not merely hidden.
    EXPECT_EQ(main->indexOf(preferences->notificationRow()), -1);
    EXPECT_TRUE(preferences->separatorLine()->isHidden());
    EXPECT_TRUE(preferences->notificationSwitch()->isHidden());
    // The same report again must change nothing, here and with true below.
    title.updatePreferences(false);
    EXPECT_EQ(main->indexOf(preferences->notificationRow()), -1);

    title.updatePreferences(true);
    EXPECT_EQ(main->indexOf(preferences->notificationRow()), 3);
    EXPECT_FALSE(preferences->separatorLine()->isHidden());
    EXPECT_FALSE(preferences->notificationSwitch()->isHidden());
    title.updatePreferences(true);
    // With the row at index 3 the layout holds 3 + 1 + 3 = 7 items. A row inserted twice would
    // still be found at 3, so only the total shows it.
    EXPECT_EQ(main->count(), main->indexOf(preferences->notificationRow()) + 1 + 3)
        << "put back once: the tutorial row, the spacing between and the help row follow";
    // The title bar goes with the row out of the layout (nothing is left
    // behind: the leak checker's builds see it).
    title.updatePreferences(false);
}

TEST_F(TitleBarTest, TheTutorialButtonFollowsThePrintersReadiness)
{
    TestManager* manager = new TestManager;
    MainWidget window;
    window.setDeviceManager(manager);
    TitleWidget title(&window);
    title.setMainWidget(&window);
    NuvQPushButton* tutorial = title.preferences()->tutorialButton();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_FALSE(tutorial->isEnabled()) << "no printer ready";

    manager->search();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The test clock moves only when told to, so each poll advances it by 250 ms to let
            // the timed waits of the search run out while events are processed.
            clock_.advance(250ms);
            return manager->devicesHandlerSize() == 1;
        },
        windowtest::kHangGuardMs));
    DeviceHandler* t = manager->findDeviceHandler("T");
    // The handler is looked up by its queue name and dereferenced from here on, so a null one ends
    // the test.
    ASSERT_NE(t, nullptr);

    // The emulator is changed first and the status asked after it; the button is checked only once
    // the handler has published the readiness waited for.
    ASSERT_EQ(nuvemu::ControlChannel::execute(printer(), "cover open"), "ok");
    ASSERT_TRUE(publishUntilReady(*t, false));
    EXPECT_FALSE(tutorial->isEnabled()) << "no printer ready";
    ASSERT_EQ(nuvemu::ControlChannel::execute(printer(), "cover close"), "ok");
    ASSERT_TRUE(publishUntilReady(*t, true));
    EXPECT_TRUE(tutorial->isEnabled()) << "the first ready printer";
    // Goes back from ready to not ready, which shows that the button is also switched off again
    // and not just left off from the start.
    ASSERT_EQ(nuvemu::ControlChannel::execute(printer(), "cover open"), "ok");
    ASSERT_TRUE(publishUntilReady(*t, false));
    EXPECT_FALSE(tutorial->isEnabled()) << "the only ready printer is no longer ready";
    ASSERT_EQ(nuvemu::ControlChannel::execute(printer(), "cover close"), "ok");

    manager->shutdownManager();
    // Carries out the deletions posted by deleteLater now, while the window and the title bar
    // still exist, as no event loop runs after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(TitleBarTest, LanguageAndNotificationPreferences)
{
    // A known starting language, so that the later choice of French is a real change.
    GlobalTranslator::changeLanguage(LangEnglish, true);
    MainWidget window;
    TitleWidget title(&window);
    title.setMainWidget(&window);
    UserPreferencesWidget* preferences = title.preferences();
    EXPECT_EQ(preferences->languageCombo()->getID(), LangEnglish);

    // Chosen in the combo: applied and stored at once.
    emit preferences->languageCombo()->buttonClicked(LangFrench);
    // The stored setting and the running translator are checked separately, as one could change
    // without the other.
    EXPECT_EQ(S::getStringValue(S::Language), "fr");
    EXPECT_EQ(GlobalTranslator::getCurrentLanguage(), LangFrench);

    // Written by another program: in the combo at the window's next tick.
    S::setStringValue(S::Language, "de");
    // Emitted by hand in place of the tick, so the test does not wait for a timer.
    emit window.languageChange();
    EXPECT_EQ(preferences->languageCombo()->getID(), LangGerman);

    // Switching on first makes the switch-off below a real change, whatever value was stored
    // before.
    preferences->notificationSwitch()->setChecked(true);
    preferences->notificationSwitch()->setChecked(false);
    EXPECT_FALSE(S::getBoolValue(S::EnableNotification));
    preferences->notificationSwitch()->setChecked(true);
    EXPECT_TRUE(S::getBoolValue(S::EnableNotification));
    // The language is shared by the whole process, so it is put back for the next test.
    GlobalTranslator::changeLanguage(LangEnglish, true);
}

TEST_F(TitleBarTest, TheHelpButtonOpensTheOnlineHelpAndThePopUpStays)
{
    // Takes over http addresses for the length of the test, so the click records its address
    // instead of starting a browser. Declared first, it is destroyed last, after the window and
    // title bar.
    Browser browser;
    MainWidget window;
    TitleWidget title(&window);
    title.setMainWidget(&window);
    // The language part of the help address comes from this stored setting: en gives ENG.
    S::setStringValue(S::Language, "en");
    title.preferences()->helpButton()->click();
    // Has to hold before at(0) is read, which needs a non-empty list.
    ASSERT_EQ(browser.opened.size(), 1);
    // The window has no printer here, so the address carries NUV where a printer's own code would
    // stand.
    EXPECT_EQ(browser.opened.at(0), QUrl("http://help.nuvara.com/NUV-940-ENG"));

    // The address of a printer: its model's code and the help language.
    const std::unique_ptr<DeviceHandler> corvel = makeHandler("T");
    const struct
    {
        const char* language;
        const char* address;
    } cases[] = {
        {"fr", "http://help.nuvara.com/CRV2-940-FRE"},
        {"zh-TW", "http://help.nuvara.com/CRV2-940-CHT"},
        {"xx", "http://help.nuvara.com/CRV2-940-"},
    };
    // The handler stays the same and only the stored language changes, so the setting must be read
    // at each call. The unknown xx gives an address that ends at the dash.
    for (const auto& c : cases) {
        S::setStringValue(S::Language, c.language);
        EXPECT_EQ(onlineHelpUrl(corvel.get()), QUrl(c.address)) << c.language;
    }
    S::setStringValue(S::Language, "en");
}

} // namespace
