// The manager's frames on a real X server (Xvfb at 1440x900, the Qt xcb
// platform), built on the emulated printers' real device handlers: the
// welcome page, the settings frame of each printer family (advanced mode,
// encoder fitted), the settings-management dialog, its four confirmations,
// its progress and failure dialogs, the printing-in-progress dialog of an
// active page, the home page of each printer and state with both tabs of its
// information dialog, the tools page and the test-card dialogs, grabbed into PNG files of the artefact folder
// (NUVMANAGER_SCREENSHOT_DIR) for a person to look at. Without Xvfb the
// tests are skipped, except in CI, where they fail.
#include "CentralWidget.h"
#include "DeviceConfig.h"
#include "FilmWidget.h"
#include "FramesFixture.h"
#include "GlobalTranslator.h"
#include "GraphicalCardWidget.h"
#include "HelpCentralWidget.h"
#include "HomePageCentralWidget.h"
#include "InfosHandler.h"
#include "ManagerEntry.h"
#include "MoreInfosWidget.h"
#include "NumberText.h"
#include "NuvHelpWidgets.h"
#include "NuvQTabWidget.h"
#include "NuvTranslatedControls.h"
#include "ParamsWidget.h"
#include "SettingsCentralWidget.h"
#include "TechnicalCardWidget.h"
#include "ToolPanes.h"
#include "ToolsCentralWidget.h"
#include "WarnDialogWidget.h"

#include <nuvcommon/NuvProgressWidget.h>

#include <nuvtest/ScreenshotProgram.h>

#include <QCursor>
#include <QVBoxLayout>

namespace {

class FramesScreenshotTest : public framestest::FramesTest
{
protected:
    static void SetUpTestSuite()
    {
        FramesTest::SetUpTestSuite();
        // The models' ribbons, as the program reads them at start.
        if (DeviceConfig::_ribbons.isEmpty()) {
            DeviceConfig::initRibbonConfig();
        }
    }

    void SetUp() override
    {
        NUVTEST_SCREEN_NEEDS_XVFB();
        FramesTest::SetUp();
        GlobalTranslator::changeLanguage(
            GlobalTranslator::getLanguage(nuvtest::screen::language(), LangEnglish), true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    static void keep(const QString& name, QWidget& window)
    {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 20000)) << name.toStdString();
        QTest::qWait(100);
        nuvtest::screen::keep(QStringLiteral(NUVMANAGER_SCREENSHOT_DIR), name, window);
    }

    static void show(QWidget& window)
    {
        window.setGeometry(100, 60, 1100, 640);
        window.show();
    }

    // A main window stand-in holding `page`, on which the dialogs centre.
    static std::unique_ptr<QWidget> mainWindowWith(QWidget* page)
    {
        auto window = std::make_unique<QWidget>();
        window->setObjectName(QStringLiteral("MainWidget"));
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(page);
        show(*window);
        return window;
    }

    static void deliver(DeviceHandler& handler, GenericInfos::InfosType type, const GenericInfos& infos)
    {
        if (InfosHandler* source = handler.getInfosHandlerContainer()[type]) {
            emit source->newInfos(infos);
        }
    }
    // The advanced mode through its preference's handler; an encoder fitted,
    // handed to the frame alone.
    static void advancedWithEncoder(DeviceHandler& handler, SettingsCentralWidget& frame)
    {
        DisplayAdvancedModeSettingInfos mode;
        mode._value = true;
        mode._valueKnown = true;
        deliver(handler, GenericInfos::IT_DisplayAdvancedModeSettingInfos, mode);
        DeviceInfos device;
        device._hasMagEnc = true;
        QMetaObject::invokeMethod(&frame, "GetDeviceInfos", Qt::DirectConnection,
                                  Q_ARG(const GenericInfos&, device));
    }
};

TEST_F(FramesScreenshotTest, TheWelcomePage)
{
    CentralWidget central;
    central.showItemsUI(true);
    show(central);
    keep("frames-welcome", central);
}

TEST_F(FramesScreenshotTest, TheSettingsTreeOfEachFamily)
{
    const struct
    {
        framestest::PrinterOf printer;
        const char* name;
    } cases[] = {{framestest::kDirect, "frames-settings-direct-to-card"},
                 {framestest::kRetransfer, "frames-settings-retransfer"},
                 {framestest::kBadge, "frames-settings-badge"}};
    for (const auto& c : cases) {
        DeviceHandler& handler = handlerOf(c.printer);
        SettingsCentralWidget frame(handler, QString::fromLatin1(c.printer.modelName));
        advancedWithEncoder(handler, frame);
        show(frame);
        keep(c.name, frame);
    }
}

TEST_F(FramesScreenshotTest, TheSettingsManagementDialogs)
{
    DeviceHandler& handler = handlerOf(framestest::kDirect);
    auto* owned = new SettingsCentralWidget(handler, QStringLiteral("Corvel 2"));
    const std::unique_ptr<QWidget> window = mainWindowWith(owned);
    SettingsCentralWidget& frame = *owned;
    advancedWithEncoder(handler, frame);
    ASSERT_TRUE(publishStatus(handler));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), 20000));
    frame.paramsButton()->click();
    keep("frames-settings-management", *frame.optionsDialog());
    frame.optionsDialog()->close();

    ParamsWidget& params = *frame.paramsWidget();
    const struct
    {
        int type;
        const char* name;
    } confirmations[] = {{WarnDialogWidget::RestoreDefault, "frames-confirm-restore"},
                         {WarnDialogWidget::LoadParams, "frames-confirm-import"},
                         {WarnDialogWidget::CheckVersion, "frames-confirm-version"},
                         {WarnDialogWidget::SyncParams, "frames-confirm-sync"}};
    for (const auto& c : confirmations) {
        params.confirmationDialog(c.type)->display();
        keep(c.name, *params.confirmationDialog(c.type));
        params.confirmationDialog(c.type)->close();
    }

    // The refresh's progress dialog, until the printer's wake-up or the
    // time-out closes it.
    params.refreshButton()->click();
    ASSERT_NE(params.progressDialog(), nullptr);
    keep("frames-progress", *params.progressDialog());
    QMetaObject::invokeMethod(&params, "closeAndDeleteProgressDialog");

    // An export into a folder that does not exist.
    answerFileDialog(QStringLiteral("/nonexistent-folder/settings"));
    params.exportButton()->click();
    ASSERT_NE(params.failureDialog(), nullptr);
    keep("frames-export-failed", *params.failureDialog());
    params.failureDialog()->close();
}

TEST_F(FramesScreenshotTest, ThePrintingDialogOfAnActivePage)
{
    DeviceHandler& handler = handlerOf(framestest::kDirect);
    auto* owned = new CentralWidget;
    const std::unique_ptr<QWidget> window = mainWindowWith(owned);
    CentralWidget& central = *owned;
    central.addNewDeviceWidget(QStringLiteral("D2T2"), new HomePageCentralWidget(&handler, "D2T2"),
                               new SettingsCentralWidget(handler, "Corvel 2"),
                               new ToolsCentralWidget(handler, "D2T2"),
                               new HelpCentralWidget(handler, "D2T2"));
    central.activatePage(QStringLiteral("D2T2"), CentralWidget::Settings);
    ASSERT_EQ(control(framestest::kDirect, "raise INF_PRINTING_RUNNING"), "ok");
    auto* page = central.findDeviceRef(QStringLiteral("D2T2"))->settings;
    ASSERT_TRUE(publishStatusUntil(handler, [page] { return page->printingDialog() != nullptr; }));
    keep("frames-printing-in-progress", *page->printingDialog());
    (void)control(framestest::kDirect, "clear INF_PRINTING_RUNNING");
}

TEST_F(FramesScreenshotTest, TheHomePageOfEachPrinterAndState)
{
    const struct
    {
        framestest::PrinterOf printer;
        const char* flag;
        const char* name;
    } cases[] = {
        {framestest::kDirect, nullptr, "home-direct-ready"},
        {framestest::kDirect, "WAR_NO_RIBBON", "home-direct-warning"},
        {framestest::kRetransfer, nullptr, "home-retransfer-ready"},
        {framestest::kDirect, "off", "home-direct-offline"},
    };
    for (const auto& c : cases) {
        const bool retransfer = c.printer.queue == framestest::kRetransfer.queue;
        nuvemu::Printer& printer = emulatorOf(c.printer).printer();
        if (retransfer) {
            // A ribbon and a film of the Brisca's own (the emulator's YMCKO
            // ribbon is none of its ribbons). The film's label is its type's
            // name, as a ribbon's is.
            ASSERT_EQ(control(c.printer, "ribbon type 1000"), "ok");
            printer.update([](nuvemu::PrinterState& s) {
                s.filmInfo = "type: 2000\nqty: 1000\ncount: 800\nprogress: 80\nlabel: CLEAR\nref: F2A100";
            });
        }
        DeviceHandler& handler = handlerOf(c.printer);
        auto* page = new HomePageCentralWidget(&handler, c.printer.modelName);
        const std::unique_ptr<QWidget> window = mainWindowWith(page);
        if (c.flag != nullptr && std::string(c.flag) == "off") {
            printer.setPowered(false);
        } else if (c.flag != nullptr) {
            ASSERT_TRUE(printer.raiseFlag(c.flag));
        }
        // The defaults first, as the device manager prepares a printer it
        // finds: the ribbon's handler takes the first delivery of each of its
        // settings for their default, and tells the pages of the ribbon once
        // their values and the printer's ribbon have come.
        handler.prepareDevice();
        emit page->AskDeviceOfflineInfos();
        emit page->AskDeviceInfos();
        emit page->AskCleanInfos();
        // The ribbon (and film) the printer reports, as the device manager
        // asks them of a printer it finds.
        for (const GenericInfos::InfosType type :
             {GenericInfos::IT_RibbonInfos, GenericInfos::IT_FilmInfos}) {
            if (InfosHandler* source = handler.getInfosHandlerContainer().getInfosHandler(type)) {
                source->UpdateInfos();
            }
        }
        ASSERT_TRUE(publishStatus(handler) || c.flag != nullptr) << c.name;
        (void)QTest::qWaitFor(
            [&] { return page->isOffline() == (c.flag != nullptr && std::string(c.flag) == "off"); },
            framestest::kHangGuardMs);
        if (c.flag == nullptr) {
            // Asked again while the printer, busy with the handler's other
            // threads, has not answered. Each answer is published (the
            // copies marked stale), and a status after it: the page shows the
            // ribbon once the ribbon's handler tells it, or at that status.
            const auto shown = [&] {
                return page->ribbonCapacity()->text() == numbertext::percent(64) &&
                       (!retransfer || page->retransferFilm()->capacity()->text() == numbertext::percent(80));
            };
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    for (const GenericInfos::InfosType type :
                         {GenericInfos::IT_RibbonInfos, GenericInfos::IT_FilmInfos}) {
                        if (InfosHandler* source = handler.getInfosHandlerContainer().getInfosHandler(type)) {
                            source->setValidData(false);
                            source->UpdateInfos();
                        }
                    }
                    askStatusPublished(handler);
                    return QTest::qWaitFor(shown, 1000);
                },
                framestest::kHangGuardMs))
                << c.name << ": " << page->ribbonCapacity()->text().toStdString();
        }
        QTest::qWait(300);
        keep(c.name, *window);
        if (c.flag == nullptr && c.printer.queue == framestest::kDirect.queue) {
            page->infoButton()->click();
            keep("home-information-details", *page->infoDialog());
            page->infoDialog()->close();
            page->cleanButton()->click();
            keep("home-information-cleaning", *page->infoDialog());
            page->infoDialog()->close();
        }
        printer.setPowered(true);
        if (c.flag != nullptr && std::string(c.flag) != "off") {
            printer.clearFlag(c.flag);
        }
        if (retransfer) {
            printer.update([](nuvemu::PrinterState& s) {
                const nuvemu::PrinterState start;
                s.ribbonInfo = start.ribbonInfo;
                s.filmInfo = start.filmInfo;
            });
        }
    }
}

TEST_F(FramesScreenshotTest, TheToolsPageAndTheTestCardDialogs)
{
    DeviceHandler& handler = handlerOf(framestest::kDirect);
    auto* tools = new ToolsCentralWidget(handler, "Corvel 2");
    const std::unique_ptr<QWidget> window = mainWindowWith(tools);
    LaminationInfos lamination;
    lamination._laminatorCount = 1;
    tools->GetLaminationInfos(lamination);
    DeviceInfos device;
    device._hasScanner = true;
    tools->GetDeviceInfos(device);
    keep("tools-page", *window);

    // The templates' panes are 180 high: a window tall enough to centre
    // the dialog on, and the pointer off the panes, so that only the chosen
    // template shows selected.
    window->setGeometry(100, 30, 1100, 840);
    QCursor::setPos(0, 0);
    WindowedDialog graphicalDialog(window.get(), false, false, false, false);
    auto* graphical = new GraphicalCardWidget(handler);
    GraphicalTestCardSettingInfos choice;
    choice._value = 1;
    graphical->GetGraphicalTestCard(choice);
    graphicalDialog.addWidget(graphical);
    graphicalDialog.resize(895, 360);
    graphicalDialog.display();
    keep("test-card-graphical", graphicalDialog);
    graphicalDialog.close();

    WindowedDialog technicalDialog(window.get(), false, false, false, false);
    technicalDialog.addWidget(new TechnicalCardWidget(handler));
    technicalDialog.resize(540, 216);
    technicalDialog.display();
    keep("test-card-technical", technicalDialog);
    technicalDialog.close();
}

// The tools page with its four panes, each with the Corvel 2's picture of
// its tool: the rewritable pane enabled by the printer's rewrite
// configuration, a laminator and a scanner reported, and the holographic
// pane shown as for the holographic ribbon.
TEST_F(FramesScreenshotTest, TheToolsPageWithItsFourPanes)
{
    DeviceHandler& handler = handlerOf(framestest::kDirect);
    auto* tools = new ToolsCentralWidget(handler, "Corvel 2");
    const std::unique_ptr<QWidget> window = mainWindowWith(tools);
    window->setGeometry(100, 30, 1100, 900);
    // The printer's own answers agree with what the page is handed.
    ASSERT_EQ(control(framestest::kDirect, "raise CFG_SCANNER"), "ok");
    ASSERT_EQ(control(framestest::kDirect, "raise CFG_REWRITE"), "ok");
    const bool rewrite = publishStatusUntil(handler, [&] { return tools->readWritePane()->isEnabled(); });
    ASSERT_TRUE(rewrite);
    LaminationInfos lamination;
    lamination._laminatorCount = 1;
    tools->GetLaminationInfos(lamination);
    DeviceInfos device;
    device._hasScanner = true;
    tools->GetDeviceInfos(device);
    tools->holoPane()->show();
    keep("tools-page-four-panes", *window);
    (void)control(framestest::kDirect, "clear CFG_REWRITE");
    (void)control(framestest::kDirect, "clear CFG_SCANNER");
}

} // namespace

int main(int argc, char** argv)
{
    return nuvtest::screen::runScreenshotProgram(argc, argv,
                                                 {.rootName = "nuvmanager-frames-shots",
                                                  .resourceFolder = NUVMANAGER_RESOURCE_FILE_FOLDER,
                                                  .fontResourceFile = NUVMANAGER_FONT_RESOURCE_FILE,
                                                  .logger = "NuvManager",
                                                  .widgetStyle = "Windows",
                                                  .styleSheet = ManagerEntry::_getAppStyleSheet});
}
