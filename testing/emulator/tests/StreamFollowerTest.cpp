// A print stream that comes in the chunks of a language monitor, one
// exchange each: followed to its end by the printer's own reader, unanswered,
// with the commands sent in between answered as usual.

#include "nuvemu/Printer.h"
#include "nuvemu/TestPrintFile.h"

#include "RawClient.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace nuvemu;

std::string esc(const std::string& command)
{
    return "\x1b" + command + "\r";
}

TEST(StreamFollower, ChunksCutAnywhereDriveTheJobAsOneStream)
{
    const std::string file = TestPrintFile::standard(2);
    // The first chunk ends with the first tag, as a monitor sends it; the
    // rest is cut anywhere.
    const std::size_t first = file.find('>') + 1;
    for (std::size_t piece : {1u, 7u, 64u, 1000u}) {
        SCOPED_TRACE(piece);
        Printer printer;
        printer.exchange(file.substr(0, first));
        for (std::size_t at = first; at < file.size(); at += piece) {
            printer.exchange(file.substr(at, piece));
        }
        const JobState job = printer.state().job;
        EXPECT_FALSE(job.following);
        // Everything up to the stream's end came through the follower.
        const std::size_t end = file.find("<END>") + 5;
        EXPECT_GE(job.streamReceived.size(), end);
        EXPECT_TRUE(file.starts_with(job.streamReceived));
        ASSERT_EQ(job.ledger.size(), 2u);
        EXPECT_EQ(job.ledger[0].outcome, JobState::kDelivered);
        EXPECT_EQ(job.ledger[1].outcome, JobState::kDelivered);
        EXPECT_EQ(job.cardsDelivered, 2);
        EXPECT_EQ(job.facesPrinted, 2);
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

} // namespace
