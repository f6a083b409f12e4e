// The magnetic encoder wizard on real device handlers of the emulated
// printer, as a Corvel 2 (cover mechanics, remove-cards page) and as a
// Brisca (hardware family 3, gears mechanics, no remove-cards page): the
// page order of each, the operation choice and its jumps, the printer-off
// and reconnection pages, the feeder command of the remove-cards page and
// the adjustment with the tray put back. Status re-reads come from the
// manager's clock, moved by the test.
#include "AdjustingMagEncoder.h"
#include "CheckIcon.h"
#include "EmulatedPrinters.h"
#include "GlobalTranslator.h"
#include "ImagePane.h"
#include "InfosHandler.h"
#include "InfosHandlerContainer.h"
#include "MagEncoderSteps.h"
#include "MagneticEncodInstall.h"
#include "WizardKit.h"
#include "WizardManager.h"

#include "NuvTranslatedControls.h"

#include <nuvtest/LogCapture.h>
#include <nuvtest/ManualClock.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

constexpr hometest::Model kBrisca{NUVARA_MODEL_BRISCA, "Nuvara Brisca"};

struct Family
{
    const char* name;
    hometest::Model model;
    const char* profile;
};
const Family kFamilies[] = {
    {"Corvel 2", hometest::kCorvel2, "default"},
    {"Brisca", kBrisca, "brisca-encoder"},
};

class MagEncoderWizardTest : public hometest::EmulatedPrinters
{
protected:
    void SetUp() override
    {
        EmulatedPrinters::SetUp();
        ASSERT_TRUE(logs_.isValid());
    }

    static long count(const std::string& command)
    {
        const std::vector<std::string> commands = printer().commands();
        return std::count(commands.begin(), commands.end(), command);
    }
    static long countStarting(const std::string& prefix)
    {
        const std::vector<std::string> commands = printer().commands();
        return std::count_if(commands.begin(), commands.end(),
                             [&](const std::string& command) { return command.rfind(prefix, 0) == 0; });
    }
    static char inputTray() { return printer().state().inputTray; }
    static void setInputTray(char tray)
    {
        printer().update([tray](nuvemu::PrinterState& state) { state.inputTray = tray; });
    }

    // Waits while the manager's clock moves on a status period at a time, so
    // that the printer's status is read again.
    bool waitMoving(const std::function<bool()>& done)
    {
        return waitFor([&] {
            if (!done()) {
                clock_.advance(1000ms);
            }
            return done();
        });
    }

    static int index(const MagneticEncodInstall& wizard)
    {
        return int(wizard.pages().indexOf(wizard.currentPage()));
    }
    static OperationTypeSelection* operation(const MagneticEncodInstall& wizard)
    {
        return static_cast<OperationTypeSelection*>(wizard.pages().first());
    }
    static AdjustingMagEncoder* adjustment(const MagneticEncodInstall& wizard)
    {
        return static_cast<AdjustingMagEncoder*>(wizard.pages().last());
    }

    // Page 0, calibration chosen, Next: the page at index 5.
    static void calibrate(MagneticEncodInstall& wizard)
    {
        wizard.reinitWizard();
        operation(wizard)->calibrationButton()->setChecked(true);
        wizard.onNextPressed();
    }

    // The pane shows the green tick.
    static bool ticked(const ImagePane* pane)
    {
        CheckIcon tick;
        tick.setStatus(CheckIcon::Ok);
        return pane->statusIcon()->iconLabel()->pixmap().toImage() == tick.iconLabel()->pixmap().toImage();
    }

    long logged(const std::string& part) const
    {
        const std::vector<std::string> lines = capture_.lines();
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    nuvtest::ManualClock clock_;
    QTemporaryDir logs_;
    nuvtest::LogCapture capture_{logs_.filePath("log.txt").toStdString(), Poco::Message::PRIO_TRACE, "%t",
                                 Poco::Message::PRIO_TRACE};
};

TEST_F(MagEncoderWizardTest, PagesOfEachFamilyAndTheirEnglishTexts)
{
    const std::vector<QString> cover{"Operation type",
                                     "Preparing the printer",
                                     "Installation of the encoder",
                                     "Installation of the flywheel",
                                     "Connecting the printer",
                                     "Removing the cards",
                                     "Adjusting magnetic encoder"};
    std::vector<QString> gears = cover;
    gears.erase(gears.begin() + 5);
    GlobalTranslator::changeLanguage(LangEnglish, true);
    for (const Family& family : kFamilies) {
        SCOPED_TRACE(family.name);
        usePrinter(family.profile);
        const bool brisca = family.model.id == kBrisca.id;
        MagneticEncodInstall wizard(handlerOf(family.model));
        EXPECT_EQ(wizard.getWizardName(), "MagneticEncodInstall");
        EXPECT_EQ(wizard.titleLabel()->text(), "Magnetic encoding module wizard");
        EXPECT_TRUE(wizard.subtitleLabel()->text().isEmpty());
        std::vector<QString> titles;
        for (GenericWizardStep* page : wizard.pages()) {
            titles.push_back(page->titleLabel()->text());
        }
        EXPECT_EQ(titles, brisca ? gears : cover);

        OperationTypeSelection* choice = operation(wizard);
        EXPECT_TRUE(choice->hasAction());
        EXPECT_EQ(choice->installationButton()->text(), "Installation of the magnetic encoding module");
        EXPECT_EQ(choice->calibrationButton()->text(), "Calibration of the magnetic encoding module");
        EXPECT_EQ(choice->questionLabel()->text(), "Please select the type of action to be performed");

        // The mechanics' pictures: gears, or cover and ribbon.
        const auto* encoder = static_cast<MagEncoderInstalation*>(wizard.pages().at(2));
        ASSERT_EQ(encoder->panes().size(), 3);
        EXPECT_EQ(encoder->panes().at(1)->textLabel()->text(),
                  brisca ? "Remove the 2 gears in front of the magnetic station."
                         : "Open the printer cover.");
        EXPECT_EQ(encoder->panes().at(2)->numberLabel()->text(), brisca ? "3 ." : "2 .");
        const auto* flywheel = static_cast<FlywheelInstalation*>(wizard.pages().at(3));
        EXPECT_EQ(flywheel->panes().size(), brisca ? 2 : 1);
        const auto* reconnect = static_cast<ConnectPrinter*>(wizard.pages().at(4));
        EXPECT_EQ(reconnect->ribbonPane() == nullptr, brisca);
        const QList<NuvQLabel*> instructions = adjustment(wizard)->instructions()->findChildren<NuvQLabel*>(
            QString(), Qt::FindDirectChildrenOnly);
        ASSERT_EQ(instructions.size(), 2);
        EXPECT_EQ(instructions.at(1)->text().contains("manual feeder"), brisca);
        EXPECT_EQ(adjustment(wizard)->removeRibbonPane()->textLabel()->text(),
                  "Remove the ribbon from the printer and close the cover");
        // Every picture of the family is among the resources.
        for (const ImagePane* pane : wizard.findChildren<ImagePane*>()) {
            EXPECT_FALSE(pane->pictureLabel()->pixmap().isNull()) << pane->textLabel()->text().toStdString();
        }
        releaseHandlers();
    }
}

// Calibration jumps to index 5 and marks the installation rows as skipped;
// Back returns to page 0, which draws them normally again. Installation
// walks every page; the adjustment's Back then goes one page back. Leaving
// the wizard clears the choice.
TEST_F(MagEncoderWizardTest, TheChoiceRoutesThroughTheWizard)
{
    for (const Family& family : kFamilies) {
        SCOPED_TRACE(family.name);
        usePrinter(family.profile);
        // No card for the adjustment page to take.
        ASSERT_TRUE(printer().raiseFlag("WAR_FEEDER_EMPTY"));
        MagneticEncodInstall wizard(handlerOf(family.model));
        wizard.reinitWizard();
        OperationTypeSelection* choice = operation(wizard);
        EXPECT_FALSE(wizard.nextButton()->isEnabled()) << "no choice yet";

        choice->calibrationButton()->setChecked(true);
        EXPECT_TRUE(wizard.nextButton()->isEnabled());
        wizard.onNextPressed();
        ASSERT_EQ(index(wizard), 5);
        EXPECT_EQ(wizard.stepTree()->currentItem(), wizard.treeRows().at(5));
        for (int row = 1; row <= 4; ++row) {
            EXPECT_EQ(wizard.treeRows().at(row)->flags(), Qt::ItemIsEnabled) << "skipped row " << row;
        }
        wizard.onBackPressed();
        ASSERT_EQ(index(wizard), 0);
        for (int row = 1; row <= 5; ++row) {
            EXPECT_FALSE(wizard.treeRows().at(row)->flags() & Qt::ItemIsEnabled) << "row " << row;
        }
        EXPECT_TRUE(wizard.nextButton()->isEnabled()) << "the choice is kept";

        choice->installationButton()->setChecked(true);
        EXPECT_FALSE(choice->calibrationButton()->isChecked());
        const int last = int(wizard.pages().size()) - 1;
        for (int page = 1; page <= last; ++page) {
            wizard.onNextPressed();
            ASSERT_EQ(index(wizard), page);
        }
        wizard.onBackPressed();
        EXPECT_EQ(index(wizard), last - 1);

        wizard.onAbort();
        EXPECT_EQ(index(wizard), 0);
        EXPECT_FALSE(choice->installationButton()->isChecked());
        EXPECT_FALSE(choice->calibrationButton()->isChecked());
        EXPECT_FALSE(wizard.nextButton()->isEnabled());
        releaseHandlers();
    }
}

// "Preparing the printer" wants the printer off, "Connecting the printer"
// on again and, on the cover mechanics, a ribbon (in rewrite mode: one the
// printer asks to remove).
TEST_F(MagEncoderWizardTest, PrinterOffThenOnAgain)
{
    MagneticEncodInstall wizard(handlerOf(hometest::kCorvel2));
    wizard.reinitWizard();
    operation(wizard)->installationButton()->setChecked(true);
    wizard.onNextPressed();
    ASSERT_EQ(index(wizard), 1);
    ASSERT_TRUE(waitFor([&] { return logged("[Preparing the printer] GetStatusInfos") > 0; }));
    EXPECT_FALSE(wizard.nextButton()->isEnabled()) << "the printer is on";
    printer().setPowered(false);
    ASSERT_TRUE(waitMoving([&] { return wizard.nextButton()->isEnabled(); }));

    wizard.onNextPressed();
    wizard.onNextPressed();
    wizard.onNextPressed();
    ASSERT_EQ(index(wizard), 4);
    EXPECT_FALSE(wizard.nextButton()->isEnabled()) << "still off";
    ASSERT_TRUE(printer().raiseFlag("WAR_NO_RIBBON"));
    printer().setPowered(true);
    auto* reconnect = static_cast<ConnectPrinter*>(wizard.currentPage());
    ASSERT_TRUE(waitMoving([&] { return reconnect->printerOn(); }));
    EXPECT_FALSE(wizard.nextButton()->isEnabled()) << "no ribbon";
    ASSERT_TRUE(printer().clearFlag("WAR_NO_RIBBON"));
    ASSERT_TRUE(waitMoving([&] { return wizard.nextButton()->isEnabled(); }));

    // Rewrite mode: the ribbon is seen while the printer asks to remove it.
    ASSERT_TRUE(printer().raiseFlag("CFG_REWRITE"));
    ASSERT_TRUE(waitMoving([&] { return !wizard.nextButton()->isEnabled(); }));
    ASSERT_TRUE(printer().raiseFlag("WAR_REMOVE_RIBBON"));
    ASSERT_TRUE(waitMoving([&] { return wizard.nextButton()->isEnabled(); }));
}

// The cover mechanics show the ribbon's removal for ribbon printing (mode
// 0, also while the queue has no printing mode, as the Corvel 2's has not)
// and the cover alone for rewritable printing (mode 1); another value hides
// both. The page enables Next at once.
TEST_F(MagEncoderWizardTest, ThePrintingModeChoosesTheCoverPicture)
{
    MagneticEncodInstall wizard(handlerOf(hometest::kCorvel2));
    auto* step = static_cast<MagEncoderInstalation*>(wizard.pages().at(2));
    const QList<ImagePane*>& panes = step->panes();
    wizard.reinitWizard();
    operation(wizard)->installationButton()->setChecked(true);
    wizard.onNextPressed();
    const long answers = logged("] GetGPrintingMode");
    wizard.onNextPressed();
    ASSERT_EQ(wizard.currentPage(), step);
    EXPECT_TRUE(wizard.nextButton()->isEnabled()) << "at once";
    ASSERT_TRUE(waitMoving([&] { return logged("] GetGPrintingMode") > answers; }));
    EXPECT_FALSE(panes.at(0)->isHidden());
    EXPECT_TRUE(panes.at(1)->isHidden());

    const struct
    {
        int mode;
        bool ribbonShown;
        bool coverShown;
    } cases[] = {{1, false, true}, {0, true, false}, {5, false, false}};
    std::unique_ptr<GenericInfos> infos(
        GenericInfos::createGenericInfos(GenericInfos::IT_GPrintingModeSettingInfos));
    auto* mode = static_cast<EnumSettingInfos*>(infos.get());
    mode->_valueKnown = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        mode->_enumValue = c.mode;
        step->GetGPrintingMode(*mode);
        EXPECT_EQ(!panes.at(0)->isHidden(), c.ribbonShown);
        EXPECT_EQ(!panes.at(1)->isHidden(), c.coverShown);
        EXPECT_FALSE(panes.at(2)->isHidden());
    }
}

// Tray MANUAL: one feeder command, the tray read again, Next once it reads
// FEEDER and the feeder is empty; Next hands MANUAL (2) on for restoring. A
// tray already at FEEDER sends nothing and hands on -1.
TEST_F(MagEncoderWizardTest, RemoveCardsTakesTheFeeder)
{
    const struct
    {
        char tray;
        long feederCommands;
        int handedOn;
    } cases[] = {{'M', 1, 2}, {'F', 0, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tray);
        usePrinter("default");
        setInputTray(c.tray);
        printer().clearRecord();
        MagneticEncodInstall wizard(handlerOf(hometest::kCorvel2));
        calibrate(wizard);
        auto* step = static_cast<RemoveCards*>(wizard.currentPage());
        ASSERT_EQ(step->titleLabel()->text(), "Removing the cards");
        // The step may first hear the tray the handler holds before its own
        // reading of the printer ends: the printer's tray is what counts.
        ASSERT_TRUE(waitMoving([&] { return step->lastTray() == 1 && inputTray() == 'F'; }));
        EXPECT_FALSE(wizard.nextButton()->isEnabled()) << "cards in the feeder";
        ASSERT_TRUE(printer().raiseFlag("WAR_FEEDER_EMPTY"));
        ASSERT_TRUE(waitMoving([&] { return wizard.nextButton()->isEnabled(); }));
        EXPECT_TRUE(ticked(step->pane()));
        EXPECT_EQ(count("Pcim;F"), c.feederCommands);
        wizard.onNextPressed();
        ASSERT_EQ(wizard.currentPage(), adjustment(wizard));
        EXPECT_EQ(adjustment(wizard)->inputToRestore(), c.handedOn);
        releaseHandlers();
    }
}

// A model without feeder never enables Next on the remove-cards page, empty
// as its feeder reads.
TEST_F(MagEncoderWizardTest, AModelWithoutFeederStaysOnRemoveCards)
{
    ASSERT_TRUE(printer().raiseFlag("WAR_FEEDER_EMPTY"));
    MagneticEncodInstall wizard(handlerOf({static_cast<nuvara_model_e>(31), "Nuvara Tavik Essential"}));
    calibrate(wizard);
    auto* step = static_cast<RemoveCards*>(wizard.currentPage());
    ASSERT_EQ(step->titleLabel()->text(), "Removing the cards");
    ASSERT_TRUE(waitMoving(
        [&] { return step->lastTray() == 1 && logged("[Removing the cards] GetStatusInfos") > 0; }));
    EXPECT_FALSE(wizard.nextButton()->isEnabled());
    EXPECT_FALSE(ticked(step->pane()));
}

// A printer that keeps its tray at MANUAL answers every read with it: the
// feeder command goes once a visit, not after every answer.
TEST_F(MagEncoderWizardTest, APrinterKeepingItsTrayGetsTheFeederCommandOnceAVisit)
{
    setInputTray('M');
    printer().setHandler("Pcim", [](const std::string&, nuvemu::PrinterState&) { return std::string("OK"); });
    printer().clearRecord();
    MagneticEncodInstall wizard(handlerOf(hometest::kCorvel2));
    auto* step = static_cast<RemoveCards*>(wizard.pages().at(5));
    qRegisterMetaType<GenericSendCmdInfos*>();
    QSignalSpy sent(step, &RemoveCards::sendCommand);
    ASSERT_TRUE(sent.isValid());
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        const long answers = logged("[Removing the cards] GetCardInputTray");
        const long results = logged("[Removing the cards] commandResult");
        if (visit == 1) {
            calibrate(wizard);
        } else {
            wizard.onBackPressed();
            ASSERT_EQ(index(wizard), 0);
            wizard.onNextPressed();
        }
        ASSERT_EQ(wizard.currentPage(), step);
        // The command's answer, then the tray read after it.
        ASSERT_TRUE(waitFor([&] { return logged("[Removing the cards] commandResult") > results; }));
        ASSERT_TRUE(
            waitMoving([&] { return logged("[Removing the cards] GetCardInputTray") >= answers + 2; }));
        ASSERT_TRUE(waitFor([&] { return count("Pcim;F") >= visit; }));
        EXPECT_EQ(sent.count(), visit);
        EXPECT_EQ(step->lastTray(), 2);
        EXPECT_FALSE(wizard.nextButton()->isEnabled());
    }
    EXPECT_EQ(count("Pcim;F"), 2);
}

// On the Corvel 2 the card is in once the feeder is no longer empty. Two
// card statuses while the adjustment runs send one "Samss;P;h"; "OK" puts
// the tray handed on back (MANUAL) and shows the result, Finish enabled.
TEST_F(MagEncoderWizardTest, AdjustmentPutsTheTrayBack)
{
    setInputTray('M');
    ASSERT_TRUE(printer().raiseFlag("WAR_FEEDER_EMPTY"));
    printer().clearRecord();
    MagneticEncodInstall wizard(handlerOf(hometest::kCorvel2));
    calibrate(wizard);
    ASSERT_TRUE(waitMoving([&] { return wizard.nextButton()->isEnabled(); }));
    wizard.onNextPressed();
    AdjustingMagEncoder* step = adjustment(wizard);
    ASSERT_EQ(wizard.currentPage(), step);
    EXPECT_FALSE(wizard.finishButton()->isEnabled());
    ASSERT_TRUE(waitMoving([&] { return logged("[Adjusting magnetic encoder] GetStatusInfos") > 0; }));
    EXPECT_EQ(count("Samss;P;h"), 0) << "no card yet";

    // The adjustment is held until the printer's clock moves.
    printer().faultOn("Samss;P;h", nuvemu::Fault::delay(std::chrono::hours(1)));
    ASSERT_TRUE(printer().clearFlag("WAR_FEEDER_EMPTY"));
    ASSERT_TRUE(waitMoving([&] { return step->commandPending(); }));
    ASSERT_TRUE(printer().waitForCommand("Samss;P;h", std::chrono::milliseconds(hometest::kHangGuardMs)));
    const long starts = logged("] adjustEncoder");
    emit step->AskStatusInfos();
    emit step->AskStatusInfos();
    EXPECT_GE(logged("] adjustEncoder"), starts + 2) << "two more card statuses";
    printer().advanceClock(std::chrono::hours(2));
    ASSERT_TRUE(waitMoving([&] { return step->adjustmentFinished(); }));
    EXPECT_EQ(count("Samss;P;h"), 1);
    EXPECT_EQ(inputTray(), 'M');
    EXPECT_TRUE(wizard.finishButton()->isEnabled());
    EXPECT_TRUE(wizard.exitButton()->isHidden());
    EXPECT_TRUE(step->instructions()->isHidden());
    EXPECT_FALSE(step->result()->isHidden());
    EXPECT_EQ(step->result()->findChild<NuvQLabel*>(QString(), Qt::FindDirectChildrenOnly)->text(),
              "The encoder is correctly installed.");
    EXPECT_TRUE(step->removeRibbonPane()->isHidden()) << "not in rewrite mode";
}

// On the Brisca the page takes the manual feeder itself and the card is in
// once it reaches the flip module. "ERR": the card is ejected ("Sce"), the
// page waits for the next card, the tray stays MANUAL; the next card's
// adjustment puts the tray found (BOTH) back. A tray already at MANUAL is
// left alone and nothing is put back.
TEST_F(MagEncoderWizardTest, BriscaTakesTheManualFeederAndWaitsForTheNextCard)
{
    const struct
    {
        char tray;
        long manualCommands;
        int restored;
    } cases[] = {{'B', 1, 16}, {'M', 0, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tray);
        usePrinter("brisca-encoder");
        setInputTray(c.tray);
        printer().setReply("Samss;P;h", "ERR");
        printer().clearRecord();
        const long trays = logged("] GetCardInputTray");
        MagneticEncodInstall wizard(handlerOf(kBrisca));
        calibrate(wizard);
        AdjustingMagEncoder* step = adjustment(wizard);
        ASSERT_EQ(wizard.currentPage(), step);
        ASSERT_TRUE(waitMoving([&] { return inputTray() == 'M' && logged("] GetCardInputTray") > trays; }));

        ASSERT_TRUE(printer().raiseFlag("INF_CARD_FLIP"));
        ASSERT_TRUE(waitMoving([&] { return count("Sce") == 1 && !step->commandPending(); }));
        EXPECT_FALSE(wizard.finishButton()->isEnabled());
        EXPECT_FALSE(step->instructions()->isHidden());
        EXPECT_TRUE(step->result()->isHidden());
        EXPECT_EQ(inputTray(), 'M');
        EXPECT_EQ(count("Samss;P;h"), 1) << "the card went out";

        // The ejected card is seen gone before the next one comes.
        ASSERT_TRUE(waitMoving([&] { return !step->cardPresent(); }));
        printer().setReply("Samss;P;h", "OK");
        ASSERT_TRUE(printer().raiseFlag("INF_CARD_FLIP"));
        ASSERT_TRUE(waitMoving([&] { return step->adjustmentFinished(); }));
        EXPECT_EQ(count("Samss;P;h"), 2);
        EXPECT_EQ(step->trayToRestore(), c.restored);
        EXPECT_EQ(inputTray(), c.tray);
        EXPECT_EQ(count("Pcim;M"), c.manualCommands);
        EXPECT_EQ(countStarting("Pcim;"), c.manualCommands * 2);
        EXPECT_TRUE(wizard.finishButton()->isEnabled());
        releaseHandlers();
    }
}

// A failed run ejects its card. The status is read beside the commands: the
// eject may be heard after the run's result or before it, and until it is
// heard the manager's status still shows the card that went out, which is
// no next card. Once a status showed the card gone, the next card runs. The
// printer holds the adjustment's answer or the eject's; no status is read
// while the clock stands.
TEST_F(MagEncoderWizardTest, AFailedRunsCardIsNoNextCard)
{
    const struct
    {
        const char* name;
        const char* held;
    } cases[] = {
        {"eject heard after the result", "Samss;P;h"},
        {"eject heard before the result", "Sce"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        usePrinter("brisca-encoder");
        setInputTray('M');
        printer().setReply("Samss;P;h", "ERR");
        printer().faultOn(c.held, nuvemu::Fault::delay(std::chrono::hours(1)));
        printer().clearRecord();
        DeviceHandler& handler = handlerOf(kBrisca);
        const InfosHandler* statuses = handler.getInfosHandlerContainer()[GenericInfos::IT_StatusInfos];
        MagneticEncodInstall wizard(handler);
        calibrate(wizard);
        AdjustingMagEncoder* step = adjustment(wizard);
        ASSERT_EQ(wizard.currentPage(), step);
        ASSERT_TRUE(printer().raiseFlag("INF_CARD_FLIP"));
        ASSERT_TRUE(waitMoving([&] { return step->commandPending(); }));
        ASSERT_TRUE(printer().waitForCommand(c.held, std::chrono::milliseconds(hometest::kHangGuardMs)));
        if (std::string(c.held) == "Sce") {
            ASSERT_TRUE(waitMoving([&] { return !step->cardPresent(); }));
            EXPECT_TRUE(step->commandPending());
        }
        // Every status read has been answered; none comes while the clock stands.
        ASSERT_TRUE(waitFor([&] { return statuses->isAskTimerLaunched(); }));
        printer().advanceClock(std::chrono::hours(2));
        ASSERT_TRUE(waitFor([&] { return count("Sce") == 1 && !step->commandPending(); }));
        // The manager's last status, handed at once to the asking page (read
        // before the eject when the eject is heard after the result).
        emit step->AskStatusInfos();
        EXPECT_FALSE(step->commandPending()) << "a run on the card that went out";
        EXPECT_EQ(count("Samss;P;h"), 1);

        ASSERT_TRUE(waitMoving([&] { return !step->cardPresent(); }));
        printer().setReply("Samss;P;h", "OK");
        ASSERT_TRUE(printer().raiseFlag("INF_CARD_FLIP"));
        ASSERT_TRUE(waitMoving([&] { return step->adjustmentFinished(); }));
        EXPECT_EQ(count("Samss;P;h"), 2);
        EXPECT_EQ(count("Sce"), 1);
        EXPECT_TRUE(wizard.finishButton()->isEnabled());
        releaseHandlers();
    }
}

// In rewrite mode the result asks for the ribbon to be taken out, and the
// pane turns green once the printer no longer asks; Finish stays enabled.
TEST_F(MagEncoderWizardTest, RewriteModeAsksForTheRibbonAfterTheAdjustment)
{
    usePrinter("brisca-encoder");
    ASSERT_TRUE(printer().raiseFlag("CFG_REWRITE"));
    ASSERT_TRUE(printer().raiseFlag("WAR_REMOVE_RIBBON"));
    printer().clearRecord();
    MagneticEncodInstall wizard(handlerOf(kBrisca));
    calibrate(wizard);
    AdjustingMagEncoder* step = adjustment(wizard);
    ASSERT_EQ(wizard.currentPage(), step);
    ASSERT_TRUE(printer().raiseFlag("INF_CARD_FLIP"));
    ASSERT_TRUE(waitMoving([&] { return step->adjustmentFinished(); }));
    EXPECT_FALSE(step->removeRibbonPane()->isHidden());
    EXPECT_FALSE(ticked(step->removeRibbonPane()));
    ASSERT_TRUE(printer().clearFlag("WAR_REMOVE_RIBBON"));
    ASSERT_TRUE(waitMoving([&] { return ticked(step->removeRibbonPane()); }));
    EXPECT_TRUE(wizard.finishButton()->isEnabled());
    EXPECT_EQ(count("Samss;P;h"), 1);
}

TEST_F(MagEncoderWizardTest, TheWizardAreaBuildsItForItsType)
{
    DeviceHandler& handler = handlerOf(hometest::kCorvel2);
    WizardManager area;
    area.addNewDeviceWidget(handler);
    area.activateWizard(WizardManager::MagneticEncoderInstall);
    GenericWizardWidget* wizard =
        area.wizardOf(handler.getDeviceName(), WizardManager::MagneticEncoderInstall);
    ASSERT_NE(qobject_cast<MagneticEncodInstall*>(wizard), nullptr);
    EXPECT_EQ(wizard->objectName(), "magneticEncodingModuleWizardPage");
}

} // namespace
