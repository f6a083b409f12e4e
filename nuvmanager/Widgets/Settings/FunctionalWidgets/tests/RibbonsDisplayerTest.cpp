// The ribbon display: the picture of each ribbon type by printer kind, the
// panels of the configuration in force from the printer's real ribbon
// handler, the film row of a retransfer printer, the printer-off state, and
// the emulated printers' own ribbon and film reaching it through the real
// device handlers. It never sends a setting.
#include "RibbonsDisplayer.h"

#include "EmulatedRetransferPrinter.h"
#include "NuvTranslatedControls.h"
#include "RibbonBlocksFixture.h"
#include "RibbonConfig.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QTest>

#include <memory>

namespace {

using blockstest::kBrisca;
using blockstest::kCorvel2;
using blockstest::kHangGuardMs;
using blockstest::PrinterKind;

// The fixture only adds a shorthand for building the block under test. Tests that need another
// info mode, or two blocks on one handler, call the constructor themselves.
class RibbonsDisplayerTest : public blockstest::RibbonBlocksTest
{
protected:
    // Builds the block with its title and without a Qt parent, so the returned unique_ptr is its
    // sole owner. Only the printer kind and the hiding of the film vary between callers.
    std::unique_ptr<RibbonsDisplayer> displayer(const PrinterKind& kind, bool hideFilm = false)
    {
        return std::make_unique<RibbonsDisplayer>(handlerOf(kind), RibbonsDisplayer::RIBBON_INFO_PAGE, true,
                                                  hideFilm, nullptr);
    }
};

// This test calls static functions only and needs no printer, so it is a plain TEST. It has its
// own suite name because gtest does not allow TEST and TEST_F to share one suite.
TEST(RibbonsDisplayerPictures, EachRibbonTypeHasItsPictureByPrinterKindAndBrand)
{
    const struct
    {
        // The three name columns match three argument pairs of ribbonPictureName: direct is
        // (false, 0), retransfer is (true, 0) and jarvo is (false, 3). Type 100 on a retransfer
        // printer therefore expects "YMCK", and on the two others "black".
        int type;
        const char* direct;
        const char* retransfer;
        const char* jarvo;
    } cases[] = {
        {0, "YMCKO", "YMCKO", "YMCKO"},
        {1, "KO", "KO", "KO"},
        {3, "halfYMCKO", "halfYMCKO", "halfYMCKO"},
        {4, "YMCKOK", "YMCKOK", "YMCKOK"},
        {5, "thirdYMCKO", "thirdYMCKO", "thirdYMCKO"},
        {9, "thirdYMCKOK", "thirdYMCKOK", "thirdYMCKOK"},
        {10, "halfYMCKOKO", "halfYMCKOKO", "halfYMCKOKO"},
        {12, "SOKO", "SOKO", "SOKO"},
        {13, "YMCKOO", "YMCKOO", "YMCKOO"},
        {16, "SO", "SO", "SO"},
        {91, "holo", "holo", "holo"},
        // The black ribbon: its picture follows the printer kind, whatever
        // the brand.
        {100, "black", "YMCK", "black"},
        {101, "blue", "blue", "blue"},
        {102, "green", "green", "green"},
        {103, "red", "red", "red"},
        {105, "white", "white", "white"},
        {106, "metalGold", "metalGold", "metalGold"},
        {107, "metalSilver", "metalSilver", "metalSilver"},
        {108, "scratchOff", "scratchOff", "scratchOff"},
        {112, "blackFlex", "blackFlex", "blackFlex"},
        {114, "signature", "signature", "signature"},
        {115, "blackPrime", "blackPrime", "blackPrime"},
        {116, "blackRMS", "blackRMS", "blackRMS"},
        {1000, "YMCK", "YMCK", "YMCK"},
        {1001, "YMCKK", "YMCKK", "YMCKK"},
        {1002, "YMCFK", "YMCFK", "YMCFK"},
        {1004, "YMCKI", "YMCKI", "YMCKI"},
        {1005, "YMCKKI", "YMCKKI", "YMCKKI"},
        {1100, "black", "black", "black"},
        // Any other type.
        {-1, "black", "YMCK", "white"},
        {1003, "black", "YMCK", "white"},
        {1050, "black", "YMCK", "white"},
        {1051, "black", "YMCK", "white"},
        {2000, "black", "YMCK", "white"},
        {2, "black", "YMCK", "white"},
        {99999, "black", "YMCK", "white"},
    };
    // Each row checks the chosen name and then the picture behind it, so a new ribbon type needs a
    // row here and an image in the resources.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(RibbonsDisplayer::ribbonPictureName(c.type, false, 0), c.direct);
        EXPECT_EQ(RibbonsDisplayer::ribbonPictureName(c.type, true, 0), c.retransfer);
        // Brand 3 changes the result only for types that have no picture of their own: type 1003
        // gives "white" instead of "black", while type 100 stays "black".
        EXPECT_EQ(RibbonsDisplayer::ribbonPictureName(c.type, false, 3), c.jarvo);
        // The other sibling brand is not the Jarvo one.
        EXPECT_EQ(RibbonsDisplayer::ribbonPictureName(c.type, true, 2), c.retransfer);
        for (const char* name : {c.direct, c.retransfer, c.jarvo}) {
            const QString path = RibbonsDisplayer::ribbonPicturePath(QString::fromLatin1(name));
            EXPECT_EQ(path, QStringLiteral(":/images/ribbons/%1.png").arg(QLatin1String(name)));
            // A QImage is null when its file is absent or cannot be decoded. This catches a
            // correct name without a usable resource, for example type 1001 and
            // ":/images/ribbons/YMCKK.png".
            EXPECT_FALSE(QImage(path).isNull()) << "no picture " << path.toStdString();
        }
    }
    EXPECT_EQ(RibbonsDisplayer::filmText(2000), "Clear 1200");
    // The neighbours 1999 and 2001 show that film 2000 is matched exactly and not as part of a
    // range. Other types give an empty text.
    for (const int other : {-1, 0, 40, 1999, 2001}) {
        EXPECT_EQ(RibbonsDisplayer::filmText(other), "") << other;
    }
}

// Nothing is delivered to these blocks, so what is checked is the state the constructor leaves.
// The placeholder is the same picture that type -1 gives for that printer kind.
TEST_F(RibbonsDisplayerTest, BeforeAnyRibbonAPlaceholderAndNoPanelsAndTheFilmRowOnlyWithFilmInformation)
{
    // The film row needs two things at once, a retransfer printer and hideFilm left false. The
    // first and third rows each take one of them away.
    const struct
    {
        PrinterKind kind;
        bool hideFilm;
        const char* placeholder;
        bool filmRow;
    } cases[] = {
        {kCorvel2, false, "black", false},
        {kBrisca, false, "YMCK", true},
        {kBrisca, true, "YMCK", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind.typeName) + (c.hideFilm ? " without film" : ""));
        auto block = displayer(c.kind, c.hideFilm);
        EXPECT_EQ(block->shownPicture(), c.placeholder);
        // shownPicture gives only a name. The pixmap shows that an image was really put on the
        // label.
        EXPECT_FALSE(block->getRibbonTypeValueLabel()->pixmap().isNull());
        EXPECT_EQ(block->getRibbonTypeValueLabel()->objectName(), "ribbonDisplayerPanel");
        EXPECT_EQ(block->ribbonPanelsLabel()->text(), "");
        EXPECT_EQ(block->ribbonTitle()->text(), "Ribbon");
        EXPECT_EQ(block->titleSection()->titleLabel()->text(), "Ribbons information");
        EXPECT_EQ(block->hasFilmRow(), c.filmRow);
        // Without a film row the value label does not exist and its getter returns null, so a
        // caller must test for it before use.
        EXPECT_EQ(block->getFilmTypeValueLabel() != nullptr, c.filmRow);
        if (c.filmRow) {
            EXPECT_EQ(block->filmTitle()->text(), "Retransfer film");
            EXPECT_EQ(block->getFilmTypeValueLabel()->text(), "");
        }
    }
    // Without title: no title section and no top margin.
    RibbonsDisplayer bare(handlerOf(kCorvel2), RibbonsDisplayer::RIBBON_INFO_VALUES, false, false, nullptr);
    // Without a title the getter returns null, not an empty section, so code that reaches for
    // titleLabel through it must know how the block was built.
    EXPECT_EQ(bare.titleSection(), nullptr);
    EXPECT_EQ(bare.contentsMargins().top(), 0);
    EXPECT_EQ(bare.info(), RibbonsDisplayer::RIBBON_INFO_VALUES);
}

// Both blocks get the same deliveries, so a difference between their pictures can come only from
// the printer kind each was built for.
TEST_F(RibbonsDisplayerTest, TheDeliveredRibbonTypeChoosesThePictureByPrinterKind)
{
    auto direct = displayer(kCorvel2);
    auto retransfer = displayer(kBrisca);
    // Types 100, 1003 and -1 depend on the kind, 0 and 112 do not. Since -1 comes after 112, the
    // last row also shows that an unknown type replaces the earlier picture instead of leaving it.
    const struct
    {
        int type;
        const char* direct;
        const char* retransfer;
    } cases[] = {
        {100, "black", "YMCK"},          {1003, "black", "YMCK"}, {0, "YMCKO", "YMCKO"},
        {112, "blackFlex", "blackFlex"}, {-1, "black", "YMCK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        direct->GetRibbonInfos(*ribbonInfos(c.type));
        retransfer->GetRibbonInfos(*ribbonInfos(c.type));
        EXPECT_EQ(direct->shownPicture(), c.direct);
        EXPECT_EQ(retransfer->shownPicture(), c.retransfer);
        // The pixmap must have the size of the resource image, which shows that the picture is
        // neither scaled nor left over from a type with another size. The pixels themselves are
        // not compared.
        const QImage shown = direct->getRibbonTypeValueLabel()->pixmap().toImage();
        EXPECT_EQ(shown.size(), QImage(RibbonsDisplayer::ribbonPicturePath(c.direct)).size());
    }
}

TEST_F(RibbonsDisplayerTest, ThePanelsOfTheConfigurationInForceFollowTheDuplexSwitch)
{
    DeviceHandler& handler = handlerOf(kCorvel2);
    RibbonHandler& ribbon = cutOff(handler);
    // The block is built on the handler that owns this ribbon handler. The test then feeds only
    // the ribbon handler, and the block has to follow by itself.
    RibbonsDisplayer block(handler, RibbonsDisplayer::RIBBON_INFO_PAGE, true, false, nullptr);
    blockstest::SentSettings sent;
    sent.watch(block);
    // YMCKO, front in colour with its overlay, back black and overlay.
    feedRibbon(ribbon, nuvara::Ribbon::YMCKO, nuvara::Ribbon::Config::YMCKO_YMCKO_KO,
               nuvara::Ribbon::DUPLEX_CM, true);
    // These are preconditions and so use ASSERT: the pointer is dereferenced on the next lines,
    // and the panel text means nothing unless the configuration and the duplex switch are as fed.
    ASSERT_NE(ribbon.getCurrentRibbonConfig(), nullptr);
    ASSERT_EQ(ribbon.getCurrentRibbonConfig()->getRectoLabel(false), "YMCKO");
    ASSERT_EQ(ribbon.getCurrentRibbonConfig()->getVersoLabel(false), "KO");
    ASSERT_TRUE(ribbon.isDuplexEnabled());
    // The front part comes from the recto label and the back part from the verso label of the
    // configuration.
    EXPECT_EQ(block.ribbonPanelsLabel()->text(), "(Front: YMCKO / Back: KO)");

    // Duplex off: the front only.
    ribbon.GetDuplex(*enumSetting<DuplexSettingInfos>(0));
    EXPECT_EQ(block.ribbonPanelsLabel()->text(), "(Front: YMCKO)");
    // The configuration was not fed again, so the back panels must be read from it anew once
    // duplex returns.
    ribbon.GetDuplex(*enumSetting<DuplexSettingInfos>(1));
    EXPECT_EQ(block.ribbonPanelsLabel()->text(), "(Front: YMCKO / Back: KO)");

    // The ribbon delivered to the block chooses the picture, the handler's
    // configuration the panels.
    block.GetRibbonInfos(*ribbonInfos(nuvara::Ribbon::YMCKO));
    // This delivery went to the block alone. It sets the picture and must leave the panels as the
    // ribbon handler's configuration gives them.
    EXPECT_EQ(block.shownPicture(), "YMCKO");
    EXPECT_EQ(block.ribbonPanelsLabel()->text(), "(Front: YMCKO / Back: KO)");

    // The ribbon taken out: the model's stand-in configuration names no
    // panels.
    ribbon.GetRibbonInfos(*ribbonInfos(nuvara::Ribbon::UNKNOWN));
    EXPECT_EQ(block.ribbonPanelsLabel()->text(), "");
    EXPECT_TRUE(sent.sent.isEmpty()) << sent.sent.join(' ').toStdString();
}

TEST_F(RibbonsDisplayerTest, WithoutAConfigurationThePanelsLabelKeepsItsText)
{
    DeviceHandler& handler = handlerOf(kCorvel2);
    RibbonHandler& ribbon = cutOff(handler);
    RibbonsDisplayer block(handler, RibbonsDisplayer::RIBBON_INFO_PAGE, true, false, nullptr);
    // Duplex is off here, so the text to be kept is the front part alone.
    feedRibbon(ribbon, nuvara::Ribbon::YMCKO, nuvara::Ribbon::Config::YMCKO_YMCKO_KO,
               nuvara::Ribbon::DUPLEX_CM, false);
    ASSERT_EQ(block.ribbonPanelsLabel()->text(), "(Front: YMCKO)");
    // A ribbon the model does not have: no configuration in force.
    ribbon.GetRibbonInfos(*ribbonInfos(nuvara::Ribbon::CLEAR));
    // Makes sure the handler really has a null configuration, since the block's behaviour in that
    // case is the point of this test.
    ASSERT_EQ(ribbon.getCurrentRibbonConfig(), nullptr);
    block.GetRibbonInfos(*ribbonInfos(nuvara::Ribbon::CLEAR));
    // The picture still follows the delivered type, here to the direct printer's default, while
    // the panels keep the last text. The two are updated independently.
    EXPECT_EQ(block.shownPicture(), "black");
    EXPECT_EQ(block.ribbonPanelsLabel()->text(), "(Front: YMCKO)");
}

TEST_F(RibbonsDisplayerTest, TheFilmRowShowsTheClearFilmAndAHiddenRowIgnoresFilms)
{
    DeviceHandler& handler = handlerOf(kBrisca);
    RibbonsDisplayer block(handler, RibbonsDisplayer::RIBBON_INFO_PAGE, true, false, nullptr);
    RibbonsDisplayer hidden(handler, RibbonsDisplayer::RIBBON_INFO_PAGE, true, true, nullptr);
    FilmInfos film;
    // The known film comes first and last, so the text is seen being set, emptied and set again.
    // Only the first pair names its type, from which the other braces take theirs.
    for (const auto& [type, text] :
         {std::pair{2000, "Clear 1200"}, {40, ""}, {-1, ""}, {2000, "Clear 1200"}}) {
        film._type = type;
        block.GetFilmInfos(film);
        // This block has no film label, so the delivery must be ignored without touching the null
        // pointer.
        hidden.GetFilmInfos(film);
        EXPECT_EQ(block.getFilmTypeValueLabel()->text(), text) << type;
    }
    EXPECT_EQ(hidden.getFilmTypeValueLabel(), nullptr);
    // Fewer labels among the children shows that a hidden film row is not created at all, rather
    // than created and made invisible.
    EXPECT_TRUE(hidden.findChildren<QLabel*>().size() < block.findChildren<QLabel*>().size());

    // A film change redraws the last film type.
    block.getFilmTypeValueLabel()->clear();
    emit handler.onFilmChanged(true);
    EXPECT_EQ(block.getFilmTypeValueLabel()->text(), "Clear 1200");
    // There is no value to compare here: the call only has to return without using the label that
    // does not exist.
    hidden.RefreshFilmInfo();
}

TEST_F(RibbonsDisplayerTest, ThePrinterOffDisablesTheRowsAndTheRibbonTypeCanBeGreyedAlone)
{
    RibbonsDisplayer block(handlerOf(kBrisca), RibbonsDisplayer::RIBBON_INFO_PAGE, true, false, nullptr);
    // A retransfer printer with its film shown is used so that all five pointers are valid.
    QWidget* const rows[] = {block.ribbonTitle(), block.ribbonPanelsLabel(), block.getRibbonTypeValueLabel(),
                             block.filmTitle(), block.getFilmTypeValueLabel()};
    block.GetStatusInfos(*status(false));
    for (QWidget* widget : rows) {
        EXPECT_FALSE(widget->isEnabled()) << widget->metaObject()->className();
    }
    block.GetStatusInfos(*status(true));
    for (QWidget* widget : rows) {
        EXPECT_TRUE(widget->isEnabled()) << widget->metaObject()->className();
    }

    // Only the ribbon title and its picture are greyed. The panels text and the film title stay
    // enabled, unlike when the printer is off.
    block.disableRibbonType(true);
    EXPECT_FALSE(block.ribbonTitle()->isEnabled());
    EXPECT_FALSE(block.getRibbonTypeValueLabel()->isEnabled());
    EXPECT_TRUE(block.ribbonPanelsLabel()->isEnabled());
    EXPECT_TRUE(block.filmTitle()->isEnabled());
    block.disableRibbonType(false);
    EXPECT_TRUE(block.ribbonTitle()->isEnabled());
    EXPECT_TRUE(block.getRibbonTypeValueLabel()->isEnabled());

    // The value labels placed elsewhere keep being updated.
    QWidget elsewhere;
    // The block must reach the label through its own pointer and not by searching its children, as
    // the label now has another parent.
    block.getRibbonTypeValueLabel()->setParent(&elsewhere);
    block.GetRibbonInfos(*ribbonInfos(nuvara::Ribbon::YMCKO));
    EXPECT_EQ(block.shownPicture(), "YMCKO");
    // The label has to go back before the end of the test. The other widget is declared after the
    // block and so destroyed first, and it would delete the label as its child while the block
    // still points to it.
    block.getRibbonTypeValueLabel()->setParent(&block);
}

TEST_F(RibbonsDisplayerTest, EndToEndTheEmulatorsFilmAndRibbonReachTheDisplay)
{
    // Sets the emulator's film answer before anything asks for it. The doubled backslashes keep
    // each \n as two characters, so the command stays on one line.
    ASSERT_EQ(
        control(kBrisca, "reply Rct;all type: 2000\\nqty: 1000\\ncount: 800\\nprogress: 20\\nref: CLR001"),
        "ok");
    DeviceHandler& handler = handlerOf(kBrisca);
    const DeviceConfig::ModelRibbons ribbons = DeviceConfig::_ribbons.value(handler.getModel());
    // A model that is not in the table gives an empty map, which stops the test here before
    // lastKey is called on it.
    ASSERT_GT(ribbons.size(), 1);
    // The ribbon is taken from the model's own table, so the handler is given a type this model
    // has.
    const int modelRibbon = int(ribbons.lastKey());
    const QString reply =
        QStringLiteral("reply Rrt;all type: %1\\nqty: 250\\ncount: 200\\nprogress: 80\\nref: R5F008")
            .arg(modelRibbon);
    ASSERT_EQ(control(kBrisca, reply.toStdString()), "ok");

    RibbonsDisplayer block(handler, RibbonsDisplayer::RIBBON_INFO_PAGE, true, false, nullptr);
    blockstest::SentSettings sent;
    sent.watch(block);
    // Emitting the block's own request sends the question through the handler to the emulator. The
    // answer comes back later, hence the wait that follows.
    emit block.AskFilmInfos();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return block.getFilmTypeValueLabel()->text() == "Clear 1200"; }, kHangGuardMs));
    // The name is computed for a retransfer printer, as this kind is, so the test holds whichever
    // ribbon is last in the model's table.
    const QString expected = RibbonsDisplayer::ribbonPictureName(modelRibbon, true, 0);
    emit block.AskRibbonInfos();
    // The wait ends as soon as the condition holds. The limit matters only when the answer does
    // not come.
    ASSERT_TRUE(QTest::qWaitFor([&] { return block.shownPicture() == expected; }, kHangGuardMs))
        << block.shownPicture().toStdString() << " for ribbon " << modelRibbon;
    EXPECT_TRUE(sent.sent.isEmpty()) << sent.sent.join(' ').toStdString();
}

} // namespace
