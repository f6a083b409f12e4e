// The Rewrite page on the real device handler of the emulated Corvel 2 (a
// rewrite printer): the blocks it holds per face, the tabs and the per-side
// box that follow the printing mode and the card type, the front blocks
// writing both faces while the box is unchecked, and the tab icons.
#include "RewritePage.h"
#include "FramesFixture.h"

#include "InfosHandler.h"
#include "NuvMultiButtonWidget.h"
#include "NuvQTabWidget.h"
#include "NuvSliderWidget.h"
#include "NuvTranslatedControls.h"
#include "RewritableAreas.h"
#include "RewritableCardsOptions.h"
#include "RewritePrintingMode.h"
#include "RewriteSpeedTemp.h"
#include "RibbonCheckWidget.h"
#include "SettingInfos.h"

#include <nuvara/c/nuvara_settings.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QIcon>
#include <QPixmap>
#include <QTabBar>
#include <QVBoxLayout>

#include <InfosClasses.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using framestest::FramesTest;
using framestest::kDirect;
using framestest::kHangGuardMs;
using framestest::kRetransfer;
using G = GenericInfos;

// Builds a delivery as a handler would hand it over, with the current and the default value both
// marked known. The two are separate arguments, so a test can make them differ and see which one
// the page read. The caller owns the object; in calls such as GetGRwCard(*enumValue(...)) the
// temporary lives until the call has returned.
template <typename Infos>
std::unique_ptr<Infos> enumValue(int value, int defaultValue)
{
    auto infos = std::make_unique<Infos>();
    infos->_valueKnown = true;
    infos->_defaultKnown = true;
    infos->_enumValue = value;
    infos->_enumDefaultValue = defaultValue;
    return infos;
}

// The tests change the printing mode of the kDirect queue and the flags of its emulated printer,
// state that lies outside the page under test. TearDown therefore puts both back, so that the next
// test starts from ribbon printing.
class RewritePageTest : public FramesTest
{
protected:
    void TearDown() override
    {
        // The reference is taken before the base TearDown and used again after it, so the emulator
        // has to outlive that call.
        nuvemu::Printer& printer = emulatorOf(kDirect).printer();
        (void)printer.clearFlag("WAR_NO_RIBBON");
        FramesTest::TearDown();
        // Ribbon printing again, in the queue's settings and the printer.
        nuvsettings_ctx* settings = NuvSettings_Create(kDirect.queue, nullptr);
        // A fatal assertion returns from TearDown at once, so without a settings context neither
        // the queue nor the printer state below is restored.
        ASSERT_NE(settings, nullptr);
        EXPECT_TRUE(NuvSettings_SetValue(settings, NUVSETTINGS_KEY_GPrintingMode, "D2T2"));
        NuvSettings_Delete(settings);
        // The printer's own mode has to agree with the queue's "D2T2"; here "0" is ribbon
        // printing, just as "Ppmode;1" is the command that selects rewriting.
        printer.update([](nuvemu::PrinterState& s) { s.settings.printingMode = "0"; });
    }
    // The page once the printer's status and current printing mode came
    // through the handler: its first answer goes to every bound widget (the
    // page and the options block take it as the setting's default), a later
    // ask answers the options block alone.
    static void waitUntilRead(RewritePage& page, DeviceHandler& handler)
    {
        // The options block is the last to be ready, so its printingModeSet() is the final
        // condition of this helper. The assertions here end the helper and not the test, so
        // callers wrap it in ASSERT_NO_FATAL_FAILURE.
        RewritableCardsOptions* options = page.cardsOptions();
        ASSERT_NE(options, nullptr);
        ASSERT_TRUE(publishStatus(handler));
        // The lambda counts into a local variable. The context object is declared after the
        // counter and so is destroyed before it, which cuts the connection before the counter goes
        // away.
        int modes = 0;
        QObject context;
        QObject::connect(handler.getInfosHandlerContainer()[G::IT_GPrintingModeSettingInfos],
                         &InfosHandler::newInfos, &context, [&modes] { ++modes; });
        // The connection above has to exist before the question is asked, or a quick answer could
        // go uncounted and the wait would run into its time limit.
        emit page.AskGPrintingMode();
        ASSERT_TRUE(QTest::qWaitFor([&] { return modes > 0; }, kHangGuardMs));
        // The second question is asked only if the first answer did not already set the options
        // block.
        if (!options->printingModeSet()) {
            emit options->AskGPrintingMode();
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return options->printingModeSet(); }, kHangGuardMs));
    }
    // Picks the printing mode commands out of everything the emulator recorded, in the order
    // received. rfind with position 0 can match at the very start only, so it is a prefix test:
    // "Ppmode;1" is kept, a command with the word further on is not.
    static std::vector<std::string> modeCommands()
    {
        std::vector<std::string> sent;
        for (const std::string& command : emulatorOf(kDirect).printer().commands()) {
            if (command.rfind("Ppmode", 0) == 0) {
                sent.push_back(command);
            }
        }
        return sent;
    }
    // Both first deliveries are taken: from here on the current values count.
    static void start(RewritePage& page, int mode, int card)
    {
        // Current and default value are the same here, so the result does not depend on which of
        // the two the page reads on a first delivery.
        page.GetGPrintingMode(*enumValue<GPrintingModeSettingInfos>(mode, mode));
        page.GetGRwCard(*enumValue<GRwCardSettingInfos>(card, card));
    }
    // Sends a mode and then a card type whose defaults are both 0. It is meant for a page that has
    // had its first deliveries: a page still reading defaults would take deliver(page, 1, 3) as
    // mode 0 and card 0, and the checks for rewriting would fail.
    static void deliver(RewritePage& page, int mode, int card)
    {
        page.GetGPrintingMode(*enumValue<GPrintingModeSettingInfos>(mode, 0));
        page.GetGRwCard(*enumValue<GRwCardSettingInfos>(card, 0));
    }
    // Asks for the tab's own flags, visible and enabled together. They are independent of the tab
    // widget being hidden, so a tab can count as shown while the whole widget is hidden by ribbon
    // printing.
    static bool tabShown(const RewritePage& page, int index)
    {
        return page.tabWidget()->isTabVisible(index) && page.tabWidget()->isTabEnabled(index);
    }
    // QIcon has no comparison operator, so both icons are drawn at the same size and their pixels
    // compared.
    static bool sameIcon(const QIcon& icon, const char* path)
    {
        const QSize size(32, 32);
        return icon.pixmap(size).toImage() == QIcon(QString::fromLatin1(path)).pixmap(size).toImage();
    }
};

TEST_F(RewritePageTest, TheBlocksOfEachFaceInTheirTabs)
{
    DeviceHandler& handler = handlerOf(kDirect);
    ASSERT_TRUE(handler.isRewriteSupported());
    RewritePage page(handler, nullptr);
    EXPECT_EQ(page.pageID(), GenericSettingPage::REWRITE_PAGE);
    EXPECT_EQ(page.displayMode(), 0) << "advanced display only";
    EXPECT_TRUE(page.isOptionEnabled());
    EXPECT_EQ(page.objectName(), "rewritePage");
    EXPECT_FALSE(page.isRewriteMode());
    EXPECT_EQ(page.messageType(), GenericSettingPage::NO_MESSAGE);

    ASSERT_NE(page.cardsOptions(), nullptr);
    ASSERT_NE(page.printingModeFront(), nullptr);
    ASSERT_NE(page.printingModeBack(), nullptr);
    ASSERT_NE(page.areasFront(), nullptr);
    ASSERT_NE(page.areasBack(), nullptr);
    ASSERT_NE(page.speedTempFront(), nullptr);
    ASSERT_NE(page.speedTempBack(), nullptr);
    // The page lists its blocks kind by kind, front before back, while the tabs group them by
    // face. The comparison is exact, so a change in the order of creation shows up here.
    const QList<FunctionalWidget*> blocks{
        page.cardsOptions(), page.printingModeFront(), page.printingModeBack(), page.areasFront(),
        page.areasBack(),    page.speedTempFront(),    page.speedTempBack()};
    EXPECT_EQ(page.functionalWidgets(), blocks);

    NuvQTabWidget* tabs = page.tabWidget();
    EXPECT_EQ(tabs->objectName(), "rewriteRectoVersoTabs");
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), "Front");
    EXPECT_EQ(tabs->tabText(1), "Back");
    EXPECT_EQ(tabs->widget(0)->objectName(), "rewriteFrontTab");
    EXPECT_EQ(tabs->widget(1)->objectName(), "rewriteBackTab");
    // The tab icons keep the natural size of the picture instead of the style's default icon size.
    EXPECT_EQ(tabs->iconSize(), QPixmap(":/icons/cardFrontSide_hover.png").size());
    // Each tab holds its face's blocks in order: mode, areas, speed.
    const struct
    {
        int tab;
        QList<QWidget*> blocks;
    } faces[] = {
        {0, {page.printingModeFront(), page.areasFront(), page.speedTempFront()}},
        {1, {page.printingModeBack(), page.areasBack(), page.speedTempBack()}},
    };
    for (const auto& face : faces) {
        SCOPED_TRACE(face.tab);
        auto* layout = qobject_cast<QVBoxLayout*>(tabs->widget(face.tab)->layout());
        ASSERT_NE(layout, nullptr);
        QList<QWidget*> held;
        for (int i = 0; i < layout->count(); ++i) {
            // widget() is null for spacers and nested layouts; these are skipped, so stretches
            // between the blocks do not affect the comparison.
            if (QWidget* widget = layout->itemAt(i)->widget()) {
                held << widget;
            }
        }
        EXPECT_EQ(held, face.blocks);
    }

    NuvQCheckBox* box = page.perSideCheckBox();
    EXPECT_EQ(box->objectName(), "rewriteDifferentiateCheckBox");
    EXPECT_EQ(box->text(), "Differentiate the settings per side (Front / Back)");
    EXPECT_TRUE(box->isChecked()) << "separate settings per side to start with";
    EXPECT_TRUE(tabShown(page, 1));
    // While the box is checked each face has its own settings, so the front blocks cover the front
    // face alone.
    EXPECT_EQ(page.printingModeFront()->faces(), RewriteFront);
    EXPECT_EQ(page.areasFront()->faces(), RewriteFront);
    EXPECT_EQ(page.speedTempFront()->faces(), RewriteFront);
}

// The page can be built for a printer that cannot rewrite: it reports itself as not offered, still
// creates both tabs, and returns null for the face blocks. Code using those accessors has to allow
// for null.
TEST_F(RewritePageTest, APrinterWithoutTheRewriteSettingsGetsTheTabsWithoutTheFaceBlocks)
{
    DeviceHandler& handler = handlerOf(kRetransfer);
    RewritePage page(handler, nullptr);
    EXPECT_EQ(page.isOptionEnabled(), handler.isRewriteSupported());
    EXPECT_FALSE(page.isOptionEnabled());
    // The options block counts Duplex, which the retransfer printer has.
    ASSERT_NE(page.cardsOptions(), nullptr);
    EXPECT_EQ(page.functionalWidgets(), QList<FunctionalWidget*>{page.cardsOptions()});
    EXPECT_EQ(page.printingModeFront(), nullptr);
    EXPECT_EQ(page.speedTempBack(), nullptr);
    EXPECT_EQ(page.tabWidget()->count(), 2);
}

TEST_F(RewritePageTest, TheTabsAndTheBoxFollowThePrintingModeAndTheCardType)
{
    DeviceHandler& handler = handlerOf(kDirect);
    RewritePage page(handler, nullptr);
    // The first printing mode after binding is read from its default: D2T2.
    page.GetGPrintingMode(*enumValue<GPrintingModeSettingInfos>(1, 0));
    // Current and default differ on purpose. The card is 2 now with default 3, and the page must
    // report 3; the mode above is 1 now with default 0, and the page must not be in rewrite mode.
    page.GetGRwCard(*enumValue<GRwCardSettingInfos>(2, 3));
    EXPECT_FALSE(page.isRewriteMode());
    EXPECT_EQ(page.rwCard(), 3);
    // isHidden() gives the widget's own hidden state, so it can be checked without the page being
    // on the screen.
    EXPECT_TRUE(page.tabWidget()->isHidden());
    EXPECT_TRUE(page.perSideCheckBox()->isHidden());

    // Each row holds the mode and card type delivered, then whether the tab widget, the back tab
    // and the box are expected. Row {0, 3} hides the widget and the box, yet the back tab's own
    // flag stays set, since that flag follows the card type and not the mode.
    const struct
    {
        int mode;
        int card;
        bool tabs;
        bool back;
        bool box;
    } cases[] = {
        {1, 3, true, true, true},                                // both faces rewritable
        {1, 2, true, false, false},                              // front only
        {1, 0, true, false, false},  {0, 3, false, true, false}, // ribbon printing: no tabs, no box
        {1, 3, true, true, true},    {1, 1, true, false, false},
        {1, -1, true, false, false}, // an unknown card type leaves the tabs
    };
    // All rows run on the same page, so each starts from the state the previous one left.
    // Returning to {1, 3} after ribbon printing, and then going to {1, 1}, checks that tabs and
    // box come back and go again.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.card);
        deliver(page, c.mode, c.card);
        EXPECT_EQ(page.isRewriteMode(), c.mode == 1);
        EXPECT_EQ(page.tabWidget()->isHidden(), !c.tabs);
        EXPECT_EQ(page.perSideCheckBox()->isHidden(), !c.box);
        EXPECT_TRUE(tabShown(page, 0));
        EXPECT_EQ(tabShown(page, 1), c.back);
        // The tab bar is hidden by unchecking the box, not by the card type: with a front-only
        // card the bar stays, holding one tab.
        EXPECT_FALSE(page.tabWidget()->tabBar()->isHidden());
        EXPECT_TRUE(page.perSideCheckBox()->isChecked());
    }
    // A first delivery without the default (the handler of the printer does
    // not fetch it) is read from its current value.
    {
        // A new page is needed because the outer one has already taken its first deliveries and
        // reads current values.
        RewritePage fresh(handler, nullptr);
        EXPECT_EQ(fresh.rwCard(), -1) << "no card type before the first delivery";
        // Current value 1, default 0, but the default is marked unknown. Reading the default
        // regardless would give 0 and leave the page in ribbon printing.
        auto mode = enumValue<GPrintingModeSettingInfos>(1, 0);
        mode->_defaultKnown = false;
        fresh.GetGPrintingMode(*mode);
        EXPECT_TRUE(fresh.isRewriteMode());
        EXPECT_FALSE(fresh.tabWidget()->isHidden());
        EXPECT_TRUE(fresh.perSideCheckBox()->isHidden()) << "the card type is not known yet";
    }
    // The printing mode alone: the box follows the last card type.
    deliver(page, 1, 3);
    // No card type is sent with this mode or the next one. The page must remember card 3 from the
    // last delivery to bring the box back when mode 1 returns.
    page.GetGPrintingMode(*enumValue<GPrintingModeSettingInfos>(0, 0));
    EXPECT_TRUE(page.tabWidget()->isHidden());
    EXPECT_TRUE(page.perSideCheckBox()->isHidden());
    page.GetGPrintingMode(*enumValue<GPrintingModeSettingInfos>(1, 0));
    EXPECT_FALSE(page.tabWidget()->isHidden());
    EXPECT_FALSE(page.perSideCheckBox()->isHidden());
}

TEST_F(RewritePageTest, UncheckingTheBoxMakesTheFrontBlocksWriteBothFacesUntilTheNextCardType)
{
    DeviceHandler& handler = handlerOf(kDirect);
    RewritePage page(handler, nullptr);
    start(page, 1, 3);
    RewriteSpeedTempFront* speed = page.speedTempFront();
    // Cuts everything connected to the signals of these two blocks, so what they send reaches the
    // recorder below and nothing else. It has to come before the recorder is connected, or that
    // would be cut as well. The sliders and buttons are separate senders and still drive their
    // blocks.
    QObject::disconnect(speed, nullptr, nullptr, nullptr);
    QObject::disconnect(page.printingModeFront(), nullptr, nullptr, nullptr);
    QStringList sent;
    // Notes each emission of one signal as its name followed by the integer value, for example
    // "BRwErasingSpeed=4", all in one list so that the order across signals and blocks can be
    // checked too.
    const auto record = [&sent](QObject* block, void (ConnectedQWidget::*set)(const NuvVariant&),
                                const QString& name) {
        QObject::connect(static_cast<ConnectedQWidget*>(block), set, block,
                         [&sent, name](const NuvVariant& v) { sent << name + QString::number(v.toInt()); });
    };
    record(speed, &ConnectedQWidget::SetBRwPrintingSpeed, "BRwPrintingSpeed=");
    record(speed, &ConnectedQWidget::SetBRwErasingSpeed, "BRwErasingSpeed=");
    record(speed, &ConnectedQWidget::SetBRwPrintingTemperature, "BRwPrintingTemperature=");
    record(speed, &ConnectedQWidget::SetBRwErasingTemperature, "BRwErasingTemperature=");
    record(page.printingModeFront(), &ConnectedQWidget::SetBRwManagement, "BRwManagement=");
    // The four levels are all different (3, 4, 15, 6), so two swapped settings would show in the
    // recorded list.
    speed->printingSpeedSlider()->setValue(3);
    speed->erasureSpeedSlider()->setValue(4);
    speed->printingTemperatureSlider()->setValue(15);
    speed->erasureTemperatureSlider()->setValue(6);
    page.printingModeFront()->buttons()->buttonGroup()->button(0)->click();
    EXPECT_TRUE(sent.isEmpty()) << "the front face only";

    // This one click must send the values already set, without the user touching a slider again:
    // first BRwManagement with 0 for the button chosen above, then the levels 3, 4, 15 and 6.
    page.perSideCheckBox()->click();
    EXPECT_FALSE(page.perSideCheckBox()->isChecked());
    EXPECT_FALSE(tabShown(page, 1));
    EXPECT_TRUE(page.tabWidget()->tabBar()->isHidden());
    EXPECT_EQ(page.printingModeFront()->faces(), RewriteBothFaces);
    EXPECT_EQ(page.areasFront()->faces(), RewriteBothFaces);
    EXPECT_EQ(speed->faces(), RewriteBothFaces);
    // The four levels in the order printing speed, erasing speed, printing
    // temperature, erasing temperature, then the "Write only" choice.
    EXPECT_EQ(sent, (QStringList{"BRwManagement=0", "BRwPrintingSpeed=3", "BRwErasingSpeed=4",
                                 "BRwPrintingTemperature=15", "BRwErasingTemperature=6"}));
    // Emptied so that the last check of the test sees only what is sent after the box is checked
    // again.
    sent.clear();

    // A card type delivery checks the box again.
    deliver(page, 1, 3);
    EXPECT_TRUE(page.perSideCheckBox()->isChecked());
    EXPECT_TRUE(tabShown(page, 1));
    EXPECT_FALSE(page.tabWidget()->tabBar()->isHidden());
    EXPECT_EQ(speed->faces(), RewriteFront);
    // The level really changes, from 4 to 7; a slider set to the value it already has emits no
    // change, and the empty list would then prove nothing.
    speed->erasureSpeedSlider()->setValue(7);
    EXPECT_TRUE(sent.isEmpty());
}

TEST_F(RewritePageTest, TheSelectedTabShowsItsHoverIcon)
{
    DeviceHandler& handler = handlerOf(kDirect);
    RewritePage page(handler, nullptr);
    start(page, 1, 3);
    NuvQTabWidget* tabs = page.tabWidget();
    EXPECT_TRUE(sameIcon(tabs->tabIcon(0), ":/icons/cardFrontSide_hover.png"));
    EXPECT_TRUE(sameIcon(tabs->tabIcon(1), ":/icons/cardBackSide.png"));
    // Changing the tab must update two icons: the tab left goes back to the plain picture and the
    // new one gets the hover picture.
    tabs->setCurrentIndex(1);
    EXPECT_TRUE(sameIcon(tabs->tabIcon(0), ":/icons/cardFrontSide.png"));
    EXPECT_TRUE(sameIcon(tabs->tabIcon(1), ":/icons/cardBackSide_hover.png"));
    tabs->setCurrentIndex(0);
    EXPECT_TRUE(sameIcon(tabs->tabIcon(0), ":/icons/cardFrontSide_hover.png"));
    EXPECT_TRUE(sameIcon(tabs->tabIcon(1), ":/icons/cardBackSide.png"));
    // There are two tabs, so index 5 matches none; the call must leave the front tab with its
    // hover icon.
    page.tabSelected(5);
    EXPECT_TRUE(sameIcon(tabs->tabIcon(0), ":/icons/cardFrontSide_hover.png"));
}

TEST_F(RewritePageTest, EndToEndRewriteWithoutRibbonShowsTheTabsAndWithARibbonKeepsRibbonPrinting)
{
    DeviceHandler& handler = handlerOf(kDirect);
    RewritePage page(handler, nullptr);
    // A fatal assertion inside the helper ends the helper alone; this wrapper stops the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(waitUntilRead(page, handler));
    EXPECT_FALSE(page.isRewriteMode());
    EXPECT_TRUE(page.tabWidget()->isHidden());
    // Button ids equal the mode values: 1 is rewriting and 0, checked further down, is ribbon
    // printing.
    QAbstractButton* rewrite = page.cardsOptions()->printingModeButtons()->buttonGroup()->button(1);
    ASSERT_NE(rewrite, nullptr);

    // A ribbon in the printer: the dialog, and OK while it is still in
    // keeps ribbon printing without a command.
    emulatorOf(kDirect).printer().clearRecord();
    // The command record was emptied just before, so modeCommands() covers exactly the two clicks
    // of this test. The click returns while the dialog is open, which is why the dialog can be
    // fetched and answered afterwards.
    rewrite->click();
    WindowedDialog* dialog = page.cardsOptions()->ribbonCheckDialog();
    ASSERT_NE(dialog, nullptr);
    auto* check = dialog->findChild<RibbonCheckWidget*>();
    ASSERT_NE(check, nullptr);
    check->okButton()->click();
    // Refusing the switch has to undo the click as well: the ribbon printing button is checked
    // again, although the user pressed the other one.
    EXPECT_EQ(page.cardsOptions()->printingModeButtons()->buttonGroup()->checkedId(), 0);
    EXPECT_TRUE(modeCommands().empty());
    EXPECT_FALSE(page.isRewriteMode());

    // No ribbon: the printer switches, the mode is written and comes back
    // to the page, which shows its tabs.
    ASSERT_TRUE(emulatorOf(kDirect).printer().raiseFlag("WAR_NO_RIBBON"));
    // The click below depends on what the options block knows about the ribbon, so the test waits
    // until the raised flag has reached it through a status.
    ASSERT_TRUE(publishStatusUntil(handler, [&] { return page.cardsOptions()->hasNoRibbon(); }));
    rewrite->click();
    EXPECT_EQ(page.cardsOptions()->ribbonCheckDialog(), nullptr);
    // The page does not change mode within the click; it does so when the new setting comes back
    // through the handler, hence the wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.isRewriteMode(); }, kHangGuardMs));
    // Exactly one command is expected, which also confirms that the earlier attempt with the
    // ribbon in sent nothing.
    EXPECT_EQ(modeCommands(), std::vector<std::string>{"Ppmode;1"});
    EXPECT_FALSE(page.tabWidget()->isHidden());
    EXPECT_TRUE(tabShown(page, 0));
}

} // namespace
