/*
 * Checks how bitmaps, given as whole BMP files, as raw pixels or by path, are validated and copied
 * into a memory manager, and which parser the factory builds for a data type and printer family.
 * The BMP images come from bmpBytes, and the parser compares their size with the MediaDefinition
 * before filling the manager it was given. Tests then read the outcome from both sides: type,
 * size, orientation and error from the parser, byte counts and contents from the manager. A
 * refused image has to leave the manager empty.
 */
#include "BmpBytes.h"

#include "datamanager/GDMemoryManager.h"
#include "graphic/MediaDefinition.h"
#include "input/CR80BmpParser.h"
#include "input/DataParserFactory.h"
#include "input/MtarCR80BmpParser.h"
#include <nuvprn/option/GDataOptions.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace nuvprn_test {
namespace {

using namespace nuvprn::processor::raw;
using datamanager::Data::DataType;

// The pointer belongs to the string, so the string must be a named object that outlives the parse.
const unsigned char* bytesOf(const std::string& text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

// Gives each test a fresh manager and a card of 1016 x 648 pixels at 300 dpi. The manager is
// shared by the parsers within one test, so a later parse replaces what an earlier one stored.
class BmpParserTest : public ::testing::Test
{
protected:
    BmpParserTest() { media.setResolution(300, 300, 1016, 648); }
    graphic::MediaDefinition media;
    datamanager::GDMemoryManager manager;
};

// Each refused row spoils one property of an otherwise acceptable image. The short header has 53
// bytes, one less than the 54 that bmpBytes writes before palette and raster. The cut raster keeps
// 100000 bytes of a file whose raster alone takes 3048 * 648 = 1975104. The type given in refused
// rows is a filler and is not compared.
TEST_F(BmpParserTest, DepthsAndFormats)
{
    struct Case
    {
        const char* name;
        std::string bytes;
        bool parsed;
        DataType type;
    } cases[] = {
        {"24-bit", bmpBytes(1016, 648, 24), true, datamanager::Data::COLOR_BMP_24},
        {"8-bit", bmpBytes(1016, 648, 8), true, datamanager::Data::BMP_8},
        {"1-bit", bmpBytes(1016, 648, 1), true, datamanager::Data::BMP_1},
        {"4-bit", bmpBytes(1016, 648, 4), false, datamanager::Data::COLOR_BMP_24},
        {"32-bit", bmpBytes(1016, 648, 32), false, datamanager::Data::COLOR_BMP_24},
        {"compressed", bmpBytes(1016, 648, 8, 0x40, 1), false, datamanager::Data::COLOR_BMP_24},
        {"signature CI", bmpBytes(1016, 648, 8, 0x40, 0, 'C', 'I'), true, datamanager::Data::BMP_8},
        {"signature XY", bmpBytes(1016, 648, 8, 0x40, 0, 'X', 'Y'), false, datamanager::Data::COLOR_BMP_24},
        {"short header", bmpBytes(1016, 648, 8).substr(0, 53), false, datamanager::Data::COLOR_BMP_24},
        {"raster cut short", bmpBytes(1016, 648, 24).substr(0, 100000), false,
         datamanager::Data::COLOR_BMP_24},
        {"negative height", bmpBytes(1016, -648, 24), false, datamanager::Data::COLOR_BMP_24},
        {"too wide", bmpBytes(20000, 1, 1), false, datamanager::Data::COLOR_BMP_24},
    };
    for (const Case& c : cases) {
        // A new manager for each case, so that a size of 0 proves this very parse allocated
        // nothing.
        datamanager::GDMemoryManager target;
        input::CR80BmpParser parser(&target, input::IGDataParser::ALIGNED_BLOCK);
        EXPECT_EQ(parser.parseBmp(bytesOf(c.bytes), c.bytes.size(), &media), c.parsed) << c.name;
        EXPECT_EQ(parser.isDataAvailable(), c.parsed) << c.name;
        if (c.parsed) {
            EXPECT_EQ(parser.getDataType(), c.type) << c.name;
        } else {
            EXPECT_EQ(parser.getError(), 2) << c.name;
            EXPECT_EQ(target.getSize(), 0u) << c.name << ": nothing allocated";
        }
    }
}

TEST_F(BmpParserTest, PlaneSizesFollowTheMedia)
{
    input::CR80BmpParser colour(&manager, input::IGDataParser::ALIGNED_BLOCK);
    const std::string image = bmpBytes(1016, 648, 24, 0x12);
    ASSERT_TRUE(colour.parseBmp(bytesOf(image), image.size(), &media));
    // Three bytes for each pixel: 1016 * 648 * 3 = 1975104. A 24-bit row of 3048 bytes is already
    // a multiple of 4, so there is no padding to account for here.
    EXPECT_EQ(manager.getSize(), 1016u * 648 * 3);
    EXPECT_EQ(manager.getByte(0), 0x12);
    EXPECT_EQ(colour.getWidth(), 1016u);
    EXPECT_EQ(colour.getHeight(), 648u);

    datamanager::GDMemoryManager mono;
    input::CR80BmpParser packed(&mono, input::IGDataParser::PACKED_ROWS);
    const std::string bits = bmpBytes(1016, 648, 1, 0xAA);
    ASSERT_TRUE(packed.parseBmp(bytesOf(bits), bits.size(), &media));
    // A 1-bit row holds 1016 / 8 = 127 bytes of pixels but takes 128 in the BMP. Packed rows leave
    // out the extra byte, which gives 127 * 648 = 82296 bytes.
    EXPECT_EQ(mono.getSize(), 1016u * 648 / 8);
    EXPECT_EQ(mono.getByte(1016 / 8), 0xAA) << "row 1 follows row 0 without padding";
}

TEST_F(BmpParserTest, PackedRowsDropTheRowPadding)
{
    graphic::MediaDefinition small;
    small.setSize(3, 2);
    // Two rows of three 24-bit pixels: 9 bytes and 3 bytes of padding each.
    std::vector<unsigned char> rows = {1,  2,  3,  4,  5,  6,  7,  8,  9,  0, 0, 0,
                                       11, 12, 13, 14, 15, 16, 17, 18, 19, 0, 0, 0};
    input::CR80BmpParser parser(&manager, input::IGDataParser::PACKED_ROWS);
    ASSERT_TRUE(parser.parse(rows.data(), static_cast<unsigned>(rows.size()), 3, 2,
                             datamanager::Data::COLOR_BMP_24, nullptr, &small));
    ASSERT_EQ(manager.getSize(), 18u);
    // Byte 8 ends row 0 and byte 9 is already the 11 that starts row 1, so the three zeros between
    // them were dropped. Aligned rows would need 24 bytes instead of 18.
    EXPECT_EQ(manager.getByte(8), 9);
    EXPECT_EQ(manager.getByte(9), 11);
    EXPECT_EQ(manager.getByte(17), 19);
}

// A 648 x 1016 image matches the card with its sides exchanged. It is accepted without any option
// set, reported as ORIENTATION_2, and the parser gives the width and height of the card, not those
// of the file.
TEST_F(BmpParserTest, QuarterTurnedBitmapIsTakenAsItIs)
{
    input::CR80BmpParser parser(&manager, input::IGDataParser::ALIGNED_BLOCK);
    const std::string image = bmpBytes(648, 1016, 24);
    ASSERT_TRUE(parser.parseBmp(bytesOf(image), image.size(), &media));
    EXPECT_EQ(parser.getCardOrientation(), nuvprn::type::ORIENTATION_2);
    EXPECT_EQ(parser.getWidth(), 1016u);
    EXPECT_EQ(parser.getHeight(), 648u);
}

TEST_F(BmpParserTest, OtherSizesAreResizedOnlyWhenThePageSetupAllowsIt)
{
    // The buffer holds all 640 rows at their full stride, so the refusal below comes from the
    // image size and not from missing bytes.
    std::vector<unsigned char> pixels(
        static_cast<size_t>(input::AbstractCR80BmpParser::rowStride(datamanager::Data::COLOR_BMP_24, 1000)) *
            640,
        0x33);
    option::GDataOptions strict;
    strict.setOption(option::NuvGdiOptions::STRICT_PAGE_SETUP, 0);
    input::CR80BmpParser refused(&manager, input::IGDataParser::ALIGNED_BLOCK);
    EXPECT_FALSE(refused.parse(pixels.data(), static_cast<unsigned>(pixels.size()), 1000, 640,
                               datamanager::Data::COLOR_BMP_24, &strict, &media));
    EXPECT_FALSE(refused.isDataAvailable());
    // A size that the page setup does not allow is no error: parse() returns false and no data is
    // available, yet the error state stays clear. Callers have to look at both.
    EXPECT_FALSE(refused.isOnError());

    option::GDataOptions lenient;
    lenient.setOption(option::NuvGdiOptions::STRICT_PAGE_SETUP, 28);
    input::CR80BmpParser resized(&manager, input::IGDataParser::ALIGNED_BLOCK);
    ASSERT_TRUE(resized.parse(pixels.data(), static_cast<unsigned>(pixels.size()), 1000, 640,
                              datamanager::Data::COLOR_BMP_24, &lenient, &media));
    EXPECT_EQ(resized.getWidth(), 1016u);
    EXPECT_EQ(resized.getHeight(), 648u);
    EXPECT_EQ(manager.getSize(), media.colorSize);
    // The source is one uniform value, so resizing cannot change it. Finding it in the last byte
    // shows that the plane was filled to its end.
    EXPECT_EQ(manager.getByte(media.colorSize - 1), 0x33);
}

// 8-bit pixels at 1016 x 648 need 658368 bytes and only 100 are given. The length must be checked
// before copying, or the parser would read past the end of the buffer. A null buffer of length 0
// is refused too.
TEST_F(BmpParserTest, RawPixelsShorterThanTheirSizeAreRefusedBeforeAnyCopy)
{
    std::vector<unsigned char> pixels(100, 0);
    input::CR80BmpParser parser(&manager, input::IGDataParser::ALIGNED_BLOCK);
    EXPECT_FALSE(parser.parse(pixels.data(), static_cast<unsigned>(pixels.size()), 1016, 648,
                              datamanager::Data::BMP_8, nullptr, &media));
    EXPECT_EQ(parser.getError(), 2);
    EXPECT_EQ(manager.getSize(), 0u);
    EXPECT_FALSE(parser.parse(nullptr, 0, 1016, 648, datamanager::Data::BMP_8, nullptr, &media));
}

TEST_F(BmpParserTest, MontaroParserRefusesTheSecondColourForm)
{
    graphic::MediaDefinition montaro;
    montaro.setResolution(300, 300, 1024, 650);
    std::vector<unsigned char> pixels(
        static_cast<size_t>(input::AbstractCR80BmpParser::rowStride(datamanager::Data::COLOR_BMP_24, 1024)) *
            650,
        1);
    input::MtarCR80BmpParser parser(&manager, input::IGDataParser::ALIGNED_BLOCK);
    EXPECT_FALSE(parser.parse(pixels.data(), static_cast<unsigned>(pixels.size()), 1024, 650,
                              datamanager::Data::COLOR_BMP_24_MONO, nullptr, &montaro));
    EXPECT_EQ(parser.getError(), 2);
    // The same parser accepts the plain colour form right after the refusal, so an earlier error
    // does not block a later parse.
    ASSERT_TRUE(parser.parse(pixels.data(), static_cast<unsigned>(pixels.size()), 1024, 650,
                             datamanager::Data::COLOR_BMP_24, nullptr, &montaro));
    EXPECT_EQ(manager.getSize(), montaro.colorSize);
    // The source has 128 * 650 = 83200 bytes, one bit for each pixel, while the manager ends up
    // with one byte for each pixel. The reported type is still BMP_1, so a reader of the manager
    // cannot derive its size from the type alone.
    std::vector<unsigned char> bits(static_cast<size_t>(1024 / 8) * 650, 0xF0);
    ASSERT_TRUE(parser.parse(bits.data(), static_cast<unsigned>(bits.size()), 1024, 650,
                             datamanager::Data::BMP_1, nullptr, &montaro));
    EXPECT_EQ(manager.getSize(), montaro.pixelCount) << "the retransfer parser sizes 1-bit data as 8-bit";
    EXPECT_EQ(parser.getDataType(), datamanager::Data::BMP_1);
}

// A file that cannot be opened gives the same error 2 as a malformed image.
TEST_F(BmpParserTest, MissingFileIsNoImage)
{
    input::CR80BmpParser parser(&manager, input::IGDataParser::ALIGNED_BLOCK);
    char path[] = "/nonexistent/image.bmp";
    EXPECT_FALSE(parser.parse(path, nullptr, &media));
    EXPECT_EQ(parser.getError(), 2);
}

// For types 0 to 2 and 6 to 9 the rows pair each family with its own parser. Types 3 to 5 show the
// type deciding instead: 4 gives the Mtar parser for the standard family, 3 and 5 give the plain
// one for the Montaro family. Type 10 has no parser.
TEST(DataParserFactoryTest, ParserByTypeAndFamily)
{
    datamanager::GDMemoryManager manager;
    struct Case
    {
        int type;
        PrinterFamily::PrinterFamilyName family;
        const char* parser; // null: none
    } cases[] = {
        {0, PrinterFamily::STANDARD_FAMILY, "CR80DBParser"},
        {1, PrinterFamily::MONTARO_FAMILY, "MtarCR80DBParser"},
        {2, PrinterFamily::STANDARD_FAMILY, "CR80DBParser"},
        {3, PrinterFamily::MONTARO_FAMILY, "CR80DBParser"},
        {4, PrinterFamily::STANDARD_FAMILY, "MtarCR80DBParser"},
        {5, PrinterFamily::MONTARO_FAMILY, "CR80DBParser"},
        {6, PrinterFamily::STANDARD_FAMILY, "CR80BmpParser"},
        {7, PrinterFamily::MONTARO_FAMILY, "MtarCR80BmpParser"},
        {8, PrinterFamily::STANDARD_FAMILY, "CR80BmpParser"},
        {9, PrinterFamily::MONTARO_FAMILY, "MtarCR80BmpParser"},
        {10, PrinterFamily::STANDARD_FAMILY, nullptr},
    };
    for (const Case& c : cases) {
        // build() hands over ownership, so the unique_ptr deletes the parser through the
        // IGDataParser interface.
        std::unique_ptr<input::IGDataParser> parser(input::DataParserFactory::build(
            static_cast<DataType>(c.type), &manager, input::IGDataParser::ALIGNED_BLOCK, c.family));
        if (c.parser == nullptr) {
            EXPECT_EQ(parser, nullptr) << c.type << "/" << c.family;
            // Must skip the checks below, since typeid on a dereferenced null pointer to a
            // polymorphic type throws.
            continue;
        }
        ASSERT_NE(parser, nullptr) << c.type << "/" << c.family;
        // The text of type_info::name() depends on the compiler and may be mangled, so the class
        // name is searched for and not compared.
        const std::string name = typeid(*parser).name();
        EXPECT_NE(name.find(c.parser), std::string::npos) << c.type << "/" << c.family << ": " << name;
        // "CR80DBParser" is also part of "MtarCR80DBParser", so the search above would accept the
        // wrong class. This one rules it out.
        EXPECT_EQ(name.find(std::string("Mtar") + c.parser), std::string::npos) << name;
    }
}

} // namespace
} // namespace nuvprn_test
