// The monochrome adjustment block on the real device handlers of emulated
// printers: the hues offered by the model, the parts shown for the side's
// ribbon configuration, the printer's values shown without being written
// back, the restore of the threshold and the linking of the back to the
// front.
#include "MonochromeAdjustment.h"

#include "DeviceConfig.h"
#include "EmulatedPrinterSet.h"
#include "InfosHandler.h"
#include "NuvMultiButtonWidget.h"
#include "NuvSliderWidget.h"
#include "NuvTranslatedControls.h"
#include "RibbonChoice.h"
#include "SettingInfos.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <InfosClasses.h>

#include <memory>

namespace {

using blockstest::kCorvel2;
using blockstest::kHangGuardMs;
using blockstest::SentSettings;

// One template serves the front and the back type, which share these fields. The value is marked
// as known, so a caller that wants a delivery without one has to clear _valueKnown itself.
template <typename Infos>
std::unique_ptr<Infos> halftoning(int value)
{
    auto infos = std::make_unique<Infos>();
    infos->_valueKnown = true;
    infos->_defaultKnown = true;
    infos->_enumValue = value;
    infos->_enumDefaultValue = 0;
    return infos;
}

// A delivery of the default and range only.
template <typename Infos>
std::unique_ptr<Infos> defaultOnly(int minimum, int maximum, int defaultValue)
{
    // _value and _valueKnown are left as the constructor sets them. Only the range and the default
    // are filled in.
    auto infos = std::make_unique<Infos>();
    infos->_defaultKnown = true;
    infos->_minValue = minimum;
    infos->_maxValue = maximum;
    infos->_defaultValue = defaultValue;
    return infos;
}

// The four numbers have the same type, so the compiler does not notice a swap: level(17, 1, 20,
// 10) is the value 17 in the range 1 to 20 with the default 10.
template <typename Infos>
std::unique_ptr<Infos> level(int value, int minimum, int maximum, int defaultValue)
{
    auto infos = std::make_unique<Infos>();
    infos->_valueKnown = true;
    infos->_defaultKnown = true;
    infos->_value = value;
    infos->_minValue = minimum;
    infos->_maxValue = maximum;
    infos->_defaultValue = defaultValue;
    return infos;
}

// Lists the group ids in button order. A hue's id is also the value its click sends.
QList<int> buttonIds(const NuvMultiButtonWidget& buttons)
{
    QList<int> ids;
    for (QPushButton* button : buttons.buttons()) {
        ids << buttons.buttonGroup()->id(button);
    }
    return ids;
}

class MonochromeAdjustmentTest : public blockstest::EmulatedPrinterSet
{
protected:
    static void SetUpTestSuite()
    {
        // The ribbon table, as the manager loads it at start-up.
        if (DeviceConfig::_ribbons.isEmpty()) {
            // The table is static and shared by all suites of the process, so it is loaded only if
            // nothing has filled it yet, and before the base class prepares the printers.
            DeviceConfig::initRibbonConfig();
        }
        // This static function hides the one of the base class, so the base has to be called by
        // hand.
        EmulatedPrinterSet::SetUpTestSuite();
    }
    DeviceHandler& corvel()
    {
        DeviceHandler& handler = handlerOf(kCorvel2);
        if (!handler.isSettingSupported(GenericInfos::IT_FHalftoningSettingInfos)) {
            // ADD_FAILURE is used because the ASSERT macros need a function that returns void. The
            // test is marked as failed but goes on with the handler.
            ADD_FAILURE() << "the Corvel 2 has no FHalftoning";
        }
        return handler;
    }
    // The slider, its label and the restore button belong together: the result is false as soon as
    // one of them is hidden.
    static bool thresholdShown(const MonochromeAdjustment& block)
    {
        return !block.thresholdSlider()->isHidden() && !block.thresholdLabel()->isHidden() &&
               !block.restoreButton()->isHidden();
    }
    // The first deliveries give the ranges and defaults (they are taken as
    // such, whatever their values).
    static void firstDeliveries(MonochromeAdjustment& block)
    {
        // halftoning() marks the value as known, so the flag is cleared to make this a delivery of
        // the default alone, like the two that follow.
        auto hues = halftoning<FHalftoningSettingInfos>(0);
        hues->_valueKnown = false;
        block.GetFHalftoning(*hues);
        block.GetFMonochromeContrast(*defaultOnly<FMonochromeContrastSettingInfos>(1, 20, 10));
        block.GetIFThresholdValue(*defaultOnly<IFThresholdValueSettingInfos>(1, 255, 100));
    }
};

TEST_F(MonochromeAdjustmentTest, TheHuesAreTheModelsAllowedMethodsWithTheirTexts)
{
    const QMap<int, const char*> expected = {
        {0, "Monochrome and white"}, {1, "Grayscale"}, {2, "Dithering"}, {3, "Clustered dithering"}};
    // The loop below visits only the expected keys, so an extra hue in the block's table would be
    // noticed by this size check alone.
    ASSERT_EQ(MonochromeAdjustment::_huesTexts.size(), expected.size());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        // EXPECT_STREQ compares characters, not pointers. A missing key yields a null pointer,
        // which is reported as a mismatch instead of being read.
        EXPECT_STREQ(MonochromeAdjustment::_huesTexts.value(it.key()), it.value()) << it.key();
    }
    const QMap<GenericInfos::InfosType, int> front = {{GenericInfos::IT_FHalftoningSettingInfos, 7},
                                                      {GenericInfos::IT_FMonochromeContrastSettingInfos, 7},
                                                      {GenericInfos::IT_IFThresholdValueSettingInfos, 7}};
    const QMap<GenericInfos::InfosType, int> back = {{GenericInfos::IT_BHalftoningSettingInfos, 7},
                                                     {GenericInfos::IT_BMonochromeContrastSettingInfos, 7},
                                                     {GenericInfos::IT_IBThresholdValueSettingInfos, 7}};
    EXPECT_EQ(MonochromeAdjustmentFront::_requestedSettings, front);
    EXPECT_EQ(MonochromeAdjustmentBack::_requestedSettings, back);

    // One row per printer model: the ids and the texts must stand in the same order, since both
    // are compared with the buttons from first to last.
    const struct
    {
        blockstest::PrinterKind kind;
        QList<int> ids;
        QStringList texts;
    } cases[] = {
        {kCorvel2, {0, 1, 2, 3}, {"Monochrome and white", "Grayscale", "Dithering", "Clustered dithering"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind.typeName);
        DeviceHandler& handler = handlerOf(c.kind);
        MonochromeAdjustmentFront block(handler, nullptr);
        EXPECT_EQ(buttonIds(*block.huesButtons()), c.ids);
        QStringList texts;
        for (QPushButton* button : block.huesButtons()->buttons()) {
            texts << button->text();
        }
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(block.huesButtons()->objectName(), "frontblackHuesMultiButton");
        EXPECT_EQ(block.thresholdSlider()->objectName(), "frontPrintableDotThresholdSlider");
        EXPECT_EQ(block.resinSlider()->objectName(), "resinSlider");
        EXPECT_EQ(block.restoreButton()->objectName(), "restoreButtonMONO");
        EXPECT_EQ(block.displayLevel(), 1);
    }
}

TEST_F(MonochromeAdjustmentTest, ThePartsShownFollowTheSidesRibbonConfiguration)
{
    DeviceHandler& handler = corvel();
    // The page owns both blocks and deletes them when the test ends. It is never shown, so the
    // checks rely on isHidden(), which tells whether a part itself was hidden.
    QWidget page;
    auto* front = new MonochromeAdjustmentFront(handler, &page);
    auto* back = new MonochromeAdjustmentBack(handler, &page);
    // Until the first report every part is there.
    EXPECT_FALSE(front->huesContainer()->isHidden());
    EXPECT_FALSE(front->resinSlider()->isHidden());
    EXPECT_TRUE(thresholdShown(*front));

    // A colour side hides the hues and the threshold; a black side shows
    // the resin and the hues, and the threshold while "Monochrome and
    // white" is selected.
    const RibbonConfig* colourFrontBlackBack =
        ribbonchoice::useConfig(handler, true, [](const RibbonConfig& c) {
            return c.isRectoColor() && c.isRectoK() && !c.isVersoColor() && c.isVersoK();
        });
    ASSERT_NE(colourFrontBlackBack, nullptr) << "the Corvel 2 has a colour front / black back ribbon";
    EXPECT_TRUE(front->huesContainer()->isHidden());
    EXPECT_FALSE(thresholdShown(*front));
    EXPECT_FALSE(front->resinSlider()->isHidden());
    EXPECT_FALSE(back->huesContainer()->isHidden());
    EXPECT_FALSE(back->resinSlider()->isHidden());
    EXPECT_FALSE(back->resinLabel()->isHidden());

    // The threshold follows the selected hue by both routes: first through values from the printer
    // (1 hides it, 0 shows it), then through the operator's clicks (2 hides it, 0 shows it).
    back->GetBHalftoning(*halftoning<BHalftoningSettingInfos>(1));
    EXPECT_EQ(back->huesButtons()->buttonGroup()->checkedId(), 1);
    EXPECT_FALSE(thresholdShown(*back));
    back->GetBHalftoning(*halftoning<BHalftoningSettingInfos>(0));
    EXPECT_TRUE(thresholdShown(*back));
    back->huesButtons()->buttonGroup()->button(2)->click();
    EXPECT_FALSE(thresholdShown(*back));
    back->huesButtons()->buttonGroup()->button(0)->click();
    EXPECT_TRUE(thresholdShown(*back));

    // In the rewrite mode the resin is hidden on every side.
    ribbonchoice::deliverPrintingMode(*handler.getRibbonHandler(), 1);
    // The mode has to be in force before the signal below, since the blocks work out their parts
    // again from the ribbon handler's state when it is emitted.
    ASSERT_TRUE(handler.getRibbonHandler()->isRWMode());
    emit handler.getRibbonHandler()->onConfigChanged();
    // The casts give the braced list one common element type. With a front and a back pointer side
    // by side the type could not be deduced.
    for (MonochromeAdjustment* block :
         {static_cast<MonochromeAdjustment*>(front), static_cast<MonochromeAdjustment*>(back)}) {
        EXPECT_TRUE(block->resinSlider()->isHidden()) << block->side();
        EXPECT_TRUE(block->resinLabel()->isHidden()) << block->side();
    }
}

TEST_F(MonochromeAdjustmentTest, ThePrintersValuesAreShownNeverWritten)
{
    DeviceHandler& handler = corvel();
    MonochromeAdjustmentFront block(handler, nullptr);
    SentSettings sent;
    sent.watch(block);

    // Asked of the real handler: the first delivery gives the setting's
    // range and default.
    emit block.AskIFThresholdValue();
    emit block.AskFMonochromeContrast();
    emit block.AskFHalftoning();
    // The driver-side store delivers its value once, without the range:
    // the range is the model's (1-255, not the built 1-20), the value shown.
    QTRY_VERIFY_WITH_TIMEOUT(block.restoreButton()->isEnabled(), kHangGuardMs);
    EXPECT_EQ(block.thresholdSlider()->spinBox()->minimum(), 1);
    EXPECT_EQ(block.thresholdSlider()->spinBox()->maximum(), 255);
    EXPECT_EQ(block.thresholdSlider()->getValue(), 128);
    // The hues come in a separate answer, which may arrive after the threshold, so they get a wait
    // of their own.
    QTRY_COMPARE_WITH_TIMEOUT(block.huesButtons()->buttonGroup()->checkedId(), 0, kHangGuardMs);

    // Later deliveries show the value.
    block.GetFMonochromeContrast(*level<FMonochromeContrastSettingInfos>(17, 1, 20, 10));
    block.GetIFThresholdValue(*level<IFThresholdValueSettingInfos>(200, 1, 255, 128));
    block.GetFHalftoning(*halftoning<FHalftoningSettingInfos>(3));
    EXPECT_EQ(block.resinSlider()->getValue(), 17);
    EXPECT_EQ(block.thresholdSlider()->getValue(), 200);
    EXPECT_EQ(block.huesButtons()->buttonGroup()->checkedId(), 3);
    // A value without a button selects nothing new.
    block.GetFHalftoning(*halftoning<FHalftoningSettingInfos>(7));
    // The ids run from 0 to 3, so 7 has no button and the earlier choice 3 stays checked.
    EXPECT_EQ(block.huesButtons()->buttonGroup()->checkedId(), 3);
    EXPECT_TRUE(sent.take().isEmpty()) << "values from the printer write nothing";

    // The operator's choices are written.
    block.huesButtons()->buttonGroup()->button(1)->click();
    // Setting the slider from outside counts as the operator's move and is written, whereas the
    // same slider changed by a delivery sends nothing. The two routes must stay apart, or every
    // value read from the printer would be written back to it.
    block.resinSlider()->setValue(5);
    EXPECT_EQ(sent.take(), (QStringList{"SetFHalftoning(1)", "SetFMonochromeContrast(5)"}));
}

TEST_F(MonochromeAdjustmentTest, RestoreWritesTheDefaultThresholdOnceTheRangeIsKnown)
{
    DeviceHandler& handler = corvel();
    // Both sides go through the same steps and must restore the same threshold. Only the setting
    // they write differs.
    const struct
    {
        bool front;
        QString sent;
    } cases[] = {{true, "SetIFThresholdValue(128)"}, {false, "SetIBThresholdValue(128)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.front);
        // The base pointer lets the checks below serve both sides. Only the delivery needs the
        // branch, since each side has its own settings type.
        std::unique_ptr<MonochromeAdjustment> block;
        if (c.front) {
            block = std::make_unique<MonochromeAdjustmentFront>(handler, nullptr);
        } else {
            block = std::make_unique<MonochromeAdjustmentBack>(handler, nullptr);
        }
        SentSettings sent;
        sent.watch(*block);
        // Before the range is known 128 would be clamped to the built 20.
        EXPECT_FALSE(block->restoreButton()->isEnabled());
        if (c.front) {
            block->GetIFThresholdValue(*defaultOnly<IFThresholdValueSettingInfos>(1, 255, 100));
        } else {
            block->GetIBThresholdValue(*defaultOnly<IBThresholdValueSettingInfos>(1, 255, 100));
        }
        EXPECT_EQ(block->thresholdSlider()->getValue(), 100) << "the default first";
        ASSERT_TRUE(block->restoreButton()->isEnabled());
        block->restoreButton()->click();
        // The printer's default was given as 100, so 128 shows that the button restores the
        // block's own value and not the delivered default.
        EXPECT_EQ(block->thresholdSlider()->getValue(), 128);
        // The record covers everything since the block was built, so this also shows that
        // delivering the range and default wrote nothing and that one click writes once.
        EXPECT_EQ(sent.take(), QStringList{c.sent});
    }
}

TEST_F(MonochromeAdjustmentTest, LinkingCopiesTheFrontToTheBackAndLaterChangesGoToBoth)
{
    DeviceHandler& handler = corvel();
    MonochromeAdjustmentFront block(handler, nullptr);
    SentSettings sent;
    sent.watch(block);
    // The first delivery of each setting is taken as its range and default. Without this step the
    // values below could be consumed as such and not be shown.
    firstDeliveries(block);
    // The hue 2, the resin 12 and the threshold 90 all differ from their defaults 0, 10 and 100,
    // so the copy made by linking can be recognised as the shown values.
    block.GetFHalftoning(*halftoning<FHalftoningSettingInfos>(2));
    block.GetFMonochromeContrast(*level<FMonochromeContrastSettingInfos>(12, 1, 20, 10));
    block.GetIFThresholdValue(*level<IFThresholdValueSettingInfos>(90, 1, 255, 100));
    EXPECT_TRUE(sent.take().isEmpty());

    // The argument false links the back to the front, and true, used further down, separates them
    // again.
    block.connectToVerso(false);
    EXPECT_EQ(block.side(), 2);
    // Linking writes the three shown values to the back only, in the order hues, resin, threshold.
    // The front already has them and is not written again.
    EXPECT_EQ(sent.take(),
              (QStringList{"SetBHalftoning(2)", "SetBMonochromeContrast(12)", "SetIBThresholdValue(90)"}));
    // Linking twice binds nothing more.
    block.connectToVerso(false);
    // A second set of Qt connections would make every later change arrive twice. The exact lists
    // below, with one message per side for each change, would show that as well.
    EXPECT_TRUE(sent.take().isEmpty());
    block.huesButtons()->buttonGroup()->button(0)->click();
    block.thresholdSlider()->setValue(60);
    // Each change is sent to the front first and then to the back, before the next change is
    // handled.
    EXPECT_EQ(sent.take(), (QStringList{"SetFHalftoning(0)", "SetBHalftoning(0)", "SetIFThresholdValue(60)",
                                        "SetIBThresholdValue(60)"}));
    // The back's values are shown while linked.
    block.GetBMonochromeContrast(*level<BMonochromeContrastSettingInfos>(3, 1, 20, 10));
    // The back's 3 replaces the 12 shown before, and the empty record below shows that it is not
    // passed on to the front.
    EXPECT_EQ(block.resinSlider()->getValue(), 3);
    EXPECT_TRUE(sent.take().isEmpty());

    block.connectToVerso(true);
    // The side is 0 for the front alone and 2 while both are linked.
    EXPECT_EQ(block.side(), 0);
    block.resinSlider()->setValue(8);
    // Only the front's setter appears, so separating has also removed the write to the back.
    EXPECT_EQ(sent.take(), QStringList{"SetFMonochromeContrast(8)"});
    // The delivered 4 differs from the 8 just set, so a back value still taken over would show on
    // the slider.
    block.GetBMonochromeContrast(*level<BMonochromeContrastSettingInfos>(4, 1, 20, 10));
    EXPECT_EQ(block.resinSlider()->getValue(), 8) << "the back is not the front's any more";
}

} // namespace
