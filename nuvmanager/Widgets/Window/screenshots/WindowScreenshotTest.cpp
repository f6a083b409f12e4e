// The window and its bars on a real X server: Xvfb at 1440x900, the Qt xcb
// platform, the program's fonts, widget style and style sheet. The device
// list with three tiles of emulated printers (one selected, one hovered, a
// long name in two lines), the main window with two printers found by the
// real device manager, and the user preferences pop-up open under its
// button are grabbed into PNG files of the artefact folder
// (NUVMANAGER_SCREENSHOT_DIR) for a person to look at. Without Xvfb the
// tests are skipped, except in CI, where they fail.
#include "CentralWidget.h"
#include "DeviceConfig.h"
#include "DevicesListWidget.h"
#include "GlobalTranslator.h"
#include "HomePageCentralWidget.h"
#include "MainWidget.h"
#include "ManagerEntry.h"
#include "TitleWidget.h"
#include "WindowFixture.h"

#include <nuvcommon/WindowedDialog.h>

#include <nuvtest/ScreenshotProgram.h>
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

class WindowScreenshotTest : public windowtest::PrinterSuite
{
protected:
    static void SetUpTestSuite()
    {
        // The models' ribbons, as the program reads them at start.
        if (DeviceConfig::_ribbons.isEmpty()) {
            DeviceConfig::initRibbonConfig();
        }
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
        GlobalTranslator::changeLanguage(
            GlobalTranslator::getLanguage(nuvtest::screen::language(), LangEnglish), true);
    }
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

    // The names are drawn in one of the program's own fonts, the one its
    // style sheet gives every text (Poppins, else a Noto Sans face), never
    // in a substitute of the machine's.
    const QLabel* name = list->items().at(1)->nameLabel();
    const QString family = QFontInfo(name->font()).family();
    EXPECT_TRUE(family == "Poppins" || family.startsWith("Noto Sans")) << family.toStdString();
    EXPECT_EQ(name->text().count('\n'), 1) << name->text().toStdString();
    keep("window-tiles", window);
}

// The whole window, on the printers the real device manager finds behind
// the private cupsd: two tiles, the first printer's home page, the
// navigation bar; then the user preferences pop-up under its button, with
// and without the printer service.
TEST_F(WindowScreenshotTest, MainWindowWithTwoPrintersAndPreferences)
{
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
            askStatusPublished(*handler);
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
        // The first printer's page shows its model's picture and, once the
        // printer's ribbon is read, its gauge filled.
        const HomePageCentralWidget* home = window.centralPages()->findDeviceRef("Badges")->home;
        ASSERT_NE(home, nullptr);
        EXPECT_FALSE(home->printerIcon()->pixmap().isNull()) << "the model's picture";
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                clock_.advance(std::chrono::milliseconds(250));
                return home->ribbonCapacity()->text().endsWith('%');
            },
            windowtest::kHangGuardMs))
            << "the ribbon gauge";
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

int main(int argc, char** argv)
{
    return nuvtest::screen::runScreenshotProgram(argc, argv,
                                                 {.rootName = "nuvmanager-window-shots",
                                                  .resourceFolder = NUVMANAGER_RESOURCE_FILE_FOLDER,
                                                  .fontResourceFile = NUVMANAGER_FONT_RESOURCE_FILE,
                                                  .logger = "NuvManager",
                                                  .widgetStyle = "Windows",
                                                  .styleSheet = ManagerEntry::_getAppStyleSheet});
}
