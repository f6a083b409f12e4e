// The standard family's parser: items, payloads and parameters in buffers
// cut anywhere, driven as the standard monitor drives it.

#include "MonitorStreams.h"
#include "ParserDrivers.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

using nuvtest::monitor::feed;
using nuvtest::monitor::NuvaraDriver;
using nuvtest::monitor::NuvaraLanguageParser;
using nuvtest::monitor::StreamRun;
using Data = NuvaraLanguageParser::tagParsingData;

// A document of 96 bytes with one face on one card. Its 4-byte payload is short enough that the
// loops further down can cut before, inside and after it.
const std::string kCard =
    "<HEADER></HEADER><DOC Duplex=1><CARD><FACE><BINARY Size=4>abcd</BINARY></FACE></CARD>"
    "</DOC><END>";

class NuvaraLanguageParserTest : public testing::Test
{
protected:
    NuvaraLanguageParserTest() : parser(nullptr, nullptr)
    {
        // The parser gets the address of a member declared before it, so the name is built first
        // and destroyed last. The data pointer fetched afterwards stays in use for the whole test,
        // even across a later InitializeParsing.
        parser.Initialize(&name);
        parser.InitializeParsing();
        data = Poco::AnyCast<Data*>(parser.GetParsingDataObject());
    }
    void give(std::string text)
    {
        // SetBuffer is given a pointer into the stored string, so earlier texts must not move when
        // another is added. A deque keeps its elements in place on push_back; a vector could
        // relocate them, and a short text such as "<CA" would move with its string object.
        buffers.push_back(std::move(text));
        parser.SetBuffer(reinterpret_cast<unsigned char*>(buffers.back().data()),
                         static_cast<unsigned>(buffers.back().size()));
    }

    std::string name = "printer";
    NuvaraLanguageParser parser;
    Data* data = nullptr;
    std::deque<std::string> buffers;
};

// The position in the table matters as well as the id: entry i must hold id i + 1. The count is
// asserted first so that the loop can't index past the expected list.
TEST(NuvaraItemTable, TitlesAndIds)
{
    const std::vector<std::pair<std::string, int>> expected = {
        {"HEADER", 1}, {"/HEADER", 2}, {"DOC", 3},     {"/DOC", 4},    {"CARD", 5},
        {"/CARD", 6},  {"BINARY", 7},  {"/BINARY", 8}, {"MAG", 9},     {"/MAG", 10},
        {"FACE", 11},  {"/FACE", 12},  {"END", 13},    {"OPTION", 14}, {"/OPTION", 15}};
    ASSERT_EQ(NuvaraLanguageParser::kItemCount, 15);
    for (int i = 0; i < NuvaraLanguageParser::kItemCount; ++i) {
        EXPECT_EQ(NuvaraLanguageParser::_CstCmdXmlNuvara[i].title, expected[i].first) << i;
        EXPECT_EQ(NuvaraLanguageParser::_CstCmdXmlNuvara[i].id, expected[i].second) << i;
    }
}

TEST_F(NuvaraLanguageParserTest, AnItemInOneBuffer)
{
    give("xy<CARD>z");
    EXPECT_EQ(parser.ParseItem(), 2);
    EXPECT_EQ(data->itemId, 5u);
    EXPECT_EQ(data->itemStart, 2u);
    // chunkLength counts from sendBase, still 0 here, so it takes in the two stray bytes before
    // the item: the '>' is at index 7, which gives 8 bytes. itemStart points at the '<' instead.
    EXPECT_EQ(data->chunkLength, 8u) << "up to and with the '>'";
    EXPECT_EQ(data->position, 7u);
}

TEST_F(NuvaraLanguageParserTest, ATitleReadAcrossTwoBuffers)
{
    give("<CA");
    // 5 asks for more input: the title is unfinished, so there is no valid position yet. The
    // letters already read must survive the change of buffer, while the chunk length afterwards
    // counts just the 3 bytes of "RD>".
    EXPECT_EQ(parser.ParseItem(), 5);
    EXPECT_FALSE(data->positionValid);
    give("RD>");
    EXPECT_EQ(parser.ParseItem(), 2);
    EXPECT_EQ(data->itemId, 5u);
    EXPECT_EQ(data->chunkLength, 3u);
}

TEST_F(NuvaraLanguageParserTest, PayloadFollowsItsItem)
{
    give("<BINARY Size=4>abcd</BINARY>");
    EXPECT_EQ(parser.ParseItem(), 3);
    EXPECT_EQ(data->itemId, 7u);
    EXPECT_EQ(data->payloadRemaining, 4);
    // ParseItem leaves sendBase to its caller, so the test moves it past the item as if those
    // bytes had been sent. The tag takes 15 bytes, the payload covers indexes 15 to 18, and its
    // chunk is 4 bytes; without this step the tag would be counted again.
    data->sendBase += data->chunkLength;
    EXPECT_EQ(parser.ParseItem(), 4);
    EXPECT_EQ(data->position, 18u) << "on the fourth payload byte";
    EXPECT_EQ(data->chunkLength, 4u);
}

TEST_F(NuvaraLanguageParserTest, PayloadCutByTheBuffer)
{
    give("<BINARY Size=4>ab");
    EXPECT_EQ(parser.ParseItem(), 3);
    data->sendBase += data->chunkLength;
    // Two of the four payload bytes are in this buffer, so 2 remain and payloadContinues carries
    // the state over. The next chunk holds just the two bytes of "cd".
    EXPECT_EQ(parser.ParseItem(), 5);
    EXPECT_TRUE(data->payloadContinues);
    EXPECT_EQ(data->payloadRemaining, 2);
    give("cd</BINARY>");
    EXPECT_EQ(parser.ParseItem(), 4);
    EXPECT_EQ(data->chunkLength, 2u);
}

TEST_F(NuvaraLanguageParserTest, PayloadEndingWithItsBufferGivesAnEmptyChunkNext)
{
    give("<BINARY Size=2>ab");
    EXPECT_EQ(parser.ParseItem(), 3);
    data->sendBase += data->chunkLength;
    // Even with the last payload byte read, the parser asks for more and reports the payload on
    // the next buffer, as a chunk of no bytes. The position is then one below index 0 in unsigned
    // arithmetic, and adding 1 wraps it to 0.
    EXPECT_EQ(parser.ParseItem(), 5);
    give("</BINARY>");
    EXPECT_EQ(parser.ParseItem(), 4);
    EXPECT_EQ(data->chunkLength, 0u);
    EXPECT_EQ(data->position + 1, 0u) << "the monitor's step past it lands on index 0";
}

TEST_F(NuvaraLanguageParserTest, InitializeParsingClearsAStoppedDocument)
{
    data->stopWriting = true;
    data->resendPending = true;
    data->resendLength = 9;
    data->state = NuvaraLanguageParser::PAYLOAD;
    // The values are read back through the pointer taken in the constructor, so the reset must
    // happen in the same object and not in a new one.
    parser.InitializeParsing();
    EXPECT_FALSE(data->stopWriting);
    EXPECT_FALSE(data->resendPending);
    EXPECT_EQ(data->resendLength, 0u);
    EXPECT_EQ(data->state, NuvaraLanguageParser::START);
    EXPECT_EQ(data->payloadRemaining, -1);
}

// One stream fed in a single piece, with the items and the number of errors it must give. An item
// is its id, with the parameter after a colon for DOC and OPTION; "P" is a completed payload and
// "0" a title that isn't in the table.
struct Case
{
    const char* stream;
    std::vector<std::string> items; // as the driver records them
    int errors;
};

TEST(NuvaraLanguageParserCases, ItemsErrorsAndLimits)
{
    const std::string title127(127, 'A');
    const std::string title128(128, 'A');
    // Titles are case-sensitive, so "<card>" is unknown but no error, whereas a bad character or a
    // Duplex of 2 is one. In "abX" the payload is followed by something other than '<', so it
    // counts as an error and gives no "P". The largest accepted size is 2^63 - 1.
    const std::vector<Case> cases = {
        {"<card>", {"0"}, 0},
        {"<RETRANSFER Mode=3 Other>x", {"0"}, 0},
        {"<DOC Duplex=0>", {"3:0"}, 0},
        {"<DOC Duplex=1>", {"3:1"}, 0},
        {"<DOC Duplex=2>", {}, 1},
        {"<CA-RD>", {}, 1},
        {"<OPTION Dpi=600x300>", {"14:Dpi=600x300"}, 0},
        {"<MAG Size=3>abc</MAG>", {"9", "P", "10"}, 0},
        {"<BINARY Size=2>abX", {"7"}, 1},
        // An empty payload is a complete item, and parsing goes on after it.
        {"<BINARY Size=0></BINARY><END>", {"7", "P", "8", "13"}, 0},
        {"<BINARY Size=0>", {"7"}, 0},
        // Sizes beyond 64 bits and sizes without digits are refused.
        {"<BINARY Size=9223372036854775807>", {"7"}, 0},
        {"<BINARY Size=9223372036854775808>", {}, 1},
        {"<BINARY Size=99999999999999999999999>", {}, 1},
        {"<BINARY Size=>", {}, 1},
        {"<BINARY Size=1x>", {}, 1},
    };
    for (const Case& c : cases) {
        StreamRun run = feed<NuvaraDriver<>>(c.stream, {});
        EXPECT_EQ(run.items, c.items) << c.stream;
        EXPECT_EQ(run.errors, c.errors) << c.stream;
        EXPECT_FALSE(run.overRead) << c.stream;
    }
    // The longest title accepted has 127 characters; one more is an error, even though both are
    // equally unknown.
    EXPECT_EQ(feed<NuvaraDriver<>>("<" + title127 + ">", {}).items, std::vector<std::string>{"0"});
    EXPECT_EQ(feed<NuvaraDriver<>>("<" + title128 + ">", {}).errors, 1);
}

TEST(NuvaraLanguageParserSplits, EveryCutGivesTheSameBytesItemsAndCheckpoints)
{
    const StreamRun whole = feed<NuvaraDriver<>>(kCard, {});
    EXPECT_EQ(whole.sent, kCard);
    EXPECT_EQ(whole.items,
              (std::vector<std::string>{"1", "2", "3:1", "5", "11", "7", "P", "8", "12", "6", "4", "13"}));
    EXPECT_EQ(whole.checkpoints, (std::vector<int>{3, 7, 5, 6, 9, 13, 14}));
    // The cut is the size of the first piece, from 0, an empty buffer, to 96, where the whole text
    // comes first.
    for (std::uint32_t cut = 0; cut <= kCard.size(); ++cut)
        EXPECT_EQ(feed<NuvaraDriver<>>(kCard, {cut}), whole) << "cut at " << cut;
    // Two sizes give a short middle buffer of 1 to 11 bytes. That is less than the 15 bytes of the
    // BINARY tag, so the middle buffer can lie wholly inside one item, which a single cut can't
    // produce.
    for (std::uint32_t a = 0; a <= kCard.size(); a += 3)
        for (std::uint32_t b = 1; b < 12; ++b)
            EXPECT_EQ(feed<NuvaraDriver<>>(kCard, {a, b}), whole) << a << "+" << b;
    EXPECT_EQ(feed<NuvaraDriver<>>(kCard, std::vector<std::uint32_t>(kCard.size(), 1)), whole)
        << "byte by byte";
}

TEST(NuvaraLanguageParserSplits, ADuplexStreamOfTheProcessorPassesUnchangedInAnyPieces)
{
    const std::string stream = monitortest::standardDuplexStream();
    // An empty stream would make the comparisons between runs below pass without testing anything.
    ASSERT_FALSE(stream.empty());
    const StreamRun whole = feed<NuvaraDriver<>>(stream, {});
    EXPECT_EQ(whole.errors, 0);
    // Compared with kCard, the pair 5, 6 comes twice in the checkpoints below, and a 4 comes
    // first.
    EXPECT_EQ(whole.sent, stream);
    // The processor states the resolution first (OPTION Dpi).
    EXPECT_EQ(whole.checkpoints, (std::vector<int>{4, 3, 7, 5, 6, 5, 6, 9, 13, 14}));
    for (unsigned char seed : {1, 7, 200, 255})
        EXPECT_EQ(feed<NuvaraDriver<>>(stream, nuvtest::monitor::piecesFromSeed(seed, stream.size())), whole)
            << int(seed);
    for (std::uint32_t cut = 0; cut < 120 && cut <= stream.size(); ++cut)
        EXPECT_EQ(feed<NuvaraDriver<>>(stream, {cut}), whole) << "cut at " << cut;
}

} // namespace
