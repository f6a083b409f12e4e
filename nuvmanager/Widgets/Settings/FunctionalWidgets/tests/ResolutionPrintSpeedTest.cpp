// The resolution and smoothing block: its tables, the buttons and help
// lines of the values each printer's model allows, the Lisquel rule on the
// 600 and 1200 dpi buttons, the ribbon rules of the 1200 dpi button and the
// smoothing rows, and what it sends, against the emulated printers through
// their real device handlers.
#include "ResolutionPrintSpeed.h"

#include "DeviceConfig.h"
#include "EmulatedPrinterSet.h"
#include "GlobalTranslator.h"
#include "InfosHandler.h"
#include "NuvHelpWidgets.h"
#include "NuvMultiButtonWidget.h"
#include "NuvTranslatedControls.h"
#include "RibbonConfig.h"
#include "RibbonHandler.h"
#include "SettingInfos.h"

#include <nuvemu/ControlChannel.h>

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
using Table = QMap<int, QString>;

// Turns the C strings of a table into QString so that two tables compare by text; comparing `const
// char*` values would compare addresses. The bytes are read as UTF-8 and the keys stay as they
// are.
Table asTexts(const QMap<int, const char*>& table)
{
    Table texts;
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        texts.insert(it.key(), QString::fromUtf8(it.value()));
    }
    return texts;
}

// The same for a list of help lines. The order is kept, so a comparison checks the sequence of the
// lines as well as their wording.
QStringList asTexts(const QList<const char*>& lines)
{
    QStringList texts;
    for (const char* line : lines) {
        texts << QString::fromUtf8(line);
    }
    return texts;
}

// The ids of the row's buttons, in their order.
QList<int> idsOf(const NuvMultiButtonWidget& row)
{
    QList<int> ids;
    for (QPushButton* button : row.buttons()) {
        // QButtonGroup::id() gives -1 for a button outside the group, so a button that was put in
        // the row but not in the group shows up here as -1 and fails the comparison.
        ids << row.buttonGroup()->id(button);
    }
    return ids;
}

// Walks the buttons in the same order as idsOf(), so the two lists match index by index: the ids
// 1, 2, 4 go with "300 dpi", "600 dpi", "1200 dpi".
QStringList captionsOf(const NuvMultiButtonWidget& row)
{
    QStringList captions;
    for (QPushButton* button : row.buttons()) {
        captions << button->text();
    }
    return captions;
}

// Follows the help icon to the labels in its bubble, without null checks on the way. The help
// itself can be null, as for a printer with a single resolution, so check the pointer before
// calling this.
QStringList helpLinesOf(const NuvHelpWidget& help)
{
    QStringList lines;
    for (const NuvQLabel* label : help.helpIcon()->bubble()->body()->labels()) {
        lines << label->text();
    }
    return lines;
}

// Builds a delivery such as the printer's handler would make, with value and default equal and
// both marked known. A test that needs a delivery without a value clears `_valueKnown` afterwards.
template <typename Infos>
std::unique_ptr<Infos> enumValue(int value)
{
    auto infos = std::make_unique<Infos>();
    infos->_enumValue = value;
    infos->_enumDefaultValue = value;
    infos->_valueKnown = true;
    infos->_defaultKnown = true;
    return infos;
}

// The on/off counterpart of enumValue(): the Lisquel setting carries a plain boolean, and no
// default is filled in.
std::unique_ptr<LisquelSettingInfos> lisquel(bool on)
{
    auto infos = std::make_unique<LisquelSettingInfos>();
    infos->_value = on;
    infos->_valueKnown = true;
    return infos;
}

// The expected wording is written out here and not read from the block's tables, so a changed text
// there makes the tests fail.
const QString kResolutionLine =
    QStringLiteral("Defines the required printing resolution.\nA high resolution "
                   "provides superior printing quality but can slow down printing "
                   "speed.");
const QString kNote1200 = QStringLiteral("Note: 1200 dpi is only available for monochrome printing.");

TEST(ResolutionPrintSpeedTables, TheTextsOfTheValues)
{
    // The values 2 and 3 share the caption "600 dpi", so a caption does not identify a value; the
    // id does. The Corvel 2 uses 2 and the Brisca 3.
    EXPECT_EQ(asTexts(ResolutionPrintSpeed::trad_resolutions),
              (Table{{0, "260 dpi"}, {1, "300 dpi"}, {2, "600 dpi"}, {3, "600 dpi"}, {4, "1200 dpi"}}));
    EXPECT_EQ(asTexts(ResolutionPrintSpeed::trad_preSmoothing),
              (Table{{0, "Standard"}, {1, "Advanced"}, {2, "None"}}));
    EXPECT_EQ(asTexts(ResolutionPrintSpeed::trad_smoothing),
              (Table{{0, "Standard"}, {1, "Advanced"}, {2, "None"}}));
    using G = GenericInfos;
    // The whole map is compared, so a setting added to or dropped from the block fails here as
    // much as a changed number.
    EXPECT_EQ(ResolutionPrintSpeed::_requestedSettings, (QMap<G::InfosType, int>{
                                                            {G::IT_StatusInfos, 1},
                                                            {G::IT_LisquelSettingInfos, 1},
                                                            {G::IT_ResolutionSettingInfos, 7},
                                                            {G::IT_IPostSmoothingSettingInfos, 7},
                                                            {G::IT_GSmoothingSettingInfos, 7},
                                                        }));
}

TEST(ResolutionPrintSpeedTables, TheHelpLinesFollowTheAllowedValues)
{
    // The note follows value 4 alone: {1, 2, 4} gives two lines, {1, 2} gives just the first.
    EXPECT_EQ(asTexts(ResolutionPrintSpeed::resolutionHelpLines({1, 2, 4})),
              (QStringList{kResolutionLine, kNote1200}));
    EXPECT_EQ(asTexts(ResolutionPrintSpeed::resolutionHelpLines({1, 2})), QStringList{kResolutionLine});
    // The lines do not follow the order of the ids. Advanced has id 1, between Standard (0) and
    // None (2), yet its line comes last, so the expected list for {0, 1, 2} is the one for {0, 2}
    // with a line appended.
    const QStringList pre{
        "Applies pre-processing to the image (before extracting black dots) to improve image sharpness:",
        "- Standard: Pre-processing applied once.", "- None: No pre-processing applied."};
    EXPECT_EQ(asTexts(ResolutionPrintSpeed::preSmoothingHelpLines({0, 2})), pre);
    EXPECT_EQ(asTexts(ResolutionPrintSpeed::preSmoothingHelpLines({0, 1, 2})),
              pre + QStringList{"- Advanced: Pre-processing applied twice to optimise visual results."});
    const QStringList post{
        "Applies processing to the image (after extracting black dots) to improve image sharpness:",
        "- Standard: Processing applied once.", "- None: No processing applied."};
    EXPECT_EQ(asTexts(ResolutionPrintSpeed::smoothingHelpLines({0, 2})), post);
    EXPECT_EQ(asTexts(ResolutionPrintSpeed::smoothingHelpLines({0, 1, 2})),
              post + QStringList{"- Advanced: Processing applied twice to optimise visual rendering."});
}

// Runs the blocks against the shared emulated printers. The tests change the Corvel 2's ribbon,
// option flag and masking mode, so whatever a new test changes there has to be put back in
// TearDown(), or it leaks into the next test.
class ResolutionPrintSpeedTest : public blockstest::EmulatedPrinterSet
{
protected:
    static void SetUpTestSuite()
    {
        // This static function hides the base's one of the same name, so the base has to be called
        // explicitly for the printers to be set up.
        EmulatedPrinterSet::SetUpTestSuite();
        // The models' ribbons, as the program reads them at start.
        if (DeviceConfig::_ribbons.isEmpty()) {
            DeviceConfig::initRibbonConfig();
        }
    }
    void SetUp() override
    {
        EmulatedPrinterSet::SetUp();
        // The captions and help lines are compared in English, so the language is set before a
        // test builds its blocks.
        GlobalTranslator::changeLanguage(LangEnglish, true);
    }
    void TearDown() override
    {
        (void)control("ribbon type 0");
        (void)control("clear CFG_LISQ");
        // Puts the masking back to off directly in the emulator, next to the ribbon type and the
        // option flag above. The base is torn down last because these three still need the
        // emulated printer.
        emulatorOf(kCorvel2).printer().update([](nuvemu::PrinterState& s) { s.lisquelMode = "D"; });
        EmulatedPrinterSet::TearDown();
    }

    // Runs one control line directly on the Corvel 2's emulated printer and returns its reply;
    // "ok" is the reply the tests take as success.
    static std::string control(const std::string& line)
    {
        return nuvemu::ControlChannel::execute(emulatorOf(kCorvel2).printer(), line);
    }

    // Asks the printer's ribbon until `done` holds; false after the guard.
    template <typename Done>
    static bool askRibbonUntil(DeviceHandler& handler, Done done)
    {
        // Two waits are nested. The inner one gives an answer up to a second while the event loop
        // runs; if `done` does not hold by then, the outer one asks again. An answer that still
        // carries the previous ribbon therefore just costs another round. As the guard is checked
        // between rounds, the total can exceed it by about a second.
        InfosHandler* ribbon =
            handler.getInfosHandlerContainer().getInfosHandler(GenericInfos::IT_RibbonInfos);
        return QTest::qWaitFor(
            [&] {
                ribbon->UpdateInfos();
                return QTest::qWaitFor(done, 1000);
            },
            kHangGuardMs);
    }
    // Puts the emulator's ribbon in force on the handler. The handler
    // announces a configuration change only from one known ribbon to
    // another (the pages look again every 200 ms meanwhile): once the
    // ribbon is in force the announcement is made as it would be then.
    static bool ribbonInForceAnnounced(DeviceHandler& handler, int type)
    {
        // The emulator is switched first, then the handler is polled until it reports the same
        // type. Without the poll the announcement below could go out while the old configuration
        // is still current, and the block would apply the wrong rules.
        if (control("ribbon type " + std::to_string(type)) != "ok" ||
            !askRibbonUntil(handler, [&] { return ribbonInForce(handler) == type; })) {
            return false;
        }
        // Signals are public in Qt, so the test can emit this one for the handler. The tests look
        // at the buttons right after this function returns, without a further wait.
        emit handler.getRibbonHandler()->onConfigChanged();
        return true;
    }
    static int ribbonInForce(DeviceHandler& handler)
    {
        // No configuration is reported as -1 because 0 is a real ribbon type that the tests use.
        const RibbonConfig* config = handler.getRibbonHandler()->getCurrentRibbonConfig();
        return config != nullptr ? static_cast<int>(config->getRibbonType()) : -1;
    }
};

TEST_F(ResolutionPrintSpeedTest, TheButtonsAndHelpOfTheAllowedResolutions)
{
    // The Corvel 2 allows DPI300, DPI600300 and DPI1200300.
    DeviceHandler& corvel = handlerOf(kCorvel2);
    ResolutionPrintSpeed block(corvel, nullptr);
    EXPECT_EQ(block.objectName(), QString());
    EXPECT_EQ(block.displayLevel(), 0);
    // A fatal check, since the lines after it dereference the pointer.
    ASSERT_NE(block.resolutionButtons(), nullptr);
    EXPECT_EQ(block.resolutionButtons()->objectName(), "printingResolutionMultiButton");
    EXPECT_EQ(idsOf(*block.resolutionButtons()), (QList<int>{1, 2, 4}));
    EXPECT_EQ(captionsOf(*block.resolutionButtons()), (QStringList{"300 dpi", "600 dpi", "1200 dpi"}));
    ASSERT_NE(block.resolutionHelp(), nullptr);
    EXPECT_EQ(block.resolutionHelp()->helpIcon()->iconLabel()->objectName(), "printResolutionHelp");
    const QStringList lines = helpLinesOf(*block.resolutionHelp());
    // Has to be fatal too: last() below must not be called on an empty list.
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines, (QStringList{kResolutionLine, kNote1200}));
    EXPECT_EQ(lines.last(), kNote1200);
    EXPECT_TRUE(block.resolutionButtons()->buttonGroup()->button(4)->isHidden())
        << "1200 dpi waits for the first ribbon configuration";
    // The checks use isHidden() because the block is not shown on screen. isVisible() would be
    // false for its children in that state, whereas isHidden() tells whether the widget itself was
    // hidden.
    EXPECT_FALSE(block.resolutionButtons()->buttonGroup()->button(1)->isHidden());

    EXPECT_EQ(block.preSmoothingButtons()->objectName(), "preSmoothingMultiButton");
    EXPECT_EQ(block.smoothingButtons()->objectName(), "smoothingMultiButton");
    EXPECT_EQ(idsOf(*block.preSmoothingButtons()), (QList<int>{0, 1, 2}));
    EXPECT_EQ(captionsOf(*block.smoothingButtons()), (QStringList{"Standard", "Advanced", "None"}));
    EXPECT_EQ(block.preSmoothingHelp()->helpIcon()->iconLabel()->objectName(), "preSmoothingHelp");
    EXPECT_EQ(block.smoothingHelp()->helpIcon()->iconLabel()->objectName(), "smoothingHelp");
    // Four lines are the introduction, Standard, None and Advanced; without Advanced there would
    // be three.
    EXPECT_EQ(helpLinesOf(*block.smoothingHelp()).size(), 4) << "with the Advanced line";

    // The Brisca allows DPI600 only: one button and no help icon.
    DeviceHandler& brisca = handlerOf(kBrisca);
    ResolutionPrintSpeed single(brisca, nullptr);
    EXPECT_EQ(idsOf(*single.resolutionButtons()), QList<int>{3});
    EXPECT_EQ(captionsOf(*single.resolutionButtons()), QStringList{"600 dpi"});
    // Code that uses resolutionHelp() has to expect null for a model with one resolution.
    EXPECT_EQ(single.resolutionHelp(), nullptr);
}

TEST_F(ResolutionPrintSpeedTest, PrinterValuesCheckButtonsAndSendNothingClicksSendTheirId)
{
    DeviceHandler& corvel = handlerOf(kCorvel2);
    ResolutionPrintSpeed block(corvel, nullptr);
    // The block on the test's deliveries only.
    QObject::disconnect(&block, nullptr, nullptr, nullptr);
    SentSettings sent;
    // Must come after the disconnect above, which cuts everything connected to the block's signals
    // and would cut this recorder as well. The buttons' own connections to the block have other
    // senders and stay, so clicks still work.
    sent.watch(block);

    // The slots are called directly, in place of a delivery by the printer's handler. The three
    // values differ from row to row (2, 1, 2 for resolution, pre-smoothing and smoothing), which
    // leaves the clicks further down a different button to choose in each row.
    block.GetResolution(*enumValue<ResolutionSettingInfos>(2));
    EXPECT_EQ(block.resolutionButtons()->buttonGroup()->checkedId(), 2);
    block.GetIPostSmoothing(*enumValue<IPostSmoothingSettingInfos>(1));
    EXPECT_EQ(block.preSmoothingButtons()->buttonGroup()->checkedId(), 1);
    block.GetGSmoothing(*enumValue<GSmoothingSettingInfos>(2));
    EXPECT_EQ(block.smoothingButtons()->buttonGroup()->checkedId(), 2);
    // An unrecognised value name (-1), a value without a button, a delivery
    // without the printer's value: nothing changes.
    block.GetResolution(*enumValue<ResolutionSettingInfos>(-1));
    // The value 0 has a text in the table, "260 dpi", but the Corvel 2's buttons are 1, 2 and 4.
    block.GetResolution(*enumValue<ResolutionSettingInfos>(0));
    // The value 1 does have a button, so the cleared flag is the one thing that keeps the
    // selection at 2 here.
    auto unknown = enumValue<ResolutionSettingInfos>(1);
    unknown->_valueKnown = false;
    block.GetResolution(*unknown);
    EXPECT_EQ(block.resolutionButtons()->buttonGroup()->checkedId(), 2);
    EXPECT_TRUE(sent.take().isEmpty()) << "values from the printer send nothing";

    block.resolutionButtons()->buttonGroup()->button(1)->click();
    block.preSmoothingButtons()->buttonGroup()->button(0)->click();
    block.smoothingButtons()->buttonGroup()->button(1)->click();
    // The list is in the order of the clicks, and the number sent is the id of the button, not its
    // position in the row.
    EXPECT_EQ(sent.take(), (QStringList{"SetResolution(1)", "SetIPostSmoothing(0)", "SetGSmoothing(1)"}));
}

TEST_F(ResolutionPrintSpeedTest, EndToEndAClickedResolutionIsReadBackFromThePrintersSettings)
{
    DeviceHandler& corvel = handlerOf(kCorvel2);
    ResolutionPrintSpeed block(corvel, nullptr);
    // A second block on the same handler. Nothing is clicked in its rows, so a button checked
    // there comes from a delivered value and not from the click itself.
    ResolutionPrintSpeed reader(corvel, nullptr);
    // The order 2, then 1 makes the second round depend on a real change: the value read back in
    // the first round cannot satisfy it.
    for (const int id : {2, 1}) {
        SCOPED_TRACE(id);
        block.resolutionButtons()->buttonGroup()->button(id)->click();
        emit reader.AskResolution();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return reader.resolutionButtons()->buttonGroup()->checkedId() == id; }, kHangGuardMs));
    }
    block.smoothingButtons()->buttonGroup()->button(0)->click();
    emit reader.AskGSmoothing();
    ASSERT_TRUE(QTest::qWaitFor([&] { return reader.smoothingButtons()->buttonGroup()->checkedId() == 0; },
                                kHangGuardMs));
}

TEST_F(ResolutionPrintSpeedTest, LisquelDisablesTheButtonsOfValueTwoAndFour)
{
    DeviceHandler& corvel = handlerOf(kCorvel2);
    ResolutionPrintSpeed block(corvel, nullptr);
    QObject::disconnect(&block, nullptr, nullptr, nullptr);
    SentSettings sent;
    sent.watch(block);
    QButtonGroup& group = *block.resolutionButtons()->buttonGroup();
    // The selected value is one of those Lisquel disables, so the test also covers a button that
    // is checked and disabled at once.
    block.GetResolution(*enumValue<ResolutionSettingInfos>(2));

    block.GetLisquel(*lisquel(true));
    EXPECT_TRUE(group.button(1)->isEnabled());
    EXPECT_FALSE(group.button(2)->isEnabled());
    // The enabled state is independent of hiding, so the 1200 dpi button can be checked here
    // although the test puts no ribbon in force.
    EXPECT_FALSE(group.button(4)->isEnabled());
    EXPECT_EQ(group.checkedId(), 2) << "the printer's value stays shown";
    block.GetLisquel(*lisquel(false));
    for (const int id : {1, 2, 4}) {
        EXPECT_TRUE(group.button(id)->isEnabled()) << id;
    }
    EXPECT_TRUE(sent.take().isEmpty());
}

TEST_F(ResolutionPrintSpeedTest, EndToEndLisquelOnThePrinterDisablesTheButtons)
{
    // The masking switched on through the printer's handler, as the security
    // page does: written to the printer, then read back by the block.
    DeviceHandler& corvel = handlerOf(kCorvel2);
    ResolutionPrintSpeed block(corvel, nullptr);
    QButtonGroup& group = *block.resolutionButtons()->buttonGroup();
    ConnectedQWidget writer(corvel, nullptr);
    // The writer has to be connected before it emits, otherwise its signal reaches no handler and
    // nothing is written.
    writer.connectSetting(corvel, GenericInfos::IT_LisquelSettingInfos, 3, true);
    emit writer.SetLisquel(NuvVariant(true));
    // Waits until the printer holds the new mode. If the block asked before that, it could be
    // answered with the old one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return emulatorOf(kCorvel2).printer().state().lisquelMode == "E"; },
                                kHangGuardMs));
    emit block.AskLisquel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !group.button(2)->isEnabled(); }, kHangGuardMs));
    EXPECT_FALSE(group.button(4)->isEnabled());
    EXPECT_TRUE(group.button(1)->isEnabled());

    // Switched off behind the handler's back this time, so the block learns of it through the ask
    // that follows.
    emulatorOf(kCorvel2).printer().update([](nuvemu::PrinterState& s) { s.lisquelMode = "D"; });
    emit block.AskLisquel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return group.button(2)->isEnabled(); }, kHangGuardMs));
    EXPECT_TRUE(group.button(4)->isEnabled());
}

TEST_F(ResolutionPrintSpeedTest, TheStatusLisquelFlagAndResolutionsAskLisquelAgain)
{
    DeviceHandler& corvel = handlerOf(kCorvel2);
    ResolutionPrintSpeed block(corvel, nullptr);
    QObject::disconnect(&block, nullptr, nullptr, nullptr);
    int asks = 0;
    // Connected after the disconnect above, which would otherwise remove the counter. With the
    // block's other connections gone, its asks are counted and do not reach the printer.
    QObject::connect(&block, &ConnectedQWidget::AskLisquel, &block, [&] { ++asks; });

    // The printer's real status, with and without the option's flag.
    StatusInfos status;
    InfosHandler* statusHandler =
        corvel.getInfosHandlerContainer().getInfosHandler(GenericInfos::IT_StatusInfos);
    ASSERT_NE(statusHandler, nullptr);
    const auto readStatus = [&](bool lisquelFlag) {
        // The connection ends with this object when the lambda returns. It must not outlive the
        // call, because the slot writes to the local `read`.
        QObject context;
        bool read = false;
        QObject::connect(statusHandler, &InfosHandler::newInfos, &context, [&](const GenericInfos& infos) {
            // The signal carries the base type, hence the cast. A status with the other flag is
            // passed over, so an answer sent before the flag was changed does not end the wait.
            if (const auto* s = dynamic_cast<const StatusInfos*>(&infos);
                s != nullptr && s->hasLisquel() == lisquelFlag) {
                status.recopy(*s);
                read = true;
            }
        });
        return QTest::qWaitFor(
            [&] {
                statusHandler->UpdateInfos();
                return QTest::qWaitFor([&] { return read; }, 1000);
            },
            kHangGuardMs);
    };
    block.GetResolution(*enumValue<ResolutionSettingInfos>(1));
    EXPECT_EQ(asks, 0) << "without the option a resolution asks nothing";

    ASSERT_EQ(control("raise CFG_LISQ"), "ok");
    ASSERT_TRUE(readStatus(true));
    block.GetStatusInfos(status);
    EXPECT_TRUE(block.lisquelOption());
    // The count runs 0, 1, 1, 2, 3 through the test: one ask for a flag that changes, in either
    // direction, none for a repeated flag, and one for a resolution delivered while the option is
    // present.
    EXPECT_EQ(asks, 1);
    block.GetStatusInfos(status);
    EXPECT_EQ(asks, 1) << "the same flag asks nothing";
    block.GetResolution(*enumValue<ResolutionSettingInfos>(2));
    EXPECT_EQ(asks, 2);

    ASSERT_EQ(control("clear CFG_LISQ"), "ok");
    ASSERT_TRUE(readStatus(false));
    block.GetStatusInfos(status);
    EXPECT_FALSE(block.lisquelOption());
    EXPECT_EQ(asks, 3);
}

TEST_F(ResolutionPrintSpeedTest, TheRibbonInForceShowsTheHighResolutionAndTheSmoothingRows)
{
    DeviceHandler& corvel = handlerOf(kCorvel2);
    RibbonHandler* ribbons = corvel.getRibbonHandler();
    ASSERT_NE(ribbons, nullptr);
    ResolutionPrintSpeed block(corvel, nullptr);
    QButtonGroup& group = *block.resolutionButtons()->buttonGroup();
    int lisquelAsks = 0;
    QObject::connect(&block, &ConnectedQWidget::AskLisquel, &block, [&] { ++lisquelAsks; });
    // Both rows depend on the display level as well as on the ribbon, so the advanced display is
    // set first; a hidden row below is then due to the ribbon.
    block.uiAdvancedDisplay(true);
    EXPECT_FALSE(block.smoothingRow()->isHidden()) << "shown until a configuration is known";

    // A colour ribbon: 1200 dpi and both rows shown.
    ASSERT_TRUE(ribbonInForceAnnounced(corvel, 0)) << "ribbon in force " << ribbonInForce(corvel);
    EXPECT_FALSE(group.button(4)->isHidden());
    EXPECT_TRUE(group.button(4)->isEnabled());
    EXPECT_FALSE(block.preSmoothingRow()->isHidden());
    EXPECT_FALSE(block.smoothingRow()->isHidden());
    // A lower bound and not an exact count, since the block keeps its connections here and a
    // delivered status can lead to an ask too.
    EXPECT_GE(lisquelAsks, 1) << "a configuration change asks Lisquel again";
    // The simple display hides them while the configuration prints colour.
    block.uiAdvancedDisplay(false);
    EXPECT_TRUE(block.preSmoothingRow()->isHidden());
    EXPECT_TRUE(block.smoothingRow()->isHidden());
    block.uiAdvancedDisplay(true);
    EXPECT_FALSE(block.smoothingRow()->isHidden());

    // A monochrome ribbon on both faces: both rows hidden.
    ASSERT_TRUE(ribbonInForceAnnounced(corvel, 100)) << "ribbon in force " << ribbonInForce(corvel);
    EXPECT_TRUE(block.smoothingRow()->isHidden());
    EXPECT_TRUE(block.preSmoothingRow()->isHidden());
    EXPECT_FALSE(group.button(4)->isHidden());
    // Asking for the advanced display again must not bring the rows back: the ribbon rule wins
    // over the display level.
    block.uiAdvancedDisplay(true);
    EXPECT_TRUE(block.smoothingRow()->isHidden());
}

TEST_F(ResolutionPrintSpeedTest, AConfigurationChangeWhileLisquelIsOnDisablesTheHighResolutionAgain)
{
    emulatorOf(kCorvel2).printer().update([](nuvemu::PrinterState& s) { s.lisquelMode = "E"; });
    DeviceHandler& corvel = handlerOf(kCorvel2);
    ResolutionPrintSpeed block(corvel, nullptr);
    QButtonGroup& group = *block.resolutionButtons()->buttonGroup();
    SentSettings sent;
    sent.watch(block);
    emit block.AskLisquel();
    // The starting point is a block that already knows Lisquel is on, before the ribbon changes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !group.button(2)->isEnabled(); }, kHangGuardMs));

    ASSERT_TRUE(ribbonInForceAnnounced(corvel, 0)) << "ribbon in force " << ribbonInForce(corvel);
    // Shown and enabled by the configuration, then disabled by the Lisquel
    // answer.
    EXPECT_FALSE(group.button(4)->isHidden());
    // The configuration change applies at once, but the Lisquel answer comes through the event
    // loop, hence a wait here and none for the check above.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !group.button(4)->isEnabled(); }, kHangGuardMs));
    EXPECT_FALSE(group.button(2)->isEnabled());
    EXPECT_TRUE(sent.take().isEmpty()) << "a ribbon change writes nothing";
}

TEST_F(ResolutionPrintSpeedTest, RewriteModeHidesTheHighResolutionAndTheRowsWithoutWriting)
{
    DeviceHandler& corvel = handlerOf(kCorvel2);
    RibbonHandler* ribbons = corvel.getRibbonHandler();
    ResolutionPrintSpeed block(corvel, nullptr);
    QButtonGroup& group = *block.resolutionButtons()->buttonGroup();
    block.uiAdvancedDisplay(true);
    // Brings the 1200 dpi button into view first. It is hidden until a configuration is known, so
    // without this step the check for hiding at the end would prove nothing.
    ASSERT_TRUE(ribbonInForceAnnounced(corvel, 0));
    ASSERT_FALSE(group.button(4)->isHidden());
    // 1200 dpi is the printer's value when the rewrite mode comes.
    block.GetResolution(*enumValue<ResolutionSettingInfos>(4));
    ASSERT_EQ(group.checkedId(), 4);
    SentSettings sent;
    // Recording starts after the preparation, so what it holds comes from the change of mode.
    sent.watch(block);

    // The printing mode "RW_2IN1", as the printer's handler delivers it
    // (the first delivery only initialises).
    GPrintingModeSettingInfos rewrite;
    rewrite._enumValue = 1;
    rewrite._enumDefaultValue = 0;
    rewrite._valueKnown = true;
    rewrite._defaultKnown = true;
    // Delivers up to three times and stops as soon as the mode is taken, which allows for the
    // first delivery being used up without effect.
    for (int i = 0; i < 3 && !ribbons->isRWMode(); ++i) {
        ribbons->GetGPrintingMode(rewrite);
    }
    ASSERT_TRUE(ribbons->isRWMode());
    // Announced by the handler on a change of mode (a first value is only
    // taken), as here.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            emit ribbons->onConfigChanged();
            return block.rewriteMode();
        },
        kHangGuardMs));
    EXPECT_TRUE(group.button(4)->isHidden());
    EXPECT_FALSE(group.button(4)->isEnabled());
    EXPECT_TRUE(block.preSmoothingRow()->isHidden());
    EXPECT_TRUE(block.smoothingRow()->isHidden());
    block.uiAdvancedDisplay(true);
    EXPECT_TRUE(block.smoothingRow()->isHidden());
    // The checked button has just been hidden and disabled, which must not lead to another
    // resolution being sent. The filter looks at resolutions alone; other settings are not covered
    // by this check.
    EXPECT_TRUE(sent.take().filter("SetResolution").isEmpty()) << "no resolution written for the operator";
}

} // namespace
