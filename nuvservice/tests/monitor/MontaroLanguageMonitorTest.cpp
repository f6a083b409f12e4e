// The Montaro family's monitor on a Device slice stand-in: commands sent one
// by one and their acknowledgements, declarations as checkpoints, job events.

#include "nuvprint/print/job/monitor/model/montaro/MontaroLanguageMonitor.h"
#include "MonitorDrivers.h"
#include "slice/ErrorCode.h"

#include <nuvemu/Condition.h>
#include <nuvemu/Printer.h>
#include <nuvemu/PrinterProfile.h>
#include <nuvtest/ManualClock.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>

#include <string>
#include <vector>

namespace {

using nuvcore::type::DeviceTypeEnum;
using nuvtest::monitor::Bytes;
using nuvtest::monitor::Kind;
using nuvtest::monitor::MonitorRig;

const Bytes kAck = {0x1C, 0x50, 0x00, 0x00, 0x00, 0x00};
const std::string kCommand = std::string("\x1C\x50\x00\x00\x00\x00", 6);
const std::string kStream = "D,DOC_BEGIN\nD,CARD_BEGIN\nB,6," + kCommand + "\nD,CARD_END\nD,DOC_END\n";

struct Seen
{
    int type;
    std::string info1;
    std::string info2;
    bool operator==(const Seen&) const = default;
};

// The printer's answers to the read of its card state (the status record's
// first two bytes; state 206, the last card ended, while it holds none) and
// to the job's reservation.
std::function<std::optional<Bytes>(const Bytes&)> printerHolding(const bool& cardInside)
{
    return [&cardInside](const Bytes& request) -> std::optional<Bytes> {
        if (request.size() >= 2 && request[0] == 0x1C && request[1] == 'T')
            return Bytes{0x1C, 'T', 0, 0, 0, 2, 0x11, static_cast<unsigned char>(cardInside ? 0x01 : 0x03)};
        if (request == Bytes{0x1C, 0x3D, 0, 0, 0, 1, 1})
            return Bytes{0x1C, 0x3D, 0, 0, 0, 1, 2};
        return std::nullopt;
    };
}
// The answers follow the flag: a temporary would be gone before they are read.
std::function<std::optional<Bytes>(const Bytes&)> printerHolding(const bool&&) = delete;

// A print request carrying one escape command.
std::string printCommand(const std::string& command)
{
    return std::string("\x1C\x50\x00\x00\x00", 5) + static_cast<char>(command.size() + 1) + "\x1B" + command;
}

// The acknowledged print requests, reads of the card state left out.
std::vector<std::string> commandsSent(const MonitorRig& rig)
{
    std::vector<std::string> sent;
    for (const auto& send : rig.device.sends)
        if (send.action == 0 && send.ok && !(send.data.size() >= 2 && send.data[1] == 'T'))
            sent.emplace_back(send.data.begin(), send.data.end());
    return sent;
}

std::vector<Seen> events(const MonitorRig& rig)
{
    std::vector<Seen> out;
    for (const auto& e : rig.notifier.seen)
        out.push_back({e.type, e.info1, e.info2});
    return out;
}

TEST(MontaroLanguageMonitor, NormalDocumentRunsCardAndDocumentCheckpointsAroundTheCommand)
{
    MonitorRig rig(DeviceTypeEnum::DT_MONTARO);
    ASSERT_EQ(rig.initialized, 0);
    rig.device.answers = {kAck};
    ASSERT_EQ(rig.monitor->StartDoc(), 0);
    unsigned int written = 0;
    EXPECT_EQ(rig.write(kStream, &written), 0);
    EXPECT_EQ(written, kStream.size());
    EXPECT_EQ(rig.monitor->EndDoc(), 0);

    EXPECT_EQ(rig.kinds(), (std::vector<Kind>{Kind::STARTJOB, Kind::BEFORECARDPRINT, Kind::AFTERCARDPRINT,
                                              Kind::ENDDOC, Kind::ENDJOB}));
    ASSERT_EQ(rig.device.sends.size(), 1u);
    EXPECT_EQ(rig.device.sends[0].action, 0); // DCSA_SEND, answer read
    EXPECT_EQ(rig.device.sends[0].timeout, 300000u);
    EXPECT_EQ(std::string(rig.device.sends[0].data.begin(), rig.device.sends[0].data.end()), kCommand);
    EXPECT_EQ(rig.checkpoints[1].sends, 0u); // the command after BEFORE_CARD_PRINT
    EXPECT_EQ(rig.checkpoints[2].sends, 1u); // and before AFTER_CARD_PRINT
    EXPECT_EQ(events(rig), (std::vector<Seen>{{2, "", ""},
                                              {8, "START_DOC", ""},
                                              {9, "START_DOC", "Pass"},
                                              {3, "Pass", ""},
                                              {8, "BEFORE_CARD_PRINT", ""},
                                              {9, "BEFORE_CARD_PRINT", "Pass"},
                                              {8, "AFTER_CARD_PRINT", ""},
                                              {9, "AFTER_CARD_PRINT", "Pass"},
                                              {8, "END_DOC", ""},
                                              {9, "END_DOC", "Pass"},
                                              {4, "", ""},
                                              {5, "Pass", ""}}));
}

TEST(MontaroLanguageMonitor, ParallelPrintingAsksOnlyTheCardCheckpointsWithoutErrors)
{
    MonitorRig rig(DeviceTypeEnum::DT_MONTARO);
    rig.device.answers = {kAck};
    rig.device.states[344] = true;
    ASSERT_EQ(rig.monitor->StartDoc(), 0);
    EXPECT_TRUE(
        static_cast<nuvprint::job::monitor::model::montaro::MontaroLanguageMonitor*>(rig.monitor.get())
            ->parallelPrinting());
    EXPECT_EQ(rig.write("D,DUPLEX\nD,MAG_ISO_BEGIN\n" + kStream), 0);
    EXPECT_EQ(rig.monitor->checkpointData().count("DUPLEX_MODE"), 0u);
    EXPECT_EQ(rig.monitor->EndDoc(), 0);
    EXPECT_EQ(rig.kinds(), (std::vector<Kind>{Kind::STARTJOB_WO_ERROR, Kind::BEFORECARDPRINT_WO_ERROR,
                                              Kind::AFTERCARDPRINT_WO_ERROR, Kind::ENDJOB_WO_ERROR}));

    // The next document reads the printer again.
    rig.device.states[344] = false;
    ASSERT_EQ(rig.monitor->StartDoc(), 0);
    EXPECT_EQ(
        rig.write("D,DUPLEX\nD,MAG_ISO_BEGIN\nD,MAG_JIS_BEGIN\nD,FACE_BEGIN\nD,HEADER_END\nD,SOMETHING\n"),
        0);
    EXPECT_EQ(rig.monitor->checkpointData().at("DUPLEX_MODE"), "true");
    EXPECT_EQ(rig.kinds().back(), Kind::OPTIONJISMAG);
    EXPECT_EQ(rig.kinds()[rig.kinds().size() - 2], Kind::OPTIONMAG);
}

TEST(MontaroLanguageMonitor, AnUnacknowledgedCommandRunsItsErrorCheckpoint)
{
    struct Case
    {
        std::string command;
        Bytes answer;
        int sendResult;
        Kind kind;
    };
    const std::string magnetic = std::string("\x1C\x50\x00\x00\x00\x02\x1B\x4D", 8);
    const std::vector<Case> cases = {
        {kCommand, {0x1C, 0x50, 0x00, 0x00, 0x00, 0x01}, 0, Kind::RAWCOMMANDERROR},
        {kCommand, {0x1C, 0x50, 0x00, 0x00, 0x00}, 0, Kind::RAWCOMMANDERROR},
        {kCommand, {0x1C, 0x50, 0x00, 0x00, 0x00, 0x00, 0x00}, 0, Kind::RAWCOMMANDERROR},
        {magnetic, {0x1C, 0x45, 0x00, 0x00, 0x00, 0x00}, 0, Kind::MAGCOMMANDERROR},
        {std::string("\x1C\x50\x00\x00\x00\x02\x1B\x4E", 8), {}, 0, Kind::RAWCOMMANDERROR},
    };
    for (const Case& c : cases) {
        MonitorRig rig(DeviceTypeEnum::DT_MONTARO);
        rig.device.answers = {c.answer};
        rig.device.actionResults[0] = c.sendResult;
        ASSERT_EQ(rig.monitor->StartDoc(), 0);
        EXPECT_EQ(rig.write("B," + std::to_string(c.command.size()) + "," + c.command + "\nD,CARD_END\n"), 0);
        EXPECT_EQ(rig.kinds(), (std::vector<Kind>{Kind::STARTJOB, c.kind, Kind::AFTERCARDPRINT}));
    }
}

// A command that got no answer (the printer's link failed): its error
// checkpoint runs with the loss marked, waiting while the printer does not
// answer; then the card goes again from its first command, since the printer
// gave up the card whose commands stopped coming. A cancel in that wait, or
// at a resend that fails, ends the job cancelled. A printer that answers but
// takes none of the commands after the retries cannot print: the operator's
// wait tries the card again at every turn until it goes, or the operator
// cancels.
TEST(MontaroLanguageMonitor, ACommandLostWithTheLinkSendsTheCardAgainFromItsFirstCommand)
{
    const std::string first = std::string("\x1C\x50\x00\x00\x00\x02\x1B\x41", 8);
    const std::string second = std::string("\x1C\x50\x00\x00\x00\x02\x1B\x42", 8);
    const std::string stream = "D,DOC_BEGIN\nD,CARD_BEGIN\nB,8," + first + "\nB,8," + second +
                               "\nD,CARD_END\nD,CARD_BEGIN\nB,8," + first + "\nD,CARD_END\nD,DOC_END\n";
    struct Case
    {
        const char* name;
        std::set<int> failingCommands;
        int goOn; // RAWCOMMANDERROR verdicts that let the job go on, then it cancels
        int result;
        std::vector<std::string> sent; // the acknowledged commands, in order
        int marked;                    // RAWCOMMANDERROR checkpoints with the loss marked
    };
    std::set<int> neverTaken;
    for (int i = 1; i < 1000; ++i)
        neverTaken.insert(i);
    const Case cases[] = {
        {"the card's second command", {1}, 99, 0, {first, first, second, first}, 1},
        {"the next card's first command", {2}, 99, 0, {first, second, first}, 1},
        {"the resend's first command too", {1, 2}, 99, 0, {first, first, second, first}, 2},
        {"cancelled in the wait", {1}, 0, 62, {first}, 1},
        {"cancelled at a resend that failed", {1, 2}, 1, 62, {first}, 2},
        // The command and its 20 resends fail: the operator's wait tries the
        // card again at every turn, its second try goes; the job never goes
        // on without the command.
        {"taken in the operator's wait",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22},
         99,
         0,
         {first, first, second, first},
         20},
        {"never taken: the operator cancels", neverTaken, 20, 62, {first}, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nuvtest::ManualClock clock;
        MonitorRig rig(DeviceTypeEnum::DT_MONTARO);
        rig.waitTurns = 3;
        rig.device.answers = {kAck};
        const bool cardInside = false; // the printer gave up the card
        rig.device.answerOf = printerHolding(cardInside);
        rig.device.failingCommands = c.failingCommands;
        int goOn = c.goOn;
        rig.verdict = [&goOn](Kind kind) { return kind != Kind::RAWCOMMANDERROR || goOn-- > 0; };
        ASSERT_EQ(rig.monitor->StartDoc(), 0);
        EXPECT_EQ(rig.write(stream), c.result);
        EXPECT_EQ(commandsSent(rig), c.sent);
        int marked = 0;
        for (const auto& checkpoint : rig.checkpoints)
            marked += checkpoint.kind == Kind::RAWCOMMANDERROR && checkpoint.data.count("LINK_LOST") != 0;
        EXPECT_EQ(marked, c.marked);
        EXPECT_EQ(rig.monitor->checkpointData().count("LINK_LOST"), 0u);
    }
}

// Before a card goes again the printer is asked what it holds. A card still
// in it (its front on the film, say) is given up with the printer's cancel,
// which restarts it, and the printer is reserved again, so that no card
// comes out with one face. The print command that ends the card went
// unanswered and the printer holds no card: it printed the card or gave it
// up, which it cannot tell; the card is not sent again and the job stops.
TEST(MontaroLanguageMonitor, BeforeACardGoesAgainThePrinterIsAskedWhatItHolds)
{
    const std::string feed = printCommand("@1."), panel = printCommand("J"), turn = printCommand("T"),
                      print = printCommand(">");
    const std::string cancel = printCommand("@2,1.");
    const std::string reserve = std::string("\x1C\x3D\x00\x00\x00\x01\x01", 7);
    std::string stream = "D,DOC_BEGIN\nD,CARD_BEGIN\n";
    // Commands 0 to 5: the feed, the front, the turn, its print, the back, the card's print.
    for (const std::string& command : {feed, panel, turn, print, panel, print})
        stream += "B," + std::to_string(command.size()) + "," + command + "\n";
    stream += "D,CARD_END\nD,DOC_END\n";
    const std::vector<std::string> card = {feed, panel, turn, print, panel, print};
    struct Case
    {
        const char* name;
        int failing; // the command that gets no answer
        bool cardInside;
        int result;
        std::vector<std::string> sent;
    };
    const Case cases[] = {
        {"the back's panel, the card inside",
         4,
         true,
         0,
         {feed, panel, turn, print, cancel, reserve, feed, panel, turn, print, panel, print}},
        {"the card's print, the card inside",
         5,
         true,
         0,
         {feed, panel, turn, print, panel, cancel, reserve, feed, panel, turn, print, panel, print}},
        {"the card's print, no card inside", 5, false, 1, {feed, panel, turn, print, panel}},
        {"the back's panel, no card inside",
         4,
         false,
         0,
         {feed, panel, turn, print, feed, panel, turn, print, panel, print}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nuvtest::ManualClock clock;
        MonitorRig rig(DeviceTypeEnum::DT_MONTARO);
        rig.device.answers = {kAck};
        rig.device.answerOf = printerHolding(c.cardInside);
        rig.device.failingCommands = {c.failing};
        ASSERT_EQ(rig.monitor->StartDoc(), 0);
        EXPECT_EQ(rig.write(stream), c.result);
        EXPECT_EQ(commandsSent(rig), c.sent);
        if (c.result != 0) {
            EXPECT_EQ(rig.write("D,DOC_END\n"), 1) << "the job stopped";
            EXPECT_EQ(commandsSent(rig), c.sent);
        }
    }
}

// In normal printing the printer's card state is read right after a card's
// feed: a printer in error (MERR) that holds no card of the job fed
// nothing, and once the card's after-card checkpoint lets the job go on,
// the card goes again from its start (the processor sends it again). Only
// that: a feed the printer may still be making, or a read unanswered, is no
// feed that fed nothing, and a cancel stays a cancel.
TEST(MontaroLanguageMonitor, ACardWhoseFeedFedNothingGoesAgainOnceTheJobMayGoOn)
{
    const std::string stream = "D,DOC_BEGIN\n" + [] {
        std::string items = "D,CARD_BEGIN\n";
        for (const std::string& command : {printCommand("@1."), printCommand("J"), printCommand(">")})
            items += "B," + std::to_string(command.size()) + "," + command + "\n";
        return items + "D,CARD_END\n";
    }();
    struct Case
    {
        const char* name;
        std::optional<Bytes> cardState; // the answer to the read after the feed; none: unanswered
        bool afterCardPasses;
        int result;
    };
    const Bytes inErrorNoCard = {0x1C, 'T', 0, 0, 0, 2, 0x15, 0x03};
    const Case cases[] = {
        {"in error, no card inside", inErrorNoCard, true, nuvcore::ErrorCode::kPrintCardAgain},
        {"in error, the card inside", Bytes{0x1C, 'T', 0, 0, 0, 2, 0x15, 0x01}, true, 0},
        {"no card inside yet, no error", Bytes{0x1C, 'T', 0, 0, 0, 2, 0x11, 0x03}, true, 0},
        {"the read unanswered", std::nullopt, true, 0},
        {"in error, no card inside, the after-card checkpoint cancels", inErrorNoCard, false,
         nuvcore::ErrorCode::kPrintJobCanceled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MonitorRig rig(DeviceTypeEnum::DT_MONTARO);
        rig.device.answers = {kAck};
        rig.device.answerOf = [&c](const Bytes& request) -> std::optional<Bytes> {
            if (request.size() >= 2 && request[0] == 0x1C && request[1] == 'T')
                return c.cardState ? *c.cardState : Bytes{0x1C, 0x15, 0, 0, 0, 0};
            return std::nullopt;
        };
        rig.verdict = [&c](Kind kind) { return kind != Kind::AFTERCARDPRINT || c.afterCardPasses; };
        ASSERT_EQ(rig.monitor->StartDoc(), 0);
        unsigned int written = 0;
        EXPECT_EQ(rig.write(stream, &written), c.result);
        EXPECT_EQ(commandsSent(rig),
                  (std::vector<std::string>{printCommand("@1."), printCommand("J"), printCommand(">")}));
        // The card goes again whole: its start checks the printer again.
        if (c.result == nuvcore::ErrorCode::kPrintCardAgain) {
            EXPECT_EQ(written, stream.size());
            const bool cardInside = true;
            rig.device.answerOf = printerHolding(cardInside);
            EXPECT_EQ(rig.write(stream.substr(std::string("D,DOC_BEGIN\n").size())), 0);
            EXPECT_EQ(rig.kinds(),
                      (std::vector<Kind>{Kind::STARTJOB, Kind::BEFORECARDPRINT, Kind::AFTERCARDPRINT,
                                         Kind::BEFORECARDPRINT, Kind::AFTERCARDPRINT}));
        }
    }
}

// A Montaro emulator behind the stand-in: every command and card state read
// goes to it. Its card states are the test's (states 204 and 206 do not
// follow the job): each card's feed makes the printer show a card inside
// (206 down) until the test lets the cards out, as a printer in parallel
// printing goes on printing a card after the job sent its end.
struct ParallelPrinter
{
    explicit ParallelPrinter(MonitorRig& rig)
    {
        printer.applyProfile(nuvemu::PrinterProfile::loadNamed("montaro"));
        printer.update([](nuvemu::PrinterState& s) {
            s.montaro.statesFollowJob = false;
            s.montaro.setState(204, true);
            s.montaro.setState(206, true);
        });
        for (int card = 1; card <= 3; ++card) {
            std::string error;
            const auto condition =
                nuvemu::Condition::parse("clear montaro 206 before card " + std::to_string(card), &error);
            EXPECT_TRUE(condition) << error;
            if (condition)
                printer.schedule(*condition);
        }
        rig.device.answerOf = [this](const Bytes& request) -> std::optional<Bytes> {
            if (request.size() >= 2 && request[0] == 0x1C && request[1] == 'T')
                ++cardStateReads;
            const nuvemu::Outcome outcome = printer.exchange(std::string(request.begin(), request.end()));
            return Bytes(outcome.bytes.begin(), outcome.bytes.end());
        };
    }
    void letCardsOut()
    {
        printer.update([](nuvemu::PrinterState& s) { s.montaro.setState(206, true); });
    }

    nuvemu::Printer printer;
    int cardStateReads = 0;
};

// One card as the processor writes it: its declarations and its commands
// (the feed, a panel, the print that ends it), in one buffer.
std::string cardItems()
{
    std::string items = "D,CARD_BEGIN\n";
    for (const std::string& command : {printCommand("@1."), printCommand("J"), printCommand(">")})
        items += "B," + std::to_string(command.size()) + "," + command + "\n";
    return items + "D,CARD_END\n";
}

// Before a document's first feed the printer's card state is looked at, as
// the first card's checkpoint read it: a card of a job that the printer
// still holds (state 206 down: a card the service's earlier run left half
// printed, say) is given up with the printer's cancel, and the printer
// reserved again after the restart the cancel makes, so that the feed does
// not push that card out spoiled. A cancel that gets no answer is waited
// for as a link lost, then sent again. Not when this service's last
// document on the printer ended whole (in parallel printing its last cards
// may still be printing), nor for a reading without the printer's own
// states; the later cards of the document are not looked at again.
TEST(MontaroLanguageMonitor, ACardLeftInsideIsGivenUpBeforeTheFirstFeed)
{
    const std::string feed = printCommand("@1."), panel = printCommand("J"), print = printCommand(">");
    const std::string cancel = printCommand("@2,1.");
    const std::string reserve = std::string("\x1C\x3D\x00\x00\x00\x01\x01", 7);
    const std::string document = "D,DOC_BEGIN\n" + cardItems() + cardItems() + "D,DOC_END\n";
    const std::vector<std::string> twoCards = {feed, panel, print, feed, panel, print};
    std::vector<std::string> givenUp = {cancel, reserve};
    givenUp.insert(givenUp.end(), twoCards.begin(), twoCards.end());
    enum class Earlier
    {
        None,  // the service's first document on the printer
        Whole, // its last one ended whole, in parallel printing
        Cut,   // its last one stopped inside a card
    };
    struct Case
    {
        const char* name;
        bool cardInside;
        bool withStates; // the reading holds the printer's own states
        Earlier earlier;
        bool unanswered; // the first cancel gets no answer
        std::vector<std::string> sent;
    };
    const Case cases[] = {
        {"a card left inside", true, true, Earlier::None, false, givenUp},
        {"no card inside", false, true, Earlier::None, false, twoCards},
        {"a reading without the printer's states", true, false, Earlier::None, false, twoCards},
        {"the last document ended whole", true, true, Earlier::Whole, false, twoCards},
        {"the last document stopped inside a card", true, true, Earlier::Cut, false, givenUp},
        {"the cancel unanswered at first", true, true, Earlier::None, true, givenUp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nuvtest::ManualClock clock;
        MonitorRig rig(DeviceTypeEnum::DT_MONTARO, true, 0, std::string("Montaro ") + c.name);
        rig.readStates = true;
        rig.device.answers = {kAck};
        // The printer's card state, in its status map and its card state
        // read; the cancel gives up the card inside.
        rig.device.answerOf = [&rig](const Bytes& request) -> std::optional<Bytes> {
            if (request.size() >= 2 && request[0] == 0x1C && request[1] == 'T') {
                const bool ended = rig.device.states[206];
                return Bytes{0x1C, 'T', 0, 0, 0, 2, 0x11, static_cast<unsigned char>(ended ? 0x03 : 0x01)};
            }
            if (request == Bytes{0x1C, 0x3D, 0, 0, 0, 1, 1})
                return Bytes{0x1C, 0x3D, 0, 0, 0, 1, 2};
            return std::nullopt;
        };
        rig.device.states[206] = true;
        if (c.earlier != Earlier::None) {
            rig.device.states[344] = c.earlier == Earlier::Whole;
            ASSERT_EQ(rig.monitor->StartDoc(), 0);
            EXPECT_EQ(rig.write(c.earlier == Earlier::Whole ? document : "D,DOC_BEGIN\nD,CARD_BEGIN\n"), 0);
            EXPECT_EQ(rig.monitor->EndDoc(), 0);
            rig.device.sends.clear();
        }
        rig.device.states[206] = !c.cardInside;
        if (!c.withStates)
            rig.device.states.erase(206);
        int cancels = 0;
        const auto answerOf = rig.device.answerOf;
        rig.device.answerOf = [&, answerOf](const Bytes& request) -> std::optional<Bytes> {
            if (request != Bytes(cancel.begin(), cancel.end()))
                return answerOf(request);
            if (cancels++ == 0 && c.unanswered)
                return std::nullopt; // the stand-in fails it as a command without answer
            rig.device.states[206] = true;
            return kAck;
        };
        if (c.unanswered)
            rig.device.failingCommands = {rig.device.commands};
        ASSERT_EQ(rig.monitor->StartDoc(), 0);
        EXPECT_EQ(rig.write(document), 0);
        EXPECT_EQ(rig.monitor->EndDoc(), 0);
        EXPECT_EQ(commandsSent(rig), c.sent);
        const std::vector<Kind> kinds = rig.kinds();
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), Kind::RAWCOMMANDERROR), c.unanswered ? 1 : 0);
    }
}

// In parallel printing a card counts as delivered once a read of the
// printer's card state after its end shows no card of the job inside (state
// 206): not at its after-card checkpoint, which does not wait for it. The
// state is read at every card checkpoint and at the end of the document. A
// read that fails leaves the count; normal printing counts none, its
// after-card checkpoint having waited for each card, and reads the state
// only right after each card's feed (to see that it fed a card).
TEST(MontaroLanguageMonitor, InParallelPrintingACardCountsOnceThePrinterShowsItOut)
{
    using Count = std::optional<unsigned int>;
    struct Case
    {
        const char* name;
        bool parallel;
        std::set<int> outAfter; // the cards after which the printer shows every card out
        int unreadFrom;         // the card from which its card state reads fail (0: none)
        std::vector<Count> afterCard;
        Count atEnd;
    };
    const Case cases[] = {
        {"each card out before the next begins", true, {1, 2, 3}, 0, {0u, 1u, 2u}, 3u},
        {"cards inside while the next ones print, all out at the end", true, {3}, 0, {0u, 0u, 0u}, 3u},
        {"the last card never shown out", true, {1, 2}, 0, {0u, 1u, 2u}, 2u},
        {"reads that fail from the third card", true, {1, 2, 3}, 3, {0u, 1u, 1u}, 1u},
        {"normal printing", false, {1, 2, 3}, 0, {std::nullopt, std::nullopt, std::nullopt}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MonitorRig rig(DeviceTypeEnum::DT_MONTARO);
        ParallelPrinter printer(rig);
        rig.device.states[344] = c.parallel;
        ASSERT_EQ(rig.monitor->StartDoc(), 0);
        ASSERT_EQ(rig.write("D,DOC_BEGIN\n"), 0);
        for (int card = 1; card <= 3; ++card) {
            if (card == c.unreadFrom)
                printer.printer.update([](nuvemu::PrinterState& s) { s.montaro.refused = "T"; });
            EXPECT_EQ(rig.write(cardItems()), 0) << card;
            EXPECT_EQ(rig.monitor->cardsDelivered(), c.afterCard[card - 1]) << card;
            if (c.outAfter.count(card) != 0)
                printer.letCardsOut();
        }
        EXPECT_EQ(rig.write("D,DOC_END\n"), 0);
        EXPECT_EQ(rig.monitor->EndDoc(), 0);
        EXPECT_EQ(rig.monitor->cardsDelivered(), c.atEnd);
        const nuvemu::JobState job = printer.printer.state().job;
        EXPECT_EQ(job.ledger.size(), 3u) << "each card fed once";
        if (!c.parallel) {
            EXPECT_EQ(printer.cardStateReads, 3);
        }
    }
}

// In parallel printing the end of the document waits for the printer to
// show the job's last cards out: when that wait is cancelled (the operator
// gave up a printer gone silent) with a card never shown out, the document
// ends with the cancel, not as done. Once every card showed out, and in
// normal printing, a cancelled end still ends the document.
TEST(MontaroLanguageMonitor, AParallelDocumentWhoseLastCardNeverShowedOutEndsCancelled)
{
    struct Case
    {
        const char* name;
        bool parallel;
        bool lastOut; // the printer showed the last card out before the end
        int result;
    };
    const Case cases[] = {
        {"parallel, the last card inside", true, false, 62},
        {"parallel, every card out", true, true, 0},
        {"normal printing", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MonitorRig rig(DeviceTypeEnum::DT_MONTARO);
        ParallelPrinter printer(rig);
        rig.device.states[344] = c.parallel;
        rig.verdict = [](Kind kind) { return kind != Kind::ENDJOB_WO_ERROR && kind != Kind::ENDJOB; };
        ASSERT_EQ(rig.monitor->StartDoc(), 0);
        EXPECT_EQ(rig.write(cardItems() + "D,DOC_END\n"), 0);
        if (c.lastOut)
            printer.letCardsOut();
        EXPECT_EQ(rig.monitor->EndDoc(), c.result);
        EXPECT_EQ(events(rig).back(), (Seen{5, "Failed", ""}));
    }
}

// In parallel printing a card whose end went may still be printing when the
// link goes: the printer may give it up with the link, or would with the
// cancel that gives up the card being sent, and a printer back again cannot
// tell which cards came out. With such a card the job stops, nothing sent
// again, and the card is not counted; once every earlier card showed out,
// the card being sent goes again as in normal printing.
TEST(MontaroLanguageMonitor, InParallelPrintingALinkLostWithACardNotShownOutStopsTheJob)
{
    const std::string feed = printCommand("@1."), panel = printCommand("J"), print = printCommand(">");
    const std::string cancel = printCommand("@2,1.");
    const std::string reserve = std::string("\x1C\x3D\x00\x00\x00\x01\x01", 7);
    std::string card = "D,CARD_BEGIN\n";
    for (const std::string& command : {feed, panel, print})
        card += "B," + std::to_string(command.size()) + "," + command + "\n";
    card += "D,CARD_END\n";
    struct Case
    {
        const char* name;
        bool firstOut; // the printer showed the first card out at its end
        int result;
        std::vector<std::string> sent;
        unsigned int delivered;
    };
    const Case cases[] = {
        {"the first card not shown out", false, 1, {feed, panel, print, feed}, 0},
        {"the first card shown out",
         true,
         0,
         {feed, panel, print, feed, cancel, reserve, feed, panel, print},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nuvtest::ManualClock clock;
        MonitorRig rig(DeviceTypeEnum::DT_MONTARO);
        bool cardInside = !c.firstOut;
        rig.device.answers = {kAck};
        rig.device.answerOf = printerHolding(cardInside);
        rig.device.states[344] = true;
        // The second card's panel gets no answer.
        rig.device.failingCommands = {4};
        ASSERT_EQ(rig.monitor->StartDoc(), 0);
        EXPECT_EQ(rig.write(card), 0);
        cardInside = true;
        EXPECT_EQ(rig.write(card), c.result);
        EXPECT_EQ(commandsSent(rig), c.sent);
        EXPECT_EQ(rig.monitor->cardsDelivered(), c.delivered);
        if (c.result != 0) {
            EXPECT_EQ(rig.write(card), 1) << "the job stopped";
            EXPECT_EQ(commandsSent(rig), c.sent);
        }
    }
}

TEST(MontaroLanguageMonitor, ACancelledCheckpointDropsTheRestOfTheBuffer)
{
    MonitorRig rig(DeviceTypeEnum::DT_MONTARO);
    rig.device.answers = {kAck};
    rig.verdict = [](Kind kind) { return kind != Kind::BEFORECARDPRINT && kind != Kind::ENDJOB; };
    ASSERT_EQ(rig.monitor->StartDoc(), 0);
    unsigned int written = 9;
    EXPECT_EQ(rig.write(kStream, &written), 62);
    EXPECT_EQ(written, 0u);
    EXPECT_TRUE(rig.device.sends.empty());
    EXPECT_EQ(rig.monitor->EndDoc(), 0);
    EXPECT_EQ(events(rig).back(), (Seen{5, "Failed", ""}));

    // Another code is handed on with the buffer counted as taken; a cancel
    // without a code still stops the job.
    MonitorRig other(DeviceTypeEnum::DT_MONTARO);
    other.verdict = [](Kind kind) { return kind != Kind::AFTERCARDPRINT; };
    other.cancelCode = 63;
    ASSERT_EQ(other.monitor->StartDoc(), 0);
    EXPECT_EQ(other.write("D,CARD_END\nD,DOC_END\n", &written), 63);
    EXPECT_EQ(written, 21u);
    other.cancelCode = 0;
    EXPECT_EQ(other.write("D,CARD_END\n", &written), 62);

    MonitorRig refused(DeviceTypeEnum::DT_MONTARO);
    refused.verdict = [](Kind) { return false; };
    refused.cancelCode = 0;
    EXPECT_EQ(refused.monitor->StartDoc(), 62);
    EXPECT_EQ(refused.write(kStream, &written), 1);
    EXPECT_EQ(events(refused),
              (std::vector<Seen>{
                  {2, "", ""}, {8, "START_DOC", ""}, {9, "START_DOC", "Failed"}, {3, "Failed", ""}}));
}

TEST(MontaroLanguageMonitor, ItemsCutAnywhereAreCompletedFromTheNextBuffer)
{
    const auto whole = nuvtest::monitor::runDocument(DeviceTypeEnum::DT_MONTARO, kStream, {});
    EXPECT_EQ(whole.checkpoints, (std::vector<Kind>{Kind::STARTJOB, Kind::BEFORECARDPRINT,
                                                    Kind::AFTERCARDPRINT, Kind::ENDDOC, Kind::ENDJOB}));
    for (std::uint32_t cut = 0; cut <= kStream.size(); ++cut) {
        SCOPED_TRACE(cut);
        const auto split = nuvtest::monitor::runDocument(DeviceTypeEnum::DT_MONTARO, kStream, {cut});
        EXPECT_EQ(split, whole);
        EXPECT_EQ(split.results, (std::vector<int>{0, 0}));
    }
}

TEST(MontaroLanguageMonitor, FormatErrorsAndEmptyDeclarations)
{
    MonitorRig rig(DeviceTypeEnum::DT_MONTARO);
    ASSERT_EQ(rig.monitor->StartDoc(), 0);
    unsigned int written = 0;
    EXPECT_EQ(rig.write("X,CARD_BEGIN\n", &written), 1);
    EXPECT_EQ(written, 13u);
    EXPECT_EQ(rig.write("D,\n", &written), 1);
    EXPECT_EQ(rig.write("D,CARD_BEGIN\n", &written), 0);
    EXPECT_EQ(rig.kinds().back(), Kind::BEFORECARDPRINT);
}

} // namespace
