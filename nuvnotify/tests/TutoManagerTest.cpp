/*
 * Checks when the manager invites the user to a tutorial, what the invitation's buttons do, and
 * how the demonstration pop-up follows the settings. The state passes through the application
 * settings: a test writes keys, calls checkStartTuto() or the refresh slot itself, and reads back
 * what was stored or removed. The clock is a variable of the fixture, so days pass by assignment.
 * The settings outlive a test, so the fixture clears the two groups before and after it.
 */
#include "TutoManager.h"
#include "NotifyTestEnvironment.h"
#include "PopUp.h"
#include "RecordingLauncher.h"
#include "TutoPopUp.h"
#include <nuvcommon/PathManager.h>
#include <nuvcommon/Utils.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// No timer fires within a test: the tests run the checks themselves.
constexpr int kNever = 24 * 3600 * 1000;

PrinterInfoPtr printer(const QString& id, const char* model, const char* major = "READY",
                       const char* minor = "PRINTER_READY")
{
    return PrinterInfoPtr::create(id, "Display " + id, model, major, minor, "NONE", QList<QString>{});
}

// The year is fixed and must agree with the start times written as text in the tests.
QDateTime at(int month, int day, int hour, int minute)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, minute));
}

class TutoManagerTest : public ::testing::Test
{
protected:
    TutoManagerTest() : manager(nullptr, &launcher)
    {
        notifyTestRoot();
        // Has to come before init(), so that the manager does not start with keys left by an
        // earlier run.
        clear();
        // The function reads the member at the time of the call, so a test moves the clock by
        // assigning to it.
        manager.setClock([this] { return now; });
        manager.init(kNever, kNever);
        manager.tutoPopUp()->setTimings(5, 5);
        manager.demonstrationPopUp()->setTimings(5, 5);
    }
    ~TutoManagerTest() override { clear(); }

    static void clear()
    {
        // Removing a group's name from QSettings also removes the keys below it.
        Utils::appSettings()->remove("Tutorial");
        Utils::appSettings()->remove("ColorPresets");
        Utils::appSettings()->sync();
    }
    bool invited() const { return !manager.tutoPopUp()->isHidden(); }
    // Answers the invitation and waits until it has closed.
    void answer(QPushButton* button)
    {
        QSignalSpy closed(manager.tutoPopUp(), &TutoPopUp::popUpClosed);
        button->click();
        // A failed ASSERT in a helper leaves only the helper; the calling test goes on with its
        // next line.
        ASSERT_TRUE(waitFor([&] { return closed.count() == 1 && !invited(); }));
    }
    Ui::TutoPopUp* ui() const { return manager.tutoPopUp()->getUi(); }

    RecordingLauncher launcher;
    TutoManager manager;
    QDateTime now = at(5, 31, 23, 50);
};

} // namespace

TEST_F(TutoManagerTest, DaysAreMidnightsSinceTheStartTime)
{
    struct Case
    {
        const char* start;
        QDateTime now;
        qint64 days;
    };
    // Dates are subtracted, not hours. From 23:50 to 00:05 is one day after only 15 minutes, and
    // 00:10 on June 1 to 00:00 on June 8 is seven although ten minutes are missing. A text that
    // cannot be read as a time gives 0.
    const Case cases[] = {
        {"11:50:00 PM 31/05/2026", at(6, 1, 0, 5), 1},
        {"11:50:00 PM 31/05/2026", at(5, 31, 23, 59), 0},
        {"12:10:00 AM 01/06/2026", at(6, 7, 23, 59), 6},
        {"12:10:00 AM 01/06/2026", at(6, 8, 0, 0), 7},
        {"not a time", at(6, 8, 0, 0), 0},
        {"", at(6, 8, 0, 0), 0},
        {"25:00:00 PM 31/05/2026", at(6, 8, 0, 0), 0},
    };
    for (const Case& c : cases) {
        now = c.now;
        EXPECT_EQ(manager.daysSince(c.start), c.days) << c.start;
    }
}

TEST_F(TutoManagerTest, PostponedInvitationComesBackAfterADayThenAWeek)
{
    // No printer, no invitation.
    manager.checkStartTuto();
    EXPECT_FALSE(invited());

    manager.updatePrintersInfo({{"p1", printer("p1", "Nuvara Corvel 2")}});
    manager.checkStartTuto();
    ASSERT_TRUE(invited());
    // The first two invitations can be postponed but not ignored; the third swaps the two buttons.
    EXPECT_FALSE(ui()->laterButton->isHidden());
    EXPECT_TRUE(ui()->ignoreButton->isHidden());
    EXPECT_EQ(manager.invitationPicture(), ":/images/printers/CRV2_LED-side-1.png");
    answer(ui()->laterButton);
    EXPECT_EQ(Utils::appSettings()->value("Tutorial/ReminderInterval").toInt(), 1);
    EXPECT_EQ(Utils::appSettings()->value("Tutorial/ReminderStartTime").toString(), "11:50:00 PM 31/05/2026");

    // Still the same date, so 0 days have passed and the interval of 1 is not reached.
    now = at(5, 31, 23, 59);
    manager.checkStartTuto();
    EXPECT_FALSE(invited());
    now = at(6, 1, 0, 5);
    manager.checkStartTuto();
    ASSERT_TRUE(invited());
    answer(ui()->laterButton);
    EXPECT_EQ(Utils::appSettings()->value("Tutorial/ReminderInterval").toInt(), 7);
    // The week counts from the first postponement.
    EXPECT_EQ(Utils::appSettings()->value("Tutorial/ReminderStartTime").toString(), "11:50:00 PM 31/05/2026");

    // June 6 is six days after May 31 and one short of the interval; two minutes later it is June
    // 7 and seven. Counted from the second postponement, the invitation would come only on June 8.
    now = at(6, 6, 23, 59);
    manager.checkStartTuto();
    EXPECT_FALSE(invited());
    now = at(6, 7, 0, 1);
    manager.checkStartTuto();
    ASSERT_TRUE(invited());
    EXPECT_TRUE(ui()->laterButton->isHidden());
    EXPECT_FALSE(ui()->ignoreButton->isHidden());
    answer(ui()->ignoreButton);
    EXPECT_EQ(Utils::appSettings()->value("Tutorial/LaunchTutoAtStart").toInt(), 0);
    // Neither postponing nor ignoring starts the desktop manager.
    EXPECT_TRUE(launcher.starts.isEmpty());
}

TEST_F(TutoManagerTest, DiscoverStartsTheGeneralTutorial)
{
    manager.updatePrintersInfo(
        {{"p1", printer("p1", "Nuvara Brisca")}, {"p2", printer("p2", "Nuvara Corvel 2")}});
    manager.checkStartTuto();
    ASSERT_TRUE(invited());
    EXPECT_EQ(ui()->printerName->text(), "QVL2_Notifier_Tutorial_DiscoverTitle");
    // No second invitation while one is up.
    manager.checkStartTuto();
    // answer() expects exactly one closing report, so the repeated check above must not have
    // disturbed the invitation on screen.
    answer(ui()->discoverButton);
    const QString nuvmanager =
        QString::fromStdString(PathManager::getPathOfEntity(PathManager::NUVMANAGER_BIN));
    ASSERT_EQ(launcher.starts.size(), 1);
    EXPECT_EQ(launcher.starts[0], (QStringList{nuvmanager, "-s", "-o", "-t"}));
    EXPECT_EQ(Utils::appSettings()->value("Tutorial/LaunchTutoAtStart").toInt(), 0);

    // Nothing more to offer: the checks stop.
    manager.checkStartTuto();
    EXPECT_FALSE(manager.checkTimerActive());
}

TEST_F(TutoManagerTest, ColourPresetsForTheBriscaOrTheSelectedPrinter)
{
    // The general tutorial comes first, so it is marked as done to let the colour presets have
    // their turn.
    Utils::appSettings()->setValue("Tutorial/LaunchTutoAtStart", 0);
    Utils::appSettings()->setValue("ColorPresets/LaunchTutoPopUp", true);
    manager.updatePrintersInfo({{"p2", printer("p2", "Nuvara Corvel 2")}});
    manager.checkStartTuto();
    EXPECT_FALSE(invited());
    // The offer is still open although no printer suits it yet, so the checks must go on.
    EXPECT_TRUE(manager.checkTimerActive());

    // The printer selected in the desktop manager counts whatever its model.
    Utils::appSettings()->setValue("Tutorial/SelectedDevice", "p2");
    Utils::appSettings()->sync();
    manager.checkStartTuto();
    ASSERT_TRUE(invited());
    EXPECT_EQ(manager.tutoType(), 1);
    EXPECT_TRUE(ui()->popUpTitle->isHidden());
    EXPECT_FALSE(ui()->ignoreButton->isHidden());
    EXPECT_TRUE(ui()->laterButton->isHidden());
    answer(ui()->discoverButton);
    ASSERT_EQ(launcher.starts.size(), 1);
    // mid(1) skips the program's path and leaves its arguments; "-c" stands where the general
    // tutorial has "-t".
    EXPECT_EQ(launcher.starts[0].mid(1), (QStringList{"-s", "-o", "-c"}));
    // The key is removed rather than set to false, so the offer is made once.
    EXPECT_FALSE(Utils::appSettings()->contains("ColorPresets/LaunchTutoPopUp"));
}

TEST_F(TutoManagerTest, ABriscaGetsTheColourPresetsInvitationWithItsRetransferPicture)
{
    Utils::appSettings()->setValue("Tutorial/LaunchTutoAtStart", 0);
    Utils::appSettings()->setValue("ColorPresets/LaunchTutoPopUp", true);
    manager.updatePrintersInfo({{"p1", printer("p1", "Nuvara Brisca", "WARNING", "INF_RIBBON_LOW")}});
    manager.checkStartTuto();
    // The right model is not enough: in the state WARNING the printer gets no invitation, and in
    // READY it does.
    EXPECT_FALSE(invited());
    // The kept states follow the polls.
    manager.updatePrintersInfo({{"p1", printer("p1", "Nuvara Brisca")}});
    manager.checkStartTuto();
    ASSERT_TRUE(invited());
    EXPECT_EQ(manager.invitationPicture(), ":/images/printers/BRSC_LCD-side-1.png");
    answer(ui()->ignoreButton);
    EXPECT_FALSE(Utils::appSettings()->contains("ColorPresets/LaunchTutoPopUp"));
}

// The presets key is absent here, unlike in the tests above, so nothing remains to wait for and
// the timer stops even though a suitable printer is ready.
TEST_F(TutoManagerTest, NoTutorialLeftStopsTheChecksForGood)
{
    Utils::appSettings()->setValue("Tutorial/LaunchTutoAtStart", 0);
    manager.updatePrintersInfo({{"p1", printer("p1", "Nuvara Brisca")}});
    manager.checkStartTuto();
    EXPECT_FALSE(manager.checkTimerActive());
    EXPECT_FALSE(invited());
}

TEST_F(TutoManagerTest, TheDesktopManagersTutorialShowsAndClosesTheDemonstration)
{
    manager.updatePrintersInfo({{"p1", printer("p1", "Nuvara Corvel 2")}});
    Utils::appSettings()->setValue("Tutorial/ShowPopUp", true);
    Utils::appSettings()->sync();
    // The refresh timer does not fire in a test, so the slot is called by its name. In the same
    // thread it has finished when the call returns.
    QMetaObject::invokeMethod(&manager, "_refreshSettings");
    PopUp* demo = manager.demonstrationPopUp();
    ASSERT_FALSE(demo->isHidden());
    EXPECT_EQ(demo->getUi()->minorStateTitle->text(), "Ribbon completed");
    EXPECT_EQ(demo->getUi()->printerName->text(), "Display p1");
    EXPECT_EQ(demo->getUi()->timestamp->text(), "Now");
    EXPECT_EQ(demo->getUi()->topFrame->property("popUpType").toInt(), 1);
    EXPECT_FALSE(demo->getUi()->cancelButton->isHidden());
    EXPECT_FALSE(demo->getUi()->helpButton->isHidden());
    EXPECT_TRUE(demo->getUi()->okButton->isHidden());
    // Cancel is highlighted as the first button shown in the order retry, ok, cancel, help.
    EXPECT_TRUE(demo->getUi()->cancelButton->property("highlight").toBool());
    // The key is a request that is used up; left in place, it would show the pop-up again at the
    // next refresh.
    EXPECT_FALSE(Utils::appSettings()->contains("Tutorial/ShowPopUp"));

    // Both in one refresh: shown and closed again, both keys gone.
    QSignalSpy closed(demo, &PopUp::popUpClosed);
    Utils::appSettings()->setValue("Tutorial/ShowPopUp", true);
    // Show must be handled before close within one refresh. The other way round, the demonstration
    // would stay open with both keys already gone.
    Utils::appSettings()->setValue("Tutorial/ClosePopUp", true);
    QMetaObject::invokeMethod(&manager, "_refreshSettings");
    EXPECT_FALSE(Utils::appSettings()->contains("Tutorial/ShowPopUp"));
    EXPECT_FALSE(Utils::appSettings()->contains("Tutorial/ClosePopUp"));
    ASSERT_TRUE(waitFor([&] { return closed.count() == 1; }));
}
