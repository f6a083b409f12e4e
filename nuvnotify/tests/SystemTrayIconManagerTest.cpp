/*
 * Drives the tray icon's manager through its printer updates and menu actions and checks the menu,
 * the icon, the programs started and the exit dialog. Polls are imitated by passing maps to
 * updatePrintersInfo(); the manager compares them with what it holds and rebuilds the menu only
 * for a difference. Program starts and administrator requests end in recording doubles, and
 * quitting is replaced by a counter, so nothing leaves the test process. The menu holds three
 * fixed actions, then after the first update a separator and the printers.
 */
#include "SystemTrayIconManager.h"
#include "NotifyTestEnvironment.h"
#include "RecordingLauncher.h"
#include "TestTranslator.h"
#include <nuvcommon/PathManager.h>

#include <nuvtest/FakeAdminRunner.h>
#include <nuvtest/ModalWindows.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace nuvcore::type;

namespace {

PrinterInfoPtr printer(const QString& id, const QString& displayName, const char* major, const char* minor)
{
    return PrinterInfoPtr::create(id, displayName, "Nuvara Corvel 2", major, minor, "NONE", QList<QString>{});
}

class SystemTrayIconManagerTest : public ::testing::Test
{
protected:
    SystemTrayIconManagerTest() : manager(nullptr, &launcher, &admin)
    {
        notifyTestRoot();
        manager.init();
        // Set before a test can trigger Exit, which would otherwise reach the manager's own way of
        // quitting.
        manager.setQuitFunction([this] { ++quits; });
    }

    // The texts of the menu's printer entries (after the three actions and
    // the separator), sorted.
    QStringList entryTexts() const
    {
        QStringList texts;
        const QList<QAction*> actions = manager.menu()->actions();
        // Before the first update the menu has only three actions, so the loop does not run and
        // the list is empty.
        for (qsizetype i = 4; i < actions.size(); ++i) {
            texts << actions.at(i)->text();
        }
        texts.sort();
        return texts;
    }
    QAction* entry(const QString& textStart) const
    {
        for (QAction* action : manager.menu()->actions()) {
            // The first match in menu order wins, and the fixed actions are searched too. The
            // result is null without a match, so a caller that uses it directly must know the
            // entry exists.
            if (action->text().startsWith(textStart)) {
                return action;
            }
        }
        return nullptr;
    }
    // QList::value() gives null when there is no fourth action, where indexing would be out of
    // range.
    QAction* separator() const { return manager.menu()->actions().value(3); }
    // The close dialog's button with this text.
    QAbstractButton* dialogButton(const QString& text)
    {
        for (QAbstractButton* button : manager.closeDialog().buttons()) {
            if (button->text() == text) {
                return button;
            }
        }
        return nullptr;
    }

    // The manager keeps pointers to the launcher and the runner. They are declared before it, so
    // they are built first and destroyed last.
    RecordingLauncher launcher;
    nuvtest::FakeAdminRunner admin;
    SystemTrayIconManager manager;
    int quits = 0;
};

} // namespace

TEST_F(SystemTrayIconManagerTest, StartsWithTheFixedEntriesAndTheInactiveIcon)
{
    const QList<QAction*> actions = manager.menu()->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->text(), "Open Nuvara Velora Suite 2");
    EXPECT_EQ(actions[1]->text(), "Network installation wizard");
    EXPECT_EQ(actions[2]->text(), "Exit");
    EXPECT_EQ(manager.iconPath(), ":/icons/icones-statut-inactif.png");
    EXPECT_EQ(manager.closeDialog().windowTitle(), "Nuvara Velora Suite 2");
}

TEST_F(SystemTrayIconManagerTest, EntryTexts)
{
    const QString longName(60, QChar('W'));
    manager.updatePrintersInfo({
        {"p1", printer("p1", "&Cards & Co", "READY", "PRINTER_READY")},
        {"p2", printer("p2", "Office", "OFF", "PRINTER_NOT_SUPERVISED")},
        {"p3", printer("p3", longName, "WARNING", "INF_RIBBON_LOW")},
    });
    const QStringList texts = entryTexts();
    ASSERT_EQ(texts.size(), 3);
    // Qt menus take a single "&" as a shortcut mark, so the ones in a printer's name are doubled
    // to be shown.
    EXPECT_EQ(texts[0], "&&Cards && Co (Ready)");
    EXPECT_EQ(texts[1], "Office (Not supervised by Nuvara)");
    EXPECT_TRUE(texts[2].startsWith("WWW")) << texts[2].toStdString();
    // Only the name is shortened, with the ellipsis character; the state's text in brackets stays
    // whole.
    EXPECT_TRUE(texts[2].contains(QChar(0x2026))) << texts[2].toStdString();
    // The suffix takes 26 characters and the whole text must stay under 60, so at most 33 are left
    // for the name with its ellipsis.
    EXPECT_LT(texts[2].size(), longName.size());
    EXPECT_TRUE(texts[2].endsWith(" (Ribbon close to the end)")) << texts[2].toStdString();
}

TEST_F(SystemTrayIconManagerTest, IconShowsTheWorstMajorState)
{
    struct Case
    {
        QList<const char*> majors;
        const char* icon;
    };
    // The order of severity is OFF, READY, WARNING, ERROR. In the last case ERROR stands in the
    // middle, so taking the first or the last printer would not pass.
    const Case cases[] = {
        {{}, ":/icons/icones-statut-inactif.png"},
        {{"OFF"}, ":/icons/icones-statut-inactif.png"},
        {{"READY", "OFF"}, ":/icons/icones-statut-OK.png"},
        {{"READY", "WARNING", "OFF"}, ":/icons/icones-statut-warning.png"},
        {{"READY", "ERROR", "WARNING"}, ":/icons/icones-statut-erreur.png"},
    };
    // Each case starts from a different table, so every one redraws.
    manager.updatePrintersInfo({{"seed", printer("seed", "Seed", "ERROR", "ERR_COVER_OPEN")}});
    for (const Case& c : cases) {
        PrinterInfoMap infos;
        for (qsizetype i = 0; i < c.majors.size(); ++i) {
            const QString id = "p" + QString::number(i);
            infos.insert(id, printer(id, id, c.majors[i], "PRINTER_READY"));
        }
        manager.updatePrintersInfo(infos);
        EXPECT_EQ(manager.iconPath(), QString(c.icon)) << c.majors.size();
    }
    // A number that belongs to no major state falls back to the inactive icon.
    EXPECT_EQ(SystemTrayIconManager::iconOfMajorState(7), ":/icons/icones-statut-inactif.png");
}

TEST_F(SystemTrayIconManagerTest, MenuIsRebuiltOnlyWhenSomethingChanged)
{
    manager.updatePrintersInfo({{"p1", printer("p1", "Desk", "READY", "PRINTER_READY")}});
    // A rebuild deletes the menu's separator.
    const QPointer<QAction> first = separator();
    ASSERT_TRUE(first);
    // The same states in new objects.
    manager.updatePrintersInfo({{"p1", printer("p1", "Desk", "READY", "PRINTER_READY")}});
    EXPECT_TRUE(first);
    // A minor state alone.
    manager.updatePrintersInfo({{"p1", printer("p1", "Desk", "READY", "INF_PRINTING_RUNNING")}});
    EXPECT_FALSE(first);
    EXPECT_EQ(entryTexts(), QStringList{"Desk (Printing in progress)"});
}

TEST_F(SystemTrayIconManagerTest, APrinterThatComesBackGetsANewEntry)
{
    manager.updatePrintersInfo({{"p1", printer("p1", "First name", "READY", "PRINTER_READY")}});
    // The display name of the first poll stays.
    manager.updatePrintersInfo({{"p1", printer("p1", "Renamed", "READY", "PRINTER_READY")}});
    EXPECT_EQ(entryTexts(), QStringList{"First name (Ready)"});
    manager.updatePrintersInfo({});
    // The separator stays when the last printer goes, so four actions remain and not the three of
    // the start.
    EXPECT_EQ(manager.menu()->actions().size(), 4);
    EXPECT_EQ(manager.iconPath(), ":/icons/icones-statut-inactif.png");
    // The kept name went away with the entry, so the new display name counts now.
    manager.updatePrintersInfo({{"p1", printer("p1", "Renamed", "ERROR", "ERR_COVER_OPEN")}});
    EXPECT_EQ(entryTexts(), QStringList{"Renamed (Cover open error)"});
}

TEST_F(SystemTrayIconManagerTest, EntriesStartTheDesktopManager)
{
    const QString nuvmanager =
        QString::fromStdString(PathManager::getPathOfEntity(PathManager::MAC_PACKAGE_FILE));
    // The id has spaces and an ampersand on purpose: it must reach the program as one argument,
    // with no quoting and no doubled "&".
    manager.updatePrintersInfo({{"Corvel & 1", printer("Corvel & 1", "Corvel", "READY", "PRINTER_READY")}});
    // The order of these triggers fixes the indexes into the recorded starts below.
    manager.menu()->actions()[0]->trigger();
    entry("Corvel")->trigger();
    manager.menu()->actions()[1]->trigger();

    ASSERT_EQ(launcher.starts.size(), 3);
    EXPECT_EQ(launcher.starts[0], (QStringList{nuvmanager, "-s"}));
    EXPECT_EQ(launcher.starts[1], (QStringList{nuvmanager, "-s", "-p", "Corvel & 1"}));
    // The network installation window goes through the administrator runner.
    EXPECT_EQ(launcher.starts[2], (QStringList{nuvmanager, "-n", "-o"}));
    const auto calls = admin.calls();
    // Of the three starts only the network one asked for rights, and it appears in both records
    // with the same arguments.
    ASSERT_EQ(calls.size(), 1U);
    EXPECT_EQ(calls[0], (std::vector<std::string>{nuvmanager.toStdString(), "-n", "-o"}));

    // Without the rights nothing is started.
    admin.refuse("no administrator");
    manager.menu()->actions()[1]->trigger();
    EXPECT_EQ(launcher.starts.size(), 3);
}

TEST_F(SystemTrayIconManagerTest, ExitAsksFirst)
{
    QMessageBox& dialog = manager.closeDialog();
    ASSERT_EQ(dialog.buttons().size(), 2);
    QAbstractButton* const exit = dialogButton("Exit");
    QAbstractButton* const cancel = dialogButton("Cancel");
    ASSERT_TRUE(exit && cancel);
    // The roles run against the usual reading: Exit rejects and Cancel accepts. Code that
    // evaluates the dialog must not take acceptance for a wish to quit.
    EXPECT_EQ(dialog.buttonRole(exit), QMessageBox::RejectRole);
    EXPECT_EQ(dialog.buttonRole(cancel), QMessageBox::AcceptRole);
    EXPECT_TRUE(dialog.informativeText().startsWith("Are you sure"));

    // Cancel comes first because the counter is never reset: it must still be 0 after Cancel and 1
    // after Exit.
    for (QAbstractButton* button : {cancel, exit}) {
        // The answer is prepared before the trigger, since the modal dialog holds trigger() until
        // a button is clicked.
        nuvtest::answerModalWindow<QMessageBox>([&dialog, button](QMessageBox& shown) {
            EXPECT_EQ(&shown, &dialog);
            button->click();
        });
        manager.menu()->actions()[2]->trigger();
        EXPECT_EQ(quits, button == exit ? 1 : 0);
    }
}

TEST_F(SystemTrayIconManagerTest, LanguageChangeRenewsEveryText)
{
    manager.updatePrintersInfo({{"p1", printer("p1", "Desk", "READY", "PRINTER_READY")}});
    TestTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // Installing a translator makes Qt announce a language change itself; events queued for that
    // are delivered first, before the one sent to the manager directly.
    QCoreApplication::sendPostedEvents();
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&manager, &change);
    // Fetched after the change, because a rebuilt menu has new action objects and pointers taken
    // earlier could dangle.
    const QList<QAction*> actions = manager.menu()->actions();
    QCoreApplication::removeTranslator(&translator);

    EXPECT_EQ(actions[0]->text(), "DE:Open Nuvara Velora Suite 2");
    EXPECT_EQ(actions[1]->text(), "DE:Network installation wizard");
    EXPECT_EQ(actions[2]->text(), "DE:Exit");
    // The display name is data and stays; only the state's text goes through the translator.
    EXPECT_EQ(actions[4]->text(), "Desk (DE:Ready)");
    EXPECT_TRUE(dialogButton("DE:Exit"));
    EXPECT_TRUE(dialogButton("DE:Cancel"));
    EXPECT_TRUE(manager.closeDialog().informativeText().startsWith("DE:"));
}
