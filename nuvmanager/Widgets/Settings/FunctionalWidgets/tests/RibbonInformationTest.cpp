// The ribbon information and ribbon synchronisation blocks: the model's
// ribbons offered for the manual choice, the operator's writes and the
// deliveries that write nothing, the identification and capacity rows, the
// display modes, the printing mode and the printer-off state; the printer's
// ribbon and the selection mode through the emulated printers' real device
// handlers.
#include "RibbonInformation.h"
#include "RibbonSynchronization.h"

#include "EmulatedRetransferPrinter.h"
#include "NuvComboBox.h"
#include "NuvMultiButtonWidget.h"
#include "NuvTextEdit.h"
#include "NuvTranslatedControls.h"
#include "RibbonBlocksFixture.h"
#include "RibbonReal.h"
#include "RibbonsDisplayer.h"

#include <nuvemu/StatusFlags.h>
#include <nuvemu/StatusWords.h>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

using blockstest::kBrisca;
using blockstest::kCorvel2;
using blockstest::kHangGuardMs;
using blockstest::SentSettings;

// Two ways of feeding the block are used here. Most tests call its Get... slots directly with
// hand-made infos, so the effect can be checked on the next line. The end-to-end tests raise the
// block's Ask... signals instead and must wait for the emulated printer's answer.
class RibbonInformationTest : public blockstest::RibbonBlocksTest
{
protected:
    // Adds the remaining percentage and the product code to the fixture's infos, which set the
    // type alone. The progress is passed on unchecked, so a test can deliver values outside 0 to
    // 100.
    static std::unique_ptr<RibbonInfos> ribbon(int type, int progress, const char* code)
    {
        auto infos = ribbonInfos(type);
        infos->_progress = progress;
        infos->_productCode = QString::fromLatin1(code);
        return infos;
    }
    // Mode 1 is the automatic selection and 0 the manual one. The infos are a temporary that is
    // destroyed when the call statement ends, so the block must take what it needs during the
    // call.
    static void deliverMode(RibbonInformation& block, int mode)
    {
        block.GetUIRibbonMode(*enumSetting<UIRibbonModeSettingInfos>(mode));
    }
    // The rows greyed while the choice is manual or the printer is off.
    static QList<QWidget*> informationRows(const RibbonInformation& block)
    {
        // The displayer's ribbon title is not in this list. Tests that care about it check it
        // separately.
        return {block.typeCaption(),
                block.identificationCaption(),
                block.capacityCaption(),
                block.identificationLabel(),
                block.capacityBar(),
                block.percentLabel(),
                block.displayer()->getRibbonTypeValueLabel()};
    }
    // True when every widget's state equals `enabled`. With false it therefore means that all are
    // greyed, not merely that some are: one enabled widget among greyed ones gives false for
    // either argument. An empty list gives true.
    static bool allEnabled(const QList<QWidget*>& widgets, bool enabled)
    {
        for (QWidget* widget : widgets) {
            if (widget->isEnabled() != enabled) {
                return false;
            }
        }
        return true;
    }
};

TEST_F(RibbonInformationTest, TheManualChoiceOffersTheModelsRibbonsInTypeOrder)
{
    for (const auto& kind : {kCorvel2, kBrisca}) {
        SCOPED_TRACE(kind.typeName);
        DeviceHandler& handler = handlerOf(kind);
        RibbonInformation block(handler, nullptr);
        QList<int> expectedIds;
        QStringList expectedTexts;
        const DeviceConfig::ModelRibbons& ribbons = handler.getSupportedRibbons();
        for (auto it = ribbons.cbegin(); it != ribbons.cend(); ++it) {
            // The supported ribbons can hold an entry for the unknown type. It is no ribbon an
            // operator could pick, so the combo box must not offer it.
            if (it.key() != nuvara::Ribbon::UNKNOWN) {
                expectedIds << int(it.key());
                expectedTexts << RibbonReal::_toMarketingName.value(it.key());
            }
        }
        // Without this, a model with no ribbons and an empty combo box would compare equal and the
        // test would pass having checked nothing.
        ASSERT_FALSE(expectedIds.isEmpty());
        QComboBox* combo = block.manualRibbons()->comboBox();
        QList<int> ids;
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i) {
            ids << combo->itemData(i, Qt::UserRole).toInt();
            texts << combo->itemText(i);
        }
        EXPECT_EQ(ids, expectedIds);
        EXPECT_EQ(texts, expectedTexts);
        // The expected list takes its order from the map, so this checks the ascending order
        // independently of how the map is walked.
        EXPECT_TRUE(std::is_sorted(ids.cbegin(), ids.cend()));
    }
}

TEST_F(RibbonInformationTest, TheBlocksWidgetsAtConstruction)
{
    RibbonInformation block(handlerOf(kCorvel2), nullptr);
    EXPECT_EQ(block.titleSection()->titleLabel()->text(), "Ribbon information");
    EXPECT_EQ(block.displayLevel(), 0);
    EXPECT_EQ(block.selectionCaption()->text(), "Ribbon selection");
    EXPECT_EQ(block.choiceCaption()->text(), "Ribbon choice");
    EXPECT_EQ(block.typeCaption()->text(), "Type");
    EXPECT_EQ(block.identificationCaption()->text(), "Identification");
    EXPECT_EQ(block.capacityCaption()->text(), "Remaining capacity");
    EXPECT_EQ(block.selectionNote()->text(), "Ribbon automatically detected by the printer");
    EXPECT_EQ(block.identificationLabel()->text(), "Ribbon not detected");
    EXPECT_EQ(block.identificationLabel()->objectName(), "ribbonIdentificationLabel");
    EXPECT_EQ(block.selectionButtons()->objectName(), "ribbonAutoManualMultiButton");
    EXPECT_EQ(block.manualRibbons()->objectName(), "manualRibbonComboBox");
    // Fatal on a wrong size, because the next lines index both buttons.
    ASSERT_EQ(block.selectionButtons()->buttons().size(), 2);
    EXPECT_EQ(block.selectionButtons()->buttons()[0]->text(), "Automatic");
    EXPECT_EQ(block.selectionButtons()->buttons()[1]->text(), "Manual");
    NuvQProgressBar* bar = block.capacityBar();
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_FALSE(bar->isTextVisible());
    EXPECT_EQ(bar->minimumWidth(), 200);
    // Before the first delivery the bar is at 0 yet carries the name for a high level. The name
    // follows the level once a ribbon is delivered: an unknown ribbon, also shown as 0, gives
    // remainingCapacityLow.
    EXPECT_EQ(bar->objectName(), "remainingCapacityHigh");
    // Only the displayer's picture label is placed; the displayer is not.
    EXPECT_EQ(block.displayer()->parentWidget(), nullptr);
    EXPECT_EQ(block.displayer()->getRibbonTypeValueLabel()->parentWidget(), &block);
    EXPECT_FALSE(block.displayer()->hasFilmRow());
}

TEST_F(RibbonInformationTest, ClickingManualWritesTheModeGreysTheRibbonAndWaitsForTheModeBack)
{
    RibbonInformation block(handlerOf(kCorvel2), nullptr);
    // The advanced display is needed for the checks on the choice row: in the simple display that
    // row stays hidden even in manual mode.
    block.uiAdvancedDisplay(true);
    SentSettings sent;
    sent.watch(block);
    deliverMode(block, 1);
    ASSERT_TRUE(block.selectionButtons()->buttons()[0]->isChecked());
    // isHidden reports whether the widget itself was hidden. isVisible would also depend on the
    // block being on screen.
    EXPECT_TRUE(block.choiceCaption()->isHidden());
    EXPECT_TRUE(block.manualRibbons()->isHidden());
    EXPECT_TRUE(sent.take().isEmpty()) << "a delivered mode writes nothing";

    block.selectionButtons()->buttons()[1]->click();
    // Comparing the whole list proves that the click caused exactly one write. take() also empties
    // the record, so each later check sees just what happened since the previous one.
    EXPECT_EQ(sent.take(), QStringList{"SetUIRibbonMode(0)"});
    // The selector stays locked from the click until the printer's mode is delivered, which keeps
    // a second choice from overtaking the first.
    EXPECT_FALSE(block.selectionButtons()->isEnabled());
    EXPECT_FALSE(block.isAutomaticSelection());
    EXPECT_TRUE(allEnabled(informationRows(block), false));
    EXPECT_FALSE(block.displayer()->ribbonTitle()->isEnabled());
    EXPECT_FALSE(block.choiceCaption()->isHidden());
    EXPECT_FALSE(block.manualRibbons()->isHidden());
    EXPECT_EQ(block.selectionNote()->text(), "Ribbon defined manually by the user");

    // The mode comes back: the selector again, nothing written.
    deliverMode(block, 0);
    EXPECT_TRUE(block.selectionButtons()->isEnabled());
    EXPECT_TRUE(block.selectionButtons()->buttons()[1]->isChecked());
    // The delivery unlocks the selector but not the rows, which stay grey for as long as the
    // choice is manual.
    EXPECT_TRUE(allEnabled(informationRows(block), false));

    block.selectionButtons()->buttons()[0]->click();
    EXPECT_EQ(sent.take(), QStringList{"SetUIRibbonMode(1)"});
    // The rows, the note and the choice row change with the click itself. The delivery that
    // follows has just the selector left to unlock.
    EXPECT_TRUE(allEnabled(informationRows(block), true));
    EXPECT_TRUE(block.displayer()->ribbonTitle()->isEnabled());
    EXPECT_TRUE(block.manualRibbons()->isHidden());
    EXPECT_EQ(block.selectionNote()->text(), "Ribbon automatically detected by the printer");
    deliverMode(block, 1);
    EXPECT_TRUE(block.selectionButtons()->isEnabled());
    EXPECT_TRUE(sent.take().isEmpty());
}

TEST_F(RibbonInformationTest, AChosenRibbonIsWrittenAtOnceAndADeliveredOneIsOnlySelected)
{
    RibbonInformation block(handlerOf(kCorvel2), nullptr);
    SentSettings sent;
    sent.watch(block);
    QComboBox* combo = block.manualRibbons()->comboBox();
    // Two entries are needed so that the choice can really move: picking the entry already
    // selected would raise no change and write nothing.
    ASSERT_GE(combo->count(), 2);
    const int second = combo->itemData(1, Qt::UserRole).toInt();
    const int first = combo->itemData(0, Qt::UserRole).toInt();
    // Setting the index from code raises the same index change signal as an operator's pick, so it
    // stands in for one.
    combo->setCurrentIndex(1);
    EXPECT_EQ(sent.take(), QStringList{QStringLiteral("SetGRibbonType(%1)").arg(second)});

    // The choice stands on the second entry, so this delivery moves it back to the first. That is
    // an index change too, and the empty record at the end shows that it is not written back to
    // the printer.
    block.GetGRibbonType(*enumSetting<GRibbonTypeSettingInfos>(first));
    EXPECT_EQ(block.manualRibbons()->getID(), first);
    EXPECT_EQ(combo->currentIndex(), 0);
    // A type the model does not offer leaves the choice.
    block.GetGRibbonType(*enumSetting<GRibbonTypeSettingInfos>(nuvara::Ribbon::CLEAR));
    EXPECT_EQ(block.manualRibbons()->getID(), first);
    EXPECT_TRUE(sent.take().isEmpty());
}

TEST_F(RibbonInformationTest, TheIdentificationAndCapacityOfTheDeliveredRibbon)
{
    RibbonInformation block(handlerOf(kCorvel2), nullptr);
    // One block receives the rows in turn, so each row also checks that nothing is left over from
    // the one before. Progress is clamped for both bar and text: -5 gives 0 and "0%", 250 gives
    // 100 and "100%". An unknown ribbon drops its delivered 80 and its code, and hides the
    // percentage, which the last row must bring back. Of the values used, 40 and above are named
    // high, 10 medium, 3 and below low.
    const struct
    {
        int type;
        int progress;
        const char* code;
        const char* identification;
        int bar;
        const char* percent; // null: hidden
        const char* barName;
    } cases[] = {
        {nuvara::Ribbon::YMCKO, 80, "R5F008", "R5F008", 80, "80%", "remainingCapacityHigh"},
        {nuvara::Ribbon::YMCKO, 10, "R5F008", "R5F008", 10, "10%", "remainingCapacityMedium"},
        {nuvara::Ribbon::KBLACK, 3, "R2K001", "R2K001", 3, "3%", "remainingCapacityLow"},
        {nuvara::Ribbon::YMCKO, -5, "R5F008", "R5F008", 0, "0%", "remainingCapacityLow"},
        {nuvara::Ribbon::YMCKO, 250, "R5F008", "R5F008", 100, "100%", "remainingCapacityHigh"},
        {nuvara::Ribbon::UNKNOWN, 80, "R5F008", "Ribbon not detected", 0, nullptr, "remainingCapacityLow"},
        {nuvara::Ribbon::YMCKO, 40, "R5F009", "R5F009", 40, "40%", "remainingCapacityHigh"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progress);
        block.GetRibbonInfos(*ribbon(c.type, c.progress, c.code));
        EXPECT_EQ(block.ribbonTypeCode(), c.type);
        EXPECT_EQ(block.identificationLabel()->text(), c.identification);
        EXPECT_EQ(block.capacityBar()->value(), c.bar);
        EXPECT_EQ(block.capacityBar()->objectName(), c.barName);
        EXPECT_EQ(block.percentLabel()->isHidden(), c.percent == nullptr);
        if (c.percent != nullptr) {
            EXPECT_EQ(block.percentLabel()->text(), c.percent);
        }
    }
}

TEST_F(RibbonInformationTest, TheDisplayModesThePrintingModeAndThePrinterOff)
{
    RibbonInformation block(handlerOf(kCorvel2), nullptr);
    SentSettings sent;
    sent.watch(block);
    // These widgets belong to the advanced display alone, while the information rows are shown in
    // both displays.
    QWidget* const selection[] = {block.selectionCaption(), block.selectionButtons(), block.selectionNote()};
    block.uiAdvancedDisplay(false);
    for (QWidget* widget : selection) {
        EXPECT_TRUE(widget->isHidden());
    }
    EXPECT_TRUE(block.choiceCaption()->isHidden());
    for (QWidget* row : informationRows(block)) {
        EXPECT_FALSE(row->isHidden()) << row->metaObject()->className();
    }
    // Manual in the simple display: the choice stays hidden.
    deliverMode(block, 0);
    EXPECT_TRUE(block.manualRibbons()->isHidden());
    block.uiAdvancedDisplay(true);
    for (QWidget* widget : selection) {
        EXPECT_FALSE(widget->isHidden());
    }
    EXPECT_FALSE(block.manualRibbons()->isHidden());
    // Back to automatic, since manual mode greys the rows by itself and would hide the effect of
    // the printer's status checked below.
    deliverMode(block, 1);

    // Rewritable printing hides the whole block.
    block.GetGPrintingMode(*enumSetting<GPrintingModeSettingInfos>(1));
    EXPECT_TRUE(block.isRewritableMode());
    EXPECT_TRUE(block.isHidden());
    block.uiAdvancedDisplay(true);
    EXPECT_TRUE(block.isHidden()) << "the display mode does not bring it back";
    block.GetGPrintingMode(*enumSetting<GPrintingModeSettingInfos>(0));
    EXPECT_FALSE(block.isHidden());

    block.GetStatusInfos(*status(false));
    EXPECT_TRUE(allEnabled(informationRows(block), false));
    EXPECT_FALSE(block.displayer()->ribbonTitle()->isEnabled());
    block.GetStatusInfos(*status(true));
    EXPECT_TRUE(allEnabled(informationRows(block), true));
    // Covers the whole test: neither modes, printing modes, status changes nor display changes may
    // write a setting.
    EXPECT_TRUE(sent.take().isEmpty());
    // The block has no parent, so leaving rewritable printing showed it as a window of its own. It
    // is hidden again before it is destroyed.
    block.hide();
}

TEST_F(RibbonInformationTest, EndToEndThePrintersRibbonAndTheManualModeReadBack)
{
    DeviceHandler& handler = handlerOf(kBrisca);
    const DeviceConfig::ModelRibbons& ribbons = handler.getSupportedRibbons();
    // lastKey needs a map that is not empty. It yields the highest type the model supports.
    ASSERT_GT(ribbons.size(), 1);
    const int modelRibbon = int(ribbons.lastKey());
    // The doubled backslashes put a backslash and an n into the command, not a line break, so the
    // whole reply travels as one control line. The figures agree with each other: 200 of 250
    // prints is the 80 percent awaited below.
    const QString reply =
        QStringLiteral(
            "reply Rrt;all type: %1\\nqty: 250\\ncount: 200\\nprogress: 80\\nzone: EU\\nref: R5F008")
            .arg(modelRibbon);
    // The replaced reply stays in force until the fixture's TearDown resets it, so it does not
    // reach the next test.
    ASSERT_EQ(control(kBrisca, reply.toStdString()), "ok");
    RibbonInformation block(handler, nullptr);
    block.uiAdvancedDisplay(true);
    // The signal is raised as the block itself would raise it. The answer arrives through the
    // event loop, which qWaitFor keeps running. The wait ends as soon as the condition holds, so
    // the time limit matters only when no answer comes.
    emit block.AskRibbonInfos();
    ASSERT_TRUE(QTest::qWaitFor([&] { return block.percentLabel()->text() == "80%"; }, kHangGuardMs));
    EXPECT_EQ(block.ribbonTypeCode(), modelRibbon);
    EXPECT_NE(block.identificationLabel()->text(), "Ribbon not detected");
    EXPECT_FALSE(block.identificationLabel()->text().isEmpty());
    EXPECT_EQ(block.displayer()->shownPicture(), RibbonsDisplayer::ribbonPictureName(modelRibbon, true, 0));

    // Manual: written through the real handler and read back, which gives
    // the selector back.
    emit block.AskUIRibbonMode();
    // The printer's automatic mode must be shown first, so that the click on Manual below is a
    // real change.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return block.selectionButtons()->buttons()[0]->isChecked(); }, kHangGuardMs));
    block.selectionButtons()->buttons()[1]->click();
    // Proves that the selector is locked before the wait for its release. Were it still enabled,
    // the wait would succeed at once without the printer having answered.
    ASSERT_FALSE(block.selectionButtons()->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return block.selectionButtons()->isEnabled(); }, kHangGuardMs));
    EXPECT_TRUE(block.selectionButtons()->buttons()[1]->isChecked());
    EXPECT_FALSE(block.isAutomaticSelection());
    // Back to automatic, so that the printer's configuration stays as found.
    block.selectionButtons()->buttons()[0]->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return block.selectionButtons()->isEnabled(); }, kHangGuardMs));
    EXPECT_TRUE(block.isAutomaticSelection());
}

// The printer's ribbon read through the real handler: the emulator's own
// YMCKO ribbon (321 prints of 500 left) is shown; a ribbon none of the
// model's is not detected.
TEST_F(RibbonInformationTest, ThePrintersRibbonIsShownAndOneOfAnotherModelIsNotDetected)
{
    // The emulator's own ribbon comes first because a replaced reply would last into the following
    // row. 321 of 500 prints is 64.2 percent, shown as 64. The second row reports the same figures
    // for type 6, which this model lacks, so the type becomes -1 and the percentage is dropped.
    const struct
    {
        const char* reply; // the printer's ribbon summary; none: the emulator's own
        int type;
        const char* identification;
        int bar;
        const char* percent; // none: hidden
    } cases[] = {
        {nullptr, nuvara::Ribbon::YMCKO, "R5F008", 64, "64%"},
        {"reply Rrt;all type: 6\\nqty: 500\\ncount: 321\\nprogress: 64\\nref: R5F008", -1,
         "Ribbon not detected", 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply != nullptr ? c.reply : "the emulator's own");
        if (c.reply != nullptr) {
            ASSERT_EQ(control(kCorvel2, c.reply), "ok");
        }
        RibbonInformation block(handlerOf(kCorvel2), nullptr);
        // What the block showed before.
        block.GetRibbonInfos(*ribbon(nuvara::Ribbon::YMCKO, 50, "X"));
        // A new block already reads "Ribbon not detected", which is the text the second row waits
        // for. Starting from a known ribbon at 50% makes sure that the wait ends on the printer's
        // answer and not on the initial state.
        ASSERT_EQ(block.percentLabel()->text(), "50%");
        emit block.AskRibbonInfos();
        ASSERT_TRUE(QTest::qWaitFor([&] { return block.identificationLabel()->text() == c.identification; },
                                    kHangGuardMs));
        // Type, bar and percentage need no wait of their own, as they come with the same delivery
        // as the identification.
        EXPECT_EQ(block.ribbonTypeCode(), c.type);
        EXPECT_EQ(block.capacityBar()->value(), c.bar);
        EXPECT_EQ(block.percentLabel()->isHidden(), c.percent == nullptr);
        if (c.percent != nullptr) {
            EXPECT_EQ(block.percentLabel()->text(), c.percent);
        }
    }
}

// Adds nothing to the fixture, but gives these tests a suite name of their own.
class RibbonSynchronizationTest : public blockstest::RibbonBlocksTest
{
};

TEST_F(RibbonSynchronizationTest, TheBoxFollowsTheSettingAndWritesItsStateAtOnce)
{
    RibbonSynchronization block(handlerOf(kCorvel2), nullptr);
    EXPECT_EQ(block.titleSection()->titleLabel()->text(), "Ribbon synchronization");
    EXPECT_EQ(block.checkBox()->text(), "Automatic ribbon synchronization");
    EXPECT_EQ(block.displayLevel(), 1);
    SentSettings sent;
    sent.watch(block);
    // The default stays 1 whatever the value, so delivering 0 shows that the box follows the value
    // and not the default.
    const auto sync = [](int value) { return intSetting<RibbonSynchronizationSettingInfos>(value, 1); };
    block.GetRibbonSynchronization(*sync(1));
    EXPECT_TRUE(block.checkBox()->isChecked());
    block.GetRibbonSynchronization(*sync(0));
    EXPECT_FALSE(block.checkBox()->isChecked());
    EXPECT_TRUE(sent.take().isEmpty()) << "a delivered value writes nothing";

    block.checkBox()->click();
    // The setting is delivered as the number 0 or 1 but written as the text "true" or "false". The
    // box was last delivered unchecked, so the first click checks it.
    EXPECT_EQ(sent.take(), QStringList{"SetRibbonSynchronization(\"true\")"});
    block.checkBox()->click();
    EXPECT_EQ(sent.take(), QStringList{"SetRibbonSynchronization(\"false\")"});

    // Hidden in the simple display.
    block.uiAdvancedDisplay(false);
    EXPECT_TRUE(block.isHidden());
}

TEST_F(RibbonSynchronizationTest, TheBoxIsUsableOnlyWithThePrinterOnARibbonAndRibbonPrinting)
{
    RibbonSynchronization block(handlerOf(kCorvel2), nullptr);
    const auto mode = [](int value) { return enumSetting<GPrintingModeSettingInfos>(value); };
    block.GetGPrintingMode(*mode(1));
    EXPECT_FALSE(block.checkBox()->isEnabled());
    block.GetGPrintingMode(*mode(0));
    EXPECT_TRUE(block.checkBox()->isEnabled());
    block.GetGPrintingMode(*mode(2));
    EXPECT_FALSE(block.checkBox()->isEnabled()) << "any mode but ribbon printing";

    block.GetStatusInfos(*status(false));
    EXPECT_FALSE(block.checkBox()->isEnabled());
    block.GetStatusInfos(*status(true));
    // Printing mode 2 is still the last one delivered, yet the box is usable again: a status sets
    // the box by itself, without regard to the printing mode.
    EXPECT_TRUE(block.checkBox()->isEnabled());
    // The ribbon missing, the bit taken from the emulator's own flag table.
    auto noRibbon = status(true);
    nuvemu::StatusWords words;
    // Looking the flag up by name keeps the bit position out of the test. An unknown name gives an
    // empty optional, which must not be dereferenced.
    const std::optional<nuvemu::StatusFlag> flag = nuvemu::StatusFlags::find("WAR_NO_RIBBON");
    ASSERT_TRUE(flag.has_value());
    flag->set(words, true);
    noRibbon->_status.war = words.war;
    // Confirms that the infos read the copied bit as a missing ribbon, so a failure below points
    // to the block and not to the test's data.
    ASSERT_TRUE(noRibbon->hasNoRibbon());
    block.GetStatusInfos(*noRibbon);
    EXPECT_FALSE(block.checkBox()->isEnabled());
    // Whichever came last decides.
    block.GetGPrintingMode(*mode(0));
    // The ribbon is still missing according to the last status, but the newer printing mode
    // enables the box.
    EXPECT_TRUE(block.checkBox()->isEnabled());
}

TEST_F(RibbonSynchronizationTest, TheEnglishHelpSpellsSynchronization)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/Translations/nuvmanager_en.qm")));
    // This is the lookup key, not the text shown. It must match the source string letter for
    // letter, spelling included, or the translator finds no entry.
    const char* const help =
        "Disabling automatic ribbon synchronization can affect and deteriorate printing "
        "quality. However, you can reactivate the automatic sychronization of the ribbon "
        "at any time.";
    EXPECT_EQ(
        english.translate("RibbonSynchronization", help),
        "Disabling automatic ribbon synchronization can affect and deteriorate printing quality. However, "
        "you can reactivate the automatic synchronization of the ribbon at any time.");
    // A translator asked directly returns an empty string for a text it does not know, with no
    // fallback to the source text. Equality here thus proves that the entry exists and keeps both
    // placeholders.
    EXPECT_EQ(english.translate("RibbonsDisplayer", "(Front: %1 / Back: %2)"), "(Front: %1 / Back: %2)");
}

} // namespace
