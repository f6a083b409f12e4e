#include "WithApplication.h"
#include <nuvcommon/WindowedDialog.h>

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

class WindowedDialogTest : public ::testing::Test, protected WithApplication
{
};

// A move carries the buttons held: without them only a tracking widget
// receives it.
void sendMouse(QWidget& widget, QEvent::Type type, const QPoint& global, Qt::MouseButtons held = Qt::NoButton)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(widget.mapFromGlobal(global)), QPointF(global), button, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

// A window at (200, 100) with a 40 x 20 anchor at (30, 50) inside it, and a
// popup of fixed content above it.
class WindowedDialogHover : public ::testing::Test, protected WithApplication
{
protected:
    WindowedDialogHover()
    {
        window.setGeometry(200, 100, 400, 300);
        anchor = new QLabel(&window);
        anchor->setFixedSize(40, 20);
        anchor->move(30, 50);
        window.show();
    }

    std::unique_ptr<WindowedDialog> popup(bool interactive)
    {
        auto dialog = std::make_unique<WindowedDialog>(nullptr, false, true, interactive, false);
        auto* content = new QLabel;
        content->setFixedSize(100, 60);
        dialog->addWidget(content);
        return dialog;
    }

    QWidget window;
    QLabel* anchor = nullptr;
};

} // namespace

TEST_F(WindowedDialogTest, TheFlagsAtConstruction)
{
    struct Case
    {
        bool movable;
        bool hover;
        bool interactive;
        bool stayOpen;
        Qt::WindowType type;
        bool passive;
    };
    const Case cases[] = {
        {false, false, false, false, Qt::Popup, false}, {true, false, false, false, Qt::Popup, false},
        {false, true, false, false, Qt::Popup, true},   {false, true, true, false, Qt::Popup, true},
        {true, false, false, true, Qt::Tool, true},
    };
    for (const Case& c : cases) {
        WindowedDialog dialog(nullptr, c.movable, c.hover, c.interactive, c.stayOpen);
        const Qt::WindowFlags flags = dialog.windowFlags();
        EXPECT_EQ(dialog.windowType(), c.type) << c.hover << c.stayOpen;
        EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
        EXPECT_TRUE(flags.testFlag(Qt::NoDropShadowWindowHint));
        EXPECT_TRUE(dialog.testAttribute(Qt::WA_TranslucentBackground));
        EXPECT_EQ(dialog.testAttribute(Qt::WA_TransparentForMouseEvents), c.passive);
        EXPECT_EQ(dialog.testAttribute(Qt::WA_ShowWithoutActivating), c.passive);

        auto* content = new QPushButton("content");
        dialog.addWidget(content);
        EXPECT_EQ(dialog.layout()->sizeConstraint(), QLayout::SetFixedSize);
        EXPECT_EQ(dialog.layout()->contentsMargins(), QMargins(5, 5, 5, 5));
        EXPECT_EQ(dialog.layout()->spacing(), 0);
        const auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(content->graphicsEffect());
        ASSERT_NE(shadow, nullptr);
        EXPECT_EQ(shadow->blurRadius(), 18);
        EXPECT_EQ(shadow->offset(), QPointF(0, 0));
        EXPECT_EQ(shadow->color(), QColor(0, 48, 87, 61));
        EXPECT_FALSE(dialog.isVisible());
        // Only a hover popup stays off screen until it is shown above its
        // anchor; its content lets the mouse through unless interactive.
        EXPECT_EQ(dialog.testAttribute(Qt::WA_DontShowOnScreen), c.hover);
        EXPECT_EQ(content->testAttribute(Qt::WA_TransparentForMouseEvents), c.hover && !c.interactive);
        EXPECT_EQ(content->focusPolicy() == Qt::NoFocus, c.hover);
        EXPECT_EQ(content->testAttribute(Qt::WA_ShowWithoutActivating), c.hover);
    }
}

TEST_F(WindowedDialogHover, AHoverPopupShowsAboveItsAnchorAndClosesWhenTheCursorLeaves)
{
    // Anchor: global (230, 150), 40 x 20. Popup: D = the dialog's size hint.
    struct Case
    {
        bool interactive;
        QPoint cursor;
        bool staysOpen;
    };
    const Case cases[] = {
        {false, {250, 160}, true},
        {false, {230, 150}, true},
        {false, {270, 170}, true},
        {false, {271, 160}, false},
        {false, {250, 171}, false},
        {false, {250, 149}, false},
        // Over the popup above the anchor: open only with interactive content.
        {false, {250, 140}, false},
        {true, {250, 140}, true},
        {true, {250, 171}, false},
    };
    for (const Case& c : cases) {
        std::unique_ptr<WindowedDialog> dialog = popup(c.interactive);
        dialog->displayDialog();
        EXPECT_TRUE(dialog->testAttribute(Qt::WA_DontShowOnScreen)) << "never shown above its anchor";

        dialog->displayWidgetAbove(anchor);
        ASSERT_TRUE(dialog->isVisible());
        EXPECT_FALSE(dialog->testAttribute(Qt::WA_DontShowOnScreen));
        EXPECT_TRUE(dialog->hasMouseTracking());
        const QSize d = dialog->sizeHint();
        EXPECT_EQ(dialog->pos(), QPoint(230 + 20 - d.width() / 2, 150 + 20 - d.height()));

        sendMouse(*dialog, QEvent::MouseMove, c.cursor);
        EXPECT_EQ(dialog->isVisible(), c.staysOpen)
            << c.interactive << " " << c.cursor.x() << "," << c.cursor.y();
    }
}

// Only displayWidgetAbove puts a hover popup on the screen.
TEST_F(WindowedDialogHover, AHoverPopupStaysOffScreenUntilShownAboveItsAnchor)
{
    const std::function<void(WindowedDialog&)> others[] = {
        [](WindowedDialog& d) { d.display(); },
        [](WindowedDialog& d) { d.displayUnderUserPreferenceBtn(); },
        [](WindowedDialog& d) { d.displayUnderLogo(); },
        [](WindowedDialog& d) { d.displayWidgetUnderCursor(QPoint(300, 200), 30, 40); },
    };
    std::unique_ptr<WindowedDialog> dialog = popup(true);
    for (const auto& show : others) {
        show(*dialog);
        EXPECT_TRUE(dialog->testAttribute(Qt::WA_DontShowOnScreen));
    }
    dialog->displayWidgetAbove(anchor);
    EXPECT_FALSE(dialog->testAttribute(Qt::WA_DontShowOnScreen));
}

TEST_F(WindowedDialogHover, ALanguageChangeOrAGoneAnchorClosesAHoverPopup)
{
    std::unique_ptr<WindowedDialog> dialog = popup(false);
    dialog->displayWidgetAbove(anchor);
    ASSERT_TRUE(dialog->isVisible());
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(dialog.get(), &change);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(dialog->testAttribute(Qt::WA_DontShowOnScreen));
    dialog->displayWidgetAbove(anchor);
    EXPECT_TRUE(dialog->isVisible());

    delete anchor;
    sendMouse(*dialog, QEvent::MouseMove, {250, 160});
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(WindowedDialogTest, AStayOpenFrameShowsItselfAgainUntilForcedClosed)
{
    WindowedDialog dialog(nullptr, true, false, false, true);
    dialog.addWidget(new QLabel("tutorial"));
    dialog.displayDialog();
    ASSERT_TRUE(dialog.isVisible());
    dialog.hide();
    QEvent activation(QEvent::ActivationChange);
    QCoreApplication::sendEvent(&dialog, &activation);
    EXPECT_TRUE(dialog.isVisible());

    dialog.forceClose();
    EXPECT_FALSE(dialog.isVisible());
    QCoreApplication::sendEvent(&dialog, &activation);
    EXPECT_FALSE(dialog.isVisible());

    // Without the flag an activation change shows nothing.
    WindowedDialog plain(nullptr, false, false, false, false);
    plain.addWidget(new QLabel("menu"));
    QCoreApplication::sendEvent(&plain, &activation);
    EXPECT_FALSE(plain.isVisible());
}

TEST_F(WindowedDialogTest, AMovableFrameFollowsTheDrag)
{
    struct Case
    {
        bool movable;
        QPoint moved;
    };
    const Case cases[] = {{true, {330, 290}}, {false, {300, 300}}};
    for (const Case& c : cases) {
        WindowedDialog dialog(nullptr, c.movable, false, false, false);
        dialog.addWidget(new QLabel("drag me"));
        dialog.move(300, 300);
        sendMouse(dialog, QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton);
        EXPECT_EQ(dialog.isDragging(), c.movable);
        sendMouse(dialog, QEvent::MouseMove, {110, 95}, Qt::LeftButton);
        sendMouse(dialog, QEvent::MouseMove, {130, 90}, Qt::LeftButton);
        sendMouse(dialog, QEvent::MouseButtonRelease, {130, 90});
        EXPECT_FALSE(dialog.isDragging());
        // Moves after the release do not drag.
        sendMouse(dialog, QEvent::MouseMove, {200, 200}, Qt::LeftButton);
        EXPECT_EQ(dialog.pos(), c.moved) << c.movable;
    }
}

// Where each placement puts a frame of 110 x 70 (content and margins),
// against a main window at (100, 50) of 800 x 600 holding the preferences
// button and the printer name by their object names; without them.
TEST_F(WindowedDialogTest, PlacementsByTheNamedWidgets)
{
    auto frameOf = [] {
        auto dialog = std::make_unique<WindowedDialog>(nullptr, false, false, false, false);
        auto* content = new QLabel;
        content->setFixedSize(100, 60);
        dialog->addWidget(content);
        return dialog;
    };
    struct Case
    {
        const char* name;
        std::function<void(WindowedDialog&)> place;
        QPoint withWidgets;
        QPoint without;
    };
    // Without a main window or a parent: on the screen's free area.
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    const Case cases[] = {
        // Centred on the main window; without one on the screen.
        {"display",
         [](WindowedDialog& d) { d.display(); },
         {445, 315},
         {free.x() + free.width() / 2 - 55, free.y() + free.height() / 2 - 35}},
        // Button at (800, 60) global, 40 x 30: right edge 6 past its right edge, 4 under it.
        {"under the preferences button",
         [](WindowedDialog& d) { d.displayUnderUserPreferenceBtn(); },
         {736, 94},
         {0, 0}},
        // Name at (120, 65) global, 25 high: 5 to its left, 11 under it.
        {"under the logo", [](WindowedDialog& d) { d.displayUnderLogo(); }, {115, 101}, {0, 0}},
        // The point given, a button of 40 x 30: right-aligned on it plus 4, 4 under it.
        {"under the cursor",
         [](WindowedDialog& d) { d.displayWidgetUnderCursor(QPoint(300, 200), 30, 40); },
         {234, 234},
         {234, 234}},
    };
    for (const Case& c : cases) {
        auto alone = frameOf();
        c.place(*alone);
        EXPECT_EQ(alone->size(), QSize(110, 70)) << c.name;
        EXPECT_EQ(alone->pos(), c.without) << c.name;
        EXPECT_TRUE(alone->isVisible()) << c.name;
    }

    QWidget other;
    other.setObjectName("OtherWidget");
    other.setGeometry(0, 0, 100, 100);
    other.show();
    QWidget main;
    main.setObjectName("MainWidget");
    main.setGeometry(100, 50, 800, 600);
    auto* preferences = new QPushButton(&main);
    preferences->setObjectName("preferencesButton");
    preferences->setGeometry(700, 10, 40, 30);
    auto* name = new QLabel(&main);
    name->setObjectName("printerNameHome");
    name->setGeometry(20, 15, 120, 25);
    main.show();
    for (const Case& c : cases) {
        auto frame = frameOf();
        c.place(*frame);
        // The centring takes the window's frame position, which a platform
        // may put off its geometry by its decoration.
        const QPoint decoration = c.name == std::string("display") ? main.pos() - QPoint(100, 50) : QPoint();
        EXPECT_EQ(frame->pos(), c.withWidgets + decoration) << c.name;
        EXPECT_TRUE(frame->isVisible()) << c.name;
    }
}

// Without a main window a frame centres on its parent's window (a wizard or
// a block shown on its own), wherever the parent sits in it; a main window,
// once open, wins.
TEST_F(WindowedDialogTest, DisplayWithoutMainWindowCentresOnTheParentsWindow)
{
    struct Case
    {
        const char* name;
        const char* mainName;
        QPoint centre;
    };
    const Case cases[] = {
        // Window at (200, 100), 600 x 400: centre (500, 300).
        {"no main window", "OtherWidget", {500, 300}},
        // Main window at (40, 30), 300 x 200: centre (190, 130).
        {"a main window too", "MainWidget", {190, 130}},
    };
    for (const Case& c : cases) {
        QWidget other;
        other.setObjectName(c.mainName);
        other.setGeometry(40, 30, 300, 200);
        other.show();
        QWidget window;
        window.setGeometry(200, 100, 600, 400);
        auto* inner = new QWidget(&window);
        inner->setGeometry(350, 250, 100, 50);
        window.show();
        // The window's frame position, which a platform may put off its
        // geometry by its decoration.
        const QPoint decoration = std::string(c.mainName) == "MainWidget" ? other.pos() - QPoint(40, 30)
                                                                          : window.pos() - QPoint(200, 100);

        WindowedDialog dialog(inner, false, false, false, false);
        auto* content = new QLabel;
        content->setFixedSize(100, 60);
        dialog.addWidget(content);
        dialog.display();
        EXPECT_EQ(dialog.size(), QSize(110, 70)) << c.name;
        EXPECT_EQ(dialog.pos(), c.centre - QPoint(55, 35) + decoration) << c.name;
        EXPECT_TRUE(dialog.isVisible()) << c.name;
    }
}

// With both main windows open, the frame centres on the one that comes last
// in the application's list of top-level widgets.
TEST_F(WindowedDialogTest, DisplayCentresOnTheLastMainWindow)
{
    QWidget main;
    main.setObjectName("MainWidget");
    main.setGeometry(100, 50, 800, 600);
    QWidget network;
    network.setObjectName("NetworkWidget");
    network.setGeometry(300, 200, 400, 200);
    main.show();
    network.show();
    const QWidgetList windows = QApplication::topLevelWidgets();
    const QWidget* last = nullptr;
    for (const QWidget* window : windows) {
        if (window == &main || window == &network) {
            last = window;
        }
    }
    ASSERT_NE(last, nullptr);

    WindowedDialog dialog(nullptr, false, false, false, false);
    auto* content = new QLabel;
    content->setFixedSize(100, 60);
    dialog.addWidget(content);
    dialog.display();
    const QPoint centred = last->pos() + QPoint(last->width() / 2 - 55, last->height() / 2 - 35);
    EXPECT_EQ(dialog.pos(), centred) << last->objectName().toStdString();
}

// A content of 100 x 60: a row of 20 pixels over a panel (a page of tabs,
// say) holding a row of 40, both without margins or spacing.
struct ContentWithPanel
{
    ContentWithPanel()
    {
        auto* column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        auto* top = new QLabel("top");
        top->setFixedSize(100, 20);
        column->addWidget(top);
        auto* inner = new QVBoxLayout(panel);
        inner->setContentsMargins(0, 0, 0, 0);
        inner->setSpacing(0);
        row->setFixedSize(100, 40);
        inner->addWidget(row);
        column->addWidget(panel);
    }
    QWidget* content = new QWidget;
    QWidget* panel = new QWidget;
    QLabel* row = new QLabel("row");
};

// A row inside a panel of the content hidden while the frame is hidden,
// after the layout requests have been handled off screen: each way of
// showing the frame gives it the content's current size, and the placement
// takes that size.
TEST_F(WindowedDialogTest, EachShowingTakesTheContentsCurrentSize)
{
    struct Case
    {
        const char* name;
        std::function<void(WindowedDialog&)> place;
        // Where a frame of 110 x 30 goes (no named widget, no main window).
        std::function<QPoint()> expected;
    };
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    const Case cases[] = {
        {"display", [](WindowedDialog& d) { d.display(); },
         [free] { return QPoint(free.x() + free.width() / 2 - 55, free.y() + free.height() / 2 - 15); }},
        {"under the preferences button", [](WindowedDialog& d) { d.displayUnderUserPreferenceBtn(); },
         [] { return QPoint(0, 0); }},
        {"under the logo", [](WindowedDialog& d) { d.displayUnderLogo(); }, [] { return QPoint(0, 0); }},
        {"under the cursor", [](WindowedDialog& d) { d.displayWidgetUnderCursor(QPoint(300, 200), 30, 40); },
         [] { return QPoint(234, 234); }},
    };
    for (const Case& c : cases) {
        WindowedDialog dialog(nullptr, false, false, false, false);
        ContentWithPanel fixture;
        dialog.addWidget(fixture.content);
        c.place(dialog);
        ASSERT_EQ(dialog.size(), QSize(110, 70)) << c.name;
        dialog.hide();
        fixture.row->hide();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

        c.place(dialog);
        EXPECT_EQ(dialog.size(), QSize(110, 30)) << c.name;
        EXPECT_EQ(dialog.pos(), c.expected()) << c.name;
    }
}

// While hidden, the frame follows its content as soon as the content's own
// layout request is handled, so that its size is right before any showing
// (a plain show() included).
TEST_F(WindowedDialogTest, AHiddenFrameFollowsItsContentsSizeHint)
{
    WindowedDialog dialog(nullptr, false, false, false, false);
    ContentWithPanel fixture;
    dialog.addWidget(fixture.content);
    dialog.displayWidgetUnderCursor(QPoint(300, 200), 30, 40);
    dialog.hide();
    fixture.panel->hide();
    QCoreApplication::sendPostedEvents(fixture.content, QEvent::LayoutRequest);
    EXPECT_EQ(dialog.size(), QSize(110, 30));
    fixture.panel->show();
    QCoreApplication::sendPostedEvents(fixture.content, QEvent::LayoutRequest);
    EXPECT_EQ(dialog.size(), QSize(110, 70));
}
