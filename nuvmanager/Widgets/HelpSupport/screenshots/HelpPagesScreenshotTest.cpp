// A printer's help page tree on a real X server (Xvfb at 1440x900, the Qt xcb
// platform), on the emulated printers' real device handlers, grabbed into
// PNG files of the artefact folder (NUVMANAGER_SCREENSHOT_DIR) for a person
// to look at: every page of a full printer with the support tools on and
// off, the product tabs, the status view with flags on, a running update
// check and the supervision states. Without Xvfb the tests are skipped,
// except in CI, where they fail.
#include "BlockingTasks.h"
#include "FramesFixture.h"
#include "GlobalTranslator.h"
#include "HelpPageTree.h"
#include "HelpPages.h"
#include "HelpTestSupport.h"
#include "ManagerEntry.h"
#include "NuvQTabWidget.h"
#include "OffsetSettingsWidget.h"
#include "PrinterSupervision.h"
#include "ProductInfo.h"
#include "SettingInfos.h"

#include "DeviceConfig.h"
#include "InfosClasses.h"

#include <nuvcommon/PathManager.h>
#include <nuvcore/Clock.h>

#include <nuvtest/Files.h>
#include <nuvtest/ScreenshotProgram.h>

#include <QLabel>
#include <QPushButton>
#include <QThreadPool>
#include <QTreeWidget>

#include <filesystem>

namespace {

using framestest::kDirect;

class HelpPagesScreenshotTest : public framestest::FramesTest
{
protected:
    static void SetUpTestSuite()
    {
        FramesTest::SetUpTestSuite();
        DeviceConfig::initRibbonConfig();
    }
    void SetUp() override
    {
        NUVTEST_SCREEN_NEEDS_XVFB();
        FramesTest::SetUp();
        GlobalTranslator::changeLanguage(
            GlobalTranslator::getLanguage(nuvtest::screen::language(), LangEnglish), true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        helptest::setStandardInstallation(true);
        // A full printer: LCD, magnetic encoder and a laminator.
        for (const char* line : {"raise CFG_LCD", "raise CFG_MAGNETIC", "module fit 1"}) {
            ASSERT_EQ(control(kDirect, line), "ok") << line;
        }
        // The LCD panel's own versions: its firmware and its installed resources.
        emulatorOf(kDirect).printer().setReply("Clcd;Rfv", "0112");
        emulatorOf(kDirect).printer().setReply("Clcd;Rbmp", "CORVEL_1.05");
    }
    void TearDown() override
    {
        for (const char* line : {"clear CFG_LCD", "clear CFG_MAGNETIC", "module remove 1"}) {
            (void)control(kDirect, line);
        }
        emulatorOf(kDirect).printer().removeCommand("Clcd;Rfv");
        emulatorOf(kDirect).printer().removeCommand("Clcd;Rbmp");
        emulatorOf(kDirect).printer().closeCover();
        blockingTaskPool().waitForDone();
        FramesTest::TearDown();
    }

    // The printer's help page tree, shown, with its infos delivered.
    std::unique_ptr<HelpPageTree> shownTree(DeviceHandler& handler)
    {
        auto tree = std::make_unique<HelpPageTree>(handler, "Front desk", nullptr);
        tree->setGeometry(60, 40, 1280, 820);
        tree->show();
        handler.getInfosHandlerContainer().getInfosHandler(GenericInfos::IT_DeviceInfos)->UpdateInfos();
        handler.getInfosHandlerContainer().getInfosHandler(GenericInfos::IT_LaminationInfos)->UpdateInfos();
        EXPECT_TRUE(publishStatus(handler));
        // The discovery record, as the device manager's searches hand it to
        // the printer's pages (again once the first detection marked it for
        // a fresh reading): the product page names the model from it.
        DeviceOfflineInfos record;
        (void)record.genericRecopy(handler.getDeviceOfflineInfos());
        handler.setDeviceOfflineInfos(record);
        handler.getInfosHandlerContainer()
            .getInfosHandler(GenericInfos::IT_DeviceOfflineInfos)
            ->UpdateInfos();
        QTest::qWait(200);
        return tree;
    }
    static void tell(HelpPageTree& tree, bool supportTools)
    {
        DisplaySupportToolsSettingInfos setting;
        setting._value = supportTools;
        tree.GetDisplaySupportTools(setting);
    }
    static void show(HelpPageTree& tree, HelpPageTree::Entry entry)
    {
        emit tree.tree()->itemClicked(tree.entry(entry), 0);
        tree.tree()->setCurrentItem(tree.entry(entry));
    }
    static void keep(const QString& name, QWidget& window)
    {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 20000)) << name.toStdString();
        QTest::qWait(100);
        nuvtest::screen::keep(QStringLiteral(NUVMANAGER_SCREENSHOT_DIR), name, window);
    }
};

TEST_F(HelpPagesScreenshotTest, EveryPageWithTheSupportToolsOnAndOff)
{
    DeviceHandler& handler = handlerOf(kDirect);
    const std::unique_ptr<HelpPageTree> tree = shownTree(handler);
    const std::pair<HelpPageTree::Entry, const char*> entries[] = {
        {HelpPageTree::DocumentationEntry, "documentation"},
        {HelpPageTree::PrinterEntry, "product"},
        {HelpPageTree::SoftwareVersionsEntry, "software-versions"},
        {HelpPageTree::ContactEntry, "contact"},
        {HelpPageTree::CleaningEntry, "cleaning"},
        {HelpPageTree::PrintHeadEntry, "print-head"},
        {HelpPageTree::PrintingTestsEntry, "printing-tests"},
        {HelpPageTree::EncodingTestsEntry, "encoding-tests"},
        {HelpPageTree::PrinterComEntry, "printer-communication"},
        {HelpPageTree::PrinterStatusEntry, "printer-status"},
        {HelpPageTree::MechanicalTestsEntry, "mechanical-tests"},
        {HelpPageTree::OffsetEntry, "offset"},
        {HelpPageTree::PrnViewerEntry, "prn-viewer"},
        {HelpPageTree::EventLogEntry, "event-log"},
    };
    for (const bool supportTools : {true, false}) {
        tell(*tree, supportTools);
        for (const auto& [entry, name] : entries) {
            if (tree->entry(entry) == nullptr || tree->entry(entry)->isHidden()) {
                continue;
            }
            show(*tree, entry);
            if (entry == HelpPageTree::OffsetEntry) {
                // The card shows the values once the printer's answers to
                // both reads have come.
                const auto* offsets = tree->shownPage()->findChild<OffsetSettingsWidget*>();
                ASSERT_NE(offsets, nullptr);
                ASSERT_TRUE(QTest::qWaitFor(
                    [&] {
                        const OffsetSettingsWidget::Values values = offsets->currentValues();
                        return offsets->valuePicture() != nullptr && values.x != -1 &&
                               (!handler.hasPrintAreaLines() || values.nl != -1);
                    },
                    framestest::kHangGuardMs));
            }
            keep(QStringLiteral("help-page-%1-%2").arg(name, supportTools ? "tools-on" : "tools-off"), *tree);
        }
    }
}

TEST_F(HelpPagesScreenshotTest, TheProductTabs)
{
    DeviceHandler& handler = handlerOf(kDirect);
    const std::unique_ptr<HelpPageTree> tree = shownTree(handler);
    show(*tree, HelpPageTree::PrinterEntry);
    auto* page = qobject_cast<PrinterProductInfoPage*>(tree->shownPage());
    ASSERT_NE(page, nullptr);
    // The ribbon the printer reports, as the device manager asks it of a
    // printer it finds (again while the busy printer has not answered): its
    // tab shows the emulator's YMCKO ribbon.
    const auto shown = [&] {
        const auto* ribbon = page->findChild<RibbonProductInfo*>();
        const auto* code =
            ribbon != nullptr ? ribbon->findChild<QLabel*>(QStringLiteral("ribbonCodeText")) : nullptr;
        return code != nullptr && code->text() == "R5F008";
    };
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            handler.getInfosHandlerContainer().getInfosHandler(GenericInfos::IT_RibbonInfos)->UpdateInfos();
            return QTest::qWaitFor(shown, 1000);
        },
        framestest::kHangGuardMs));
    for (int tab = 0; tab < PrinterProductInfoPage::TabCount; ++tab) {
        if (!page->tabs()->isTabVisible(tab)) {
            continue;
        }
        page->tabs()->setCurrentIndex(tab);
        keep(QStringLiteral("help-page-product-tab-%1").arg(tab), *tree);
    }
}

TEST_F(HelpPagesScreenshotTest, TheStatusViewWithFlagsOn)
{
    DeviceHandler& handler = handlerOf(kDirect);
    const std::unique_ptr<HelpPageTree> tree = shownTree(handler);
    tell(*tree, true);
    show(*tree, HelpPageTree::PrinterStatusEntry);
    emulatorOf(kDirect).printer().openCover();
    ASSERT_TRUE(publishStatus(handler));
    QTest::qWait(200);
    keep("help-page-printer-status-cover-open", *tree);
}

TEST_F(HelpPagesScreenshotTest, ARunningUpdateCheck)
{
    // Real pauses: the check waits while the picture is taken.
    helptest::RealTime realTime;
    DeviceHandler& handler = handlerOf(kDirect);
    handler.updateServiceRunning(true);
    std::unique_ptr<HelpPageTree> tree = shownTree(handler);
    show(*tree, HelpPageTree::SoftwareVersionsEntry);
    auto* update = tree->findChild<QPushButton*>("updateBtn");
    ASSERT_NE(update, nullptr);
    update->click();
    keep("help-page-software-versions-checking", *tree);
    // Destroying the page ends the wait.
    tree.reset();
    blockingTaskPool().waitForDone();
}

TEST_F(HelpPagesScreenshotTest, TheSupervisionStates)
{
    DeviceHandler& handler = handlerOf(kDirect);
    const std::unique_ptr<HelpPageTree> tree = shownTree(handler);
    tell(*tree, true);
    show(*tree, HelpPageTree::PrinterComEntry);
    auto* supervision = tree->findChild<PrinterSupervision*>();
    ASSERT_NE(supervision, nullptr);
    const struct
    {
        bool running;
        bool managed;
        const char* name;
    } states[] = {
        {false, false, "help-page-supervision-stopped"},
        {true, false, "help-page-supervision-running-not-managed"},
        {true, true, "help-page-supervision-running-managed"},
    };
    for (const auto& s : states) {
        handler.updateServiceRunning(s.running);
        DeviceOfflineInfos record;
        record._isSupervised = s.managed;
        supervision->GetDeviceOfflineInfos(record);
        QTest::qWait(200);
        keep(s.name, *tree);
    }
}

} // namespace

int main(int argc, char** argv)
{
    return nuvtest::screen::runScreenshotProgram(argc, argv,
                                                 {.rootName = "nuvmanager-help-shots",
                                                  .resourceFolder = NUVMANAGER_RESOURCE_FILE_FOLDER,
                                                  .fontResourceFile = NUVMANAGER_FONT_RESOURCE_FILE,
                                                  .logger = "NuvManager",
                                                  .widgetStyle = "Windows",
                                                  .styleSheet = ManagerEntry::_getAppStyleSheet});
}
