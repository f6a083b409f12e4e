// The cleaning block on real device handlers of the emulated printer: the
// gauge towards the mandatory cleaning, the warranty, the models without
// advanced cleaning, the cleaning warning of badge printers, the video
// links, the laminator part and the wizards (widgets offscreen).
#include "CleaningWidget.h"
#include "EmulatedPrinters.h"
#include "GlobalTranslator.h"
#include "LaminatorCleaning.h"

#include "NuvTranslatedControls.h"

#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/PathManager.h>

#include <nuvtest/PreferencesFile.h>

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QSpinBox>

namespace {

using hometest::EmulatedPrinters;

// Each test changes the emulated printer's state, asks through the block's own signals and waits
// for the answer to show in the block. Only the warning's delivery table calls the block's
// receiving method directly.
class CleaningWidgetTest : public EmulatedPrinters
{
protected:
    void SetUp() override
    {
        EmulatedPrinters::SetUp();
        // The expected texts below are English, so the language is set for every test, whatever
        // the settings or the previous test left.
        GlobalTranslator::changeLanguage(LangEnglish, true);
    }

    // The printer's cleaning counters from now on.
    static void setCounters(int advised, int mandatory, int remainingAdvised)
    {
        // Replaces the whole counter text, so the fixed last lines matter too: the 7 and the 2 are
        // the numbers of cleanings that the gauge test expects in its labels. A block sees the
        // change only with the next answer it gets.
        printer().update([&](nuvemu::PrinterState& s) {
            s.cleanCounters = "advised: " + std::to_string(advised) +
                              "\nmandatory: " + std::to_string(mandatory) +
                              "\nrem_advised: " + std::to_string(remainingAdvised) +
                              "\nlast_periodic: 1000\nperiodic_global: 7\nadvanced_global: 2";
        });
    }
    // Recognises the answer by its value: the wait ends as soon as the block shows
    // remainingAdvised. Successive calls on one block therefore need different values, or the wait
    // would end on the old one. A failed wait leaves only this helper, and the calling test goes
    // on.
    static void readCounters(CleaningWidget& block, int remainingAdvised)
    {
        emit block.AskCleanInfos();
        ASSERT_TRUE(waitFor([&] { return block.cardsBeforeCleaning() == remainingAdvised; }))
            << block.cardsBeforeCleaning();
    }

    // The path is passed as a function, so the PreferencesFile chooses when to look it up.
    nuvtest::PreferencesFile preferences{
        [] { return PathManager::getPathOfEntity(PathManager::NUVMANAGER_SETTING); }};
};

TEST_F(CleaningWidgetTest, TheGaugeFollowsTheCardsLeftBeforeTheMandatoryCleaning)
{
    DeviceHandler& handler = handlerOf(hometest::kCorvel2);
    CleaningWidget block(handler, false, nullptr);
    ASSERT_NE(block.gauge(), nullptr);
    // The object name carries the style. Before any counters it has no Low, Medium or High ending.
    EXPECT_EQ(block.gauge()->objectName(), "remainingCapacity");
    EXPECT_EQ(block.gauge()->value(), 0);
    // In order on one block: a value outside 0 to 100 keeps the last one.
    const struct
    {
        // The advised and mandatory intervals and the cards left before the advised cleaning are
        // what the printer reports; the other columns are what the block must make of them.
        int advised;
        int mandatory;
        int remaining;
        // The cards left before the mandatory cleaning are mandatory - advised + remaining: 1000 -
        // 800 + 50 gives 250, and 1000 - 900 - 100 gives 0.
        int beforeMandatory;
        // The expected values fit a percentage of the mandatory interval rounded up: 2 of 3 gives
        // 67 and 399 of 1000 gives 40. 1001 of 1000 would be 101, so the bar stays at 40; -10
        // gives -1 and keeps 20, while -5 gives 0 and is taken.
        int value;
        // The style follows the counters even when the bar keeps its old value. It is High from
        // 200 cards before the advised cleaning, Medium from 0 to 199, and Low once that count is
        // negative or no card is left before the mandatory one.
        const char* style;
    } steps[] = {
        {800, 1000, 50, 250, 25, "remainingCapacityMedium"},
        {800, 1000, 800, 1000, 100, "remainingCapacityHigh"},
        {3, 3, 2, 2, 67, "remainingCapacityMedium"},
        {800, 1000, 199, 399, 40, "remainingCapacityMedium"},
        {800, 1000, 200, 400, 40, "remainingCapacityHigh"},
        {800, 1000, 801, 1001, 40, "remainingCapacityHigh"},
        {800, 1000, -1, 199, 20, "remainingCapacityLow"},
        {800, 1000, -210, -10, 20, "remainingCapacityLow"},
        {800, 1000, -205, -5, 0, "remainingCapacityLow"},
        {800, 1000, 40, 240, 24, "remainingCapacityMedium"},
        {900, 1000, -100, 0, 0, "remainingCapacityLow"},
        // No mandatory interval: 0 and Low, never a division.
        {100, 0, 300, 200, 0, "remainingCapacityLow"},
    };
    for (const auto& s : steps) {
        // Names the step in each failure, including one raised inside readCounters().
        SCOPED_TRACE(::testing::Message() << s.advised << "/" << s.mandatory << "/" << s.remaining);
        setCounters(s.advised, s.mandatory, s.remaining);
        readCounters(block, s.remaining);
        EXPECT_EQ(block.cardsBeforeMandatoryCleaning(), s.beforeMandatory);
        EXPECT_EQ(block.gauge()->value(), s.value);
        EXPECT_EQ(block.gauge()->objectName().toStdString(), s.style);
        // The leading > makes the match cover the whole number: with 50 left, a label saying 250
        // cards would not pass.
        EXPECT_TRUE(
            block.cardCountLabel()->text().contains(QStringLiteral(">%1 cards</span>").arg(s.remaining)))
            << block.cardCountLabel()->text().toStdString();
    }
    EXPECT_EQ(block.regularCountLabel()->text(), "Number of cleanings performed: 7");
    EXPECT_EQ(block.advancedCountLabel()->text(), "Number of cleanings performed: 2");
    EXPECT_EQ(block.caption()->text(), "Next cleaning in");
}

TEST_F(CleaningWidgetTest, TheWarrantyRowSaysWhetherTheCycleKeepsTheWarranty)
{
    DeviceHandler& handler = handlerOf(hometest::kCorvel2);
    CleaningWidget block(handler, false, nullptr);
    // The icons are compared as images, pixel by pixel, because QPixmap has no comparison of its
    // own.
    EXPECT_EQ(block.warrantyIcon()->pixmap().toImage(), block.redError().toImage())
        << "red until counters arrive";
    // 750 is the count of the printer's default profile; no counters have been set in this test
    // yet.
    readCounters(block, 750);
    ASSERT_TRUE(block.warrantyRespected());
    EXPECT_EQ(block.warrantyIcon()->pixmap().toImage(), block.greenTick().toImage());
    EXPECT_EQ(block.warrantyText()->text(),
              "Cleaning cycle respected and in accordance with the manufacturer's warranty");

    ASSERT_TRUE(printer().raiseFlag("INF_CLEAN_OUTWARRANTY"));
    // The count moves from 750 to 700 so that readCounters() can tell the new answer, which also
    // brings the warranty flag raised above, from the previous one.
    setCounters(1000, 5000, 700);
    readCounters(block, 700);
    EXPECT_FALSE(block.warrantyRespected());
    EXPECT_EQ(block.warrantyIcon()->pixmap().toImage(), block.redError().toImage());
    EXPECT_EQ(block.warrantyText()->text(),
              "Cleaning cycle not respected and not in accordance with the manufacturer's warranty");
}

TEST_F(CleaningWidgetTest, APrinterWithoutAdvancedCleaningShowsTheTotalOfCardsPrinted)
{
    DeviceHandler& handler = handlerOf(hometest::kHolma);
    // The rest of the test only makes sense for such a model, so a change in the model's features
    // stops it here.
    ASSERT_FALSE(handler.hasAdvancedCleaning());
    CleaningWidget block(handler, false, nullptr);
    // Parts that the model does not need are not created at all: their accessors return null, and
    // callers have to check before using them.
    EXPECT_EQ(block.gauge(), nullptr);
    EXPECT_EQ(block.warrantyIcon(), nullptr);
    EXPECT_EQ(block.advancedButton(), nullptr);
    EXPECT_EQ(block.advancedCountLabel(), nullptr);
    EXPECT_EQ(block.caption()->text(), "Total cards printed:");
    // The total starts at -1, which marks it as not yet read, since 0 would be a possible total.
    EXPECT_TRUE(block.cardCountLabel()->text().contains(">-1</span>")) << "before the counters";
    emit block.AskCleanInfos();
    ASSERT_TRUE(waitFor([&] { return block.totalCards() == 123456; })) << block.totalCards();
    EXPECT_TRUE(block.cardCountLabel()->text().contains(">123456</span>"))
        << block.cardCountLabel()->text().toStdString();
}

TEST_F(CleaningWidgetTest, TheCleaningWarningTakesItsRangeFirstThenItsValue)
{
    DeviceHandler& handler = handlerOf(hometest::kHolma);
    // Declared before the block, so it is destroyed after it. In the other order the parent would
    // delete a child that lives on the stack.
    QWidget tool;
    CleaningWidget block(handler, true, &tool);
    ASSERT_NE(block.warningBox(), nullptr);
    QList<int> sent;
    // Collects what the block would write to the printer; the list must stay empty while values
    // only come in.
    QObject::connect(&block, &ConnectedQWidget::SetCleanWarn,
                     [&](const NuvVariant& v) { sent.append(v.toInt()); });
    CleanWarnSettingInfos warning;
    // The range and the default stay the same for all deliveries; only _value changes in the loop.
    warning._defaultKnown = true;
    warning._valueKnown = true;
    warning._minValue = 100;
    warning._maxValue = 5000;
    warning._defaultValue = 1000;
    const struct
    {
        // The first 500 shows the default 1000, and only the second one shows 500 and checks the
        // box. 0 and -3 mean no warning: they uncheck the box but leave 500 in the field. 4200
        // then checks it again.
        int value;
        int shown;
        int minimum;
        bool checked;
    } deliveries[] = {
        {500, 1000, 100, false}, // the first: range and default, unchecked
        {500, 500, 100, true},   {0, 500, 100, false}, {-3, 500, 100, false}, {4200, 4200, 100, true},
    };
    for (const auto& d : deliveries) {
        warning._value = d.value;
        // Called directly and without waiting in between, so the deliveries arrive in the order of
        // the table.
        block.GetCleanWarn(warning);
        EXPECT_EQ(block.warningCount()->value(), d.shown) << d.value;
        EXPECT_EQ(block.warningCount()->minimum(), d.minimum);
        // The range has to be in place before the value, because a QSpinBox clamps what it is
        // given: with its initial maximum of 99, the default 1000 would become 99.
        EXPECT_EQ(block.warningCount()->maximum(), 5000);
        EXPECT_EQ(block.warningBox()->isChecked(), d.checked) << d.value;
    }
    EXPECT_TRUE(sent.isEmpty()) << "a delivery sends nothing back";
}

TEST_F(CleaningWidgetTest, ACheckedWarningIsWrittenToThePrinter)
{
    // The printer holds no warning: the handler's own reads of the setting
    // may also reach the block, before or after the test's ask, and none of
    // them changes what the first one showed.
    printer().update([](nuvemu::PrinterState& s) { s.settings.cleanWarning = "0"; });
    DeviceHandler& handler = handlerOf(hometest::kHolma);
    QWidget tool;
    CleaningWidget block(handler, true, &tool);
    QList<int> sent;
    QObject::connect(&block, &ConnectedQWidget::SetCleanWarn,
                     [&](const NuvVariant& v) { sent.append(v.toInt()); });
    emit block.AskCleanWarn();
    // The first answer sets the setting's range and default, unchecked.
    ASSERT_TRUE(waitFor([&] { return block.warningCount()->maximum() == 500; }));
    EXPECT_EQ(block.warningCount()->value(), 300);
    EXPECT_FALSE(block.warningBox()->isChecked());
    EXPECT_TRUE(sent.isEmpty());

    // Checking the box sends the number shown at that moment, here the default 300.
    block.warningBox()->setChecked(true);
    EXPECT_EQ(sent, (QList<int>{300}));
    // The signal is emitted at once, but the write reaches the printer later, so its state has to
    // be waited for.
    ASSERT_TRUE(waitFor([] { return printer().state().settings.cleanWarning == "300"; }))
        << printer().state().settings.cleanWarning;
    emit block.AskCleanWarn();
    ASSERT_TRUE(
        waitFor([&] { return block.warningBox()->isChecked() && block.warningCount()->value() == 300; }));

    block.warningBox()->setChecked(false);
    // While the box is unchecked, a change of the number sends 0 again and not the number.
    // Unchecking, 120 and 130 thus make the three zeros expected below.
    block.warningCount()->setValue(120);
    block.warningCount()->setValue(130);
    EXPECT_EQ(sent, (QList<int>{300, 0, 0, 0}));
    ASSERT_TRUE(waitFor([] { return printer().state().settings.cleanWarning == "0"; }));
}

TEST_F(CleaningWidgetTest, OnlyABadgePrintersBlockWithAParentHasTheWarning)
{
    QWidget tool;
    const struct
    {
        const char* name;
        hometest::Model model;
        bool parent;
        bool warning;
    } cases[] = {
        {"badge printer, help page tool", hometest::kHolma, true, true},
        {"badge printer, information dialog", hometest::kHolma, false, false},
        {"not a badge printer", hometest::kCorvel2, true, false},
    };
    for (const auto& c : cases) {
        // The flag and the parent widget are switched together, as in the two places that the case
        // names mention.
        CleaningWidget block(handlerOf(c.model), c.parent, c.parent ? &tool : nullptr);
        EXPECT_EQ(block.warningBox() != nullptr, c.warning) << c.name;
        EXPECT_EQ(block.warningCount() != nullptr, c.warning) << c.name;
        block.setParent(nullptr);
    }
}

TEST_F(CleaningWidgetTest, TheVideoLinksFollowTheModelAndTheLanguage)
{
    CleaningWidget block(handlerOf(hometest::kCorvel2), false, nullptr);
    ASSERT_NE(block.regularVideo(), nullptr);
    ASSERT_NE(block.advancedVideo(), nullptr);
    // The regular video has number 900 and the advanced one 901; the ending is the language's
    // three-letter code, ENG here and FRE after the change.
    EXPECT_TRUE(block.regularVideo()->text().contains("http://help.nuvara.com/CRV2-900-ENG"))
        << block.regularVideo()->text().toStdString();
    EXPECT_TRUE(block.regularVideo()->text().contains(">View the cleaning assistance video<"));
    EXPECT_TRUE(block.advancedVideo()->text().contains("http://help.nuvara.com/CRV2-901-ENG"));
    EXPECT_EQ(block.regularVideo()->textFormat(), Qt::RichText);
    EXPECT_TRUE(block.regularVideo()->openExternalLinks());

    // The link's language comes from the stored setting, so it is written before the event that
    // makes the block rebuild its links.
    NuvManagerSettings::setStringValue(NuvManagerSettings::Language, QStringLiteral("fr"));
    QEvent change(QEvent::LanguageChange);
    // sendEvent() returns only after the block has handled the event, so the new links can be
    // checked without waiting.
    QCoreApplication::sendEvent(&block, &change);
    EXPECT_TRUE(block.regularVideo()->text().contains("http://help.nuvara.com/CRV2-900-FRE"))
        << block.regularVideo()->text().toStdString();
    EXPECT_TRUE(block.advancedVideo()->text().contains("http://help.nuvara.com/CRV2-901-FRE"));

    // A model without video links gets no labels at all, rather than empty ones.
    CleaningWidget noLinks(handlerOf({static_cast<nuvara_model_e>(51), "Nuvara QTX200"}), false, nullptr);
    EXPECT_EQ(noLinks.regularVideo(), nullptr);
    EXPECT_EQ(noLinks.advancedVideo(), nullptr);
}

TEST_F(CleaningWidgetTest, TheLaminatorPartFollowsTheFirstLaminator)
{
    usePrinter("laminator");
    DeviceHandler& handler = handlerOf(hometest::kCorvel2);
    QWidget holder;
    auto* block = new CleaningWidget(handler, false, &holder);
    // isHidden() gives the part's own state. isVisible() would be false throughout, because the
    // holder is never shown.
    EXPECT_TRUE(block->laminatorLine()->isHidden());
    EXPECT_TRUE(block->laminatorCleaning()->isHidden());
    emit block->AskDeviceInfos();
    ASSERT_TRUE(waitFor([&] { return !block->laminatorCleaning()->isHidden(); }));
    EXPECT_FALSE(block->laminatorLine()->isHidden());

    // The part must also disappear again: the next device information without a laminator hides
    // both the line and the block.
    ASSERT_TRUE(printer().clearFlag("CFG_LAMINATOR"));
    emit block->AskDeviceInfos();
    ASSERT_TRUE(waitFor([&] { return block->laminatorCleaning()->isHidden(); }));
    EXPECT_TRUE(block->laminatorLine()->isHidden());
}

TEST_F(CleaningWidgetTest, EachButtonAsksForItsWizardAndThenTellsTheHolder)
{
    CleaningWidget block(handlerOf(hometest::kCorvel2), false, nullptr);
    QList<qsizetype> askedAtSignal;
    // Notes how many requests exist when the signal arrives. The sizes 1, 2 and 3 show that each
    // request is recorded before the holder is told, so a holder may close the block in response.
    QObject::connect(&block, &CleaningWidget::aButtonWizardClicked,
                     [&] { askedAtSignal.append(WizardManager::requests().size()); });
    block.regularButton()->click();
    block.advancedButton()->click();
    // The laminator part is still hidden here, but click() works on any enabled button, shown or
    // not.
    block.laminatorCleaning()->button()->click();
    // The numbers are the regular, advanced and lamination module wizards in click order. SetUp()
    // emptied the list, so nothing from earlier tests precedes them.
    EXPECT_EQ(WizardManager::requests(), (QList<int>{4, 2, 10}));
    EXPECT_EQ(askedAtSignal, (QList<qsizetype>{1, 2, 3}));
}

} // namespace
