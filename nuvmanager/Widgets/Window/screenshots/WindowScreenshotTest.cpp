// The window and its bars on a real X server: Xvfb at 1440x900, the Qt xcb
// platform, the program's fonts. The device list with three tiles of
// emulated printers (one selected, one hovered, a long name in two lines),
// the main window with two printers found by the real device manager, and
// the user preferences pop-up open under its button are grabbed into PNG
// files of the artefact folder
// (NUVMANAGER_SCREENSHOT_DIR) for a person to look at. Without Xvfb the
// tests are skipped, except in CI, where they fail.
#include "DevicesListWidget.h"
#include "GlobalTranslator.h"
#include "MainWidget.h"
#include "ManagerEntry.h"
#include "TitleWidget.h"
#include "WindowFixture.h"

#include <nuvcommon/FontManager.h>
#include <nuvcommon/WindowedDialog.h>

#include <nuvtest/Screenshots.h>
#include <nuvtest/TestRoot.h>

#include <QApplication>
#include <QFontInfo>
#include <QHoverEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

using nuvtest::screen::unavailable;

namespace {

// Stands in for the manager's style sheet: the look of the tiles, the bars
// and the pop-up in the palette of the manager.
constexpr const char* kStyleSheet =
    "#MainWidget { background: #F3F6F9; }"
    "#TitleWidget { background: white; padding: 5px 14px 5px 16px; margin-bottom: 5px; }"
    "#preferencesButton { min-width: 40px; max-width: 40px; min-height: 40px; max-height: 40px;"
    " border-radius: 20px; border: 1px solid rgba(0, 85, 146, 0.25); background: white; }"
    "#userPreferencesDialog { background: white; border-radius: 16px; color: #7691A6; }"
    "#separatorLine { background: rgba(0, 85, 146, 0.25); border: none; }"
    "QPushButton[helpBtn=\"true\"] { border: none; text-align: left; color: #7691A6; font-weight: 600; }"
    "QPushButton[helpBtn=\"true\"]:hover { color: #005592; background: rgba(0, 85, 146, 0.15); }"
    "QPushButton[helpBtn=\"true\"]:disabled { color: #C5D0D9; }"
    "#DeviceList { background: #F3F6F9; }"
    "#ScrollUpButton, #ScrollDownButton { min-width: 32px; max-width: 32px; min-height: 32px;"
    " max-height: 32px; border-radius: 16px; background: white; }"
    "#LeftToRight, #RightToLeft { background: white; border-radius: 12px; min-width: 120px;"
    " max-width: 120px; min-height: 115px; }"
    "#LeftToRightSelected, #RightToLeftSelected { background: #005592; border-radius: 16px;"
    " min-width: 120px; max-width: 120px; min-height: 115px; }"
    "#DeviceItemWidgetTr { border: 1px solid rgba(0, 85, 146, 0.15); border-radius: 12px; }"
    "#DeviceItemWidgetTrHover { border: none; }"
    "#DeviceItemWidgetName { color: #7691A6; }"
    "#DeviceItemWidgetNameHover { color: white; }"
    "#NavPanWidget { background: white; border-top: 1px solid rgba(0, 85, 146, 0.25); min-height: 96px; }"
    "#NavPanWidget QToolButton { min-width: 64px; background: white; border-radius: 12px; color: #005592;"
    " font-weight: bold; font-size: 12px; padding: 8px; }"
    "#NavPanWidget QToolButton:checked { background: rgba(0, 85, 146, 0.15); }";

class WindowScreenshotTest : public windowtest::PrinterSuite
{
protected:
    static void SetUpTestSuite()
    {
        if (unavailable().empty()) {
            startPrinters(nullptr);
        }
    }
    static void TearDownTestSuite()
    {
        if (unavailable().empty()) {
            stopPrinters();
        }
    }
    void SetUp() override
    {
        NUVTEST_SCREEN_NEEDS_XVFB();
        windowtest::PrinterSuite::SetUp();
        GlobalTranslator::changeLanguage(LangEnglish, true);
    }
    // On the application from the fixture's start to its end.
    const nuvtest::screen::StandInStyleSheet styleSheet_{kStyleSheet};

    static void keep(const QString& name, QWidget& window, const QWidget* text = nullptr)
    {
        nuvtest::screen::keep(QStringLiteral(NUVMANAGER_SCREENSHOT_DIR), name, window, text);
    }
};

TEST_F(WindowScreenshotTest, TilesOfThreePrinters)
{
    const std::unique_ptr<DeviceHandler> a = makeHandler("A");
    const std::unique_ptr<DeviceHandler> b = makeHandler("B");
    const std::unique_ptr<DeviceHandler> c = makeHandler("C");
    QWidget window;
    window.setObjectName("MainWidget");
    window.setGeometry(200, 40, 180, 560);
    auto* column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    auto* list = new DevicesListWidget(&window);
    list->setFixedWidth(135);
    column->addWidget(list);
    list->addDeviceItem(new DeviceItemWidget(
        a.get(), *windowtest::recordOf("A", NUVARA_MODEL_CORVEL_2, "Nuvara Corvel 2", uri(), "Front desk")));
    list->addDeviceItem(
        new DeviceItemWidget(b.get(), *windowtest::recordOf("B", NUVARA_MODEL_CORVEL_2, "Nuvara Corvel 2",
                                                            uri(), "Front office printer")));
    list->addDeviceItem(new DeviceItemWidget(
        c.get(), *windowtest::recordOf("C", NUVARA_MODEL_CORVEL_2, "Nuvara Corvel 2", uri(), "Badges")));
    list->clickItem("A");
    list->items().at(1)->select(false);
    list->items().at(2)->select(false);
    // The status of the emulated printer: ready, with its laminator on C.
    ASSERT_TRUE(publishStatus(*a));
    ASSERT_EQ(nuvemu::ControlChannel::execute(printer(), "module fit 1"), "ok");
    ASSERT_TRUE(publishStatus(*c));
    QHoverEvent enter(QEvent::HoverEnter, QPointF(5, 5), QPointF(5, 5), QPointF(-1, -1));
    QCoreApplication::sendEvent(list->items().at(2), &enter);
    window.show();

    // The names are drawn in the family the program registered.
    const QLabel* name = list->items().at(1)->nameLabel();
    EXPECT_EQ(QFontInfo(name->font()).family(), DeviceItemWidget::nameFontFamily());
    EXPECT_EQ(name->text().count('\n'), 1) << name->text().toStdString();
    keep("window-tiles", window);
}

// The whole window with the program's own style sheet, on the printers the
// real device manager finds behind the private cupsd: two tiles, the first
// printer's home page, the navigation bar; then the user preferences pop-up
// under its button, with and without the printer service.
TEST_F(WindowScreenshotTest, MainWindowWithTwoPrintersAndPreferences)
{
    qApp->setStyleSheet(ManagerEntry::_getAppStyleSheet());
    nuvtest::PrivateCupsd& cupsd = nuvtest::SuiteCupsd::cupsd();
    const std::string ppd = std::string(NUVTEST_CUPS_PPD_DIR) + "/nuvara-corvel2.ppd";
    for (const char* queue : {"A", "B", "C"}) {
        cupsd.removeQueue(queue);
    }
    cupsd.addQueueFromPpd("Desk", uri(), ppd, "Nuvara Corvel 2 CUPS v1.2.3", "Front desk");
    cupsd.addQueueFromPpd("Badges", uri(), ppd, "Nuvara Talmo 2 Classic CUPS v2.0", "Badge office printer");

    auto* manager = new windowtest::TestManager;
    {
        MainWidget window;
        window.setDeviceManager(manager);
        window.setGeometry(60, 40, 1080, 756);
        window.show();
        manager->search();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                clock_.advance(std::chrono::milliseconds(250));
                return window.devicesList()->getDeviceCount() == 2;
            },
            windowtest::kHangGuardMs));
        // The tiles' pictures follow the printers' first status (the
        // requests' pauses run on the test clock).
        for (DeviceHandler* handler : manager->allDeviceHandler()) {
            int published = 0;
            const QMetaObject::Connection counting =
                QObject::connect(handler, &DeviceHandler::isPrinterReady, [&published] { ++published; });
            handler->getInfosHandlerContainer().getInfosHandler(GenericInfos::IT_StatusInfos)->UpdateInfos();
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    clock_.advance(std::chrono::milliseconds(250));
                    return published > 0;
                },
                windowtest::kHangGuardMs));
            QObject::disconnect(counting);
        }
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 20000));
        EXPECT_EQ(window.currentDeviceID(), QString("Badges")) << "the first in the order of discovery";
        keep("window-main-two-printers", window);

        TitleWidget* title = window.titleBar();
        title->displayPreferences();
        WindowedDialog* popup = title->preferencesDialog();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(popup, 20000));
        keep("window-preferences", *popup);
        title->updatePreferences(false);
        popup->adjustSize();
        // The window under the pop-up's old area is drawn again before the grab.
        window.repaint();
        QCoreApplication::processEvents();
        keep("window-preferences-without-service", *popup);
        title->close();
    }
    manager->shutdownManager();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    cupsd.removeQueue("Desk");
    cupsd.removeQueue("Badges");
}

} // namespace

// The shared screenshot programs' leak suppressions.
extern "C" const char* __lsan_default_suppressions()
{
    return nuvtest::screen::kLeakSuppressions;
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    const nuvtest::TestRoot root("nuvmanager-window-shots");
    nuvtest::screen::provideFonts(root, NUVMANAGER_RESOURCE_FILE_FOLDER, NUVMANAGER_FONT_RESOURCE_FILE);
    return nuvtest::screen::runAllOnXvfb(argc, argv,
                                         [] { FontManager::setupApplicationFonts("NuvManager"); });
}
