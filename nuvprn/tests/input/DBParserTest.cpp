/*
 * Checks the parsers that read card panels from a printer stream and sort them into one memory
 * manager for each kind of panel. Streams are built as strings with exact panel lengths, passed
 * through the fixture's parse(), and judged by the parser's status and the managers' contents. The
 * options and the media are shared state: parsing writes the colour levels into one and the
 * dimensions into the other, so a later parse in the same test sees what an earlier one left. The
 * plain parser takes five managers, the Montaro parser four.
 */
#include "datamanager/GDMemoryManager.h"
#include "graphic/MediaDefinition.h"
#include "input/CR80DBParser.h"
#include "input/MtarCR80DBParser.h"
#include <nuvprn/option/GDataOptions.h>

#include <gtest/gtest.h>

#include <string>

namespace nuvprn_test {
namespace {

using namespace nuvprn::processor::raw;
using Parser = input::AbstractCR80DBParser;

// Media stays at its default, which the plain "Db" streams rely on being 1016 x 648. Parser is the
// common base class, so parse() serves both kinds of parser.
class DBParserTest : public ::testing::Test
{
protected:
    bool parse(Parser& parser, const std::string& stream)
    {
        return parser.parseBuffer(reinterpret_cast<const unsigned char*>(stream.data()), stream.size(),
                                  &options, &media);
    }
    datamanager::GDMemoryManager colour, mono, third, fourth, fifth;
    option::GDataOptions options;
    graphic::MediaDefinition media;
};

TEST_F(DBParserTest, ColourPlanesOfBothDepths)
{
    // With 256 levels a panel has one byte for each pixel, 658368 in all. With 128 levels it has 7
    // bit planes of 658368 / 8 = 82296 bytes, or 576072. A carriage return closes each panel and
    // "Se" ends the stream.
    const unsigned plane = 1016 * 648;
    const std::string stream = "Db;y;256;" + std::string(plane, '\x10') + "\r" + "Db;c;128;" +
                               std::string(7 * (plane / 8), '\x20') + "\rSe";
    input::CR80DBParser parser(&colour, &mono, &third, &fourth, &fifth);
    ASSERT_TRUE(parse(parser, stream));
    EXPECT_TRUE(parser.isDataAvailable());
    // Room is made for all three colours even though the stream has two. Each has a fixed place:
    // yellow at 0, magenta at one plane, cyan at two.
    EXPECT_EQ(colour.getSize(), 3 * plane);
    EXPECT_EQ(colour.getByte(0), 0x10);
    EXPECT_EQ(colour.getByte(plane), 0) << "the magenta plane stays empty";
    EXPECT_EQ(colour.getByte(2 * plane), 0x20);
    EXPECT_EQ(parser.getPanelSize('y', 7), 7 * (plane / 8));
    EXPECT_EQ(options.getOption(option::NuvGdiOptions::DB_COLOR_LEVELS), 4);
    EXPECT_EQ(parser.getWidth(), 1016u);
}

// Status 2 stands for a header that is refused, 1 for panel data that is short or not closed by
// its carriage return, and 4 for a stream that ends without its end mark. The last one makes
// parsing fail but does not count as an error.
TEST_F(DBParserTest, HeaderChecks)
{
    struct Case
    {
        const char* name;
        std::string stream;
        int status;
    } cases[] = {
        {"200 levels", "Db;y;200;", 2},
        {"k needs 2 levels", "Db;k;256;", 2},
        {"f needs an extended header", "Db;f;256;", 2},
        {"unknown panel", "Db;z;2;", 2},
        {"number without ;", "Db;k;2x", 2},
        {"media above the largest card", "Dbxs;k;2;1200;1200;2489;648;", 2},
        {"resolution above 1200", "Dbx;k;2;2400;300;", 2},
        {"zero resolution", "Dbx;k;2;0;300;", 2},
        {"panel cut short", "Db;k;2;" + std::string(100, '\x01'), 1},
        {"panel without its CR", "Db;k;2;" + std::string(1016 * 648 / 8, '\x01') + "X", 1},
        {"end without Se", "nothing here", 4},
    };
    for (const Case& c : cases) {
        // The k manager is new in every case, so its size cannot come from an earlier one.
        datamanager::GDMemoryManager k;
        input::CR80DBParser parser(&colour, &k, &third, &fourth, &fifth);
        EXPECT_FALSE(parse(parser, c.stream)) << c.name;
        EXPECT_EQ(parser.getStatus(), c.status) << c.name;
        EXPECT_EQ(parser.isOnError(), c.status != 4) << c.name;
        if (c.status == 2 || c.name == std::string("panel cut short")) {
            EXPECT_EQ(k.getSize(), 0u) << c.name << ": nothing allocated";
        }
    }
}

TEST_F(DBParserTest, ExtendedHeadersSetTheMedia)
{
    input::CR80DBParser parser(nullptr, &mono, nullptr, nullptr, &fifth);
    // "Dbx" carries the resolution: 600 dpi doubles the 300 dpi card to 2032 x 1296, and the
    // 2-level panel takes 329184 bytes.
    const std::string dbx = "Dbx;k;2;600;600;" + std::string(2032 * 1296 / 8, '\x0F') + "\rSe";
    ASSERT_TRUE(parse(parser, dbx));
    EXPECT_EQ(media.width, 2032u);
    EXPECT_EQ(media.height, 1296u);
    EXPECT_EQ(mono.getSize(), 2032u * 1296 / 8);

    // "Dbxs" adds width and height after the resolution, and these replace the media left by the
    // parse before. The stream closes with "Sv", which is accepted like "Se".
    const std::string dbxs = "Dbxs;f;256;300;300;100;60;" + std::string(100 * 60, '\x05') + "\rSv";
    ASSERT_TRUE(parse(parser, dbxs));
    EXPECT_EQ(media.width, 100u);
    EXPECT_EQ(fifth.getSize(), 6000u);
    EXPECT_EQ(fifth.getByte(5999), 5);
}

// The k panel has no manager, but the parser must still step over its 82296 bytes and the carriage
// return to find the o panel behind it. Byte 0 being 2 shows that no k data was stored.
TEST_F(DBParserTest, PanelsWithoutTheirManagerAreSkipped)
{
    input::CR80DBParser parser(nullptr, nullptr, &third, nullptr, nullptr);
    const unsigned bits = 1016 * 648 / 8;
    const std::string stream =
        "Db;k;2;" + std::string(bits, '\x01') + "\rDb;o;2;" + std::string(bits, '\x02') + "\rSe";
    ASSERT_TRUE(parse(parser, stream));
    EXPECT_EQ(third.getSize(), bits);
    EXPECT_EQ(third.getByte(0), 2);
}

TEST_F(DBParserTest, MontaroItemsAndSilverPanel)
{
    const unsigned plane = 2048 * 1300;
    std::string panel(plane, '\0');
    panel[0] = 1;        // pixel (0, 0)
    panel[2048 + 9] = 7; // pixel (9, 1)
    // The number after "B," counts the bytes that follow its comma: 4 for "Dbs,", 32 that precede
    // the panel and 2048 * 1300 = 2662400 for the panel give 2662436. The 12-byte item holds no
    // panel and is passed over.
    const std::string stream =
        "D,HEADER\nB,12,abcdefghijkl\nB,2662436,Dbs," + std::string(32, 'p') + panel + "\nD,FACE_END\n";
    input::MtarCR80DBParser parser(&colour, &mono, &third, &fourth);
    ASSERT_TRUE(parse(parser, stream));
    EXPECT_EQ(media.width, 2048u);
    EXPECT_EQ(media.height, 1300u);
    ASSERT_EQ(fourth.getSize(), plane / 8);
    // The silver panel arrives as one byte for each pixel and is stored as one bit, highest bit
    // first, with any value but 0 setting it. Rows take 2048 / 8 = 256 bytes, so pixel (9, 1) is
    // in byte 256 + 1 as the second bit, 0x40.
    EXPECT_EQ(fourth.getByte(0), 0x80);
    EXPECT_EQ(fourth.getByte(256 + 1), 0x40);
    EXPECT_EQ(fourth.getByte(1), 0);
}

TEST_F(DBParserTest, MontaroColourPlaneAndShortItem)
{
    const unsigned plane = 2048 * 1300;
    input::MtarCR80DBParser parser(&colour, &mono, &third, &fourth);
    const std::string stream =
        "B,2662436,Dbm," + std::string(32, 'p') + std::string(plane, '\x44') + "\nD,FACE_END\n";
    ASSERT_TRUE(parse(parser, stream));
    EXPECT_EQ(colour.getSize(), 3 * plane);
    // The magenta plane lands behind the yellow one, which stays zero because the stream has none.
    EXPECT_EQ(colour.getByte(plane), 0x44);
    EXPECT_EQ(colour.getByte(0), 0);

    datamanager::GDMemoryManager k;
    input::MtarCR80DBParser shortParser(nullptr, &k, nullptr, nullptr);
    // The item announces 2662436 bytes but 100 follow its tag. The length is checked before the
    // manager is allocated.
    EXPECT_FALSE(parse(shortParser, "B,2662436,Dbk," + std::string(100, 'x')));
    EXPECT_EQ(shortParser.getStatus(), 1);
    EXPECT_EQ(k.getSize(), 0u);
    input::MtarCR80DBParser badPanel(nullptr, &k, nullptr, nullptr);
    // An unknown panel letter is reported as status 2 although the data is missing too, so the
    // letter is checked before the length.
    EXPECT_FALSE(parse(badPanel, "B,2662436,Dbq,"));
    EXPECT_EQ(badPanel.getStatus(), 2);
}

// The raw-pixel form of parse() is always refused here, with the status of a bad header.
TEST_F(DBParserTest, RawPixelsAreNotARasterDatabase)
{
    input::CR80DBParser parser(&colour, &mono, &third, &fourth, &fifth);
    unsigned char pixel = 0;
    EXPECT_FALSE(parser.parse(&pixel, 1, 1, 1, datamanager::Data::BMP_8, nullptr, &media));
    EXPECT_EQ(parser.getStatus(), 2);
    EXPECT_EQ(parser.getCardOrientation(), nuvprn::type::ORIENTATION_0);
}

} // namespace
} // namespace nuvprn_test
