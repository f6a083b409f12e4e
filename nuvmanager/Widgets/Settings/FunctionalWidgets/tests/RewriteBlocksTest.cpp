// The rewrite printing mode and the rewrite speed and temperature blocks on
// the real device handler of the emulated Corvel 2 (a rewrite printer): the
// texts and settings of each face, the printer's values shown without being
// written, the operator's writes, the per-side box that makes the front
// blocks write the back face too, and the values read back from the
// printer's settings.
#include "RewritePrintingMode.h"
#include "RewriteSpeedTemp.h"

#include "EmulatedPrinterSet.h"
#include "NuvMultiButtonWidget.h"
#include "NuvSliderWidget.h"
#include "NuvTranslatedControls.h"
#include "SettingInfos.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QPushButton>
#include <QTest>

#include <InfosClasses.h>

#include <memory>

namespace {

using blockstest::kBrisca;
using blockstest::kCorvel2;
using blockstest::kHangGuardMs;
using blockstest::SentSettings;
using G = GenericInfos;

// Builds a delivery of a management setting with value and default both marked as known. The
// number is not checked, which lets the tests send ones without a button, such as -1 or 5. The
// default is fixed at 1, so a block that showed the default instead of the value would fail on a
// delivered 0.
template <typename Infos>
std::unique_ptr<Infos> management(int value)
{
    auto infos = std::make_unique<Infos>();
    infos->_valueKnown = true;
    infos->_defaultKnown = true;
    infos->_enumValue = value;
    infos->_enumDefaultValue = 1;
    return infos;
}

// Builds a delivery of a speed or temperature. The arguments run value, minimum, maximum, while
// Range below lists the value last: level(3, 2, 8) is expected as {2, 8, 3}. The default of 10
// differs from the values the tests deliver, so the two cannot be confused.
template <typename Infos>
std::unique_ptr<Infos> level(int value, int minimum, int maximum)
{
    auto infos = std::make_unique<Infos>();
    infos->_valueKnown = true;
    infos->_defaultKnown = true;
    infos->_value = value;
    infos->_defaultValue = 10;
    infos->_minValue = minimum;
    infos->_maxValue = maximum;
    return infos;
}

// The ids come in the order of the widget's buttons, not sorted, so a comparison also checks the
// order on screen. captionsOf walks the same list, and equal positions in both results mean the
// same button.
QList<int> idsOf(const NuvMultiButtonWidget& buttons)
{
    QList<int> ids;
    for (QPushButton* button : buttons.buttons()) {
        ids << buttons.buttonGroup()->id(button);
    }
    return ids;
}

QStringList captionsOf(const NuvMultiButtonWidget& buttons)
{
    QStringList texts;
    for (QPushButton* button : buttons.buttons()) {
        texts << button->text();
    }
    return texts;
}

int checkedOf(const RewritePrintingMode& block)
{
    return block.buttons()->buttonGroup()->checkedId();
}

// Groups a slider's limits and value so that one comparison covers the three; the defaulted
// operator compares member by member.
struct Range
{
    int minimum;
    int maximum;
    int value;
    bool operator==(const Range&) const = default;
};

Range rangeOf(const NuvSliderWidget* slider)
{
    return {slider->slider()->minimum(), slider->slider()->maximum(), slider->getValue()};
}

// True needs the header and both sliders; false says only that at least one of them is hidden.
// isHidden is used because the blocks are not shown in these tests: isVisible would be false for a
// child of an unshown window even when nobody hid it.
bool erasureShown(const RewriteSpeedTemp& block)
{
    return !block.erasureHeader()->isHidden() && !block.erasureSpeedSlider()->isHidden() &&
           !block.erasureTemperatureSlider()->isHidden();
}

class RewriteBlocksTest : public blockstest::EmulatedPrinterSet
{
protected:
    void SetUp() override
    {
        EmulatedPrinterSet::SetUp();
        // A skip in the base SetUp returns from that function only, so it has to be asked for here
        // before the printer's handler is fetched.
        if (IsSkipped()) {
            return;
        }
        corvel = &handlerOf(kCorvel2);
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on the
        // handler and on both management settings.
        ASSERT_TRUE(corvel->isSettingSupported(G::IT_FRwManagementSettingInfos));
        ASSERT_TRUE(corvel->isSettingSupported(G::IT_BRwManagementSettingInfos));
    }

    DeviceHandler* corvel = nullptr;
};

TEST_F(RewriteBlocksTest, TheTextsAndSettingsOfThePrintingModeBlocks)
{
    const QMap<int, const char*> texts = {{0, "Write only"}, {1, "Erase/Write"}};
    // As the loop goes through the expected keys only, the size check is what notices a third
    // text.
    ASSERT_EQ(RewritePrintingMode::trad_rewriteModes.size(), texts.size());
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        EXPECT_STREQ(RewritePrintingMode::trad_rewriteModes.value(it.key()), it.value()) << it.key();
    }
    EXPECT_EQ(RewritePrintingModeFront::_requestedSettings,
              (QMap<G::InfosType, int>{{G::IT_FRwManagementSettingInfos, 7}}));
    EXPECT_EQ(RewritePrintingModeBack::_requestedSettings,
              (QMap<G::InfosType, int>{{G::IT_BRwManagementSettingInfos, 7}}));

    RewritePrintingModeFront front(*corvel, nullptr);
    RewritePrintingModeBack back(*corvel, nullptr);
    for (RewritePrintingMode* block :
         {static_cast<RewritePrintingMode*>(&front), static_cast<RewritePrintingMode*>(&back)}) {
        // The loop sees both blocks through their base class; the meta object's name tells in a
        // failure message which one it was.
        SCOPED_TRACE(block->metaObject()->className());
        EXPECT_EQ(block->titleSection(), nullptr);
        EXPECT_EQ(block->displayLevel(), 1);
        EXPECT_EQ(block->label()->text(), "Rewrite printing mode");
        EXPECT_EQ(block->buttons()->objectName(), "rewritePrintingModeMultiButton");
        // The model allows WRITEONLY, FULLREWRITE, BMPREWRITE: the two with a
        // text, in that order.
        EXPECT_EQ(idsOf(*block->buttons()), (QList<int>{0, 1}));
        EXPECT_EQ(captionsOf(*block->buttons()), (QStringList{"Write only", "Erase/Write"}));
    }
    EXPECT_EQ(front.faces(), RewriteFront);
    EXPECT_EQ(back.faces(), RewriteBack);

    // A printer without the settings: neither block exists, and one built
    // all the same has no buttons.
    DeviceHandler& brisca = handlerOf(kBrisca);
    // This is the premise of the checks below: if this printer gained the setting, they would no
    // longer show the unsupported case.
    ASSERT_FALSE(brisca.isSettingSupported(G::IT_FRwManagementSettingInfos));
    EXPECT_FALSE(
        FunctionalWidget::checkSettingsAvailability(brisca, RewritePrintingModeFront::_requestedSettings));
    EXPECT_FALSE(
        FunctionalWidget::checkSettingsAvailability(brisca, RewritePrintingModeBack::_requestedSettings));
    // Built directly, without the availability check above. The buttons follow the values the
    // printer's handler offers, so without the setting none are created.
    RewritePrintingModeFront none(brisca, nullptr);
    EXPECT_TRUE(none.buttons()->buttons().isEmpty());
}

TEST_F(RewriteBlocksTest, APrintingModeDeliveryChecksItsButtonAndWritesNothing)
{
    RewritePrintingModeFront front(*corvel, nullptr);
    RewritePrintingModeBack back(*corvel, nullptr);
    // Drops the block's outgoing connections, so that its signals no longer reach the device
    // handler and the test sees them only through the recorder. It has to come before watch, which
    // would otherwise be cut off too. The buttons' own connections into the block are not touched,
    // so clicks still work.
    QObject::disconnect(&front, nullptr, nullptr, nullptr);
    QObject::disconnect(&back, nullptr, nullptr, nullptr);
    SentSettings sent;
    sent.watch(front);
    sent.watch(back);
    // The cases run in order on the same blocks, so each starts from the one before. For -1 and 5
    // the button checked last was 0, and it has to stay. The 0 after 2 shows that the choice goes
    // back as well.
    const struct
    {
        int value;
        int checked;
    } cases[] = {
        {0, 0}, {1, 1},  {2, 1}, // erasing in the drawn areas only is still erasing
        {0, 0}, {-1, 0},         // an unknown name leaves the choice
        {5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        front.GetFRwManagement(*management<FRwManagementSettingInfos>(c.value));
        EXPECT_EQ(checkedOf(front), c.checked);
        back.GetBRwManagement(*management<BRwManagementSettingInfos>(c.value));
        EXPECT_EQ(checkedOf(back), c.checked);
    }
    // The front block alone ignores the back face.
    front.GetBRwManagement(*management<BRwManagementSettingInfos>(1));
    EXPECT_EQ(checkedOf(front), 0);
    // A delivery without the printer's value changes nothing.
    auto unknown = management<FRwManagementSettingInfos>(1);
    // The value inside is still 1, which differs from the checked 0; only the missing flag keeps
    // it from being shown.
    unknown->_valueKnown = false;
    front.GetFRwManagement(*unknown);
    EXPECT_EQ(checkedOf(front), 0);
    // Covers the deliveries above to both blocks: checking a button from code must not look like a
    // choice of the operator, or reading a printer would write back to it.
    EXPECT_TRUE(sent.take().isEmpty());

    // One recorder watches both blocks, so the list shows the order across them as well as the
    // face each click writes.
    front.buttons()->buttonGroup()->button(1)->click();
    back.buttons()->buttonGroup()->button(1)->click();
    back.buttons()->buttonGroup()->button(0)->click();
    EXPECT_EQ(sent.take(),
              (QStringList{"SetFRwManagement(1)", "SetBRwManagement(1)", "SetBRwManagement(0)"}));
}

TEST_F(RewriteBlocksTest, ThePerSideBoxMakesTheFrontPrintingModeWriteTheBackFaceToo)
{
    RewritePrintingModeFront front(*corvel, nullptr);
    QObject::disconnect(&front, nullptr, nullptr, nullptr);
    SentSettings sent;
    sent.watch(front);

    // With "Erase/Write" checked the back face is not written at once.
    front.GetFRwManagement(*management<FRwManagementSettingInfos>(1));
    // The argument is the state of the per-side box: false means that the faces are not set
    // separately and the front block serves both, true gives it back the front alone.
    front.connectToVerso(false);
    EXPECT_EQ(front.faces(), RewriteBothFaces);
    EXPECT_TRUE(sent.take().isEmpty());
    // One click gives one write for each face, the front first.
    front.buttons()->buttonGroup()->button(0)->click();
    EXPECT_EQ(sent.take(), (QStringList{"SetFRwManagement(0)", "SetBRwManagement(0)"}));
    // The last delivery of either face decides.
    front.GetBRwManagement(*management<BRwManagementSettingInfos>(2));
    EXPECT_EQ(checkedOf(front), 1);
    front.GetFRwManagement(*management<FRwManagementSettingInfos>(0));
    EXPECT_EQ(checkedOf(front), 0);

    // Separate faces again: the front only.
    front.connectToVerso(true);
    EXPECT_EQ(front.faces(), RewriteFront);
    // The choice was 0, so this is a real change, and the single write shows that the back face is
    // no longer attached.
    front.buttons()->buttonGroup()->button(1)->click();
    EXPECT_EQ(sent.take(), QStringList{"SetFRwManagement(1)"});
    // Ignored again with the faces separate: the 0 for the back leaves the front's 1 checked.
    front.GetBRwManagement(*management<BRwManagementSettingInfos>(0));
    EXPECT_EQ(checkedOf(front), 1);

    // With "Write only" checked the back face is written at once, once.
    front.buttons()->buttonGroup()->button(0)->click();
    // Throws away the front write of the click, so that the next check sees only what joining the
    // faces sends.
    sent.take();
    front.connectToVerso(false);
    EXPECT_EQ(sent.take(), QStringList{"SetBRwManagement(0)"});
    // The faces are already joined, so a repeated call must not write the back face a second time.
    front.connectToVerso(false);
    EXPECT_TRUE(sent.take().isEmpty());
    front.buttons()->buttonGroup()->button(1)->click();
    EXPECT_EQ(sent.take(), (QStringList{"SetFRwManagement(1)", "SetBRwManagement(1)"}));
}

TEST_F(RewriteBlocksTest, TheTextsSettingsAndStartRangesOfTheSpeedAndTemperatureBlocks)
{
    using Requested = QMap<G::InfosType, int>;
    // Besides its four levels the block asks for the management of its own face, because that
    // value decides whether the erasure column is shown.
    EXPECT_EQ(RewriteSpeedTempFront::_requestedSettings,
              (Requested{{G::IT_FRwErasingSpeedSettingInfos, 7},
                         {G::IT_FRwErasingTemperatureSettingInfos, 7},
                         {G::IT_FRwManagementSettingInfos, 5},
                         {G::IT_FRwPrintingSpeedSettingInfos, 7},
                         {G::IT_FRwPrintingTemperatureSettingInfos, 7}}));
    EXPECT_EQ(RewriteSpeedTempBack::_requestedSettings,
              (Requested{{G::IT_BRwErasingSpeedSettingInfos, 7},
                         {G::IT_BRwErasingTemperatureSettingInfos, 7},
                         {G::IT_BRwManagementSettingInfos, 5},
                         {G::IT_BRwPrintingSpeedSettingInfos, 7},
                         {G::IT_BRwPrintingTemperatureSettingInfos, 7}}));

    RewriteSpeedTempFront block(*corvel, nullptr);
    EXPECT_EQ(block.displayLevel(), 1);
    EXPECT_EQ(block.titleSection()->findChild<QLabel*>()->text(), "Speed and temperature");
    EXPECT_EQ(block.speedLabel()->text(), "Speed");
    EXPECT_EQ(block.temperatureLabel()->text(), "Temperature");
    EXPECT_EQ(block.printingHeader()->text(), "Printing");
    EXPECT_EQ(block.erasureHeader()->text(), "Erasure");
    // The sliders are read right after construction, before a test delivery has replaced their
    // limits. Speeds start at 1 to 10 and temperatures at 1 to 20, with the value 10 in both
    // cases.
    const struct
    {
        NuvSliderWidget* slider;
        const char* name;
        Range start;
    } sliders[] = {
        {block.printingSpeedSlider(), "printingSpeedSlider", {1, 10, 10}},
        {block.erasureSpeedSlider(), "erasureSpeedSlider", {1, 10, 10}},
        {block.printingTemperatureSlider(), "printingTemperatureSlider", {1, 20, 10}},
        {block.erasureTemperatureSlider(), "erasureTemperatureSlider", {1, 20, 10}},
    };
    for (const auto& s : sliders) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(s.slider->objectName(), s.name);
        EXPECT_EQ(rangeOf(s.slider), s.start);
    }
    EXPECT_FALSE(FunctionalWidget::checkSettingsAvailability(handlerOf(kBrisca),
                                                             RewriteSpeedTempFront::_requestedSettings));
}

TEST_F(RewriteBlocksTest, DeliveredLevelsTakeTheirRangeAndWriteNothingSlidersWriteTheirFace)
{
    RewriteSpeedTempFront front(*corvel, nullptr);
    RewriteSpeedTempBack back(*corvel, nullptr);
    QObject::disconnect(&front, nullptr, nullptr, nullptr);
    QObject::disconnect(&back, nullptr, nullptr, nullptr);
    SentSettings sent;
    sent.watch(front);
    sent.watch(back);

    // The limits differ from the start ones on purpose: speed 2 to 8 is narrower than 1 to 10, and
    // temperature 5 to 25 goes past the built-in 20. Checks on the limits therefore fail if a
    // block keeps its own.
    front.GetFRwPrintingSpeed(*level<FRwPrintingSpeedSettingInfos>(3, 2, 8));
    front.GetFRwErasingSpeed(*level<FRwErasingSpeedSettingInfos>(4, 1, 9));
    front.GetFRwPrintingTemperature(*level<FRwPrintingTemperatureSettingInfos>(15, 5, 25));
    front.GetFRwErasingTemperature(*level<FRwErasingTemperatureSettingInfos>(6, 1, 20));
    back.GetBRwPrintingSpeed(*level<BRwPrintingSpeedSettingInfos>(7, 1, 10));
    back.GetBRwErasingTemperature(*level<BRwErasingTemperatureSettingInfos>(18, 1, 20));
    EXPECT_EQ(rangeOf(front.printingSpeedSlider()), (Range{2, 8, 3}));
    EXPECT_EQ(rangeOf(front.erasureSpeedSlider()), (Range{1, 9, 4}));
    EXPECT_EQ(rangeOf(front.printingTemperatureSlider()), (Range{5, 25, 15}));
    EXPECT_EQ(rangeOf(front.erasureTemperatureSlider()), (Range{1, 20, 6}));
    EXPECT_EQ(rangeOf(back.printingSpeedSlider()), (Range{1, 10, 7}));
    EXPECT_EQ(rangeOf(back.erasureTemperatureSlider()), (Range{1, 20, 18}));
    // The front block alone ignores the back face.
    front.GetBRwPrintingSpeed(*level<BRwPrintingSpeedSettingInfos>(9, 1, 10));
    EXPECT_EQ(front.printingSpeedSlider()->getValue(), 3);
    // A delivery of the value part only (no range: 0 to 0) keeps the range.
    front.GetFRwErasingSpeed(*level<FRwErasingSpeedSettingInfos>(6, 0, 0));
    EXPECT_EQ(rangeOf(front.erasureSpeedSlider()), (Range{1, 9, 6}));
    EXPECT_TRUE(sent.take().isEmpty()) << "values from the printer send nothing";

    // Setting a slider stands for the operator moving it. Each number differs from the one shown,
    // 3 and 6 in the front block and the untouched start value 10 twice in the back one, so each
    // is a real change and gives one write.
    front.printingSpeedSlider()->setValue(5);
    front.erasureTemperatureSlider()->setValue(12);
    back.erasureSpeedSlider()->setValue(2);
    back.printingTemperatureSlider()->setValue(11);
    EXPECT_EQ(sent.take(), (QStringList{"SetFRwPrintingSpeed(5)", "SetFRwErasingTemperature(12)",
                                        "SetBRwErasingSpeed(2)", "SetBRwPrintingTemperature(11)"}));
}

TEST_F(RewriteBlocksTest, WriteOnlyHidesTheErasureColumnOfItsFace)
{
    RewriteSpeedTempFront front(*corvel, nullptr);
    RewriteSpeedTempBack back(*corvel, nullptr);
    QObject::disconnect(&front, nullptr, nullptr, nullptr);
    QObject::disconnect(&back, nullptr, nullptr, nullptr);
    SentSettings sent;
    sent.watch(front);
    // The 0 between 1 and 2 hides the column again, so 2 has to bring it back by itself instead of
    // finding it already shown. The first element is spelled std::pair to give the list its type.
    for (const auto& [value, shown] : {std::pair{0, false}, {1, true}, {0, false}, {2, true}}) {
        SCOPED_TRACE(value);
        front.GetFRwManagement(*management<FRwManagementSettingInfos>(value));
        EXPECT_EQ(erasureShown(front), shown);
        back.GetBRwManagement(*management<BRwManagementSettingInfos>(value));
        EXPECT_EQ(erasureShown(back), shown);
        // Only the erasure column depends on the management; the printing column has to stay for
        // each value.
        EXPECT_FALSE(front.printingSpeedSlider()->isHidden());
        EXPECT_FALSE(front.printingHeader()->isHidden());
    }
    // The loop ended on 2 with the column shown, so a back value of 0 would hide it here if it
    // were taken.
    front.GetBRwManagement(*management<BRwManagementSettingInfos>(0));
    EXPECT_TRUE(erasureShown(front)) << "the back face is not the front block's";
    EXPECT_TRUE(sent.take().isEmpty());
}

TEST_F(RewriteBlocksTest, UncheckingThePerSideBoxCopiesTheFourFrontLevelsToTheBackFace)
{
    RewriteSpeedTempFront front(*corvel, nullptr);
    QObject::disconnect(&front, nullptr, nullptr, nullptr);
    SentSettings sent;
    sent.watch(front);
    // Four different numbers, 3, 4, 15 and 6, so that a level copied to the wrong setting shows in
    // the list below.
    front.GetFRwPrintingSpeed(*level<FRwPrintingSpeedSettingInfos>(3, 1, 10));
    front.GetFRwErasingSpeed(*level<FRwErasingSpeedSettingInfos>(4, 1, 10));
    front.GetFRwPrintingTemperature(*level<FRwPrintingTemperatureSettingInfos>(15, 1, 20));
    front.GetFRwErasingTemperature(*level<FRwErasingTemperatureSettingInfos>(6, 1, 20));

    // Unlike the printing mode block, which holds back while "Erase/Write" is checked, this one
    // sends the back face its four levels as soon as the faces are joined. The front is not
    // written again, since its values have not changed.
    front.connectToVerso(false);
    EXPECT_EQ(front.faces(), RewriteBothFaces);
    EXPECT_EQ(sent.take(), (QStringList{"SetBRwPrintingSpeed(3)", "SetBRwErasingSpeed(4)",
                                        "SetBRwPrintingTemperature(15)", "SetBRwErasingTemperature(6)"}));
    // From here a moved slider writes both faces, the front first.
    front.erasureSpeedSlider()->setValue(8);
    EXPECT_EQ(sent.take(), (QStringList{"SetFRwErasingSpeed(8)", "SetBRwErasingSpeed(8)"}));
    // The back face now shows in the front block, its management too.
    front.GetBRwPrintingTemperature(*level<BRwPrintingTemperatureSettingInfos>(19, 1, 20));
    EXPECT_EQ(front.printingTemperatureSlider()->getValue(), 19);
    // With the faces joined, a "Write only" for the back hides the column of the front block,
    // although the front's own management was not delivered as 0.
    front.GetBRwManagement(*management<BRwManagementSettingInfos>(0));
    EXPECT_FALSE(erasureShown(front));
    // Showing a back value must not pass it on to the front face, although the slider now writes
    // both.
    EXPECT_TRUE(sent.take().isEmpty());

    front.connectToVerso(true);
    EXPECT_EQ(front.faces(), RewriteFront);
    front.erasureSpeedSlider()->setValue(2);
    EXPECT_EQ(sent.take(), QStringList{"SetFRwErasingSpeed(2)"});
    // The back's 9 is ignored once the faces are separate, and the 2 just set remains.
    front.GetBRwErasingSpeed(*level<BRwErasingSpeedSettingInfos>(9, 1, 10));
    EXPECT_EQ(front.erasureSpeedSlider()->getValue(), 2);
}

TEST_F(RewriteBlocksTest, EndToEndTheChoicesAreReadBackFromThePrintersSettings)
{
    // Nothing is disconnected in this test, so the blocks keep their link to the handler. One
    // block of each kind writes and a second one reads, because the writer would show its own
    // choice even if it had not reached the settings.
    RewritePrintingModeFront mode(*corvel, nullptr);
    RewritePrintingModeFront modeReader(*corvel, nullptr);
    RewriteSpeedTempFront levels(*corvel, nullptr);
    RewriteSpeedTempFront levelsReader(*corvel, nullptr);
    // The order matters for the proof: once the reader shows 0, the wait for 1 can end only
    // through a delivery, not through a button that happened to be checked from the start.
    for (const int id : {0, 1}) {
        SCOPED_TRACE(id);
        mode.buttons()->buttonGroup()->button(id)->click();
        emit modeReader.AskFRwManagement();
        ASSERT_TRUE(QTest::qWaitFor([&] { return checkedOf(modeReader) == id; }, kHangGuardMs));
        // The speed block follows the same face's management.
        emit levelsReader.AskFRwManagement();
        ASSERT_TRUE(QTest::qWaitFor([&] { return erasureShown(levelsReader) == (id != 0); }, kHangGuardMs));
    }
    // Neither number is the slider's start value of 10, so the wait cannot succeed before the
    // written value has come back.
    for (const int value : {4, 9}) {
        SCOPED_TRACE(value);
        levels.printingTemperatureSlider()->setValue(value);
        emit levelsReader.AskFRwPrintingTemperature();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return levelsReader.printingTemperatureSlider()->getValue() == value; }, kHangGuardMs));
        EXPECT_EQ(rangeOf(levelsReader.printingTemperatureSlider()), (Range{1, 20, value}));
    }
}

} // namespace
