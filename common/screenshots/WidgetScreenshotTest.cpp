// The shared widgets on a real X server: Xvfb at 1440x900, the Qt xcb
// platform. The progress panels (finite at 40 %, busy, with Cancel) in their
// popup frames, a hover popup above its help icon and each placement of the
// popup frame are shown over a main window and the whole screen is grabbed
// into PNG files of the artefact folder (NUVCOMMON_SCREENSHOT_DIR) for a
// person to look at. Without Xvfb the tests are skipped, except in CI,
// where they fail.

#include <nuvcommon/FontManager.h>
#include <nuvcommon/NuvProgressWidget.h>
#include <nuvcommon/NuvRadialProgress.h>
#include <nuvcommon/WindowedDialog.h>

#include <nuvtest/ScreenshotProgram.h>
#include <nuvtest/Screenshots.h>
#include <nuvtest/Skip.h>
#include <nuvtest/TestRoot.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

using nuvtest::screen::unavailable;

namespace {

// Stands in for the programs' style sheet: the panels and popups on white
// cards, the main window grey.
constexpr const char* kStyleSheet = "#progressDialog, #helpText, #menuText { background: white; "
                                    "border-radius: 8px; padding: 8px; color: #003057; }"
                                    "#MainWidget { background: #dfe6ec; }";

class WidgetScreenshotTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!unavailable().empty()) {
            if (nuvtest::runningInCi())
                FAIL() << "Xvfb is needed on the CI machine: " << unavailable();
            GTEST_SKIP() << unavailable();
        }
        qApp->setStyleSheet(kStyleSheet);
        main.setObjectName("MainWidget");
        main.setGeometry(100, 80, 1240, 740);
        preferences = new QPushButton("Preferences", &main);
        preferences->setObjectName("preferencesButton");
        preferences->setGeometry(1100, 20, 120, 32);
        auto* name = new QLabel("Corvel 2 - office", &main);
        name->setObjectName("printerNameHome");
        name->setGeometry(24, 24, 200, 24);
        help = new QPushButton("?", &main);
        help->setGeometry(600, 400, 24, 24);
        main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main, 20000));
    }

    void TearDown() override { qApp->setStyleSheet(QString()); }

    // Keeps the grab of a frame, whose margin around its content must not
    // show black where no compositing manager blends it (as under Xvfb):
    // there the window is shaped to its content, so that the window under
    // it shows around the card instead of an opaque rectangle.
    static void keep(const QString& name, QWidget& window)
    {
        nuvtest::screen::keep(QStringLiteral(NUVCOMMON_SCREENSHOT_DIR), name, window);
        const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        const QRect margin(window.frameGeometry().topLeft(), QSize(window.width(), 4));
        EXPECT_GE(nuvtest::screen::brightnessOf(screen, margin), nuvtest::screen::kReadable)
            << name.toStdString() << ": the frame's margin is dark";
        const QRegion shape = window.mask();
        EXPECT_TRUE(shape.contains(QPoint(window.width() / 2, window.height() / 2))) << name.toStdString();
        EXPECT_FALSE(shape.contains(QPoint(0, 0))) << name.toStdString() << ": a square corner";
    }

    // A frame holding a panel of fixed text, as the menus and option
    // panels are.
    static std::unique_ptr<WindowedDialog> menu(const QString& text)
    {
        auto frame = std::make_unique<WindowedDialog>(nullptr, false, false, false, false);
        auto* content = new QLabel(text);
        content->setObjectName("menuText");
        frame->addWidget(content);
        return frame;
    }

    QWidget main;
    QPushButton* preferences = nullptr;
    QPushButton* help = nullptr;
};

} // namespace

TEST_F(WidgetScreenshotTest, TheProgressPanels)
{
    struct Case
    {
        const char* name;
        bool infinite;
        bool withCancel;
        int value;
    };
    const Case cases[] = {
        {"progress-finite-40", false, false, 40},
        {"progress-infinite", true, false, 0},
        {"progress-cancellable", false, true, 75},
    };
    for (const Case& c : cases) {
        WindowedDialog frame(nullptr, false, false, false, false);
        auto* panel = new NuvProgressWidget(c.infinite, 0, c.infinite ? 0 : 100, c.withCancel, nullptr);
        if (c.withCancel) {
            panel->setWaitText("Printing the test card...");
        }
        frame.addWidget(panel);
        emit panel->setValue(c.value);
        frame.display();
        // Centred on the main window.
        const QPoint centre = main.frameGeometry().topLeft() + QPoint(main.width() / 2 - frame.width() / 2,
                                                                      main.height() / 2 - frame.height() / 2);
        EXPECT_EQ(frame.pos(), centre) << c.name;
        NuvRadialProgress* ring = panel->radialProgress();
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return ring->visibleValue() == (c.infinite ? 10 : c.value); }, 5000))
            << c.name;
        keep(c.name, frame);
        frame.close();
    }
}

TEST_F(WidgetScreenshotTest, AHoverPopupAboveItsHelpIcon)
{
    WindowedDialog popup(nullptr, false, true, false, false);
    auto* text = new QLabel("Clean the printer every 1000 cards.");
    text->setObjectName("helpText");
    popup.addWidget(text);
    popup.displayWidgetAbove(help);
    const QPoint icon = help->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(popup.pos(), QPoint(icon.x() + help->sizeHint().width() / 2 - popup.sizeHint().width() / 2,
                                  icon.y() + help->sizeHint().height() - popup.sizeHint().height()));
    keep("popup-hover", popup);
    popup.close();
}

TEST_F(WidgetScreenshotTest, EachPlacement)
{
    struct Case
    {
        const char* name;
        std::function<void(WindowedDialog&)> place;
    };
    const Case cases[] = {
        {"placement-centred", [](WindowedDialog& d) { d.display(); }},
        {"placement-under-preferences", [](WindowedDialog& d) { d.displayUnderUserPreferenceBtn(); }},
        {"placement-under-logo", [](WindowedDialog& d) { d.displayUnderLogo(); }},
        {"placement-under-cursor",
         [this](WindowedDialog& d) {
             d.displayWidgetUnderCursor(help->mapToGlobal(QPoint(1, 0)), help->frameGeometry().height(),
                                        help->frameGeometry().width());
         }},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<WindowedDialog> frame = menu(QString("Placed: ") + c.name);
        c.place(*frame);
        keep(c.name, *frame);
        frame->close();
    }
}

int main(int argc, char** argv)
{
    return nuvtest::screen::runScreenshotProgram(argc, argv,
                                                 {.rootName = "nuvcommon-shots",
                                                  .resourceFolder = NUVCOMMON_RESOURCE_FILE_FOLDER,
                                                  .fontResourceFile = NUVCOMMON_FONT_RESOURCE_FILE});
}
