// The Brisca family's regular cleaning wizard and its pages on real device
// handlers of an emulated Brisca: the steps, the side door that gates the
// cassette and print head pages (the print head verdict waits on the
// manager's clock), the adhesive card run by "Scp;a card" with the output
// tray switched to STANDARD and put back however the page ends, and a
// printer that cannot take the cleaning command.
#include "BriscaCleaningPages.h"
#include "DeviceHandlerBrisca.h"
#include "EmulatedPrinters.h"
#include "ImagePane.h"
#include "RegularCleaningBrisca.h"

#include "InfosClasses.h"

#include <nuvemu/StatusFlags.h>
#include <nuvtest/ManualClock.h>

#include "ManagerClock.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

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
        QTest::qWait(100);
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

} // namespace
