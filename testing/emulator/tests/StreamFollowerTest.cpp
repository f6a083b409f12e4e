// A print stream that comes in the chunks of a language monitor, one
// exchange each: followed to its end by the printer's own reader, unanswered,
// with the commands sent in between answered as usual.

#include "nuvemu/Printer.h"
#include "nuvemu/StatusFlags.h"
#include "nuvemu/TestPrintFile.h"

#include "RawClient.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace nuvemu;

std::string esc(const std::string& command)
{
    return "\x1b" + command + "\r";
}

// Sends `file` as a language monitor does: cut after the first tag and
// around every section's payload, each piece an exchange ended by the
// library's NUL.
void sendWithPayloadsAlone(Printer& printer, const std::string& file)
{
    std::vector<std::size_t> cuts = {file.find('>') + 1};
    for (std::size_t at = file.find("<BINARY Size="); at != std::string::npos;
         at = file.find("<BINARY Size=", at + 1)) {
        cuts.push_back(file.find('>', at) + 1);
        cuts.push_back(file.find("</BINARY>", at));
    }
    cuts.push_back(file.size());
    std::size_t from = 0;
    for (std::size_t cut : cuts) {
        printer.exchange(file.substr(from, cut - from) + std::string(1, '\0'));
        from = cut;
    }
}

TEST(StreamFollower, ChunksCutAnywhereDriveTheJobAsOneStream)
{
    const std::string file = TestPrintFile::standard({{"ymcko", ""}, {"ymcko", "k"}});
    // The first chunk ends with the first tag, as a monitor sends it; the
    // rest is cut anywhere. The device library ends every write with a NUL,
    // a stand-in may not: the printer reads the same stream either way.
    const std::size_t first = file.find('>') + 1;
    for (const bool nul : {false, true}) {
        const std::string end = nul ? std::string(1, '\0') : std::string();
        for (std::size_t piece : {1u, 7u, 64u, 1000u}) {
            SCOPED_TRACE(std::to_string(piece) + (nul ? " with NUL" : ""));
            Printer printer;
            printer.exchange(file.substr(0, first) + end);
            for (std::size_t at = first; at < file.size(); at += piece) {
                printer.exchange(file.substr(at, piece) + end);
            }
            const JobState job = printer.state().job;
            EXPECT_FALSE(job.following);
            // Everything up to the stream's end came through the follower.
            const std::size_t streamEnd = file.find("<END>") + 5;
            EXPECT_GE(job.streamReceived.size(), streamEnd);
            EXPECT_TRUE(file.starts_with(job.streamReceived));
            ASSERT_EQ(job.ledger.size(), 2u);
            EXPECT_EQ(job.ledger[0], (nuvemu::CardRecord{1, "feeder", "ymcko", "", "delivered"}));
            EXPECT_EQ(job.ledger[1], (nuvemu::CardRecord{2, "feeder", "ymcko", "k", "delivered"}));
            EXPECT_EQ(job.cardsDelivered, 2);
            EXPECT_EQ(job.facesPrinted, 3);
            EXPECT_EQ(job.panels, (std::map<char, int>{{'y', 2}, {'m', 2}, {'c', 2}, {'k', 3}, {'o', 2}}));
        }
    }
}

// The service writes a section's tag, its payload and its end tag each as a
// block of its own, and the device library ends every block with a NUL: the
// NUL after the tag is no payload byte, so the panels are those of the
// same stream written whole.
TEST(StreamFollower, ASectionWhoseTagEndsABlockKeepsItsPanels)
{
    std::string file = TestPrintFile::standard({{"ymcko", "k"}});
    const std::string nul(1, '\0');
    for (std::size_t at = file.find("<BINARY Size="); at != std::string::npos;
         at = file.find("<BINARY Size=", at + 1)) {
        file.insert(file.find('>', at) + 1, nul);
    }
    for (std::size_t at = file.find("</BINARY>"); at != std::string::npos;
         at = file.find("</BINARY>", at + 2)) {
        file.insert(at, nul);
    }
    const std::size_t first = file.find('>') + 1;
    for (std::size_t piece : {std::size_t{0}, std::size_t{5}, std::size_t{1000}}) {
        SCOPED_TRACE(piece);
        Printer printer;
        if (piece == 0) {
            printer.exchange(file + nul); // the whole stream in one exchange
        } else {
            printer.exchange(file.substr(0, first) + nul);
            for (std::size_t at = first; at < file.size(); at += piece) {
                printer.exchange(file.substr(at, piece) + nul);
            }
        }
        const JobState job = printer.state().job;
        ASSERT_EQ(job.ledger.size(), 1u);
        EXPECT_EQ(job.ledger[0], (nuvemu::CardRecord{1, "feeder", "ymcko", "k", "delivered"}));
        EXPECT_EQ(job.facesPrinted, 2);
    }
}

// A language monitor sends a section's payload as an exchange of its own:
// a one-panel section's payload (its header, the pixels, the panel's CR,
// then the library's NUL) reads like a command exchange, yet it is the
// section's, and the card gets its panel and ends at its tag.
TEST(StreamFollower, APayloadSentAloneIsTheSectionsEvenWhenItReadsLikeACommand)
{
    const std::string file = TestPrintFile::standard({{"ymcko", ""}});
    Printer printer;
    sendWithPayloadsAlone(printer, file);
    const JobState job = printer.state().job;
    EXPECT_FALSE(job.following);
    ASSERT_EQ(job.ledger.size(), 1u);
    EXPECT_EQ(job.ledger[0], (nuvemu::CardRecord{1, "feeder", "ymcko", "", "delivered"}));
    EXPECT_EQ(job.panels, (std::map<char, int>{{'y', 1}, {'m', 1}, {'c', 1}, {'k', 1}, {'o', 1}}));
}

// The same while a card waits for cards (the feeder holds one): every
// payload sent alone, one-panel ones included, goes behind the waiting card
// with its section; once cards are in, the printer prints the waiting card
// and each one after it, none of their bytes taken for another's.
TEST(StreamFollower, APayloadSentAloneWhileACardWaitsIsTheWaitingSections)
{
    const std::string file = TestPrintFile::standard({{"ymcko", "k"}, {"ymcko", "k"}, {"ymcko", "k"}});
    Printer printer;
    printer.loadCards(1, 0);
    sendWithPayloadsAlone(printer, file);
    EXPECT_EQ(printer.state().job.ledger.size(), 1u) << "the second card waits";
    printer.loadCards(10, 0);
    const JobState job = printer.state().job;
    EXPECT_FALSE(job.following);
    ASSERT_EQ(job.ledger.size(), 3u);
    for (const nuvemu::CardRecord& card : job.ledger) {
        EXPECT_EQ(card, (nuvemu::CardRecord{card.number, "feeder", "ymcko", "k", "delivered"}));
    }
    EXPECT_EQ(job.panels, (std::map<char, int>{{'y', 3}, {'m', 3}, {'c', 3}, {'k', 6}, {'o', 3}}));
}

// A card that cannot be fed keeps the rest of a followed stream behind it;
// the retry ("Sls") clears the error and the printer's reader goes on from
// that card. The cancel ("Scs") gives the job up there: the waiting card
// and the rest of the stream are dropped, what comes next are commands
// again (answered at once) and the next job prints.
TEST(StreamFollower, AWaitingCardGoesOnAfterTheRetryAndAGivenUpJobEndsAtTheNext)
{
    const std::string file = TestPrintFile::standard(3);
    const std::string next = TestPrintFile::standard(1);
    const std::string nul(1, '\0');
    const std::size_t first = file.find('>') + 1;
    // The second card's "Ss" is cut across two exchanges; the job stops at
    // that card's face as at a checkpoint.
    const std::size_t second = file.find(esc("Ss"), file.find("</CARD>")) + 2;
    const std::size_t face = file.find("<FACE>", second);
    struct Case
    {
        const char* command;
        std::vector<std::string> after; // the exchanges sent after it
        std::vector<std::string> outcomes;
    };
    const Case cases[] = {
        {"Sls", {file.substr(face)}, {"delivered", "delivered", "delivered"}},
        {"Scs",
         {next.substr(0, next.find('>') + 1), next.substr(next.find('>') + 1)},
         {"delivered", "delivered"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        Printer printer;
        printer.schedule(*nuvemu::Condition::parse("raise ERR_COVER_OPEN before card 2", nullptr));
        printer.exchange(file.substr(0, first) + nul);
        printer.exchange(file.substr(first, second - first) + nul);
        printer.exchange(file.substr(second, face - second) + nul);
        EXPECT_EQ(printer.state().job.cardsDelivered, 1);
        EXPECT_EQ(printer.state().job.ledger.size(), 1u) << "the second card waits";
        EXPECT_EQ(rawclient::split(printer.exchange(esc("Rok") + nul).bytes).text, "OK");
        EXPECT_EQ(rawclient::split(printer.exchange(esc(c.command) + nul).bytes).text, "OK");
        EXPECT_FALSE(StatusFlags::find("ERR_COVER_OPEN")->isOn(printer.state().status));
        for (const std::string& exchange : c.after) {
            printer.exchange(exchange + nul);
        }
        const JobState job = printer.state().job;
        std::vector<std::string> outcomes;
        for (const nuvemu::CardRecord& card : job.ledger) {
            if (card.outcome == JobState::kDelivered) {
                EXPECT_EQ(card.front, "ymcko") << card.number;
            }
            outcomes.push_back(card.outcome);
        }
        EXPECT_EQ(outcomes, c.outcomes);
        EXPECT_FALSE(job.following);
        EXPECT_TRUE(job.pending.empty());
    }
}

TEST(StreamFollower, CommandsBetweenChunksAreAnsweredAndACardEndsAtItsTag)
{
    Printer printer;
    printer.exchange("<HEADER>" + esc("Pcla;1") + "</HEADER><DOC Duplex=0>");
    EXPECT_TRUE(printer.state().job.following);
    // A keep-awake read while the stream waits at a checkpoint.
    EXPECT_EQ(rawclient::split(printer.exchange(esc("Rok") + std::string(1, '\0')).bytes).text, "OK");
    printer.exchange("<CARD>" + esc("Ss"));
    printer.exchange("<FACE><BINARY Size=3>");
    printer.exchange("abc");
    printer.exchange("</BINARY></FACE>");
    EXPECT_EQ(printer.state().job.cardsDelivered, 0);
    printer.exchange("</CARD>"); // no "Se": the card is finished at its end
    EXPECT_EQ(printer.state().job.cardsDelivered, 1);
    printer.exchange("</DOC>" + esc("Pcla;0") + "<E");
    EXPECT_TRUE(printer.state().job.following);
    printer.exchange("ND>");
    const JobState job = printer.state().job;
    EXPECT_FALSE(job.following);
    EXPECT_EQ(job.streamReceived.find(esc("Rok")), std::string::npos);
    EXPECT_EQ(rawclient::split(printer.exchange(esc("Rfv") + std::string(1, '\0')).bytes).text, "5.1.14");
}

// A job cancelled in the middle of a binary section: the rest of the
// section never comes, so the commands sent after the cancel are answered,
// not counted as the section's bytes.
TEST(StreamFollower, TheCancelEndsAStreamCutInsideABinarySection)
{
    Printer printer;
    const std::string nul(1, '\0');
    printer.exchange("<HEADER></HEADER><DOC Duplex=0>" + nul);
    printer.exchange("<CARD>" + esc("Ss") + "<FACE><BINARY Size=100>abc" + nul);
    EXPECT_EQ(rawclient::split(printer.exchange(esc("Scs") + nul).bytes).text, "OK");
    EXPECT_FALSE(printer.state().job.following);
    EXPECT_EQ(rawclient::split(printer.exchange(esc("Rfv") + nul).bytes).text, "5.1.14");
    const JobState job = printer.state().job;
    ASSERT_EQ(job.ledger.size(), 1u);
    EXPECT_EQ(job.ledger[0].outcome, JobState::kDropped);
    EXPECT_EQ(job.cardsDelivered, 0);
}

} // namespace
