// The colour adjustment block on a real retransfer handler behind a private
// cupsd and the emulator: what each slider and the per-panel box send, per
// side and linked, the printer's IQLA and on/off answers, and the custom
// preset records the changes are written to.
#include "ColorAdjustment.h"
#include "ColorPresetRecords.h"

#include "DeviceHandlerFixture.h"
#include "EmulatedRetransferPrinter.h"
#include "NuvSliderWidget.h"
#include "NuvTranslatedControls.h"
#include "SettingInfos.h"

#include <gtest/gtest.h>

#include <QSlider>
#include <QTest>

#include <InfosClasses.h>

namespace {

using blockstest::kHangGuardMs;
using blockstest::SentSettings;
using namespace colorpresets;

// The model name is written with its space; customGroup turns it into the underscored form used in
// the preferences, as in ColorPreset_Nuvara_Brisca_8.
const QString kModel = QStringLiteral("Nuvara Brisca");

// Delivers a printer's answer straight to one slot, without the emulator. The slot takes the
// common base class, so one helper serves all the setting types. It marks the caller's own object
// as known, which lets a test pass the same object again.
template <typename Infos>
void answer(ColorAdjustment& block, void (ColorAdjustment::*slot)(const GenericInfos&), Infos& infos)
{
    infos._valueKnown = true;
    infos._defaultKnown = true;
    (block.*slot)(infos);
}

// Exposes how many connections a set signal has (the handler's and the
// recorder's).
class CountedFront : public ColorAdjustmentFront
{
public:
    using ColorAdjustmentFront::ColorAdjustmentFront;
    // QObject::receivers is protected, hence the subclass. It counts connections by the signal's
    // signature text, so the text must match the declared signal.
    int setReceivers() const { return receivers(SIGNAL(SetFColorBrightness(NuvVariant))); }
};

// GoogleTest builds a new fixture for each test, so the recorder starts empty every time. A test
// must still call watch on its block before the recorder sees anything.
class ColorAdjustmentTest : public blockstest::EmulatedRetransferPrinter
{
protected:
    // Tells the block which preset the printer has on one side, which decides the record that
    // later slider changes are written to. The object is deleted right after the call, so the slot
    // must not keep its address.
    void setPreset(ColorAdjustment& block, int id, bool front)
    {
        IntSettingInfos* infos = front ? static_cast<IntSettingInfos*>(new Color_FColorPresetSettingInfos)
                                       : static_cast<IntSettingInfos*>(new Color_BColorPresetSettingInfos);
        infos->_value = id;
        if (front) {
            block.GetColor_FColorPreset(*infos);
        } else {
            block.GetColor_BColorPreset(*infos);
        }
        delete infos;
    }
    static int stored(const QString& group, const char* key)
    {
        // The fallback 1000 is far outside the sliders' range and differs from the -1 marker, so a
        // missing key cannot pass for a stored value.
        return Utils::appSettings()->value(group + "/" + key, 1000).toInt();
    }

    SentSettings sent;
};

// The minimum of the panel sliders depends on the printer family, 1 here and 0 on the other model,
// while the brightness and contrast sliders checked start at 1. The box for per-panel mode exists
// when the handler supports its setting.
TEST_F(ColorAdjustmentTest, TheSlidersRangesByFamily)
{
    ColorAdjustmentFront brisca(*handler, nullptr);
    EXPECT_EQ(brisca.globalBrightness()->slider()->minimum(), 1);
    EXPECT_EQ(brisca.globalBrightness()->objectName(), "frontBrightnessSlider");
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(brisca.panelSlider(i)->slider()->minimum(), 1) << "family 3, slider " << i;
        EXPECT_EQ(brisca.panelSlider(i)->slider()->maximum(), 20);
        EXPECT_TRUE(brisca.panelSlider(i)->isHidden()) << "global mode at first";
    }
    // Stops the test if the handler lacks the setting, since the check for the box below would
    // then prove nothing.
    ASSERT_TRUE(handler->isSettingSupported(GenericInfos::IT_IGSendIQLASettingInfos));
    EXPECT_NE(brisca.perPanelBox(), nullptr);

    // Another family, a handler without settings (no per-panel box).
    const std::unique_ptr<DeviceHandler> corvel = devicehandlertest::handlerOf("Corvel2");
    ColorAdjustmentBack other(*corvel, nullptr);
    EXPECT_EQ(other.globalContrast()->objectName(), "backContrastSlider");
    EXPECT_EQ(other.globalContrast()->slider()->minimum(), 1);
    EXPECT_EQ(other.panelSlider(3)->slider()->minimum(), 0);
    EXPECT_EQ(other.perPanelBox(), nullptr);
}

// A second block reads the value back, so the 14 it shows has to have travelled through the
// handler to the emulated printer and back.
TEST_F(ColorAdjustmentTest, AGlobalBrightnessChangeSendsOneRequestReadBackFromThePrinter)
{
    CountedFront block(*handler, nullptr);
    sent.watch(block);
    // The recorder counts as one of the three, so watch must come before this check. A second
    // connection of the handler would raise the count and send the change twice.
    EXPECT_EQ(block.setReceivers(), 3) << "the handler once, the recorder, the refused-write notice";
    block.globalBrightness()->setValue(14);
    EXPECT_EQ(sent.take(), QStringList{QStringLiteral("SetFColorBrightness(14)")});

    ColorAdjustmentFront reader(*handler, nullptr);
    // The answer arrives through the event loop some time later, so the test waits for the slider
    // instead of reading it at once.
    emit reader.AskFColorBrightness();
    ASSERT_TRUE(QTest::qWaitFor([&] { return reader.globalBrightness()->getValue() == 14; }, kHangGuardMs))
        << reader.globalBrightness()->getValue();
}

// An IQLA text holds the six panel values in slider order, separated by semicolons. Changing one
// slider sends the whole text, with the other five at their present values.
TEST_F(ColorAdjustmentTest, PanelSlidersSendTheIqlaOfTheSideOrOfBoth)
{
    ColorAdjustmentFront block(*handler, nullptr);
    sent.watch(block);
    // Slider 1 is the second field, so 7 lands there and the untouched sliders give 10.
    block.panelSlider(1)->setValue(7);
    EXPECT_EQ(sent.take(), QStringList{QStringLiteral("SetIFIqla(\"10;7;10;10;10;10\")")});

    // The argument is inverted from what one may expect: false links the two sides (side 2), true
    // separates them again (side 0).
    block.connectToVerso(false);
    EXPECT_EQ(block.side(), 2);
    // Linking copies the front's present values to the back, including the 7 set before. Nothing
    // is sent for the front, which already has them.
    EXPECT_EQ(sent.take(), (QStringList{"SetBColorBrightness(10)", "SetBColorContrast(10)",
                                        "SetIBSendIQLA(1)", "SetIBIqla(\"10;7;10;10;10;10\")"}));
    // While linked, one move gives two requests with the same text, front first.
    block.panelSlider(4)->setValue(12);
    EXPECT_EQ(sent.take(),
              (QStringList{"SetIFIqla(\"10;7;10;10;12;10\")", "SetIBIqla(\"10;7;10;10;12;10\")"}));
    block.globalContrast()->setValue(6);
    EXPECT_EQ(sent.take(), (QStringList{"SetFColorContrast(6)", "SetBColorContrast(6)"}));

    block.connectToVerso(true);
    EXPECT_EQ(block.side(), 0);
    block.globalContrast()->setValue(8);
    // Back on its own side, the block sends the front's contrast and leaves the back at the 6 it
    // was given.
    EXPECT_EQ(sent.take(), QStringList{"SetFColorContrast(8)"});
}

TEST_F(ColorAdjustmentTest, ThePrintersIqlaAnswers)
{
    ColorAdjustmentFront block(*handler, nullptr);
    sent.watch(block);
    // The cases run in order on one block, and the second and third expect the first one's values
    // to remain: three or seven fields instead of six leave the sliders alone. In the last case 99
    // is cut to 20 and -4 is raised to 1.
    const struct
    {
        const char* text;
        std::array<int, 6> shown;
    } cases[] = {
        {"12;9;10;10;11;10", {12, 9, 10, 10, 11, 10}},
        {"12;9;10", {12, 9, 10, 10, 11, 10}},
        {"3;4;5;6;7;8;9", {12, 9, 10, 10, 11, 10}},
        // Not a number: 0, which the range raises to its minimum.
        {"x;;20;99;-4;5", {1, 1, 20, 20, 1, 5}},
    };
    for (const auto& c : cases) {
        IFIqlaSettingInfos infos;
        infos._value = QString::fromUtf8(c.text);
        answer(block, &ColorAdjustment::GetIFIqla, infos);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(block.panelSlider(i)->getValue(), c.shown[i]) << c.text << ", slider " << i;
        }
    }
    EXPECT_TRUE(sent.take().isEmpty()) << "nothing is sent back";

    // An empty answer is made from the printer-wide values once all six are
    // known.
    IFIqlaSettingInfos empty;
    empty._value.clear();
    answer(block, &ColorAdjustment::GetIFIqla, empty);
    // None of the printer-wide values has arrived yet, so there is nothing to build an answer
    // from.
    EXPECT_TRUE(sent.take().isEmpty());
    // The slots are listed in the order of the fields in the text, so the values 11, 10, 9, 10,
    // 10, 10 read straight across into the expected request.
    const std::pair<void (ColorAdjustment::*)(const GenericInfos&), int> globals[] = {
        {&ColorAdjustment::GetIGIQLABY, 11}, {&ColorAdjustment::GetIGIQLACY, 10},
        {&ColorAdjustment::GetIGIQLABM, 9},  {&ColorAdjustment::GetIGIQLACM, 10},
        {&ColorAdjustment::GetIGIQLABC, 10}, {&ColorAdjustment::GetIGIQLACC, 10}};
    for (const auto& [slot, value] : globals) {
        // One type serves for all six answers, because the slot that is called decides which value
        // is set.
        IGIQLABYSettingInfos infos;
        infos._value = value;
        answer(block, slot, infos);
    }
    answer(block, &ColorAdjustment::GetIFIqla, empty);
    // The list holds a single request, so the six printer-wide answers sent nothing by themselves
    // and the second empty answer triggered it.
    EXPECT_EQ(sent.take(), QStringList{QStringLiteral("SetIFIqla(\"11;10;9;10;10;10\")")});
}

// In these settings 0 means on and 1 means off, for the printer-wide switch as well as for the two
// sides.
TEST_F(ColorAdjustmentTest, ThePerPanelSwitches)
{
    ColorAdjustmentFront block(*handler, nullptr);
    sent.watch(block);
    // The printer-wide switch "ON" moves to the sides, unless a migration of
    // the colour settings is pending.
    IGSendIQLASettingInfos on;
    on._enumValue = 0;
    answer(block, &ColorAdjustment::GetIGSendIQLA, on);
    // Both sides are switched on before the printer-wide switch is turned off. The front block
    // sends the back's request too, since the old switch applied to both.
    EXPECT_EQ(sent.take(), (QStringList{"SetIFSendIQLA(0)", "SetIBSendIQLA(0)", "SetIGSendIQLA(1)"}));
    NuvManagerSettings::setIntValue(QStringLiteral("ColorPresets"), QStringLiteral("UpdateColorPresets"), 1);
    answer(block, &ColorAdjustment::GetIGSendIQLA, on);
    EXPECT_TRUE(sent.take().isEmpty());
    // The pending mark is taken away again so that the empty list for the off answer below is due
    // to that answer and not to the mark.
    NuvManagerSettings::remove(QStringLiteral("ColorPresets"));
    IGSendIQLASettingInfos off;
    off._enumValue = 1;
    answer(block, &ColorAdjustment::GetIGSendIQLA, off);
    EXPECT_TRUE(sent.take().isEmpty());

    // The rows follow the printer's answer, not the box.
    ASSERT_NE(block.perPanelBox(), nullptr);
    block.perPanelBox()->setChecked(true);
    EXPECT_EQ(sent.take(), QStringList{"SetIFSendIQLA(0)"});
    EXPECT_TRUE(block.panelSlider(0)->isHidden());
    IFSendIQLASettingInfos front;
    front._enumValue = 0;
    answer(block, &ColorAdjustment::GetIFSendIQLA, front);
    // Global mode 0 is the per-panel mode: the six rows appear and the global brightness slider is
    // disabled.
    EXPECT_EQ(block.globalMode(), 0);
    EXPECT_FALSE(block.panelSlider(0)->isHidden());
    EXPECT_FALSE(block.globalBrightness()->isEnabled());
    front._enumValue = 1;
    answer(block, &ColorAdjustment::GetIFSendIQLA, front);
    EXPECT_EQ(block.globalMode(), 1);
    EXPECT_TRUE(block.panelSlider(0)->isHidden());
    EXPECT_TRUE(sent.take().isEmpty()) << "answers are not sent back";
}

// Preset 7 goes to the side's auto-saved record, 9 to the model's custom record, and the built-in
// 3 to no record.
TEST_F(ColorAdjustmentTest, ChangesGoToTheRecordOfTheCustomPreset)
{
    const QString front = autoSavedGroup(QStringLiteral("R"), 0);
    const QString back = autoSavedGroup(QStringLiteral("R"), 1);
    ColorAdjustmentBack block(*handler, nullptr);
    const struct
    {
        int preset;
        QString group; // empty: a built-in preset, nothing written
    } cases[] = {{7, back}, {9, customGroup(kModel, 9)}, {3, QString()}};
    for (const auto& c : cases) {
        // Emptying the preferences each round means the list of groups shows what this round wrote
        // and nothing older.
        clearPreferences();
        // The preset has to be known before the sliders move, as it selects the record they write
        // to.
        setPreset(block, c.preset, false);
        block.globalBrightness()->setValue(13);
        block.panelSlider(2)->setValue(4);
        if (c.group.isEmpty()) {
            EXPECT_TRUE(Utils::appSettings()->childGroups().isEmpty()) << c.preset;
            continue;
        }
        EXPECT_EQ(Utils::appSettings()->childGroups(), QStringList{c.group}) << c.preset;
        EXPECT_EQ(stored(c.group, "colorBrightness"), 13) << c.preset;
        // Slider 2 is the third field of the IQLA text, stored under the magenta brightness key.
        EXPECT_EQ(stored(c.group, "magentaBrightness"), 4) << c.preset;
    }

    // Linked, the auto-saved records of both sides.
    clearPreferences();
    ColorAdjustmentFront linked(*handler, nullptr);
    // Linking comes before the preset and the slider, so that the one contrast change below is
    // written to both sides' records.
    linked.connectToVerso(false);
    setPreset(linked, 7, true);
    linked.globalContrast()->setValue(5);
    EXPECT_EQ(stored(front, "colorContrast"), 5);
    EXPECT_EQ(stored(back, "colorContrast"), 5);
    // A linked block must write to the two named records, not to one whose side suffix is empty.
    EXPECT_FALSE(Utils::appSettings()->childGroups().contains(QStringLiteral("AutoSavedPreset_R_")));
}

// setSettings4CustomPreset stores the current sliders under a new id. The mode decides which half
// of the record carries values; the other half is set to -1.
TEST_F(ColorAdjustmentTest, StoringIntoANewCustomPreset)
{
    ColorAdjustmentFront block(*handler, nullptr);
    block.globalBrightness()->setValue(12);
    block.globalContrast()->setValue(8);
    block.setSettings4CustomPreset(8);
    const QString group = customGroup(kModel, 8);
    EXPECT_EQ(group, "ColorPreset_Nuvara_Brisca_8");
    EXPECT_EQ(stored(group, "colorBrightness"), 12);
    EXPECT_EQ(stored(group, "colorContrast"), 8);
    // In global mode the panel keys are written as -1 rather than left out; a missing key would
    // read as 1000 here.
    for (const char* key : kPanelKeys) {
        EXPECT_EQ(stored(group, key), -1) << key;
    }
    ASSERT_NE(block.perPanelBox(), nullptr);
    // The test does not wait for the printer to confirm the mode, so the record has to follow the
    // box even though the rows wait for the answer.
    block.perPanelBox()->setChecked(true);
    block.panelSlider(5)->setValue(3);
    block.setSettings4CustomPreset(9);
    EXPECT_EQ(stored(customGroup(kModel, 9), "cyanContrast"), 3);
    EXPECT_EQ(stored(customGroup(kModel, 9), "colorBrightness"), -1);
}

} // namespace
