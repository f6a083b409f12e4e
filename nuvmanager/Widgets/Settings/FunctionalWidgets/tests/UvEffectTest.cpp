// The UV effect block of a card face on a real handler of an emulated
// printer behind a private cupsd: its items and designs, the overlay
// settings it writes for single and double overlay ribbons (and only for
// the UV effect application), the mask it sends, the custom image and text
// designs, the received values and the card orientation.
#include "UVEffectWidget.h"

#include "EmulatedRetransferPrinter.h"
#include "NuvComboBox.h"
#include "NuvCustomAreasWidget.h"
#include "NuvMultiButtonWidget.h"
#include "NuvTranslatedControls.h"
#include "RibbonBlocksFixture.h"
#include "RibbonChoice.h"
#include "SettingInfos.h"
#include "UVImagePipe.h"

#include <nuvtest/FileDialogAnswer.h>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <InfosClasses.h>

namespace {

using blockstest::kCorvel2;
using blockstest::kHangGuardMs;
using blockstest::SentSettings;
using W = UVEffectWidget;

// Takes any settings-infos type, since each setting has a class of its own and the tests only need
// the two flags set. They fill in _value and, where it matters, _defaultValue themselves; a value
// handed to the block without this call would not be marked as received.
template <typename Infos>
void known(Infos& infos)
{
    infos._valueKnown = true;
    infos._defaultKnown = true;
}

// Works from the highest byte down, shifting the sum by eight bits each time: the bytes F8 03 00
// 00 give 0x3F8 = 1016. The cast to uchar matters where char is signed, because F8 would otherwise
// extend its sign into the upper bytes. The caller must have at least four bytes from at onwards.
quint32 le32(const QByteArray& bytes, int at)
{
    quint32 value = 0;
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | static_cast<uchar>(bytes.at(at + i));
    }
    return value;
}

// The overlay settings a block wrote, the blobs as "(bytes)", the block's
// own Varnish_ choices left out; the masks kept apart.
struct Written
{
    // The connection keeps this pointer, so a Written must stay where it is and outlive any signal
    // of the block it watches. The block is the context object, which ends the connection when the
    // block is destroyed. Settings written before this call are not recorded, so tests call it
    // after their preparations.
    void watch(UVEffectWidget& block)
    {
        sent.watch(block);
        // Both faces feed the same list, so one recorder serves front and back blocks. The second
        // panel's content has a signal of its own and shows up only among the sent lines, never in
        // masks.
        for (auto signal :
             {&ConnectedQWidget::SetIFOverlayDefaultContent, &ConnectedQWidget::SetIBOverlayDefaultContent}) {
            QObject::connect(&block, signal, &block,
                             [this](const NuvVariant& value) { masks << value.toBlob(); });
        }
    }
    // Works on what sent.take() hands over and leaves masks alone, so a test that wants only the
    // masks of its next step has to clear that list itself.
    QStringList overlay()
    {
        QStringList out;
        for (const QString& line : sent.take()) {
            if (line.startsWith(QStringLiteral("SetVarnish_"))) {
                continue;
            }
            // Matching on "DefaultContent(" catches the first and the second panel alike:
            // SetIFOverlaySecondDefaultContent with its blob becomes
            // SetIFOverlaySecondDefaultContent(bytes). The expected lists can then be written as
            // plain text, while the order of the lines still counts.
            out << (line.contains(QStringLiteral("DefaultContent("))
                        ? line.left(line.indexOf('(')) + "(bytes)"
                        : line);
        }
        return out;
    }
    SentSettings sent;
    QList<QByteArray> masks;
};

class UvEffectTest : public blockstest::RibbonBlocksTest
{
protected:
    void SetUp() override
    {
        RibbonBlocksTest::SetUp();
        // A skip raised in the base SetUp() only leaves that function, so it has to be asked for
        // here; otherwise the handler would be looked up although the fixture has given up.
        if (IsSkipped()) {
            return;
        }
        handler = &handlerOf(kCorvel2);
    }

    // The face's application id as the overlay application block writes it.
    static void applyAs(UVEffectWidget& block, int id)
    {
        // Both faces get the same id, so the helper serves a front and a back block without
        // knowing which one it has.
        Varnish_FApplicationIdSettingInfos infos;
        known(infos);
        infos._value = id;
        Varnish_BApplicationIdSettingInfos back;
        known(back);
        back._value = id;
        block.GetVarnish_FApplicationId(infos);
        block.GetVarnish_BApplicationId(back);
    }
    static void spare(UVEffectWidget& block, int id)
    {
        // Goes through a real click, so the block reacts as it does to the operator. The id must
        // be one of W::kSparedAreas, 0 to 4, because button() returns null for an unknown id; the
        // first test checks that each of them has its button.
        block.sparedAreasSelector()->buttonGroup()->button(id)->click();
    }

    // Selects the first fitting ribbon configuration for the chosen face. With doubleOverlay false
    // it still asks for an overlay, just not a double one, so it never picks a ribbon without
    // overlay. The result is null if nothing fits, which is why callers assert on it before they
    // go on.
    const RibbonConfig* useOverlay(bool doubleOverlay, bool back = false)
    {
        return ribbonchoice::useConfig(*handler, back, [doubleOverlay, back](const RibbonConfig& c) {
            const bool overlay = back ? c.isVersoOverlay() : c.isRectoOverlay();
            const bool second = back ? c.isVersoDoubleOverlay() : c.isRectoDoubleOverlay();
            return overlay && second == doubleOverlay;
        });
    }

    // Not owned here: it is the address of what handlerOf() returns, set anew for each test in
    // SetUp().
    DeviceHandler* handler = nullptr;
};

TEST_F(UvEffectTest, TheItemsDesignsAndControlsOfTheBlock)
{
    // The last two items have no picture of their own, so their design is the bare resource
    // folder. The same answer is expected below for 12, an id outside the list.
    const struct
    {
        int id;
        const char* key;
        const char* design;
    } items[] = {
        {0, "Globe", ":/images/overlay/globe.bmp"},
        {1, "Security 1", ":/images/overlay/security_1.bmp"},
        {2, "Security 2", ":/images/overlay/security_2.bmp"},
        {3, "Government", ":/images/overlay/government.bmp"},
        {4, "Education", ":/images/overlay/education.bmp"},
        {5, "Health", ":/images/overlay/health.bmp"},
        {6, "Custom image", ":/images/overlay/"},
        {7, "Text", ":/images/overlay/"},
    };
    UVEffectWidget block(*handler, W::OVERLAY_FRONT, nullptr);
    NuvComboBox& combo = *block.effectCombo()->comboBox();
    // An assertion and not an expectation, because the loop below indexes the list with at(i) and
    // must not run past a shorter one.
    ASSERT_EQ(W::kEffectItems.size(), qsizetype(std::size(items)));
    ASSERT_EQ(combo.count(), qsizetype(std::size(items)));
    for (int i = 0; i < int(std::size(items)); ++i) {
        EXPECT_EQ(W::kEffectItems.at(i).id, items[i].id);
        EXPECT_STREQ(W::kEffectItems.at(i).key, items[i].key);
        EXPECT_EQ(combo.itemData(i).toInt(), items[i].id);
        EXPECT_EQ(combo.itemText(i), items[i].key) << "English identical";
        const QString design = W::getPredifinedDesign(W::ComboBoxFakeUvItems(items[i].id));
        EXPECT_EQ(design, items[i].design);
        // Ids 0 to 5 are the built-in designs. Loading them also proves that the resources are
        // linked in, since a missing one gives a null image of size 0 x 0. The 1016 x 648 pixels
        // at one bit are the dimensions that the mask header repeats in the next test.
        if (items[i].id <= W::HEALTH) {
            const QImage image(design);
            EXPECT_EQ(image.size(), QSize(1016, 648)) << design.toStdString();
            EXPECT_EQ(image.depth(), 1) << design.toStdString();
        }
    }
    EXPECT_EQ(W::getPredifinedDesign(W::ComboBoxFakeUvItems(12)), ":/images/overlay/");

    // The three preset areas share one name between the faces, while the custom areas have a name
    // for each. "None" has null names; EXPECT_STREQ accepts two nulls as equal and reports a null
    // against a text as a failure.
    const struct
    {
        int id;
        const char* key;
        const char* front;
        const char* back;
    } spared[] = {
        {0, "None", nullptr, nullptr},
        {1, "Magnetic band", "custom_mag", "custom_mag"},
        {2, "Smart card (AFNOR)", "custom_afnor", "custom_afnor"},
        {3, "Smart card (ISO)", "custom_iso", "custom_iso"},
        {4, "Custom areas", "overlaySecond", "backOverlaySecond"},
    };
    ASSERT_EQ(W::kSparedAreas.size(), qsizetype(std::size(spared)));
    for (int i = 0; i < int(std::size(spared)); ++i) {
        EXPECT_EQ(W::kSparedAreas.at(i).id, spared[i].id);
        EXPECT_STREQ(W::kSparedAreas.at(i).key, spared[i].key);
        EXPECT_STREQ(W::kSparedAreas.at(i).frontName, spared[i].front);
        EXPECT_STREQ(W::kSparedAreas.at(i).backName, spared[i].back);
        EXPECT_NE(block.sparedAreasSelector()->buttonGroup()->button(spared[i].id), nullptr);
    }
    // The ids are button ids and not positions: there is no 3, so the third entry carries 4.
    const QList<std::pair<int, const char*>> algorithms = {
        {1, "Monochrome and white"}, {2, "Grayscale"}, {4, "Clustered dithering"}};
    ASSERT_EQ(W::kAlgorithms.size(), algorithms.size());
    for (int i = 0; i < int(algorithms.size()); ++i) {
        EXPECT_EQ(W::kAlgorithms.at(i).first, algorithms.at(i).first);
        EXPECT_STREQ(W::kAlgorithms.at(i).second, algorithms.at(i).second);
    }

    EXPECT_EQ(block.effectCombo()->objectName(), "uvEffectCombobox");
    EXPECT_EQ(block.browseButton()->objectName(), "settingButton");
    EXPECT_EQ(block.algorithmSelector()->objectName(), "uvEffectCustomImageAlgo");
    EXPECT_EQ(block.bothPanelsCheckBox()->objectName(), "uvEffectApplyToBothPanelsCheckbox");
    EXPECT_EQ(block.invertCheckBox()->objectName(), "uvEffectInvertImageCheckbox");
    EXPECT_EQ(block.rotateCheckBox()->objectName(), "uvEffectRotate180Checkbox");
    EXPECT_EQ(block.sparedAreasSelector()->objectName(), "uvEffectSparedAreaMultiButton");
    EXPECT_EQ(block.textDesigner()->objectName(), "uvEffectTextDesignerWidget");
    EXPECT_EQ(block.sparedAreasDesigner()->objectName(), "uvEffectSparedAreasCustomAreasWidget");
    EXPECT_EQ(block.rotateCheckBox()->text(), "Apply a 180° rotation to the image");
    EXPECT_EQ(block.sparedAreasDesigner()->resolution(), QSize(300, 300));
    EXPECT_TRUE(block.textDesigner()->textEnabled() || block.textDesigner()->isHidden());
    // The block itself is never shown in this test, so isVisible() would be false for every child.
    // isHidden() still tells the controls that were hidden on their own account.
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             block.browseButton(), block.algorithmLabel(), block.algorithmSelector(),
             block.bothPanelsCheckBox(), block.textDesigner(), block.sparedAreasDesigner()}) {
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    }
    EXPECT_EQ(block.pipe()->uvType(), UVImagePipe::UvEffect);
    // A new block starts with application 1, before any setting has arrived. The tests below
    // depend on it: what they prepare before applyAs() leads to no overlay settings.
    EXPECT_EQ(block.applicationId(), 1);
    EXPECT_EQ(block.effectItem(), 0);
}

TEST_F(UvEffectTest, ASingleOverlayGetsTheMaskOnlyWhileTheUvEffectIsTheApplication)
{
    // The spared-area mask goes to the pipe (a mask is sent), then the
    // names, then the design is sent again; the spared area read back does
    // the same once more.
    const auto singleOverlay = [](const QStringList& all) {
        // The closing three lines must match exactly, while earlier ones need only be among the
        // same three, as the sequence may run more than once. A leading extra mask passes; a line
        // for the second panel or a SetFOverlayManagement(1) does not.
        const QStringList last{"SetFOverlayManagement(2)", "SetIFOverlayCustom(\"overlay\")",
                               "SetIFOverlayDefaultContent(bytes)"};
        EXPECT_EQ(all.mid(all.size() - 3), last) << all.join(' ').toStdString();
        for (const QString& line : all) {
            EXPECT_TRUE(last.contains(line)) << line.toStdString();
        }
    };
    UVEffectWidget block(*handler, W::OVERLAY_FRONT, nullptr);
    ASSERT_NE(useOverlay(false), nullptr) << "the model has a single overlay ribbon";
    Written written;
    written.watch(block);
    block.effectCombo()->setID(W::GLOBE, false);

    // Areas to be spared (application 2): nothing of the overlay.
    applyAs(block, 2);
    spare(block, 0);
    // Neither the operator's click nor a full reload may write the overlay while another
    // application owns it, so both are tried before the lists are checked.
    block.loadValues();
    EXPECT_TRUE(written.overlay().isEmpty());
    EXPECT_TRUE(written.masks.isEmpty());

    // The change of application alone has to trigger the writing; the design was selected earlier
    // and is not touched again.
    applyAs(block, W::kUvEffectApplication);
    singleOverlay(written.overlay());
    ASSERT_FALSE(written.masks.isEmpty());
    const QByteArray plain = written.masks.last();
    // The size follows from the picture: a header of three 32-bit numbers takes 12 bytes, and 1016
    // pixels at one bit are 127 bytes, padded to 128 for a 32-bit boundary. 648 rows x 128 =
    // 82944, plus 12 = 82956.
    ASSERT_EQ(plain.size(), 82956);
    EXPECT_EQ(le32(plain, 0), 1016u);
    EXPECT_EQ(le32(plain, 4), 648u);
    EXPECT_EQ(le32(plain, 8), 1u);

    // The magnetic band is combined with the design before the mask goes.
    written.masks.clear();
    spare(block, 1);
    // On a single overlay the name stays "overlay" even with a magnetic band, because there is no
    // other panel to carry custom_mag. The band has to be part of the mask bytes, which the
    // comparison with the plain mask shows: same header, different content.
    singleOverlay(written.overlay());
    ASSERT_FALSE(written.masks.isEmpty());
    const QByteArray banded = written.masks.last();
    ASSERT_EQ(banded.size(), plain.size());
    EXPECT_EQ(banded.left(12), plain.left(12));
    EXPECT_NE(banded, plain);
    EXPECT_TRUE(block.hasSparedAreas());
    EXPECT_FALSE(block.getImage().isNull());
}

// Without a ribbon configuration the panels are unknown: the overlay's
// management and names stay as they are; the design still goes.
TEST_F(UvEffectTest, WithoutARibbonConfigurationOnlyTheMaskIsWritten)
{
    UVEffectWidget block(*handler, W::OVERLAY_FRONT, nullptr);
    ASSERT_TRUE(ribbonchoice::useNoRibbon(*handler));
    // Has the block look at the ribbon again now that there is none, so that the box for both
    // panels is hidden before the writing starts.
    block.checkUvConditions();
    EXPECT_TRUE(block.bothPanelsCheckBox()->isHidden());
    block.effectCombo()->setID(W::GOVERNMENT, false);
    Written written;
    written.watch(block);
    applyAs(block, W::kUvEffectApplication);
    spare(block, 2);
    const QStringList all = written.overlay();
    // The loop below would pass on an empty list, so this is what proves that the design was sent
    // at all.
    ASSERT_FALSE(all.isEmpty());
    for (const QString& line : all) {
        EXPECT_EQ(line, "SetIFOverlayDefaultContent(bytes)");
    }
    EXPECT_EQ(written.masks.last().size(), W::kMaskSize);
}

TEST_F(UvEffectTest, ADoubleOverlayTakesTheDesignOnItsSecondPanel)
{
    // Each row lists what the first panel gets after the second has taken the design. Nothing
    // spared gives mode 1 without a name; a preset gives mode 2 and its own name; the custom areas
    // first send their mask as the second content. With both set, the first panel gets "overlay"
    // as well, and the preset, here 3, no longer chooses the name.
    const struct
    {
        bool both;
        int spared;
        QStringList first;
    } cases[] = {
        {false, 0, {"SetFOverlayManagement(1)"}},
        {false, 1, {"SetFOverlayManagement(2)", "SetIFOverlayCustom(\"custom_mag\")"}},
        {false, 2, {"SetFOverlayManagement(2)", "SetIFOverlayCustom(\"custom_afnor\")"}},
        {false, 3, {"SetFOverlayManagement(2)", "SetIFOverlayCustom(\"custom_iso\")"}},
        {false,
         4,
         {"SetIFOverlaySecondDefaultContent(bytes)", "SetFOverlayManagement(2)",
          "SetIFOverlayCustom(\"overlaySecond\")"}},
        {true, 3, {"SetFOverlayManagement(2)", "SetIFOverlayCustom(\"overlay\")"}},
    };
    for (const auto& c : cases) {
        // A new block for each row keeps the selections of the previous row out of the expected
        // lines.
        UVEffectWidget block(*handler, W::OVERLAY_FRONT, nullptr);
        ASSERT_NE(useOverlay(true), nullptr) << "the model has a double overlay ribbon";
        EXPECT_FALSE(block.bothPanelsCheckBox()->isHidden());
        spare(block, c.spared);
        {
            // With its signals blocked the box changes without the block reacting, so the state is
            // in place but nothing is written for it. The block must then read the box itself when
            // the application arrives; the closing check on hasUvEffectOnBothPanels() confirms
            // that it does.
            const QSignalBlocker blocker(block.bothPanelsCheckBox());
            block.bothPanelsCheckBox()->setChecked(c.both);
        }
        Written written;
        written.watch(block);
        applyAs(block, W::kUvEffectApplication);
        QStringList expected{"SetFOverlaySecondManagement(2)", "SetIFOverlaySecondCustom(\"overlay\")"};
        expected << c.first;
        const QStringList all = written.overlay();
        // Only the beginning is compared, since further lines may follow. For the first row that
        // is three lines: two for the second panel and SetFOverlayManagement(1).
        EXPECT_EQ(all.mid(0, expected.size()), expected) << c.spared << " " << all.join(' ').toStdString();
        EXPECT_EQ(block.hasUvEffectOnBothPanels(), c.both);
    }
}

TEST_F(UvEffectTest, TheBothPanelsBoxAndTheBackFaceNames)
{
    UVEffectWidget back(*handler, W::OVERLAY_BACK, nullptr);
    ASSERT_NE(useOverlay(true, true), nullptr) << "the model has a double overlay on the back";
    applyAs(back, W::kUvEffectApplication);
    // The custom areas are the one choice whose name differs between the faces, so a front name
    // used by mistake on the back would show.
    spare(back, 4);
    Written written;
    written.watch(back);
    back.bothPanelsCheckBox()->click();
    // Taken from sent and not through overlay(), which would drop the SetVarnish_ line expected
    // here. The panel settings come first and the operator's choice is stored after them.
    QStringList all = written.sent.take();
    EXPECT_EQ(all.mid(0, 3), (QStringList{"SetBOverlayManagement(2)", "SetIBOverlayCustom(\"backOverlay\")",
                                          "SetVarnish_BAppliedUvOnBothPanels(\"true\")"}))
        << all.join(' ').toStdString();
    back.bothPanelsCheckBox()->click();
    all = written.overlay();
    // Clearing the box writes the first panel twice: it goes to mode 1, the second panel takes the
    // design, then the custom areas set the first panel to mode 2 with their own name. The order
    // matters, because a mode 1 written last would undo the spared areas.
    EXPECT_EQ(
        all.mid(0, 6),
        (QStringList{"SetBOverlayManagement(1)", "SetBOverlaySecondManagement(2)",
                     "SetIBOverlaySecondCustom(\"backOverlay\")", "SetIBOverlaySecondDefaultContent(bytes)",
                     "SetBOverlayManagement(2)", "SetIBOverlayCustom(\"backOverlaySecond\")"}))
        << all.join(' ').toStdString();
    // Nothing of the front face.
    EXPECT_FALSE(all.join(' ').contains(QStringLiteral("SetF"))) << all.join(' ').toStdString();
    EXPECT_FALSE(all.join(' ').contains(QStringLiteral("SetIF"))) << all.join(' ').toStdString();

    // A single overlay ribbon hides the box.
    ASSERT_NE(useOverlay(false, true), nullptr);
    EXPECT_TRUE(back.bothPanelsCheckBox()->isHidden());
}

TEST_F(UvEffectTest, TheCustomAreasMaskIsTheSecondContentOnlyForTheUvEffect)
{
    UVEffectWidget block(*handler, W::OVERLAY_FRONT, nullptr);
    Written written;
    written.watch(block);
    const QByteArray bitmap("mask of the spared areas");
    // The same block runs through all three applications, so the result has to follow the current
    // id and not the one it started with. Only 3 may write.
    for (const auto& [application, writes] : {std::pair{1, false}, std::pair{2, false}, std::pair{3, true}}) {
        applyAs(block, application);
        // Drops whatever the change of application wrote itself, so that the list below holds the
        // answer to the bitmap alone.
        written.sent.take();
        // The signal is raised in the designer's place. The bytes are no real bitmap, which is
        // enough here because only the setting's name is compared.
        emit block.sparedAreasDesigner()->submitAreasBitmap(bitmap);
        EXPECT_EQ(written.overlay(),
                  writes ? QStringList{"SetIFOverlaySecondDefaultContent(bytes)"} : QStringList{})
            << application;
    }
}

TEST_F(UvEffectTest, ReceivedItemsPathsAndOptions)
{
    UVEffectWidget block(*handler, W::OVERLAY_FRONT, nullptr);
    Written written;
    written.watch(block);

    // An item out of range takes the default; a new selection is written
    // back as the operator's choice.
    for (const auto& [value, shown] : {std::pair{3, 3}, std::pair{12, 1}, std::pair{-4, 1}}) {
        // The valid ids run from 0 to 7: 3 is taken as it is, while 12 and -4 both fall back to
        // the default 1.
        Varnish_FUvEffectItemSettingInfos item;
        known(item);
        item._value = value;
        item._defaultValue = 1;
        block.GetVarnish_FUvEffectItem(item);
        EXPECT_EQ(block.effectItem(), shown) << value;
        EXPECT_EQ(block.effectCombo()->getID(), shown) << value;
    }
    const QStringList choices = written.sent.take();
    // Three deliveries give two writes. The item moves from 0 to 3 and from 3 to 1; the last
    // delivery ends at 1 again, which is no new selection.
    EXPECT_EQ(choices, (QStringList{"SetVarnish_FUvEffectItem(3)", "SetVarnish_FUvEffectItem(1)"}));

    // A missing image is not loaded; an item of -1 becomes the first.
    Varnish_FUvEffectItemSettingInfos none;
    known(none);
    none._value = -1;
    none._defaultValue = -1;
    block.GetVarnish_FUvEffectItem(none);
    // The default is -1 too, so there is nothing to fall back on and the item stays unset. The
    // path below needs this state to show that it is the delivery of the path that settles on
    // "Globe".
    ASSERT_EQ(block.effectItem(), W::NO_ITEM);
    Varnish_FImagePathSettingInfos path;
    known(path);
    path._value = QStringLiteral("/nonexistent/picture.png");
    block.GetVarnish_FImagePath(path);
    EXPECT_TRUE(block.customImagePath().isEmpty());
    EXPECT_EQ(block.effectItem(), W::GLOBE);
    EXPECT_EQ(block.effectCombo()->getID(), W::GLOBE);

    // Received options: shown without being written back; a back value is
    // not the front's.
    written.sent.take();
    Varnish_FInvertImageSettingInfos invert;
    known(invert);
    invert._value = true;
    block.GetVarnish_FInvertImage(invert);
    // Handed to a front block on purpose: the rotate box must still be unchecked below, although
    // the value is true.
    Varnish_BRotate180SettingInfos backRotate;
    known(backRotate);
    backRotate._value = true;
    block.GetVarnish_BRotate180(backRotate);
    Varnish_FAppliedUvAlgoSettingInfos algorithm;
    known(algorithm);
    algorithm._value = 4;
    block.GetVarnish_FAppliedUvAlgo(algorithm);
    Varnish_FAppliedUvOnBothPanelsSettingInfos both;
    known(both);
    both._value = true;
    block.GetVarnish_FAppliedUvOnBothPanels(both);
    Varnish_FUvSparedAreaSettingInfos spared;
    known(spared);
    spared._value = 4;
    block.GetVarnish_FUvSparedArea(spared);
    EXPECT_TRUE(block.invertCheckBox()->isChecked());
    EXPECT_FALSE(block.rotateCheckBox()->isChecked());
    EXPECT_EQ(block.algorithmSelector()->buttonGroup()->checkedId(), 4);
    EXPECT_TRUE(block.hasUvEffectOnBothPanels());
    EXPECT_EQ(block.sparedAreasSelector()->buttonGroup()->checkedId(), 4);
    EXPECT_FALSE(block.sparedAreasDesigner()->isHidden());
    EXPECT_TRUE(written.sent.take().isEmpty()) << "application 1: nothing to write";
}

TEST_F(UvEffectTest, TheOperatorsImageFile)
{
    QTemporaryDir dir;
    const QString mono = dir.filePath(QStringLiteral("mono.bmp"));
    // BMP keeps the single bit per pixel when the file is read again, whereas a JPEG never comes
    // back as a one-bit picture. The two files therefore stand for the two sides of the choice
    // whether an algorithm is offered.
    QImage oneBit(200, 120, QImage::Format_Mono);
    oneBit.fill(1);
    ASSERT_TRUE(oneBit.save(mono));
    const QString colour = dir.filePath(QStringLiteral("colour.jpg"));
    QImage rgb(200, 120, QImage::Format_RGB32);
    rgb.fill(QColor(200, 40, 40));
    ASSERT_TRUE(rgb.save(colour));

    UVEffectWidget block(*handler, W::OVERLAY_FRONT, nullptr);
    block.show();
    applyAs(block, W::kUvEffectApplication);
    // Starts away from "Globe", the item of a new block, so that ending there after the cancelled
    // dialog is a real change and gets written.
    block.effectCombo()->setID(W::SECURITY_1, false);
    Written written;
    written.watch(block);

    // Cancelled with nothing remembered: back to "Globe".
    nuvtest::FileDialogSeen seen;
    // The answer has to be prepared first, because the dialog opens while setID() is still
    // running.
    nuvtest::answerFileDialog(QString(), &seen);
    block.effectCombo()->setID(W::CUSTOM_IMAGE, false);
    EXPECT_EQ(seen.filters, QStringList{QStringLiteral("Images (*.png *.bmp *.jpg *.jpeg)")});
    EXPECT_EQ(block.effectCombo()->getID(), W::GLOBE);
    EXPECT_TRUE(written.sent.sent.contains("SetVarnish_FUvEffectItem(0)"))
        << written.sent.sent.join(' ').toStdString();
    EXPECT_TRUE(block.browseButton()->isHidden());

    // A one-bit picture needs no reduction; a colour one offers it.
    for (const auto& [file, algorithm] : {std::pair{mono, false}, std::pair{colour, true}}) {
        // Both recorders are emptied for each file, so a path or mask left from the previous one
        // cannot satisfy the checks.
        written.sent.take();
        written.masks.clear();
        nuvtest::answerFileDialog(file);
        // On the first pass the combo stands on "Globe" and selecting the item opens the dialog.
        // On the second it already stands on the custom image, so the browse button is the way to
        // another file.
        if (block.effectCombo()->getID() == W::CUSTOM_IMAGE) {
            block.browseButton()->click();
        } else {
            block.effectCombo()->setID(W::CUSTOM_IMAGE, false);
        }
        EXPECT_EQ(block.customImagePath(), file);
        EXPECT_TRUE(written.sent.sent.contains(QStringLiteral("SetVarnish_FImagePath(\"%1\")").arg(file)))
            << written.sent.sent.join(' ').toStdString();
        EXPECT_FALSE(block.browseButton()->isHidden());
        EXPECT_EQ(!block.algorithmSelector()->isHidden(), algorithm) << file.toStdString();
        EXPECT_EQ(!block.algorithmLabel()->isHidden(), algorithm) << file.toStdString();
        ASSERT_FALSE(written.masks.isEmpty());
        EXPECT_EQ(written.masks.last().size(), W::kMaskSize);
    }
}

TEST_F(UvEffectTest, TextsAreReadAfterTheOrientationAndEveryChangeResendsTheMask)
{
    UVEffectWidget block(*handler, W::OVERLAY_FRONT, nullptr);
    applyAs(block, W::kUvEffectApplication);
    const QString texts = QStringLiteral(
        "[{\"x\":100,\"y\":100,\"width\":400,\"height\":100,\"text\":\"First\",\"font-family\":\"Sans\","
        "\"font-pixel-size\":40}]");
    // The face's stored texts; a delivery before the orientation is not
    // taken.
    emit block.SetVarnish_FTextAreas(NuvVariant(texts));
    Varnish_FTextAreasSettingInfos value;
    known(value);
    value._value = texts;
    block.GetVarnish_FTextAreas(value);
    EXPECT_FALSE(block.textsLoaded()) << "not before the orientation";

    IGRegionOrientationSettingInfos landscape;
    known(landscape);
    landscape._enumValue = 0;
    landscape._enumDefaultValue = 0;
    block.GetIGRegionOrientation(landscape);
    ASSERT_TRUE(block.orientationReceived());
    // The orientation asked for the texts.
    ASSERT_TRUE(QTest::qWaitFor([&] { return block.textsLoaded(); }, kHangGuardMs));
    ASSERT_EQ(block.textDesigner()->areas().size(), 1);
    // Later texts do not replace the designer's.
    value._value = QStringLiteral("[{\"x\":10,\"y\":10,\"width\":40,\"height\":10,\"text\":\"Other\"}]");
    block.GetVarnish_FTextAreas(value);
    ASSERT_EQ(block.textDesigner()->areas().size(), 1);
    EXPECT_EQ(block.textDesigner()->areas().first().text, "First");

    Written written;
    written.watch(block);
    block.effectCombo()->setID(W::TEXT, false);
    EXPECT_FALSE(block.textDesigner()->isHidden());
    EXPECT_TRUE(block.textDesigner()->textEnabled());
    EXPECT_TRUE(block.browseButton()->isHidden());
    // Exactly one: the recorder was attached just before, and selecting the text item sends the
    // mask a single time.
    ASSERT_EQ(written.masks.size(), 1);
    const QByteArray first = written.masks.last();
    EXPECT_EQ(first.size(), W::kMaskSize);

    written.sent.take();
    // One call has to do two things: store the changed texts and send a new mask. The masks were
    // not cleared, so the count below includes the one from the selection, and 2 means at least
    // one more.
    block.textDesigner()->clearAreasList();
    ASSERT_TRUE(block.textDesigner()->areas().isEmpty());
    const QStringList all = written.sent.take();
    EXPECT_TRUE(all.filter(QStringLiteral("SetVarnish_FTextAreas(")).size() >= 1)
        << all.join(' ').toStdString();
    EXPECT_GE(written.masks.size(), 2);
    EXPECT_EQ(written.masks.last().size(), W::kMaskSize);
    EXPECT_NE(written.masks.last(), first) << "the text is gone from the mask";

    // A built-in design cuts the designer off the mask.
    block.effectCombo()->setID(W::HEALTH, false);
    EXPECT_TRUE(block.textDesigner()->isHidden());
    // Counted after the switch, so the mask that the built-in design may have sent is already
    // included and any further one must come from the designer.
    const qsizetype before = written.masks.size();
    block.textDesigner()->clearAreasList();
    EXPECT_EQ(written.masks.size(), before);
}

TEST_F(UvEffectTest, APortraitCardTurnsBothDesignersOnceAndLandscapeTurnsThemBack)
{
    UVEffectWidget block(*handler, W::OVERLAY_FRONT, nullptr);
    const QSize landscapeSize = block.sparedAreasDesigner()->cardSize();
    // transposed() only shows a turn if the sides differ; with a square card every size check
    // below would pass without one.
    ASSERT_GT(landscapeSize.width(), landscapeSize.height());
    Written written;
    written.watch(block);

    // The first delivery counts by its default.
    IGRegionOrientationSettingInfos orientation;
    known(orientation);
    // Value and default disagree on purpose, 0 for landscape and 1 for portrait, so that the
    // result tells which of them was used.
    orientation._enumValue = 0;
    orientation._enumDefaultValue = 1;
    block.GetIGRegionOrientation(orientation);
    EXPECT_EQ(block.regionOrientation(), 1);
    EXPECT_TRUE(block.sparedAreasDesignerTurned());
    EXPECT_TRUE(block.textDesignerTurned());
    EXPECT_EQ(block.sparedAreasDesigner()->cardSize(), landscapeSize.transposed());
    EXPECT_EQ(block.textDesigner()->cardSize(), landscapeSize.transposed());
    // Again portrait: no second turn.
    orientation._enumValue = 1;
    // A second turn would bring the landscape size back, since turning is a swap of the sides. The
    // unchanged portrait size shows that the block remembers the turn already made.
    block.GetIGRegionOrientation(orientation);
    EXPECT_EQ(block.sparedAreasDesigner()->cardSize(), landscapeSize.transposed());
    EXPECT_EQ(block.textDesigner()->cardSize(), landscapeSize.transposed());

    // The default is still 1, so getting back to landscape also proves that later deliveries go by
    // the value.
    orientation._enumValue = 0;
    block.GetIGRegionOrientation(orientation);
    EXPECT_FALSE(block.sparedAreasDesignerTurned());
    EXPECT_FALSE(block.textDesignerTurned());
    EXPECT_EQ(block.sparedAreasDesigner()->cardSize(), landscapeSize);
    EXPECT_EQ(block.textDesigner()->cardSize(), landscapeSize);

    // A designer that turns the card writes the orientation.
    written.sent.take();
    emit block.textDesigner()->submitCardOrientation(true);
    emit block.sparedAreasDesigner()->submitCardOrientation(false);
    // true is written as 1 and false as 0, in the order of the two signals. Each report changes
    // only the mark of the designer that sent it, so the text designer counts as turned and the
    // other one does not.
    EXPECT_EQ(written.sent.take(), (QStringList{"SetIGRegionOrientation(1)", "SetIGRegionOrientation(0)"}));
    EXPECT_TRUE(block.textDesignerTurned());
    EXPECT_FALSE(block.sparedAreasDesignerTurned());
}

} // namespace
