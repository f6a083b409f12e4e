// The holographic varnish wizard on real device handlers of the emulated
// printer: the start button's rule, the trays read deciding what the first
// press sends (the batch waits for the switch's answer and carries the trays
// to put back), a batch that sends "Si", "Sp;k", "Se" per card as the spin
// box counts down, a refused card that has the batch sent again with the
// cards left (after the pause, on the manager's clock), Cancel that stops
// after the card under way, and the trays put back at every end.
#include "HoloPrintingWizard.h"
#include "EmulatedPrinters.h"
#include "GlobalTranslator.h"
#include "WizardKit.h"
#include "WizardManager.h"

#include "InfosClasses.h"
#include "NuvTranslatedControls.h"

#include <nuvcommon/NuvProgressWidget.h>
#include <nuvcommon/WindowedDialog.h>
#include <nuvemu/StatusFlags.h>
#include <nuvtest/ManualClock.h>

#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

class HoloPrintingWizardTest : public hometest::EmulatedPrinters
{
protected:
    void SetUp() override
    {
        EmulatedPrinters::SetUp();
        GlobalTranslator::changeLanguage(LangEnglish, true);
        freshPrinter('F', 'D');
    }

    static void freshPrinter(char input, char output)
    {
        usePrinter("default");
        printer().update([input, output](nuvemu::PrinterState& s) {
            s.settings.wifiSsid = "nuvara-lab";
            s.inputTray = input;
            s.ejectTray = output;
        });
        printer().loadCards(20, 0);
        printer().clearRecord();
    }

    // The card moves, passes, status clearing and tray switches received.
    static Strings batchCommands()
    {
        Strings sent;
        for (const std::string& command : printer().commands()) {
            if (command == "Si" || command == "Sp;k" || command == "Se" || command == "Scs" ||
                command.rfind("Pcim;", 0) == 0 || command.rfind("Pcem;", 0) == 0) {
                sent.push_back(command);
            }
        }
        return sent;
    }

    static Strings cards(int count)
    {
        Strings sent;
        for (int i = 0; i < count; ++i) {
            sent.insert(sent.end(), {"Si", "Sp;k", "Se"});
        }
        return sent;
    }

    static Strings join(std::initializer_list<Strings> parts)
    {
        Strings all;
        for (const Strings& part : parts) {
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    }

    // The count step, current, with the trays read (the input tray only
    // when its read answers) and the start allowed.
    CardsNumberToPrint* countStep(HoloPrintingWizard& wizard, int count, bool inputAnswers = true)
    {
        auto* step = static_cast<CardsNumberToPrint*>(wizard.pages().at(1));
        wizard.reinitWizard();
        wizard.onNextPressed();
        EXPECT_EQ(wizard.currentPage(), step);
        EXPECT_TRUE(waitFor([&] {
            return (!inputAnswers || step->inputTrayRead() != CardsNumberToPrint::kNoTray) &&
                   step->outputTrayRead() != CardsNumberToPrint::kNoTray && step->startButton()->isEnabled();
        }));
        step->spinBox()->setValue(count);
        return step;
    }

    // Waits for the end of the printing, the manager's clock moving on so
    // that the pauses before a retry end.
    bool untilIdle(CardsNumberToPrint& step)
    {
        return waitFor([&] {
            clock_.advance(std::chrono::milliseconds(CardsNumberToPrint::kRetryPauseMs));
            return !step.printing();
        });
    }

    static std::vector<int> counts(const QSignalSpy& spy) { return wizardtest::firstIntArguments(spy); }

    nuvtest::ManualClock clock_;
};

TEST_F(HoloPrintingWizardTest, PagesTextsAndTheStartButtonRule)
{
    HoloPrintingWizard wizard(handlerOf(hometest::kCorvel2));
    EXPECT_EQ(wizard.getWizardName(), "HoloPrintingWizard");
    EXPECT_EQ(wizard.titleLabel()->text(), "Holographic varnish application wizard");
    ASSERT_EQ(wizard.pages().size(), 2);
    EXPECT_EQ(wizard.pages().at(0)->titleLabel()->text(), "Preparing the printer");
    auto* step = static_cast<CardsNumberToPrint*>(wizard.pages().at(1));
    EXPECT_EQ(step->titleLabel()->text(), "Applying the holographic varnish");
    EXPECT_EQ(step->label()->text(), "Please define the number of cards to be printed (1-99)");
    EXPECT_EQ(step->startButton()->text(), "Start applying the holographic varnish");
    EXPECT_EQ(step->startButton()->objectName(), "settingButton");
    EXPECT_EQ(step->spinBox()->minimum(), 1);
    EXPECT_EQ(step->spinBox()->maximum(), 99);
    EXPECT_FALSE(step->hasAction());
    EXPECT_FALSE(step->startButton()->isEnabled()) << "before the first status";

    wizard.reinitWizard();
    ASSERT_TRUE(waitFor([&] { return wizard.nextButton()->isEnabled(); }));
    wizard.onNextPressed();
    ASSERT_EQ(wizard.currentPage(), step);
    EXPECT_TRUE(wizard.finishButton()->isEnabled()) << "Finish at once";
    ASSERT_TRUE(waitFor([&] { return step->startButton()->isEnabled(); })) << "cards in the feeder";
    step->spinBox()->setValue(0);
    EXPECT_EQ(step->spinBox()->value(), 1) << "never below 1";
    step->spinBox()->setValue(120);
    EXPECT_EQ(step->spinBox()->value(), 99);

    // An empty feeder disables the button; cards put back enable it.
    ASSERT_TRUE(printer().raiseFlag(nuvemu::StatusFlags::kFeederEmpty));
    emit step->AskStatusInfos();
    ASSERT_TRUE(waitFor([&] { return !step->startButton()->isEnabled(); }));
    EXPECT_FALSE(step->ready());
    ASSERT_TRUE(printer().clearFlag(nuvemu::StatusFlags::kFeederEmpty));
    emit step->AskStatusInfos();
    ASSERT_TRUE(waitFor([&] { return step->startButton()->isEnabled(); }));
}

// The trays read decide the first press: a tray to switch is switched
// first and the batch waits for its answer (and sends the switch once more
// when it starts); FEEDER, BOTH and STANDARD, and a tray whose read failed,
// are left as they are. The batch carries the old trays, which it puts back
// after the cards.
TEST_F(HoloPrintingWizardTest, TheTraysReadDecideWhatTheFirstPressSends)
{
    const struct
    {
        const char* name;
        char input;
        char output;
        const char* inputReply; // "Rcim" answered so, when set
        int feederSwitches;     // sent by the first press
        int standardSwitches;
        int inputToRestore;
        int outputToRestore;
        Strings sent;
    } cases[] = {
        {"feeder, standard", 'F', 'D', nullptr, 0, 0, -1, -1, cards(2)},
        {"both inputs", 'B', 'D', nullptr, 0, 0, -1, -1, cards(2)},
        {"manual input", 'M', 'D', nullptr, 1, 0, 2, -1, join({{"Pcim;F", "Pcim;F"}, cards(2), {"Pcim;M"}})},
        {"input read failed", 'M', 'D', "(?)", 0, 0, -1, -1, cards(2)},
        {"manual output", 'F', 'M', nullptr, 0, 1, -1, 4, join({{"Pcem;D", "Pcem;D"}, cards(2), {"Pcem;M"}})},
        {"both switched", 'M', 'M', nullptr, 1, 1, 2, 4,
         join(
             {{"Pcim;F", "Pcem;D", "Pcim;F", "Pcem;D", "Pcim;F", "Pcem;D"}, cards(2), {"Pcim;M", "Pcem;M"}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshPrinter(c.input, c.output);
        if (c.inputReply != nullptr) {
            printer().setReply("Rcim", c.inputReply);
        }
        HoloPrintingWizard wizard(handlerOf(hometest::kCorvel2));
        CardsNumberToPrint* step = countStep(wizard, 2, c.inputReply == nullptr);
        EXPECT_EQ(step->inputTrayToRestore(), c.inputToRestore);
        EXPECT_EQ(step->outputTrayToRestore(), c.outputToRestore);
        QSignalSpy feeder(step, &CardsNumberToPrint::sendCmdSetFeederInput);
        QSignalSpy standard(step, &CardsNumberToPrint::sendCmdSetStandardOutput);
        std::vector<std::pair<int, int>> batchTrays;
        QObject::connect(step, &CardsNumberToPrint::sendCommand, [&](GenericSendCmdInfos* command) {
            const auto* batch = static_cast<SendPseudoCmdPrintingHolo*>(command);
            batchTrays.emplace_back(batch->_inputTray, batch->_outputTray);
        });

        step->startButton()->click();
        EXPECT_EQ(feeder.size(), c.feederSwitches);
        EXPECT_EQ(standard.size(), c.standardSwitches);
        const bool switching = c.feederSwitches + c.standardSwitches > 0;
        EXPECT_EQ(batchTrays.size(), switching ? 0U : 1U) << "printing waits for the switch's answer";
        EXPECT_EQ(step->printing(), !switching);
        EXPECT_EQ(step->progressDialog() != nullptr, !switching);

        ASSERT_TRUE(waitFor([&] { return !batchTrays.empty(); })) << "the answer starts the batch";
        EXPECT_TRUE(step->printing());
        ASSERT_TRUE(untilIdle(*step));
        EXPECT_EQ(batchCommands(), c.sent);
        EXPECT_EQ(batchTrays, (std::vector<std::pair<int, int>>{{c.inputToRestore, c.outputToRestore}}))
            << "one batch: it put the trays back";
        EXPECT_EQ(printer().state().inputTray, c.input);
        EXPECT_EQ(printer().state().ejectTray, c.output);
        EXPECT_EQ(step->progressDialog(), nullptr);
        printer().resetCommands();
        releaseHandlers();
    }
}

// Every end of a batch, with both trays switched for it: the cards sent,
// the count shown, the batches sent (with the cards left each time), and
// the trays put back once, after the last card.
TEST_F(HoloPrintingWizardTest, EveryEndOfABatchPutsTheTraysBack)
{
    enum class Printer
    {
        Answers,
        RefusesTheThirdPassOnce,
        RefusesFromTheSecondPass,
        CancelDuringTheThirdCard,
    };
    const struct
    {
        const char* name;
        Printer printer;
        Strings cardCommands;
        std::vector<int> shown; // the spin box's changes
        std::vector<int> cardsPerBatch;
    } cases[] = {
        {"five cards", Printer::Answers, cards(5), {4, 3, 2, 1}, {5}},
        {"third card refused once",
         Printer::RefusesTheThirdPassOnce,
         join({cards(2), {"Si", "Sp;k"}, cards(3)}),
         {4, 3, 2, 1},
         {5, 3}},
        {"refused from the second card",
         Printer::RefusesFromTheSecondPass,
         join({cards(1), {"Si", "Sp;k", "Si", "Sp;k", "Si", "Sp;k", "Si", "Sp;k", "Scs"}}),
         {4},
         {5, 4, 4, 4}},
        {"cancel during the third card", Printer::CancelDuringTheThirdCard, cards(3), {4, 3, 2}, {5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshPrinter('M', 'M');
        HoloPrintingWizard wizard(handlerOf(hometest::kCorvel2));
        CardsNumberToPrint* step = countStep(wizard, 5);
        std::atomic<int> passes{0};
        std::atomic<NuvProgressWidget*> progress{nullptr};
        if (c.printer != Printer::Answers) {
            printer().setHandler("Sp;k", [&](const std::string&, nuvemu::PrinterState&) {
                const int pass = ++passes;
                if (c.printer == Printer::CancelDuringTheThirdCard && pass == 3) {
                    // The operator's Cancel, from the GUI thread, while the card is in.
                    NuvProgressWidget* widget = progress;
                    QMetaObject::invokeMethod(
                        widget, [widget] { emit widget->close(); }, Qt::BlockingQueuedConnection);
                }
                const bool refused = (c.printer == Printer::RefusesTheThirdPassOnce && pass == 3) ||
                                     (c.printer == Printer::RefusesFromTheSecondPass && pass >= 2);
                return std::string(refused ? "ERR" : "OK");
            });
        }
        std::vector<int> cardsPerBatch;
        QObject::connect(step, &CardsNumberToPrint::sendCommand, [&](GenericSendCmdInfos* command) {
            cardsPerBatch.push_back(static_cast<SendPseudoCmdPrintingHolo*>(command)->_cardCount);
        });
        QSignalSpy shown(step->spinBox(), &QSpinBox::valueChanged);
        step->startButton()->click();
        ASSERT_TRUE(waitFor([&] { return step->printing(); }));
        progress = step->progressWidget();
        ASSERT_NE(progress.load(), nullptr);
        EXPECT_FALSE(step->spinBox()->isEnabled());
        EXPECT_FALSE(step->startButton()->isEnabled());
        ASSERT_TRUE(untilIdle(*step));

        EXPECT_EQ(batchCommands(), join({{"Pcim;F", "Pcem;D", "Pcim;F", "Pcem;D", "Pcim;F", "Pcem;D"},
                                         c.cardCommands,
                                         {"Pcim;M", "Pcem;M"}}));
        EXPECT_EQ(counts(shown), c.shown);
        EXPECT_EQ(cardsPerBatch, c.cardsPerBatch);
        EXPECT_EQ(printer().state().inputTray, 'M');
        EXPECT_EQ(printer().state().ejectTray, 'M');
        EXPECT_EQ(step->progressDialog(), nullptr);
        EXPECT_TRUE(step->spinBox()->isEnabled());
        EXPECT_TRUE(step->startButton()->isEnabled());
        EXPECT_EQ(step->phase(), CardsNumberToPrint::Phase::Idle);
        printer().resetCommands();
        releaseHandlers();
    }
}

// Within a visit the saved trays stay for the next batch; a new visit reads
// them again, so a printer set back to its feeder in between is left so.
TEST_F(HoloPrintingWizardTest, ANewVisitReadsTheTraysAfresh)
{
    freshPrinter('M', 'D');
    HoloPrintingWizard wizard(handlerOf(hometest::kCorvel2));
    CardsNumberToPrint* step = countStep(wizard, 1);
    step->startButton()->click();
    ASSERT_TRUE(waitFor([&] { return step->printing(); }));
    ASSERT_TRUE(untilIdle(*step));
    EXPECT_EQ(printer().state().inputTray, 'M');
    printer().clearRecord();

    // The same visit: the saved tray is switched again before the batch.
    step->startButton()->click();
    EXPECT_TRUE(step->printing());
    ASSERT_TRUE(untilIdle(*step));
    EXPECT_EQ(batchCommands(), join({{"Pcim;F"}, cards(1), {"Pcim;M"}}));
    printer().clearRecord();

    // The operator puts the printer on its feeder, then runs the wizard again.
    printer().update([](nuvemu::PrinterState& s) { s.inputTray = 'F'; });
    step = countStep(wizard, 1);
    ASSERT_TRUE(waitFor([&] { return step->inputTrayToRestore() == CardsNumberToPrint::kNoTray; }))
        << "the tray read again";
    EXPECT_TRUE(step->inputReady());
    step->startButton()->click();
    ASSERT_TRUE(untilIdle(*step));
    EXPECT_EQ(batchCommands(), cards(1));
    EXPECT_EQ(printer().state().inputTray, 'F');
}

// A printer without the batch's handler never starts: no busy dialog that
// nothing would close, no tray switched that nothing would put back.
TEST_F(HoloPrintingWizardTest, WithoutTheBatchHandlerNothingStarts)
{
    freshPrinter('M', 'M');
    HoloPrintingWizard wizard(handlerOf(hometest::kHolma));
    auto* step = static_cast<CardsNumberToPrint*>(wizard.pages().at(1));
    ASSERT_FALSE(step->canPrint());
    wizard.reinitWizard();
    wizard.onNextPressed();
    ASSERT_TRUE(waitFor([&] { return step->ready() && step->inputTrayToRestore() == 2; }));
    EXPECT_FALSE(step->startButton()->isEnabled());
    QSignalSpy feeder(step, &CardsNumberToPrint::sendCmdSetFeederInput);
    step->launchPrinting();
    EXPECT_EQ(feeder.size(), 0);
    EXPECT_EQ(step->progressDialog(), nullptr);
    EXPECT_FALSE(step->printing());
    EXPECT_EQ(printer().state().inputTray, 'M');
}

TEST_F(HoloPrintingWizardTest, TheToolsPaneTypeBuildsIt)
{
    DeviceHandler& handler = handlerOf(hometest::kCorvel2);
    WizardManager area;
    area.addNewDeviceWidget(handler);
    WizardManager::staticActivateWizard(WizardManager::HoloPrinting);
    EXPECT_NE(qobject_cast<HoloPrintingWizard*>(
                  area.wizardOf(handler.getDeviceName(), WizardManager::HoloPrinting)),
              nullptr);
}

} // namespace
