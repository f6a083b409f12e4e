// The overlay contrast blocks on the real device handlers of emulated
// printers: the slider's range and start from the model's definition, the
// block shown only while its face gets an overlay, a received contrast shown
// without being written back, the operator's move written and read back, and
// a model that gives the contrast no range.
#include "OverlayContrast.h"

#include "EmulatedPrinterSet.h"
#include "NuvSliderWidget.h"
#include "NuvTranslatedControls.h"
#include "SettingInfos.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSpinBox>
#include <QTest>
#include <QTimerEvent>

#include <InfosClasses.h>
#include <nuvara/settings/AllSettings.h>

#include <memory>

namespace {

using blockstest::kBrisca;
using blockstest::kCorvel2;
using blockstest::kHangGuardMs;
using blockstest::kJarvoFlex;
using blockstest::kKiosk;
using blockstest::kQtx200;
using blockstest::SentSettings;
using G = GenericInfos;

// Builds a management delivery as if it had been read from the printer. Both known flags are set
// so that the value counts, and the default of 1 is only there to complete the delivery.
template <typename Infos>
std::unique_ptr<Infos> management(int value)
{
    auto infos = std::make_unique<Infos>();
    infos->_enumValue = value;
    infos->_enumDefaultValue = 1;
    infos->_valueKnown = true;
    infos->_defaultKnown = true;
    return infos;
}

// Builds a contrast delivery with the range 1 to 20 and the default 10, the same numbers the first
// test expects from the Corvel 2's definition, so a delivery in these tests changes the value and
// not the slider's limits. The result is owned by the caller; a temporary passed as
// `*contrast<...>(15)` lives until the call it is passed to has returned.
template <typename Infos>
std::unique_ptr<Infos> contrast(int value)
{
    auto infos = std::make_unique<Infos>();
    infos->_value = value;
    infos->_defaultValue = 10;
    infos->_minValue = 1;
    infos->_maxValue = 20;
    infos->_valueKnown = true;
    infos->_defaultKnown = true;
    return infos;
}

// Tells from the settings table whether a model can have a slider at all. A missing entry and an
// entry with fewer than two allowed values both count as no range, and the end of the table is
// tested before the entry is read.
bool modelHasContrastRange(nuvara_model_e model)
{
    const nuvara::SettingsMap& table = nuvara::AllSettings::ByModel(model);
    const auto entry = table.find(NUVSETTINGS_KEY_FOverlayContrast);
    return entry != table.end() && entry->second.GetAllowedValues().size() >= 2;
}

class OverlayContrastTest : public blockstest::EmulatedPrinterSet
{
protected:
    // The operator moves the slider to `value`; its countdown then ends
    // through its own timer event, delivered here instead of waiting.
    static void drag(OverlayContrast& block, int value)
    {
        NuvSliderWidget& slider = *block.contrastSlider();
        slider.slider()->setValue(value);
        // Setting the slider starts the countdown, and its timer id is needed to build an event
        // the widget accepts as its own. An id of -1 means that no countdown runs. QSlider reports
        // no change when it is set to the value it already has, so callers pass a value that
        // differs from the shown one.
        const int timer = slider.pendingTimer();
        ASSERT_NE(timer, -1);
        QTimerEvent event(timer);
        // sendEvent delivers at once, so the countdown must have ended by the next line. An ASSERT
        // that fails in here leaves only this helper, and the calling test goes on to its own
        // checks.
        QCoreApplication::sendEvent(&slider, &event);
        ASSERT_EQ(slider.pendingTimer(), -1);
    }
};

TEST_F(OverlayContrastTest, TheRangeAndStartOfTheModelOnBothFaces)
{
    // Each face must ask for its own management and contrast, so that a front block is not fed by
    // the back's settings. The numbers are the same on both faces.
    const QMap<G::InfosType, int> front = {{G::IT_FOverlayManagementSettingInfos, 5},
                                           {G::IT_FOverlayContrastSettingInfos, 7}};
    const QMap<G::InfosType, int> back = {{G::IT_BOverlayManagementSettingInfos, 5},
                                          {G::IT_BOverlayContrastSettingInfos, 7}};
    EXPECT_EQ(OverlayContrastFront::_requestedSettings, front);
    EXPECT_EQ(OverlayContrastBack::_requestedSettings, back);

    DeviceHandler& handler = handlerOf(kCorvel2);
    // The expectations below depend on the model having a range, so the test stops here if its
    // definition has none.
    ASSERT_TRUE(modelHasContrastRange(handler.getModel()));
    OverlayContrastFront frontBlock(handler, nullptr);
    OverlayContrastBack backBlock(handler, nullptr);
    // The two blocks have different types, and the casts give the list the one element type it
    // needs.
    for (OverlayContrast* block :
         {static_cast<OverlayContrast*>(&frontBlock), static_cast<OverlayContrast*>(&backBlock)}) {
        SCOPED_TRACE(block->face());
        NuvSliderWidget* slider = block->contrastSlider();
        EXPECT_EQ(slider->objectName(), QStringLiteral("overlayContrastSlider"));
        EXPECT_EQ(slider->slider()->minimum(), 1);
        EXPECT_EQ(slider->slider()->maximum(), 20);
        EXPECT_EQ(slider->spinBox()->minimum(), 1);
        EXPECT_EQ(slider->spinBox()->maximum(), 20);
        // The test has delivered no contrast, so the 10 is the start taken from the model's
        // definition.
        EXPECT_EQ(slider->getValue(), 10);
        EXPECT_GE(slider->minimumWidth(), 280);
        EXPECT_EQ(block->contrastLabel()->text(), QStringLiteral("Overlay contrast"));
        EXPECT_EQ(block->titleSection()->findChild<QLabel*>()->text(), QStringLiteral("Contrast"));
        EXPECT_EQ(block->displayLevel(), 0);
        EXPECT_TRUE(block->hasRange());
    }
    EXPECT_EQ(frontBlock.face(), OverlayContrast::OVERLAY_FRONT);
    EXPECT_EQ(backBlock.face(), OverlayContrast::OVERLAY_BACK);
}

TEST_F(OverlayContrastTest, ShownOnlyWhileTheFaceGetsAnOverlay)
{
    DeviceHandler& handler = handlerOf(kCorvel2);
    // The blocks are children of the page, which deletes them. The page has to be shown because
    // isVisible() is false for a child of a hidden window, whatever the block itself decided.
    QWidget page;
    auto* front = new OverlayContrastFront(handler, &page);
    auto* back = new OverlayContrastBack(handler, &page);
    page.show();
    // The rows run on the same two blocks, so each one starts from the state the last one left:
    // hidden to shown, back to hidden, and from 2 to 1 without hiding in between.
    const struct
    {
        int management;
        bool shown;
    } cases[] = {{0, false}, {1, true}, {0, false}, {2, true}, {1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.management);
        front->GetFOverlayManagement(*management<FOverlayManagementSettingInfos>(c.management));
        EXPECT_EQ(front->isVisible(), c.shown);
        // The other face's management is not the front block's.
        front->GetBOverlayManagement(*management<BOverlayManagementSettingInfos>(c.shown ? 0 : 1));
        // The other face was just given the opposite state. With c.management at 1 the back
        // receives 0, and a front block that listened to it would vanish here.
        EXPECT_EQ(front->isVisible(), c.shown);

        back->GetBOverlayManagement(*management<BOverlayManagementSettingInfos>(c.management));
        EXPECT_EQ(back->isVisible(), c.shown);
        back->GetFOverlayManagement(*management<FOverlayManagementSettingInfos>(c.shown ? 0 : 1));
        EXPECT_EQ(back->isVisible(), c.shown);
    }
    // The display mode keeps a hidden block hidden.
    front->GetFOverlayManagement(*management<FOverlayManagementSettingInfos>(0));
    front->uiAdvancedDisplay(true);
    EXPECT_FALSE(front->isVisible());
    // Management 2 brings the block back while the advanced display is on. Going back to the
    // simple display must not hide it, because its display level is 0.
    front->GetFOverlayManagement(*management<FOverlayManagementSettingInfos>(2));
    front->uiAdvancedDisplay(false);
    EXPECT_TRUE(front->isVisible());
}

TEST_F(OverlayContrastTest, AReceivedContrastIsShownAndNotWrittenBack)
{
    DeviceHandler& handler = handlerOf(kCorvel2);
    OverlayContrastFront front(handler, nullptr);
    OverlayContrastBack back(handler, nullptr);
    SentSettings sent;
    // The recorder is attached before the first delivery, so a write caused by any of the
    // deliveries below would be in its list.
    sent.watch(front);
    sent.watch(back);

    front.GetFOverlayContrast(*contrast<FOverlayContrastSettingInfos>(15));
    EXPECT_EQ(front.contrastSlider()->getValue(), 15);
    // The slider and the spin box show one value, so a delivery has to reach both.
    EXPECT_EQ(front.contrastSlider()->spinBox()->value(), 15);
    back.GetBOverlayContrast(*contrast<BOverlayContrastSettingInfos>(3));
    EXPECT_EQ(back.contrastSlider()->getValue(), 3);
    // Each block takes its own face's contrast only.
    front.GetBOverlayContrast(*contrast<BOverlayContrastSettingInfos>(7));
    back.GetFOverlayContrast(*contrast<FOverlayContrastSettingInfos>(7));
    EXPECT_EQ(front.contrastSlider()->getValue(), 15);
    EXPECT_EQ(back.contrastSlider()->getValue(), 3);
    // A delivery without the printer's value changes nothing.
    auto unknown = contrast<FOverlayContrastSettingInfos>(4);
    // The 4 differs from the 15 on show, so a block that ignored the flag would be caught by the
    // check below.
    unknown->_valueKnown = false;
    front.GetFOverlayContrast(*unknown);
    EXPECT_EQ(front.contrastSlider()->getValue(), 15);
    // Runs the events already waiting, so that a write queued by a delivery is recorded before the
    // list is checked.
    QTest::qWait(0);
    EXPECT_TRUE(sent.take().isEmpty()) << "a received contrast is not written back";

    // Shows that the recorder does hear the blocks, since the empty list above would also come
    // from one that was not connected. The values 18 and 2 differ from the shown 15 and 3, as
    // drag() needs.
    drag(front, 18);
    drag(back, 2);
    EXPECT_EQ(sent.take(), (QStringList{"SetFOverlayContrast(18)", "SetBOverlayContrast(2)"}));
}

TEST_F(OverlayContrastTest, TheOperatorsContrastReachesTheSettingsAndComesBack)
{
    DeviceHandler& handler = handlerOf(kCorvel2);
    OverlayContrastFront front(handler, nullptr);
    // The printer's current value arrives first; then the operator's.
    emit front.AskFOverlayContrast();
    const int start = front.contrastSlider()->getValue();
    // The chosen value must differ from the shown one, or the slider would report no change and
    // drag() would find no countdown. A start of 17 gives 6, and any other start, such as 10,
    // gives 17.
    const int chosen = start == 17 ? 6 : 17;
    drag(front, chosen);

    // A second block of the same printer reads the written value.
    OverlayContrastFront reader(handler, nullptr);
    // The reader has a slider of its own that nobody moved, so the chosen value can reach it only
    // through the handler. The answer comes later, which is why the next line polls; the time
    // limit only ends a wait that would hang.
    emit reader.AskFOverlayContrast();
    QTRY_VERIFY_WITH_TIMEOUT(reader.contrastSlider()->getValue() == chosen, kHangGuardMs);
}

TEST_F(OverlayContrastTest, AModelWithoutAContrastRangeGetsNoBlock)
{
    // Counts the models that were really checked. Without the count the test would pass with
    // nothing tested if every model in the list had a range.
    int seen = 0;
    for (const blockstest::PrinterKind& kind : {kCorvel2, kKiosk, kBrisca, kJarvoFlex, kQtx200}) {
        DeviceHandler& handler = handlerOf(kind);
        if (modelHasContrastRange(handler.getModel())) {
            continue;
        }
        ++seen;
        SCOPED_TRACE(kind.typeName);
        QWidget page;
        auto* block = new OverlayContrastFront(handler, &page);
        page.show();
        EXPECT_FALSE(block->hasRange());
        EXPECT_FALSE(block->isVisible());
        // Management 1 shows the block on a model with a range, as the visibility test proves.
        // Here neither it nor the advanced display may bring the block up.
        block->GetFOverlayManagement(*management<FOverlayManagementSettingInfos>(1));
        block->uiAdvancedDisplay(true);
        EXPECT_FALSE(block->isVisible());
    }
    EXPECT_GT(seen, 0) << "one of the emulated printers' models lacks the contrast";
}

} // namespace
