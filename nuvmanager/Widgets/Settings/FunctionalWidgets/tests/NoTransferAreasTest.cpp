// The no-transfer areas block on the real device handler of the emulated
// retransfer printer: the inner spared areas block of its side, the picture
// of the preset shown for the delivered value, and a preset chosen going to
// the printer and coming back with its picture.
#include "NoTransferAreas.h"

#include "EmulatedPrinterSet.h"
#include "InfosHandler.h"
#include "NuvMultiButtonWidget.h"
#include "NuvTranslatedControls.h"
#include "SettingInfos.h"
#include "SparedAreasWidget.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QImage>
#include <QLabel>
#include <QTest>

#include <InfosClasses.h>

#include <memory>

namespace {

using blockstest::kBrisca;
using blockstest::kHangGuardMs;
using blockstest::SentSettings;
using G = GenericInfos;

// Builds a delivery by hand in place of one from the printer. Both known flags are raised, but
// only the value is filled in; the default itself stays as the constructor left it.
template <typename Infos>
std::unique_ptr<Infos> areas(const QString& value)
{
    auto infos = std::make_unique<Infos>();
    infos->_value = value;
    infos->_valueKnown = true;
    infos->_defaultKnown = true;
    return infos;
}

// The picture shown, as the resource file's name ("" for none).
QString shownPicture(const NoTransferAreas& block)
{
    // Reads what the label really holds rather than what the block says it shows, so shownPreset()
    // and the picture are checked independently of each other.
    const QPixmap pixmap = block.pictureLabel()->pixmap();
    if (pixmap.isNull()) {
        return QString();
    }
    // Both sides are brought to ARGB32 because QImage equality fails on images of different
    // formats even when their pixels look the same.
    const QImage shown = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (const char* name : {"overlay_mag.png", "overlay_puce_AFNOR.png", "overlay_puce_ISO.png"}) {
        const QImage picture = QImage(QStringLiteral(":/images/overlay/") + QLatin1String(name))
                                   .convertToFormat(QImage::Format_ARGB32);
        // A resource that does not load gives a null image, which is passed over. The result then
        // falls through to the marker below instead of naming a file.
        if (!picture.isNull() && picture == shown) {
            return QLatin1String(name);
        }
    }
    // The marker equals neither a file name nor the result for no picture, so an unexpected
    // picture fails each comparison in the tests and is readable in the message.
    return QStringLiteral("<another picture>");
}

class NoTransferAreasTest : public blockstest::EmulatedPrinterSet
{
protected:
    // The block on the test's deliveries only.
    template <typename Block>
    std::unique_ptr<Block> detachedBlock()
    {
        // The block is built on the real handler and then cut off from each setting it has
        // connected. From there on only the Get calls made by the test can change it, so a late
        // answer from the emulated printer cannot disturb an expected value.
        DeviceHandler& handler = handlerOf(kBrisca);
        auto block = std::make_unique<Block>(handler, nullptr);
        // The inner block holds connections of its own and has to be detached as well. The casts
        // give both pointers the common type that the initializer list needs.
        for (ConnectedQWidget* widget : {static_cast<ConnectedQWidget*>(block.get()),
                                         static_cast<ConnectedQWidget*>(block->sparedAreas())}) {
            for (const G::InfosType type : widget->connectedTypes()) {
                widget->disconnectSetting(handler, type);
            }
        }
        sent.watch(*block);
        return block;
    }

    // One recorder serves each detached block of a test, so a single take() covers the front and
    // the back together.
    SentSettings sent;
};

// Checks what is fixed by the side alone: the requested settings, the mode of the inner block and
// the layout of the picture.
TEST_F(NoTransferAreasTest, EachSideHoldsTheSparedAreasBlockOfItsSide)
{
    EXPECT_EQ(NoTransferAreasFront::_requestedSettings,
              (QMap<G::InfosType, int>{{G::IT_IFNoTransferAreasSettingInfos, 7}}));
    EXPECT_EQ(NoTransferAreasBack::_requestedSettings,
              (QMap<G::InfosType, int>{{G::IT_IBNoTransferAreasSettingInfos, 7}}));

    auto front = detachedBlock<NoTransferAreasFront>();
    auto back = detachedBlock<NoTransferAreasBack>();
    ASSERT_NE(front->sparedAreas(), nullptr);
    ASSERT_NE(back->sparedAreas(), nullptr);
    EXPECT_EQ(front->sparedAreas()->mode(), SparedAreasWidget::NoTransferFront);
    EXPECT_EQ(back->sparedAreas()->mode(), SparedAreasWidget::NoTransferBack);
    EXPECT_EQ(front->sparedAreas()->parentWidget(), front.get());
    EXPECT_EQ(front->pictureLabel()->contentsMargins(), QMargins(0, 12, 0, 0));
    ASSERT_NE(front->titleSection(), nullptr);
    EXPECT_EQ(front->titleSection()->titleLabel()->text(), "No transfer areas");

    // Another side builds no inner block.
    NoTransferAreas none(handlerOf(kBrisca), 2, nullptr);
    EXPECT_EQ(none.sparedAreas(), nullptr);
    // With side 2 there is no inner block to ask for a preset, so a delivery has to pass without
    // one and leave the picture label blank.
    none.GetIFNoTransferAreas(*areas<IFNoTransferAreasSettingInfos>("0x150x2032x365"));
    EXPECT_EQ(shownPicture(none), "");
}

TEST_F(NoTransferAreasTest, ThePictureOfTheDeliveredPreset)
{
    auto front = detachedBlock<NoTransferAreasFront>();
    auto back = detachedBlock<NoTransferAreasBack>();
    // The rows run in order on the same two blocks, and some depend on the row before. "Not
    // initialized" gives 0 at the start but keeps 1 after the magnetic band, so it changes nothing
    // by itself. The last value matches no preset and returns to 0, which the checks after the
    // loop start from.
    const struct
    {
        QString value;
        int index;
        QString picture;
    } cases[] = {
        {"Not initialized", 0, ""}, // the first delivery leaves the block as it is
        {"0x150x2032x365", 1, "overlay_mag.png"},
        {"Not initialized", 1, "overlay_mag.png"},
        {"204x192x516x480", 2, "overlay_puce_AFNOR.png"},
        {"240x450x516x700", 3, "overlay_puce_ISO.png"},
        {"NONE", 0, ""},
        {"0x150x2032x365", 1, "overlay_mag.png"},
        {" ", 4, ""}, // custom areas: no picture
        {"240x450x516x700", 3, "overlay_puce_ISO.png"},
        {"10x10x100x100", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        front->GetIFNoTransferAreas(*areas<IFNoTransferAreasSettingInfos>(c.value));
        back->GetIBNoTransferAreas(*areas<IBNoTransferAreasSettingInfos>(c.value));
        EXPECT_EQ(front->shownPreset(), c.index);
        EXPECT_EQ(shownPicture(*front), c.picture);
        EXPECT_EQ(back->shownPreset(), c.index);
        EXPECT_EQ(shownPicture(*back), c.picture);
    }
    // Each side follows its own setting only.
    front->GetIBNoTransferAreas(*areas<IBNoTransferAreasSettingInfos>("0x150x2032x365"));
    // Both blocks stand at preset 0 here. Had either one taken the other side's setting, the
    // magnetic band's picture would now be shown.
    back->GetIFNoTransferAreas(*areas<IFNoTransferAreasSettingInfos>("0x150x2032x365"));
    EXPECT_EQ(shownPicture(*front), "");
    EXPECT_EQ(shownPicture(*back), "");
    // Nothing was taken from the recorder before, so this covers each delivery of the test on both
    // sides.
    EXPECT_TRUE(sent.take().isEmpty()) << "values from the printer are not written";
}

// Against the emulated printer: the magnetic band chosen reaches the
// printer's setting and its picture comes with the value read back.
TEST_F(NoTransferAreasTest, EndToEndTheMagneticBandChosenShowsItsPicture)
{
    DeviceHandler& handler = handlerOf(kBrisca);
    handler.getInfosHandlerContainer()[G::IT_IFNoTransferAreasSettingInfos]->UpdateDefaultInfos();
    NoTransferAreasFront block(handler, nullptr);
    SentSettings inner;
    inner.watch(*block.sparedAreas());
    emit block.AskIFNoTransferAreas();
    // A negative id means that no preset is checked yet. The wait ends once the answer to the ask
    // above has selected one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return block.sparedAreas()->checkedPresetId() >= 0; }, kHangGuardMs));
    const QString first = block.sparedAreas()->presets().value(block.sparedAreas()->checkedPresetId());
    // From the first value on, a preset other than the magnetic band.
    if (block.sparedAreas()->checkedPresetId() == 1) {
        block.sparedAreas()->presetButtons()->buttonGroup()->button(0)->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return block.shownPreset() == 0; }, kHangGuardMs))
            << first.toStdString();
    }
    // Drops what the preparation wrote, so that the next take() holds the band's write alone.
    inner.take();

    block.sparedAreas()->presetButtons()->buttonGroup()->button(1)->click();
    // Read straight after the click with no wait between: the write goes out within the click,
    // while the picture needs the round trip and is waited for.
    EXPECT_EQ(inner.take(), QStringList{"SetIFNoTransferAreas(\"0x150x2032x365\")"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownPicture(block) == "overlay_mag.png"; }, kHangGuardMs));
    EXPECT_EQ(block.shownPreset(), 1);
    EXPECT_EQ(NoTransferAreas::pictureOf(block.shownPreset()), "overlay_mag.png");
    EXPECT_TRUE(inner.take().isEmpty()) << "the value read back is not written again";
}

} // namespace
