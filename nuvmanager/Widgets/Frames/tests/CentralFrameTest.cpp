// The central pages frame and its printing-in-progress dialog, on a
// printer's real device handler: the emulated printer prints a card
// (minor state 39) when the test raises its printing flag.
#include "CentralWidget.h"
#include "FramesFixture.h"
#include "HelpCentralWidget.h"
#include "HomePageCentralWidget.h"
#include "SettingsCentralWidget.h"
#include "ToolsCentralWidget.h"

#include <nuvara/c/nuvara_states.h>
#include <nuvcommon/NuvProgressWidget.h>
#include <nuvmanager/NuvPrintTool.h>

#include <QLabel>
#include <QStackedWidget>

namespace {

using framestest::FramesTest;

// Plain pointers to the four pages of one printer record, kept so a test can look at them after
// handing them to the frame. They own nothing: removeDeviceWidget deletes the pages of the record
// it removes, and the copy here then dangles.
struct Pages
{
    HomePageCentralWidget* home;
    SettingsCentralWidget* settings;
    ToolsCentralWidget* tools;
    HelpCentralWidget* help;
};

class CentralFrame : public FramesTest
{
protected:
    // Also runs when an ASSERT ends a test early, so neither the switched-off dialog nor the
    // raised printing flag reaches the next test.
    void TearDown() override
    {
        // The switch is static, not tied to a frame, so destroying the test's widgets would not
        // restore it. The result of the clear that follows is ignored because some tests never
        // raise the flag.
        NuvPrintTool::printingDialogEnabled(true);
        (void)control(framestest::kDirect, "clear INF_PRINTING_RUNNING");
        FramesTest::TearDown();
    }

    // Adds one record of four pages under id. Nothing here checks for duplicates, so calling it
    // twice with the same id makes two records.
    Pages addPrinter(CentralWidget& central, const QString& id, DeviceHandler& handler)
    {
        const Pages pages{new HomePageCentralWidget(&handler, id), new SettingsCentralWidget(handler, id),
                          new ToolsCentralWidget(handler, id), new HelpCentralWidget(handler, id)};
        central.addNewDeviceWidget(id, pages.home, pages.settings, pages.tools, pages.help);
        return pages;
    }

    static int printingDialogs(const QWidget& page) { return shownDialogsWith<NuvProgressWidget>(page); }
};

TEST_F(CentralFrame, AnActiveSettingsToolsOrHelpPageShowsOneDialogWhileTheCardPrints)
{
    DeviceHandler& handler = handlerOf(framestest::kDirect);
    CentralWidget central;
    const Pages p = addPrinter(central, QStringLiteral("D2T2"), handler);
    // The order must match the PageType values, since the loop below compares an index in this
    // list with a page type.
    const QList<AbstractCentralWidget*> all = {p.home, p.settings, p.tools, p.help};

    InfosHandler* statusHandler = handler.getInfosHandlerContainer()[GenericInfos::IT_StatusInfos];
    // Stays null until the first status arrives, which is why the first wait tests it before
    // reading the minor state. The later wait can skip that test.
    const GenericInfos* lastStatus = nullptr;
    QObject::connect(statusHandler, &InfosHandler::newInfos,
                     [&lastStatus](const GenericInfos& infos) { lastStatus = &infos; });
    ASSERT_EQ(control(framestest::kDirect, "raise INF_PRINTING_RUNNING"), "ok");
    ASSERT_TRUE(publishStatusUntil(handler, [&lastStatus] {
        // The cast relies on the handler having been picked with IT_StatusInfos.
        return lastStatus != nullptr && static_cast<const StatusInfos*>(lastStatus)->_minorState ==
                                            NUVARA_MINOR_STATE_INF_PRINTING_RUNNING;
    }));
    for (const CentralWidget::PageType type :
         {CentralWidget::Home, CentralWidget::Settings, CentralWidget::Tools, CentralWidget::Help}) {
        SCOPED_TRACE(type);
        central.activatePage(QStringLiteral("D2T2"), type);
        // However many statuses arrive, one dialog at most.
        for (int i = 0; i < 3; ++i) {
            // Sends the same printing status again by hand, so the count below depends on the
            // active page and not on when the printer answers.
            emit statusHandler->newInfos(*lastStatus);
        }
        for (int page = 0; page < all.size(); ++page) {
            // With Settings active, page 1 must show one dialog and pages 0, 2 and 3 none. With
            // Home active all four counts must be 0, though the card is still printing.
            EXPECT_EQ(printingDialogs(*all[page]), page == type && type != CentralWidget::Home ? 1 : 0)
                << "page " << page;
        }
    }
    // Help was the last type activated in the loop, so it is the page holding the dialog now.
    const auto* dialog = p.help->printingDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isModal());
    QStringList texts;
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
        texts << label->text();
    }
    EXPECT_TRUE(texts.contains(QStringLiteral("Printing in progress, please wait.")))
        << texts.join('|').toStdString();

    // Another page of the printer closes it at once.
    central.activatePage(QStringLiteral("D2T2"), CentralWidget::Settings);
    EXPECT_EQ(printingDialogs(*p.help), 0);
    EXPECT_EQ(printingDialogs(*p.settings), 1);

    // A status with another minor state closes it (a status read before
    // the change may still be on its way: the one that shows it is awaited).
    ASSERT_EQ(control(framestest::kDirect, "clear INF_PRINTING_RUNNING"), "ok");
    ASSERT_TRUE(publishStatusUntil(handler, [&lastStatus] {
        return static_cast<const StatusInfos*>(lastStatus)->_minorState !=
               NUVARA_MINOR_STATE_INF_PRINTING_RUNNING;
    }));
    EXPECT_EQ(printingDialogs(*p.settings), 0);
    // The page must also drop its pointer, not just hide the dialog.
    EXPECT_EQ(p.settings->printingDialog(), nullptr);
}

TEST_F(CentralFrame, NoDialogWhileTheTestCardToolShowsItsOwn)
{
    DeviceHandler& handler = handlerOf(framestest::kDirect);
    CentralWidget central;
    const Pages p = addPrinter(central, QStringLiteral("D2T2"), handler);
    central.activatePage(QStringLiteral("D2T2"), CentralWidget::Tools);
    ASSERT_EQ(control(framestest::kDirect, "raise INF_PRINTING_RUNNING"), "ok");
    ASSERT_TRUE(publishStatusUntil(handler, [&] { return printingDialogs(*p.tools) == 1; }));

    NuvPrintTool::printingDialogEnabled(false);
    // The count is taken after a fresh printing status, so this checks that such a status does not
    // bring the dialog back while the switch is off.
    ASSERT_TRUE(publishStatus(handler));
    EXPECT_EQ(printingDialogs(*p.tools), 0);
    // Activation is the other way a dialog can open, and it must obey the switch as well.
    central.activatePage(QStringLiteral("D2T2"), CentralWidget::Tools);
    EXPECT_EQ(printingDialogs(*p.tools), 0);
    NuvPrintTool::printingDialogEnabled(true);
    // No status is published after switching back on: activating the page must be enough to show
    // the dialog for a print already running.
    central.activatePage(QStringLiteral("D2T2"), CentralWidget::Tools);
    EXPECT_EQ(printingDialogs(*p.tools), 1);
}

TEST_F(CentralFrame, RecordsAreFoundByTheirFirstExactId)
{
    DeviceHandler& direct = handlerOf(framestest::kDirect);
    DeviceHandler& badge = handlerOf(framestest::kBadge);
    CentralWidget central;
    EXPECT_EQ(central.objectName(), QStringLiteral("CentralWidget"));
    // The welcome page alone. Each record adds four pages, so two records give 1 + 2 * 4 = 9, and
    // removing one leaves 5.
    EXPECT_EQ(central.pageStack()->count(), 1);
    const Pages first = addPrinter(central, QStringLiteral("P"), direct);
    const Pages twin = addPrinter(central, QStringLiteral("P"), badge);
    EXPECT_EQ(central.pageStack()->count(), 9);
    EXPECT_EQ(central.pageStack()->currentWidget(), central.welcomePage());
    EXPECT_EQ(central.findDeviceRef(QStringLiteral("P"))->home, first.home);
    // Ids are compared with case, so "p" does not find "P".
    EXPECT_EQ(central.findDeviceRef(QStringLiteral("p")), nullptr);

    central.activatePage(QStringLiteral("P"), CentralWidget::Settings);
    EXPECT_EQ(central.pageStack()->currentWidget(), first.settings);
    EXPECT_TRUE(first.settings->isActive());
    EXPECT_FALSE(twin.settings->isActive());

    // An unknown id or page type changes neither the page nor any flag.
    central.activatePage(QStringLiteral("p"), CentralWidget::Home);
    // Valid page types run from 0 to 3, so 4 and -1 are the nearest values outside on either side.
    central.activatePage(QStringLiteral("P"), static_cast<CentralWidget::PageType>(4));
    central.activatePage(QStringLiteral("P"), static_cast<CentralWidget::PageType>(-1));
    EXPECT_EQ(central.pageStack()->currentWidget(), first.settings);
    EXPECT_TRUE(first.settings->isActive());
    EXPECT_FALSE(first.home->isActive());
    central.removeDeviceWidget(QStringLiteral("Q"));
    EXPECT_EQ(central.pageStack()->count(), 9);

    // Removing deletes the first record's pages at once.
    QPointer<QWidget> removed = first.tools;
    central.removeDeviceWidget(QStringLiteral("P"));
    // QPointer turns null when its object is destroyed. No event loop runs after the removal, so a
    // deferred delete would fail here.
    EXPECT_TRUE(removed.isNull());
    EXPECT_EQ(central.pageStack()->count(), 5);
    // Only the first match was removed, so the second record with the same id is now the one
    // found.
    EXPECT_EQ(central.findDeviceRef(QStringLiteral("P"))->home, twin.home);
}

TEST_F(CentralFrame, TheWelcomeItemsShowOnlyWhenAsked)
{
    CentralWidget central;
    // isVisible() is true only when every ancestor is shown too, so without this the count would
    // stay 0 even after showItemsUI().
    central.show();
    const QList<QLabel*> items = central.welcomePage()->findChildren<QLabel*>();
    ASSERT_EQ(items.size(), 3);
    const auto shown = [&] {
        int n = 0;
        for (const QLabel* item : items) {
            n += item->isVisible() ? 1 : 0;
        }
        return n;
    };
    EXPECT_EQ(shown(), 0);
    central.showItemsUI();
    EXPECT_EQ(shown(), 3);
    central.showItemsUI(false);
    EXPECT_EQ(shown(), 0);
    EXPECT_FALSE(central.findChild<QLabel*>(QStringLiteral("welcomeText"))->text().isEmpty());
}

} // namespace
