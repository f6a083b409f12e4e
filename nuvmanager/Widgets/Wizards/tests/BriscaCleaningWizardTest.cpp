// The Brisca family's regular cleaning wizard and its pages on real device
// handlers of an emulated Brisca: the steps, the side door that gates the
// cassette and print head pages (the print head verdict waits on the
// manager's clock), the adhesive card run by "Scp;a card" with the output
// tray switched to STANDARD and put back however the page ends, and a
// printer that cannot take the cleaning command.
#include "AdvancedCleaningBrisca.h"
#include "BriscaAdvancedCleaningPages.h"
#include "BriscaCleaningPages.h"
#include "DeviceHandlerBrisca.h"
#include "EmulatedPrinters.h"
#include "ImagePane.h"
#include "RegularCleaningBrisca.h"
#include "TimerLooks.h"

#include "InfosClasses.h"

#include <nuvemu/StatusFlags.h>
#include <nuvtest/ManualClock.h>

#include "ManagerClock.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

constexpr hometest::Model kBrisca{NUVARA_MODEL_BRISCA, "Nuvara Brisca"};

// A Brisca that offers no adhesive card cleaning command.
class WithoutCleaningCommand : public DeviceHandlerBrisca
{
public:
    using DeviceHandlerBrisca::DeviceHandlerBrisca;
    QList<GenericInfos::InfosType> getSupportedCommand() const override
    {
        QList<GenericInfos::InfosType> commands = DeviceHandlerBrisca::getSupportedCommand();
        commands.removeAll(GenericInfos::IT_SendCmdAdhesiveCardCleaning);
        return commands;
    }
};

class BriscaCleaningWizardTest : public hometest::EmulatedPrinters
{
protected:
    void SetUp() override
    {
        EmulatedPrinters::SetUp();
        usePrinter("brisca-encoder");
        // The handler's first reads ask for the Wi-Fi network name; an empty
        // answer has the device library wait for the rest of it.
        printer().update([](nuvemu::PrinterState& s) { s.settings.wifiSsid = "nuvara-lab"; });
        printer().clearRecord();
    }

    static long sent(const std::string& command)
    {
        const auto commands = printer().commands();
        return std::count(commands.begin(), commands.end(), command);
    }

    // Asks for statuses until `done` holds (a status is delivered again only
    // when it changed, so each try asks anew).
    static bool untilStatus(GenericWizardStep& page, const std::function<bool()>& done)
    {
        return waitFor([&] {
            if (done()) {
                return true;
            }
            emit page.AskStatusInfos();
            return false;
        });
    }

    static void set(const char* flag, bool on)
    {
        ASSERT_TRUE(on ? printer().raiseFlag(flag) : printer().clearFlag(flag)) << flag;
    }
};

TEST_F(BriscaCleaningWizardTest, TheRegularWizardsStepsAndItsPlaceInTheWizardArea)
{
    DeviceHandler& handler = handlerOf(kBrisca);
    RegularCleaningBrisca wizard(handler);
    EXPECT_EQ(wizard.getWizardName(), "RegularCleaningBrisca");
    EXPECT_EQ(wizard.titleLabel()->text(), "Regular Cleaning");
    QStringList titles;
    for (const GenericWizardStep* page : wizard.pages()) {
        titles << page->titleLabel()->text();
    }
    EXPECT_EQ(titles, (QStringList{"Prerequisites", "Preparing the printer", "Cassettes axes cleaning",
                                   "Print head cleaning", "Adhesive cleaning card", "Cleaning process end"}));
    auto* finish = static_cast<CleaningFinishBrisca*>(wizard.pages().at(5));
    EXPECT_TRUE(finish->cardsPane()->isHidden()) << "the gauge and cards panes are the advanced cleaning's";

    QSignalSpy reread(&handler, &DeviceHandler::onWizardCleanFinished);
    wizard.onAbort();
    EXPECT_EQ(reread.size(), 0) << "Exit does not read the cleaning counters again";
    wizard.onFinished();
    EXPECT_EQ(reread.size(), 1);
}

// Next only while the side door is open.
TEST_F(BriscaCleaningWizardTest, TheCassettesPageFollowsTheSideDoor)
{
    CassettesAxesCleaningBrisca page(handlerOf(kBrisca));
    page.setAsCurrentPage(true);
    ASSERT_TRUE(untilStatus(page, [&] { return page.messageArea()->findChildren<QLabel*>().size() > 0; }));
    EXPECT_FALSE(page.actionsDone());
    printer().openCover();
    ASSERT_TRUE(untilStatus(page, [&] { return page.actionsDone(); }));
    printer().closeCover();
    ASSERT_TRUE(untilStatus(page, [&] { return !page.actionsDone(); }));
}

// The verdict comes kCheckDelay after the door closes, on the manager's
// clock: film and ribbon out gives Next, a ribbon left in does not; later
// statuses with the door still closed change nothing.
TEST_F(BriscaCleaningWizardTest, ThePrintHeadVerdictComesAfterTheDoorCloses)
{
    const struct
    {
        const char* name;
        bool ribbonOut;
        bool verdict;
    } cases[] = {{"film and ribbon out", true, true}, {"ribbon left in", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        usePrinter("brisca-encoder");
        printer().update([](nuvemu::PrinterState& s) { s.settings.wifiSsid = "nuvara-lab"; });
        DeviceHandler& handler = handlerOf(kBrisca);
        nuvtest::ManualClock clock;
        PrintHeadCleaningBrisca page(handler, BriscaCleaningType::Regular);
        QSignalSpy heard(&page, &PrintHeadCleaningBrisca::allActionsDone);
        printer().openCover();
        page.setAsCurrentPage(true);
        ASSERT_TRUE(untilStatus(page, [&] { return heard.size() > 1 && !page.waiting(); }));
        set("WAR_NO_CLEAR", true);
        if (c.ribbonOut) {
            set("WAR_NO_RIBBON", true);
        }
        // The verdicts and the time they come, on the manager's clock (the
        // device library's own pauses move that clock too). While the page
        // waits for the door only the verdict tells Next.
        int verdictCount = 0;
        managerclock::time_point verdictAt{};
        QObject::connect(&page, &PrintHeadCleaningBrisca::allActionsDone, &page, [&] {
            if (page.waiting()) {
                ++verdictCount;
                verdictAt = managerclock::now();
            }
        });
        const managerclock::time_point closedAt = managerclock::now();
        printer().closeCover();
        ASSERT_TRUE(untilStatus(page, [&] { return page.waiting(); }));
        EXPECT_TRUE(verdictCount == 1 || page.progressDialog() != nullptr)
            << "the busy dialog while the printer settles";
        ASSERT_TRUE(waitFor([&] {
            clock.advance(std::chrono::milliseconds(500));
            return verdictCount == 1;
        }));
        EXPECT_GE(verdictAt - closedAt, PrintHeadCleaningBrisca::kCheckDelay);
        EXPECT_EQ(page.actionsDone(), c.verdict);
        EXPECT_EQ(page.progressDialog(), nullptr);
        EXPECT_TRUE(page.messageArea()->isHidden()) << "the regular cleaning drops the pen warning";

        // A ribbon taken out now, the door still closed: no new verdict.
        set("WAR_NO_RIBBON", true);
        ASSERT_TRUE(untilStatus(page, [&] { return page.consumablesRemoved(); }));
        clock.advance(PrintHeadCleaningBrisca::kCheckDelay);
        devicetest::letTimersLook();
        EXPECT_EQ(verdictCount, 1);
        EXPECT_EQ(page.actionsDone(), c.verdict);
        releaseHandlers();
    }
}

// The card seen (the hopper's, or with a laminator the front slot's) starts
// "Scp;a card"; after "OK" Next once the card is out. With a laminator and
// the output tray on MANUAL the tray is STANDARD for the cleaning and MANUAL
// again at every end of the page: after "OK", and at Exit after a refusal.
TEST_F(BriscaCleaningWizardTest, TheAdhesiveCardRunsWithTheOutputTrayPutBack)
{
    const struct
    {
        const char* name;
        bool laminator;
        char tray;
        bool refused;
        const char* card; // the flag that shows the card
    } cases[] = {
        {"rear slot", false, 'M', false, "INF_CARD_HOPPER"},
        {"laminator, manual output", true, 'M', false, "INF_CARD_EJECT"},
        {"laminator, standard output", true, 'D', false, "INF_CARD_EJECT"},
        {"laminator, manual output, refused then Exit", true, 'M', true, "INF_CARD_EJECT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        usePrinter("brisca-encoder");
        printer().update([&](nuvemu::PrinterState& s) {
            s.settings.wifiSsid = "nuvara-lab";
            s.ejectTray = c.tray;
        });
        DeviceHandler& handler = handlerOf(kBrisca);
        RegularCleaningBrisca wizard(handler);
        auto* page = static_cast<AdhesiveCardCleaningBrisca*>(wizard.pages().at(4));
        if (c.laminator) {
            set("CFG_LAMINATOR", true);
        }
        if (c.refused) {
            printer().setReply("Scp;a card", "ERROR");
        }
        printer().clearRecord();
        QSignalSpy hideBack(page, &AdhesiveCardCleaningBrisca::hidePreviousButton);
        page->setAsCurrentPage(true);
        EXPECT_EQ(hideBack.size(), 1);
        const bool switches = c.laminator && c.tray == 'M';
        if (switches) {
            ASSERT_TRUE(untilStatus(*page, [&] { return printer().state().ejectTray == 'D'; }));
            EXPECT_EQ(sent("Pcem;D"), 1);
        }
        set(c.card, true);
        ASSERT_TRUE(untilStatus(*page, [&] { return sent("Scp;a card") == 1; }));
        if (c.refused) {
            ASSERT_TRUE(waitFor([&] { return page->inBeforeState() && page->progressDialog() == nullptr; }));
            EXPECT_EQ(printer().state().ejectTray, 'D') << "still waiting for a card: still STANDARD";
            set(c.card, false);
            wizard.onAbort();
            ASSERT_TRUE(waitFor([&] { return printer().state().ejectTray == 'M'; }));
        } else {
            ASSERT_TRUE(waitFor([&] { return !page->removalArea()->isHidden(); }));
            EXPECT_TRUE(page->instructionArea()->isHidden());
            EXPECT_EQ(page->progressDialog(), nullptr);
            EXPECT_FALSE(page->actionsDone()) << "the card is still in";
            set(c.card, false);
            ASSERT_TRUE(untilStatus(*page, [&] { return page->actionsDone(); }));
            EXPECT_TRUE(waitFor([&] { return printer().state().ejectTray == c.tray; }));
            wizard.onFinished();
        }
        EXPECT_EQ(sent("Pcem;D"), switches ? 1 : 0);
        EXPECT_EQ(sent("Pcem;M"), switches ? 1 : 0) << "put back once";
        EXPECT_EQ(sent("Scp;a card"), 1);
        releaseHandlers();
    }
}

// Without the cleaning command's handler a card starts nothing: no busy
// dialog that nothing would close, the page stays on its instructions.
TEST_F(BriscaCleaningWizardTest, TheAdhesivePageWithoutItsCommandStartsNothing)
{
    DeviceOfflineInfos record;
    record._deviceID = QStringLiteral("P");
    record._name = record._deviceID;
    record._modelName = QString::fromLatin1(kBrisca.name);
    record._model = kBrisca.id;
    record._uri = QString::fromStdString(emu_->uri());
    record._link = 2;
    QMap<GenericInfos::InfosType, InfosHandler*> shared;
    WithoutCleaningCommand handler(record, false, shared, DeviceComStrategy::NuvManager);
    handler.init(record, shared, DeviceComStrategy::NuvManager);
    handler.setDeviceOfflineInfos(record);
    AdhesiveCardCleaningBrisca page(handler);
    QSignalSpy inserted(&page, &AdhesiveCardCleaningBrisca::cardInserted);
    page.setAsCurrentPage(true);
    set("INF_CARD_HOPPER", true);
    // The status that shows the card is the one that would start it.
    ASSERT_TRUE(untilStatus(page, [&] { return page.cardDetected(); }));
    EXPECT_EQ(inserted.size(), 0);
    EXPECT_EQ(page.progressDialog(), nullptr);
    EXPECT_TRUE(page.inBeforeState());
    EXPECT_FALSE(page.instructionArea()->isHidden());
    EXPECT_EQ(sent("Scp;a card"), 0);
}

// The feeder roller step is in the advanced wizard only while the printer
// reports a laminator.
TEST_F(BriscaCleaningWizardTest, TheAdvancedWizardsFeederRollerStepNeedsALaminator)
{
    for (const bool laminator : {false, true}) {
        SCOPED_TRACE(laminator ? "laminator" : "no laminator");
        usePrinter("brisca-encoder");
        printer().update([](nuvemu::PrinterState& s) { s.settings.wifiSsid = "nuvara-lab"; });
        DeviceHandler& handler = handlerOf(kBrisca);
        AdvancedCleaningBrisca wizard(handler);
        EXPECT_EQ(wizard.getWizardName(), "AdvancedCleaningBrisca");
        QStringList titles;
        for (const GenericWizardStep* page : wizard.pages()) {
            titles << page->titleLabel()->text();
        }
        EXPECT_EQ(titles,
                  (QStringList{"Prerequisites", "Preparing the printer", "Preparing printer for cleaning",
                               "Cassettes axes cleaning", "Print head cleaning", "T-shaped cleaning card",
                               "Loader roller cleaning", "Adhesive cleaning card", "Cleaning process end"}));
        if (laminator) {
            set("CFG_LAMINATOR", true);
        }
        QTreeWidgetItem* row = wizard.treeRows().at(6);
        row->setHidden(laminator); // the status must set it
        wizard.reinitWizard();
        ASSERT_TRUE(waitFor([&] {
            if (row->isHidden() != laminator) {
                return true;
            }
            emit wizard.AskStatusInfos();
            return false;
        }));
        releaseHandlers();
    }
}

// With a laminator the open feeder door starts "Scp;feeder" once; Next once
// the door is closed again.
TEST_F(BriscaCleaningWizardTest, TheFeederRollerIsCleanedWhileTheDoorIsOpen)
{
    set("CFG_LAMINATOR", true);
    CleaningFeederRoller page(handlerOf(kBrisca));
    page.setAsCurrentPage(true);
    set("WAR_FEEDER_OPEN", true);
    ASSERT_TRUE(untilStatus(page, [&] { return !page.afterView()->isHidden(); }));
    EXPECT_EQ(sent("Scp;feeder"), 1);
    EXPECT_EQ(page.progressDialog(), nullptr);
    EXPECT_FALSE(page.actionsDone()) << "the door is still open";
    set("WAR_FEEDER_OPEN", false);
    ASSERT_TRUE(untilStatus(page, [&] { return page.actionsDone(); }));
    EXPECT_EQ(sent("Scp;feeder"), 1);
}

// A printer on manual insertion is switched to its feeder once per visit of
// the preparation page; the T-shaped card's cleaning sets the tray back
// after "OK", Exit puts it back when no cleaning did, and a new run starts
// without the tray of the last one. A printer on its feeder gets nothing.
TEST_F(BriscaCleaningWizardTest, TheSavedInputTrayGoesBackOnce)
{
    const struct
    {
        const char* name;
        char tray;
        bool exitAfterPreparation;
        bool switchRefused;
    } cases[] = {
        {"manual, cleaned", 'M', false, false},
        {"manual, Exit", 'M', true, false},
        {"manual, the switch refused, Exit", 'M', true, true},
        {"feeder", 'F', false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        usePrinter("brisca-encoder");
        printer().update([&](nuvemu::PrinterState& s) {
            s.settings.wifiSsid = "nuvara-lab";
            s.inputTray = c.tray;
        });
        DeviceHandler& handler = handlerOf(kBrisca);
        AdvancedCleaningBrisca wizard(handler);
        wizard.reinitWizard();
        auto* prepare = static_cast<PrepareForCleaningBrisca*>(wizard.pages().at(2));
        auto* tCard = static_cast<TShapedCardCleaningBrisca*>(wizard.pages().at(5));
        if (c.switchRefused) {
            printer().setReply("Pcim;F", "ERROR");
        }
        printer().clearRecord();
        QSignalSpy answered(prepare, &PrepareForCleaningBrisca::AskCardInputTray);
        prepare->setAsCurrentPage(true);
        const bool manual = c.tray == 'M';
        if (manual) {
            // The tray read again after the switch; a tray still on manual
            // insertion is not switched again in this visit.
            ASSERT_TRUE(waitFor([&] { return answered.size() >= 2 && sent("Rcim") >= 2; }));
            EXPECT_EQ(printer().state().inputTray, c.switchRefused ? 'M' : 'F');
        } else {
            ASSERT_TRUE(waitFor([&] { return sent("Rcim") >= 1; }));
        }
        EXPECT_EQ(sent("Pcim;F"), manual ? 1 : 0);
        EXPECT_EQ(prepare->trayToRestore(), manual ? 2 : -1);
        if (c.exitAfterPreparation) {
            wizard.onAbort();
            ASSERT_TRUE(waitFor([&] { return sent("Pcim;M") == 1; }));
            EXPECT_EQ(printer().state().inputTray, 'M');
            EXPECT_EQ(sent("Pcim;F"), 1) << "one switch per visit";
            EXPECT_EQ(prepare->trayToRestore(), -1) << "the next run starts without it";
            releaseHandlers();
            continue;
        }
        prepare->doAction();
        prepare->setAsCurrentPage(false);
        EXPECT_EQ(tCard->trayToRestore(), manual ? 2 : -1);
        tCard->setAsCurrentPage(true);
        set("INF_CARD_HOPPER", true);
        ASSERT_TRUE(untilStatus(*tCard, [&] { return !tCard->afterView()->isHidden(); }));
        EXPECT_EQ(sent("Scp;t card"), 1);
        EXPECT_EQ(printer().state().inputTray, c.tray);
        EXPECT_EQ(sent("Pcim;M"), manual ? 1 : 0);
        set("INF_CARD_HOPPER", false);
        ASSERT_TRUE(untilStatus(*tCard, [&] { return tCard->actionsDone(); }));
        wizard.onAbort();
        EXPECT_EQ(sent("Pcim;M"), manual ? 1 : 0) << "Exit after the cleaning sends nothing more";
        EXPECT_EQ(prepare->trayToRestore(), -1);
        EXPECT_EQ(tCard->trayToRestore(), -1);
        releaseHandlers();
    }
}

} // namespace
