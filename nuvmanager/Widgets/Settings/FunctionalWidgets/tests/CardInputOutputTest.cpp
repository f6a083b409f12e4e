// The card input and output block: its tables entry by entry, the entries
// each printer's model allows, the kiosk printer's names beside another
// printer's, the trays the printers report, and what the operator's choices
// send, through the printers' real device handlers on the emulator.
#include "CardInputOutput.h"

#include "EmulatedPrinterSet.h"
#include "GlobalTranslator.h"
#include "InfosHandler.h"
#include "NuvComboBox.h"
#include "NuvHelpWidgets.h"
#include "NuvMultiButtonWidget.h"
#include "NuvTranslatedControls.h"
#include "SettingInfos.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QTest>

#include <InfosClasses.h>

#include <memory>

namespace {

using blockstest::kBrisca;
using blockstest::kCorvel2;
using blockstest::kHangGuardMs;
using blockstest::kKiosk;
using blockstest::kQtx200;
using blockstest::SentSettings;
using Table = QMap<int, QString>;

// The tables hold char pointers, and comparing two such maps would compare addresses. Converted to
// QString they compare by content.
Table asTexts(const QMap<int, const char*>& table)
{
    Table texts;
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        texts.insert(it.key(), QString::fromUtf8(it.value()));
    }
    return texts;
}

// The texts come out in the combo's own order, so comparing the result with a list checks the
// order of the entries as well as their presence.
QStringList entries(const NuvQComboBox& combo)
{
    QStringList texts;
    for (int i = 0; i < combo.comboBox()->count(); ++i) {
        texts << combo.comboBox()->itemText(i);
    }
    return texts;
}

QStringList translated(const QStringList& keys)
{
    QStringList texts;
    for (const QString& key : keys) {
        // The context must be the one the block's texts are translated under. With another context
        // Qt finds no translation and returns the key unchanged.
        texts << QCoreApplication::translate("CardInputOutput", key.toUtf8().constData());
    }
    return texts;
}

// Builds an answer with both the value and the default known. Callers usually pass two different
// numbers, so that a block showing the default in place of the value is caught.
template <typename Infos>
std::unique_ptr<Infos> enumValue(int value, int defaultValue)
{
    auto infos = std::make_unique<Infos>();
    infos->_enumValue = value;
    infos->_enumDefaultValue = defaultValue;
    infos->_valueKnown = true;
    infos->_defaultKnown = true;
    return infos;
}

// Builds a report from the printer. Reports carry their number in _value, not in _enumValue, and
// no default is marked as known.
template <typename Infos>
std::unique_ptr<Infos> reported(int value)
{
    auto infos = std::make_unique<Infos>();
    infos->_value = value;
    infos->_valueKnown = true;
    return infos;
}

TEST(CardInputOutputTables, TheSettingValuesAndTheReportedTrays)
{
    // Whole maps are compared, so an entry added, dropped or reworded fails here. The keys are the
    // numbers sent to and read from the tray settings.
    EXPECT_EQ(asTexts(CardInputOutput::GInputValueToTrad_Combo_Map),
              (Table{{0, "Last used configuration"},
                     {1, "Printer feeder"},
                     {2, "Automatic selection of the feeder"},
                     {3, "Manual insertion"},
                     {4, "Output hopper"},
                     {5, "Bezel"}}));
    EXPECT_EQ(asTexts(CardInputOutput::GOutputValueToTrad_Combo_Map), (Table{{0, "Last used configuration"},
                                                                             {1, "Output hopper"},
                                                                             {2, "Reject box"},
                                                                             {3, "Manual ejection"},
                                                                             {4, "Lower reject slot"},
                                                                             {5, "Bezel"}}));
    // Keys 1 and 2 are the other way round from the output table: 1 is the reject box here and the
    // output hopper there. A number can't be carried from one setting to the other.
    EXPECT_EQ(asTexts(CardInputOutput::GRejectValueToTrad_Combo_Map), (Table{{0, "Last used configuration"},
                                                                             {1, "Reject box"},
                                                                             {2, "Output hopper"},
                                                                             {3, "Manual ejection"},
                                                                             {4, "Lower reject slot"},
                                                                             {5, "Bezel"}}));
    // The reported trays use powers of two, unlike the settings, which count from 0 to 5. Manual
    // insertion is 3 as a setting but 2 as a report, so each number must be looked up in its own
    // table.
    EXPECT_EQ(asTexts(CardInputOutput::inputValueToTrad_Combo_Map),
              (Table{{1, "Printer feeder"},
                     {2, "Manual insertion"},
                     {4, "Unknown configuration"},
                     {8, "Unknown configuration"},
                     {16, "Automatic selection of the feeder"},
                     {32, "Unknown configuration"},
                     {64, "Output hopper"}}));
    EXPECT_EQ(asTexts(CardInputOutput::outputValueToTrad_Combo_Map), (Table{{1, "Output hopper"},
                                                                            {4, "Manual ejection"},
                                                                            {8, "Reject box"},
                                                                            {64, "Unknown configuration"},
                                                                            {128, "Unknown configuration"},
                                                                            {256, "Unknown configuration"}}));
    // The reject reports share the numbers of the output reports and add 32. Values that are known
    // but have no tray name read as "Unknown configuration", while a number outside the table has
    // no text at all.
    EXPECT_EQ(asTexts(CardInputOutput::rejectValueToTrad_Combo_Map), (Table{{1, "Output hopper"},
                                                                            {4, "Manual ejection"},
                                                                            {8, "Reject box"},
                                                                            {32, "Unknown configuration"},
                                                                            {64, "Unknown configuration"},
                                                                            {128, "Unknown configuration"},
                                                                            {256, "Unknown configuration"}}));
}

TEST(CardInputOutputTables, TheKioskPrintersNamesReplaceOnlyTheirEntries)
{
    // Inserting one map into another overwrites the keys they share and leaves the rest, so the
    // expected table is the base with the given changes. Entries not listed must equal the general
    // printers' texts.
    const auto with = [](const QMap<int, const char*>& base, const Table& changes) {
        Table texts = asTexts(base);
        texts.insert(changes);
        return texts;
    };
    EXPECT_EQ(
        asTexts(CardInputOutput::kioskInputTexts()),
        with(CardInputOutput::GInputValueToTrad_Combo_Map, {{3, "Front side (F)"}, {5, "Rear side (R)"}}));
    // Entry 4 has the same text as the base. Listing it pins the kiosk printer's name even if the
    // general table is reworded later.
    EXPECT_EQ(asTexts(CardInputOutput::kioskOutputTexts()),
              with(CardInputOutput::GOutputValueToTrad_Combo_Map,
                   {{3, "Front side (F)"}, {4, "Lower reject slot"}, {5, "Rear side (R)"}}));
    // Reject value 1 reads "Output hopper" on the kiosk printer, where the general table says
    // "Reject box".
    EXPECT_EQ(
        asTexts(CardInputOutput::kioskRejectTexts()),
        with(CardInputOutput::GRejectValueToTrad_Combo_Map,
             {{1, "Output hopper"}, {3, "Front side (F)"}, {4, "Lower reject slot"}, {5, "Rear side (R)"}}));
    // Reports 8 and 64 both become the rear side, replacing "Unknown configuration" and "Output
    // hopper".
    EXPECT_EQ(asTexts(CardInputOutput::kioskDetectedInputTexts()),
              with(CardInputOutput::inputValueToTrad_Combo_Map,
                   {{2, "Front side (F)"}, {8, "Rear side (R)"}, {64, "Rear side (R)"}}));
    EXPECT_EQ(asTexts(CardInputOutput::kioskDetectedOutputTexts()),
              with(CardInputOutput::outputValueToTrad_Combo_Map,
                   {{4, "Front side (F)"}, {8, "Lower reject slot"}, {64, "Rear side (R)"}}));
    EXPECT_EQ(asTexts(CardInputOutput::kioskDetectedErrorTexts()),
              with(CardInputOutput::rejectValueToTrad_Combo_Map,
                   {{4, "Front side (F)"}, {8, "Lower reject slot"}, {64, "Rear side (R)"}}));
}

class CardInputOutputTest : public blockstest::EmulatedPrinterSet
{
protected:
    void SetUp() override
    {
        EmulatedPrinterSet::SetUp();
        // The tests below compare English texts, so the language is set before any block is built
        // and doesn't depend on the machine or on an earlier test.
        GlobalTranslator::changeLanguage(LangEnglish, true);
    }
};

TEST_F(CardInputOutputTest, TheEntriesAreTheAllowedValuesWithAText)
{
    DeviceHandler& corvel = handlerOf(kCorvel2);
    // Declared before the combo that gets it as parent, so the combo is destroyed first and takes
    // itself off the block's children. In the other order both the block and the unique_ptr would
    // delete it.
    CardInputOutput block(corvel, nullptr);
    // An allowed list of the feeder, the last used tray and manual insertion.
    std::unique_ptr<NuvQComboBox> combo(NuvQComboBox::createFromAllowedValues(
        {0, 1, 3}, CardInputOutput::GInputValueToTrad_Combo_Map, &block));
    EXPECT_EQ(entries(*combo), translated({"Last used configuration", "Printer feeder", "Manual insertion"}));
    // The first comparison ties the entries to the translation keys, this one to what the operator
    // reads. The two can differ even in English: the key "Printer feeder" is shown as "Feeder".
    EXPECT_EQ(entries(*combo), (QStringList{"Last used configuration", "Feeder", "Manual insertion"}));
    // A future value without a text gets no entry.
    combo.reset(
        NuvQComboBox::createFromAllowedValues({6, 1}, CardInputOutput::GInputValueToTrad_Combo_Map, &block));
    // Of the allowed values 6 and 1, the table has a text for 1 alone, so 6 is dropped instead of
    // appearing as a blank entry.
    EXPECT_EQ(entries(*combo), QStringList{"Feeder"});

    // The models' own lists, in the models' order.
    EXPECT_EQ(entries(*block.inputCombo()), (QStringList{"Last used configuration", "Feeder"}));
    DeviceHandler& kiosk = handlerOf(kKiosk);
    CardInputOutput kioskBlock(kiosk, nullptr);
    // The kiosk printer's list adds automatic selection and the bezel's value, the latter under
    // its name by side, "Rear side (R)".
    EXPECT_EQ(entries(*kioskBlock.inputCombo()),
              (QStringList{"Last used configuration", "Feeder", "Automatic selection", "Rear side (R)"}));
    EXPECT_EQ(entries(*kioskBlock.rejectCombo()).first(), "Last used configuration");
    // Controls for a capability the model lacks aren't created, and their accessors return null.
    // Code using them has to test the pointer first.
    EXPECT_EQ(block.outputSideButtons(), nullptr) << "no output-side capability";
    EXPECT_EQ(block.thinCardCheckBox(), nullptr) << "no thin-card setting";
    EXPECT_EQ(block.displayLevel(), 1) << "advanced display only";
}

TEST_F(CardInputOutputTest, AReportedTrayReadsAsEachPrinterNamesIt)
{
    // Both printers side by side: only the kiosk printer's block names its
    // trays by side.
    DeviceHandler& corvel = handlerOf(kCorvel2);
    DeviceHandler& kiosk = handlerOf(kKiosk);
    // Both blocks live at the same time, so kiosk names written into a table shared by the two
    // would show up in the other printer's labels.
    CardInputOutput corvelBlock(corvel, nullptr);
    CardInputOutput kioskBlock(kiosk, nullptr);
    const struct
    {
        int report;
        const char* corvel;
        const char* kiosk;
    } inputs[] = {{2, "Manual insertion", "Front side (F)"},
                  {8, "Unknown configuration", "Rear side (R)"},
                  {1, "Feeder", "Feeder"},
                  {128, "", ""}};
    // The order of the rows matters at the end: 128 has no text and follows a report that showed
    // "Feeder", so the empty label proves that the old text was cleared and not just left alone.
    for (const auto& c : inputs) {
        SCOPED_TRACE(c.report);
        corvelBlock.GetCardInputTray(*reported<CardInputTraySettingInfos>(c.report));
        kioskBlock.GetCardInputTray(*reported<CardInputTraySettingInfos>(c.report));
        EXPECT_EQ(corvelBlock.inputDetectedLabel()->text(), c.corvel);
        EXPECT_EQ(kioskBlock.inputDetectedLabel()->text(), c.kiosk);
    }
    // The same report, 8, is the reject box on one printer and the lower reject slot on the other.
    corvelBlock.GetCardOutputTray(*reported<CardOutputTraySettingInfos>(8));
    kioskBlock.GetCardOutputTray(*reported<CardOutputTraySettingInfos>(8));
    EXPECT_EQ(corvelBlock.outputDetectedLabel()->text(), "Reject box");
    EXPECT_EQ(kioskBlock.outputDetectedLabel()->text(), "Lower reject slot");
    kioskBlock.GetCardErrorTray(*reported<CardErrorTraySettingInfos>(64));
    EXPECT_EQ(kioskBlock.rejectDetectedLabel()->text(), "Rear side (R)");
}

TEST_F(CardInputOutputTest, TheLastKnownTrayIsAskedOfThePrinter)
{
    // The printer takes its cards by manual insertion.
    for (const blockstest::PrinterKind& kind : {kCorvel2, kKiosk}) {
        // The tray is changed in the emulators before any block asks, so the answers awaited below
        // can already carry it.
        emulatorOf(kind).printer().update([](nuvemu::PrinterState& s) { s.inputTray = 'M'; });
    }
    DeviceHandler& corvel = handlerOf(kCorvel2);
    DeviceHandler& kiosk = handlerOf(kKiosk);
    CardInputOutput corvelBlock(corvel, nullptr);
    CardInputOutput kioskBlock(kiosk, nullptr);
    SentSettings sent;
    sent.watch(corvelBlock);
    sent.watch(kioskBlock);
    // The printers' tray setting is "Last used configuration", read through
    // their handlers.
    emit corvelBlock.AskGInputTray();
    // The same printer state is asked for through both blocks, and the one tray must come back
    // under two names.
    emit kioskBlock.AskGInputTray();
    // The answers arrive through the event loop, so the test waits for both labels together. The
    // time limit is just a guard against hanging; the wait ends as soon as both texts are there.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return corvelBlock.inputDetectedLabel()->text() == "Manual insertion" &&
                   kioskBlock.inputDetectedLabel()->text() == "Front side (F)";
        },
        kHangGuardMs))
        << corvelBlock.inputDetectedLabel()->text().toStdString() << " / "
        << kioskBlock.inputDetectedLabel()->text().toStdString();
    // With a timeout of zero the command must already have reached the emulator. This shows that
    // the label's text came from asking the printer and not from a value held beforehand.
    EXPECT_TRUE(emulatorOf(kKiosk).printer().waitForCommand("Rcim", std::chrono::milliseconds(0)));
    // Setting 0 is "Last used configuration", which doesn't say which tray that is; the detected
    // label therefore stays visible beside it.
    EXPECT_EQ(corvelBlock.inputTray(), 0);
    EXPECT_FALSE(corvelBlock.inputDetectedLabel()->isHidden());
    EXPECT_TRUE(sent.take().isEmpty()) << "reading writes nothing";

    // The operator's feeder: one write, read back from the handler without
    // a second one.
    QComboBox* input = corvelBlock.inputCombo()->comboBox();
    // The entry is found by its setting value, since the position depends on the model's list. A
    // value without an entry would give -1 and clear the selection.
    input->setCurrentIndex(input->findData(1));
    EXPECT_EQ(sent.take(), QStringList{"SetGInputTray(1)"});
    // A fixed tray names itself, so the detected label is no longer needed.
    EXPECT_TRUE(corvelBlock.inputDetectedLabel()->isHidden());
    InfosHandler* tray = corvel.getInfosHandlerContainer()[GenericInfos::IT_GInputTraySettingInfos];
    ASSERT_NE(tray, nullptr);
    // The combo already shows the feeder, so waiting for its text would succeed before the handler
    // had answered. Counting deliveries makes sure that the read-back really took place.
    int deliveries = 0;
    QObject::connect(tray, &InfosHandler::newInfos, &corvelBlock, [&] { ++deliveries; });
    emit corvelBlock.AskGInputTray();
    ASSERT_TRUE(QTest::qWaitFor([&] { return deliveries > 0; }, kHangGuardMs));
    EXPECT_EQ(corvelBlock.inputTray(), 1);
    EXPECT_EQ(input->currentData().toInt(), 1);
    // Showing the value read back changes the block's state but must not count as an operator's
    // choice, or reading would write the setting again.
    EXPECT_TRUE(sent.take().isEmpty());
}

TEST_F(CardInputOutputTest, OneChoiceSendsOneSetAndPrinterValuesSendNothing)
{
    DeviceHandler& kiosk = handlerOf(kKiosk);
    CardInputOutput block(kiosk, nullptr);
    SentSettings sent;
    sent.watch(block);
    // Asks are recorded apart from the sets, because a printer value may trigger a question about
    // the tray while it must never trigger a write.
    QStringList asks;
    QObject::connect(&block, &ConnectedQWidget::AskCardInputTray, &block,
                     [&] { asks << "AskCardInputTray"; });

    // The first delivery carries the default: held, the combo unchanged.
    auto defaultOnly = enumValue<GInputTraySettingInfos>(1, 5);
    // With the value unknown, the block must take the default, 5, and ignore the 1 in the value
    // field. It holds 5 without moving the combo, which stays on its first entry.
    defaultOnly->_valueKnown = false;
    block.GetGInputTray(*defaultOnly);
    EXPECT_EQ(block.inputTray(), 5);
    EXPECT_EQ(block.inputCombo()->comboBox()->currentIndex(), 0);
    EXPECT_FALSE(block.inputDetectedLabel()->isHidden());
    // Then the printer's values.
    block.GetGInputTray(*enumValue<GInputTraySettingInfos>(1, 5));
    // The same numbers with the value known now select 1, and the default 5 no longer counts.
    EXPECT_EQ(block.inputCombo()->getID(), 1);
    EXPECT_TRUE(block.inputDetectedLabel()->isHidden());
    block.GetGInputTray(*enumValue<GInputTraySettingInfos>(0, 5));
    EXPECT_EQ(block.inputCombo()->getID(), 0);
    EXPECT_FALSE(block.inputDetectedLabel()->isHidden());
    // Across the held default, value 1 and value 0, one question went out. It belongs to value 0,
    // the setting that needs the reported tray to be meaningful.
    EXPECT_EQ(asks, QStringList{"AskCardInputTray"});
    // A value without an entry leaves the combo without selection.
    block.GetGInputTray(*enumValue<GInputTraySettingInfos>(3, 5));
    // This model's entries are 0, 1, 2 and 5, so 3 can't be selected. No selection is preferred to
    // leaving the previous tray shown as if it were current.
    EXPECT_EQ(block.inputCombo()->comboBox()->currentIndex(), -1);
    EXPECT_TRUE(sent.take().isEmpty());

    // A first delivery that already carries the printer's value (the tray
    // handlers ask no default first) shows it.
    CardInputOutput second(kiosk, nullptr);
    // A fresh block is needed because the one above has already had its first delivery. Value and
    // default differ, 2 against 0, so showing 2 proves that the value was used.
    second.GetGInputTray(*enumValue<GInputTraySettingInfos>(2, 0));
    EXPECT_EQ(second.inputTray(), 2);
    EXPECT_EQ(second.inputCombo()->comboBox()->currentData().toInt(), 2);

    // The operator's choice: one set.
    block.inputCombo()->comboBox()->setCurrentIndex(block.inputCombo()->comboBox()->findData(2));
    EXPECT_EQ(sent.take(), QStringList{"SetGInputTray(2)"});
    EXPECT_TRUE(block.inputDetectedLabel()->isHidden());
    // Cleared so that the question expected below can only come from the operator's return to the
    // last used tray.
    asks.clear();
    block.inputCombo()->comboBox()->setCurrentIndex(0);
    EXPECT_EQ(sent.take(), QStringList{"SetGInputTray(0)"});
    EXPECT_EQ(asks, QStringList{"AskCardInputTray"});
    block.outputCombo()->comboBox()->setCurrentIndex(1);
    EXPECT_EQ(sent.take(), QStringList{"SetGOutputTray(1)"});
    // The reject tray is picked by value, since its position in this model's list isn't checked
    // anywhere above.
    block.rejectCombo()->comboBox()->setCurrentIndex(block.rejectCombo()->comboBox()->findData(4));
    EXPECT_EQ(sent.take(), QStringList{"SetGRejectBox(4)"});
}

TEST_F(CardInputOutputTest, TheOutputSideAndTheThinCardEjection)
{
    DeviceHandler& brisca = handlerOf(kBrisca);
    CardInputOutput block(brisca, nullptr);
    ASSERT_NE(block.outputSideButtons(), nullptr);
    SentSettings sent;
    sent.watch(block);
    block.GetCardOutputSide(*reported<CardOutputSideSettingInfos>(2));
    // The reported side checks its button without a click, so nothing is sent back; the click that
    // follows sends exactly one setting.
    EXPECT_EQ(block.outputSideButtons()->buttonGroup()->checkedId(), 2);
    EXPECT_TRUE(sent.take().isEmpty());
    block.outputSideButtons()->buttonGroup()->button(1)->click();
    EXPECT_EQ(sent.take(), QStringList{"SetCardOutputSide(1)"});

    // A laminator fitted, as the printer's status reports it.
    nuvemu::Printer& printer = emulatorOf(kBrisca).printer();
    ASSERT_TRUE(printer.raiseFlag("CFG_LAMINATOR"));
    // The status is asked for at once, so that the test doesn't depend on when the handler would
    // next refresh it.
    brisca.getInfosHandlerContainer()[GenericInfos::IT_StatusInfos]->UpdateInfos();
    // The result is kept and asserted after the flag is cleared. A fatal check right here would
    // leave the test with the laminator still fitted in the emulator.
    const bool hidden = QTest::qWaitFor([&] { return block.outputSideButtons()->isHidden(); }, kHangGuardMs);
    (void)printer.clearFlag("CFG_LAMINATOR");
    ASSERT_TRUE(hidden) << "a laminator is fitted";
    EXPECT_TRUE(block.outputSideLabel()->isHidden());
    // Hiding and disabling are separate: the laminator hides the buttons and leaves them enabled,
    // while a printer that is off shows them disabled.
    EXPECT_TRUE(block.outputSideButtons()->isEnabled());
    StatusInfos status;
    // Major state 0 is the printer switched off. This status reports no laminator either, so the
    // buttons come back but can't be used.
    status._majorState = 0;
    block.GetStatusInfos(status);
    EXPECT_FALSE(block.outputSideButtons()->isHidden());
    EXPECT_FALSE(block.outputSideButtons()->isEnabled()) << "the printer is off";

    DeviceHandler& qtx = handlerOf(kQtx200);
    CardInputOutput thin(qtx, nullptr);
    ASSERT_NE(thin.thinCardCheckBox(), nullptr);
    SentSettings thinSent;
    thinSent.watch(thin);
    // The setting runs opposite to the box: 0 checks it. The default of 1 would leave it
    // unchecked, so the check below shows that the value was applied.
    thin.GetIG10milCardThickness(*enumValue<IG10milCardThicknessSettingInfos>(0, 1));
    EXPECT_TRUE(thin.thinCardCheckBox()->isChecked());
    EXPECT_TRUE(thinSent.take().isEmpty());
    thin.thinCardCheckBox()->click();
    thin.thinCardCheckBox()->click();
    // The first click unchecks the box and sends 1, the second checks it again and sends 0, one
    // setting per click.
    EXPECT_EQ(thinSent.take(), (QStringList{"SetIG10milCardThickness(1)", "SetIG10milCardThickness(0)"}));
}

} // namespace
