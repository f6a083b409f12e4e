// The rewritable card erase wizard on real device handlers of the emulated
// printer in rewrite mode: the card type, speed and temperature of the
// printer's rewrite settings sent before "Sp;e;1" per card, Start held back
// until those settings' current values came (a first delivery carries only
// their defaults), the count going down, Cancel that stops after the card in
// progress, a printer out of rewrite mode that fails the erase at once, and
// the trays switched for the run and put back.
#include "RewriteEraseWizard.h"
#include "EmulatedRewritePrinter.h"
#include "WizardKit.h"
#include "WizardManager.h"

#include "InfosClasses.h"
#include "InfosHandler.h"

#include <nuvara/c/nuvara_types.h>
#include <nuvcommon/NuvProgressWidget.h>
#include <nuvemu/StatusFlags.h>
#include <nuvtest/ManualClock.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using erasetest::kRewritePrinter;

class RewriteEraseWizardTest : public erasetest::EmulatedRewritePrinter
{
protected:
    static ErasingRWCards* eraseStep(RewriteEraseWizard& wizard)
    {
        return static_cast<ErasingRWCards*>(wizard.pages().at(1));
    }

    // The erase step, current, with `count` cards chosen and Start allowed.
    ErasingRWCards* readyToErase(RewriteEraseWizard& wizard, int count)
    {
        ErasingRWCards* step = eraseStep(wizard);
        wizard.reinitWizard();
        wizard.onNextPressed();
        EXPECT_EQ(wizard.currentPage(), step);
        EXPECT_TRUE(waitFor([&] { return step->spinBox()->maximum() >= count; }));
        step->spinBox()->setValue(count);
        EXPECT_TRUE(waitFor([&] { return step->startButton()->isEnabled(); }));
        return step;
    }

    static std::vector<std::string> expectedRun(const std::string& card, int temperature, int speed,
                                                int cards)
    {
        std::vector<std::string> sent{"Prw;" + card, "Pc;e;=;" + std::to_string(temperature),
                                      "Ps;o;=;" + std::to_string(speed)};
        sent.insert(sent.end(), cards, "Sp;e;1");
        return sent;
    }

    static std::vector<int> counts(const QSignalSpy& spy) { return wizardtest::firstIntArguments(spy); }

    // The result flag of the erase command the step sends.
    static void watchResult(ErasingRWCards* step, int& results, bool& succeeded)
    {
        QObject::connect(step, &ErasingRWCards::sendCommand,
                         [&results, &succeeded](GenericSendCmdInfos* sent) {
                             if (auto* erase = qobject_cast<SendCmdRWErase*>(sent)) {
                                 QObject::connect(erase, &SendCmdRWErase::commandResultDone,
                                                  [&results, &succeeded](SendCmdRWErase* done) {
                                                      ++results;
                                                      succeeded = done->_commandSucceeded;
                                                  });
                             }
                         });
    }

    nuvtest::ManualClock clock_;
};

TEST_F(RewriteEraseWizardTest, PagesTextsAndTheCountOfferedByTheCardsLeftBeforeCleaning)
{
    const struct
    {
        int cardsLeft;
        int maximum;
        const char* label;
    } cases[] = {
        {42, 42, "Number of cards to erase (1-42)"},
        {750, 99, "Number of cards to erase (1-99)"},
        {0, 0, "Number of cards to erase (1-0)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cardsLeft);
        printer().update([&c](nuvemu::PrinterState& s) {
            const std::string key = "rem_advised: ";
            const auto at = s.cleanCounters.find(key);
            const auto end = s.cleanCounters.find('\n', at);
            s.cleanCounters.replace(at + key.size(), end - at - key.size(), std::to_string(c.cardsLeft));
        });
        RewriteEraseWizard wizard(handlerOf(kRewritePrinter));
        EXPECT_EQ(wizard.getWizardName(), "RewriteEraseWizard");
        EXPECT_EQ(wizard.titleLabel()->text(), "Rewrite erasing wizard")
            << "the key, with no translation loaded";
        ASSERT_EQ(wizard.pages().size(), 2);
        EXPECT_EQ(wizard.pages().at(0)->titleLabel()->text(), "Preparing the printer");
        ErasingRWCards* step = eraseStep(wizard);
        EXPECT_EQ(step->titleLabel()->text(), "Rewritable erasing");
        EXPECT_EQ(step->startButton()->text(), "Start erasing");
        EXPECT_EQ(step->startButton()->objectName(), "settingButton");
        EXPECT_EQ(step->messageType(), GenericWizardStep::InfoMessage);
        EXPECT_FALSE(step->hasAction());
        wizard.reinitWizard();
        wizard.onNextPressed();
        ASSERT_EQ(wizard.currentPage(), step);
        ASSERT_TRUE(waitFor([&] { return step->label()->text() == c.label; }))
            << step->label()->text().toStdString();
        EXPECT_EQ(step->spinBox()->maximum(), c.maximum);
        EXPECT_EQ(step->spinBox()->minimum(), 0);
        EXPECT_EQ(step->spinBox()->value(), 0) << "no count chosen yet";
        EXPECT_FALSE(step->startButton()->isEnabled());
        EXPECT_FALSE(wizard.finishButton()->isEnabled()) << "Finish only after an erase came back";
        step->spinBox()->setValue(c.maximum + 1);
        EXPECT_EQ(step->spinBox()->value(), c.maximum);
        if (c.maximum > 0) {
            EXPECT_TRUE(waitFor([&] { return step->startButton()->isEnabled(); }));
        }
        releaseHandlers();
    }
}

// The card type of the rewrite settings names the card for "Prw;", then the
// temperature and speed, then one "Sp;e;1" per card.
TEST_F(RewriteEraseWizardTest, TheRewriteSettingsAreSentBeforeEachCard)
{
    const struct
    {
        const char* stored; // GRwCard
        int cardType;
        const char* sent;
        int speed;
        int temperature;
    } cases[] = {
        {"MBLACK", 0, "mblack", 4, 12},
        {"MBLUE", 1, "mblue", 3, 15},
        {"CUSTOM_FRONT", 2, "custom", 7, 18},
        {"CUSTOM_DUPLEX", 3, "custom", 1, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        storeRewriteSettings(c.stored, c.speed, c.temperature);
        rewriteMode();
        RewriteEraseWizard wizard(handlerOf(kRewritePrinter));
        ErasingRWCards* step = readyToErase(wizard, 2);
        EXPECT_EQ(step->cardType(), c.cardType);
        EXPECT_EQ(step->erasingSpeed(), c.speed);
        EXPECT_EQ(step->erasingTemperature(), c.temperature);
        int results = 0;
        bool succeeded = false;
        watchResult(step, results, succeeded);
        step->startButton()->click();
        ASSERT_NE(step->progressDialog(), nullptr);
        ASSERT_TRUE(waitFor([&] { return results == 1 && !step->erasing(); }));
        EXPECT_TRUE(succeeded);
        EXPECT_EQ(eraseCommands(), expectedRun(c.sent, c.temperature, c.speed, 2));
        EXPECT_EQ(printer().state().erasedCards, 2);
        EXPECT_EQ(step->progressDialog(), nullptr);
        EXPECT_TRUE(wizard.finishButton()->isEnabled());
        releaseHandlers();
    }
    EXPECT_EQ(ErasingRWCards::cardTypeName(5), "custom");
}

// A handler that never read the settings delivers each at its first ask
// with its current value and no default (the handler does not ask these
// defaults): taken as the default, as a first delivery once was, the erase
// would run at temperature and speed 0. Start stays disabled until the three
// current values came, and the erase uses them.
TEST_F(RewriteEraseWizardTest, StartWaitsForTheCurrentValues)
{
    storeRewriteSettings("MBLUE", 3, 15);
    rewriteMode();
    DeviceHandler& handler = handlerOf(kRewritePrinter);
    // The status, cleaning counters and trays are known beforehand, so that
    // only the rewrite settings can hold Start back.
    const GenericInfos::InfosType known[] = {GenericInfos::IT_StatusInfos, GenericInfos::IT_CleanInfos,
                                             GenericInfos::IT_CardInputTraySettingInfos,
                                             GenericInfos::IT_CardOutputTraySettingInfos};
    for (const GenericInfos::InfosType type : known) {
        handler.getInfosHandlerContainer()[type]->UpdateInfos();
    }
    ASSERT_TRUE(waitFor([&] {
        for (const GenericInfos::InfosType type : known) {
            if (!handler.getInfosHandlerContainer()[type]->isValidData()) {
                return false;
            }
        }
        return true;
    }));
    RewriteEraseWizard wizard(handler);
    ErasingRWCards* step = eraseStep(wizard);
    struct Delivery
    {
        GenericInfos::InfosType type;
        bool current;
        bool defaultKnown;
        bool startEnabled;
    };
    std::vector<Delivery> deliveries;
    const GenericInfos::InfosType settings[] = {GenericInfos::IT_GRwCardSettingInfos,
                                                GenericInfos::IT_FRwErasingSpeedSettingInfos,
                                                GenericInfos::IT_FRwErasingTemperatureSettingInfos};
    for (const GenericInfos::InfosType type : settings) {
        ASSERT_FALSE(handler.getInfosHandlerContainer()[type]->isValidData()) << "never read";
        // Connected after the step: the step has judged each delivery.
        QObject::connect(handler.getInfosHandlerContainer()[type], &InfosHandler::newInfos,
                         [&, type](const GenericInfos& infos) {
                             const auto& setting = static_cast<const GenericSettingInfos&>(infos);
                             deliveries.push_back({type, setting._valueKnown, setting._defaultKnown,
                                                   step->startButton()->isEnabled()});
                         });
    }
    wizard.reinitWizard();
    wizard.onNextPressed();
    ASSERT_EQ(wizard.currentPage(), step);
    step->spinBox()->setValue(2);
    EXPECT_FALSE(step->startButton()->isEnabled()) << "no rewrite setting known yet";
    ASSERT_TRUE(waitFor([&] { return step->startButton()->isEnabled(); }));
    ASSERT_EQ(deliveries.size(), 3U);
    for (std::size_t i = 0; i < deliveries.size(); ++i) {
        SCOPED_TRACE(int(deliveries[i].type));
        EXPECT_TRUE(deliveries[i].current);
        EXPECT_FALSE(deliveries[i].defaultKnown);
        EXPECT_EQ(deliveries[i].startEnabled, i == deliveries.size() - 1) << "Start with the last one only";
    }
    int results = 0;
    bool succeeded = false;
    watchResult(step, results, succeeded);
    step->startButton()->click();
    ASSERT_TRUE(waitFor([&] { return results == 1; }));
    EXPECT_EQ(eraseCommands(), expectedRun("mblue", 15, 3, 2));
}

// Settings the handler read before the wizard opened (the rewrite settings
// page, say) come at once from its cache, and a read that finds them
// unchanged delivers nothing more: that first delivery is the one with the
// current values, and they are the ones used.
TEST_F(RewriteEraseWizardTest, SettingsReadBeforeTheWizardOpenedAreTheCurrentOnes)
{
    storeRewriteSettings("CUSTOM_FRONT", 6, 17);
    rewriteMode();
    DeviceHandler& handler = handlerOf(kRewritePrinter);
    const GenericInfos::InfosType settings[] = {GenericInfos::IT_GRwCardSettingInfos,
                                                GenericInfos::IT_FRwErasingSpeedSettingInfos,
                                                GenericInfos::IT_FRwErasingTemperatureSettingInfos};
    for (const GenericInfos::InfosType type : settings) {
        InfosHandler* setting = handler.getInfosHandlerContainer()[type];
        setting->UpdateInfos();
        ASSERT_TRUE(waitFor([&] { return setting->isValidData(); }));
    }
    RewriteEraseWizard wizard(handler);
    ErasingRWCards* step = readyToErase(wizard, 1);
    EXPECT_EQ(step->cardType(), 2);
    EXPECT_EQ(step->erasingSpeed(), 6);
    EXPECT_EQ(step->erasingTemperature(), 17);
    int results = 0;
    bool succeeded = false;
    watchResult(step, results, succeeded);
    step->startButton()->click();
    ASSERT_TRUE(waitFor([&] { return results == 1; }));
    EXPECT_EQ(eraseCommands(), expectedRun("custom", 17, 6, 1));
}

// Five cards: the count going 4 to 0, one erase command.
TEST_F(RewriteEraseWizardTest, FiveCardsCountDown)
{
    storeRewriteSettings("MBLUE", 5, 11);
    rewriteMode();
    RewriteEraseWizard wizard(handlerOf(kRewritePrinter));
    ErasingRWCards* step = readyToErase(wizard, 5);
    int sent = 0;
    QObject::connect(step, &ErasingRWCards::sendCommand, [&sent] { ++sent; });
    QSignalSpy shown(step->spinBox(), &QSpinBox::valueChanged);
    step->startButton()->click();
    ASSERT_TRUE(step->erasing());
    ASSERT_TRUE(waitFor([&] { return !step->erasing(); }));
    EXPECT_EQ(eraseCommands(), expectedRun("mblue", 11, 5, 5));
    EXPECT_EQ(counts(shown), (std::vector<int>{4, 3, 2, 1, 0}));
    EXPECT_EQ(sent, 1) << "no tray to switch: the erase command only";
    EXPECT_EQ(printer().state().erasedCards, 5);
}

// Cancel while the third of five cards is erased: the run ends after it
// with 2 shown.
TEST_F(RewriteEraseWizardTest, CancelStopsAfterTheCardInProgress)
{
    storeRewriteSettings("MBLACK", 2, 9);
    rewriteMode();
    RewriteEraseWizard wizard(handlerOf(kRewritePrinter));
    ErasingRWCards* step = readyToErase(wizard, 5);
    int erased = 0;
    NuvProgressWidget* progress = nullptr;
    printer().setHandler("Sp;e;1", [&](const std::string&, nuvemu::PrinterState& s) {
        ++s.erasedCards;
        if (++erased == 3) {
            // The operator's Cancel, from the GUI thread, while the card is in.
            QMetaObject::invokeMethod(
                progress, [progress] { emit progress->close(); }, Qt::BlockingQueuedConnection);
        }
        return std::string("OK");
    });
    int results = 0;
    bool succeeded = false;
    watchResult(step, results, succeeded);
    step->startButton()->click();
    progress = step->progressWidget();
    ASSERT_NE(progress, nullptr);
    ASSERT_TRUE(waitFor([&] { return results == 1 && !step->erasing(); }));
    EXPECT_EQ(eraseCommands(), expectedRun("mblack", 9, 2, 3));
    EXPECT_EQ(step->spinBox()->value(), 2);
    EXPECT_TRUE(succeeded);
    EXPECT_EQ(step->progressDialog(), nullptr);
}

// Out of rewrite mode the erase fails at once: nothing sent, the count kept,
// Finish enabled.
TEST_F(RewriteEraseWizardTest, APrinterOutOfRewriteModeFailsAtOnce)
{
    storeRewriteSettings("MBLUE", 5, 11);
    rewriteMode();
    RewriteEraseWizard wizard(handlerOf(kRewritePrinter));
    ErasingRWCards* step = readyToErase(wizard, 3);
    ASSERT_TRUE(printer().clearFlag("CFG_REWRITE"));
    printer().clearRecord();
    int results = 0;
    bool succeeded = true;
    watchResult(step, results, succeeded);
    step->startButton()->click();
    ASSERT_TRUE(waitFor([&] { return results == 1; }));
    EXPECT_FALSE(succeeded);
    EXPECT_TRUE(eraseCommands().empty());
    EXPECT_EQ(printer().state().erasedCards, 0);
    EXPECT_EQ(step->spinBox()->value(), 3) << "the cards not erased";
    EXPECT_EQ(step->progressDialog(), nullptr);
    EXPECT_TRUE(wizard.finishButton()->isEnabled());
}

// With the feeder empty or a ribbon to remove, Start stays disabled
// whatever the count.
TEST_F(RewriteEraseWizardTest, StartNeedsCardsInTheFeederAndNoRibbon)
{
    storeRewriteSettings("MBLUE", 5, 11);
    const struct
    {
        const char* flag;
        bool enabled;
    } cases[] = {
        {nullptr, true},
        {nuvemu::StatusFlags::kFeederEmpty, false},
        {"WAR_REMOVE_RIBBON", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag != nullptr ? c.flag : "ready");
        rewriteMode();
        if (c.flag != nullptr) {
            ASSERT_TRUE(printer().raiseFlag(c.flag));
        }
        DeviceHandler& handler = handlerOf(kRewritePrinter);
        RewriteEraseWizard wizard(handler);
        ErasingRWCards* step = eraseStep(wizard);
        wizard.reinitWizard();
        wizard.onNextPressed();
        // The step hears the status as the handler takes it in.
        InfosHandler* status = handler.getInfosHandlerContainer()[GenericInfos::IT_StatusInfos];
        ASSERT_TRUE(waitFor([&] {
            return status->isValidData() && step->erasingTemperature() == 11 && step->erasingSpeed() == 5 &&
                   step->cardType() == 1;
        }));
        step->spinBox()->setValue(4);
        if (c.enabled) {
            EXPECT_TRUE(waitFor([&] { return step->startButton()->isEnabled(); }));
        } else {
            EXPECT_FALSE(step->startButton()->isEnabled());
            step->launchErasing();
            EXPECT_EQ(step->progressDialog(), nullptr) << "nothing started";
        }
        releaseHandlers();
        if (c.flag != nullptr) {
            ASSERT_TRUE(printer().clearFlag(c.flag));
        }
    }
}

// The manual input and another output are switched to the feeder and the
// standard output ahead of the erase and set back after it; in a later run
// with the trays already there nothing is switched or set back.
TEST_F(RewriteEraseWizardTest, TheTraysAreSwitchedForTheRunAndPutBack)
{
    storeRewriteSettings("MBLUE", 5, 11);
    rewriteMode();
    printer().update([](nuvemu::PrinterState& s) {
        s.inputTray = 'M';
        s.ejectTray = 'M';
    });
    DeviceHandler& handler = handlerOf(kRewritePrinter);
    RewriteEraseWizard wizard(handler);
    ErasingRWCards* step = eraseStep(wizard);
    std::vector<int> sentTypes;
    QObject::connect(step, &ErasingRWCards::sendCommand,
                     [&sentTypes](GenericSendCmdInfos* sent) { sentTypes.push_back(sent->getInfosType()); });
    int results = 0;
    bool succeeded = false;
    watchResult(step, results, succeeded);
    const auto trayAndEraseCommands = [] {
        std::vector<std::string> sent;
        for (const std::string& command : printer().commands()) {
            if (command.rfind("Pcim;", 0) == 0 || command.rfind("Pcem;", 0) == 0 ||
                command.rfind("Prw;", 0) == 0 || command == "Sp;e;1") {
                sent.push_back(command);
            }
        }
        return sent;
    };
    const struct
    {
        const char* name;
        int input; // as the handler reads them
        int output;
        char nextInput; // set on the printer for the next run
        char nextOutput;
        std::vector<int> sent;
        std::vector<std::string> commands;
    } runs[] = {
        {"manual trays",
         NUVARA_INTRAY_MANUAL,
         NUVARA_OUTTRAY_MANUAL,
         'F',
         'D',
         {GenericInfos::IT_SendCmdSetFeederInput, GenericInfos::IT_SendCmdSetStandardOutput,
          GenericInfos::IT_SendCmdRWErase},
         {"Pcim;F", "Pcem;D", "Prw;mblue", "Sp;e;1", "Pcim;M", "Pcem;M"}},
        {"feeder and standard output",
         NUVARA_INTRAY_FEEDER,
         NUVARA_OUTTRAY_STANDARD,
         'F',
         'D',
         {GenericInfos::IT_SendCmdRWErase},
         {"Prw;mblue", "Sp;e;1"}},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.name);
        sentTypes.clear();
        results = 0;
        readyToErase(wizard, 1);
        // The trays are read with the entry's other data.
        ASSERT_TRUE(waitFor([&] {
            return step->inputTray() == run.input && step->outputTray() == run.output;
        })) << step->inputTray()
            << " " << step->outputTray();
        printer().clearRecord();
        step->startButton()->click();
        ASSERT_TRUE(waitFor([&] { return results == 1; }));
        EXPECT_TRUE(succeeded);
        EXPECT_EQ(sentTypes, run.sent);
        EXPECT_EQ(trayAndEraseCommands(), run.commands);
        printer().update([&run](nuvemu::PrinterState& s) {
            s.inputTray = run.nextInput;
            s.ejectTray = run.nextOutput;
        });
    }
}

TEST_F(RewriteEraseWizardTest, TheWizardAreaBuildsItForItsType)
{
    DeviceHandler& handler = handlerOf(kRewritePrinter);
    WizardManager area;
    area.addNewDeviceWidget(handler);
    area.activateWizard(WizardManager::RewritableErase);
    EXPECT_NE(qobject_cast<RewriteEraseWizard*>(
                  area.wizardOf(handler.getDeviceName(), WizardManager::RewritableErase)),
              nullptr);
}

} // namespace
