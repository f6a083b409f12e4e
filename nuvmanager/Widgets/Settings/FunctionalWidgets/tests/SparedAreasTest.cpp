// The spared areas block in its four modes on the real device handlers of
// emulated printers: the presets chosen from the delivered values and
// written on a click, the overlay name written back only when the block
// needs another one, the card orientation turning the designer, the custom
// areas loaded without being written and the drawn areas and mask written.
#include "SparedAreasWidget.h"

#include "EmulatedPrinterSet.h"
#include "InfosHandler.h"
#include "NuvCustomAreasWidget.h"
#include "NuvMultiButtonWidget.h"
#include "NuvTranslatedControls.h"
#include "SettingInfos.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QSignalBlocker>
#include <QTest>
#include <QtEndian>

#include <InfosClasses.h>

#include <memory>

namespace {

using blockstest::kBrisca;
using blockstest::kCorvel2;
using blockstest::kHangGuardMs;
using blockstest::SentSettings;
using G = GenericInfos;
using Mode = SparedAreasWidget::SparedAreasMode;

// Marks both the current value and the default as known. The default is empty unless given, which
// is enough for the tests that look at the current value alone.
template <typename Infos>
std::unique_ptr<Infos> textValue(const QString& value, const QString& defaultValue = QString())
{
    auto infos = std::make_unique<Infos>();
    infos->_value = value;
    infos->_defaultValue = defaultValue;
    infos->_valueKnown = true;
    infos->_defaultKnown = true;
    return infos;
}

// 0 is landscape and 1 portrait, and the default is 0 in each delivery. The two flags can be
// turned off to build an incomplete answer, which the block has to ignore.
std::unique_ptr<IGRegionOrientationSettingInfos> orientation(int value, bool valueKnown = true,
                                                             bool defaultKnown = true)
{
    auto infos = std::make_unique<IGRegionOrientationSettingInfos>();
    infos->_enumValue = value;
    infos->_enumDefaultValue = 0;
    infos->_valueKnown = valueKnown;
    infos->_defaultKnown = defaultKnown;
    return infos;
}

// The asks of the stored custom areas, one text per ask.
class CustomAreasAsks
{
public:
    // As the lambdas capture `this`, the recorder must keep its address while the block can emit;
    // using the block as context ends the connections with it.
    explicit CustomAreasAsks(SparedAreasWidget& block)
    {
        // The four asks share one signature without arguments, so a single member pointer type
        // serves for them all.
        const auto record = [this, &block](void (ConnectedQWidget::*signal)(), const char* name) {
            QObject::connect(&block, signal, &block, [this, name] { asks << QString::fromLatin1(name); });
        };
        record(&ConnectedQWidget::AskVarnish_FCustomSparedAreas, "Varnish_F");
        record(&ConnectedQWidget::AskVarnish_BCustomSparedAreas, "Varnish_B");
        record(&ConnectedQWidget::AskNoTransfer_FCustomAreas, "NoTransfer_F");
        record(&ConnectedQWidget::AskNoTransfer_BCustomAreas, "NoTransfer_B");
    }
    QStringList take()
    {
        // Emptying the list on reading lets a test see that an ask was not repeated by a later
        // delivery.
        QStringList all = asks;
        asks.clear();
        return all;
    }
    QStringList asks;
};

class SparedAreasTest : public blockstest::EmulatedPrinterSet
{
protected:
    // The block on the test's deliveries only: the printer's answers would
    // come at any time.
    std::unique_ptr<SparedAreasWidget> detachedBlock(const blockstest::PrinterKind& kind, Mode mode)
    {
        DeviceHandler& handler = handlerOf(kind);
        auto block = std::make_unique<SparedAreasWidget>(handler, mode, nullptr);
        // Cutting the connections type by type stops the printer's answers from reaching the
        // block. From then on the tests call its Get methods themselves.
        for (const G::InfosType type : block->connectedTypes()) {
            block->disconnectSetting(handler, type);
        }
        // Blocks built one after another in a test record into the same member, so a loop over
        // modes has to take what one block sent before the next one is checked.
        sent.watch(*block);
        return block;
    }
    // An orientation without a known default is ignored by the block, so the end-to-end test asks
    // for the defaults before it asks for the values.
    static void askDefaults(DeviceHandler& handler, std::initializer_list<G::InfosType> types)
    {
        for (const G::InfosType type : types) {
            handler.getInfosHandlerContainer()[type]->UpdateDefaultInfos();
        }
    }
    static int checked(const SparedAreasWidget& block)
    {
        // QButtonGroup answers -1 when no button is checked, the state of a block that has had no
        // usable value yet.
        return block.presetButtons()->buttonGroup()->checkedId();
    }
    static void click(SparedAreasWidget& block, int id)
    {
        // Clicks the real button, so a preset takes the same path as an operator's choice. The id
        // must exist in the block's table, because the button is used without a null check.
        block.presetButtons()->buttonGroup()->button(id)->click();
    }
    static bool designerShown(const SparedAreasWidget& block)
    {
        // The designer and its caption have to appear together. The hidden flags are read because
        // most of these blocks are on no page, where isVisible() would stay false.
        return !block.designer()->isHidden() && !block.designerLabel()->isHidden();
    }

    SentSettings sent;
};

TEST_F(SparedAreasTest, ThePresetTablesAndTheTextsOfEachMode)
{
    // The ids differ between the two kinds of block: the no-transfer tables begin with "NONE" at
    // 0, which moves the custom areas from 3 to 4. The other tests use these numbers directly.
    const struct
    {
        Mode mode;
        QMap<int, QString> presets;
        QStringList buttons;
        const char* title;
        const char* designer;
    } cases[] = {
        {Mode::OverlayFront,
         {{0, "custom_mag"}, {1, "custom_afnor"}, {2, "custom_iso"}, {3, "overlay"}},
         {"Magnetic band", "Smart card (AFNOR)", "Smart card (ISO)", "Custom areas"},
         "Models to apply for spared areas",
         "Customization of the areas to be spared for overlay application"},
        {Mode::OverlayBack,
         {{0, "custom_mag"}, {1, "custom_afnor"}, {2, "custom_iso"}, {3, "backOverlay"}},
         {"Magnetic band", "Smart card (AFNOR)", "Smart card (ISO)", "Custom areas"},
         "Models to apply for spared areas",
         "Customization of the areas to be spared for overlay application"},
        {Mode::NoTransferFront,
         {{0, "NONE"}, {1, "0x150x2032x365"}, {2, "204x192x516x480"}, {3, "240x450x516x700"}, {4, " "}},
         {"No areas", "Magnetic band", "Smart card (AFNOR)", "Smart card (ISO)", "Custom areas"},
         "Definition of no-transfer areas",
         "Customization of no transfer areas"},
        {Mode::NoTransferBack,
         {{0, "NONE"}, {1, "0x150x2032x365"}, {2, "204x192x516x480"}, {3, "240x450x516x700"}, {4, " "}},
         {"No areas", "Magnetic band", "Smart card (AFNOR)", "Smart card (ISO)", "Custom areas"},
         "Definition of no-transfer areas",
         "Customization of no transfer areas"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mode));
        auto block = detachedBlock(kBrisca, c.mode);
        EXPECT_EQ(block->presets(), c.presets);
        QStringList captions;
        QList<int> ids;
        for (QAbstractButton* button : block->presetButtons()->buttonGroup()->buttons()) {
            captions << button->text();
            ids << block->presetButtons()->buttonGroup()->id(button);
        }
        EXPECT_EQ(captions, c.buttons);
        // keys() comes back in ascending order, so this also fixes the order of the buttons: they
        // have to be created by rising id.
        EXPECT_EQ(ids, c.presets.keys());
        EXPECT_EQ(block->titleLabel()->text(), c.title);
        EXPECT_EQ(block->designerLabel()->text(), c.designer);
        EXPECT_EQ(block->presetButtons()->objectName(), "sparedAreasMultiButton");
        EXPECT_EQ(block->designer()->objectName(), "sparedAreasCustomAreasWidget");
        const bool overlay = c.mode == Mode::OverlayFront || c.mode == Mode::OverlayBack;
        EXPECT_EQ(block->designer()->purpose(),
                  overlay ? NuvCustomAreasWidget::UvAreas : NuvCustomAreasWidget::SparedAreas);
        // No orientation has been delivered here, so this is the size the designer starts with,
        // the landscape one.
        EXPECT_EQ(block->designer()->cardSize(), QSize(381, 243));
        // Just the overlay modes have their dot size checked at this stage; the no-transfer modes
        // are checked in the orientation tests, once a value has arrived.
        if (overlay) {
            EXPECT_EQ(block->designer()->cardDots(), QSize(1016, 648));
        }
        EXPECT_EQ(block->titleSection(), nullptr);
    }
}

TEST_F(SparedAreasTest, TheNoTransferValueChoosesThePresetAndTheDesigner)
{
    for (const Mode mode : {Mode::NoTransferFront, Mode::NoTransferBack}) {
        const bool front = mode == Mode::NoTransferFront;
        auto block = detachedBlock(kBrisca, mode);
        CustomAreasAsks asks(*block);
        // Delivers to the side that the block handles, so one list of cases serves for both the
        // front and the back.
        const auto deliver = [&](const QString& value) {
            if (front) {
                block->GetIFNoTransferAreas(*textValue<IFNoTransferAreasSettingInfos>(value));
            } else {
                block->GetIBNoTransferAreas(*textValue<IBNoTransferAreasSettingInfos>(value));
            }
        };
        const QStringList ask{front ? "NoTransfer_F" : "NoTransfer_B"};
        // The rows run in order on one block and build on each other. "Not initialized" leaves the
        // choice alone: -1 at the start, 3 at the end. A value outside the table such as
        // "10x10x500x300" counts as custom areas, id 4, which shows the designer and asks for the
        // stored areas.
        const struct
        {
            QString value;
            int checked;
            bool designer;
            QStringList asks;
        } cases[] = {
            {"Not initialized", -1, false, {}},
            {"204x192x516x480", 2, false, {}},
            {"NONE", 0, false, {}},
            {" ", 4, true, ask},
            {"0x150x2032x365", 1, false, {}},
            {"10x10x500x300", 4, true, ask},
            {"240x450x516x700", 3, false, {}},
            {"Not initialized", 3, false, {}},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.value.toStdString());
            deliver(c.value);
            EXPECT_EQ(checked(*block), c.checked);
            EXPECT_EQ(designerShown(*block), c.designer);
            EXPECT_EQ(asks.take(), c.asks);
        }
        // The other side's value is not this block's.
        if (front) {
            // "NONE" would select button 0 if the block listened to the wrong side; the choice
            // must stay at 3, where the last row left it.
            block->GetIBNoTransferAreas(*textValue<IBNoTransferAreasSettingInfos>("NONE"));
        } else {
            block->GetIFNoTransferAreas(*textValue<IFNoTransferAreasSettingInfos>("NONE"));
        }
        EXPECT_EQ(checked(*block), 3);
        EXPECT_TRUE(sent.take().isEmpty()) << "values from the printer are not written";
    }
}

TEST_F(SparedAreasTest, ANoTransferPresetClickWritesItsAreas)
{
    for (const Mode mode : {Mode::NoTransferFront, Mode::NoTransferBack}) {
        const QString set = mode == Mode::NoTransferFront ? "SetIFNoTransferAreas" : "SetIBNoTransferAreas";
        auto block = detachedBlock(kBrisca, mode);
        // A landscape orientation is delivered first, so the areas written for custom are the
        // designer's list as it stands, without conversion for a turned card.
        block->GetIGRegionOrientation(*orientation(0));
        const struct
        {
            int id;
            QString written;
        } cases[] = {
            {1, "0x150x2032x365"}, {2, "204x192x516x480"}, {3, "240x450x516x700"}, {0, "NONE"},
            {4, " "}, // custom areas: the designer's list, empty here
        };
        // Each row picks a button other than the one checked before, so each click is a change. A
        // no-transfer preset writes one setting, whereas an overlay preset writes two.
        for (const auto& c : cases) {
            click(*block, c.id);
            EXPECT_EQ(sent.take(), QStringList{QStringLiteral("%1(\"%2\")").arg(set, c.written)}) << c.id;
            EXPECT_EQ(block->checkedPresetId(), c.id);
        }
        // Custom areas with areas drawn: their list in the designer's form.
        block->designer()->setAreas(QStringLiteral("100x100x600x400"));
        // Button 4 is still checked from the loop, so the test goes through button 1 first to make
        // the next click on 4 a change. What these steps send is taken and dropped.
        click(*block, 1);
        sent.take();
        click(*block, 4);
        EXPECT_EQ(sent.take(),
                  QStringList{QStringLiteral("%1(\"%2\")").arg(set, block->designer()->getAreasList(false))});
        // An empty designer gives " ", so without this check the comparison above could pass with
        // no area in the list at all.
        EXPECT_NE(block->designer()->getAreasList(false), " ");
    }
}

TEST_F(SparedAreasTest, TheCardOrientationTurnsTheDesignerAndAsksTheAreasOnce)
{
    auto block = detachedBlock(kBrisca, Mode::NoTransferFront);
    CustomAreasAsks asks(*block);
    NuvCustomAreasWidget& designer = *block->designer();
    // Incomplete values are ignored; the stored areas before the first
    // orientation too.
    block->GetIGRegionOrientation(*orientation(1, false, true));
    // The value and its default must both be known. The two incomplete deliveries each lack one of
    // them, and neither may turn the designer or cause an ask.
    block->GetIGRegionOrientation(*orientation(1, true, false));
    EXPECT_FALSE(block->isOrientationKnown());
    // Areas that arrive before the orientation are dropped, not kept for later, which is why the
    // first orientation has to ask for them and the test has to deliver them again.
    block->GetNoTransfer_FCustomAreas(*textValue<NoTransfer_FCustomAreasSettingInfos>("10x10x500x300"));
    EXPECT_TRUE(designer.areas().isEmpty());
    EXPECT_TRUE(asks.take().isEmpty());

    // Portrait first: turned once, at 600 dpi, the stored areas asked.
    block->GetIGRegionOrientation(*orientation(1));
    EXPECT_TRUE(block->isOrientationKnown());
    EXPECT_TRUE(block->isPortrait());
    EXPECT_EQ(designer.cardSize(), QSize(243, 381));
    // At 300 dpi the card has 1016 x 648 dots; twice that is 2032 x 1296, and portrait swaps the
    // sides to 1296 x 2032.
    EXPECT_EQ(designer.cardDots(), QSize(1296, 2032));
    EXPECT_EQ(asks.take(), QStringList{"NoTransfer_F"});
    // This is the same text as the one ignored above; it counts now that the orientation is known.
    block->GetNoTransfer_FCustomAreas(*textValue<NoTransfer_FCustomAreasSettingInfos>("10x10x500x300"));
    EXPECT_EQ(designer.areas().size(), 1);
    EXPECT_TRUE(sent.take().isEmpty()) << "neither the turn nor the stored areas are written";

    // Portrait again: not turned again, not asked again.
    block->GetIGRegionOrientation(*orientation(1));
    // A repeated orientation must not turn the card a second time: that would swap the sides back
    // to 381 x 243.
    EXPECT_EQ(designer.cardSize(), QSize(243, 381));
    EXPECT_TRUE(asks.take().isEmpty());
    EXPECT_TRUE(sent.take().isEmpty());

    // Landscape later: the areas turn back and the designer's turn is
    // written; the areas are kept in the designer's new form. No preset is
    // chosen, so the printer's areas are left alone.
    block->GetIGRegionOrientation(*orientation(0));
    EXPECT_FALSE(block->isPortrait());
    EXPECT_EQ(designer.cardSize(), QSize(381, 243));
    EXPECT_EQ(designer.cardDots(), QSize(2032, 1296));
    // The list of areas is written before the orientation, and it is read from the designer after
    // the turn, so the stored areas match the orientation sent with them.
    EXPECT_EQ(sent.take(),
              (QStringList{QStringLiteral("SetNoTransfer_FCustomAreas(\"%1\")").arg(designer.getAreasList(false)),
                           "SetIGRegionOrientation(0)"}));
    EXPECT_TRUE(asks.take().isEmpty());

    // The operator's turn of the designer is written.
    designer.rotateButton()->click();
    // The filter looks at the orientation alone and leaves out whatever else the same turn may
    // write. The expected value is 1, as the card was in landscape before the click.
    EXPECT_EQ(sent.take().filter("SetIGRegionOrientation"), QStringList{"SetIGRegionOrientation(1)"});
    EXPECT_TRUE(block->isPortrait());
}

TEST_F(SparedAreasTest, ALandscapeCardFirstIsNotTurnedAndOverlayModesKeep300Dpi)
{
    for (const Mode mode : {Mode::OverlayFront, Mode::OverlayBack, Mode::NoTransferBack}) {
        SCOPED_TRACE(int(mode));
        auto block = detachedBlock(kCorvel2, mode);
        CustomAreasAsks asks(*block);
        block->GetIGRegionOrientation(*orientation(0));
        // The flag is set although a landscape card needs no turn, which marks the first
        // orientation as dealt with. A later portrait value is then a change and is written back,
        // unlike a portrait value that comes first.
        EXPECT_TRUE(block->designer()->isAlreadyRotated());
        EXPECT_FALSE(block->isPortrait());
        EXPECT_EQ(block->designer()->cardSize(), QSize(381, 243));
        const bool overlay = mode != Mode::NoTransferBack;
        // Overlay areas keep the 300 dpi size of 1016 x 648 after the orientation arrives, while
        // the no-transfer block goes to 2032 x 1296.
        EXPECT_EQ(block->designer()->cardDots(), overlay ? QSize(1016, 648) : QSize(2032, 1296));
        const QString ask = mode == Mode::OverlayFront  ? "Varnish_F"
                            : mode == Mode::OverlayBack ? "Varnish_B"
                                                        : "NoTransfer_B";
        EXPECT_EQ(asks.take(), QStringList{ask});
        EXPECT_TRUE(sent.take().isEmpty());

        // A later portrait value turns the areas and confirms the turn.
        block->GetIGRegionOrientation(*orientation(1));
        EXPECT_EQ(block->designer()->cardSize(), QSize(243, 381));
        // No stored areas were delivered, so the orientation is the only thing written; with areas
        // loaded, the turn writes their list as well.
        EXPECT_EQ(sent.take(), QStringList{"SetIGRegionOrientation(1)"});
        // An orientation out of the range changes nothing.
        block->GetIGRegionOrientation(*orientation(5));
        // 5 is neither landscape nor portrait. It is ignored as a whole: the card stays in
        // portrait and no orientation is sent back.
        EXPECT_EQ(block->designer()->cardSize(), QSize(243, 381));
        EXPECT_TRUE(sent.take().isEmpty());
    }
}

TEST_F(SparedAreasTest, InPortraitDrawnAreasGoToThePrinterInItsOrientation)
{
    for (const Mode mode : {Mode::NoTransferFront, Mode::NoTransferBack}) {
        const bool front = mode == Mode::NoTransferFront;
        auto block = detachedBlock(kBrisca, mode);
        block->GetIGRegionOrientation(*orientation(1));
        if (front) {
            block->GetIFNoTransferAreas(*textValue<IFNoTransferAreasSettingInfos>(" "));
        } else {
            block->GetIBNoTransferAreas(*textValue<IBNoTransferAreasSettingInfos>(" "));
        }
        // The single space delivered above stands for custom areas. That choice has to be active,
        // or drawing would leave the printer's own setting alone and the first expected write
        // would be missing.
        ASSERT_EQ(block->checkedPresetId(), 4);
        block->designer()->createNewArea();
        // The same drawing is read in two forms: false gives the designer's own orientation, true
        // the printer's.
        const QString own = block->designer()->getAreasList(false);
        const QString printer = block->designer()->getAreasList(true);
        // If both forms were equal, the next check couldn't tell which one went to which setting.
        ASSERT_NE(own, printer);
        const QString side = front ? "F" : "B";
        // The printer's setting gets the converted list and comes first; the stored areas keep the
        // designer's form, so that they can be loaded again into a portrait designer.
        EXPECT_EQ(sent.take(), (QStringList{QStringLiteral("SetI%1NoTransferAreas(\"%2\")").arg(side, printer),
                                            QStringLiteral("SetNoTransfer_%1CustomAreas(\"%2\")").arg(side, own)}));

        // In landscape both hold the designer's list.
        block->setCustomNoTransfersAreas(QStringLiteral("1x2x3x4"), QStringLiteral("5x6x7x8"), false);
        EXPECT_EQ(sent.take(), (QStringList{QStringLiteral("SetI%1NoTransferAreas(\"1x2x3x4\")").arg(side),
                                            QStringLiteral("SetNoTransfer_%1CustomAreas(\"1x2x3x4\")").arg(side)}));
    }
}

TEST_F(SparedAreasTest, TurningTheCardWithAPresetChosenKeepsThePreset)
{
    auto block = detachedBlock(kBrisca, Mode::NoTransferFront);
    block->GetIGRegionOrientation(*orientation(1));
    block->GetNoTransfer_FCustomAreas(*textValue<NoTransfer_FCustomAreasSettingInfos>("10x10x500x300"));
    // "NONE" is chosen after the areas are loaded, so the designer still holds an area while the
    // preset is 0. This is the state in which a turn could overwrite the preset with drawn areas.
    block->GetIFNoTransferAreas(*textValue<IFNoTransferAreasSettingInfos>("NONE"));
    ASSERT_EQ(block->checkedPresetId(), 0);
    block->GetIGRegionOrientation(*orientation(0));
    const QStringList written = sent.take();
    EXPECT_TRUE(written.filter("SetIFNoTransferAreas").isEmpty()) << written.join(' ').toStdString();
    // The stored list still has to follow the turn, because the designer's areas changed their
    // form even though they are not the ones in use.
    EXPECT_EQ(written.filter("SetNoTransfer_FCustomAreas").size(), 1);
}

TEST_F(SparedAreasTest, TheOverlayNameIsWrittenBackOnlyWhenTheBlockNeedsAnother)
{
    for (const Mode mode : {Mode::OverlayFront, Mode::OverlayBack}) {
        const bool front = mode == Mode::OverlayFront;
        auto block = detachedBlock(kCorvel2, mode);
        // The default name is passed just for the first delivery of the test; elsewhere it stays
        // empty.
        const auto deliver = [&](const QString& value, const QString& defaultValue = QString()) {
            if (front) {
                block->GetIFOverlayCustom(*textValue<IFOverlayCustomSettingInfos>(value, defaultValue));
            } else {
                block->GetIBOverlayCustom(*textValue<IBOverlayCustomSettingInfos>(value, defaultValue));
            }
        };
        const QString set = front ? "SetIFOverlayCustom" : "SetIBOverlayCustom";
        const QString custom = front ? "overlay" : "backOverlay";

        // The default reply before the first current value does nothing.
        deliver("custom_iso", "custom_afnor");
        EXPECT_EQ(checked(*block), -1);
        EXPECT_FALSE(block->isOverlayValueReceived());
        EXPECT_TRUE(sent.take().isEmpty());

        // The order matters. An empty name selects 0 and is replaced by "custom_mag" once; a
        // second empty one in a row is left alone, or block and printer would answer each other
        // without end. After other names an empty one is replaced again. "something else" also
        // shows as 0 but is not overwritten.
        const struct
        {
            QString value;
            int checked;
            bool designer;
            QStringList written;
        } cases[] = {
            {"", 0, false, {set + "(\"custom_mag\")"}},
            {"", 0, false, {}}, // a printer that keeps the empty name is not written again
            {"custom_mag", 0, false, {}},
            {custom, 3, true, {}},
            {"custom_afnor", 1, false, {}},
            {"something else", 0, false, {}},
            {"", 0, false, {set + "(\"custom_mag\")"}},
            {"custom_iso", 2, false, {}},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.value.toStdString());
            deliver(c.value);
            EXPECT_EQ(checked(*block), c.checked);
            EXPECT_EQ(block->checkedPresetId(), c.checked);
            EXPECT_EQ(designerShown(*block), c.designer);
            EXPECT_EQ(sent.take(), c.written);
        }
        // The other side's value is not this block's.
        if (front) {
            block->GetIBOverlayCustom(*textValue<IBOverlayCustomSettingInfos>("custom_afnor"));
        } else {
            block->GetIFOverlayCustom(*textValue<IFOverlayCustomSettingInfos>("custom_afnor"));
        }
        // The last row left "custom_iso", button 2. Taking the other side's name would have moved
        // the choice to 1.
        EXPECT_EQ(checked(*block), 2);
    }
}

TEST_F(SparedAreasTest, APresetClickIsWrittenOnlyAfterTheFirstCurrentValue)
{
    for (const Mode mode : {Mode::OverlayFront, Mode::OverlayBack}) {
        const bool front = mode == Mode::OverlayFront;
        const QString side = front ? "F" : "B";
        auto block = detachedBlock(kCorvel2, mode);
        // The click is kept as the block's choice but not sent, because the printer's current name
        // is not known yet.
        click(*block, 2);
        EXPECT_TRUE(sent.take().isEmpty());
        EXPECT_EQ(block->checkedPresetId(), 2);
        if (front) {
            // Two deliveries are needed: the first stands for the reply with the default, and the
            // second counts as the current value that allows writing.
            block->GetIFOverlayCustom(*textValue<IFOverlayCustomSettingInfos>("custom_mag"));
            block->GetIFOverlayCustom(*textValue<IFOverlayCustomSettingInfos>("custom_mag"));
        } else {
            block->GetIBOverlayCustom(*textValue<IBOverlayCustomSettingInfos>("custom_mag"));
            block->GetIBOverlayCustom(*textValue<IBOverlayCustomSettingInfos>("custom_mag"));
        }
        ASSERT_TRUE(block->isOverlayValueReceived());
        const QString custom = front ? "overlay" : "backOverlay";
        const struct
        {
            // The delivered name has checked button 0, so the rows start at 1 and come back to 0
            // last; that makes each click a change.
            int id;
            QString name;
        } cases[] = {{1, "custom_afnor"}, {2, "custom_iso"}, {3, custom}, {0, "custom_mag"}};
        for (const auto& c : cases) {
            click(*block, c.id);
            // One click writes the name to both overlay settings, the first and then the second,
            // so that the two stay the same.
            EXPECT_EQ(sent.take(), (QStringList{QStringLiteral("SetI%1OverlayCustom(\"%2\")").arg(side, c.name),
                                                QStringLiteral("SetI%1OverlaySecondCustom(\"%2\")").arg(side, c.name)}))
                << c.id;
            // The designer follows the value coming back, not the click.
            EXPECT_FALSE(designerShown(*block));
        }
        // The refresh sends the checked preset again.
        click(*block, 1);
        sent.take();
        // The refresh needs no change of button: it reads the checked preset, here 1, and sends
        // its name to both settings again.
        block->refreshCustomOverlay();
        EXPECT_EQ(sent.take(), (QStringList{QStringLiteral("SetI%1OverlayCustom(\"custom_afnor\")").arg(side),
                                            QStringLiteral("SetI%1OverlaySecondCustom(\"custom_afnor\")").arg(side)}));
    }
}

TEST_F(SparedAreasTest, TheOverlayAreasAreLoadedAndTheMaskWrittenOnlyWhileShown)
{
    for (const Mode mode : {Mode::OverlayFront, Mode::OverlayBack}) {
        const bool front = mode == Mode::OverlayFront;
        const QString side = front ? "F" : "B";
        auto block = detachedBlock(kCorvel2, mode);
        const auto deliverAreas = [&](const QString& value) {
            if (front) {
                block->GetVarnish_FCustomSparedAreas(*textValue<Varnish_FCustomSparedAreasSettingInfos>(value));
            } else {
                block->GetVarnish_BCustomSparedAreas(*textValue<Varnish_BCustomSparedAreasSettingInfos>(value));
            }
        };
        NuvCustomAreasWidget& designer = *block->designer();

        // Before the orientation the stored areas are ignored; and without
        // them loaded the block's refresh sends nothing.
        deliverAreas("100x100x300x200");
        // The delivery was dropped for lack of an orientation, so the refresh that follows has
        // neither loaded areas nor a mask to send.
        EXPECT_TRUE(designer.areas().isEmpty());
        block->loadCurrentValue();
        EXPECT_TRUE(sent.take().isEmpty());

        block->GetIGRegionOrientation(*orientation(0));
        deliverAreas("100x100x300x200");
        EXPECT_EQ(designer.areas().size(), 1);
        EXPECT_TRUE(block->areCustomAreasLoaded());
        EXPECT_TRUE(sent.take().isEmpty()) << "the stored areas are not written back";
        // An empty text is a valid stored value and clears the designer; the area from the
        // delivery before must not remain.
        deliverAreas("");
        EXPECT_TRUE(designer.areas().isEmpty());
        EXPECT_TRUE(sent.take().isEmpty());
        // Areas are separated by a colon, so this text holds two of them.
        deliverAreas("100x100x300x200:400x300x500x400");
        EXPECT_EQ(designer.areas().size(), 2);

        // A drawing while the block is hidden: the list only.
        designer.createNewArea();
        // The block has no shown parent here. The drawing is stored so that it is not lost, but no
        // mask goes to the printer.
        QStringList written = sent.take();
        ASSERT_EQ(written.size(), 1) << written.size();
        EXPECT_TRUE(written[0].startsWith(QStringLiteral("SetVarnish_%1CustomSparedAreas(\"").arg(side)));

        // Shown: the list and the mask on both overlay panels.
        QWidget page;
        // The page becomes the block's parent and would delete it, while the unique_ptr owns it
        // too. The block has to leave the page again before the page goes out of scope.
        block->setParent(&page);
        page.show();
        designer.createNewArea();
        written = sent.take();
        // The order is fixed: first the list of areas, then the mask for the first panel, then the
        // mask for the second.
        ASSERT_EQ(written.size(), 3) << written.size();
        EXPECT_TRUE(written[0].startsWith(QStringLiteral("SetVarnish_%1CustomSparedAreas(").arg(side)));
        EXPECT_TRUE(written[1].startsWith(QStringLiteral("SetI%1OverlayDefaultContent(").arg(side)));
        EXPECT_TRUE(written[2].startsWith(QStringLiteral("SetI%1OverlaySecondDefaultContent(").arg(side)));

        // The refresh from the overlay block: the preset checked again and
        // the mask (1016 x 648, one bit) written to the first panel.
        QByteArray mask;
        // The recorder holds texts, so the raw bytes of the mask are caught here separately; a
        // later emission replaces an earlier one.
        const auto catchMask = [&mask](const NuvVariant& value) { mask = value.toBlob(); };
        // These connections have no context object and hold a reference to the local `mask`, so
        // they must be cut by hand before it goes out of scope. The block lives longer than the
        // mask.
        QMetaObject::Connection watch =
            front ? QObject::connect(block.get(), &ConnectedQWidget::SetIFOverlayDefaultContent, catchMask)
                  : QObject::connect(block.get(), &ConnectedQWidget::SetIBOverlayDefaultContent, catchMask);
        if (front) {
            // Delivered twice, as the first one is taken for the default's reply. After the second
            // the block knows that the custom areas, button 3, are in use.
            block->GetIFOverlayCustom(*textValue<IFOverlayCustomSettingInfos>("overlay"));
            block->GetIFOverlayCustom(*textValue<IFOverlayCustomSettingInfos>("overlay"));
        } else {
            block->GetIBOverlayCustom(*textValue<IBOverlayCustomSettingInfos>("backOverlay"));
            block->GetIBOverlayCustom(*textValue<IBOverlayCustomSettingInfos>("backOverlay"));
        }
        {
            // Button 1 is checked with the block's own signals held back, so the buttons disagree
            // with the known name and nothing is written. The refresh has to bring button 3 back
            // by itself.
            const QSignalBlocker quiet(block->presetButtons());
            block->presetButtons()->buttonGroup()->button(1)->setChecked(true);
        }
        block->loadCurrentValue();
        EXPECT_EQ(checked(*block), 3);
        written = sent.take();
        // Unlike a drawing, the refresh writes neither the list of areas nor the second panel's
        // mask.
        ASSERT_EQ(written.size(), 1);
        EXPECT_TRUE(written[0].startsWith(QStringLiteral("SetI%1OverlayDefaultContent(").arg(side)));
        // The header takes 12 bytes, three little-endian 32-bit numbers for width, height and bits
        // per dot; the size is asserted before they are read. 1016 and 648 are the designer's
        // landscape dots.
        ASSERT_GE(mask.size(), 12);
        EXPECT_EQ(qFromLittleEndian<qint32>(mask.constData()), 1016);
        EXPECT_EQ(qFromLittleEndian<qint32>(mask.constData() + 4), 648);
        EXPECT_EQ(qFromLittleEndian<qint32>(mask.constData() + 8), 1);
        QObject::disconnect(watch);
        // Without this the page, destroyed before the block, would delete it, and the unique_ptr
        // would then delete it a second time.
        block->setParent(nullptr);
    }
}

// Against the emulated printers through the real handlers, with the
// defaults asked as the manager does once it has found a printer (an
// orientation counts only with its default).
TEST_F(SparedAreasTest, EndToEndThePrintersValuesAreShownAndNotWrittenBack)
{
    DeviceHandler& corvel = handlerOf(kCorvel2);
    // The defaults are asked before the block is built and before its own asks; without the
    // orientation's default the wait below would run into its limit.
    askDefaults(corvel, {G::IT_IGRegionOrientationSettingInfos, G::IT_IFOverlayCustomSettingInfos});
    SparedAreasWidget overlay(corvel, Mode::OverlayFront, nullptr);
    SentSettings overlaySent;
    // This block keeps its connections to the handler, so what is recorded here also goes on to
    // the printer.
    overlaySent.watch(overlay);
    emit overlay.AskIGRegionOrientation();
    emit overlay.AskIFOverlayCustom();
    ASSERT_TRUE(QTest::qWaitFor([&] { return overlay.isOrientationKnown() && overlay.isOverlayValueReceived(); },
                                kHangGuardMs));
    EXPECT_EQ(overlay.cardOrientation(), 0);
    EXPECT_GE(checked(overlay), 0);
    // At most the one name the block needs; nothing goes back and forth.
    const QStringList written = overlaySent.take();
    EXPECT_LE(written.size(), 1);
    // Passes for an empty list and for one write of "custom_mag", the replacement for an empty
    // name. Any other write makes the two counts differ.
    EXPECT_EQ(written.filter("SetIFOverlayCustom(\"custom_mag\")").size(), written.size());

    DeviceHandler& brisca = handlerOf(kBrisca);
    askDefaults(brisca, {G::IT_IGRegionOrientationSettingInfos, G::IT_IFNoTransferAreasSettingInfos});
    SparedAreasWidget noTransfer(brisca, Mode::NoTransferFront, nullptr);
    SentSettings noTransferSent;
    noTransferSent.watch(noTransfer);
    emit noTransfer.AskIGRegionOrientation();
    emit noTransfer.AskIFNoTransferAreas();
    // A value that chooses no preset leaves -1, so waiting for an id of 0 or more means that the
    // printer's areas have arrived and were understood.
    ASSERT_TRUE(QTest::qWaitFor([&] { return noTransfer.isOrientationKnown() && checked(noTransfer) >= 0; },
                                kHangGuardMs));
    EXPECT_EQ(noTransfer.designer()->cardDots(), QSize(2032, 1296));
    EXPECT_TRUE(noTransferSent.take().isEmpty()) << "reading writes nothing";
    // A chosen preset goes to the printer's setting and comes back from it.
    const int other = checked(noTransfer) == 2 ? 3 : 2;
    const QString areas = noTransfer.presets().value(other);
    click(noTransfer, other);
    EXPECT_EQ(noTransferSent.take(), QStringList{QStringLiteral("SetIFNoTransferAreas(\"%1\")").arg(areas)});
    {
        // Button 0 is checked without a write, so the return to `other` can come only from the
        // printer's answer to the next ask.
        const QSignalBlocker quiet(noTransfer.presetButtons());
        noTransfer.presetButtons()->buttonGroup()->button(0)->setChecked(true);
    }
    emit noTransfer.AskIFNoTransferAreas();
    ASSERT_TRUE(QTest::qWaitFor([&] { return checked(noTransfer) == other; }, kHangGuardMs));
    // The value that came back is the one the block had written, and showing it must not start
    // another write.
    EXPECT_TRUE(noTransferSent.take().isEmpty());
}

} // namespace
