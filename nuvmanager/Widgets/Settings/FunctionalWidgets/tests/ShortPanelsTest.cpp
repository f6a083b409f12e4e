// The short panels block on the real device handlers of emulated printers:
// shown only for a short-panel ribbon in the advanced display (and looking
// again every 200 ms of the manager's clock while no ribbon is known), the
// modes of the model, the first-dot row of the custom mode, the printer's
// values shown without being written and the typed shift sent once settled.
#include "ShortPanels.h"

#include "ClockedSpinBox.h"
#include "DeviceConfig.h"
#include "EmulatedPrinterSet.h"
#include "ManagerTimer.h"
#include "NuvMultiButtonWidget.h"
#include "NuvTranslatedControls.h"
#include "RibbonChoice.h"
#include "SettingInfos.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QPushButton>
#include <QTest>

#include <InfosClasses.h>

#include <memory>

namespace {

using namespace std::chrono_literals;
using blockstest::kBrisca;
using blockstest::kCorvel2;
using blockstest::kHangGuardMs;
using blockstest::kJarvoFlex;
using blockstest::kKiosk;
using blockstest::kQtx200;
using blockstest::SentSettings;

// The enum value doubles as the id of the mode's button: 0 is automatic, 1 customized and 2
// disabled.
std::unique_ptr<GShortPanelManagementSettingInfos> mode(int value)
{
    auto infos = std::make_unique<GShortPanelManagementSettingInfos>();
    infos->_valueKnown = true;
    infos->_enumValue = value;
    return infos;
}

// The shift travels as text, so a delivery can hold something that is no number; the shift test
// uses this for its edge cases.
std::unique_ptr<IShortPanelShiftSettingInfos> shift(const QString& text)
{
    auto infos = std::make_unique<IShortPanelShiftSettingInfos>();
    infos->_valueKnown = true;
    infos->_value = text;
    return infos;
}

class ShortPanelsTest : public blockstest::EmulatedPrinterSet
{
protected:
    static void SetUpTestSuite()
    {
        // The ribbon table, as the manager loads it at start-up.
        if (DeviceConfig::_ribbons.isEmpty()) {
            // The table is static and outlives a suite, so it is loaded only when still empty. It
            // has to be there before the base class sets up the printers.
            DeviceConfig::initRibbonConfig();
        }
        EmulatedPrinterSet::SetUpTestSuite();
    }
    static bool firstDotShown(const ShortPanels& block)
    {
        // isHidden() reads a widget's own flag, so this works on a block that was never put on a
        // shown page, where isVisible() would be false throughout. A row shown in part counts as
        // not shown.
        return !block.firstDotLabel()->isHidden() && !block.shiftSpinBox()->isHidden() &&
               !block.pixelsLabel()->isHidden();
    }
    static const RibbonConfig* useShort(DeviceHandler& handler, bool isShort)
    {
        // Puts a ribbon of the wanted kind on the handler and returns its configuration, or null
        // if the choice fails; a test that depends on the ribbon asserts on the result.
        return ribbonchoice::useConfig(handler, false,
                                       [isShort](const RibbonConfig& c) { return c.isShort() == isShort; });
    }
};

TEST_F(ShortPanelsTest, TheModesOfTheModelWithTheirTexts)
{
    const QMap<int, const char*> expected = {{0, "Automatic"}, {1, "Customized"}, {2, "Disabled"}};
    // The sizes are compared first because the loop walks the expected keys alone and would not
    // notice an additional mode.
    ASSERT_EQ(ShortPanels::trad_shortPanelModes.size(), expected.size());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        // The texts are C strings, so their characters are compared and not their addresses. A
        // missing key yields a null pointer, which fails here.
        EXPECT_STREQ(ShortPanels::trad_shortPanelModes.value(it.key()), it.value()) << it.key();
    }
    const QMap<GenericInfos::InfosType, int> requested = {
        {GenericInfos::IT_GShortPanelManagementSettingInfos, 7},
        {GenericInfos::IT_IShortPanelShiftSettingInfos, 7}};
    EXPECT_EQ(ShortPanels::_requestedSettings, requested);

    DeviceHandler& handler = handlerOf(kCorvel2);
    ShortPanels block(handler, nullptr);
    QStringList texts;
    QList<int> ids;
    for (QPushButton* button : block.modeButtons()->buttons()) {
        texts << button->text();
        ids << block.modeButtons()->buttonGroup()->id(button);
    }
    // The ids have to equal the enum values, since a clicked button's id is what gets written:
    // button 1 sends SetGShortPanelManagement(1).
    EXPECT_EQ(ids, (QList<int>{0, 1, 2}));
    EXPECT_EQ(texts, (QStringList{"Automatic", "Customized", "Disabled"}));
    // The title key, in the block's context (its English text comes with
    // the translations).
    EXPECT_EQ(block.titleSection()->findChild<QLabel*>()->text(),
              QCoreApplication::translate(
                  "ShortPanels", "KVD2_Manager_PrinterSettings_Printing_Colors_ShortPanelSettingsTitle"));
    EXPECT_EQ(block.displayLevel(), 1);
}

TEST_F(ShortPanelsTest, APrinterWithoutTheSettingGetsAnEmptyBlock)
{
    int seen = 0;
    for (const blockstest::PrinterKind& kind : {kCorvel2, kKiosk, kBrisca, kJarvoFlex, kQtx200}) {
        DeviceHandler& handler = handlerOf(kind);
        if (handler.isSettingSupported(GenericInfos::IT_GShortPanelManagementSettingInfos)) {
            continue;
        }
        // Counts the printers really checked. Without the final test on it, the loop would pass
        // with no check at all if the emulated printers all had the setting.
        ++seen;
        SCOPED_TRACE(kind.typeName);
        ShortPanels block(handler, nullptr);
        // On such a printer the mode buttons and the spin box are null, while the title section
        // exists. The deliveries that follow must therefore get through without touching those
        // controls; running to the end is the check.
        EXPECT_EQ(block.modeButtons(), nullptr);
        EXPECT_EQ(block.shiftSpinBox(), nullptr);
        EXPECT_NE(block.titleSection(), nullptr);
        // The printer's values and the ribbon reach nothing.
        block.GetGShortPanelManagement(*mode(1));
        block.GetIShortPanelShift(*shift("12"));
        block.setFirstColoredpixelVisibility(1);
        useShort(handler, true);
    }
    EXPECT_GT(seen, 0) << "one of the emulated printers lacks the setting";
}

TEST_F(ShortPanelsTest, ShownForAShortPanelRibbonInTheAdvancedDisplayOnly)
{
    DeviceHandler& handler = handlerOf(kCorvel2);
    QWidget page;
    auto* block = new ShortPanels(handler, &page);
    page.show();
    // The four combinations of ribbon and display mode: the block shows for a short-panel ribbon
    // together with the advanced display and stays hidden when either is missing.
    const struct
    {
        bool isShort;
        bool advanced;
        bool shown;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}, {false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "short " << c.isShort << " advanced " << c.advanced);
        ASSERT_NE(useShort(handler, c.isShort), nullptr);
        block->uiAdvancedDisplay(c.advanced);
        EXPECT_EQ(block->isVisible(), c.shown);
        // The ribbon's report decides again with the same result.
        emit handler.getRibbonHandler()->onConfigChanged();
        EXPECT_EQ(block->isVisible(), c.shown);
    }
}

TEST_F(ShortPanelsTest, WithoutARibbonTheBlockLooksAgainEvery200ms)
{
    DeviceHandler& handler = handlerOf(kCorvel2);
    QWidget page;
    auto* block = new ShortPanels(handler, &page);
    page.show();
    block->uiAdvancedDisplay(true);
    // The handler is left without a ribbon first; the report sent next makes the block decide,
    // find none and start its retry timer.
    ASSERT_TRUE(ribbonchoice::useNoRibbon(handler));
    emit handler.getRibbonHandler()->onConfigChanged();
    EXPECT_FALSE(block->isVisible());
    ASSERT_TRUE(block->ribbonRetry()->isActive());
    EXPECT_EQ(block->ribbonRetry()->interval(), 200ms);
    // Another report while a look is pending keeps one chain.
    emit handler.getRibbonHandler()->onConfigChanged();
    // A second timer would start a second chain of looks. Counting direct children leaves out
    // timers that belong to nested widgets.
    EXPECT_EQ(block->findChildren<ManagerTimer*>(Qt::FindDirectChildrenOnly).size(), 1);

    // A short ribbon becomes known without a report: the next look shows it.
    RibbonHandler& ribbons = *handler.getRibbonHandler();
    ribbons.setRibbonType(nuvara::Ribbon::Type(3));
    // These two checks make sure that the chosen type has a configuration and is a short one;
    // otherwise the wait below would fail for a reason unrelated to the retry.
    ASSERT_NE(ribbons.getCurrentRibbonConfig(), nullptr);
    ASSERT_TRUE(ribbons.getCurrentRibbonConfig()->isShort());
    // The clock moves by hand, by exactly one interval, so the test needs no real 200 ms. The wait
    // that follows lets the event loop deliver the timeout.
    clock_.advance(200ms);
    QTRY_VERIFY_WITH_TIMEOUT(block->isVisible(), kHangGuardMs);
    EXPECT_FALSE(block->ribbonRetry()->isActive()) << "the chain ends once a ribbon is known";
}

TEST_F(ShortPanelsTest, TheModeAndTheFirstDotRow)
{
    DeviceHandler& handler = handlerOf(kCorvel2);
    ShortPanels block(handler, nullptr);
    SentSettings sent;
    sent.watch(block);
    EXPECT_FALSE(firstDotShown(block)) << "no mode yet";

    // The printer's mode is shown, never written.
    const struct
    {
        int mode;
        bool row;
    } received[] = {{1, true}, {0, false}, {2, false}, {1, true}};
    // Mode 1 comes first and last, so the row has to appear, go away and come back. The mode is
    // read from the button group, which a delivery must update without a write.
    for (const auto& r : received) {
        block.GetGShortPanelManagement(*mode(r.mode));
        EXPECT_EQ(block.modeButtons()->buttonGroup()->checkedId(), r.mode);
        EXPECT_EQ(firstDotShown(block), r.row) << r.mode;
    }
    EXPECT_TRUE(sent.take().isEmpty());

    // The operator's mode is written at once.
    const struct
    {
        int mode;
        bool row;
        QString sent;
    } clicked[] = {{0, false, "SetGShortPanelManagement(0)"},
                   {1, true, "SetGShortPanelManagement(1)"},
                   {2, false, "SetGShortPanelManagement(2)"}};
    // The last delivered mode was 1, so starting with 0 makes each of the three clicks a real
    // change of the checked button.
    for (const auto& c : clicked) {
        block.modeButtons()->buttonGroup()->button(c.mode)->click();
        EXPECT_EQ(sent.take(), QStringList{c.sent});
        EXPECT_EQ(firstDotShown(block), c.row) << c.mode;
    }
}

TEST_F(ShortPanelsTest, TheShiftShownFromItsTextAndSentOnceSettled)
{
    DeviceHandler& handler = handlerOf(kCorvel2);
    ShortPanels block(handler, nullptr);
    SentSettings sent;
    sent.watch(block);
    // Text that doesn't convert shows as 0: "abc", the empty text, and 99999999999, which is
    // beyond a 32-bit int. The valid 1200 after them shows that the block recovers from a bad
    // value.
    const struct
    {
        const char* text;
        int shown;
    } cases[] = {{"42", 42}, {"abc", 0}, {"", 0}, {"1200", 1200}, {"99999999999", 0}, {"7", 7}};
    for (const auto& c : cases) {
        block.GetIShortPanelShift(*shift(QString::fromLatin1(c.text)));
        EXPECT_EQ(block.shiftSpinBox()->value(), c.shown) << c.text;
    }
    // The accessor returns a base type, and the cast is unchecked: it relies on the block creating
    // a ClockedSpinBox, whose timer the test needs.
    auto* spin = static_cast<ClockedSpinBox*>(block.shiftSpinBox());
    EXPECT_FALSE(spin->settleTimer()->isActive()) << "a value from the printer settles nothing";
    EXPECT_TRUE(sent.take().isEmpty());

    // 5 then 50 within a second: only 50, 1000 ms after the last change.
    spin->setValue(5);
    clock_.advance(500ms);
    // The second change restarts the delay. With 5 at 0 ms and 50 at 500 ms, the sending is due at
    // 1500 ms: at 1499 ms nothing may have gone out, and 1 ms later 50 is sent once.
    spin->setValue(50);
    clock_.advance(999ms);
    // Pending events are processed so that a timer that fired too early would have its effect
    // before the check.
    QCoreApplication::processEvents();
    EXPECT_TRUE(sent.take().isEmpty());
    clock_.advance(1ms);
    // An inactive timer means that the delay has run out and the value is settled; the sent list
    // is read after that, not before.
    QTRY_VERIFY_WITH_TIMEOUT(!spin->settleTimer()->isActive(), kHangGuardMs);
    EXPECT_EQ(sent.take(), QStringList{"SetIShortPanelShift(50)"});
}

} // namespace
