// The "Colors" page on the real device handlers of emulated printers: its
// option following the ribbon (looked at again every 200 ms of the
// manager's clock until one is known), the sections of each side, the back
// tab and the per-side box of a duplex printer, the side choice kept in the
// manager setting and never written back when it arrives, and the firmware
// warning whose link starts the firmware wizard.
#include "GraphicalOptionsPage.h"

#include "BlackAdjustment.h"
#include "ColorAdjustment.h"
#include "ColorsConfig.h"
#include "DeviceConfig.h"
#include "FramesFixture.h"
#include "ManagerTimer.h"
#include "MonochromeAdjustment.h"
#include "NuvCustomAreasWidget.h"
#include "NuvDropDownMenu.h"
#include "NuvQTabWidget.h"
#include "NuvTranslatedControls.h"
#include "RibbonsDisplayer.h"
#include "SettingInfos.h"
#include "ShortPanels.h"
#include "WizardManager.h"

#include "../../Settings/FunctionalWidgets/tests/RibbonChoice.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTabBar>
#include <QTest>

#include <InfosClasses.h>

#include <memory>

namespace {

using namespace std::chrono_literals;
using framestest::kDirect;
using framestest::kHangGuardMs;
using framestest::kRetransfer;

// The tests compare the label with this key itself, so they count on the text being shown
// untranslated.
const char* const kInfoKey = "QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_InfoPanel_Text";
// The %1 at the end is a placeholder of two characters. The firmware test cuts it off and compares
// just the beginning of the shown text.
const char* const kWarningKey = "QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_WarningPanel_Text%1";

// Builds a duplex setting whose value and default are equal and both marked known. In these tests
// 1 makes the page duplex and 0 simplex. The caller owns the object and hands it to the page by
// reference.
std::unique_ptr<DuplexSettingInfos> duplex(int value)
{
    auto infos = std::make_unique<DuplexSettingInfos>();
    infos->_valueKnown = true;
    infos->_defaultKnown = true;
    infos->_enumValue = value;
    infos->_enumDefaultValue = value;
    return infos;
}

// The value is the inverse of the page's box: true means one choice for both sides and leaves the
// per-side box unchecked, false checks it.
std::unique_ptr<Color_GApplyConfigOnBothPanelsSettingInfos> bothPanels(bool value)
{
    auto infos = std::make_unique<Color_GApplyConfigOnBothPanelsSettingInfos>();
    infos->_valueKnown = true;
    infos->_value = value;
    return infos;
}

class GraphicalOptionsPageTest : public framestest::FramesTest
{
protected:
    // This static method hides the base's one of the same name, so the base's must be called by
    // hand. Without that call the suite would have neither emulators nor a cupsd.
    static void SetUpTestSuite()
    {
        // The ribbon table, as the manager loads it at start-up.
        if (DeviceConfig::_ribbons.isEmpty()) {
            // The table is static and outlives a suite, so it is loaded just when an earlier suite
            // of the same process has not filled it.
            DeviceConfig::initRibbonConfig();
        }
        FramesTest::SetUpTestSuite();
    }
    void SetUp() override
    {
        FramesTest::SetUp();
        // The requests are kept statically and would carry over from one test to the next. The
        // firmware test compares the whole list with a single entry, so it has to start empty.
        WizardManager::clearRequests();
    }
};

// Checks what the constructor alone has built: nothing here waits for an answer of the printer.
TEST_F(GraphicalOptionsPageTest, TheBlocksOfACorvel2)
{
    DeviceHandler& handler = handlerOf(kDirect);
    GraphicalOptionsPage page(handler);
    EXPECT_EQ(page.objectName(), "colorsPage");
    EXPECT_EQ(page.pageID(), GenericSettingPage::COLORS_PAGE);
    EXPECT_EQ(page.displayMode(), 1);
    // The type is WARNING_MESSAGE even while the plain information text shows. The firmware test
    // therefore recognises the warning by the link in the text, not by the type.
    EXPECT_EQ(page.messageType(), GenericSettingPage::WARNING_MESSAGE);
    EXPECT_EQ(page.messageLabel()->text(), kInfoKey);
    ASSERT_NE(page.ribbonsDisplayer(), nullptr);
    EXPECT_EQ(page.functionalWidgets().first(), page.ribbonsDisplayer());
    EXPECT_NE(page.frontColorMenu(), nullptr);
    EXPECT_NE(page.backColorMenu(), nullptr);
    // Each side's sections exist exactly with their blocks.
    EXPECT_EQ(page.frontMonochromeMenu() != nullptr, page.frontMonochrome() != nullptr);
    // Both pointers are compared for presence, so a model without the block passes as long as its
    // section is missing too. A section without its block, or the reverse, fails.
    EXPECT_EQ(page.backMonochromeMenu() != nullptr, page.backMonochrome() != nullptr);
    EXPECT_EQ(page.frontBlackMenu() != nullptr, page.frontBlack() != nullptr);
    ASSERT_NE(page.frontMonochrome(), nullptr) << "the Corvel 2 has the monochrome settings";
    ASSERT_NE(page.shortPanels(), nullptr) << "the Corvel 2 has short-panel ribbons";
    EXPECT_EQ(page.perSideCheckBox()->objectName(), "settingsPerSideCheckBox");
    EXPECT_FALSE(page.perSideCheckBox()->isChecked());
    EXPECT_EQ(page.tabs()->objectName(), "colorRectoVersoTabs");
    // Index 0 is the front and index 1 the back; the other tests rely on it when they ask for the
    // visibility of tab 1.
    EXPECT_EQ(page.tabs()->widget(0)->objectName(), "colorsFrontTab");
    EXPECT_EQ(page.tabs()->widget(1)->objectName(), "colorsBackTab");

    // The frame's call opens both colour sections.
    page.toggleDDMColors();
    EXPECT_TRUE(page.frontColorMenu()->isExpanded());
    EXPECT_TRUE(page.backColorMenu()->isExpanded());
}

// One page goes through a table of ribbons, printing modes and displays; a black-only ribbon is
// then checked section by section.
TEST_F(GraphicalOptionsPageTest, TheOptionFollowsTheRibbonAndTheDisplay)
{
    DeviceHandler& handler = handlerOf(kDirect);
    // No flip module in the last status.
    EXPECT_EQ(control(kDirect, "clear CFG_FLIP"), "ok");
    // The emulator's change reaches the handler just with a published status. The page is built
    // after this wait, so it starts on a printer already known to have no flip module.
    ASSERT_TRUE(publishStatusUntil(handler, [&] { return !handler.hasFlip(); }));
    GraphicalOptionsPage page(handler);

    struct Case
    {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing. It picks
        // the ribbon configuration to put in the printer.
        bool (*fits)(const RibbonConfig&);
        bool rw;
        bool advanced;
        bool enabled;
    };
    // The display decides for a black-only ribbon: type 100 is off in the simple display and on in
    // the advanced one. Type 91 stays off even when advanced. Type 0 is on in the simple display,
    // but with rewrite mode on it needs the advanced one.
    const Case cases[] = {
        {"black only, simple", [](const RibbonConfig& c) { return c.getRibbonType() == 100; }, false, false,
         false},
        {"black only, advanced", [](const RibbonConfig& c) { return c.getRibbonType() == 100; }, false, true,
         true},
        {"colour, simple", [](const RibbonConfig& c) { return c.getRibbonType() == 0 && c.isRectoColor(); },
         false, false, true},
        {"holographic", [](const RibbonConfig& c) { return c.getRibbonType() == 91; }, false, true, false},
        {"rewrite, simple", [](const RibbonConfig& c) { return c.getRibbonType() == 0; }, true, false, false},
        {"rewrite, advanced", [](const RibbonConfig& c) { return c.getRibbonType() == 0; }, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The mode is delivered before the ribbon and checked at once, so that a mode not taken is
        // reported as such and not as a wrong option state.
        ribbonchoice::deliverPrintingMode(*handler.getRibbonHandler(), c.rw ? 1 : 0);
        ASSERT_EQ(handler.getRibbonHandler()->isRWMode(), c.rw);
        // Without a fitting ribbon the expected value would mean nothing, so a null result ends
        // the whole test, not just this row.
        ASSERT_NE(ribbonchoice::useConfig(handler, false, c.fits), nullptr);
        // The page is shared by the rows and keeps its display mode, so it is set even where the
        // value is false.
        page.setAdvancedMode(c.advanced);
        EXPECT_EQ(page.isOptionEnabled(), c.enabled);
    }

    // A black-only ribbon in the advanced display: the monochrome sections,
    // no black sections without colour on their side.
    ribbonchoice::deliverPrintingMode(*handler.getRibbonHandler(), 0);
    // The last row left rewrite mode on, hence the mode 0 delivered just before. The first row's
    // predicate is used again to get the same type 100 ribbon.
    ASSERT_NE(ribbonchoice::useConfig(handler, false, cases[0].fits), nullptr);
    page.setAdvancedMode(true);
    EXPECT_TRUE(page.isOptionEnabled());
    // isHidden tells the state set on the section itself. The page is not shown in this test, so
    // isVisible would be false for a section whatever its state.
    EXPECT_FALSE(page.frontMonochromeMenu()->isHidden());
    EXPECT_TRUE(page.frontColorMenu()->isHidden());
    if (page.frontBlackMenu() != nullptr) {
        EXPECT_TRUE(page.frontBlackMenu()->isHidden());
    }
    // The ribbon stays the same here; the change of display alone must turn the option off and
    // hide the section.
    page.setAdvancedMode(false);
    EXPECT_FALSE(page.isOptionEnabled());
    EXPECT_TRUE(page.frontMonochromeMenu()->isHidden());
}

// The clock is moved by hand, so the 200 ms steps take no real time and no look happens between
// them unasked.
TEST_F(GraphicalOptionsPageTest, WithoutARibbonThePageLooksAgainEvery200ms)
{
    DeviceHandler& handler = handlerOf(kDirect);
    // The ribbon is taken away before the page is built, so the page has to start its first look
    // on its own.
    ASSERT_TRUE(ribbonchoice::useNoRibbon(handler));
    GraphicalOptionsPage page(handler);
    EXPECT_FALSE(page.isOptionEnabled());
    ASSERT_TRUE(page.ribbonRetry()->isActive());
    EXPECT_EQ(page.ribbonRetry()->interval(), 200ms);
    // A report while a look is pending keeps one chain.
    emit handler.getRibbonHandler()->onConfigChanged();
    // One look and four refreshes make 5 direct children. A report that started a second chain
    // with a timer of its own would make 6.
    EXPECT_EQ(page.findChildren<ManagerTimer*>(Qt::FindDirectChildrenOnly).size(), 5)
        << "the ribbon's look and the four section refreshes";

    // Still no ribbon: the next look starts the following one.
    clock_.advance(200ms);
    // The macro runs the event loop until the following look is pending. Its limit guards against
    // a hang and is no part of the 200 ms.
    QTRY_VERIFY_WITH_TIMEOUT(page.ribbonRetry()->isActive(), kHangGuardMs);
    EXPECT_FALSE(page.isOptionEnabled());

    // A ribbon becomes known without a report: the next look enables.
    handler.getRibbonHandler()->setRibbonType(nuvara::Ribbon::Type(0));
    clock_.advance(200ms);
    QTRY_VERIFY_WITH_TIMEOUT(page.isOptionEnabled(), kHangGuardMs);
    EXPECT_FALSE(page.ribbonRetry()->isActive()) << "the chain ends once a ribbon is known";
}

// The back tab needs a duplex printer, and the per-side box needs the same panels on both sides as
// well. The three steps go from tab without box, to both, to neither.
TEST_F(GraphicalOptionsPageTest, TheBackTabAndThePerSideBoxOfADuplexPrinter)
{
    DeviceHandler& handler = handlerOf(kDirect);
    GraphicalOptionsPage page(handler);
    // Settings per side are chosen first, because the choice for both sides would hide the back
    // tab whatever the ribbon.
    page.GetColor_GApplyConfigOnBothPanels(*bothPanels(false));
    page.GetDuplex(*duplex(1)); // the first reads the default
    page.GetDuplex(*duplex(1));
    ASSERT_TRUE(page.isDuplex());

    // Different panels on the two sides: the back tab, no box.
    ASSERT_NE(ribbonchoice::useConfig(handler, true,
                                      [](const RibbonConfig& c) {
                                          return c.getRectoLabel(false) == "YMCKO" &&
                                                 c.getVersoLabel(false) == "KO";
                                      }),
              nullptr);
    // YMCKO on the front and KO on the back differ, so one choice cannot serve both sides and the
    // box stays away.
    EXPECT_TRUE(page.tabs()->isTabVisible(1));
    EXPECT_TRUE(page.perSideCheckBox()->isHidden());

    // The same panels: the box too.
    ASSERT_NE(ribbonchoice::useConfig(handler, true,
                                      [](const RibbonConfig& c) {
                                          return c.getRectoLabel(false) == "YMCKO" &&
                                                 c.getVersoLabel(false) == "YMCKO";
                                      }),
              nullptr);
    // With YMCKO on both sides the labels match, which is what brings the box in.
    EXPECT_TRUE(page.hasSamePanels());
    EXPECT_FALSE(page.perSideCheckBox()->isHidden());

    // A simplex printer: neither.
    page.GetDuplex(*duplex(0));
    // The ribbon still has the same panels on both sides, so the duplex value alone accounts for
    // the change.
    EXPECT_FALSE(page.tabs()->isTabVisible(1));
    EXPECT_TRUE(page.perSideCheckBox()->isHidden());
}

// Toggles the box as an operator would and follows the effects: the setting written, the back tab,
// and the side of the front blocks.
TEST_F(GraphicalOptionsPageTest, ThePerSideBoxWritesTheChoiceAndLinksTheFrontBlocks)
{
    DeviceHandler& handler = handlerOf(kDirect);
    GraphicalOptionsPage page(handler);
    ASSERT_NE(page.frontMonochrome(), nullptr);
    QList<bool> written;
    QObject::connect(&page, &ConnectedQWidget::SetColor_GApplyConfigOnBothPanels, &page,
                     [&written](const NuvVariant& v) { written << v.toBool(); });
    page.GetColor_GApplyConfigOnBothPanels(*bothPanels(false));
    // The box must start checked: setChecked signals just a change of state, so the first step,
    // which unchecks it, would otherwise write nothing.
    ASSERT_TRUE(page.perSideCheckBox()->isChecked());
    // Writes count from here on. That a delivery writes nothing is the subject of the next test.
    written.clear();

    const struct
    {
        bool on;
        bool write;
        // Side 2 is expected while the front blocks serve both sides, side 0 while they serve the
        // front alone.
        int frontSide;
    } steps[] = {{false, true, 2}, {true, false, 0}, {false, true, 2}};
    // Unchecking writes true, hides the back tab and puts the front blocks on side 2; checking
    // writes false, shows the tab and gives side 0. The third step repeats the first, so the
    // stored choice ends as true with the box unchecked.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.on);
        page.perSideCheckBox()->setChecked(s.on);
        // Comparing with a list of one entry also catches a toggle that writes twice.
        EXPECT_EQ(written, QList<bool>{s.write});
        written.clear();
        EXPECT_EQ(page.tabs()->isTabVisible(1), s.on);
        EXPECT_EQ(page.tabs()->isTabEnabled(1), s.on);
        // isVisibleTo asks whether the bar would show if the page did, which works although the
        // page itself is not shown.
        EXPECT_EQ(page.tabs()->tabBar()->isVisibleTo(&page), s.on);
        EXPECT_EQ(page.frontMonochrome()->side(), s.frontSide);
        EXPECT_EQ(page.frontColors()->adjustmentBlock()->side(), s.frontSide);
        if (page.frontBlack() != nullptr) {
            EXPECT_EQ(page.frontBlack()->side(), s.frontSide);
        }
    }

    // The manager setting keeps the last choice: the real handler delivers
    // it back, which writes nothing.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            // The last step wrote true, and true stands for an unchecked box, the state looked for
            // after the answer.
            emit page.AskColor_GApplyConfigOnBothPanels();
            QCoreApplication::processEvents();
            return !page.perSideCheckBox()->isChecked();
        }(),
        kHangGuardMs);
    // A delivery that was written back would have left an entry here, since the list was emptied
    // after the last step.
    EXPECT_TRUE(written.isEmpty());
}

// Runs both values on a fresh page, so neither starts from the state the other left.
TEST_F(GraphicalOptionsPageTest, TheArrivingChoiceSetsTheSidesWithoutWriting)
{
    const struct
    {
        bool bothPanels;
        bool checked;
        int frontSide;
    } cases[] = {{true, false, 2}, {false, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bothPanels);
        // handlerOf makes a new handler at each call and keeps it until the test ends. The page is
        // local to the round and is destroyed before its handler, as the fixture requires.
        DeviceHandler& handler = handlerOf(kDirect);
        GraphicalOptionsPage page(handler);
        ASSERT_NE(page.frontMonochrome(), nullptr);
        int writes = 0;
        for (ConnectedQWidget* source :
             {static_cast<ConnectedQWidget*>(&page), static_cast<ConnectedQWidget*>(page.frontMonochrome()),
              static_cast<ConnectedQWidget*>(page.frontColors())}) {
            // Connecting the setters in this list on the page and on two front blocks counts a
            // write of another setting too, not just of the side choice.
            for (auto set : ConnectedQWidget::_setSettingFunc) {
                QObject::connect(source, set, &page, [&writes](const NuvVariant&) { ++writes; });
            }
        }
        // Delivered true, the box is unchecked and the front blocks go to side 2; delivered false,
        // it is checked and they go to side 0.
        page.GetColor_GApplyConfigOnBothPanels(*bothPanels(c.bothPanels));
        EXPECT_EQ(page.perSideCheckBox()->isChecked(), c.checked);
        EXPECT_EQ(page.frontMonochrome()->side(), c.frontSide) << "the front blocks follow the choice";
        EXPECT_EQ(page.frontColors()->adjustmentBlock()->side(), c.frontSide);
        EXPECT_EQ(page.tabs()->isTabVisible(1), c.checked);
        // The same choice again changes nothing.
        page.GetColor_GApplyConfigOnBothPanels(*bothPanels(c.bothPanels));
        EXPECT_EQ(page.frontMonochrome()->side(), c.frontSide);
        // Covers both deliveries: the first, which may change the box, and the repeated one.
        EXPECT_EQ(writes, 0) << "a delivered choice writes nothing";
    }
}

// First takes the whole way from the emulated printer to the page, then delivers further versions
// straight to the page, and last tries a model the warning does not concern.
TEST_F(GraphicalOptionsPageTest, TheFirmwareWarningAndItsLink)
{
    DeviceHandler& brisca = handlerOf(kRetransfer);
    // The warning depends on colour presets, as the Corvel 2 at the end shows, so without them
    // this part would prove nothing.
    ASSERT_TRUE(brisca.hasColorPresets());
    GraphicalOptionsPage page(brisca);

    // The printer answers its firmware version through the real handler.
    emulatorOf(kRetransfer).printer().update([](nuvemu::PrinterState& s) { s.firmwareVersion = "4.0.6.11"; });
    emit page.AskDeviceInfos();
    // The answer comes from the printer through the handler, so it has to be awaited. The link
    // appears in the warning alone and marks its arrival.
    QTRY_VERIFY_WITH_TIMEOUT(page.messageLabel()->text().contains(QStringLiteral("<a")), kHangGuardMs);
    EXPECT_TRUE(page.messageLabel()->text().startsWith(QString::fromLatin1(kWarningKey).chopped(2)))
        << page.messageLabel()->text().toStdString();
    EXPECT_TRUE(page.messageLabel()->text().contains(QStringLiteral("GEN_here")));
    EXPECT_EQ(page.messageType(), GenericSettingPage::WARNING_MESSAGE);
    // Whatever the link, the firmware wizard starts.
    emit page.messageLabel()->linkActivated(QStringLiteral("anything"));
    // The list must hold exactly one request, so a link that starts the wizard twice fails as
    // well.
    EXPECT_EQ(WizardManager::requests(), QList<int>{WizardManager::PrinterFirmwareUpdate});
    // Fixes the number itself, so that reordering the enumeration does not go unnoticed.
    EXPECT_EQ(WizardManager::PrinterFirmwareUpdate, 1);

    const struct
    {
        const char* version;
        bool warning;
    } cases[] = {{"4.0.6.12", false}, {"4.0.5.99", true}, {"5.1.14", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        auto infos = std::make_unique<DeviceInfos>();
        infos->_firmwareVersion = QString::fromLatin1(c.version);
        // The rows share one page, so the warning must go, come back and go again.
        page.GetDeviceInfos(*infos);
        EXPECT_EQ(page.messageLabel()->text().contains(QStringLiteral("<a")), c.warning);
        if (!c.warning) {
            EXPECT_EQ(page.messageLabel()->text(), kInfoKey);
        }
    }

    // A printer without colour presets keeps its text.
    DeviceHandler& corvel = handlerOf(kDirect);
    ASSERT_FALSE(corvel.hasColorPresets());
    GraphicalOptionsPage other(corvel);
    auto old = std::make_unique<DeviceInfos>();
    old->_firmwareVersion = QStringLiteral("4.0.6.11");
    other.GetDeviceInfos(*old);
    EXPECT_EQ(other.messageLabel()->text(), kInfoKey);
}

// The orientation is delivered twice from one object, first incomplete and then complete, so the
// missing default alone explains why the first is refused.
TEST_F(GraphicalOptionsPageTest, APortraitOrientationTurnsTheBlackAreasDesigners)
{
    DeviceHandler& handler = handlerOf(kDirect);
    GraphicalOptionsPage page(handler);
    // The checks below follow these pointers, so a model without the blocks skips the test instead
    // of crashing it.
    if (page.frontBlack() == nullptr || page.backBlack() == nullptr) {
        GTEST_SKIP() << "the Corvel 2 builds no black blocks";
    }
    auto orientation = std::make_unique<IGRegionOrientationSettingInfos>();
    orientation->_enumValue = 1;
    // Without its default the value is not taken.
    orientation->_valueKnown = true;
    page.GetIGRegionOrientation(*orientation);
    EXPECT_FALSE(page.frontBlack()->textAreasInput()->isAlreadyRotated());
    orientation->_defaultKnown = true;
    page.GetIGRegionOrientation(*orientation);
    // Both the blocks and their text area inputs must turn, on both sides.
    EXPECT_TRUE(page.frontBlack()->isAreasRotated());
    EXPECT_TRUE(page.backBlack()->isAreasRotated());
    EXPECT_TRUE(page.frontBlack()->textAreasInput()->isAlreadyRotated());
    EXPECT_TRUE(page.backBlack()->textAreasInput()->isAlreadyRotated());
}

} // namespace
