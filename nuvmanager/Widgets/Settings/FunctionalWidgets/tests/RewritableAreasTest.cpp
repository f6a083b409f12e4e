// The rewritable areas block on the real device handler of the emulated
// Corvel 2: the texts and settings of each face, the choice shown from the
// face's rewrite management (the whole block hidden for WRITEONLY), the
// areas taken only once the card orientation is known, the designer turned
// with the orientation, the drawing written as the areas string then the
// mask bitmap, and the per-side box that makes the front block write the
// back face too.
#include "RewritableAreas.h"

#include "EmulatedPrinterSet.h"
#include "NuvCustomAreasWidget.h"
#include "NuvMultiButtonWidget.h"
#include "NuvTranslatedControls.h"
#include "SettingInfos.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QPushButton>
#include <QTest>

#include <InfosClasses.h>

#include <cstdint>
#include <memory>

namespace {

using blockstest::kBrisca;
using blockstest::kCorvel2;
using blockstest::kHangGuardMs;
using G = GenericInfos;

// Both known flags are set, which makes the delivery complete. The orientation test clears one of
// them to get a partial one.
template <typename Infos>
std::unique_ptr<Infos> enumValue(int value)
{
    auto infos = std::make_unique<Infos>();
    infos->_valueKnown = true;
    infos->_defaultKnown = true;
    infos->_enumValue = value;
    infos->_enumDefaultValue = 0;
    return infos;
}

// The string counterpart of enumValue(), used for the areas. Its default is left unknown, which
// does not keep the block from taking the areas.
template <typename Infos>
std::unique_ptr<Infos> text(const QString& value)
{
    auto infos = std::make_unique<Infos>();
    infos->_valueKnown = true;
    infos->_value = value;
    return infos;
}

// The block's writes and asks, in the order sent; a bitmap by its size.
class Recorded
{
public:
    // The connected lambdas hold this recorder's address, so it must live as long as the block may
    // emit. The tests declare it after the block and after isolate(), which would otherwise cut
    // these connections too.
    explicit Recorded(RewritableAreas& block)
    {
        // Returns a slot that remembers the setting's name. The name is kept as a bare pointer, so
        // it has to be a literal. An integer 2 is recorded as "SetFRwManagement(2)", anything else
        // by its string form.
        const auto value = [this](const char* name) {
            return [this, name](const NuvVariant& v) {
                sent << QStringLiteral("%1(%2)").arg(QLatin1String(name),
                                                     v.isInt() ? QString::number(v.toInt()) : v.toString());
            };
        };
        // The entry holds just the size, and the bytes are kept aside in lastBitmap for a test
        // that looks into them.
        const auto bitmap = [this](const char* name) {
            return [this, name](const NuvVariant& v) {
                lastBitmap = v.toBlob();
                sent << QStringLiteral("%1(%2 bytes)").arg(QLatin1String(name)).arg(lastBitmap.size());
            };
        };
        QObject::connect(&block, &ConnectedQWidget::SetFRwManagement, &block, value("SetFRwManagement"));
        QObject::connect(&block, &ConnectedQWidget::SetBRwManagement, &block, value("SetBRwManagement"));
        QObject::connect(&block, &ConnectedQWidget::SetRW_FCustomAreas, &block, value("SetRW_FCustomAreas"));
        QObject::connect(&block, &ConnectedQWidget::SetRW_BCustomAreas, &block, value("SetRW_BCustomAreas"));
        QObject::connect(&block, &ConnectedQWidget::SetIGRegionOrientation, &block,
                         value("SetIGRegionOrientation"));
        QObject::connect(&block, &ConnectedQWidget::SetIFRwCustomBitmap, &block,
                         bitmap("SetIFRwCustomBitmap"));
        QObject::connect(&block, &ConnectedQWidget::SetIBRwCustomBitmap, &block,
                         bitmap("SetIBRwCustomBitmap"));
        QObject::connect(&block, &ConnectedQWidget::AskRW_FCustomAreas, &block,
                         [this] { sent << QStringLiteral("AskRW_FCustomAreas"); });
        QObject::connect(&block, &ConnectedQWidget::AskRW_BCustomAreas, &block,
                         [this] { sent << QStringLiteral("AskRW_BCustomAreas"); });
    }
    // The names of what was sent, without the values.
    QStringList takeNames()
    {
        // Cuts each entry at its bracket, for writes whose value a test does not want to fix, such
        // as the string of a drawn area. An ask has no bracket and comes out whole. Like take(),
        // it empties the list.
        QStringList names;
        for (const QString& entry : std::as_const(sent)) {
            names << entry.section(QLatin1Char('('), 0, 0);
        }
        sent.clear();
        return names;
    }
    QStringList take()
    {
        QStringList all = sent;
        sent.clear();
        return all;
    }

    QStringList sent;
    // The bytes of the latest bitmap of either face. take() and takeNames() leave them in place,
    // so they can be read after the names were checked.
    QByteArray lastBitmap;
};

// A little-endian 32-bit word of the bytes, read byte by byte.
std::uint32_t le32(const QByteArray& bytes, int at)
{
    // Starts at the highest byte and shifts down to the lowest: F8 03 00 00 gives 0x3F8, which is
    // 1016. The cast to an unsigned byte matters, as a signed char F8 would be negative and fill
    // the upper bits. The caller makes sure that four bytes exist at the offset.
    std::uint32_t word = 0;
    for (int i = 3; i >= 0; --i) {
        word = (word << 8) | std::uint8_t(bytes.at(at + i));
    }
    return word;
}

class RewritableAreasTest : public blockstest::EmulatedPrinterSet
{
protected:
    void SetUp() override
    {
        EmulatedPrinterSet::SetUp();
        // A skip in the base class does not end this method by itself; without the return the
        // handler would be looked up in a set that was not prepared.
        if (IsSkipped()) {
            return;
        }
        corvel = &handlerOf(kCorvel2);
    }

    // The block on the test's deliveries only: its writes and asks reach
    // the recorder, not the printer.
    static void isolate(RewritableAreas& block) { QObject::disconnect(&block, nullptr, nullptr, nullptr); }

    static bool designerShown(const RewritableAreas& block)
    {
        // isHidden() tells what the block decided for the widget even though the test does not
        // show the block; isVisible() would be false throughout.
        return !block.designer()->isHidden() && !block.designerLabel()->isHidden();
    }

    // Points to the handler held by the base fixture, which owns it. It stays null when the test
    // is skipped.
    DeviceHandler* corvel = nullptr;
};

TEST_F(RewritableAreasTest, TheTextsAndSettingsOfBothFaces)
{
    const QMap<int, const char*> texts = {{1, "Entire surface"}, {2, "Customized areas"}};
    ASSERT_EQ(RewritableAreas::trad_areasChoices.size(), texts.size());
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        EXPECT_STREQ(RewritableAreas::trad_areasChoices.value(it.key()), it.value()) << it.key();
    }
    using Requested = QMap<G::InfosType, int>;
    // Each face requests its own three settings. The orientation is in neither map, although both
    // blocks need it before they take areas.
    EXPECT_EQ(RewritableAreasFront::_requestedSettings, (Requested{{G::IT_FRwManagementSettingInfos, 7},
                                                                   {G::IT_IFRwCustomBitmapSettingInfos, 7},
                                                                   {G::IT_RW_FCustomAreasSettingInfos, 7}}));
    EXPECT_EQ(RewritableAreasBack::_requestedSettings, (Requested{{G::IT_BRwManagementSettingInfos, 7},
                                                                  {G::IT_IBRwCustomBitmapSettingInfos, 7},
                                                                  {G::IT_RW_BCustomAreasSettingInfos, 7}}));

    RewritableAreasFront front(*corvel, nullptr);
    RewritableAreasBack back(*corvel, nullptr);
    for (RewritableAreas* block :
         {static_cast<RewritableAreas*>(&front), static_cast<RewritableAreas*>(&back)}) {
        SCOPED_TRACE(block->metaObject()->className());
        EXPECT_EQ(block->displayLevel(), 1);
        EXPECT_EQ(block->titleSection()->findChild<QLabel*>()->text(), "Rewritable areas");
        EXPECT_EQ(block->choiceLabel()->text(), "Rewritable areas choice");
        EXPECT_EQ(block->designerLabel()->text(), "Customized rewritable areas");
        EXPECT_EQ(block->choiceButtons()->objectName(), "rewriteAreasChoiceMultiButton");
        QList<int> ids;
        QStringList captions;
        for (QPushButton* button : block->choiceButtons()->buttons()) {
            ids << block->choiceButtons()->buttonGroup()->id(button);
            captions << button->text();
        }
        EXPECT_EQ(ids, (QList<int>{1, 2}));
        EXPECT_EQ(captions, (QStringList{"Entire surface", "Customized areas"}));
        EXPECT_EQ(block->designer()->objectName(), "rewriteAreasSelectionWidget");
        EXPECT_EQ(block->designer()->purpose(), NuvCustomAreasWidget::RewriteAreas);
        EXPECT_EQ(block->designer()->cardSize(), QSize(381, 243));
        EXPECT_FALSE(block->designer()->textEnabled());
        // Before any delivery the block works as landscape, matching the 381 by 243 designer,
        // while orientationReceived() still tells that this is not yet the printer's answer.
        EXPECT_FALSE(block->isPortrait());
        EXPECT_FALSE(block->orientationReceived());
    }
    // The Brisca lacks the requested settings, so the availability check has to turn the block
    // down for it.
    EXPECT_FALSE(FunctionalWidget::checkSettingsAvailability(handlerOf(kBrisca),
                                                             RewritableAreasFront::_requestedSettings));
}

TEST_F(RewritableAreasTest, TheManagementShowsTheChoiceAndTheDesignerAndWriteOnlyHidesTheBlock)
{
    RewritableAreasFront front(*corvel, nullptr);
    RewritableAreasBack back(*corvel, nullptr);
    // Cutting the connections comes before recording, for the blocks and the recorders use the
    // same signals.
    isolate(front);
    isolate(back);
    Recorded frontSent(front);
    Recorded backSent(back);
    // The order matters: 0 follows 2, so both the block and the designer must disappear, and the 1
    // after it must bring the block back without the designer. The last two rows repeat the change
    // between the choices on a block that is already shown. With 0 the hidden block rests on
    // button 1.
    const struct
    {
        int value;
        bool shown;
        int checked;
        bool designer;
    } cases[] = {
        {2, true, 2, true}, {0, false, 1, false}, {1, true, 1, false},
        {2, true, 2, true}, {1, true, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        front.GetFRwManagement(*enumValue<FRwManagementSettingInfos>(c.value));
        back.GetBRwManagement(*enumValue<BRwManagementSettingInfos>(c.value));
        for (RewritableAreas* block :
             {static_cast<RewritableAreas*>(&front), static_cast<RewritableAreas*>(&back)}) {
            EXPECT_EQ(block->isDisplayable(), c.shown);
            EXPECT_EQ(block->isHidden(), !c.shown);
            EXPECT_EQ(block->choiceButtons()->buttonGroup()->checkedId(), c.checked);
            EXPECT_EQ(designerShown(*block), c.designer);
        }
    }
    // The front block has a slot for the back face's setting too, and ignores it as long as it
    // handles the front alone.
    front.GetBRwManagement(*enumValue<BRwManagementSettingInfos>(0));
    EXPECT_FALSE(front.isHidden()) << "the back face is not the front block's";
    EXPECT_TRUE(frontSent.take().isEmpty());
    EXPECT_TRUE(backSent.take().isEmpty());

    // The table ended with 1, so clicking button 2 is a real change on both faces. Deliveries
    // moved the same buttons without a write; a click has to produce one.
    front.choiceButtons()->buttonGroup()->button(2)->click();
    back.choiceButtons()->buttonGroup()->button(2)->click();
    EXPECT_EQ(frontSent.take(), QStringList{"SetFRwManagement(2)"});
    EXPECT_EQ(backSent.take(), QStringList{"SetBRwManagement(2)"});
}

TEST_F(RewritableAreasTest, AreasWaitForTheOrientationWhichAsksThemAgain)
{
    RewritableAreasFront front(*corvel, nullptr);
    RewritableAreasBack back(*corvel, nullptr);
    isolate(front);
    isolate(back);
    Recorded frontSent(front);
    Recorded backSent(back);
    const QString areas = QStringLiteral("100x100x300x200");

    front.GetRW_FCustomAreas(*text<RW_FCustomAreasSettingInfos>(areas));
    back.GetRW_BCustomAreas(*text<RW_BCustomAreasSettingInfos>(areas));
    // The early areas are dropped and not kept for later, which is why the first complete
    // orientation asks for them again.
    EXPECT_TRUE(front.designer()->areas().isEmpty());
    EXPECT_TRUE(back.designer()->areas().isEmpty());

    // An orientation lacking its default or its current value changes nothing.
    for (const bool defaultKnown : {false, true}) {
        // The two passes leave out one half each: first the value is known without its default,
        // then the default without the value.
        auto partial = enumValue<IGRegionOrientationSettingInfos>(0);
        partial->_defaultKnown = defaultKnown;
        partial->_valueKnown = !defaultKnown;
        front.GetIGRegionOrientation(*partial);
        EXPECT_FALSE(front.orientationReceived());
    }
    EXPECT_TRUE(frontSent.take().isEmpty());

    // The first complete orientation is what opens the block for areas, even when it is the
    // landscape the block already assumed. Each face asks for its own areas.
    front.GetIGRegionOrientation(*enumValue<IGRegionOrientationSettingInfos>(0));
    back.GetIGRegionOrientation(*enumValue<IGRegionOrientationSettingInfos>(0));
    EXPECT_TRUE(front.orientationReceived());
    EXPECT_FALSE(front.isPortrait());
    EXPECT_EQ(frontSent.take(), QStringList{"AskRW_FCustomAreas"});
    EXPECT_EQ(backSent.take(), QStringList{"AskRW_BCustomAreas"});
    // The next orientation asks nothing more.
    front.GetIGRegionOrientation(*enumValue<IGRegionOrientationSettingInfos>(0));
    EXPECT_TRUE(frontSent.take().isEmpty());

    // The same string that was dropped above is now taken and gives one area.
    front.GetRW_FCustomAreas(*text<RW_FCustomAreasSettingInfos>(areas));
    back.GetRW_BCustomAreas(*text<RW_BCustomAreasSettingInfos>(areas));
    EXPECT_EQ(front.designer()->areas().size(), 1);
    EXPECT_EQ(back.designer()->areas().size(), 1);
    EXPECT_TRUE(frontSent.take().isEmpty()) << "shown areas are not written back";
    EXPECT_TRUE(backSent.take().isEmpty());
}

TEST_F(RewritableAreasTest, APortraitCardTurnsTheDesignerOnceAndALaterLandscapeTurnsTheAreasBack)
{
    RewritableAreasFront front(*corvel, nullptr);
    isolate(front);
    Recorded sent(front);

    front.GetIGRegionOrientation(*enumValue<IGRegionOrientationSettingInfos>(1));
    EXPECT_TRUE(front.isPortrait());
    EXPECT_EQ(front.designer()->cardSize(), QSize(243, 381));
    EXPECT_EQ(sent.take(), QStringList{"AskRW_FCustomAreas"}) << "turning the designer writes nothing";
    // A repeated portrait must leave the size alone. Turning on every delivery would swap 243 by
    // 381 back to 381 by 243.
    front.GetIGRegionOrientation(*enumValue<IGRegionOrientationSettingInfos>(1));
    EXPECT_EQ(front.designer()->cardSize(), QSize(243, 381));
    EXPECT_TRUE(sent.take().isEmpty());

    front.GetRW_FCustomAreas(*text<RW_FCustomAreasSettingInfos>(QStringLiteral("100x100x300x200")));
    ASSERT_EQ(front.designer()->areas().size(), 1);
    // With an area present, a change of orientation moves it, so the areas and the mask are
    // written again, followed by the orientation. The first portrait above came with an empty
    // designer and wrote nothing.
    front.GetIGRegionOrientation(*enumValue<IGRegionOrientationSettingInfos>(0));
    EXPECT_FALSE(front.isPortrait());
    EXPECT_EQ(front.designer()->cardSize(), QSize(381, 243));
    EXPECT_EQ(sent.takeNames(),
              (QStringList{"SetRW_FCustomAreas", "SetIFRwCustomBitmap", "SetIGRegionOrientation"}));
    // And a later portrait turns them again.
    front.GetIGRegionOrientation(*enumValue<IGRegionOrientationSettingInfos>(1));
    EXPECT_TRUE(front.isPortrait());
    EXPECT_EQ(front.designer()->cardSize(), QSize(243, 381));
    // The full entries are taken here, because the value of the last one matters: it must be the
    // new orientation, 1.
    const QStringList turned = sent.take();
    ASSERT_EQ(turned.size(), 3);
    EXPECT_EQ(turned.last(), "SetIGRegionOrientation(1)");
}

TEST_F(RewritableAreasTest, TurningTheCardInTheDesignerWritesTheOrientation)
{
    RewritableAreasFront front(*corvel, nullptr);
    isolate(front);
    Recorded sent(front);
    front.GetIGRegionOrientation(*enumValue<IGRegionOrientationSettingInfos>(0));
    // Drops the ask for the areas that the first orientation sends.
    sent.take();
    front.designer()->rotateButton()->click();
    // Nothing is drawn, so the operator's turn writes the orientation without areas or a mask.
    EXPECT_EQ(sent.take(), QStringList{"SetIGRegionOrientation(1)"});
    EXPECT_TRUE(front.isPortrait());
    front.designer()->rotateButton()->click();
    EXPECT_EQ(sent.take(), QStringList{"SetIGRegionOrientation(0)"});
    EXPECT_FALSE(front.isPortrait());
}

TEST_F(RewritableAreasTest, ADrawingWritesTheAreasThenTheMaskBitmap)
{
    RewritableAreasFront front(*corvel, nullptr);
    RewritableAreasBack back(*corvel, nullptr);
    isolate(front);
    isolate(back);
    Recorded frontSent(front);
    Recorded backSent(back);
    for (RewritableAreas* block :
         {static_cast<RewritableAreas*>(&front), static_cast<RewritableAreas*>(&back)}) {
        Recorded& sent = block == &front ? frontSent : backSent;
        const QString face = block == &front ? QStringLiteral("F") : QStringLiteral("B");
        SCOPED_TRACE(face.toStdString());
        // No orientation was delivered in this test: it holds back areas coming from the printer,
        // not the writing of a drawing.
        block->designer()->createNewArea();
        const QStringList names = sent.takeNames();
        EXPECT_EQ(names, (QStringList{"SetRW_" + face + "CustomAreas", "SetI" + face + "RwCustomBitmap"}));
        const QByteArray& bitmap = sent.lastBitmap;
        // The three header words take 12 bytes, and le32() does not check its range.
        ASSERT_GE(bitmap.size(), 12);
        // Width, height and bits per dot. The mask is the designer's 381 by 243 enlarged by 8/3,
        // which gives 1016 by 648.
        EXPECT_EQ(le32(bitmap, 0), 1016u);
        EXPECT_EQ(le32(bitmap, 4), 648u);
        EXPECT_EQ(le32(bitmap, 8), 1u);
        // One bit a dot, rows padded to 32 bits.
        EXPECT_EQ(bitmap.size(), 12 + 648 * ((1016 + 31) / 32) * 4);
    }
}

TEST_F(RewritableAreasTest, ThePerSideBoxMakesTheFrontBlockWriteTheBackFaceWithTheNextChange)
{
    RewritableAreasFront front(*corvel, nullptr);
    isolate(front);
    Recorded sent(front);
    front.GetFRwManagement(*enumValue<FRwManagementSettingInfos>(2));
    front.designer()->createNewArea();
    sent.take();

    // The argument reads the other way round from what one may expect: false makes the front block
    // serve both faces, true gives it back the front alone.
    front.connectToVerso(false);
    EXPECT_EQ(front.faces(), RewriteBothFaces);
    EXPECT_TRUE(sent.take().isEmpty()) << "nothing is copied at once";
    front.choiceButtons()->buttonGroup()->button(1)->click();
    // One click gives two writes with the same value, the front face first.
    EXPECT_EQ(sent.take(), (QStringList{"SetFRwManagement(1)", "SetBRwManagement(1)"}));
    front.designer()->createNewArea();
    // Both areas strings go out before the two masks, so the order is by setting and not by face.
    EXPECT_EQ(sent.takeNames(), (QStringList{"SetRW_FCustomAreas", "SetRW_BCustomAreas",
                                             "SetIFRwCustomBitmap", "SetIBRwCustomBitmap"}));
    // The back face's deliveries now show in the front block.
    front.GetBRwManagement(*enumValue<BRwManagementSettingInfos>(0));
    EXPECT_TRUE(front.isHidden());
    front.GetBRwManagement(*enumValue<BRwManagementSettingInfos>(2));
    EXPECT_TRUE(designerShown(front));

    front.connectToVerso(true);
    EXPECT_EQ(front.faces(), RewriteFront);
    // The back face's 2 left button 2 checked, so this click is a change, and a single write shows
    // that the link to the back face is gone.
    front.choiceButtons()->buttonGroup()->button(1)->click();
    EXPECT_EQ(sent.take(), QStringList{"SetFRwManagement(1)"});
    front.designer()->createNewArea();
    EXPECT_EQ(sent.takeNames(), (QStringList{"SetRW_FCustomAreas", "SetIFRwCustomBitmap"}));
    front.GetBRwManagement(*enumValue<BRwManagementSettingInfos>(0));
    EXPECT_FALSE(front.isHidden());
}

TEST_F(RewritableAreasTest, EndToEndTheChoiceAndTheAreasAreReadBackFromThePrintersSettings)
{
    // Neither block is isolated here: the writes of the first go through the handler to the
    // emulated printer, and the second shows what is read back.
    RewritableAreasFront block(*corvel, nullptr);
    RewritableAreasFront reader(*corvel, nullptr);
    block.choiceButtons()->buttonGroup()->button(2)->click();
    emit reader.AskFRwManagement();
    ASSERT_TRUE(QTest::qWaitFor([&] { return designerShown(reader); }, kHangGuardMs));
    EXPECT_EQ(reader.choiceButtons()->buttonGroup()->checkedId(), 2);

    // The reader takes areas once it knows the orientation, which asks them;
    // the printer's handler fetches the orientation's default only because
    // the block asks for it (a delivery without it is not complete).
    emit reader.AskIGRegionOrientation();
    ASSERT_TRUE(QTest::qWaitFor([&] { return reader.orientationReceived(); }, kHangGuardMs));
    // Starting from an empty list leaves one area in the drawing, so that the string compared
    // below is that of the new area alone.
    block.designer()->clearAreasList();
    block.designer()->createNewArea();
    const QString drawn = block.designer()->getAreasList(false);
    emit reader.AskRW_FCustomAreas();
    // The orientation has already made the reader ask once, so an answer from before the drawing
    // may arrive first. Waiting for equality lets it pass and ends with the drawn areas.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return reader.designer()->getAreasList(false) == drawn; }, kHangGuardMs));
}

} // namespace
