// The overlay application blocks on the real device handlers of emulated
// printers: the modes and their texts, the settings each chosen mode writes
// on a single- and a double-overlay ribbon, the "KO" ribbon without the UV
// effect, the mode shown from the printer's management, application id and
// bitmap varnish type, the preference of a printer new to the manager, and
// the face preview.
#include "OverlayApplication.h"

#include "CapturedLog.h"
#include "EmulatedPrinterSet.h"
#include "NuvHelpWidgets.h"
#include "NuvMultiButtonWidget.h"
#include "NuvTranslatedControls.h"
#include "RibbonChoice.h"
#include "RibbonConfig.h"
#include "SettingInfos.h"
#include "SparedAreasWidget.h"
#include "UVEffectWidget.h"

#include <nuvara/c/nuvara_settings.h>
#include <nuvcommon/Utils.h>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTest>
#include <QThreadPool>

#include <InfosClasses.h>

#include <memory>

namespace {

using blockstest::kCorvel2;
using blockstest::kHangGuardMs;
using blockstest::SentSettings;
using G = GenericInfos;

// The default is 1 whatever the value. Values outside the known modes are allowed, and -1 serves
// below as an unknown management.
std::unique_ptr<FOverlayManagementSettingInfos> management(int value)
{
    auto infos = std::make_unique<FOverlayManagementSettingInfos>();
    infos->_enumValue = value;
    infos->_enumDefaultValue = 1;
    infos->_valueKnown = true;
    infos->_defaultKnown = true;
    return infos;
}

// Value and default are the same number, so a test cannot tell which of the two a block has read.
// It serves the application id as well as the bitmap varnish type.
template <typename Infos>
std::unique_ptr<Infos> intValue(int value)
{
    auto infos = std::make_unique<Infos>();
    infos->_value = value;
    infos->_defaultValue = value;
    infos->_valueKnown = true;
    infos->_defaultKnown = true;
    return infos;
}

// The name selects the spared areas preset in the preview test, for example "custom_iso" for
// preset 2.
std::unique_ptr<IFOverlayCustomSettingInfos> customName(const QString& name)
{
    auto infos = std::make_unique<IFOverlayCustomSettingInfos>();
    infos->_value = name;
    infos->_valueKnown = true;
    infos->_defaultKnown = true;
    return infos;
}

// The tests use 0 for the upright picture and 1 for the quarter turn. One test lowers
// _defaultKnown afterwards to get a delivery that must be ignored.
std::unique_ptr<IGRegionOrientationSettingInfos> orientation(int value)
{
    auto infos = std::make_unique<IGRegionOrientationSettingInfos>();
    infos->_enumValue = value;
    infos->_enumDefaultValue = 0;
    infos->_valueKnown = true;
    infos->_defaultKnown = true;
    return infos;
}

// The mode selector's settings only: what the block itself wrote.
QStringList overlaySets(const QStringList& sent)
{
    // Keeps the order of the writes, since the tests compare whole lists.
    // "SetFOverlaySecondManagement" passes by the same prefix as "SetFOverlayManagement", while a
    // name such as "SetIFOverlayCustom" is left out because of the "I" after "Set".
    QStringList out;
    for (const QString& line : sent) {
        if (line.startsWith(QStringLiteral("SetVarnish_F")) ||
            line.startsWith(QStringLiteral("SetFOverlay"))) {
            out << line;
        }
    }
    return out;
}

// Uses the same ARGB32 format as pictureOf(), which the pixel comparison between the two relies
// on.
QImage imageOf(const QLabel& label)
{
    return label.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

// Scales with the preview's height and the smooth filter. The tests compare pixel by pixel, so a
// change of height, filter or scaling order in the block has to be repeated here. A name that does
// not load gives a null image.
QImage pictureOf(const QString& name)
{
    return QPixmap(QStringLiteral(":/images/overlay/") + name)
        .scaledToHeight(OverlayApplication::kPreviewHeight, Qt::SmoothTransformation)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

// Adds to the emulated printers the ribbon table, a choice of front ribbon and a way to bring a
// new block to the point where deliveries count as current values.
class OverlayApplicationTest : public blockstest::EmulatedPrinterSet
{
protected:
    static void SetUpTestSuite()
    {
        // The ribbon table is static and outlives a suite, so it is filled only when still empty.
        // useFront() searches for its ribbons among such configurations.
        if (DeviceConfig::_ribbons.isEmpty()) {
            DeviceConfig::initRibbonConfig();
        }
        EmulatedPrinterSet::SetUpTestSuite();
    }
    // Each block stores the mask defaults on the global pool: they end
    // while the printer's queue is still there.
    void TearDown() override
    {
        QThreadPool::globalInstance()->waitForDone(kHangGuardMs);
        EmulatedPrinterSet::TearDown();
    }

    static const RibbonConfig* useFront(DeviceHandler& handler, bool doubleOverlay)
    {
        // Puts a front overlay ribbon on the printer, single or double as asked. Type 1 is left
        // out because the block disables the UV effect for it, which would mix a second condition
        // into the mode tests. The result is null when no configuration fits, so callers assert on
        // it.
        return ribbonchoice::useConfig(handler, false, [doubleOverlay](const RibbonConfig& c) {
            return c.isRectoOverlay() && c.isRectoDoubleOverlay() == doubleOverlay &&
                   int(c.getRibbonType()) != 1;
        });
    }
    // Waits until the printer's first current management has connected the
    // application id: later deliveries are current values.
    // The page asks when it is shown; here the test asks, again until a
    // current value has come (the first reply only initialises).
    static void settle(OverlayApplication& block)
    {
        // Repeats the ask about every 20 ms until the block has connected the application id;
        // qWait() runs the event loop so that replies can arrive. One ask is not enough, as the
        // first reply only initialises. On a timeout ASSERT_TRUE leaves this helper alone, and the
        // calling test goes on.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                if (!block.applicationIdConnected()) {
                    emit block.AskFOverlayManagement();
                    QTest::qWait(20);
                }
                return block.applicationIdConnected();
            },
            kHangGuardMs));
        // Lets deliveries already queued arrive now, so that they do not overwrite a state which
        // the test sets next.
        QTest::qWait(0);
    }
    // The ids are the mode numbers, 0 to 3. QButtonGroup returns null for an id without a button,
    // so callers keep to these four.
    static QAbstractButton* button(OverlayApplication& block, int id)
    {
        return block.modeSelector()->buttonGroup()->button(id);
    }
};

// First checks the static tables, which need no printer, then one block for each face to see that
// they are built from those tables.
TEST_F(OverlayApplicationTest, TheModesTextsAndRequestedSettings)
{
    // The keys double as button ids and as the application id written to the printer, so
    // renumbering a mode would change stored values too.
    const QMap<int, const char*> modes = {
        {0, "No overlay"}, {1, "Entire surface"}, {2, "Areas to be spared"}, {3, "UV effect"}};
    ASSERT_EQ(OverlayApplication::kModeKeys.size(), modes.size());
    for (auto it = modes.cbegin(); it != modes.cend(); ++it) {
        // The texts are plain C strings, so their characters are compared and not their addresses.
        EXPECT_STREQ(OverlayApplication::kModeKeys.value(it.key()), it.value()) << it.key();
    }
    const QList<const char*> help = {
        "Defines the application of the overlay (protective layer) to the card:",
        "- No overlay: No protective overlay is applied to the card (faster card wear).",
        "- Entire surface: Overlay applied to the entire surface of the card.",
        "- Areas to be spared: Overlay applied to the card, except on areas to be spared."};
    ASSERT_EQ(OverlayApplication::kHelpTexts.size(), help.size());
    for (int i = 0; i < help.size(); ++i) {
        EXPECT_STREQ(OverlayApplication::kHelpTexts[i], help[i]) << i;
    }
    EXPECT_STREQ(OverlayApplication::kUvEffectHelpText,
                 "- UV effect: Overlay applied to the card, except on areas defined to produce a UV effect.");
    // The front list holds no application id although the back list does. The front block connects
    // it later, after the first current management, which is what settle() waits for.
    const QMap<G::InfosType, int> front = {{G::IT_Varnish_FBmpVarnishTypeSettingInfos, 7},
                                           {G::IT_FOverlaySecondManagementSettingInfos, 6},
                                           {G::IT_IFOverlayCustomSettingInfos, 5}};
    const QMap<G::InfosType, int> back = {{G::IT_Varnish_BApplicationIdSettingInfos, 7},
                                          {G::IT_Varnish_BBmpVarnishTypeSettingInfos, 7},
                                          {G::IT_BOverlaySecondManagementSettingInfos, 6},
                                          {G::IT_IBOverlayCustomSettingInfos, 5}};
    EXPECT_EQ(OverlayApplicationFront::_requestedSettings, front);
    EXPECT_EQ(OverlayApplicationBack::_requestedSettings, back);

    // The preset counts only in mode 2: modes 0 and 1 have one picture each, whatever preset is
    // passed. Mode 2 goes from the magnetic band at preset 0 to the ISO chip at preset 2.
    const struct
    {
        int mode;
        int preset;
        const char* picture;
    } pictures[] = {{0, -1, "no_overlay.png"},
                    {1, 0, "overlay_all_card.png"},
                    {2, 0, "overlay_mag.png"},
                    {2, 1, "overlay_puce_AFNOR.png"},
                    {2, 2, "overlay_puce_ISO.png"},
                    {2, 3, ""},
                    {3, 0, ""},
                    {-1, 0, ""}};
    for (const auto& p : pictures) {
        EXPECT_EQ(OverlayApplication::pictureName(p.mode, p.preset), QString::fromLatin1(p.picture))
            << p.mode << " " << p.preset;
    }

    DeviceHandler& handler = handlerOf(kCorvel2);
    OverlayApplicationFront block(handler, nullptr);
    EXPECT_EQ(block.face(), UVEffectWidget::OVERLAY_FRONT);
    EXPECT_EQ(block.modeSelector()->objectName(), QStringLiteral("overlayManagementMultiButton"));
    QStringList captions;
    for (QPushButton* b : block.modeSelector()->buttons()) {
        captions << b->text();
    }
    EXPECT_EQ(captions, (QStringList{"No overlay", "Entire surface", "Areas to be spared", "UV effect"}));
    // isVisibleTo() answers for the block as if it were shown, so no window has to be opened. The
    // expectation comes from the handler, because the button depends on the printer's abilities.
    EXPECT_EQ(button(block, 3)->isVisibleTo(&block), handler.hasUvEffect());
    EXPECT_EQ(block.titleLabel()->text(),
              QStringLiteral("Overlay application areas and/or effects to be applied"));
    EXPECT_EQ(block.titleSection()->findChild<QLabel*>()->text(), QStringLiteral("Overlay application"));
    EXPECT_EQ(block.displayLevel(), 0);
    // The hosted blocks, for the face.
    EXPECT_EQ(block.sparedAreas()->mode(), SparedAreasWidget::OverlayFront);
    EXPECT_EQ(block.uvEffect()->face(), UVEffectWidget::OVERLAY_FRONT);
    OverlayApplicationBack backBlock(handler, nullptr);
    EXPECT_EQ(backBlock.sparedAreas()->mode(), SparedAreasWidget::OverlayBack);
    EXPECT_EQ(backBlock.uvEffect()->face(), UVEffectWidget::OVERLAY_BACK);
}

// Calls the writing method directly for each mode and ribbon, and compares the settings together
// with their order.
TEST_F(OverlayApplicationTest, EachModeWritesItsSettingsOnSingleAndDoubleOverlays)
{
    DeviceHandler& handler = handlerOf(kCorvel2);
    OverlayApplicationFront block(handler, nullptr);
    settle(block);
    SentSettings sent;
    sent.watch(block);
    // Prepares the two UV choices that decide the first panel's management. The box and the
    // selector are blocked so that setting them is not taken for an operator's choice; whatever is
    // sent all the same is dropped by the take() before the call under test.
    const auto setUv = [&block](bool bothPanels, int spared) {
        QCheckBox* box = block.uvEffect()->bothPanelsCheckBox();
        const QSignalBlocker boxBlocker(box);
        box->setChecked(bothPanels);
        NuvMultiButtonWidget* selector = block.uvEffect()->sparedAreasSelector();
        const QSignalBlocker selectorBlocker(selector);
        selector->buttonGroup()->button(spared)->setChecked(true);
    };
    // Management 2 is written for mode 2 and for mode 3, and the bitmap varnish type tells them
    // apart: 0 for spared areas, 1 for the UV effect. A double overlay adds the second panel,
    // which follows the mode in modes 0 to 2. In mode 3 the second panel gets 2 and is written
    // first; the first panel gets 1 only with both panels off and spared choice 0, otherwise 2.
    const struct
    {
        bool doubleOverlay;
        int id;
        bool bothPanels;
        int spared;
        QStringList written;
    } cases[] = {
        {false, 0, false, 0, {"SetVarnish_FApplicationId(0)", "SetFOverlayManagement(0)"}},
        {false, 1, false, 0, {"SetVarnish_FApplicationId(1)", "SetFOverlayManagement(1)"}},
        {false,
         2,
         false,
         0,
         {"SetVarnish_FApplicationId(2)", "SetVarnish_FBmpVarnishType(0)", "SetFOverlayManagement(2)"}},
        {false,
         3,
         false,
         0,
         {"SetVarnish_FApplicationId(3)", "SetVarnish_FBmpVarnishType(1)", "SetFOverlayManagement(2)"}},
        {true,
         0,
         false,
         0,
         {"SetVarnish_FApplicationId(0)", "SetFOverlayManagement(0)", "SetFOverlaySecondManagement(0)"}},
        {true,
         1,
         false,
         0,
         {"SetVarnish_FApplicationId(1)", "SetFOverlayManagement(1)", "SetFOverlaySecondManagement(1)"}},
        {true,
         2,
         false,
         0,
         {"SetVarnish_FApplicationId(2)", "SetVarnish_FBmpVarnishType(0)", "SetFOverlayManagement(2)",
          "SetFOverlaySecondManagement(2)"}},
        // Both panels off and "None" spared: the first panel covers the face.
        {true,
         3,
         false,
         0,
         {"SetVarnish_FApplicationId(3)", "SetVarnish_FBmpVarnishType(1)", "SetFOverlaySecondManagement(2)",
          "SetFOverlayManagement(1)"}},
        {true,
         3,
         true,
         0,
         {"SetVarnish_FApplicationId(3)", "SetVarnish_FBmpVarnishType(1)", "SetFOverlaySecondManagement(2)",
          "SetFOverlayManagement(2)"}},
        {true,
         3,
         false,
         1,
         {"SetVarnish_FApplicationId(3)", "SetVarnish_FBmpVarnishType(1)", "SetFOverlaySecondManagement(2)",
          "SetFOverlayManagement(2)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "double " << c.doubleOverlay << " id " << c.id << " both "
                                        << c.bothPanels << " spared " << c.spared);
        ASSERT_NE(useFront(handler, c.doubleOverlay), nullptr);
        // The ribbon is changed on the handler and not on the block, so this makes sure the block
        // has followed before its writes are judged.
        ASSERT_EQ(block.doubleOverlay(), c.doubleOverlay);
        setUv(c.bothPanels, c.spared);
        sent.take();
        block.setFrontOverlaySettings(c.id);
        EXPECT_EQ(overlaySets(sent.take()), c.written);
        // Read without waiting: the block takes over the mode itself and does not depend on the
        // printer's answer.
        EXPECT_EQ(block.mode(), c.id) << "the mode follows the choice at once";
    }
    // An id of no mode writes nothing.
    sent.take();
    // The two ids lie just outside the range 0 to 3, one on each side.
    block.setFrontOverlaySettings(4);
    block.setFrontOverlaySettings(-1);
    EXPECT_TRUE(overlaySets(sent.take()).isEmpty());
}

// Goes through the real button, unlike the direct calls of the test above, and then follows the
// value through the printer to another block.
TEST_F(OverlayApplicationTest, TheOperatorsClickWritesTheModeAndItComesBack)
{
    DeviceHandler& handler = handlerOf(kCorvel2);
    OverlayApplicationFront block(handler, nullptr);
    settle(block);
    ASSERT_NE(useFront(handler, false), nullptr);
    SentSettings sent;
    sent.watch(block);
    // Chooses a mode that differs from the present one, so the click is a change whatever the
    // emulated printer reports: from 0 it goes to 1, from any other mode to 0.
    const int target = block.mode() == OverlayApplication::NO_OVERLAY ? OverlayApplication::ENTIRE_SURFACE
                                                                      : OverlayApplication::NO_OVERLAY;
    button(block, target)->click();
    // On a single overlay, modes 0 and 1 write two settings, both holding the mode number. The
    // bitmap varnish type and the second panel are absent.
    const QStringList expected = {QStringLiteral("SetVarnish_FApplicationId(%1)").arg(target),
                                  QStringLiteral("SetFOverlayManagement(%1)").arg(target)};
    EXPECT_EQ(overlaySets(sent.take()), expected);
    // The printer's management and the stored application id come back to
    // a second block of the same printer.
    OverlayApplicationFront reader(handler, nullptr);
    settle(reader);
    // settle() ends when the application id is connected, which can be before its value has
    // arrived, hence the further wait for the mode.
    QTRY_COMPARE_WITH_TIMEOUT(reader.mode(), target, kHangGuardMs);
    EXPECT_EQ(reader.modeSelector()->buttonGroup()->checkedId(), target);
}

// Moves one living block between ribbons. The button is checked straight after each change without
// a wait, so the block has to react within the change itself.
TEST_F(OverlayApplicationTest, AKoRibbonOffersNoUvEffect)
{
    DeviceHandler& handler = handlerOf(kCorvel2);
    ASSERT_TRUE(handler.hasUvEffect());
    OverlayApplicationFront block(handler, nullptr);
    // Ribbon type 1 is the "KO" ribbon, the same type that useFront() leaves out.
    ASSERT_NE(ribbonchoice::useConfig(handler, false,
                                      [](const RibbonConfig& c) { return int(c.getRibbonType()) == 1; }),
              nullptr);
    EXPECT_TRUE(block.ribbonKnown());
    EXPECT_FALSE(button(block, 3)->isEnabled());
    EXPECT_TRUE(button(block, 3)->isVisibleTo(&block)) << "shown, but disabled";
    ASSERT_NE(useFront(handler, false), nullptr);
    EXPECT_TRUE(button(block, 3)->isEnabled());
    // Disables the button once more, so that finding it enabled after the ribbon is removed shows
    // a change and not a leftover from the overlay ribbon.
    ASSERT_NE(ribbonchoice::useConfig(handler, false,
                                      [](const RibbonConfig& c) { return int(c.getRibbonType()) == 1; }),
              nullptr);
    EXPECT_FALSE(button(block, 3)->isEnabled());
    // An unknown ribbon enables it again.
    ASSERT_TRUE(ribbonchoice::useNoRibbon(handler));
    // The following checks apply when the handler still hands out a configuration object after the
    // ribbon is gone. The signal is emitted by hand to make the block read that configuration now.
    if (handler.getRibbonHandler()->getCurrentRibbonConfig() != nullptr) {
        emit handler.getRibbonHandler()->onConfigChanged();
        EXPECT_FALSE(block.ribbonKnown());
        EXPECT_TRUE(button(block, 3)->isEnabled());
    }
}

// Feeds the application id, the bitmap varnish type and the management by hand, and checks which
// mode the block derives from the three.
TEST_F(OverlayApplicationTest, TheModeShownFromThePrintersManagement)
{
    DeviceHandler& handler = handlerOf(kCorvel2);
    OverlayApplicationFront block(handler, nullptr);
    settle(block);
    SentSettings sent;
    sent.watch(block);
    // Management 2 does not say which bitmap mode is meant. From mode 0 with type 1 it leads to 3,
    // and from mode 1 with type 0 to 2, but a block already in 2 or 3 keeps its mode even against
    // the type. Management 1 leads to mode 1 on a single overlay; on a double one modes 3 and 0
    // stay as they are.
    const struct
    {
        bool doubleOverlay;
        int startMode;
        int bmpType;
        int management;
        int shown;
    } cases[] = {
        {false, 1, 0, 0, 0}, {false, 0, 0, 0, 0},  {false, 0, 1, 2, 3},
        {false, 1, 0, 2, 2}, {false, 0, 5, 2, 0}, // an unknown bitmap type leaves the mode
        {false, 2, 1, 2, 2}, {false, 3, 0, 2, 3}, // a bitmap mode stays
        {false, 0, 0, 1, 1}, {false, 3, 0, 1, 1},  {true, 3, 0, 1, 3}, // the UV effect's full first panel
        {true, 0, 0, 1, 0},  {false, 2, 0, -1, 2},                     // an unknown management
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "double " << c.doubleOverlay << " start " << c.startMode
                                        << " type " << c.bmpType << " management " << c.management);
        ASSERT_NE(useFront(handler, c.doubleOverlay), nullptr);
        // The order matters: the application id sets the starting mode and the type is stored, and
        // only then does the management decide from both. Delivered earlier, it would be judged
        // against the values of the previous row.
        block.GetVarnish_FApplicationId(*intValue<Varnish_FApplicationIdSettingInfos>(c.startMode));
        ASSERT_EQ(block.mode(), c.startMode);
        block.GetVarnish_FBmpVarnishType(*intValue<Varnish_FBmpVarnishTypeSettingInfos>(c.bmpType));
        EXPECT_EQ(block.bmpVarnishType(), c.bmpType);
        block.GetFOverlayManagement(*management(c.management));
        EXPECT_EQ(block.mode(), c.shown);
        EXPECT_EQ(block.modeSelector()->buttonGroup()->checkedId(), c.shown);
        // The stack is of use in modes 2 and 3 only, and its page has to match the mode: the
        // spared areas for 2, the UV effect for 3.
        EXPECT_EQ(block.stack()->isVisibleTo(&block), c.shown >= 2);
        if (c.shown == 2) {
            EXPECT_EQ(block.stack()->currentWidget(), block.sparedAreas());
        } else if (c.shown == 3) {
            EXPECT_EQ(block.stack()->currentWidget(), block.uvEffect());
        }
    }
    // A stored mode of no button shows the whole face and stays stored.
    block.GetVarnish_FApplicationId(*intValue<Varnish_FApplicationIdSettingInfos>(7));
    EXPECT_EQ(block.mode(), 7);
    EXPECT_EQ(block.modeSelector()->buttonGroup()->checkedId(), 1);
    // The recorder was never emptied, so this covers each row of the table as well as the delivery
    // of 7.
    EXPECT_TRUE(overlaySets(sent.take()).isEmpty()) << "a received value writes nothing of the mode";
}

// The counterpart of the single overlay row that goes from mode 0 to mode 1 on management 1.
// Without a known ribbon the same two deliveries leave mode 0 in place.
TEST_F(OverlayApplicationTest, WithoutARibbonManagementOneLeavesTheMode)
{
    DeviceHandler& handler = handlerOf(kCorvel2);
    ASSERT_TRUE(ribbonchoice::useNoRibbon(handler));
    OverlayApplicationFront block(handler, nullptr);
    settle(block);
    ASSERT_FALSE(block.ribbonKnown());
    block.GetVarnish_FApplicationId(*intValue<Varnish_FApplicationIdSettingInfos>(0));
    block.GetFOverlayManagement(*management(1));
    EXPECT_EQ(block.mode(), 0);
}

// Needs a printer that reports no overlay while the manager has no stored application id for it.
// The first half arranges this, the second watches a new block start up.
TEST_F(OverlayApplicationTest, ANewPrinterWithoutOverlayGetsItsPreferenceBeforeTheAsk)
{
    DeviceHandler& handler = handlerOf(kCorvel2);
    {
        // The printer reports no overlay on the front.
        OverlayApplicationFront writer(handler, nullptr);
        settle(writer);
        emit writer.SetFOverlayManagement(NuvVariant(0));
        OverlayApplicationFront reader(handler, nullptr);
        // The write has to pass through the printer, so a second block asks again and again until
        // management 0 has brought it to mode 0.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                emit reader.AskFOverlayManagement();
                QTest::qWait(20);
                return reader.mode() == 0;
            },
            kHangGuardMs));
    }
    // The preference is stored under the printer's name. Removing the key makes this printer look
    // new. It is done after the scope above has ended, when neither helper block is left to store
    // the value again.
    const QString key = handler.getPrinterName() + QStringLiteral("/Varnish_FApplicationId");
    Utils::appSettings()->remove(key);
    ASSERT_TRUE(Utils::appSettings()->value(key).toString().isEmpty());
    OverlayApplicationFront block(handler, nullptr);
    QString atAsk;
    // Reads the stored value at the very moment the block asks for the application id. Sender and
    // receiver live in the same thread, so the lambda runs inside the emit. A preference stored
    // only after the ask would not be in atAsk yet.
    QObject::connect(&block, &ConnectedQWidget::AskVarnish_FApplicationId, &block,
                     [&] { atAsk = Utils::appSettings()->value(key).toString(); });
    settle(block);
    EXPECT_EQ(atAsk, QStringLiteral("0")) << "stored before the application id is asked";
    QTRY_COMPARE_WITH_TIMEOUT(block.mode(), 0, kHangGuardMs);
}

// Compares the preview's pixels in turn for the modes, the spared areas presets, the quarter turn
// and the image coming from the UV effect.
TEST_F(OverlayApplicationTest, ThePreviewOfTheModeAndTheSparedAreas)
{
    DeviceHandler& handler = handlerOf(kCorvel2);
    OverlayApplicationFront block(handler, nullptr);
    settle(block);
    block.GetIGRegionOrientation(*orientation(0));
    // The custom name sets the preset in modes 0 and 1 too, but the picture follows it only in
    // mode 2. A name that is not known counts as preset 0: "something else" comes right after the
    // row with preset 3, so the return to the magnetic band is a real change.
    const struct
    {
        int mode;
        const char* name;
        int preset;
        const char* picture;
    } cases[] = {
        {0, "custom_mag", 0, "no_overlay.png"},       {1, "custom_mag", 0, "overlay_all_card.png"},
        {2, "custom_mag", 0, "overlay_mag.png"},      {2, "custom_afnor", 1, "overlay_puce_AFNOR.png"},
        {2, "custom_iso", 2, "overlay_puce_ISO.png"}, {2, "overlay", 3, ""},
        {2, "something else", 0, "overlay_mag.png"},  {2, "", 0, "overlay_mag.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.name);
        block.GetVarnish_FApplicationId(*intValue<Varnish_FApplicationIdSettingInfos>(c.mode));
        block.GetIFOverlayCustom(*customName(QString::fromLatin1(c.name)));
        EXPECT_EQ(block.sparedPreset(), c.preset);
        if (*c.picture == '\0') {
            EXPECT_TRUE(block.preview()->pixmap().isNull()) << "the preview is cleared";
            continue;
        }
        const QImage expected = pictureOf(QString::fromLatin1(c.picture));
        // Guards the comparison: a picture missing from the resources would give a null image,
        // which would equal a preview that shows nothing.
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(imageOf(*block.preview()), expected);
    }

    // Portrait: every picture is turned a quarter.
    block.GetIGRegionOrientation(*orientation(1));
    EXPECT_EQ(block.regionOrientation(), 1);
    block.GetVarnish_FApplicationId(*intValue<Varnish_FApplicationIdSettingInfos>(1));
    // The picture is scaled first and turned afterwards, so the preview height becomes the width
    // of the turned picture. Turning before scaling would give another size.
    const QImage turned =
        pictureOf(QStringLiteral("overlay_all_card.png")).transformed(QTransform().rotate(90));
    EXPECT_EQ(imageOf(*block.preview()), turned);
    // An orientation whose default is unknown is ignored.
    auto unknown = orientation(0);
    unknown->_defaultKnown = false;
    block.GetIGRegionOrientation(*unknown);
    EXPECT_EQ(block.regionOrientation(), 1);

    // The UV effect's image, drawn as a card of the preview's height.
    block.GetIGRegionOrientation(*orientation(0));
    // A wholly black design leaves no doubt about the pixels: the centre must be the design
    // itself, and a white pixel at the corner can only come from the rounding of the card.
    QImage design(1016, 648, QImage::Format_RGB888);
    design.fill(Qt::black);
    block.updateCardVisualWithImg(design);
    EXPECT_EQ(block.preview()->pixmap().height(), OverlayApplication::kPreviewHeight);
    const QImage drawn = imageOf(*block.preview());
    EXPECT_EQ(drawn.pixelColor(drawn.width() / 2, drawn.height() / 2), QColor(Qt::black));
    EXPECT_EQ(drawn.pixelColor(0, 0), QColor(Qt::white)) << "the rounded corner stays white";
}

// Covers the work that each block starts on the global thread pool when it is built, first through
// the log and then through the stored settings.
TEST_F(OverlayApplicationTest, EachBlockStoresTheMaskDefaultsOffTheGuiThreadAndLogsThem)
{
    DeviceHandler& handler = handlerOf(kCorvel2);
    // Capturing starts before the blocks exist, so that a fast worker cannot log its line too
    // early to be seen.
    devicetest::CapturedLog log;
    {
        OverlayApplicationFront front(handler, nullptr);
        OverlayApplicationBack back(handler, nullptr);
        // One line is expected from each of the two blocks, hence exactly 2. Both blocks stay
        // alive until the lines have arrived.
        ASSERT_TRUE(QTest::qWaitFor([&] { return log.linesWith("overlay defaults:") == 2; }, kHangGuardMs))
            << log.text();
    }
    // Every mask setting, in this order, in each block's line.
    const std::string text = log.text();
    const std::size_t line = text.find("overlay defaults:");
    std::size_t at = line;
    for (const char* key :
         {"IOverlayCustomContentAfnor", "IOverlayCustomContentIso", "IOverlayCustomContentMag",
          "IBOverlayCustom", "IBOverlaySecondCustom", "IFOverlayCustom", "IFOverlaySecondCustom"}) {
        // Each search starts where the previous key was found, so a key that stands too early in
        // the text is not accepted and the order is checked along with the presence.
        const std::size_t next = text.find(key, at);
        ASSERT_NE(next, std::string::npos) << key << "\n" << text;
        at = next;
    }
    // A setting with a default has a value afterwards.
    nuvsettings_ctx* settings = NuvSettings_Create(handler.getPrinterName().toUtf8().constData(), nullptr);
    ASSERT_NE(settings, nullptr);
    for (const nuvsettings_key_e key : {NUVSETTINGS_KEY_IFOverlayCustom, NUVSETTINGS_KEY_IBOverlayCustom,
                                        NUVSETTINGS_KEY_IFOverlaySecondCustom}) {
        const char* value = nullptr;
        // A key without a default gives the worker nothing to store, so no value is demanded for
        // it.
        if (NuvSettings_GetDefaultValue(settings, key) != nullptr) {
            EXPECT_TRUE(NuvSettings_GetValue(settings, key, &value)) << NuvSettings_KeyToString(key);
        }
    }
    NuvSettings_Delete(settings);
}

} // namespace
