// The lamination information, links and parameters blocks: the film names
// and the first-patch box, the wizards the links start, the film position
// and the parallel mode with the trays it needs, by the printer's values
// (the test's deliveries) and against the emulated Corvel 2 (direct to card)
// and Brisca (retransfer) with a laminator, through their real device
// handlers.
#include "LaminationInfo.h"
#include "LaminationLinks.h"
#include "LaminationParameters.h"

#include "EmulatedPrinterSet.h"
#include "EmulatedRetransferPrinter.h"
#include "NuvSliderWidget.h"
#include "NuvTranslatedControls.h"
#include "RibbonsDisplayer.h"
#include "SettingInfos.h"
#include "WizardManager.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <InfosClasses.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using blockstest::kBrisca;
using blockstest::kCorvel2;
using blockstest::kHangGuardMs;
using blockstest::PrinterKind;
using blockstest::SentSettings;

// Builds a delivery for settings whose value is an enumeration, which the blocks read from
// _enumValue rather than _value. The caller owns the object. Callers that dereference the result
// inside the call let it die at the end of that statement.
template <typename Infos>
std::unique_ptr<Infos> enumValue(int value)
{
    auto infos = std::make_unique<Infos>();
    infos->_enumValue = value;
    // Marks the value as known to the printer. A block ignores a delivery where this is false, as
    // the information test shows by clearing the flag again.
    infos->_valueKnown = true;
    return infos;
}

// Counterpart of enumValue() for numbers such as trays and film positions, held in _value. Range
// limits are left as the type constructs them, so a test that needs them sets _minValue and
// _maxValue afterwards.
template <typename Infos>
std::unique_ptr<Infos> intValue(int value)
{
    auto infos = std::make_unique<Infos>();
    infos->_value = value;
    infos->_valueKnown = true;
    return infos;
}

// Same field as intValue(), but the argument is a bool, so a call reads as the on or off state
// that the check boxes show.
template <typename Infos>
std::unique_ptr<Infos> boolValue(bool value)
{
    auto infos = std::make_unique<Infos>();
    infos->_value = value;
    infos->_valueKnown = true;
    return infos;
}

// Fixture for the three blocks. Tests either call a block's Get... methods directly with made-up
// values or let the emulated printer answer through the device handler. Flags raised on an
// emulator must be taken back in TearDown().
class LaminationBlocksTest : public blockstest::EmulatedPrinterSet
{
protected:
    void SetUp() override
    {
        EmulatedPrinterSet::SetUp();
        // The link test compares the whole request history with its expected list, so a request
        // left from another test would make it fail.
        WizardManager::clearRequests();
    }
    void TearDown() override
    {
        // Both models are reset whichever one the test used, and also when an ASSERT left the test
        // early. The results are dropped because a flag that was not raised is no failure here.
        for (const PrinterKind& kind : {kCorvel2, kBrisca}) {
            (void)emulatorOf(kind).printer().clearFlag("CFG_LAMINATOR");
            (void)emulatorOf(kind).printer().clearFlag("CFG_LAMINATION_MODULE_2");
        }
        // Comes last because the loop above still needs the emulators that the base class gives
        // out.
        EmulatedPrinterSet::TearDown();
    }
    // The printer with a laminator of that film as module 1.
    nuvemu::Printer& laminatorOf(const PrinterKind& kind, const std::string& film)
    {
        nuvemu::Printer& printer = emulatorOf(kind).printer();
        // EXPECT and not ASSERT: the fatal form returns without a value, which a function
        // returning a reference cannot do.
        EXPECT_TRUE(printer.raiseFlag("CFG_LAMINATOR"));
        printer.update([&film](nuvemu::PrinterState& s) {
            s.laminationModules[0].filmType = film;
            // "I" is the state the box shows as unchecked and "D" the one it shows as checked.
            // Starting from "I" means that the first click has to produce "D".
            s.laminationModules[0].applyFirstPatch = "I";
            // The parallel box shows "S" as unchecked, so the first click in the parallel-mode
            // test has to send "Plpm;A".
            s.parallelMode = "S";
        });
        return printer;
    }
    // Returns the matching commands in the order in which the printer lists them. Callers compare
    // the full result with a one-element list, so a command sent twice fails as well as a wrong
    // one.
    static std::vector<std::string> commandsStartingWith(const nuvemu::Printer& printer,
                                                         const std::string& start)
    {
        std::vector<std::string> found;
        for (const std::string& command : printer.commands()) {
            // Searching backwards from position 0 can match only at the very start, which makes
            // this a prefix test. "Clam;1;Palt" matches "Clam;1;Palt;D" but not "Clam;2;Palt;I".
            if (command.rfind(start, 0) == 0) {
                found.push_back(command);
            }
        }
        return found;
    }
};

// Goes through films 500 to 515 and one number on either side. The same two blocks take all the
// values in turn, so the step from 513 to 514 also proves that a box already shown is hidden
// again.
TEST_F(LaminationBlocksTest, EveryFilmHasItsNameAndOnlyThreeAlternatingFilmsOfferTheFirstPatch)
{
    const struct
    {
        int film;
        const char* name;
        bool box;
    } films[] = {
        {500, "Clear Patch 1.0mil", false},
        {501, "Generic Holo Patch 1.0 Mil", false},
        {502, "Clear Smart Cut Patch 1.0 Mil", false},
        {503, "Clear Mag Cut Patch 1.0 Mil", false},
        {504, "Clear Patch 0.5 Mil", false},
        {505, "Generic Holo Patch 0.6 Mil", false},
        {506, "Clear Smart Cut Patch 0.5 Mil", false},
        {507, "Clear Mag Cut Patch 0.5 Mil", false},
        {508, "Generic Holo Continuous", false},
        {509, "Generic Holo Patch 0.6 Mil", false},
        {510, "Clear Varnish", false},
        {511, "Alt. Smart/Full 1.0 Mil", true},
        {512, "Alt. Smart/Mag 1.0 Mil", true},
        {513, "Alt Full/Mag 1.0 Mil", true},
        {514, "Alt Full 0.6 Mil Gen Holo", false},
        {515, "Alt Generic Holo Varnish", false},
        {499, "", false},
        {516, "", false},
    };
    // Films 500 to 515 make 16 entries. A film added to the map without a row in the table above
    // is noticed here.
    EXPECT_EQ(LaminationInfo::kFilmNames.size(), 16);
    DeviceHandler& handler = handlerOf(kCorvel2);
    // The blocks have no parent and get their films from direct calls below. The handler is needed
    // only to construct them.
    Lamination1Info first(handler, nullptr);
    Lamination2Info second(handler, nullptr);
    EXPECT_EQ(first.module(), 1);
    EXPECT_EQ(second.module(), 2);
    EXPECT_EQ(first.titleSection()->titleLabel()->text(), "Information");
    EXPECT_TRUE(first.overlayPlaceholder()->isHidden());
    EXPECT_EQ(first.overlayPlaceholder()->text(), "Placeholder text");
    EXPECT_FALSE(first.firstPatchCheckBox()->isHidden()) << "shown until the first film value";
    EXPECT_EQ(first.firstPatchCheckBox()->text(), "Apply the first patch on the front side");
    // Fatal, because the next check hands this pointer to isAncestorOf().
    ASSERT_NE(first.ribbonsDisplayer()->getRibbonTypeValueLabel(), nullptr);
    EXPECT_TRUE(first.isAncestorOf(first.ribbonsDisplayer()->getRibbonTypeValueLabel()));
    for (const auto& f : films) {
        SCOPED_TRACE(f.film);
        // The map is checked apart from the label, so a failure tells whether the name or the way
        // it is shown is wrong. The default "" makes 499 and 516 compare equal to their empty
        // names.
        EXPECT_EQ(QString::fromUtf8(LaminationInfo::kFilmNames.value(f.film, "")), QString::fromUtf8(f.name));
        first.GetLaminationRibbonType1(*enumValue<LaminationRibbonType1SettingInfos>(f.film));
        EXPECT_EQ(first.filmLabel()->text(), f.name);
        // isHidden() tells the box's own state, while isVisible() would also depend on its parents
        // being shown.
        EXPECT_EQ(!first.firstPatchCheckBox()->isHidden(), f.box);
        second.GetLaminationRibbonType2(*enumValue<LaminationRibbonType2SettingInfos>(f.film));
        EXPECT_EQ(second.filmLabel()->text(), f.name);
        EXPECT_EQ(!second.firstPatchCheckBox()->isHidden(), f.box);
    }
    // A module other than 1 or 2 names no film.
    LaminationInfo other(handler, 3, nullptr);
    other.GetLaminationRibbonType1(*enumValue<LaminationRibbonType1SettingInfos>(500));
    EXPECT_EQ(other.filmLabel()->text(), "");
}

// Checks both directions of the box for both modules: a click goes out as a setting, while a value
// from the printer changes the box without going out again. Without that second rule a block would
// echo the printer's answers back to it.
TEST_F(LaminationBlocksTest, TheBoxSendsTheCheckStateAndADeliveredValueSendsNothing)
{
    DeviceHandler& handler = handlerOf(kCorvel2);
    for (int module : {1, 2}) {
        SCOPED_TRACE(module);
        std::unique_ptr<LaminationInfo> block;
        if (module == 1) {
            block = std::make_unique<Lamination1Info>(handler, nullptr);
        } else {
            block = std::make_unique<Lamination2Info>(handler, nullptr);
        }
        // Cuts everything connected to the block's signals, the device handler included, so the
        // clicks stay away from the emulator. It has to come before watch() and the QSignalSpy,
        // whose connections it would cut too.
        QObject::disconnect(block.get(), nullptr, nullptr, nullptr);
        SentSettings sent;
        sent.watch(*block);
        const QString name = QStringLiteral("SetLaminationApplyFirstPatch%1").arg(module);
        block->firstPatchCheckBox()->click();
        // The second click also leaves the box unchecked, so the delivery of true further down is
        // a real change of state and not a repetition.
        block->firstPatchCheckBox()->click();
        EXPECT_EQ(sent.take(), QStringList({name + "(2)", name + "(0)"})) << "Qt's check states";

        // The two modules announce a finished value with different signals. The spy is made after
        // the clicks, so the single count belongs to the delivery.
        QSignalSpy announced(block.get(), module == 1 ? &LaminationInfo::settingLam1Initialized
                                                      : &LaminationInfo::settingLam2Initialized);
        if (module == 1) {
            block->GetLaminationApplyFirstPatch1(*boolValue<LaminationApplyFirstPatch1SettingInfos>(true));
        } else {
            block->GetLaminationApplyFirstPatch2(*boolValue<LaminationApplyFirstPatch2SettingInfos>(true));
        }
        EXPECT_TRUE(block->firstPatchCheckBox()->isChecked());
        EXPECT_TRUE(sent.take().isEmpty());
        EXPECT_EQ(announced.count(), 1);
    }
}

// The block is complete only when both values have come. Both orders are run because the printer's
// answers need not come in a fixed one.
TEST_F(LaminationBlocksTest, TheInformationIsCompleteWithTheFilmAndTheFirstPatchInEitherOrder)
{
    DeviceHandler& handler = handlerOf(kCorvel2);
    for (bool filmFirst : {true, false}) {
        SCOPED_TRACE(filmFirst);
        Lamination1Info block(handler, nullptr);
        QObject::disconnect(&block, nullptr, nullptr, nullptr);
        const auto film = enumValue<LaminationRibbonType1SettingInfos>(511);
        const auto patch = boolValue<LaminationApplyFirstPatch1SettingInfos>(false);
        // A delivery without the printer's value counts for nothing.
        auto unknown = enumValue<LaminationRibbonType1SettingInfos>(511);
        // Sent before the real values on purpose. If it counted as the film, the run that delivers
        // the first patch next would already be complete at the following check.
        unknown->_valueKnown = false;
        block.GetLaminationRibbonType1(*unknown);
        EXPECT_FALSE(block.isSettingsInit());
        if (filmFirst) {
            block.GetLaminationRibbonType1(*film);
        } else {
            block.GetLaminationApplyFirstPatch1(*patch);
        }
        EXPECT_FALSE(block.isSettingsInit());
        if (filmFirst) {
            block.GetLaminationApplyFirstPatch1(*patch);
        } else {
            block.GetLaminationRibbonType1(*film);
        }
        EXPECT_TRUE(block.isSettingsInit());
    }
}

// Goes the whole way from the printer's state to the block and back: film "512" and first patch
// "I" are read through the real handler, and a click has to arrive as the printer's own command.
// The laminator is set up first, so that the refresh asks a printer that has one.
TEST_F(LaminationBlocksTest, TheEmulatedLaminatorsFilmAndFirstPatch)
{
    nuvemu::Printer& printer = laminatorOf(kCorvel2, "512");
    DeviceHandler& handler = handlerOf(kCorvel2);
    // If the handler did not offer these settings, the wait below would only run into its time
    // limit. This stops the test at the cause.
    ASSERT_TRUE(FunctionalWidget::checkSettingsAvailability(handler, Lamination1Info::_requestedSettings));
    Lamination1Info block(handler, nullptr);
    // As the lamination page asks once the status shows a laminator.
    handler.refreshLaminationSettings();
    // The answers come through the event loop, which qWaitFor() keeps running until the condition
    // holds or the guard time is over.
    ASSERT_TRUE(QTest::qWaitFor([&] { return block.isSettingsInit(); }, kHangGuardMs));
    EXPECT_EQ(block.filmLabel()->text(), "Alt. Smart/Mag 1.0 Mil");
    EXPECT_FALSE(block.firstPatchCheckBox()->isHidden());
    EXPECT_FALSE(block.firstPatchCheckBox()->isChecked());
    EXPECT_TRUE(commandsStartingWith(printer, "Clam;1;Palt").empty()) << "building sends nothing";

    block.firstPatchCheckBox()->click();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !commandsStartingWith(printer, "Clam;1;Palt").empty(); }, kHangGuardMs));
    // The box was unchecked, so the click asks for the other state, "D". The list must hold this
    // command exactly once.
    EXPECT_EQ(commandsStartingWith(printer, "Clam;1;Palt"), std::vector<std::string>({"Clam;1;Palt;D"}));
}

// Activates the three links one after the other and reads what WizardManager recorded. The block
// itself shows nothing, so the recorded wizard numbers are the only result to check.
TEST_F(LaminationBlocksTest, EachLinkStartsItsWizardAndOpensNoPage)
{
    DeviceHandler& handler = handlerOf(kCorvel2);
    LaminationLinks links(handler, 2, nullptr);
    EXPECT_EQ(links.module(), 2);
    EXPECT_EQ(links.titleSection()->titleLabel()->text(), "Links to other lamination module features");
    const struct
    {
        NuvQLabel* link;
        const char* text;
        int wizard;
    } cases[] = {
        {links.cleaningLink(), "Cleaning wizard", 10},
        {links.laminateOnlyLink(), "Laminating wizard only", 6},
        {links.firmwareUpdateLink(), "Firmware update wizard", 8},
    };
    QList<int> expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // With openExternalLinks on, QLabel would open the address itself and not emit
        // linkActivated, and no wizard would start.
        EXPECT_FALSE(c.link->openExternalLinks());
        EXPECT_EQ(c.link->textFormat(), Qt::RichText);
        EXPECT_TRUE(
            c.link->text().startsWith("<a href=\"" + QString::fromLatin1(LaminationLinks::kLinkTarget)));
        EXPECT_TRUE(c.link->text().endsWith(QString::fromLatin1(c.text) + "</a>"));
        // Emitted by hand in place of a mouse click on the rich text, whose position would depend
        // on fonts and layout.
        emit c.link->linkActivated(QString::fromLatin1(LaminationLinks::kLinkTarget));
        expected << c.wizard;
        // The whole history is compared: [10] after the first link, [10, 6] after the second, [10,
        // 6, 8] after the third. A link that started two wizards or a wrong one would show at
        // once.
        EXPECT_EQ(WizardManager::requests(), expected);
    }
}

// The box can be used only with input 1 and the model's own output, 8 for the Corvel 2 and 1 for
// the Brisca. The refused cases change one tray at a time, and the refused output is the one the
// other model needs, so a rule shared by both models would fail.
TEST_F(LaminationBlocksTest, ParallelModeCanBeSwitchedOnlyWithTheFeederAndTheModelsOutput)
{
    const struct
    {
        PrinterKind printer;
        int input;
        int output;
        bool enabled;
    } cases[] = {
        {kCorvel2, 1, 8, true}, {kCorvel2, 1, 1, false}, {kCorvel2, 2, 8, false},
        {kBrisca, 1, 1, true},  {kBrisca, 1, 8, false},  {kBrisca, 4, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.printer.queue) + " input " + std::to_string(c.input) + " output " +
                     std::to_string(c.output));
        DeviceHandler& handler = handlerOf(c.printer);
        Lamination1Parameters block(handler, nullptr);
        // The trays must be the ones of the case. With the connection cut, nothing the block emits
        // from here on reaches the handler.
        QObject::disconnect(&block, nullptr, nullptr, nullptr);
        EXPECT_FALSE(block.parallelCheckBox()->isEnabled()) << "greyed until the trays are known";
        block.GetCardInputTray(*intValue<CardInputTraySettingInfos>(c.input));
        // One known tray is not enough, even when it is the right one, as with input 1 in four of
        // the cases.
        EXPECT_FALSE(block.parallelCheckBox()->isEnabled());
        block.GetCardOutputTray(*intValue<CardOutputTraySettingInfos>(c.output));
        EXPECT_EQ(block.parallelCheckBox()->isEnabled(), c.enabled);
        // The box shows the printer's state either way.
        block.GetLaminationAsynchronous(*boolValue<LaminationAsynchronousSettingInfos>(true));
        EXPECT_TRUE(block.parallelCheckBox()->isChecked());
        EXPECT_EQ(block.parallelCheckBox()->isEnabled(), c.enabled);
        // The lamination record is a second source for the same state. _lpmIsA false has to
        // uncheck the box that the setting has just checked, and neither source may change whether
        // the box can be used.
        LaminationInfos infos;
        infos._lpmIsA = false;
        block.GetLaminationInfos(infos);
        EXPECT_FALSE(block.parallelCheckBox()->isChecked());
        EXPECT_EQ(block.parallelCheckBox()->isEnabled(), c.enabled);
    }
}

// After a click the box stays greyed until an answer comes, which keeps the operator from toggling
// again while the state is undecided. Both kinds of answer, the single setting and the lamination
// record, have to release it.
TEST_F(LaminationBlocksTest, AToggleIsSentOnceAndGreysTheBoxUntilThePrintersNextAnswer)
{
    DeviceHandler& handler = handlerOf(kCorvel2);
    Lamination1Parameters block(handler, nullptr);
    // With the handler connected, the emulator's own answer could enable the box again before the
    // test has looked at it.
    QObject::disconnect(&block, nullptr, nullptr, nullptr);
    SentSettings sent;
    sent.watch(block);
    block.GetCardInputTray(*intValue<CardInputTraySettingInfos>(1));
    block.GetCardOutputTray(*intValue<CardOutputTraySettingInfos>(8));
    ASSERT_TRUE(block.parallelCheckBox()->isEnabled());

    block.parallelCheckBox()->click();
    // The count is read before take(), which empties the list.
    EXPECT_EQ(sent.sent.size(), 1);
    // Only the signal's name and the opening bracket are compared, the first 26 characters, so the
    // printed form of the argument does not matter. value(0) gives an empty string for an empty
    // list, so nothing is read out of range.
    EXPECT_EQ(sent.take().value(0).left(QStringLiteral("SetLaminationAsynchronous(").size()),
              "SetLaminationAsynchronous(");
    EXPECT_FALSE(block.parallelCheckBox()->isEnabled());
    // The printer's answers (the setting or the lamination record) show the
    // state and give the box back; neither writes.
    block.GetLaminationAsynchronous(*boolValue<LaminationAsynchronousSettingInfos>(true));
    EXPECT_TRUE(block.parallelCheckBox()->isEnabled());
    EXPECT_TRUE(block.parallelCheckBox()->isChecked());
    // The box goes from checked to unchecked here, but the record that follows says _lpmIsA is
    // true. The box is expected to be checked again: the printer's answer wins over the click.
    block.parallelCheckBox()->click();
    EXPECT_FALSE(block.parallelCheckBox()->isEnabled());
    sent.take();
    LaminationInfos infos;
    infos._lpmIsA = true;
    block.GetLaminationInfos(infos);
    EXPECT_TRUE(block.parallelCheckBox()->isEnabled());
    EXPECT_TRUE(block.parallelCheckBox()->isChecked());
    EXPECT_TRUE(sent.take().isEmpty());
}

// The slider keeps its own range of 1 to 20 whatever limits come with the value. Moving it sends
// the position, so the block has to tell a move of its own, made to show a delivery, from one made
// by the operator.
TEST_F(LaminationBlocksTest, TheFilmPositionKeepsItsRangeAndADeliveredPositionSendsNothing)
{
    DeviceHandler& handler = handlerOf(kCorvel2);
    Lamination2Parameters block(handler, nullptr);
    QObject::disconnect(&block, nullptr, nullptr, nullptr);
    SentSettings sent;
    sent.watch(block);
    NuvSliderWidget* slider = block.positionSlider();
    EXPECT_EQ(slider->getValue(), 10);
    EXPECT_EQ(slider->slider()->minimum(), 1);
    EXPECT_EQ(slider->slider()->maximum(), 20);
    auto position = intValue<LaminationRibbonPos2SettingInfos>(15);
    // Limits of 0 and 40 are wider than the slider's on both sides. If the block took them over,
    // the minimum and maximum checks below would both fail.
    position->_minValue = 0;
    position->_maxValue = 40;
    block.GetLaminationRibbonPos2(*position);
    EXPECT_EQ(slider->getValue(), 15);
    EXPECT_EQ(slider->slider()->minimum(), 1);
    EXPECT_EQ(slider->slider()->maximum(), 20);
    EXPECT_TRUE(sent.take().isEmpty());
    slider->setValue(7);
    EXPECT_EQ(sent.take(), QStringList({"SetLaminationRibbonPos2(7)"}));
}

// The position alone does not complete the block; a parallel-mode value has to follow, from the
// setting or from the lamination record. The two spies also show which module is told about which
// value.
TEST_F(LaminationBlocksTest, ThePositionAndAParallelModeValueCompleteTheParameters)
{
    DeviceHandler& handler = handlerOf(kCorvel2);
    for (bool byRecord : {false, true}) {
        SCOPED_TRACE(byRecord);
        Lamination1Parameters block(handler, nullptr);
        QObject::disconnect(&block, nullptr, nullptr, nullptr);
        QSignalSpy first(&block, &LaminationParameters::settingLam1Initialized);
        QSignalSpy second(&block, &LaminationParameters::settingLam2Initialized);
        block.GetLaminationRibbonPos1(*intValue<LaminationRibbonPos1SettingInfos>(4));
        EXPECT_FALSE(block.isSettingsInit());
        EXPECT_EQ(first.count(), 1);
        EXPECT_EQ(second.count(), 0);
        if (byRecord) {
            // Left as constructed: the record completes the block by having arrived, whichever
            // state it carries.
            LaminationInfos infos;
            block.GetLaminationInfos(infos);
        } else {
            block.GetLaminationAsynchronous(*boolValue<LaminationAsynchronousSettingInfos>(false));
        }
        EXPECT_TRUE(block.isSettingsInit());
        // The position announced module 1 once. The parallel-mode value announces both modules,
        // which gives 2 for the first and 1 for the second, although this block belongs to module
        // 1.
        EXPECT_EQ(first.count(), 2);
        EXPECT_EQ(second.count(), 1) << "a parallel-mode value concerns both modules";
    }
}

// The block is visible only in the advanced display and with a mode other than 8. Mode and display
// can change in either order, so the cases mix both orders. The block is reused, and mode 0 after
// two cases of mode 8 proves that it comes back.
TEST_F(LaminationBlocksTest, NoLaminationHidesTheParametersInBothDisplays)
{
    DeviceHandler& handler = handlerOf(kCorvel2);
    Lamination1Parameters block(handler, nullptr);
    QObject::disconnect(&block, nullptr, nullptr, nullptr);
    EXPECT_EQ(block.displayLevel(), 1);
    const struct
    {
        int mode;
        bool advanced;
        bool modeFirst;
        bool visible;
    } cases[] = {
        {8, true, true, false}, {8, false, false, false}, {0, true, true, true},
        {2, true, false, true}, {5, false, true, false},  {3, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + (c.advanced ? " advanced" : " simple"));
        // Starts from the opposite display, so that the call with c.advanced below is always a
        // real switch.
        block.uiAdvancedDisplay(!c.advanced);
        if (c.modeFirst) {
            block.GetLaminationMode1(*enumValue<LaminationMode1SettingInfos>(c.mode));
            block.uiAdvancedDisplay(c.advanced);
        } else {
            block.uiAdvancedDisplay(c.advanced);
            block.GetLaminationMode1(*enumValue<LaminationMode1SettingInfos>(c.mode));
        }
        EXPECT_EQ(!block.isHidden(), c.visible);
        EXPECT_EQ(block.laminationMode(), c.mode);
    }
}

// Reads and writes the parallel mode on both emulated models, with the handler connected
// throughout. The handler's own tray numbers are checked first, as the block's box depends on the
// same pairs.
TEST_F(LaminationBlocksTest, TheParallelModeOfTheEmulatedPrinters)
{
    const struct
    {
        PrinterKind printer;
        int output;
    } cases[] = {{kCorvel2, 8}, {kBrisca, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printer.queue);
        nuvemu::Printer& printer = laminatorOf(c.printer, "503");
        DeviceHandler& handler = handlerOf(c.printer);
        EXPECT_EQ(handler.getInputForParallelMode(), 1);
        EXPECT_EQ(handler.getOutputForParallelMode(), c.output);
        ASSERT_TRUE(
            FunctionalWidget::checkSettingsAvailability(handler, Lamination1Parameters::_requestedSettings));
        Lamination1Parameters block(handler, nullptr);
        handler.refreshLaminationSettings();
        ASSERT_TRUE(QTest::qWaitFor([&] { return block.isSettingsInit(); }, kHangGuardMs));
        EXPECT_FALSE(block.parallelCheckBox()->isChecked());
        EXPECT_TRUE(commandsStartingWith(printer, "Plpm").empty()) << "building sends nothing";
        // Cards in from the feeder and out to the model's parallel-mode output.
        block.GetCardInputTray(*intValue<CardInputTraySettingInfos>(1));
        block.GetCardOutputTray(*intValue<CardOutputTraySettingInfos>(c.output));
        ASSERT_TRUE(block.parallelCheckBox()->isEnabled());
        block.parallelCheckBox()->click();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !commandsStartingWith(printer, "Plpm").empty(); }, kHangGuardMs));
        // The state began as "S" and the box unchecked, so one click gives exactly one "Plpm;A".
        EXPECT_EQ(commandsStartingWith(printer, "Plpm"), std::vector<std::string>({"Plpm;A"}));
        (void)printer.clearFlag("CFG_LAMINATOR");
    }
}

// With two laminators, both blocks listen to the same handler, and each must pick out its own
// module's values and write to its own module. The films are chosen so that only the second module
// offers the first patch.
TEST_F(LaminationBlocksTest, TheSecondLaminatorsFilmAndFirstPatch)
{
    nuvemu::Printer& printer = laminatorOf(kCorvel2, "503");
    ASSERT_TRUE(printer.raiseFlag("CFG_LAMINATION_MODULE_2"));
    printer.update([](nuvemu::PrinterState& s) {
        // The array counts from 0, so entry 1 is the module that the blocks and the commands call
        // 2.
        s.laminationModules[1].filmType = "513";
        s.laminationModules[1].applyFirstPatch = "D";
    });
    DeviceHandler& handler = handlerOf(kCorvel2);
    Lamination1Info first(handler, nullptr);
    Lamination2Info second(handler, nullptr);
    handler.refreshLaminationSettings();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return first.isSettingsInit() && second.isSettingsInit(); }, kHangGuardMs));
    EXPECT_EQ(first.filmLabel()->text(), "Clear Mag Cut Patch 1.0 Mil");
    EXPECT_TRUE(first.firstPatchCheckBox()->isHidden());
    EXPECT_EQ(second.filmLabel()->text(), "Alt Full/Mag 1.0 Mil");
    EXPECT_FALSE(second.firstPatchCheckBox()->isHidden());
    EXPECT_TRUE(second.firstPatchCheckBox()->isChecked());

    second.firstPatchCheckBox()->click();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !commandsStartingWith(printer, "Clam;2;Palt").empty(); }, kHangGuardMs));
    // Module 2 began with "D", shown as checked, so the click sends "I", the opposite of the first
    // laminator's test. The next check makes sure that module 1 got nothing.
    EXPECT_EQ(commandsStartingWith(printer, "Clam;2;Palt"), std::vector<std::string>({"Clam;2;Palt;I"}));
    EXPECT_TRUE(commandsStartingWith(printer, "Clam;1;Palt").empty());
}

} // namespace
