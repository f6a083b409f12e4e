/*
 * Checks the pop-up window's layout, button highlight, slide, fade and drag on a live widget, and
 * the backdrop's two calculations from tables. The fixture builds a fresh hidden PopUp for a test,
 * and its helpers read the widgets through getUi() or send the window mouse events. A slide is
 * still running when showPopUp() or closePopUp() returns, so the tests wait for the resting
 * position or for popUpClosed before they check the end state. Expected positions come from the
 * primary screen's available width and the window's width of 505.
 */
#include "PopUp.h"
#include "NotifyTestEnvironment.h"
#include <nuvcommon/PopUpBackdrop.h>

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

class PopUpTest : public ::testing::Test
{
protected:
    PopUpTest()
    {
        // The window is made in the constructor's body, not in the initializer list, so that
        // notifyTestRoot() has run first.
        notifyTestRoot();
        popUp = std::make_unique<PopUp>();
        // Short slides and wait: the tests look at where and in which
        // order, not at how long.
        popUp->setTimings(30, 20);
    }

    int screenWidth() const
    {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // QRect::right() is left + width - 1, so the 1 brings back the full width: columns 0 to
        // 1919 give 1920.
        return available.right() - available.left() + 1;
    }
    std::vector<bool> highlights() const
    {
        const Ui::PopUp* ui = popUp->getUi();
        std::vector<bool> values;
        // The expected vectors in the tests follow this order: retry, ok, cancel, help. A button
        // whose property was never set also reads as false.
        for (const QPushButton* b : {ui->retryButton, ui->okButton, ui->cancelButton, ui->helpButton}) {
            values.push_back(b->property("highlight").toBool());
        }
        return values;
    }
    void press(QPoint at, Qt::MouseButton button)
    {
        // The position is in window coordinates and the global one is derived from it, so the
        // window must already be where the test wants it.
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(at), popUp->mapToGlobal(QPointF(at)), button,
                          button, Qt::NoModifier);
        QApplication::sendEvent(popUp.get(), &event);
    }
    void moveTo(QPoint at)
    {
        // A move is caused by no button, so the left button appears only in the set of buttons
        // held down, as in a real drag.
        QMouseEvent event(QEvent::MouseMove, QPointF(at), popUp->mapToGlobal(QPointF(at)), Qt::NoButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(popUp.get(), &event);
    }

    std::unique_ptr<PopUp> popUp;
};

} // namespace

TEST_F(PopUpTest, ConstructionState)
{
    const Ui::PopUp* ui = popUp->getUi();
    EXPECT_EQ(popUp->objectName(), "PopUp");
    EXPECT_EQ(popUp->size(), QSize(505, 282));
    EXPECT_TRUE(popUp->isHidden());
    // The mask makes the check demand these bits and ignore other flags that may be set.
    EXPECT_EQ(popUp->windowFlags() & 0x40C0B, 0x40C0B);
    EXPECT_EQ(ui->topFrame->property("popUpType").toInt(), 0);
    EXPECT_EQ(ui->minorStateTitle->property("popUpType").toInt(), 0);
    EXPECT_EQ(highlights(), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(ui->retryButton->text(), "Retry");
    EXPECT_EQ(ui->okButton->text(), "Ok");
    EXPECT_EQ(ui->cancelButton->text(), "Cancel");
    EXPECT_EQ(ui->helpButton->text(), "Help");
    EXPECT_TRUE(qApp->styleSheet().contains("#mainWidget"));
}

// The time in the header's corner, in the languages' longest forms: the whole
// text inside the label, and the label short of the frame's rounded edge (a
// fixed width cut "Jetzt" and "Сейчас" to their last letter).
TEST_F(PopUpTest, TheTimeShowsItsWholeTextInEveryLanguage)
{
    const Ui::PopUp* ui = popUp->getUi();
    ui->printerName->setText("Corvel");
    for (const char* text :
         {"Now", "Jetzt", "Сейчас", "Maintenant", "今すぐ", "vor 59 Minute(n)", "59 минут назад"}) {
        SCOPED_TRACE(text);
        ui->timestamp->setText(QString::fromUtf8(text));
        // The window is not shown in this test, so the font from the style sheet and the new
        // layout are forced here; otherwise the geometry below could belong to the previous text.
        ui->timestamp->ensurePolished();
        ui->topFrame->layout()->activate();
        const QRect label = ui->timestamp->geometry();
        EXPECT_GE(label.width(), ui->timestamp->fontMetrics().horizontalAdvance(ui->timestamp->text()));
        // Both sides are column numbers: in a frame 500 wide the last column is 499, so the label
        // must end at 498 or before.
        EXPECT_LT(label.right(), ui->topFrame->width() - 1) << "the label reaches the frame's edge";
        EXPECT_GE(label.left(), ui->printerName->geometry().right()) << "the time over the printer's name";
    }
}

TEST_F(PopUpTest, EveryWindowInstallsTheStyleSheetAgain)
{
    // Overwrites the sheet that the fixture's window installed. The second window must replace
    // this one completely, not append to it.
    qApp->setStyleSheet("QLabel { color: red; }");
    PopUp second;
    EXPECT_TRUE(qApp->styleSheet().contains("#mainWidget"));
    EXPECT_FALSE(qApp->styleSheet().contains("color: red"));
}

TEST_F(PopUpTest, HighlightGoesToTheFirstVisibleButton)
{
    struct Case
    {
        std::vector<bool> visible;
        std::vector<bool> highlight;
    };
    // The cases run in order on one window; the last expects the result of the third.
    const Case cases[] = {
        {{true, true, true, true}, {true, false, false, false}},
        {{false, false, true, true}, {false, false, true, false}},
        {{false, false, false, true}, {false, false, false, true}},
        // All hidden: the last values stay.
        {{false, false, false, false}, {false, false, false, true}},
    };
    Ui::PopUp* ui = popUp->getUi();
    const std::vector<QPushButton*> buttons{ui->retryButton, ui->okButton, ui->cancelButton, ui->helpButton};
    for (const Case& c : cases) {
        popUp->hideAllButtons();
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            // The window itself is hidden, so isVisible() is false even for a button made visible
            // here. The highlight has to go by the button's own hidden state.
            buttons[i]->setVisible(c.visible[i]);
        }
        popUp->setButtonHighlight();
        EXPECT_EQ(highlights(), c.highlight);
    }
}

TEST_F(PopUpTest, SlidesInFromTheRightEdgeAndOutAgain)
{
    const int width = screenWidth();
    popUp->showPopUp();
    // The slide starts just past the right edge at once, before any event is handled. On a screen
    // 1920 wide it runs from x 1920 to 1920 - 505 = 1415.
    EXPECT_EQ(popUp->pos(), QPoint(width, 20));
    EXPECT_FALSE(popUp->isHidden());
    ASSERT_TRUE(waitFor([&] { return popUp->pos() == QPoint(width - 505, 20); }));

    // The spy must exist before the close begins, or the report could be missed.
    QSignalSpy closed(popUp.get(), &PopUp::popUpClosed);
    popUp->closePopUp();
    ASSERT_TRUE(waitFor([&] { return closed.count() == 1; }));
    EXPECT_EQ(popUp->pos(), QPoint(width, 20));
    // The window does not hide itself.
    EXPECT_FALSE(popUp->isHidden());
}

TEST(PopUpBackdrop, TranslucentOnlyWhereTheDesktopBlendsTheWindow)
{
    struct Row
    {
        bool x11;
        bool compositor;
        bool alpha;
        bool translucent;
    };
    // The rows amount to this rule: the surface needs alpha, and on X11 a compositing manager as
    // well.
    const Row rows[] = {
        {false, false, true, true}, // another platform blends every window
        {true, true, true, true},   // X11 with a compositing manager
        {true, false, true, false}, // X11 without one: black around the card
        {true, true, false, false}, // no alpha in the window's surface
        {false, false, false, false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(PopUpBackdrop::translucent({row.x11, row.compositor, row.alpha}), row.translucent)
            << row.x11 << row.compositor << row.alpha;
    }
}

TEST(PopUpBackdrop, TheFadeFollowsTheSlide)
{
    struct Row
    {
        int elapsed;
        int duration;
        double showing;
    };
    // The opacity is elapsed / duration held between 0 and 1: 150 / 600 gives 0.25, 900 / 600
    // stays at 1 and -5 gives 0. A duration of 0 counts as finished instead of being divided by.
    const Row rows[] = {
        {0, 600, 0.0},   {150, 600, 0.25}, {300, 600, 0.5}, {600, 600, 1.0},
        {900, 600, 1.0}, {-5, 600, 0.0},   {0, 0, 1.0},     {10, 10, 1.0},
    };
    for (const Row& row : rows) {
        EXPECT_DOUBLE_EQ(PopUpBackdrop::fadeOpacity(row.elapsed, row.duration, true), row.showing)
            << row.elapsed << "/" << row.duration;
        // Fading out is the complement: 150 of 600 ms gives 0.75.
        EXPECT_DOUBLE_EQ(PopUpBackdrop::fadeOpacity(row.elapsed, row.duration, false), 1.0 - row.showing)
            << row.elapsed << "/" << row.duration;
    }
}

// However few frames the slide gets, the resting pop-up is opaque, and a
// closed one transparent.
TEST_F(PopUpTest, TheCardIsOpaqueOnceItRests)
{
    for (const int slideMs : {1, 30}) {
        popUp->setTimings(slideMs, 5);
        popUp->showPopUp();
        // Only the position is awaited, so the full opacity has to be set no later than the step
        // that reaches the resting place.
        ASSERT_TRUE(waitFor([&] { return popUp->pos() == QPoint(screenWidth() - 505, 20); }));
        EXPECT_DOUBLE_EQ(popUp->opacity(), 1.0) << slideMs;
        QSignalSpy closed(popUp.get(), &PopUp::popUpClosed);
        popUp->closePopUp();
        ASSERT_TRUE(waitFor([&] { return closed.count() == 1; }));
        EXPECT_DOUBLE_EQ(popUp->opacity(), 0.0) << slideMs;
    }
}

TEST_F(PopUpTest, DraggingMovesWhereTheCloseSlides)
{
    popUp->showPopUp();
    const QPoint rest(screenWidth() - 505, 20);
    ASSERT_TRUE(waitFor([&] { return popUp->pos() == rest; }));

    // A press on the top-left pixel allows no drag; nor does a right press.
    press(QPoint(0, 0), Qt::LeftButton);
    // The move follows a refused press, so the window must stay although the event says that the
    // left button is held.
    moveTo(QPoint(40, 40));
    press(QPoint(10, 10), Qt::RightButton);
    moveTo(QPoint(40, 40));
    EXPECT_EQ(popUp->pos(), rest);

    press(QPoint(10, 10), Qt::LeftButton);
    EXPECT_EQ(popUp->dragOffset(), QPoint(10, 10));
    const QPoint target(200, 300);
    // A drag puts the window at pos + point - dragOffset, so this point cancels both. From a rest
    // at (1415, 20) it is (-1205, 290), and 1415 - 1205 - 10 = 200.
    moveTo(QPoint(10, 10) + target - popUp->pos());
    EXPECT_EQ(popUp->pos(), target);
    // The anchor is the window's right edge after the drag, 200 + 505 = 705, and the close ends
    // there instead of at the screen's edge.
    EXPECT_EQ(popUp->anchor(), QPointF(705, 300));

    QSignalSpy closed(popUp.get(), &PopUp::popUpClosed);
    popUp->closePopUp();
    ASSERT_TRUE(waitFor([&] { return closed.count() == 1; }));
    EXPECT_EQ(popUp->pos(), QPoint(705, 300));
}

TEST_F(PopUpTest, ACloseDuringTheSlideInEndsWithOneReport)
{
    popUp->setTimings(200, 20);
    QSignalSpy closed(popUp.get(), &PopUp::popUpClosed);
    popUp->showPopUp();
    // No event is handled between the two calls, so the close meets a slide that has barely begun.
    popUp->closePopUp();
    ASSERT_TRUE(waitFor([&] { return closed.count() == 1; }));
    // The interrupted slide adds no report to the next show and close.
    popUp->setTimings(30, 20);
    popUp->showPopUp();
    popUp->closePopUp();
    // Waiting for at least two lets a surplus report end the wait too; the exact count below then
    // fails.
    ASSERT_TRUE(waitFor([&] { return closed.count() >= 2; }));
    EXPECT_EQ(closed.count(), 2);
}
