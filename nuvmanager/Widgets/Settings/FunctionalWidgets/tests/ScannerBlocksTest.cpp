// The scanner blocks: their tables entry by entry, the buttons each
// printer's model allows, what the operator's choices write and how the
// printer's values read back through the Corvel 2's real device handler on
// the emulator (the sliders shown 20 below the printer's values). The
// folder dialog is tested with the scanner page.
#include "ScannedImageSettings.h"
#include "ScannerOptions.h"
#include "ScannerSettings.h"

#include "EmulatedPrinterSet.h"
#include "GlobalTranslator.h"
#include "NuvMultiButtonWidget.h"
#include "NuvSliderWidget.h"
#include "NuvTranslatedControls.h"
#include "SettingInfos.h"

#include <nuvcommon/NuvManagerSettings.h>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimerEvent>

#include <InfosClasses.h>

#include <memory>

namespace {

using blockstest::kCorvel2;
using blockstest::kHangGuardMs;
using blockstest::SentSettings;
using G = GenericInfos;
using Table = QMap<int, QString>;

// Turns the C strings into QString because comparing two maps of const char* would compare
// addresses and not texts.
Table asTexts(const QMap<int, const char*>& table)
{
    Table texts;
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        texts.insert(it.key(), QString::fromUtf8(it.value()));
    }
    return texts;
}

// The buttons of a selector as "id:text".
QStringList buttonsOf(const NuvMultiButtonWidget& selector)
{
    // The id is the value written to the printer, not the button's position: a selector with
    // "0:Grayscale" and "3:Color" has two buttons but no id 1.
    QStringList texts;
    for (QPushButton* button : selector.buttons()) {
        texts << QStringLiteral("%1:%2").arg(selector.buttonGroup()->id(button)).arg(button->text());
    }
    return texts;
}

int checkedOf(const NuvMultiButtonWidget& selector)
{
    // QButtonGroup returns -1 when no button is checked, so a cleared selector cannot be mistaken
    // for one showing value 0.
    return selector.buttonGroup()->checkedId();
}

// Builds a delivery as the printer's handler would make it. The value must be marked as known,
// since the blocks ignore one that is not. Callers pass the dereferenced temporary, which lives
// until the call ends.
template <typename Infos>
std::unique_ptr<Infos> enumValue(int value)
{
    auto infos = std::make_unique<Infos>();
    infos->_enumValue = value;
    infos->_valueKnown = true;
    return infos;
}

// The same for settings that carry a plain number in _value instead of an enumeration in
// _enumValue.
template <typename Infos>
std::unique_ptr<Infos> intValue(int value)
{
    auto infos = std::make_unique<Infos>();
    infos->_value = value;
    infos->_valueKnown = true;
    return infos;
}

// The operator moves the slider to `value`; its countdown then ends through
// its own timer event, delivered here instead of waiting for the second.
void moveAndSettle(NuvSliderWidget& slider, int value)
{
    // QAbstractSlider signals only a real change, so a caller must pass a value other than the
    // current one. Otherwise no countdown starts and the next check fails.
    slider.slider()->setValue(value);
    const int timer = slider.pendingTimer();
    // A failed ASSERT leaves only this helper, and the calling test goes on. gtest also requires
    // the function to return void for this.
    ASSERT_NE(timer, -1);
    QTimerEvent event(timer);
    // sendEvent delivers at once and does not take ownership, so an event on the stack is fine and
    // the write has happened when the call returns.
    QCoreApplication::sendEvent(&slider, &event);
    ASSERT_EQ(slider.pendingTimer(), -1);
}

// Unchecks the selector without a signal, so that what it shows next comes
// from the printer.
void clearSelector(NuvMultiButtonWidget& selector)
{
    const QSignalBlocker blocker(selector);
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // for the loop and put back afterwards.
    selector.buttonGroup()->setExclusive(false);
    for (QPushButton* button : selector.buttons()) {
        button->setChecked(false);
    }
    selector.buttonGroup()->setExclusive(true);
}

TEST(ScannerBlocksTables, TheValueTextsAndTheRequestedSettings)
{
    // The expected map stands in its own parentheses because the preprocessor would otherwise
    // split the macro's arguments at the commas inside the braces.
    EXPECT_EQ(asTexts(ScannedImageSettings::resolutionTexts), (Table{{0, "300 dpi"}, {1, "600 dpi"}}));
    EXPECT_EQ(asTexts(ScannedImageSettings::fileFormatTexts), (Table{{0, "JPG"}, {1, "BMP"}, {2, "PNG"}}));
    // Two values share each text, so the text alone does not tell which depth is meant. The tests
    // on the buttons therefore compare the id as well.
    EXPECT_EQ(asTexts(ScannedImageSettings::colorModeTexts),
              (Table{{0, "Grayscale"}, {1, "Grayscale"}, {2, "Color"}, {3, "Color"}}));
    EXPECT_EQ(asTexts(ScannerOptions::cardSidesTexts),
              (Table{{0, "Front / Back"}, {1, "Front"}, {2, "Back"}}));
    EXPECT_EQ(ScannedImageSettings::_requestedSettings, (QMap<G::InfosType, int>{
                                                            {G::IT_PLScanImageResolutionSettingInfos, 7},
                                                            {G::IT_PLScanImageDepthSettingInfos, 7},
                                                            {G::IT_PLScanImageFileFormatSettingInfos, 7},
                                                        }));
    EXPECT_EQ(ScannerSettings::_requestedSettings, (QMap<G::InfosType, int>{
                                                       {G::IT_PLScanSpeedSettingInfos, 7},
                                                       {G::IT_PLScanOffsetSettingInfos, 7},
                                                   }));
    EXPECT_EQ(ScannerOptions::_requestedSettings,
              (QMap<G::InfosType, int>{{G::IT_PLScanCardSidesSettingInfos, 7}}));
}

class ScannerBlocksTest : public blockstest::EmulatedPrinterSet
{
protected:
    void SetUp() override
    {
        // The base is set up first and torn down last, so the steps of this class run inside its
        // lifetime.
        EmulatedPrinterSet::SetUp();
        // The tests compare titles and button texts with English words, so the language must not
        // depend on the machine or on an earlier test.
        GlobalTranslator::changeLanguage(LangEnglish, true);
        // The folder setting is removed before and after each test, so that neither an earlier
        // value nor one left by a test affects what follows.
        NuvManagerSettings::remove(NuvManagerSettings::ScannedImagesRepository);
    }
    void TearDown() override
    {
        NuvManagerSettings::remove(NuvManagerSettings::ScannedImagesRepository);
        EmulatedPrinterSet::TearDown();
    }
};

TEST_F(ScannerBlocksTest, TheImageSettingsOfferTheModelsValues)
{
    DeviceHandler& corvel = handlerOf(kCorvel2);
    ScannedImageSettings block(corvel, nullptr);
    EXPECT_EQ(block.titleSection()->titleLabel()->text(), "Image settings");
    EXPECT_EQ(block.displayLevel(), 0);
    EXPECT_EQ(buttonsOf(*block.resolutionSelector()), (QStringList{"0:300 dpi", "1:600 dpi"}));
    EXPECT_EQ(buttonsOf(*block.fileFormatSelector()), (QStringList{"0:JPG", "1:BMP", "2:PNG"}));
    // The Corvel 2 saves 8 or 32 bits per pixel.
    EXPECT_EQ(buttonsOf(*block.colorModeSelector()), (QStringList{"0:Grayscale", "3:Color"}));
    // A model allowing depths 0 and 2.
    std::unique_ptr<NuvMultiButtonWidget> depths(
        NuvMultiButtonWidget::createFromAllowedValues({0, 2}, ScannedImageSettings::colorModeTexts, &block));
    // The same text table serves a model with other depths: "Color" is now the button for 2, where
    // the Corvel 2 has it on 3.
    EXPECT_EQ(buttonsOf(*depths), (QStringList{"0:Grayscale", "2:Color"}));

    SentSettings sent;
    sent.watch(block);
    // Color is clicked before grayscale, so both buttons are seen to write and the printer ends at
    // depth 0, the value awaited further down.
    block.colorModeSelector()->buttonGroup()->button(3)->click();
    block.colorModeSelector()->buttonGroup()->button(0)->click();
    block.resolutionSelector()->buttonGroup()->button(1)->click();
    block.fileFormatSelector()->buttonGroup()->button(2)->click();
    // The writes are compared in click order. take also empties the record, so each later check
    // sees only what was sent since.
    EXPECT_EQ(sent.take(), (QStringList{"SetPLScanImageDepth(3)", "SetPLScanImageDepth(0)",
                                        "SetPLScanImageResolution(1)", "SetPLScanImageFileFormat(2)"}));

    // Read back through the printer's handler as written, writing nothing.
    for (NuvMultiButtonWidget* selector :
         {block.colorModeSelector(), block.resolutionSelector(), block.fileFormatSelector()}) {
        // Without this the selectors would still show the clicked values, and the wait below would
        // succeed before the printer had answered.
        clearSelector(*selector);
    }
    emit block.AskPLScanImageDepth();
    emit block.AskPLScanImageResolution();
    emit block.AskPLScanImageFileFormat();
    // The three answers arrive on their own, so the wait requires all of them together.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return checkedOf(*block.colorModeSelector()) == 0 &&
                   checkedOf(*block.resolutionSelector()) == 1 && checkedOf(*block.fileFormatSelector()) == 2;
        },
        kHangGuardMs))
        << checkedOf(*block.colorModeSelector()) << " " << checkedOf(*block.resolutionSelector()) << " "
        << checkedOf(*block.fileFormatSelector());
    EXPECT_TRUE(sent.take().isEmpty());

    // A value of the printer: shown without a write; a value without a
    // button, or a delivery without the value, leaves the selector as it is.
    block.GetPLScanImageDepth(*enumValue<PLScanImageDepthSettingInfos>(3));
    EXPECT_EQ(checkedOf(*block.colorModeSelector()), 3);
    // Depth 2 is also called "Color" but has no button on this model. The selector must keep 3 and
    // not match by text or lose its selection.
    block.GetPLScanImageDepth(*enumValue<PLScanImageDepthSettingInfos>(2));
    EXPECT_EQ(checkedOf(*block.colorModeSelector()), 3);
    auto unknown = enumValue<PLScanImageResolutionSettingInfos>(0);
    // The carried value 0 has a button, so only the flag can keep the selector on 1.
    unknown->_valueKnown = false;
    block.GetPLScanImageResolution(*unknown);
    EXPECT_EQ(checkedOf(*block.resolutionSelector()), 1);
    EXPECT_TRUE(sent.take().isEmpty());
    // The operator's choice after a printer's value still writes.
    block.colorModeSelector()->buttonGroup()->button(0)->click();
    EXPECT_EQ(sent.take(), QStringList{"SetPLScanImageDepth(0)"});
}

TEST_F(ScannerBlocksTest, TheSlidersShowTwentyBelowThePrinter)
{
    DeviceHandler& corvel = handlerOf(kCorvel2);
    ScannerSettings block(corvel, nullptr);
    EXPECT_EQ(block.titleSection()->titleLabel()->text(), "Scanner settings");
    EXPECT_EQ(block.offsetLabel()->text(), "Offset");
    EXPECT_EQ(block.speedLabel()->text(), "Length") << "the speed's English text";
    // The shown range of -20 to 20 stands for the printer's 0 to 40, and the starting position 0
    // for the printer's 20.
    for (NuvSliderWidget* slider : {block.offsetSlider(), block.speedSlider()}) {
        EXPECT_EQ(slider->slider()->minimum(), -20);
        EXPECT_EQ(slider->slider()->maximum(), 20);
        EXPECT_EQ(slider->getValue(), 0);
        EXPECT_GE(slider->minimumWidth(), 256);
    }
    // Advanced display only.
    EXPECT_EQ(block.displayLevel(), 1);
    block.uiAdvancedDisplay(false);
    EXPECT_TRUE(block.isHidden());
    block.uiAdvancedDisplay(true);
    EXPECT_FALSE(block.isHidden());

    SentSettings sent;
    sent.watch(block);
    // Each row adds 20 to the shown value: -20 is written as 0 and 5 as 25. Each position differs
    // from the one before, as moveAndSettle needs, so 0 cannot come first.
    const struct
    {
        int shown;
        const char* offset;
        const char* speed;
    } moves[] = {{-20, "SetPLScanOffset(0)", "SetPLScanSpeed(0)"},
                 {20, "SetPLScanOffset(40)", "SetPLScanSpeed(40)"},
                 {5, "SetPLScanOffset(25)", "SetPLScanSpeed(25)"},
                 {0, "SetPLScanOffset(20)", "SetPLScanSpeed(20)"}};
    for (const auto& move : moves) {
        SCOPED_TRACE(move.shown);
        moveAndSettle(*block.offsetSlider(), move.shown);
        // The record is emptied after each slider, which shows that moving one does not write the
        // other's setting.
        EXPECT_EQ(sent.take(), QStringList{move.offset});
        moveAndSettle(*block.speedSlider(), move.shown);
        EXPECT_EQ(sent.take(), QStringList{move.speed});
    }
    // Dragging writes once, the value where the operator stops.
    block.offsetSlider()->slider()->setValue(-3);
    block.offsetSlider()->slider()->setValue(-9);
    moveAndSettle(*block.offsetSlider(), -15);
    EXPECT_EQ(sent.take(), QStringList{"SetPLScanOffset(5)"});

    // Written to the printer and read back through its handler.
    moveAndSettle(*block.speedSlider(), 20);
    EXPECT_EQ(sent.take(), QStringList{"SetPLScanSpeed(40)"});
    {
        // Both sliders go back to 0 with their signals blocked, so that nothing is written and the
        // awaited values can come only from the printer. The braces end the blocking before the
        // questions are asked.
        const QSignalBlocker offsetBlocker(block.offsetSlider());
        const QSignalBlocker speedBlocker(block.speedSlider());
        block.offsetSlider()->setValue(0);
        block.speedSlider()->setValue(0);
    }
    emit block.AskPLScanOffset();
    emit block.AskPLScanSpeed();
    // The printer holds 5 and 40 from the last writes, which must show as -15 and 20.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return block.offsetSlider()->getValue() == -15 && block.speedSlider()->getValue() == 20; },
        kHangGuardMs))
        << block.offsetSlider()->getValue() << " " << block.speedSlider()->getValue();
    // The spin box has to follow a value that came from the printer, not only one set by the
    // operator.
    EXPECT_EQ(block.speedSlider()->spinBox()->value(), 20);

    // A delivered speed of 25 shows 5, the ends show the ends; nothing is
    // written back.
    block.GetPLScanSpeed(*intValue<PLScanSpeedSettingInfos>(25));
    EXPECT_EQ(block.speedSlider()->getValue(), 5);
    // The ends of the printer's range: 0 - 20 gives -20 and 40 - 20 gives 20, so neither is cut
    // off by the slider.
    block.GetPLScanOffset(*intValue<PLScanOffsetSettingInfos>(0));
    EXPECT_EQ(block.offsetSlider()->getValue(), -20);
    block.GetPLScanOffset(*intValue<PLScanOffsetSettingInfos>(40));
    EXPECT_EQ(block.offsetSlider()->getValue(), 20);
    auto unknown = intValue<PLScanOffsetSettingInfos>(0);
    // The slider stands at 20. If the flag were ignored, the carried 0 would move it to -20.
    unknown->_valueKnown = false;
    block.GetPLScanOffset(*unknown);
    EXPECT_EQ(block.offsetSlider()->getValue(), 20);
    // A countdown still running would write later, after the record is checked. An empty record
    // proves that nothing is sent back only when no timer is pending either.
    EXPECT_EQ(block.offsetSlider()->pendingTimer(), -1);
    EXPECT_TRUE(sent.take().isEmpty());
}

TEST_F(ScannerBlocksTest, TheCardSidesAreWrittenAndReadBack)
{
    DeviceHandler& corvel = handlerOf(kCorvel2);
    ScannerOptions block(corvel, nullptr);
    EXPECT_EQ(block.titleSection()->titleLabel()->text(), "Scanner options");
    EXPECT_EQ(buttonsOf(*block.cardSidesSelector()), (QStringList{"0:Front / Back", "1:Front", "2:Back"}));
    EXPECT_EQ(block.browseButton()->objectName(), "settingButton");
    // Compared with the shared translation and not with a fixed word, so a change of that text
    // does not break the test.
    EXPECT_EQ(block.browseButton()->text(), QCoreApplication::translate("CommonTranslate", "GEN_Browse"));
    // The operator cannot type a path into this field.
    EXPECT_TRUE(block.repositoryEdit()->isReadOnly());
    EXPECT_EQ(block.displayLevel(), 0);
    SentSettings sent;
    sent.watch(block);

    block.cardSidesSelector()->buttonGroup()->button(2)->click();
    EXPECT_EQ(sent.take(), QStringList{"SetPLScanCardSides(2)"});
    // Removes the operator's own selection, so that the 2 awaited next must have come back from
    // the printer.
    clearSelector(*block.cardSidesSelector());
    emit block.AskPLScanCardSides();
    ASSERT_TRUE(QTest::qWaitFor([&] { return checkedOf(*block.cardSidesSelector()) == 2; }, kHangGuardMs));
    block.GetPLScanCardSides(*enumValue<PLScanCardSidesSettingInfos>(1));
    EXPECT_EQ(checkedOf(*block.cardSidesSelector()), 1);
    // No side has the value 7, so the selector keeps the 1 delivered just before.
    block.GetPLScanCardSides(*enumValue<PLScanCardSidesSettingInfos>(7));
    EXPECT_EQ(checkedOf(*block.cardSidesSelector()), 1);
    // Covers everything since the click: the answer read back and both direct deliveries were
    // shown without a write.
    EXPECT_TRUE(sent.take().isEmpty());
    // The operator's choice must still be written after values from the printer were shown.
    block.cardSidesSelector()->buttonGroup()->button(0)->click();
    EXPECT_EQ(sent.take(), QStringList{"SetPLScanCardSides(0)"});
}

} // namespace
