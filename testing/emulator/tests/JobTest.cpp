#include "nuvemu/Emulator.h"
#include "nuvemu/MontaroProtocol.h"
#include "nuvemu/StatusFlags.h"
#include "nuvemu/TestPrintFile.h"

#include "RawClient.h"

#include <gtest/gtest.h>

#include <future>
#include <map>
#include <sys/socket.h>
#include <unistd.h>

using namespace std::chrono_literals;
using nuvemu::CardRecord;
using nuvemu::Condition;
using nuvemu::Fault;
using nuvemu::JobState;
using nuvemu::Printer;
using nuvemu::PrinterProfile;
using nuvemu::StatusFlags;
using nuvemu::TestPrintFile;
using rawclient::frame;

namespace {

std::string replyTo(Printer& printer, const std::string& command)
{
    return rawclient::split(printer.exchange(frame(command)).bytes).text;
}

bool flagOn(const Printer& printer, const char* name)
{
    return StatusFlags::find(name)->isOn(printer.state().status);
}

// The job as the library sends it: up to the claim release, then the rest.
void sendJob(Printer& printer, const std::string& file)
{
    const std::size_t cut = TestPrintFile::claimReleaseAt(file);
    printer.exchange(file.substr(0, cut), "tcp");
    printer.exchange(file.substr(cut), "tcp");
}

std::vector<std::string> outcomes(const Printer& printer)
{
    std::vector<std::string> out;
    for (const CardRecord& card : printer.state().job.ledger) {
        out.push_back(std::to_string(card.number) + " " + card.outcome);
    }
    return out;
}

} // namespace

TEST(Job, TenCardsTakeTenPrintsAndTheRibbonQueryFollows)
{
    Printer printer;
    sendJob(printer, TestPrintFile::standard(10));
    const JobState job = printer.state().job;
    EXPECT_EQ(job.cardsFed, 10);
    EXPECT_EQ(job.cardsDelivered, 10);
    EXPECT_EQ(job.feederCards, 90);
    EXPECT_EQ(job.facesPrinted, 10);
    EXPECT_EQ(job.panels, (std::map<char, int>{{'c', 10}, {'k', 10}, {'m', 10}, {'o', 10}, {'y', 10}}));
    ASSERT_EQ(job.ledger.size(), 10u);
    EXPECT_EQ(job.ledger[9], (CardRecord{10, "feeder", "ymcko", "", "delivered"}));
    EXPECT_NE(replyTo(printer, "Rrt;all").find("count: 311\nprogress: 62\n"), std::string::npos);
    EXPECT_EQ(replyTo(printer, "Rrt;progress"), "62");
    EXPECT_EQ(job.pending, "");
    EXPECT_FALSE(flagOn(printer, StatusFlags::kClaim));
    // The stream's commands are in the record, the data as tags and sections.
    const std::vector<std::string> commands = printer.commands();
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "Ss"), 10);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "Se"), 10);
}

TEST(Job, DuplexCardPrintsBothFacesAndRetransferUsesTheFilm)
{
    Printer printer;
    printer.update([](nuvemu::PrinterState& s) { s.status.cfg |= 0x20000000u; });
    sendJob(printer, TestPrintFile::standard({{"ymcko", "k"}}));
    const JobState job = printer.state().job;
    EXPECT_EQ(job.ledger, (std::vector<CardRecord>{{1, "feeder", "ymcko", "k", "delivered"}}));
    EXPECT_EQ(job.facesPrinted, 2);
    EXPECT_NE(replyTo(printer, "Rrt;all").find("count: 319\n"), std::string::npos);
    EXPECT_NE(replyTo(printer, "Rct;all").find("count: 798\n"), std::string::npos);
}

TEST(Job, CoverOpenedBeforeTheThirdCardStopsThereAndTheCardPrintsOnceClosed)
{
    Printer printer(PrinterProfile::loadNamed("cover-opened-mid-job"));
    sendJob(printer, TestPrintFile::standard(5));
    EXPECT_EQ(outcomes(printer), (std::vector<std::string>{"1 delivered", "2 delivered"}));
    EXPECT_TRUE(flagOn(printer, StatusFlags::kCoverOpen));
    EXPECT_TRUE(flagOn(printer, StatusFlags::kClaim)); // the job's tail waits behind the card
    // Status and commands are still answered meanwhile.
    EXPECT_EQ(replyTo(printer, "Rfv"), "5.1.14");

    printer.closeCover();
    EXPECT_EQ(outcomes(printer), (std::vector<std::string>{"1 delivered", "2 delivered", "3 delivered",
                                                           "4 delivered", "5 delivered"}));
    EXPECT_FALSE(flagOn(printer, StatusFlags::kClaim));
    EXPECT_EQ(printer.state().job.cardsFed, 5);
}

TEST(Job, ScheduledConditions)
{
    struct Case
    {
        const char* condition;
        std::vector<std::string> outcomes;  // after the job
        const char* flag;                   // on after the job
        std::vector<std::string> recovered; // after clearing it ("Scs" for an error flag)
    };
    const Case cases[] = {
        {"raise ERR_MECHANICAL on card 2 held",
         {"1 delivered", "2 held"},
         "ERR_MECHANICAL",
         {"1 delivered", "2 dropped", "3 delivered"}}, // "Scs" drops the held card
        {"raise ERR_MECHANICAL on card 2 spoiled",
         {"1 delivered", "2 spoiled"},
         "ERR_MECHANICAL",
         {"1 delivered", "2 spoiled", "3 delivered"}},
        {"raise INF_RIBBON_LOW on card 1 spoiled",
         {"1 spoiled", "2 delivered", "3 delivered"},
         "INF_RIBBON_LOW",
         {"1 spoiled", "2 delivered", "3 delivered"}},
        {"raise WAR_FEEDER_EMPTY before card 1",
         {},
         "WAR_FEEDER_EMPTY",
         {"1 delivered", "2 delivered", "3 delivered"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.condition);
        Printer printer;
        printer.schedule(*Condition::parse(c.condition, nullptr));
        sendJob(printer, TestPrintFile::standard(3));
        EXPECT_EQ(outcomes(printer), c.outcomes);
        EXPECT_TRUE(flagOn(printer, c.flag));
        const auto flag = StatusFlags::find(c.flag);
        if (flag->latches()) {
            EXPECT_FALSE(printer.clearFlag(c.flag)); // latched until the clear command
            EXPECT_TRUE(flagOn(printer, c.flag));
            EXPECT_EQ(outcomes(printer), c.outcomes);
            EXPECT_EQ(replyTo(printer, "Scs"), "OK");
        } else {
            EXPECT_TRUE(printer.clearFlag(c.flag));
        }
        EXPECT_FALSE(flagOn(printer, c.flag));
        EXPECT_EQ(outcomes(printer), c.recovered);
    }
}

TEST(Job, AHeldCardIsDeliveredByTheRetryAndTheMechanicalErrorIsReadAndReset)
{
    Printer printer;
    printer.schedule(*Condition::parse("raise ERR_MECHANICAL on card 1 held", nullptr));
    printer.update([](nuvemu::PrinterState& s) { s.mechanicalError = "E12"; });
    sendJob(printer, TestPrintFile::standard(1));
    EXPECT_EQ(outcomes(printer), (std::vector<std::string>{"1 held"}));
    EXPECT_EQ(replyTo(printer, "Rec"), "E12");
    printer.update([](nuvemu::PrinterState& s) { s.errorResetRefused = true; });
    EXPECT_EQ(replyTo(printer, "Pec;0"), "ERROR CDE");
    EXPECT_TRUE(flagOn(printer, "ERR_MECHANICAL"));
    printer.update([](nuvemu::PrinterState& s) { s.errorResetRefused = false; });
    EXPECT_EQ(replyTo(printer, "Pec;0"), "OK");
    EXPECT_FALSE(flagOn(printer, "ERR_MECHANICAL"));
    EXPECT_EQ(replyTo(printer, "Rec"), "0");
    EXPECT_EQ(replyTo(printer, "Sls"), "OK");
    EXPECT_EQ(outcomes(printer), (std::vector<std::string>{"1 delivered"}));
    EXPECT_EQ(printer.state().job.facesPrinted, 1);
    EXPECT_EQ(replyTo(printer, "Sls"), "OK"); // nothing held: nothing changes
    EXPECT_EQ(printer.state().job.cardsDelivered, 1);
}

// The card counters ("Rco;card") move with the cards the head printed: a
// delivered card, a spoiled one and a held one once retried count; a card
// given up before it printed (dropped with its link, or with its hold) does
// not. A client that lost a card's answer tells from them whether it printed.
TEST(Job, TheCardCountersCountThePrintedCardsOnly)
{
    const auto counters = [](Printer& printer) { return replyTo(printer, "Rco;card"); };
    const auto text = [](long long head, long long global) {
        return "inserted_head: " + std::to_string(head) + "\ninserted_global: " + std::to_string(global);
    };
    Printer printer;
    EXPECT_EQ(counters(printer), text(123456, 234567));
    printer.schedule(*Condition::parse("raise ERR_MECHANICAL on card 2 spoiled", nullptr));
    printer.schedule(*Condition::parse("raise ERR_MECHANICAL on card 3 held", nullptr));
    printer.schedule(*Condition::parse("raise ERR_MECHANICAL on card 4 held", nullptr));
    sendJob(printer, TestPrintFile::standard(3));
    // The spoiled card's latched error stops card 3 before it is fed.
    EXPECT_EQ(outcomes(printer), (std::vector<std::string>{"1 delivered", "2 spoiled"}));
    EXPECT_EQ(counters(printer), text(123458, 234569));
    EXPECT_EQ(replyTo(printer, "Sls"), "OK");
    EXPECT_EQ(outcomes(printer), (std::vector<std::string>{"1 delivered", "2 spoiled", "3 held"}));
    EXPECT_EQ(counters(printer), text(123458, 234569)) << "the held card is not printed yet";
    EXPECT_EQ(replyTo(printer, "Sls"), "OK");
    EXPECT_EQ(counters(printer), text(123459, 234570));
    EXPECT_EQ(replyTo(printer, "Rco;card;inserted_head"), "123459");
    sendJob(printer, TestPrintFile::standard(1));
    EXPECT_EQ(replyTo(printer, "Scs"), "OK"); // the held card 4 dropped
    EXPECT_EQ(counters(printer), text(123459, 234570));

    // A card whose stream breaks with its link is given up, uncounted.
    nuvemu::Emulator emulator;
    Printer& linked = emulator.printer();
    const std::string file = TestPrintFile::standard(1);
    const std::string nul(1, '\0');
    EXPECT_FALSE(rawclient::tcp(emulator.port(), file.substr(0, file.find("\x1bSe\r")) + nul).reset);
    linked.setLinkUp(false);
    linked.setLinkUp(true);
    EXPECT_EQ(outcomes(linked), (std::vector<std::string>{"1 dropped"}));
    EXPECT_EQ(counters(linked), text(123456, 234567));
}

// INF_CARD_PRINT shows a card at the print position: from its feed until
// it comes out, and while an error holds it there; a card given up leaves
// none inside.
TEST(Job, TheStatusShowsACardAtThePrintPositionWhileItIsInside)
{
    const std::string file = TestPrintFile::standard(1);
    const std::string nul(1, '\0');
    const std::size_t first = file.find('>') + 1;
    const std::size_t feed = file.find("\x1bSs\r") + 4;
    Printer printer;
    EXPECT_FALSE(flagOn(printer, StatusFlags::kCardAtPrint));
    printer.exchange(file.substr(0, first) + nul, "tcp");
    printer.exchange(file.substr(first, feed - first) + nul, "tcp");
    EXPECT_TRUE(printer.state().job.printing);
    EXPECT_TRUE(flagOn(printer, StatusFlags::kCardAtPrint)) << "fed";
    printer.exchange(file.substr(feed) + nul, "tcp");
    EXPECT_EQ(outcomes(printer), (std::vector<std::string>{"1 delivered"}));
    EXPECT_FALSE(flagOn(printer, StatusFlags::kCardAtPrint)) << "out";

    for (const char* answer : {"Sls", "Scs"}) {
        SCOPED_TRACE(answer);
        printer.schedule(*Condition::parse(
            "raise ERR_MECHANICAL on card " + std::to_string(printer.state().job.ledger.size() + 1) + " held",
            nullptr));
        sendJob(printer, TestPrintFile::standard(1));
        EXPECT_EQ(printer.state().job.ledger.back().outcome, JobState::kHeld);
        EXPECT_TRUE(flagOn(printer, StatusFlags::kCardAtPrint)) << "held";
        EXPECT_EQ(replyTo(printer, answer), "OK");
        EXPECT_FALSE(flagOn(printer, StatusFlags::kCardAtPrint)) << "printed or dropped";
    }
    EXPECT_EQ(outcomes(printer), (std::vector<std::string>{"1 delivered", "2 delivered", "3 dropped"}));
}

// A latched error holds until the retry: "Sls" clears it, prints the card
// it held and lets the waiting cards go on.
TEST(Job, TheRetryClearsALatchedErrorAndTheJobGoesOn)
{
    struct Case
    {
        const char* condition;
        std::vector<std::string> stopped; // before the retry
    };
    const Case cases[] = {
        {"raise ERR_MECHANICAL on card 2 held", {"1 delivered", "2 held"}},
        {"raise ERR_COVER_OPEN before card 2", {"1 delivered"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.condition);
        Printer printer;
        const Condition condition = *Condition::parse(c.condition, nullptr);
        printer.schedule(condition);
        sendJob(printer, TestPrintFile::standard(3));
        EXPECT_EQ(outcomes(printer), c.stopped);
        EXPECT_FALSE(printer.clearFlag(condition.flag));
        EXPECT_EQ(replyTo(printer, "Sls"), "OK");
        EXPECT_FALSE(flagOn(printer, condition.flag.c_str()));
        EXPECT_EQ(outcomes(printer), (std::vector<std::string>{"1 delivered", "2 delivered", "3 delivered"}));
        EXPECT_EQ(printer.state().job.facesPrinted, 3);
    }
}

TEST(Job, ConditionAfterStatusReads)
{
    Printer printer;
    printer.schedule(*Condition::parse("raise WAR_COVER_OPEN after 2 status reads", nullptr));
    const auto war = [&] {
        return rawclient::decodeStatus(rawclient::split(printer.exchange("").bytes).block)->war;
    };
    EXPECT_EQ(war(), 0u);
    EXPECT_EQ(war(), 0u); // the second read is answered, then the cover opens
    EXPECT_EQ(war(), 0x00020000u);
    printer.schedule(*Condition::parse("clear WAR_COVER_OPEN after 4 status reads", nullptr));
    EXPECT_EQ(war(), 0x00020000u);
    EXPECT_EQ(war(), 0u);
}

TEST(Job, StaticErrorFromTheFirstExchangePrintsNothing)
{
    Printer printer(PrinterProfile::loadNamed("card-jam"));
    sendJob(printer, TestPrintFile::standard(2));
    EXPECT_TRUE(printer.state().job.ledger.empty());
    EXPECT_EQ(replyTo(printer, "Scs"), "OK");
    EXPECT_EQ(outcomes(printer), (std::vector<std::string>{"1 delivered", "2 delivered"}));
}

TEST(Job, FeederRunsOutAndRibbonEnds)
{
    Printer printer(PrinterProfile::loadNamed("ribbon-nearly-ended"));
    printer.loadCards(2, 0);
    sendJob(printer, TestPrintFile::standard(4));
    EXPECT_EQ(printer.state().job.cardsDelivered, 2);
    EXPECT_TRUE(flagOn(printer, StatusFlags::kFeederEmpty));
    EXPECT_TRUE(flagOn(printer, StatusFlags::kRibbonLow)); // 1 print left, low from 2
    EXPECT_FALSE(flagOn(printer, StatusFlags::kRibbonEnded));

    printer.loadCards(10, 0);
    EXPECT_FALSE(flagOn(printer, StatusFlags::kFeederEmpty));
    EXPECT_EQ(printer.state().job.cardsDelivered, 3);
    EXPECT_TRUE(flagOn(printer, StatusFlags::kRibbonEnded));
    EXPECT_NE(replyTo(printer, "Rrt;all").find("count: 0\n"), std::string::npos);

    printer.changeRibbon(100);
    EXPECT_EQ(printer.state().job.cardsDelivered, 4);
    EXPECT_FALSE(flagOn(printer, StatusFlags::kRibbonEnded));
    EXPECT_FALSE(flagOn(printer, StatusFlags::kRibbonLow));
    EXPECT_NE(replyTo(printer, "Rrt;all").find("count: 99\n"), std::string::npos);
    // The new ribbon is told until the service acknowledges it.
    EXPECT_TRUE(flagOn(printer, StatusFlags::kRibbonChanged));
    EXPECT_EQ(replyTo(printer, "Prca;0"), "OK");
    EXPECT_FALSE(flagOn(printer, StatusFlags::kRibbonChanged));
}

TEST(Job, HopperAndManualFeed)
{
    Printer printer;
    printer.exchange(frame("Pcim;R"));
    sendJob(printer, TestPrintFile::standard(1));
    printer.exchange(frame("Pcim;M"));
    sendJob(printer, TestPrintFile::standard(1));
    const JobState job = printer.state().job;
    ASSERT_EQ(job.ledger.size(), 2u);
    EXPECT_EQ(job.ledger[0].source, "hopper");
    EXPECT_EQ(job.ledger[1].source, "manual");
    EXPECT_EQ(job.hopperCards, 49);
    EXPECT_EQ(job.feederCards, 100);
}

TEST(Job, MontaroCardsAreCountedToo)
{
    Printer printer(PrinterProfile::loadNamed("montaro"));
    for (const std::string& request : TestPrintFile::montaro({{"ymck", ""}, {"ymck", "k"}, {"k", ""}})) {
        printer.exchange(request);
    }
    JobState job = printer.state().job;
    EXPECT_EQ(job.cardsDelivered, 3);
    EXPECT_EQ(job.facesPrinted, 4);
    EXPECT_EQ(job.ledger[1], (CardRecord{2, "feeder", "ymck", "k", "delivered"}));
    EXPECT_NE(printer.state().filmInfo.find("count: 796"), std::string::npos);

    // While the cover is open a card is not fed and the printer shows its error bit.
    printer.openCover();
    for (const std::string& request : TestPrintFile::montaro({{"k", ""}})) {
        printer.exchange(request);
    }
    job = printer.state().job;
    EXPECT_EQ(job.cardsFed, 3);
    EXPECT_NE(printer.state().montaro.status[0] & nuvemu::MontaroState::kMerr, 0);
}

TEST(Record, TimestampsDigestsAndBound)
{
    Printer printer;
    printer.setRecordLimits({3, 2});
    printer.exchange(std::string("abc\0", 4));
    printer.advanceClock(1500ms);
    printer.exchange(frame("Rfv"));
    std::vector<nuvemu::Exchange> record = printer.exchanges();
    ASSERT_EQ(record.size(), 2u);
    EXPECT_EQ(record[0].at, 0ms);
    EXPECT_EQ(record[1].at, 1500ms);
    ASSERT_NE(record[0].digestOf(0), nullptr);
    EXPECT_EQ(record[0].digestOf(0)->length, 3u);
    EXPECT_EQ(record[0].digestOf(0)->sha256,
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(record[0].frames[0].bytes, "");
    EXPECT_EQ(record[0].received, "");                                // the raw request too
    EXPECT_EQ(record[1].commands(), std::vector<std::string>{"Rfv"}); // commands stay as they are

    for (int i = 0; i < 3; ++i) {
        printer.exchange(frame("Rok"));
    }
    record = printer.exchanges();
    ASSERT_EQ(record.size(), 3u);
    EXPECT_EQ(record.front().number, 3u);
    EXPECT_EQ(printer.droppedExchanges(), 2u);
    EXPECT_TRUE(printer.waitForExchanges(5, 0ms));
}

TEST(Clock, WaitsOfThePrinterEndWhenItsClockIsAdvanced)
{
    nuvemu::Emulator emulator;
    Printer& printer = emulator.printer();
    printer.faultNext(Fault::delay(60s));
    auto reply =
        std::async(std::launch::async, [&] { return rawclient::tcp(emulator.port(), frame("Rok"), 30000); });
    ASSERT_TRUE(printer.waitForExchanges(1, 10s));
    printer.advanceClock(60s);
    EXPECT_EQ(rawclient::split(reply.get().bytes).text, "OK");
}

TEST(Clock, MontaroRestartEndsWhenTheClockIsAdvanced)
{
    Printer printer(PrinterProfile::loadNamed("montaro"));
    printer.update([](nuvemu::PrinterState& s) { s.montaro.restartMs = 60000; });
    const std::string status = nuvemu::MontaroProtocol::header('T', 1);
    printer.exchange(nuvemu::MontaroProtocol::header('P', 4) + "\x1b@2.");
    EXPECT_EQ(printer.exchange(status).bytes, "");
    printer.advanceClock(60s);
    EXPECT_EQ(printer.exchange(status).bytes.size(), 7u);
}

TEST(Fault, DropWhileWritingResetsTheConnectionBeforeTheRequestIsIn)
{
    nuvemu::Emulator emulator;
    Printer& printer = emulator.printer();
    printer.faultNext(Fault::dropWhileWriting(1024));
    const std::string big = frame("Rok") + std::string(8u << 20, 'x');
    const rawclient::Reply dropped = rawclient::tcp(emulator.port(), big, 10000);
    EXPECT_TRUE(dropped.reset);
    EXPECT_TRUE(dropped.bytes.empty());
    const auto last = printer.lastExchange();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->delivery, nuvemu::Delivery::Reset);
    EXPECT_EQ(last->fault, Fault::dropWhileWriting(1024));
    EXPECT_GE(last->received.size(), 1024u);
    EXPECT_LT(last->received.size(), big.size());
    EXPECT_EQ(last->frames.at(0).reply, ""); // not carried out

    // A request that came whole is not faulted by a rule bound to another command.
    printer.faultOn("Rfv", Fault::dropWhileWriting());
    EXPECT_EQ(rawclient::split(rawclient::tcp(emulator.port(), frame("Rok")).bytes).text, "OK");
    EXPECT_TRUE(rawclient::tcp(emulator.port(), frame("Rfv")).reset);
}

// The printer reads a card's last byte and resets the connection before it
// answers: the exchange that ended the card is not carried out and the card
// is given up; exchanges without a card's end pass, and the stream goes on.
TEST(Fault, DropAfterCardGivesUpTheCardWhoseEndTheConnectionCarried)
{
    nuvemu::Emulator emulator;
    Printer& printer = emulator.printer();
    const std::string file = TestPrintFile::standard(2);
    const std::string nul(1, '\0');
    // As a monitor sends it: the first card up to its eject, its end, the rest.
    const std::size_t eject = file.find("\x1bSe\r");
    const std::size_t end = file.find("</CARD>") + 7;
    printer.faultNext(Fault::dropAfterCard());
    EXPECT_FALSE(rawclient::tcp(emulator.port(), file.substr(0, eject) + nul).reset);
    EXPECT_EQ(rawclient::split(rawclient::tcp(emulator.port(), frame("Rok")).bytes).text, "OK");
    EXPECT_EQ(printer.state().job.ledger.size(), 1u) << "the first card is in the printer";

    EXPECT_TRUE(rawclient::tcp(emulator.port(), file.substr(eject, end - eject) + nul).reset);
    const auto last = printer.lastExchange();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->delivery, nuvemu::Delivery::Reset);
    EXPECT_EQ(last->fault, Fault::dropAfterCard());
    EXPECT_EQ(last->frames.at(0).reply, ""); // not carried out

    EXPECT_FALSE(rawclient::tcp(emulator.port(), file.substr(end) + nul).reset);
    const JobState job = printer.state().job;
    ASSERT_EQ(job.ledger.size(), 2u);
    EXPECT_EQ(job.ledger[0].outcome, JobState::kDropped);
    EXPECT_EQ(job.ledger[1].outcome, JobState::kDelivered);
    EXPECT_EQ(job.cardsDelivered, 1);
    EXPECT_FALSE(job.following);
}

// A sender that goes away in the middle of a card (killed during its write):
// its connection closes with the request cut, without the NUL that ends each
// block the device library writes. The printer gives that card up and ends
// the job, so that another program's commands on a new connection are
// answered (a supervision release: four commands, one exchange) and the next
// job prints. A block that came whole is no cut: the card waits for the rest
// of its stream.
TEST(Job, AStreamCutInTheMiddleOfACardGivesTheCardUp)
{
    const std::string file = TestPrintFile::standard(2);
    const std::string nul(1, '\0');
    const std::string release = "\x1bPpcid;0\r\x1bPsmgr;0\r\x1bMc;+;500\r\x1bMc;-;500\r" + nul;
    const std::size_t first = file.find('>') + 1;
    const std::size_t feed = file.find("\x1bSs\r") + 4;
    const std::size_t payload = file.find("<BINARY Size=");
    struct Case
    {
        const char* name;
        std::size_t cut;
        bool whole; // the cut request ends with its NUL
    };
    const Case cases[] = {
        {"inside the face's section", file.find('>', payload) + 100, false},
        {"right after the card's feed", feed, false},
        {"a whole block after the feed", feed, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nuvemu::Emulator emulator;
        Printer& printer = emulator.printer();
        EXPECT_FALSE(rawclient::tcp(emulator.port(), file.substr(0, first) + nul).reset);
        // Sent, and the connection closed at once: nothing is read, no half-close.
        const int fd = rawclient::connectTcp(emulator.port());
        ASSERT_GE(fd, 0);
        const std::string cut = file.substr(first, c.cut - first) + (c.whole ? nul : std::string());
        ASSERT_EQ(::send(fd, cut.data(), cut.size(), MSG_NOSIGNAL), static_cast<ssize_t>(cut.size()));
        ::close(fd);
        ASSERT_TRUE(printer.waitForExchanges(2, 10s));
        ASSERT_EQ(printer.state().job.ledger.size(), 1u);
        if (c.whole) {
            EXPECT_TRUE(printer.state().job.printing);
            EXPECT_TRUE(rawclient::tcp(emulator.port(), file.substr(c.cut) + nul).closed);
            EXPECT_EQ(printer.state().job.cardsDelivered, 2);
            continue;
        }
        EXPECT_FALSE(printer.state().job.following);
        EXPECT_EQ(printer.state().job.ledger[0].outcome, JobState::kDropped);
        EXPECT_EQ(rawclient::split(rawclient::tcp(emulator.port(), release).bytes).text, "OK\rOK\rOK\rOK");
        const std::string next = TestPrintFile::standard(1);
        EXPECT_TRUE(rawclient::tcp(emulator.port(), next.substr(0, next.find('>') + 1) + nul).closed);
        EXPECT_TRUE(rawclient::tcp(emulator.port(), next.substr(next.find('>') + 1) + nul).closed);
        const JobState job = printer.state().job;
        ASSERT_EQ(job.ledger.size(), 2u);
        EXPECT_EQ(job.ledger[1].outcome, JobState::kDelivered);
        EXPECT_EQ(job.cardsDelivered, 1);
    }
}

TEST(Job, CommandAfterThePrintStreamInTheSameExchangeIsAnswered)
{
    Printer printer;
    const std::string file = TestPrintFile::standard(2);
    const nuvemu::Outcome outcome = printer.exchange(file + std::string(1, '\0') + frame("Rfv"));
    EXPECT_EQ(rawclient::split(outcome.bytes).text, "5.1.14");
    EXPECT_EQ(printer.state().job.cardsDelivered, 2);
    const nuvemu::Exchange last = *printer.lastExchange();
    EXPECT_EQ(last.commands().back(), "Rfv");
    EXPECT_EQ(last.frames.back().reply, "5.1.14");
}

// A magnetic track written while a card is in the printer is that card's:
// the ledger keeps, per card, the tracks encoded on it (the last data of
// each), in both families; a track written with no card in the printer
// belongs to none.
TEST(Job, EachCardRecordsTheTracksEncodedOnIt)
{
    using Tracks = std::map<int, std::string>;
    const std::vector<TestPrintFile::Card> cards = {
        {"ymcko", "", {{1, "NUVARA42"}, {2, "1234"}}}, {"ymcko", "", {}}, {"k", "", {{3, "987"}}}};
    const std::vector<Tracks> expected = {{{1, "NUVARA42"}, {2, "1234"}}, {}, {{3, "987"}}};
    const auto tracksOf = [](const Printer& printer) {
        std::vector<Tracks> out;
        for (const CardRecord& card : printer.state().job.ledger) {
            out.push_back(card.tracks);
        }
        return out;
    };

    Printer standard;
    EXPECT_EQ(replyTo(standard, "Dm;1;OUTSIDE"), "OK");
    sendJob(standard, TestPrintFile::standard(cards));
    EXPECT_EQ(tracksOf(standard), expected);

    Printer montaro(PrinterProfile::loadNamed("montaro"));
    for (const std::string& request : TestPrintFile::montaro(cards)) {
        montaro.exchange(request);
    }
    EXPECT_EQ(tracksOf(montaro), expected);
}
