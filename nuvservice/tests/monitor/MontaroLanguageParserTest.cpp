// The Montaro parser: declarations and command items in buffers cut
// anywhere, driven as the Montaro monitor drives it.

#include "MonitorStreams.h"
#include "ParserDrivers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using nuvtest::monitor::feed;
using nuvtest::monitor::MontaroDriver;
using nuvtest::monitor::MontaroLanguageParser;
using nuvtest::monitor::MtarParserData;
using nuvtest::monitor::StreamRun;
using namespace std::string_literals;

const std::string kCard = "D,DOC_BEGIN\nD,CARD_BEGIN\nB,6,\x1cP\0\0\0\0\nD,CARD_END\nD,DOC_END\n"s;

TEST(MtarParserDataTest, DescriptionsAndClear)
{
    MtarParserData data;
    char* text = nullptr;
    const std::vector<std::pair<int, const char*>> descriptions = {
        {0, "COMMAND"}, {1, "DEFINE"}, {2, "UNDEFINED"}};
    for (const auto& [type, description] : descriptions) {
        data.itemType = static_cast<nuvprint::job::monitor::parser::model::montaro::MtarPrnItemType>(type);
        data.getDataType(&text);
        ASSERT_NE(text, nullptr);
        EXPECT_STREQ(text, description);
    }
    data.itemType = static_cast<nuvprint::job::monitor::parser::model::montaro::MtarPrnItemType>(7);
    data.getDataType(&text);
    EXPECT_EQ(text, nullptr);
    unsigned char buffer[4] = {};
    data.setBuffer(buffer, 4);
    data.position = 2;
    data.typeReceived = true;
    data.sizeText = "12";
    data.clear();
    EXPECT_EQ(data.itemType, 2);
    EXPECT_FALSE(data.typeReceived);
    EXPECT_TRUE(data.sizeText.empty());
    EXPECT_EQ(data.position, 2u) << "the buffer and the position stay";
    EXPECT_TRUE(data.isThereDataToParse());
}

TEST(MontaroLanguageParserTest, SetBufferBeforeInitializeParsingIsIgnored)
{
    MontaroLanguageParser parser(nullptr, nullptr);
    unsigned char byte = 'D';
    parser.SetBuffer(&byte, 1);
    EXPECT_EQ(Poco::AnyCast<MtarParserData*>(parser.GetParsingDataObject()), nullptr);
    EXPECT_EQ(parser.ParseItem(), 1);
}

struct Case
{
    std::string stream;
    std::vector<std::string> items;
    int errors;
};

TEST(MontaroLanguageParserCases, ItemsAndMalformedItems)
{
    const std::vector<Case> cases = {
        {"D,CARD_BEGIN\n", {"D:CARD_BEGIN"}, 0},
        {"B,6,abcdef\nD,CARD_END\n", {"B:6", "D:CARD_END"}, 0},
        {"\n\nD,CARD_END\n", {}, 1},
        {"X,", {}, 1},
        {"D;", {}, 1},
        {"B,1a,x", {}, 1},
        {"B,0012,abcdefghijkl", {"B:12"}, 0},
        {"B,12,Dbk,12345678", {"B:8"}, 0},
        {"B,12,Db1,12345678", {"B:12"}, 0},
        {"D,CARD_BEG", {}, 0},
        // Each of these used to drop the rest of the buffer unseen.
        {"D,\nD,CARD_END\n", {}, 1},
        {"B,0,D,CARD_END\n", {}, 1},
        {"B,,D,CARD_END\n", {}, 1},
        {"B,1\n2,abcdefghijkl", {}, 1},
        {"B,4294967295,x", {}, 0},
        {"B,4294967296,x", {}, 1},
        {"B,99999999999999999999999,x", {}, 1},
    };
    for (const Case& c : cases) {
        StreamRun run = feed<MontaroDriver<>>(c.stream, {});
        EXPECT_EQ(run.items, c.items) << testing::PrintToString(c.stream);
        EXPECT_EQ(run.errors, c.errors) << testing::PrintToString(c.stream);
    }
    EXPECT_EQ(feed<MontaroDriver<>>("B,12,Dbk,12345678", {}).sent, "12345678");
    EXPECT_EQ(feed<MontaroDriver<>>(std::string(5000, 'D').insert(0, "D,") + "\n", {}).errors, 1)
        << "a declaration beyond its limit";
}

TEST(MontaroLanguageParserSplits, ItemsInOrderAndCutItemsContinue)
{
    const StreamRun whole = feed<MontaroDriver<>>(kCard, {});
    EXPECT_EQ(whole.items,
              (std::vector<std::string>{"D:DOC_BEGIN", "D:CARD_BEGIN", "B:6", "D:CARD_END", "D:DOC_END"}));
    EXPECT_EQ(whole.checkpoints, (std::vector<int>{7, 9, 13}));
    EXPECT_EQ(whole.sent, "\x1cP\0\0\0\0"s);
    for (std::uint32_t cut = 0; cut <= kCard.size(); ++cut)
        EXPECT_EQ(feed<MontaroDriver<>>(kCard, {cut}), whole) << "cut at " << cut;
    EXPECT_EQ(feed<MontaroDriver<>>(kCard, std::vector<std::uint32_t>(kCard.size(), 1)), whole);
    // The one line feed allowed before an item may end a buffer.
    EXPECT_EQ(feed<MontaroDriver<>>("B,1,x\n\nD,A\n", {6}).errors, 1);
    EXPECT_EQ(feed<MontaroDriver<>>("B,1,x\nD,A\n", {6}).items, (std::vector<std::string>{"B:1", "D:A"}));
}

TEST(MontaroLanguageParserSplits, ADuplexStreamOfTheProcessorInAnyPieces)
{
    const std::string stream = monitortest::montaroDuplexStream();
    ASSERT_FALSE(stream.empty());
    const StreamRun whole = feed<MontaroDriver<>>(stream, {});
    EXPECT_EQ(whole.errors, 0);
    EXPECT_EQ(whole.checkpoints, (std::vector<int>{7, 9, 13}));
    EXPECT_NE(std::find(whole.items.begin(), whole.items.end(), "D:DUPLEX"), whole.items.end());
    // The stream is megabytes of panel blocks: it is cut whole at a few
    // chosen places (inside the first declaration, at its line feed, inside
    // a block header), and its head, declarations and the start of the first
    // block, is fed in small pieces; the short streams of the other tests are
    // cut everywhere.
    for (std::uint32_t cut : {0u, 1u, 6u, 39u})
        EXPECT_EQ(feed<MontaroDriver<>>(stream, {cut}), whole) << "cut at " << cut;
    const std::string head = stream.substr(0, 256 * 1024);
    const StreamRun headWhole = feed<MontaroDriver<>>(head, {});
    for (unsigned char seed : {100, 255})
        EXPECT_EQ(feed<MontaroDriver<>>(head, nuvtest::monitor::piecesFromSeed(seed, head.size())), headWhole)
            << int(seed);
}

} // namespace
