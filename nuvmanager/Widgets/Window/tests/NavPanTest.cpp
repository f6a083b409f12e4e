// The navigation bar: the tab-like buttons, the Tools button by the current
// printer's model (real device handlers of each model) and its laminator,
// the lock and the right-to-left names.
#include "DeviceHandlerFixture.h"
#include "NavPanWidget.h"

#include <QApplication>
#include <QSignalSpy>
#include <QToolButton>

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

using devicehandlertest::handlerOf;

// How many connections a printer's laminator signal has.
struct Receivers : QObject
{
    // The signal is named as text by SIGNAL, so it must match the declared signature exactly; a
    // connection made twice counts twice, which is how a repeated watch shows up.
    static int lamWatchers(const DeviceHandler& handler)
    {
        // QObject::receivers is protected. Named through this derived struct it passes the access
        // check, and the resulting pointer has type member of QObject, so it can be called on a
        // handler that is no Receivers.
        int (QObject::*receivers)(const char*) const = &Receivers::receivers;
        return (handler.*receivers)(SIGNAL(onLamDetected(bool)));
    }
};

// Counts the bar's four page signals from its construction on. Tests therefore put the bar on its
// starting page first, so that this step is not counted.
struct Spies
{
    explicit Spies(NavPanWidget& bar)
        : home(&bar, &NavPanWidget::HomePageButtonClicked),
          settings(&bar, &NavPanWidget::SettingsButtonClicked),
          tools(&bar, &NavPanWidget::ToolsButtonClicked), help(&bar, &NavPanWidget::HelpButtonClicked)
    {
    }
    // The counts stand in the order of the button indexes: 0 home, 1 settings, 2 tools, 3 help.
    std::array<int, 4> counts() const
    {
        // The casts are needed because a braced initialiser refuses a narrowing conversion, and
        // count() may be wider than int.
        return {int(home.count()), int(settings.count()), int(tools.count()), int(help.count())};
    }
    QSignalSpy home;
    QSignalSpy settings;
    QSignalSpy tools;
    QSignalSpy help;
};

TEST(NavPanWidget, AClickedButtonIsCheckedAndDisabledAndSignalsOnce)
{
    for (int index = 0; index < 4; ++index) {
        SCOPED_TRACE(index);
        // A new bar for each index, so that no button is already current, and thus disabled, when
        // it is clicked.
        NavPanWidget bar;
        EXPECT_TRUE(bar.isHidden()) << "hidden until a printer comes";
        Spies spies(bar);
        bar.button(index)->click();
        std::array<int, 4> expected{};
        // For index 1 this gives {0, 1, 0, 0}: the chosen page's signal once and none of the
        // others.
        expected[std::size_t(index)] = 1;
        EXPECT_EQ(spies.counts(), expected);
        EXPECT_EQ(bar.currentIndex(), index);
        for (int other = 0; other < 4; ++other) {
            EXPECT_EQ(bar.button(other)->isChecked(), other == index) << other;
            EXPECT_EQ(bar.button(other)->isEnabled(), other != index) << other;
        }
    }
}

TEST(NavPanWidget, TheToolsButtonFollowsTheModelOfTheCurrentPrinter)
{
    const struct
    {
        const char* handler;
        int model;
        bool tools;
        // 3 means the bar left the tools page for help, 2 that it stayed where it was.
        int index; // from the tools page
    } cases[] = {
        {"Holma", 22, false, 3},
        {"JrvoFlex", 24, false, 3},
        {"Holma", 29, false, 3},
        {"Rukla", 36, false, 3},
        {"QTX300", 43, false, 3},
        {"QTX200", 51, false, 3},
        {"Corvel2", 35, true, 2},
        {"Talmo2Classic", 49, true, 2},
        // Without a laminator; the window's own rule moves the page.
        {"Brisca", 45, false, 2},
        {"Brisca", 47, false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        const std::unique_ptr<DeviceHandler> handler = handlerOf(c.handler, c.model);
        // Makes sure the handler really reports the model of the row; otherwise the checks below
        // would speak of another printer.
        ASSERT_EQ(handler->getModel(), c.model);
        NavPanWidget bar;
        // Before the spies exist, so the tools signal of this step is not in the counts.
        bar.buttonClicked(2);
        Spies spies(bar);
        bar.updateButtonsDisplay(handler.get());
        // The bar is never shown here, so isVisible() would be false in every case; isHidden()
        // tells only whether the container itself was hidden.
        EXPECT_EQ(!bar.toolsContainer()->isHidden(), c.tools);
        // From the tools page a printer without one moves to the help page.
        EXPECT_EQ(bar.currentIndex(), c.index);
        // Model 22 ends on page 3 and gives {0, 0, 0, 1}; model 35 stays on page 2 and gives four
        // zeros. Models 45 and 47 hide Tools yet also stay, without a signal.
        EXPECT_EQ(spies.counts(), (std::array<int, 4>{0, 0, 0, c.index == 3 ? 1 : 0}));
        bar.updateButtonsDisplay(nullptr);
        EXPECT_EQ(!bar.toolsContainer()->isHidden(), c.tools) << "no printer changes nothing";
    }
}

TEST(NavPanWidget, ABriscaShowsToolsWithItsLaminatorAndOnlyWhileCurrent)
{
    const std::unique_ptr<DeviceHandler> brisca = handlerOf("Brisca", 45);
    const std::unique_ptr<DeviceHandler> corvel = handlerOf("Corvel2", 35);
    NavPanWidget bar;
    // Chosen again and again (each printer change of the window) it still
    // watches its laminator once.
    bar.updateButtonsDisplay(brisca.get());
    bar.updateButtonsDisplay(brisca.get());
    // The count is taken after two updates with the same printer, so a connection added by each
    // would give 2.
    EXPECT_EQ(Receivers::lamWatchers(*brisca), 1);
    EXPECT_TRUE(bar.toolsContainer()->isHidden());
    // The signal is emitted by hand in place of a laminator report, and the bar must have reacted
    // by the time emit returns.
    emit brisca->onLamDetected(true);
    EXPECT_FALSE(bar.toolsContainer()->isHidden());
    bar.buttonClicked(2);
    Spies spies(bar);
    emit brisca->onLamDetected(false);
    EXPECT_TRUE(bar.toolsContainer()->isHidden());
    EXPECT_EQ(spies.counts(), (std::array<int, 4>{0, 0, 0, 1})) << "one move to the help page";
    emit brisca->onLamDetected(true);

    // Another printer is current: the Brisca's laminator no longer counts.
    bar.updateButtonsDisplay(corvel.get());
    EXPECT_EQ(Receivers::lamWatchers(*brisca), 0);
    // The lost laminator had moved the bar to help, so this returns to tools and adds one tools
    // signal to the spies.
    bar.buttonClicked(2);
    emit brisca->onLamDetected(false);
    EXPECT_FALSE(bar.toolsContainer()->isHidden());
    EXPECT_EQ(bar.currentIndex(), 2);
    // The tools signal comes from the return to that page, the help signal from the earlier loss
    // of the laminator. The last report of the Brisca adds nothing; had it counted, help would be
    // 2.
    EXPECT_EQ(spies.counts(), (std::array<int, 4>{0, 0, 1, 1}));

    // From one Brisca to another: only the current one is watched.
    const std::unique_ptr<DeviceHandler> second = handlerOf("Brisca", 47);
    bar.updateButtonsDisplay(brisca.get());
    bar.updateButtonsDisplay(second.get());
    EXPECT_EQ(Receivers::lamWatchers(*brisca), 0);
    EXPECT_EQ(Receivers::lamWatchers(*second), 1);
    emit brisca->onLamDetected(true);
    EXPECT_TRUE(bar.toolsContainer()->isHidden()) << "the second Brisca has no laminator";
}

TEST(NavPanWidget, LockedClicksDoNothing)
{
    NavPanWidget bar;
    // Makes Help the current page, so its button is already disabled before the lock.
    bar.buttonClicked(3);
    Spies spies(bar);
    bar.lockNav(true);
    EXPECT_FALSE(bar.button(0)->isEnabled());
    EXPECT_FALSE(bar.button(1)->isEnabled());
    EXPECT_TRUE(bar.button(2)->isEnabled()) << "Tools and Help keep their state";
    // Disabled as the current page, not by the lock.
    EXPECT_FALSE(bar.button(3)->isEnabled());
    // Two ways in are tried: the direct call, and a real click on Tools, which is still enabled.
    // The lock must therefore hold in the click handling too, not just in the enabled state.
    bar.buttonClicked(1);
    bar.button(2)->click();
    EXPECT_EQ(spies.counts(), (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(bar.currentIndex(), 3);
    bar.lockNav(false);
    EXPECT_TRUE(bar.button(0)->isEnabled());
    bar.buttonClicked(1);
    // One settings signal only: the call made under the lock was dropped, not kept for later.
    EXPECT_EQ(spies.counts(), (std::array<int, 4>{0, 1, 0, 0}));
}

TEST(NavPanWidget, RightToLeftNamesAndMirroredOrder)
{
    NavPanWidget bar;
    bar.resize(800, 100);
    bar.show();
    // The direction belongs to the whole application, so it is set back below for the tests that
    // follow.
    QApplication::setLayoutDirection(Qt::RightToLeft);
    QCoreApplication::processEvents();
    // Delivers the layout requests still posted after the direction change, so that the positions
    // read below are the new ones.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const char* names[] = {"NavButtonHomeR2L", "NavButtonSettingsR2L", "NavButtonToolsR2L",
                           "NavButtonHelpR2L"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(bar.button(i)->objectName(), names[i]);
    }
    // Positions are mapped to the bar because x() alone is relative to each button's own parent.
    EXPECT_GT(bar.button(0)->mapTo(&bar, QPoint(0, 0)).x(), bar.button(2)->mapTo(&bar, QPoint(0, 0)).x())
        << "Home on the right, Tools on the left";
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_EQ(bar.button(0)->objectName(), "NavButtonHome");
    EXPECT_LT(bar.button(0)->mapTo(&bar, QPoint(0, 0)).x(), bar.button(2)->mapTo(&bar, QPoint(0, 0)).x());
    // The doubled ampersand is how a button text shows a single one; a lone one would mark a
    // shortcut key.
    EXPECT_EQ(bar.button(3)->text(), "Assistance && Maintenance");
}

} // namespace
