// The laminate-only wizard on real device handlers of the emulated printer:
// the count offered by the cards left before the advised cleaning, a batch
// that sends "Si", "Se" per card as the spin box counts down, Cancel that
// stops after the card in progress, and a refused card that has the batch
// queued again (after the pause, on the manager's clock) at most three times
// before the printer's errors are cleared with "Scs".
#include "LaminateOnlyWizard.h"
#include "EmulatedPrinters.h"
#include "WizardKit.h"
#include "WizardManager.h"

#include "InfosClasses.h"

#include <nuvcommon/NuvProgressWidget.h>
#include <nuvcommon/WindowedDialog.h>
#include <nuvemu/StatusFlags.h>
#include <nuvtest/LogCapture.h>
#include <nuvtest/ManualClock.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

// Each test builds the wizard on a real device handler, enters the count page through countStep(),
// clicks Start and waits until laminating() is false. It then compares what the emulated printer
// recorded, filtered by batchCommands(), with the sequence built by cards(), so a wrong order or
// an extra card fails as well as a missing one.
class LaminateOnlyWizardTest : public hometest::EmulatedPrinters
{
protected:
    void SetUp() override
    {
        EmulatedPrinters::SetUp();
        printer().update([](nuvemu::PrinterState& s) { s.settings.wifiSsid = "nuvara-lab"; });
        printer().loadCards(20, 0);
        // Cleared last, so that batchCommands() reports nothing sent during the set-up.
        printer().clearRecord();
    }

    // Overwrites only the number after the key and leaves the other counters as they are. In
    // "rem_advised: 500\n" the key takes 13 characters and the newline is at 16, so 3 characters
    // are replaced. The key must already be in the text; its line may be the last one without a
    // newline, as replace() then stops at the end of the string.
    static void cardsBeforeCleaning(int cards)
    {
        printer().update([cards](nuvemu::PrinterState& s) {
            const std::string key = "rem_advised: ";
            const auto at = s.cleanCounters.find(key);
            const auto end = s.cleanCounters.find('\n', at);
            s.cleanCounters.replace(at + key.size(), end - at - key.size(), std::to_string(cards));
        });
    }

    // Keeps the order of sending but drops every other command, so that the status and settings
    // reads going on beside a batch do not disturb the comparison.
    static std::vector<std::string> batchCommands()
    {
        std::vector<std::string> sent;
        for (const std::string& command : printer().commands()) {
            if (command == "Si" || command == "Se" || command == "Scs") {
                sent.push_back(command);
            }
        }
        return sent;
    }

    // The expected record for whole cards: cards(2) is "Si", "Se", "Si", "Se". A refused eject
    // counts as a pair too, since its "Se" was sent.
    static std::vector<std::string> cards(int count)
    {
        std::vector<std::string> sent;
        for (int i = 0; i < count; ++i) {
            sent.insert(sent.end(), {"Si", "Se"});
        }
        return sent;
    }

    // The count step, current, with the count read and the start allowed.
    CardsNumberToLaminate* countStep(LaminateOnlyWizard& wizard, int count)
    {
        auto* step = static_cast<CardsNumberToLaminate*>(wizard.pages().at(1));
        wizard.reinitWizard();
        wizard.onNextPressed();
        EXPECT_EQ(wizard.currentPage(), step);
        // The maximum arrives with the printer's answer. Setting the count earlier would have the
        // spin box clamp it to the old maximum. The checks here are EXPECT, because gtest's ASSERT
        // macros need a function returning void.
        EXPECT_TRUE(waitFor([&] { return step->spinBox()->maximum() >= count; }));
        step->spinBox()->setValue(count);
        EXPECT_TRUE(waitFor([&] { return step->startButton()->isEnabled(); }));
        return step;
    }

    static std::vector<int> counts(const QSignalSpy& spy) { return wizardtest::firstIntArguments(spy); }

    // Built with the fixture, hence before SetUp() and any handler. Only the retry test moves it.
    nuvtest::ManualClock clock_;
};

TEST_F(LaminateOnlyWizardTest, PagesAndTheCountOfferedByTheCardsLeftBeforeCleaning)
{
    // 42 is offered as it is, 750 is capped at 99, and 0 leaves a spin box that cannot move from
    // 0.
    const struct
    {
        int cardsLeft;
        int maximum;
        const char* label;
    } cases[] = {
        {42, 42, "Please, define the number of cards to laminate (1-42)"},
        {750, 99, "Please, define the number of cards to laminate (1-99)"},
        {0, 0, "Please, define the number of cards to laminate (1-0)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cardsLeft);
        // Set before the wizard exists, so that its first reading of the counters already finds
        // this number.
        cardsBeforeCleaning(c.cardsLeft);
        LaminateOnlyWizard wizard(handlerOf(hometest::kCorvel2));
        EXPECT_EQ(wizard.getWizardName(), "LaminateOnlyWizard");
        EXPECT_EQ(wizard.titleLabel()->text(), "Welcome to the lamination-only wizard");
        ASSERT_EQ(wizard.pages().size(), 2);
        EXPECT_EQ(wizard.pages().at(0)->titleLabel()->text(), "Preparing the lamination module");
        auto* step = static_cast<CardsNumberToLaminate*>(wizard.pages().at(1));
        EXPECT_EQ(step->titleLabel()->text(), "Number of cards to laminate");
        EXPECT_EQ(step->startButton()->text(), "Start laminating");
        EXPECT_FALSE(step->startButton()->isEnabled()) << "disabled until the laminator is known ready";
        wizard.reinitWizard();
        wizard.onNextPressed();
        ASSERT_TRUE(waitFor([&] { return step->label()->text() == c.label; }))
            << step->label()->text().toStdString();
        EXPECT_EQ(step->spinBox()->maximum(), c.maximum);
        EXPECT_EQ(step->spinBox()->minimum(), 0);
        EXPECT_TRUE(wizard.finishButton()->isEnabled()) << "Finish at once";
        EXPECT_EQ(step->spinBox()->value(), 0) << "no count chosen yet";
        EXPECT_FALSE(step->startButton()->isEnabled());
        // One above the maximum (43, 100 or 1) must be clamped back to it.
        step->spinBox()->setValue(c.maximum + 1);
        EXPECT_EQ(step->spinBox()->value(), c.maximum);
        // With a maximum of 0 no count can be chosen, so there is no start to wait for.
        if (c.maximum > 0) {
            EXPECT_TRUE(waitFor([&] { return step->startButton()->isEnabled(); }));
        }
        releaseHandlers();
    }
}

// Next on the preparation page only with a laminator, cards in the feeder
// and the printer cover closed.
TEST_F(LaminateOnlyWizardTest, ThePreparationPageWaitsForThePrinterAndTheLaminator)
{
    const struct
    {
        const char* name;
        const char* profile;
        const char* flag; // raised
        bool ready;
    } cases[] = {
        {"ready", "laminator", nullptr, true},
        {"printer cover open", "laminator", nuvemu::StatusFlags::kCoverOpen, false},
        {"feeder empty", "laminator", nuvemu::StatusFlags::kFeederEmpty, false},
        {"lamination module door open", "laminator", "WAR_LAMI_COVER_OPEN", false},
        {"no laminator", "default", nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The profile changes with each case, so the network name and the cards given by SetUp()
        // are set again after it.
        usePrinter(c.profile);
        printer().update([](nuvemu::PrinterState& s) { s.settings.wifiSsid = "nuvara-lab"; });
        printer().loadCards(20, 0);
        if (c.flag != nullptr) {
            ASSERT_TRUE(printer().raiseFlag(c.flag)) << c.flag;
        }
        LaminateOnlyWizard wizard(handlerOf(hometest::kCorvel2));
        QTemporaryDir logs;
        // Started before reinitWizard(), so that the answers to the page's first questions are in
        // the log. The directory is declared first and so outlives the capture writing into it.
        const nuvtest::LogCapture capture(logs.filePath("log.txt").toStdString(), Poco::Message::PRIO_TRACE,
                                          "%t", Poco::Message::PRIO_TRACE);
        wizard.reinitWizard();
        // Next is disabled before the answers too, so a disabled button proves something only once
        // both the lamination and the status answers have been logged.
        ASSERT_TRUE(waitFor([&] {
            const std::string text = capture.text();
            return text.find("GetLaminationInfos") != std::string::npos &&
                   text.find("GetStatusInfos") != std::string::npos;
        }));
        if (c.ready) {
            EXPECT_TRUE(waitFor([&] { return wizard.nextButton()->isEnabled(); }));
        } else {
            EXPECT_FALSE(wizard.nextButton()->isEnabled());
        }
        releaseHandlers();
    }
}

// Five cards: "Si", "Se" five times, the count going 4 to 0, one batch.
TEST_F(LaminateOnlyWizardTest, FiveCardsCountDown)
{
    LaminateOnlyWizard wizard(handlerOf(hometest::kCorvel2));
    CardsNumberToLaminate* step = countStep(wizard, 5);
    int sentBatches = 0;
    QObject::connect(step, &CardsNumberToLaminate::sendCommand, [&] { ++sentBatches; });
    step->startButton()->click();
    ASSERT_TRUE(step->laminating());
    EXPECT_FALSE(step->spinBox()->isEnabled());
    EXPECT_FALSE(step->startButton()->isEnabled());
    ASSERT_NE(step->progressDialog(), nullptr);
    // Attached after countStep() has set 5, so the spy holds the countdown alone.
    QSignalSpy shown(step->spinBox(), &QSpinBox::valueChanged);
    ASSERT_TRUE(waitFor([&] { return !step->laminating(); }));
    EXPECT_EQ(batchCommands(), cards(5));
    EXPECT_EQ(counts(shown), (std::vector<int>{4, 3, 2, 1, 0}));
    // The five cards travel in one command; a signal per card would give 5 here.
    EXPECT_EQ(sentBatches, 1);
    EXPECT_EQ(step->progressDialog(), nullptr);
    EXPECT_TRUE(step->spinBox()->isEnabled());
}

// Cancel while the third card is in the laminator: the batch ends after it,
// 2 cards shown, no retry.
TEST_F(LaminateOnlyWizardTest, CancelStopsAfterTheCardInProgress)
{
    LaminateOnlyWizard wizard(handlerOf(hometest::kCorvel2));
    CardsNumberToLaminate* step = countStep(wizard, 5);
    int inserted = 0;
    // Captured by reference below, because the progress widget exists only once Start has been
    // clicked.
    NuvProgressWidget* progress = nullptr;
    // The handler holds back the answer to the third "Si" until the GUI thread has run the Cancel,
    // which fixes the moment of cancelling. The blocking connection needs this handler to run
    // outside the GUI thread and the GUI thread to process events, as it does in waitFor(); on the
    // same thread it would deadlock.
    printer().setHandler("Si", [&](const std::string&, nuvemu::PrinterState&) {
        if (++inserted == 3) {
            // The operator's Cancel, from the GUI thread, while the card is in.
            QMetaObject::invokeMethod(
                progress, [progress] { emit progress->close(); }, Qt::BlockingQueuedConnection);
        }
        return std::string("OK");
    });
    int sentBatches = 0;
    QObject::connect(step, &CardsNumberToLaminate::sendCommand, [&] { ++sentBatches; });
    step->startButton()->click();
    progress = step->progressWidget();
    ASSERT_NE(progress, nullptr);
    ASSERT_TRUE(waitFor([&] { return !step->laminating(); }));
    // The third card still gets its "Se", which leaves 5 - 3 = 2 on the spin box.
    EXPECT_EQ(batchCommands(), cards(3));
    EXPECT_EQ(step->spinBox()->value(), 2);
    EXPECT_EQ(sentBatches, 1);
}

// From the second card on the printer refuses the eject: the batch is
// queued again with the cards left three times, each after the pause on the
// manager's clock, and the last round clears the printer's errors ("Scs").
TEST_F(LaminateOnlyWizardTest, ARefusedCardIsRetriedThreeTimesThenTheErrorsCleared)
{
    LaminateOnlyWizard wizard(handlerOf(hometest::kCorvel2));
    CardsNumberToLaminate* step = countStep(wizard, 5);
    int ejects = 0;
    // Only the first eject succeeds, so every later batch stops at its first card.
    printer().setHandler("Se", [&ejects](const std::string&, nuvemu::PrinterState&) {
        return std::string(++ejects == 1 ? "OK" : "ERR");
    });
    std::vector<int> cardsPerBatch;
    QObject::connect(step, &CardsNumberToLaminate::sendCommand, [&](GenericSendCmdInfos* command) {
        // The count is read while the signal is being delivered; the command's pointer is not
        // kept.
        cardsPerBatch.push_back(static_cast<SendPseudoCmdLaminate*>(command)->_cardCount);
    });
    step->startButton()->click();
    // The test cannot see when a pause begins, so each poll moves the clock on by a whole pause.
    // The retries then follow without real waiting.
    ASSERT_TRUE(waitFor([&] {
        clock_.advance(std::chrono::milliseconds(CardsNumberToLaminate::kRetryPauseMs));
        return !step->laminating();
    }));
    // The first batch sends two pairs (one card done, one refused) and the three retries one pair
    // each: 2 + 3 = 5 pairs, then a single "Scs" at the very end.
    std::vector<std::string> expected = cards(5);
    expected.push_back("Scs");
    EXPECT_EQ(batchCommands(), expected);
    // One card of five was done, so each retry carries 4; a fourth retry would add another entry.
    EXPECT_EQ(cardsPerBatch, (std::vector<int>{5, 4, 4, 4}));
    EXPECT_EQ(step->spinBox()->value(), 4) << "the cards not laminated";
    EXPECT_EQ(step->progressDialog(), nullptr);
    EXPECT_TRUE(step->spinBox()->isEnabled());
}

} // namespace

namespace {

TEST_F(LaminateOnlyWizardTest, TheWizardAreaBuildsItForItsType)
{
    DeviceHandler& handler = handlerOf(hometest::kCorvel2);
    WizardManager area;
    area.addNewDeviceWidget(handler);
    area.activateWizard(WizardManager::LaminateOnly);
    // qobject_cast gives null for a missing wizard as well as for one of another class, so this
    // one check covers both.
    EXPECT_NE(qobject_cast<LaminateOnlyWizard*>(
                  area.wizardOf(handler.getDeviceName(), WizardManager::LaminateOnly)),
              nullptr);
}

} // namespace
