// The print speed block: the rows a printer gets, the pre-loading switch and
// the output tray (its one automatic write, seen by the emulated printer),
// the printing mode and monochrome speed rows following the ribbon in force
// and the rewrite mode, and what the operator's changes send, through the
// printers' real device handlers.
#include "GraphicalProcessing.h"

#include "DeviceConfig.h"
#include "EmulatedPrinterSet.h"
#include "GlobalTranslator.h"
#include "InfosHandler.h"
#include "NuvHelpWidgets.h"
#include "NuvMultiButtonWidget.h"
#include "NuvSliderWidget.h"
#include "NuvTranslatedControls.h"
#include "RibbonConfig.h"
#include "RibbonHandler.h"
#include "SettingInfos.h"

#include <nuvemu/ControlChannel.h>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include <InfosClasses.h>

#include <memory>

namespace {

using blockstest::kCorvel2;
using blockstest::kHangGuardMs;
using blockstest::SentSettings;

// Collects the help bubble's texts, one entry per label in the bubble's order. The tests compare
// the result with a list of one string, so a help text split over two labels fails even when its
// words are right.
QStringList helpLinesOf(const NuvHelpWidget& help)
{
    QStringList lines;
    for (const NuvQLabel* label : help.helpIcon()->bubble()->body()->labels()) {
        lines << label->text();
    }
    return lines;
}

// Builds a tray delivery as it would come from the printer, with value and default equal and both
// marked known. The tests dereference the returned pointer in the call itself, so the object lives
// only until that statement ends.
std::unique_ptr<GOutputTraySettingInfos> tray(int value)
{
    auto infos = std::make_unique<GOutputTraySettingInfos>();
    infos->_enumValue = value;
    infos->_enumDefaultValue = value;
    infos->_valueKnown = true;
    infos->_defaultKnown = true;
    return infos;
}

// Marks only the value as known; the default stays as constructed, unlike in tray().
std::unique_ptr<GCardPreloadingSettingInfos> preloading(bool on)
{
    auto infos = std::make_unique<GCardPreloadingSettingInfos>();
    infos->_value = on;
    infos->_valueKnown = true;
    return infos;
}

// For settings that carry a plain number in _value, such as the speed mode and the monochrome
// speed; the tray above uses _enumValue instead.
template <typename Infos>
std::unique_ptr<Infos> intValue(int value)
{
    auto infos = std::make_unique<Infos>();
    infos->_value = value;
    infos->_valueKnown = true;
    return infos;
}

TEST(GraphicalProcessingTables, TheRequestedSettingsAndThePrintingModeRibbons)
{
    using G = GenericInfos;
    // The whole map is compared, so a setting added, dropped or requested with another number
    // fails here.
    EXPECT_EQ(GraphicalProcessing::_requestedSettings, (QMap<G::InfosType, int>{
                                                           {G::IT_StatusInfos, 1},
                                                           {G::IT_GOutputTraySettingInfos, 1},
                                                           {G::IT_SpeedModeSettingInfos, 7},
                                                           {G::IT_GCardPreloadingSettingInfos, 7},
                                                           {G::IT_IGMonochromeSpeedSettingInfos, 15},
                                                       }));
    // The lists are compared element by element, so the order of the types counts as well as their
    // presence.
    EXPECT_EQ(GraphicalProcessing::_printingModeRibbons,
              (QList<int>{0, 3, 4, 5, 10, 13, 1000, 1001, 1002, 1004, 1005, 1100}));
    // Types that must stay out of the list. 100 and 91 return in the ribbon test below, where they
    // hide the printing mode, and -1 is what ribbonInForce() gives without a configuration.
    for (const int type : {9, 1003, 1, 91, 100, -1}) {
        EXPECT_FALSE(GraphicalProcessing::_printingModeRibbons.contains(type)) << type;
    }
}

// Fixture for the block on the real device handlers. Its helpers change the ribbon inside the
// Corvel 2's emulator and then poll the handler until it has read the change, because the handler
// learns of it only by asking.
class GraphicalProcessingTest : public blockstest::EmulatedPrinterSet
{
protected:
    static void SetUpTestSuite()
    {
        EmulatedPrinterSet::SetUpTestSuite();
        // The table is static and may already have been filled by another suite of the same
        // program, so it is loaded only when empty.
        if (DeviceConfig::_ribbons.isEmpty()) {
            DeviceConfig::initRibbonConfig();
        }
    }
    void SetUp() override
    {
        EmulatedPrinterSet::SetUp();
        // The tests compare literal English texts, so the language is set before a test body
        // builds its block.
        GlobalTranslator::changeLanguage(LangEnglish, true);
    }
    // Puts ribbon type 0 back while the emulated printer is still set up, so that a type chosen by
    // one test is not left behind; the reply is ignored.
    void TearDown() override
    {
        (void)control("ribbon type 0");
        EmulatedPrinterSet::TearDown();
    }

    static nuvemu::Printer& printer() { return emulatorOf(kCorvel2).printer(); }
    // Runs one control line directly on the emulator's printer object, without going through the
    // device handler, and returns the reply text, which is "ok" on success.
    static std::string control(const std::string& line)
    {
        return nuvemu::ControlChannel::execute(printer(), line);
    }
    // Asks for the ribbon again and again until done() holds. Each round sends one request and
    // then handles events for up to a second so that the answer can arrive; one request may not be
    // enough. The guard is checked between rounds, so a failing wait can overrun it by about a
    // second.
    template <typename Done>
    static bool askRibbonUntil(DeviceHandler& handler, Done done)
    {
        InfosHandler* ribbon =
            handler.getInfosHandlerContainer().getInfosHandler(GenericInfos::IT_RibbonInfos);
        return QTest::qWaitFor(
            [&] {
                ribbon->UpdateInfos();
                return QTest::qWaitFor(done, 1000);
            },
            kHangGuardMs);
    }
    // Puts the emulator's ribbon in force on the handler. The handler
    // announces a configuration change only from one known ribbon to
    // another (the pages look again every 200 ms meanwhile): once the
    // ribbon is in force the announcement is made as it would be then.
    static bool ribbonInForceAnnounced(DeviceHandler& handler, int type)
    {
        // The emulator is changed first, and the handler is asked only if the command was
        // accepted; a refused type fails at once instead of waiting for the whole guard time.
        if (control("ribbon type " + std::to_string(type)) != "ok" ||
            !askRibbonUntil(handler, [&] { return ribbonInForce(handler) == type; })) {
            return false;
        }
        // A block has to exist before this call, since a signal emitted earlier is lost to it. The
        // tests check the rows right after the return.
        emit handler.getRibbonHandler()->onConfigChanged();
        return true;
    }
    // Gives -1 when the handler has no configuration yet, which equals none of the types the tests
    // wait for.
    static int ribbonInForce(DeviceHandler& handler)
    {
        const RibbonConfig* config = handler.getRibbonHandler()->getCurrentRibbonConfig();
        return config != nullptr ? static_cast<int>(config->getRibbonType()) : -1;
    }
};

TEST_F(GraphicalProcessingTest, TheRowsOfTheCorvel2)
{
    DeviceHandler& corvel = handlerOf(kCorvel2);
    GraphicalProcessing block(corvel, nullptr);
    EXPECT_EQ(block.displayLevel(), 0);
    // These are assertions rather than expectations because the pointers are dereferenced below.
    ASSERT_NE(block.titleSection(), nullptr);
    ASSERT_NE(block.printingModeRow(), nullptr);
    ASSERT_NE(block.preloadingRow(), nullptr);
    ASSERT_NE(block.monochromeSpeedRow(), nullptr);

    EXPECT_EQ(block.printingModeButtons()->objectName(), "printingModeMultiButton");
    // The button ids are the values of the setting: 0 is Standard and 1 is Fast, as
    // SetSpeedMode(0) shows further down.
    EXPECT_EQ(block.printingModeButtons()->buttonGroup()->button(0)->text(), "Standard");
    EXPECT_EQ(block.printingModeButtons()->buttonGroup()->button(1)->text(), "Fast");
    EXPECT_EQ(block.printingModeHelp()->helpIcon()->iconLabel()->objectName(), "printModeHelpInfo");
    EXPECT_EQ(
        helpLinesOf(*block.printingModeHelp()),
        QStringList{"Optimises card production flow:\n- Standard: Good balance between printing time and "
                    "quality (default setting).\n- Fast: Reduced and optimised printing time, but potential "
                    "impact on printing quality."});
    EXPECT_EQ(block.printingModeLabel()->text(), "Printing mode");

    EXPECT_EQ(block.preloadingCheckBox()->objectName(), "cardPreLoadCheckBox");
    EXPECT_EQ(block.preloadingCheckBox()->text(), "Enable automatic card preloading");
    EXPECT_EQ(block.preloadingLabel()->text(), "Card pre-loading");
    EXPECT_EQ(block.preloadingHelp()->helpIcon()->iconLabel()->objectName(), "cardPreLoadHelpInfo");
    EXPECT_EQ(
        helpLinesOf(*block.preloadingHelp()),
        QStringList{"Optimises printing time by pre-loading cards in the printer once the previous one is "
                    "printed."});

    EXPECT_EQ(block.monochromeSpeedSlider()->objectName(), "monochromePrintSpeedSlider");
    EXPECT_EQ(helpLinesOf(*block.monochromeSpeedHelp()),
              QStringList{"Optimises printing time by adjusting print speed (monochrome ribbons only)."});
    // The model's range and default.
    EXPECT_EQ(block.monochromeSpeedSlider()->slider()->minimum(), 1);
    EXPECT_EQ(block.monochromeSpeedSlider()->slider()->maximum(), 10);
    EXPECT_EQ(block.monochromeSpeedSlider()->getValue(), 10);

    // In the simple display the pre-loading and monochrome rows are hidden.
    block.uiAdvancedDisplay(false);
    // isHidden() is used because the block itself is never shown here: isVisible() would be false
    // for every row, whatever the block decided.
    EXPECT_TRUE(block.preloadingRow()->isHidden());
    EXPECT_TRUE(block.monochromeSpeedRow()->isHidden());
    EXPECT_FALSE(block.printingModeRow()->isHidden());
    block.uiAdvancedDisplay(true);
    EXPECT_FALSE(block.preloadingRow()->isHidden());
    // The advanced display alone does not bring this row back; it also needs a monochrome ribbon
    // in force.
    EXPECT_TRUE(block.monochromeSpeedRow()->isHidden()) << "no monochrome ribbon known";
    EXPECT_FALSE(block.titleSection()->isHidden());
}

TEST_F(GraphicalProcessingTest, PreloadingFollowsTheOutputTrayAndOnlyThatWrites)
{
    DeviceHandler& corvel = handlerOf(kCorvel2);
    GraphicalProcessing block(corvel, nullptr);
    // Cuts all of the block's outgoing signals off from the handler, so no request is answered
    // with a real value between the hand-made deliveries and no write reaches the emulator. It has
    // to come before watch(), whose own connections it would also remove.
    QObject::disconnect(&block, nullptr, nullptr, nullptr);
    SentSettings sent;
    sent.watch(block);
    QCheckBox& box = *block.preloadingCheckBox();

    block.GetGOutputTray(*tray(2));
    block.GetGCardPreloading(*preloading(true));
    EXPECT_TRUE(box.isChecked());
    EXPECT_TRUE(box.isEnabled());
    EXPECT_TRUE(sent.take().isEmpty()) << "a value from the printer sends nothing";

    // HOPPER while pre-loading is on: switched off on the printer, once.
    block.GetGOutputTray(*tray(1));
    EXPECT_FALSE(box.isChecked());
    EXPECT_FALSE(box.isEnabled());
    EXPECT_FALSE(block.preloadingLabel()->isEnabled());
    EXPECT_EQ(sent.take(), QStringList{"SetGCardPreloading(0)"});
    // The same tray again sends nothing, because the box is already off: the write depends on
    // pre-loading being on, not on the tray value alone.
    block.GetGOutputTray(*tray(1));
    EXPECT_TRUE(sent.take().isEmpty());
    // Back to REAR: enabled again, still off.
    block.GetGOutputTray(*tray(2));
    EXPECT_TRUE(box.isEnabled());
    EXPECT_TRUE(block.preloadingLabel()->isEnabled());
    EXPECT_FALSE(box.isChecked());
    EXPECT_TRUE(sent.take().isEmpty());

    // The operator's switch: the check state.
    box.click();
    // The value sent is Qt's check state, so on is 2 (Qt::Checked) and not 1, while off is 0.
    EXPECT_EQ(sent.take(), QStringList{"SetGCardPreloading(2)"});
    box.click();
    EXPECT_EQ(sent.take(), QStringList{"SetGCardPreloading(0)"});
}

// Here the block keeps its connections to the handler, so its writes travel to the emulated
// printer and can be read back from there.
TEST_F(GraphicalProcessingTest, EndToEndANonRearTraySwitchesPreloadingOffInThePrintersSettings)
{
    DeviceHandler& corvel = handlerOf(kCorvel2);
    GraphicalProcessing block(corvel, nullptr);
    // A second block reads the printer's settings back.
    GraphicalProcessing reader(corvel, nullptr);
    // Sends a new request through the reader and waits until its box shows the expected state, so
    // the check rests on the printer's answer and not on the box of the block that wrote.
    const auto readBack = [&](bool on) {
        emit reader.AskGCardPreloading();
        return QTest::qWaitFor([&] { return reader.preloadingCheckBox()->isChecked() == on; }, kHangGuardMs);
    };
    block.GetGOutputTray(*tray(2));
    block.preloadingCheckBox()->click();
    ASSERT_TRUE(readBack(true)) << "the checked state is pre-loading on";

    // The reader is given the REAR tray, and only the other block gets tray 1, so the reader's box
    // can go off only through the value it reads back.
    reader.GetGOutputTray(*tray(2));
    block.GetGOutputTray(*tray(1));
    EXPECT_FALSE(block.preloadingCheckBox()->isChecked());
    // The reader's box was on after the first read, so seeing it off requires a fresh answer from
    // the printer.
    ASSERT_TRUE(readBack(false));
    EXPECT_TRUE(reader.preloadingCheckBox()->isEnabled()) << "the reader got no tray: it changed nothing";
}

TEST_F(GraphicalProcessingTest, PrintingModeAndSpeedShowThePrintersValuesAndSendTheOperators)
{
    DeviceHandler& corvel = handlerOf(kCorvel2);
    GraphicalProcessing block(corvel, nullptr);
    QObject::disconnect(&block, nullptr, nullptr, nullptr);
    SentSettings sent;
    sent.watch(block);

    block.GetSpeedMode(*intValue<SpeedModeSettingInfos>(1));
    EXPECT_EQ(block.printingModeButtons()->buttonGroup()->checkedId(), 1);
    block.GetIGMonochromeSpeed(*intValue<IGMonochromeSpeedSettingInfos>(4));
    EXPECT_EQ(block.monochromeSpeedSlider()->getValue(), 4);
    EXPECT_TRUE(sent.take().isEmpty());

    // Fast was checked by the delivery above, so clicking Standard is a real change of the
    // operator's.
    block.printingModeButtons()->buttonGroup()->button(0)->click();
    EXPECT_EQ(sent.take(), QStringList{"SetSpeedMode(0)"});
    // The slider reports the operator's value once it settled.
    block.monochromeSpeedSlider()->spinBox()->setValue(7);
    // Looks at the list itself, since take() would empty it at each poll and lose the text before
    // the comparison.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sent.sent.isEmpty(); }, kHangGuardMs));
    EXPECT_EQ(sent.take(), QStringList{"SetIGMonochromeSpeed(7)"});
}

TEST_F(GraphicalProcessingTest, APrinterThatIsOffDisablesThePrintingMode)
{
    DeviceHandler& corvel = handlerOf(kCorvel2);
    GraphicalProcessing block(corvel, nullptr);
    // Without this, the emulator's real status could arrive and override the states delivered by
    // hand.
    QObject::disconnect(&block, nullptr, nullptr, nullptr);
    StatusInfos off;
    off._majorState = 0;
    block.GetStatusInfos(off);
    EXPECT_FALSE(block.printingModeButtons()->isEnabled());
    EXPECT_FALSE(block.printingModeLabel()->isEnabled());
    StatusInfos on;
    // The state that enables the row is given as both a non-zero major state and a valid status.
    on._majorState = 1;
    on._statusValid = true;
    block.GetStatusInfos(on);
    EXPECT_TRUE(block.printingModeButtons()->isEnabled());
    EXPECT_TRUE(block.printingModeLabel()->isEnabled());
}

TEST_F(GraphicalProcessingTest, TheRibbonInForceDecidesThePrintingModeAndMonochromeRows)
{
    DeviceHandler& corvel = handlerOf(kCorvel2);
    GraphicalProcessing block(corvel, nullptr);
    block.uiAdvancedDisplay(true);
    // Each case changes the ribbon of the one before, on the same block, so rows must come back as
    // well as disappear: the printing mode is hidden for 100 and 91 and shown again for 0.
    const struct
    {
        int type;
        bool monochromeShown;
        bool printingModeShown;
    } cases[] = {
        {100, true, false}, // KBLACK: monochrome, no printing mode
        {91, false, false}, // HOLO: a monochrome ribbon without the speed row
        {0, false, true},   // YMCKO
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        ASSERT_TRUE(ribbonInForceAnnounced(corvel, c.type)) << "ribbon in force " << ribbonInForce(corvel);
        EXPECT_EQ(block.monochromeSpeedRow()->isHidden(), !c.monochromeShown);
        EXPECT_EQ(block.holoRibbon(), c.type == 91);
        // The buttons, label and help are hidden one by one, so each is checked separately from
        // the row that holds them.
        EXPECT_EQ(block.printingModeButtons()->isHidden(), !c.printingModeShown);
        EXPECT_EQ(block.printingModeLabel()->isHidden(), !c.printingModeShown);
        EXPECT_EQ(block.printingModeHelp()->isHidden(), !c.printingModeShown);
        EXPECT_FALSE(block.printingModeRow()->isHidden()) << "the row itself stays";
        if (c.monochromeShown) {
            // In the simple display only the advanced rows go.
            block.uiAdvancedDisplay(false);
            EXPECT_TRUE(block.monochromeSpeedRow()->isHidden());
            block.uiAdvancedDisplay(true);
            EXPECT_FALSE(block.monochromeSpeedRow()->isHidden());
        }
    }
}

TEST_F(GraphicalProcessingTest, RewriteModeOnADirectToCardPrinterKeepsOnlyPreloading)
{
    DeviceHandler& corvel = handlerOf(kCorvel2);
    RibbonHandler* ribbons = corvel.getRibbonHandler();
    GraphicalProcessing block(corvel, nullptr);
    block.uiAdvancedDisplay(true);
    // Ribbon 100 first brings the monochrome row into view; otherwise its being hidden below would
    // prove nothing about the rewrite mode.
    ASSERT_TRUE(ribbonInForceAnnounced(corvel, 100));
    ASSERT_FALSE(block.monochromeSpeedRow()->isHidden());

    GPrintingModeSettingInfos rewrite;
    rewrite._enumValue = 1;
    rewrite._enumDefaultValue = 0;
    rewrite._valueKnown = true;
    rewrite._defaultKnown = true;
    // The handler's first deliveries only initialise it, so the value is repeated up to three
    // times, stopping as soon as the mode is taken over.
    for (int i = 0; i < 3 && !ribbons->isRWMode(); ++i) {
        ribbons->GetGPrintingMode(rewrite);
    }
    ASSERT_TRUE(ribbons->isRWMode());
    // Announces the configuration again at each poll until the block reports the rewrite mode; the
    // row checks below rely on it.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            emit ribbons->onConfigChanged();
            return block.directRewriteMode();
        },
        kHangGuardMs));
    EXPECT_TRUE(block.printingModeRow()->isHidden());
    EXPECT_TRUE(block.monochromeSpeedRow()->isHidden());
    EXPECT_FALSE(block.preloadingRow()->isHidden());
    EXPECT_FALSE(block.titleSection()->isHidden()) << "the Corvel 2 has GCardPreloading";
}

} // namespace
