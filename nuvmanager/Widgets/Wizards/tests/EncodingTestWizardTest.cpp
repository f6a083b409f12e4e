// The smart-card encoder test wizard on real device handlers of the emulated
// printer: its pages and English texts, the encoder list of this platform's
// reader access (a blank entry, nothing to choose) and of three readers of
// the test double, the selection rules, the test plans entry by entry, and
// the runs that "Start tests" sends to the printer ("Sis" or "Sic", "Sib"
// and the station again between two tests, "Sce" after each card) with the
// counts they come back with. The one-second wait of each test goes by on
// the manager's clock.
#include "EncodingTestWizard.h"
#include "DeviceHandlerCorvel2.h"
#include "EmulatedPrinters.h"
#include "GlobalTranslator.h"
#include "PCSCTesting.h"
#include "PreparePrinter.h"
#include "WizardManager.h"

#include "InfosClasses.h"
#include "NuvComboBox.h"
#include "NuvQSpinBox.h"

#include <nuvcommon/WindowedDialog.h>
#include <nuvemu/StatusFlags.h>
#include <nuvemu/StatusWords.h>
#include <nuvtest/LogCapture.h>
#include <nuvtest/ManualClock.h>
#include <nuvtest/SmartCardReaders.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cctype>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

const std::vector<std::string> kReaders{"Reader A 00", "Reader B 01", "Reader C 02"};

class EncodingTestWizardTest : public hometest::EmulatedPrinters
{
protected:
    void SetUp() override
    {
        EmulatedPrinters::SetUp();
        GlobalTranslator::changeLanguage(LangEnglish, true);
        printer().loadCards(20, 0);
        printer().clearRecord();
    }

    static EncodSelection* selection(const EncodingTestWizard& wizard)
    {
        return static_cast<EncodSelection*>(wizard.pages().at(2));
    }
    static PCSCTesting* testing(const EncodingTestWizard& wizard)
    {
        return static_cast<PCSCTesting*>(wizard.pages().at(3));
    }

    // From the first page to the selection page (the printer answered).
    void toSelection(EncodingTestWizard& wizard)
    {
        wizard.reinitWizard();
        ASSERT_TRUE(wizard.nextButton()->isEnabled()) << "the preparation page lets the operator on at once";
        wizard.onNextPressed();
        ASSERT_TRUE(waitFor([&] { return wizard.nextButton()->isEnabled(); })) << "the printer answered";
        wizard.onNextPressed();
        ASSERT_EQ(wizard.currentPage(), selection(wizard));
    }

    // From the first page to the testing page, reader `reader` (from 1) and
    // the card type chosen.
    void toTesting(EncodingTestWizard& wizard, int reader, int cardType)
    {
        ASSERT_NO_FATAL_FAILURE(toSelection(wizard));
        EncodSelection* step = selection(wizard);
        step->encoderBox()->setCurrentIndex(reader);
        (cardType == PCSCTesting::kContactCard ? step->contactButton() : step->contactlessButton())
            ->setChecked(true);
        ASSERT_TRUE(wizard.nextButton()->isEnabled());
        wizard.onNextPressed();
        ASSERT_EQ(wizard.currentPage(), testing(wizard));
    }

    // The card moves the printer received.
    static Strings cardMoves()
    {
        Strings moves;
        for (const std::string& command : printer().commands()) {
            if (command == "Sis" || command == "Sic" || command == "Sib" || command == "Sce") {
                moves.push_back(command);
            }
        }
        return moves;
    }

    // The moves of `cards` cards of `tests` tests each into `station`.
    static Strings movesOf(int cards, int tests, const std::string& station)
    {
        Strings moves;
        for (int card = 0; card < cards; ++card) {
            moves.push_back(station);
            for (int test = 1; test < tests; ++test) {
                moves.insert(moves.end(), {"Sib", station});
            }
            moves.push_back("Sce");
        }
        return moves;
    }

    static std::vector<bool> doneValues(const QSignalSpy& spy)
    {
        std::vector<bool> values;
        for (const QList<QVariant>& arguments : spy) {
            values.push_back(arguments.at(0).toBool());
        }
        return values;
    }

    nuvtest::ManualClock clock_;
};

TEST_F(EncodingTestWizardTest, PagesAndTheirEnglishTexts)
{
    EncodingTestWizard wizard(handlerOf(hometest::kCorvel2));
    EXPECT_EQ(wizard.getWizardName(), "EncodingTestWizard");
    EXPECT_EQ(wizard.titleLabel()->text(), "Start PC/SC encoder control wizard");
    EXPECT_EQ(wizard.subtitleLabel()->text(), "");
    ASSERT_EQ(wizard.pages().size(), 4);
    const char* const titles[] = {"Preparing the printer", "Preparing the printer",
                                  "Selecting encoder and card type to check", "PC/SC testing"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(wizard.pages().at(i)->titleLabel()->text(), titles[i]) << i;
    }
    EXPECT_NE(qobject_cast<PrepareEncodTest*>(wizard.pages().at(0)), nullptr);
    EXPECT_NE(qobject_cast<PreparePrinter*>(wizard.pages().at(1)), nullptr);

    auto* prepare = static_cast<PrepareEncodTest*>(wizard.pages().at(0));
    const char* const preparation[] = {
        "The PC/SC encoder checking wizard lets you carry out a basic check on the operation of a PC/SC "
        "encoder in the printer by reading the ATR code.",
        "Before you start, please make sure that:",
        "1. The PC/SC driver for the encoder is correctly installed on your computer",
        "2. Your test cards are compatible with the encoder",
    };
    ASSERT_EQ(prepare->labels().size(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(prepare->labels().at(i)->text(), preparation[i]) << i;
        EXPECT_TRUE(prepare->labels().at(i)->wordWrap()) << i;
    }
    EXPECT_EQ(prepare->messageType(), GenericWizardStep::InfoMessage);
    const auto messageOf = [](const GenericWizardStep* step) {
        QString text;
        for (const QLabel* label : step->messageArea()->findChildren<QLabel*>("wizardMessageLabel")) {
            if (!label->isHidden()) {
                text = label->text();
            }
        }
        return text;
    };
    EXPECT_EQ(messageOf(prepare), "Only encoders connected via USB can be tested.");

    EncodSelection* select = selection(wizard);
    EXPECT_EQ(select->contactButton()->text(), "Contact smart card");
    EXPECT_EQ(select->contactlessButton()->text(), "Contactless smart card (RFID)");
    EXPECT_EQ(select->contactButton()->property("cardType").toInt(), 0);
    EXPECT_EQ(select->contactlessButton()->property("cardType").toInt(), 1);
    EXPECT_EQ(select->refreshButton()->objectName(), "refreshButton");
    EXPECT_EQ(select->refreshButton()->text(), "");
    // The style sheet draws its picture: an icon of its own would be drawn
    // over that one.
    EXPECT_TRUE(select->refreshButton()->icon().isNull());
    EXPECT_TRUE(select->cardTypeBox()->isFlat());
    EXPECT_EQ(select->cardTypeBox()->styleSheet(), "border:0;");
    QStringList captions;
    for (const QLabel* label : select->findChildren<QLabel*>()) {
        captions << label->text();
    }
    EXPECT_TRUE(captions.contains("Select the encoder you want to check:"));
    EXPECT_TRUE(captions.contains("Select the type of card to check:"));

    PCSCTesting* test = testing(wizard);
    EXPECT_EQ(test->startButton()->text(), "Start tests");
    EXPECT_EQ(test->startButton()->objectName(), "settingButton");
    EXPECT_EQ(test->choiceBox()->objectName(), "pcscTestGroupBox");
    EXPECT_TRUE(test->choiceBox()->isFlat());
    EXPECT_TRUE(test->readsOkField()->isReadOnly());
    EXPECT_TRUE(test->readsFailedField()->isReadOnly());
    EXPECT_EQ(messageOf(test), "Make sure you have loaded a sufficient number of cards into the printer.");
    QStringList texts;
    for (const QLabel* label : test->findChildren<QLabel*>()) {
        texts << label->text();
    }
    for (const char* text : {"Select the type of test desired", "Result", "Number of reads OK",
                             "Number of reads failed", "test(s) on", "card(s)"}) {
        EXPECT_TRUE(texts.contains(text)) << text;
    }
    const auto* subtitle = test->findChild<QLabel*>("wizardSubTitle");
    ASSERT_NE(subtitle, nullptr);
    EXPECT_EQ(subtitle->text(), "Result");
    EXPECT_EQ(test->cards(), 0) << "no plan before the step is entered";
    EXPECT_EQ(test->testsPerCard(), 0);
}

// This platform's reader access finds no reader: the list holds its blank
// entry only, the card type cannot be chosen, and the operator never gets
// past the selection.
TEST_F(EncodingTestWizardTest, WithoutAReaderTheSelectionNeverCompletes)
{
    EncodingTestWizard wizard(handlerOf(hometest::kCorvel2));
    EncodSelection* step = selection(wizard);
    QSignalSpy done(step, &GenericWizardStep::allActionsDone);
    ASSERT_NO_FATAL_FAILURE(toSelection(wizard));
    ASSERT_EQ(step->encoderBox()->count(), 1);
    EXPECT_EQ(step->encoderBox()->itemText(0), "");
    EXPECT_TRUE(step->encoders().isEmpty());
    EXPECT_FALSE(step->cardTypeBox()->isEnabled());
    EXPECT_FALSE(wizard.nextButton()->isEnabled());

    // Neither a card type (set from the program: the operator cannot) nor a
    // refresh changes that.
    step->contactButton()->setChecked(true);
    EXPECT_FALSE(wizard.nextButton()->isEnabled());
    step->refreshButton()->click();
    EXPECT_EQ(step->encoderBox()->count(), 1);
    EXPECT_FALSE(step->cardTypeBox()->isEnabled());
    step->encoderBox()->setCurrentIndex(0);
    EXPECT_FALSE(wizard.nextButton()->isEnabled());
    wizard.onBackPressed();
    wizard.onNextPressed();
    ASSERT_EQ(wizard.currentPage(), step);
    EXPECT_FALSE(wizard.nextButton()->isEnabled());
    for (const bool value : doneValues(done)) {
        EXPECT_FALSE(value) << "the selection never reported itself complete";
    }
    EXPECT_FALSE(done.isEmpty());
}

// Three readers of the double: the blank entry, then the readers in the
// order of the reader access; a reader and a card type let the operator on.
TEST_F(EncodingTestWizardTest, ThreeReadersAndTheSelectionRules)
{
    nuvtest::SmartCardReaders readers(kReaders);
    QTemporaryDir logs;
    const nuvtest::LogCapture capture(logs.filePath("log.txt").toStdString(), Poco::Message::PRIO_TRACE, "%t",
                                      Poco::Message::PRIO_TRACE);
    EncodingTestWizard wizard(handlerOf(hometest::kCorvel2));
    EncodSelection* step = selection(wizard);
    EXPECT_NE(capture.text().find("refreshEncoders encodersList=Reader A 00;Reader B 01;Reader C 02"),
              std::string::npos)
        << capture.text();
    ASSERT_NO_FATAL_FAILURE(toSelection(wizard));
    ASSERT_EQ(step->encoderBox()->count(), 4);
    const char* const entries[] = {"", "Reader A 00", "Reader B 01", "Reader C 02"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(step->encoderBox()->itemText(i), entries[i]) << i;
    }
    EXPECT_EQ(step->encoderBox()->currentIndex(), 0);
    EXPECT_FALSE(step->cardTypeBox()->isEnabled());
    EXPECT_FALSE(step->contactButton()->isChecked());
    EXPECT_FALSE(step->contactlessButton()->isChecked());

    PCSCTesting* test = testing(wizard);
    const struct
    {
        const char* name;
        int index;            // the encoder entry made current, -1 none
        QRadioButton* button; // checked, null none
        bool groupEnabled;
        bool next;
        const char* encoder;
        int cardType;
    } steps[] = {
        {"a reader", 2, nullptr, true, false, "Reader B 01", 0},
        {"and a card type", -1, step->contactlessButton(), true, true, "Reader B 01", 1},
        {"the other card type", -1, step->contactButton(), true, true, "Reader B 01", 0},
        {"the blank entry again", 0, nullptr, false, false, "", 0},
        {"a reader again, the card type still checked", 3, nullptr, true, true, "Reader C 02", 0},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        if (s.index >= 0) {
            step->encoderBox()->setCurrentIndex(s.index);
        }
        if (s.button != nullptr) {
            s.button->setChecked(true);
        }
        EXPECT_EQ(step->cardTypeBox()->isEnabled(), s.groupEnabled);
        EXPECT_EQ(wizard.nextButton()->isEnabled(), s.next);
        EXPECT_EQ(test->encoderName(), s.encoder);
        EXPECT_EQ(test->cardType(), s.cardType);
    }

    // Coming back to the step: complete at once with a reader and a card
    // type; incomplete with the blank entry, the card type still checked.
    wizard.onBackPressed();
    wizard.onNextPressed();
    ASSERT_EQ(wizard.currentPage(), step);
    EXPECT_TRUE(wizard.nextButton()->isEnabled());
    step->encoderBox()->setCurrentIndex(0);
    wizard.onBackPressed();
    wizard.onNextPressed();
    ASSERT_EQ(wizard.currentPage(), step);
    EXPECT_TRUE(step->contactButton()->isChecked());
    EXPECT_FALSE(wizard.nextButton()->isEnabled());

    // A refresh lists the readers again from the blank entry; while the
    // list is emptied (no entry at all) no reader counts as chosen, so the
    // step never reports itself complete on the way.
    step->encoderBox()->setCurrentIndex(1);
    EXPECT_TRUE(wizard.nextButton()->isEnabled());
    QSignalSpy done(step, &GenericWizardStep::allActionsDone);
    step->refreshButton()->click();
    ASSERT_FALSE(done.isEmpty());
    for (const bool value : doneValues(done)) {
        EXPECT_FALSE(value);
    }
    EXPECT_EQ(test->encoderName(), "");
    EXPECT_EQ(step->encoderBox()->count(), 4);
    EXPECT_EQ(step->encoderBox()->currentIndex(), 0);
    EXPECT_FALSE(step->encoderChosen());
    EXPECT_FALSE(wizard.nextButton()->isEnabled());
}

// The plans of the testing step, entry by entry: each choice writes its
// pair; the custom one reads the spin boxes (1 to 99, 10 at first).
TEST_F(EncodingTestWizardTest, TheTestPlanChoices)
{
    const struct
    {
        PCSCTesting::TestChoice choice;
        const char* text;
        int cards;
        int tests;
    } choices[] = {
        {PCSCTesting::OneTestOneCard, "1 test on 1 card", 1, 1},
        {PCSCTesting::OneTestTenCards, "1 test on 10 cards", 10, 1},
        {PCSCTesting::TenTestsOneCard, "10 tests on 1 card", 1, 10},
        {PCSCTesting::CustomTests, "", 10, 10},
    };
    PCSCTesting step(handlerOf(hometest::kCorvel2));
    for (NuvQSpinBox* spin : {step.testsSpinBox(), step.cardsSpinBox()}) {
        EXPECT_EQ(spin->minimum(), 1);
        EXPECT_EQ(spin->maximum(), 99);
        EXPECT_EQ(spin->value(), 10);
        spin->setValue(0);
        EXPECT_EQ(spin->value(), 1);
        spin->setValue(100);
        EXPECT_EQ(spin->value(), 99);
        spin->setValue(10);
    }
    // Checked in the reverse order, so that each becomes checked.
    for (auto it = std::rbegin(choices); it != std::rend(choices); ++it) {
        SCOPED_TRACE(it->text);
        QRadioButton* button = step.choice(it->choice);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), it->text);
        button->setChecked(true);
        EXPECT_EQ(step.cards(), it->cards);
        EXPECT_EQ(step.testsPerCard(), it->tests);
    }
    // Unchecking writes nothing: the custom values read at its check stay
    // when another choice is checked and unchecked again.
    step.testsSpinBox()->setValue(3);
    step.cardsSpinBox()->setValue(2);
    step.choice(PCSCTesting::CustomTests)->setChecked(true);
    EXPECT_EQ(step.cards(), 2);
    EXPECT_EQ(step.testsPerCard(), 3);

    // Entering the step comes back to the first choice.
    step.setAsCurrentPage(true);
    EXPECT_TRUE(step.choice(PCSCTesting::OneTestOneCard)->isChecked());
    EXPECT_EQ(step.cards(), 1);
    EXPECT_EQ(step.testsPerCard(), 1);
}

// The custom plan's button has no text: its spin box stands where the texts
// of the choices above start, not against the button's round box.
TEST_F(EncodingTestWizardTest, TheCustomPlanLinesUpWithTheChoicesAbove)
{
    PCSCTesting step(handlerOf(hometest::kCorvel2));
    step.resize(800, 500);
    step.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&step));
    QGroupBox* box = step.choiceBox();
    QRadioButton* above = step.choice(PCSCTesting::OneTestOneCard);
    QStyleOptionButton option;
    option.initFrom(above);
    const int textStart =
        above->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, above).left();
    ASSERT_GT(textStart, 0);
    EXPECT_EQ(step.testsSpinBox()->mapTo(box, QPoint(0, 0)).x(), above->mapTo(box, QPoint(textStart, 0)).x());
}

// "Start tests" runs the plan on the printer: the moves of each card, one
// reader check per test with the encoder's name, the two counts shown.
// A case each, so that the runs go side by side.
struct RunCase
{
    const char* name;
    int cardType;
    std::optional<PCSCTesting::TestChoice> choice; // none: the entry's choice
    int testsSpin;
    int cardsSpin;
    int cards;
    int tests;
    std::set<int> failing; // reader connections that open no card
    const char* readsOk;
    const char* readsFailed;
};

const RunCase kRunCases[] = {
    {"an immediate start", PCSCTesting::kContactCard, std::nullopt, 0, 0, 1, 1, {}, "1", "0"},
    // The spin boxes changed after the custom choice was checked.
    {"3 tests on 2 cards", PCSCTesting::kContactCard, PCSCTesting::CustomTests, 3, 2, 2, 3, {2, 5}, "4", "2"},
    {"10 tests on 1 contactless card",
     PCSCTesting::kContactlessCard,
     PCSCTesting::TenTestsOneCard,
     0,
     0,
     1,
     10,
     {1, 3, 5, 7, 9, 10},
     "4",
     "6"},
    {"1 test on 10 cards",
     PCSCTesting::kContactCard,
     PCSCTesting::OneTestTenCards,
     0,
     0,
     10,
     1,
     {10},
     "9",
     "1"},
};

class EncodingTestWizardRunTest : public EncodingTestWizardTest,
                                  public testing::WithParamInterface<std::size_t>
{
};

TEST_P(EncodingTestWizardRunTest, RunsOfThePlanAndCardType)
{
    const RunCase& c = kRunCases[GetParam()];
    SCOPED_TRACE(c.name);
    nuvtest::SmartCardReaders readers(kReaders);
    for (const int number : c.failing) {
        readers.failConnection(number);
    }
    EncodingTestWizard wizard(handlerOf(hometest::kCorvel2));
    ASSERT_NO_FATAL_FAILURE(toTesting(wizard, 2, c.cardType));
    PCSCTesting* step = testing(wizard);
    EXPECT_TRUE(step->choice(PCSCTesting::OneTestOneCard)->isChecked());
    EXPECT_FALSE(wizard.finishButton()->isEnabled());
    if (c.choice) {
        step->choice(*c.choice)->setChecked(true);
    }
    if (c.testsSpin > 0) {
        step->testsSpinBox()->setValue(c.testsSpin);
        step->cardsSpinBox()->setValue(c.cardsSpin);
    }
    std::vector<GenericInfos::InfosType> sent;
    int readerCards = 0;
    int readerTests = 0;
    const auto record = [&](auto* command) {
        sent.push_back(command->getInfosType());
        readerCards = command->_cycles;
        readerTests = command->_attempts;
        EXPECT_EQ(command->_readerName, "Reader B 01");
    };
    QObject::connect(step, &PCSCTesting::playContactScenario, record);
    QObject::connect(step, &PCSCTesting::playCTLessScenario, record);
    printer().clearRecord();
    step->startButton()->click();
    ASSERT_NE(step->progressDialog(), nullptr);
    EXPECT_TRUE(step->progressDialog()->isModal());
    EXPECT_EQ(step->progressDialog()->findChild<QPushButton*>("exitButton"), nullptr) << "no Cancel";
    EXPECT_TRUE(wizard.finishButton()->isEnabled()) << "done once the test started";
    ASSERT_TRUE(waitFor([&] { return step->progressDialog() == nullptr; }));

    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front(), c.cardType == PCSCTesting::kContactCard
                                ? GenericInfos::IT_SendCommandSmartScenario
                                : GenericInfos::IT_SendCommandCTLessScenario);
    EXPECT_EQ(readerCards, c.cards);
    EXPECT_EQ(readerTests, c.tests);
    EXPECT_EQ(cardMoves(),
              movesOf(c.cards, c.tests, c.cardType == PCSCTesting::kContactCard ? "Sis" : "Sic"));
    EXPECT_EQ(readers.connections(), Strings(std::size_t(c.cards * c.tests), "Reader B 01"));
    EXPECT_EQ(step->readsOkField()->text(), c.readsOk);
    EXPECT_EQ(step->readsFailedField()->text(), c.readsFailed);

    // Every visit starts again from one test on one card, no result.
    wizard.onBackPressed();
    wizard.onNextPressed();
    EXPECT_TRUE(step->choice(PCSCTesting::OneTestOneCard)->isChecked());
    EXPECT_EQ(step->cards(), 1);
    EXPECT_EQ(step->testsPerCard(), 1);
    EXPECT_EQ(step->readsOkField()->text(), "");
    EXPECT_EQ(step->readsFailedField()->text(), "");
    releaseHandlers();
}

INSTANTIATE_TEST_SUITE_P(EachPlan, EncodingTestWizardRunTest,
                         testing::Range<std::size_t>(0, std::size(kRunCases)),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             std::string name;
                             for (const char* at = kRunCases[info.param].name; *at != '\0'; ++at) {
                                 if (std::isalnum(static_cast<unsigned char>(*at)) != 0) {
                                     name += *at;
                                 }
                             }
                             return name;
                         });

// A run the printer ends early (an eject refused) or that cannot reach the
// printer still comes back: the busy dialog closes on the counts reached.
TEST_F(EncodingTestWizardTest, ARunThatStopsEarlyShowsTheCountsReached)
{
    const struct
    {
        const char* name;
        bool refuseEject;
        bool powered;
        Strings moves;
        const char* readsOk;
    } cases[] = {
        {"eject refused", true, true, {"Sis", "Sib", "Sis", "Sib", "Sis", "Sce", "Sce", "Sce"}, "3"},
        {"printer switched off", false, false, {}, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        usePrinter("default");
        nuvtest::SmartCardReaders readers(kReaders);
        EncodingTestWizard wizard(handlerOf(hometest::kCorvel2));
        ASSERT_NO_FATAL_FAILURE(toTesting(wizard, 1, PCSCTesting::kContactCard));
        PCSCTesting* step = testing(wizard);
        step->choice(PCSCTesting::CustomTests)->setChecked(true);
        step->testsSpinBox()->setValue(3);
        step->cardsSpinBox()->setValue(2);
        if (c.refuseEject) {
            printer().setReply("Sce", "ERR");
        }
        printer().setPowered(c.powered);
        printer().clearRecord();
        step->startButton()->click();
        ASSERT_NE(step->progressDialog(), nullptr);
        ASSERT_TRUE(waitFor([&] { return step->progressDialog() == nullptr; }));
        EXPECT_EQ(cardMoves(), c.moves);
        EXPECT_EQ(step->readsOkField()->text(), c.readsOk);
        EXPECT_EQ(step->readsFailedField()->text(), "0");
        printer().setPowered(true);
        releaseHandlers();
    }
}

// "Start tests" follows the feeder from the second status on; the first
// status after the step is built leaves it as it is.
TEST_F(EncodingTestWizardTest, StartFollowsTheFeederFromTheSecondStatus)
{
    PCSCTesting step(handlerOf(hometest::kCorvel2));
    ASSERT_TRUE(step.startButton()->isEnabled());
    StatusInfos empty;
    empty._majorState = 1;
    empty._statusValid = true;
    nuvemu::StatusWords words;
    nuvemu::StatusFlags::find(nuvemu::StatusFlags::kFeederEmpty)->set(words, true);
    empty._status = {words.cfg,   words.inf,   words.war,   words.err, words.ex[0],
                     words.ex[1], words.ex[2], words.ex[3], 0};
    ASSERT_TRUE(empty.isFeederEmpty());
    // Handed to the step alone, before any status of the printer reached it.
    step.GetStatusInfos(empty);
    EXPECT_TRUE(step.startButton()->isEnabled()) << "the first status only marks the binding taken";

    // The printer's own statuses from now on.
    ASSERT_TRUE(printer().raiseFlag(nuvemu::StatusFlags::kFeederEmpty));
    emit step.AskStatusInfos();
    EXPECT_TRUE(waitFor([&] { return !step.startButton()->isEnabled(); }));
    ASSERT_TRUE(printer().clearFlag(nuvemu::StatusFlags::kFeederEmpty));
    emit step.AskStatusInfos();
    EXPECT_TRUE(waitFor([&] { return step.startButton()->isEnabled(); }));
}

// A Corvel 2 without the contact scenario's command handler.
class WithoutContactScenario : public DeviceHandlerCorvel2
{
public:
    using DeviceHandlerCorvel2::DeviceHandlerCorvel2;
    QList<GenericInfos::InfosType> getSupportedCommand() const override
    {
        QList<GenericInfos::InfosType> types = DeviceHandlerCorvel2::getSupportedCommand();
        types.removeAll(GenericInfos::IT_SendCommandSmartScenario);
        return types;
    }
};

// A scenario that no handler would take would never come back, and the busy
// dialog has no Cancel: nothing starts; the other card type still runs.
TEST_F(EncodingTestWizardTest, WithoutTheScenarioHandlerNothingStarts)
{
    DeviceOfflineInfos record;
    record._deviceID = QStringLiteral("P");
    record._name = record._deviceID;
    record._modelName = QString::fromLatin1(hometest::kCorvel2.name);
    record._model = hometest::kCorvel2.id;
    record._uri = QString::fromStdString(emu_->uri());
    record._link = 2;
    QMap<GenericInfos::InfosType, InfosHandler*> shared;
    WithoutContactScenario handler(record, false, shared, DeviceComStrategy::NuvManager);
    handler.init(record, shared, DeviceComStrategy::NuvManager);
    PCSCTesting step(handler);
    step.setAsCurrentPage(true);
    QSignalSpy done(&step, &GenericWizardStep::allActionsDone);
    step.setCardType(PCSCTesting::kContactCard);
    EXPECT_FALSE(step.playTestScenario(1, 1));
    step.startButton()->click();
    EXPECT_EQ(step.progressDialog(), nullptr);
    EXPECT_TRUE(done.isEmpty()) << "not reported done";

    step.setCardType(PCSCTesting::kContactlessCard);
    printer().clearRecord();
    step.startButton()->click();
    ASSERT_NE(step.progressDialog(), nullptr);
    ASSERT_TRUE(waitFor([&] { return step.progressDialog() == nullptr; }));
    EXPECT_EQ(cardMoves(), movesOf(1, 1, "Sic"));
    ASSERT_EQ(done.size(), 1);
    EXPECT_TRUE(done.at(0).at(0).toBool());
}

TEST_F(EncodingTestWizardTest, TheWizardAreaBuildsItForItsType)
{
    DeviceHandler& handler = handlerOf(hometest::kCorvel2);
    WizardManager area;
    area.addNewDeviceWidget(handler);
    area.activateWizard(WizardManager::EncoderTest);
    auto* wizard =
        qobject_cast<EncodingTestWizard*>(area.wizardOf(handler.getDeviceName(), WizardManager::EncoderTest));
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(area.stack()->currentWidget(), wizard);
    EXPECT_EQ(wizard->currentPage(), wizard->pages().first());
}

} // namespace
