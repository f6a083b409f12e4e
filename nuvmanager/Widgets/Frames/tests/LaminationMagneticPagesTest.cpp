// The lamination and magnetic encoding pages on the printers' real device
// handlers: the blocks each page holds, when the pages are offered, the
// lamination modules' tabs and the waiting dialog of the lamination page
// (widgets offscreen).
#include "LaminationPage.h"
#include "MagneticEncodingPage.h"

#include "Coercivity.h"
#include "FramesFixture.h"
#include "FunctionalWidget.h"
#include "LaminationEdit.h"
#include "LaminationInfo.h"
#include "LaminationLinks.h"
#include "LaminationParameters.h"
#include "LaminationSettings.h"
#include "MagTrackSettings.h"
#include "NuvQTabWidget.h"
#include "SettingInfos.h"
#include "TimerLooks.h"

#include <nuvcommon/NuvProgressWidget.h>
#include <nuvcommon/WindowedDialog.h>

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTreeWidget>

#include <InfosClasses.h>

#include <functional>

namespace {

using framestest::FramesTest;
using framestest::kDirect;
using framestest::kHangGuardMs;
using framestest::kRetransfer;
using namespace std::chrono_literals;
using P = GenericSettingPage;

QStringList kinds(const P& page)
{
    QStringList names;
    for (const FunctionalWidget* block : page.functionalWidgets()) {
        names << block->metaObject()->className();
    }
    return names;
}

class MagneticEncodingPageTest : public FramesTest
{
protected:
    void TearDown() override
    {
        (void)emulatorOf(kDirect).printer().raiseFlag("CFG_MAGNETIC");
        FramesTest::TearDown();
    }
};

TEST_F(MagneticEncodingPageTest, ThePageHoldsTheTrackAndCoercivityBlocks)
{
    DeviceHandler& handler = handlerOf(kDirect);
    MagneticEncodingPage page(handler);
    EXPECT_EQ(page.pageID(), P::MAGNETIC_PAGE);
    EXPECT_FALSE(page.isOptionEnabled()) << "absent until the device infos report the encoder";
    EXPECT_EQ(page.displayMode(), 0) << "advanced display only";
    EXPECT_EQ(page.pageMessage(), nullptr);
    EXPECT_EQ(page.titleLabel()->text(), QCoreApplication::translate("GenericSettingPage", "Magnetic"));
    EXPECT_EQ(kinds(page), (QStringList{"MagTrackSettings", "Coercivity"}));
    ASSERT_NE(page.magTrackSettings(), nullptr);
    ASSERT_NE(page.coercivity(), nullptr);
    for (const FunctionalWidget* block : page.functionalWidgets()) {
        EXPECT_EQ(block->parent(), page.scrollContent());
    }
}

// Absent in the simple display whatever the printer; in the advanced display
// present exactly while the device infos report a magnetic encoder.
TEST_F(MagneticEncodingPageTest, OfferedInTheAdvancedDisplayWhileTheEncoderIsReported)
{
    DeviceHandler& handler = handlerOf(kDirect);
    QTreeWidget tree;
    auto* entry = new QTreeWidgetItem(&tree);
    MagneticEncodingPage page(handler);
    page.setTocItem(entry);
    page.setAdvancedMode(true);
    EXPECT_TRUE(page.isHidden()) << "no encoder reported yet";
    EXPECT_TRUE(entry->isHidden());

    emit page.AskDeviceInfos();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.isOptionEnabled(); }, kHangGuardMs));
    EXPECT_FALSE(page.isHidden());
    EXPECT_FALSE(entry->isHidden());
    EXPECT_FALSE(page.magTrackSettings()->isHidden());
    EXPECT_FALSE(page.coercivity()->isHidden());

    page.setAdvancedMode(false);
    EXPECT_TRUE(page.isHidden());
    EXPECT_TRUE(entry->isHidden());
    page.setAdvancedMode(true);
    EXPECT_FALSE(page.isHidden());

    // The encoder taken out: the page and its entry go, in both displays.
    ASSERT_TRUE(emulatorOf(kDirect).printer().clearFlag("CFG_MAGNETIC"));
    emit page.AskDeviceInfos();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !page.isOptionEnabled(); }, kHangGuardMs));
    EXPECT_TRUE(page.isHidden());
    EXPECT_TRUE(entry->isHidden());
    page.setAdvancedMode(false);
    EXPECT_TRUE(page.isHidden());

    // Every delivery counts, the first one included.
    DeviceInfos infos;
    infos._hasMagEnc = true;
    page.GetDeviceInfos(infos);
    EXPECT_TRUE(page.isOptionEnabled());
    EXPECT_TRUE(page.isHidden()) << "simple display";
}

class LaminationPageTest : public FramesTest
{
protected:
    void TearDown() override
    {
        for (const framestest::PrinterOf& printer : {kDirect, kRetransfer, framestest::kCardFormats}) {
            (void)emulatorOf(printer).printer().clearFlag("CFG_LAMINATOR");
            (void)emulatorOf(printer).printer().clearFlag("CFG_LAMINATION_MODULE_2");
        }
        FramesTest::TearDown();
    }
    static std::vector<std::string> moduleWrites(const framestest::PrinterOf& printer)
    {
        std::vector<std::string> found;
        for (const std::string& command : emulatorOf(printer).printer().commands()) {
            if (command.rfind("Clam;", 0) == 0 && command.find(";P") != std::string::npos) {
                found.push_back(command);
            }
        }
        return found;
    }
    static QStringList tabKinds(const LaminationPage& page, int tab)
    {
        QStringList names;
        const auto* scroll = qobject_cast<const QScrollArea*>(page.tabWidget()->widget(tab));
        if (scroll == nullptr || scroll->widget() == nullptr) {
            return names;
        }
        QLayout* column = scroll->widget()->layout();
        for (int i = 0; i < column->count(); ++i) {
            if (QWidget* widget = column->itemAt(i)->widget()) {
                names << widget->metaObject()->className();
            }
        }
        return names;
    }
    static void deliverModules(LaminationPage& page, int modules)
    {
        LaminationInfos infos;
        infos._laminatorCount = modules;
        page.GetLaminationInfos(infos);
    }
    // A waiting dialog on display.
    static bool waiting(const LaminationPage& page)
    {
        return page.printingDialog() != nullptr && page.printingDialog()->isVisible();
    }
    // The manager's clock moved on; the dialog's timer has looked at it.
    void pass(std::chrono::milliseconds by)
    {
        clock_.advance(by);
        devicetest::letTimersLook();
    }
};

TEST_F(LaminationPageTest, EachModuleHasItsTabOfBlocksAndBuildingSendsNothing)
{
    emulatorOf(kDirect).printer().clearRecord();
    DeviceHandler& handler = handlerOf(kDirect);
    LaminationPage page(handler);
    EXPECT_EQ(page.pageID(), P::LAMINATION_PAGE);
    EXPECT_FALSE(page.isOptionEnabled()) << "absent until a module is reported";
    EXPECT_EQ(page.displayMode(), 1);
    EXPECT_EQ(page.pageMessage(), nullptr);
    EXPECT_EQ(page.titleLabel()->text(), QCoreApplication::translate("GenericSettingPage", "Lamination"));
    EXPECT_EQ(kinds(page), (QStringList{"Lamination1Info", "Lamination1Parameters", "Lamination1Settings",
                                        "LaminationLinks", "Lamination2Info", "Lamination2Parameters",
                                        "Lamination2Settings", "LaminationLinks"}));
    ASSERT_EQ(page.tabWidget()->count(), 2);
    EXPECT_EQ(page.tabWidget()->tabText(0), "Lamination module 1");
    EXPECT_EQ(page.tabWidget()->tabText(1), "Lamination module 2");
    EXPECT_TRUE(page.tabWidget()->tabBarAutoHide());
    EXPECT_FALSE(page.tabWidget()->tabsClosable());
    EXPECT_EQ(tabKinds(page, 0), (QStringList{"Lamination1Info", "Lamination1Settings",
                                              "Lamination1Parameters", "LaminationLinks"}));
    EXPECT_EQ(tabKinds(page, 1), (QStringList{"Lamination2Info", "Lamination2Settings",
                                              "Lamination2Parameters", "LaminationLinks"}));
    EXPECT_EQ(page.lamination1Links()->module(), 1);
    EXPECT_EQ(page.lamination2Links()->module(), 2);
    QCoreApplication::processEvents();
    EXPECT_TRUE(moduleWrites(kDirect).empty()) << "building the page sends nothing";
}

// The page follows the modules the printer reports: none hides the tabs,
// the page and its entry; one shows only the first module's tab; two both.
TEST_F(LaminationPageTest, TheReportedModulesShowTheirTabs)
{
    DeviceHandler& handler = handlerOf(kDirect);
    QTreeWidget tree;
    auto* entry = new QTreeWidgetItem(&tree);
    LaminationPage page(handler);
    page.setTocItem(entry);
    page.setAdvancedMode(false);
    EXPECT_TRUE(page.isHidden());

    emit page.AskLaminationInfos();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.tabWidget()->isHidden(); }, kHangGuardMs));
    EXPECT_EQ(page.laminatorCount(), 0);
    EXPECT_FALSE(page.tabWidget()->isEnabled());
    EXPECT_TRUE(page.isHidden());
    EXPECT_TRUE(entry->isHidden());

    ASSERT_TRUE(emulatorOf(kDirect).printer().raiseFlag("CFG_LAMINATOR"));
    emit page.AskLaminationInfos();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.laminatorCount() == 1; }, kHangGuardMs));
    EXPECT_TRUE(page.isOptionEnabled());
    EXPECT_FALSE(page.isHidden());
    EXPECT_FALSE(entry->isHidden());
    EXPECT_FALSE(page.tabWidget()->isHidden());
    EXPECT_TRUE(page.tabWidget()->isEnabled());
    EXPECT_TRUE(page.tabWidget()->isTabVisible(0));
    EXPECT_TRUE(page.tabWidget()->isTabEnabled(0));
    EXPECT_FALSE(page.tabWidget()->isTabVisible(1)) << "the second module's tab exists, hidden";
    EXPECT_FALSE(page.tabWidget()->isTabEnabled(1));

    ASSERT_TRUE(emulatorOf(kDirect).printer().raiseFlag("CFG_LAMINATION_MODULE_2"));
    emit page.AskLaminationInfos();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.laminatorCount() == 2; }, kHangGuardMs));
    EXPECT_TRUE(page.tabWidget()->isTabVisible(1));
    EXPECT_TRUE(page.tabWidget()->isTabEnabled(1));

    // Any other count changes nothing further.
    deliverModules(page, 3);
    EXPECT_TRUE(page.tabWidget()->isTabVisible(1));
    EXPECT_TRUE(page.isOptionEnabled());
    deliverModules(page, 0);
    EXPECT_TRUE(page.isHidden());
    EXPECT_TRUE(entry->isHidden());
}

// Rewritable-card printing hides the page whatever the modules; the first
// printing mode delivery is judged by the setting's default.
TEST_F(LaminationPageTest, RewritablePrintingHidesThePage)
{
    DeviceHandler& handler = handlerOf(kDirect);
    LaminationPage page(handler);
    page.setAdvancedMode(false);
    deliverModules(page, 1);
    ASSERT_FALSE(page.isHidden());
    const auto mode = [](int value, int defaultValue) {
        auto infos = std::make_unique<GPrintingModeSettingInfos>();
        infos->_enumValue = value;
        infos->_enumDefaultValue = defaultValue;
        infos->_valueKnown = true;
        infos->_defaultKnown = true;
        return infos;
    };
    const struct
    {
        int value;
        int defaultValue;
        bool hidden;
    } deliveries[] = {{1, 0, false}, {1, 0, true}, {0, 1, false}, {1, 1, true}};
    for (const auto& d : deliveries) {
        page.GetGPrintingMode(*mode(d.value, d.defaultValue));
        EXPECT_EQ(page.isHidden(), d.hidden) << d.value << " " << d.defaultValue;
        EXPECT_EQ(page.rewritableMode(), d.hidden);
    }
    // Ribbon printing again: offered again.
    page.GetGPrintingMode(*mode(0, 0));
    EXPECT_FALSE(page.isHidden());
    // No module: hidden in ribbon printing too.
    deliverModules(page, 0);
    EXPECT_TRUE(page.isHidden());
}

// A laminator newly shown by the status asks the lamination and device
// infos and refreshes the lamination settings; one no longer shown only
// asks; a printer that is off disables the page.
TEST_F(LaminationPageTest, TheStatusLaminatorAndPowerState)
{
    DeviceHandler& handler = handlerOf(kDirect);
    LaminationPage page(handler);
    QStringList asked;
    QObject::connect(&page, &ConnectedQWidget::AskLaminationInfos, &page,
                     [&] { asked << "LaminationInfos"; });
    QObject::connect(&page, &ConnectedQWidget::AskDeviceInfos, &page, [&] { asked << "DeviceInfos"; });
    QObject::connect(&handler, &DeviceHandler::onRefreshLaminationSettings, &page,
                     [&] { asked << "refresh"; });
    // The statuses the printer's handler publishes, as the page gets them.
    StatusInfos lastStatus;
    QObject::connect(handler.getInfosHandlerContainer().getInfosHandler(GenericInfos::IT_StatusInfos),
                     &InfosHandler::newInfos, &page,
                     [&](const GenericInfos& infos) { lastStatus.recopy(infos); });

    ASSERT_TRUE(publishStatus(handler));
    EXPECT_TRUE(asked.isEmpty()) << "no laminator, none before";
    EXPECT_TRUE(page.isEnabled());
    StatusInfos withoutLaminator;
    withoutLaminator.recopy(lastStatus);
    ASSERT_FALSE(withoutLaminator.hasLam());

    ASSERT_TRUE(emulatorOf(kDirect).printer().raiseFlag("CFG_LAMINATOR"));
    ASSERT_TRUE(publishStatusUntil(handler, [&] { return !asked.isEmpty(); }));
    EXPECT_EQ(asked, (QStringList{"LaminationInfos", "DeviceInfos", "refresh"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.hasLaminator(); }, kHangGuardMs));
    // The same status again, then the printer's status from before the
    // laminator.
    ASSERT_TRUE(lastStatus.hasLam());
    asked.clear();
    page.GetStatusInfos(lastStatus);
    EXPECT_TRUE(asked.isEmpty()) << "a laminator already known";
    page.GetStatusInfos(withoutLaminator);
    EXPECT_EQ(asked, (QStringList{"LaminationInfos", "DeviceInfos"})) << "no refresh";

    StatusInfos off;
    off._majorState = 0;
    page.GetStatusInfos(off);
    EXPECT_FALSE(page.isEnabled());
    StatusInfos on;
    on._majorState = 1;
    page.GetStatusInfos(on);
    EXPECT_TRUE(page.isEnabled());
}

// On the displayed page, the first block value of a reported module opens
// the waiting dialog and the value that completes the last module closes
// it; later values open nothing. A page not displayed never opens it.
TEST_F(LaminationPageTest, TheWaitingDialogLastsUntilTheModulesValuesCame)
{
    ASSERT_TRUE(emulatorOf(kDirect).printer().raiseFlag("CFG_LAMINATOR"));
    DeviceHandler& handler = handlerOf(kDirect);
    LaminationPage hidden(handler);
    LaminationPage page(handler);
    page.setIsActive(true);
    for (LaminationPage* each : {&hidden, &page}) {
        deliverModules(*each, 1);
    }
    EXPECT_FALSE(waiting(page)) << "nothing opens it by itself";

    // Seen after the page's own handling of each block value.
    bool opened = false;
    for (FunctionalWidget* block : page.functionalWidgets()) {
        if (auto* info = qobject_cast<LaminationInfo*>(block)) {
            QObject::connect(info, &LaminationInfo::settingLam1Initialized, &page,
                             [&] { opened = opened || waiting(page); });
        } else if (auto* settings = qobject_cast<LaminationSettings*>(block)) {
            QObject::connect(settings, &LaminationSettings::settingLam1Initialized, &page,
                             [&] { opened = opened || waiting(page); });
        } else if (auto* parameters = qobject_cast<LaminationParameters*>(block)) {
            QObject::connect(parameters, &LaminationParameters::settingLam1Initialized, &page,
                             [&] { opened = opened || waiting(page); });
        }
    }
    handler.refreshLaminationSettings();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return page.lamination1Info()->isSettingsInit() && page.lamination1Settings()->isSettingsInit() &&
                   page.lamination1Parameters()->isSettingsInit();
        },
        kHangGuardMs));
    EXPECT_TRUE(opened);
    EXPECT_EQ(page.printingDialog(), nullptr) << "closed by the completing value";
    EXPECT_EQ(hidden.printingDialog(), nullptr) << "a page not displayed never waits";

    page.checkSettingsInitialized();
    handler.refreshLaminationSettings();
    QTest::qWait(100);
    EXPECT_EQ(page.printingDialog(), nullptr) << "a complete module stays complete";

    // The second module reported: its blocks have no values yet.
    deliverModules(page, 2);
    page.checkSettingsInitialized();
    EXPECT_TRUE(waiting(page));
    deliverModules(page, 0);
    page.checkSettingsInitialized();
    EXPECT_EQ(page.printingDialog(), nullptr) << "no module, no wait";
}

// A second module fitted while the page shows the first: once the values
// are asked again, every value of both modules' blocks comes (also those the
// printer refused while the module was missing and that equal the module's
// start values), so the dialog closes with them, before its time-out.
TEST_F(LaminationPageTest, ASecondModuleFittedLaterGetsEveryValue)
{
    nuvemu::Printer& printer = emulatorOf(kDirect).printer();
    ASSERT_TRUE(printer.raiseFlag("CFG_LAMINATOR"));
    DeviceHandler& handler = handlerOf(kDirect);
    LaminationPage page(handler);
    page.setIsActive(true);
    const auto showModules = [&](int modules) {
        emit page.AskLaminationInfos();
        ASSERT_TRUE(QTest::qWaitFor([&] { return page.laminatorCount() == modules; }, kHangGuardMs));
        handler.refreshLaminationSettings();
    };
    const auto moduleComplete = [&](int module) {
        return module == 1 ? page.lamination1Info()->isSettingsInit() &&
                                 page.lamination1Settings()->isSettingsInit() &&
                                 page.lamination1Parameters()->isSettingsInit()
                           : page.lamination2Info()->isSettingsInit() &&
                                 page.lamination2Settings()->isSettingsInit() &&
                                 page.lamination2Parameters()->isSettingsInit();
    };
    showModules(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return moduleComplete(1); }, kHangGuardMs));
    ASSERT_EQ(page.printingDialog(), nullptr);

    ASSERT_TRUE(printer.raiseFlag("CFG_LAMINATION_MODULE_2"));
    showModules(2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return moduleComplete(2); }, kHangGuardMs));
    EXPECT_EQ(page.printingDialog(), nullptr) << "closed by the last value";
    EXPECT_FALSE(page.waitGivenUp());
}

// A value that never comes: the dialog closes once the request time-out has
// passed on the manager's clock, and the page opens no further wait.
TEST_F(LaminationPageTest, TheWaitingDialogClosesAfterTheRequestTimeOut)
{
    DeviceHandler& handler = handlerOf(kDirect);
    LaminationPage page(handler);
    page.setIsActive(true);
    deliverModules(page, 1);
    auto film = std::make_unique<LaminationRibbonType1SettingInfos>();
    film->_enumValue = 500;
    film->_enumDefaultValue = 500;
    film->_valueKnown = true;
    film->_defaultKnown = true;
    page.lamination1Info()->GetLaminationRibbonType1(*film);
    ASSERT_TRUE(waiting(page));
    EXPECT_EQ(LaminationPage::kWaitTimeout, 30000ms);

    pass(29999ms);
    EXPECT_TRUE(waiting(page));
    pass(1ms);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.printingDialog() == nullptr; }, kHangGuardMs));

    page.lamination1Info()->GetLaminationRibbonType1(*film);
    EXPECT_EQ(page.printingDialog(), nullptr) << "the wait was given up";
}

// The operator cancels the wait: the dialog closes and, while the values are
// still missing, no other opens; a new round of the lamination values, or
// other modules reported, may wait again.
TEST_F(LaminationPageTest, TheOperatorCancelsTheWaitUntilTheNextRoundOfValues)
{
    DeviceHandler& handler = handlerOf(kDirect);
    LaminationPage page(handler);
    page.setIsActive(true);
    deliverModules(page, 1);
    auto film = std::make_unique<LaminationRibbonType1SettingInfos>();
    film->_enumValue = 500;
    film->_valueKnown = true;
    const auto aValue = [&] { page.lamination1Info()->GetLaminationRibbonType1(*film); };
    aValue();
    ASSERT_TRUE(waiting(page));
    const QList<QPushButton*> buttons = page.printingProgress()->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons.first()->text(), "Cancel");
    buttons.first()->click();
    EXPECT_EQ(page.printingDialog(), nullptr);
    EXPECT_TRUE(page.waitGivenUp());
    aValue();
    EXPECT_EQ(page.printingDialog(), nullptr) << "the values still missing open no wait";

    const struct
    {
        const char* name;
        std::function<void()> newRound;
    } rounds[] = {
        {"the values asked again", [&] { handler.refreshLaminationSettings(); }},
        {"a second module reported", [&] { deliverModules(page, 2); }},
    };
    for (const auto& round : rounds) {
        SCOPED_TRACE(round.name);
        round.newRound();
        EXPECT_FALSE(page.waitGivenUp());
        aValue();
        ASSERT_TRUE(waiting(page));
        // Given up again, here by the time-out.
        pass(LaminationPage::kWaitTimeout);
        ASSERT_TRUE(QTest::qWaitFor([&] { return page.printingDialog() == nullptr; }, kHangGuardMs));
        EXPECT_TRUE(page.waitGivenUp());
    }
}

// A model whose module has only the parameters block (the Jarvo Flex): the
// wait counts that block alone, so its values close the dialog.
TEST_F(LaminationPageTest, TheWaitCountsOnlyTheBlocksBuilt)
{
    ASSERT_TRUE(emulatorOf(framestest::kCardFormats).printer().raiseFlag("CFG_LAMINATOR"));
    DeviceHandler& handler = handlerOf(framestest::kCardFormats);
    LaminationPage page(handler);
    ASSERT_EQ(kinds(page), (QStringList{"Lamination1Parameters", "LaminationLinks", "Lamination2Parameters",
                                        "LaminationLinks"}));
    page.setIsActive(true);
    deliverModules(page, 1);
    bool opened = false;
    QObject::connect(page.lamination1Parameters(), &LaminationParameters::settingLam1Initialized, &page,
                     [&] { opened = opened || waiting(page); });
    LaminationAsynchronousSettingInfos parallel;
    parallel._valueKnown = true;
    page.lamination1Parameters()->GetLaminationAsynchronous(parallel);
    EXPECT_TRUE(opened) << "the block's first value";
    EXPECT_TRUE(waiting(page));
    LaminationRibbonPos1SettingInfos position;
    position._value = 5;
    position._valueKnown = true;
    page.lamination1Parameters()->GetLaminationRibbonPos1(position);
    ASSERT_TRUE(page.lamination1Parameters()->isSettingsInit());
    EXPECT_EQ(page.printingDialog(), nullptr) << "the only block of the module has its values";
}

} // namespace
