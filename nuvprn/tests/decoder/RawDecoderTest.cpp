// The print-file decoder over print files assembled from the stream formats
// of both families: output prefix, command text, zone listings, the decoded
// panel bitmaps and the library's decode functions.

#include "decoder/PrintFiles.h"

#include "datamanager/DataManagerFactory.h"
#include "datamanager/GDMemoryManager.h"
#include "graphic/MediaDefinition.h"
#include "graphic/pixel/MonochromePixel.h"
#include "montaro/MtarCommand.h"
#include "workflow/MonoDeviceSupervisor.h"
#include <nuvprn/alloc/Allocator.h>
#include <nuvprn/decoder/RawDecoder.h>
#include <nuvprn/decoder/RawDecoderFactory.h>
#include <nuvprn/nuvprn.h>

#include <nuvtest/Files.h>
#include <nuvtest/TestRoot.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace {

using namespace nuvprn::processor::raw;
using decoder::RawDecoder;
namespace prn = nuvprn::test::prn;
namespace fs = std::filesystem;
using namespace std::string_literals;

// Passes the length explicitly, so that zero bytes inside panel data do not end the input. With
// markers the section tags and panel headers stay in the text; without them the whole section is
// dropped.
std::string clean(const std::string& bytes, bool markers)
{
    return RawDecoder::cleanCommands(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                                     markers);
}

std::string montaroListing(const std::string& bytes)
{
    return RawDecoder::montaroZoneListing(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

// Builds a no-transfer item from areas written as four numbers joined by "x", with ":" between
// areas, for example "10x20x30x40:50x60x70x80".
std::string montaroZoneItem(const char* areas)
{
    unsigned char* command = nullptr;
    int length = 0;
    montaro::MtarCommand::getNoTransferAreaCommand(&command, &length, areas);
    // The item copies the command's bytes, so it has to be built before the command is released
    // through the allocator below.
    const std::string item = prn::montaroZones(command, length);
    nuvprn::alloc::Allocator::dealloc(command);
    return item;
}

// Reads a little-endian 32-bit value; the file must hold at least four bytes from the offset on.
// Each char is made unsigned first, since a negative one would fill the upper bits. The bytes F8
// 03 00 00 give 0xF8 + 0x300 = 1016.
std::uint32_t field32(const std::string& file, std::size_t at)
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(file[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(file[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(file[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(file[at + 3])) << 24;
}

// Offset 28 of a bitmap file holds the 16-bit depth. Its low byte is enough for the depths of 1, 8
// and 24 met here.
unsigned bitsPerPixel(const std::string& file)
{
    return static_cast<unsigned char>(file[28]);
}

// Whether pixel (x, y) of a 1-bit bitmap file is black, y counted from the
// top of the image as seen: rows are stored bottom-up, padded to four bytes,
// the leftmost pixel in the most significant bit, 0 for black.
bool blackAt(const std::string& file, unsigned x, unsigned y)
{
    const unsigned width = field32(file, 18);
    const unsigned height = field32(file, 22);
    // Rounds the row up to whole 32-bit words: 1016 pixels need 127 bytes and take 128, while 2048
    // pixels fill exactly 256.
    const unsigned stride = (width + 31) / 32 * 4;
    // The pixel data starts at the offset stored at byte 10. For pixel (1005, 20) of a 648-row
    // image this reads stored row 627, byte 125, and the mask below is 0x80 >> 5 = 0x04.
    const unsigned char byte =
        static_cast<unsigned char>(file[field32(file, 10) + (height - 1 - y) * stride + x / 8]);
    return (byte & (0x80 >> (x % 8))) == 0;
}

// A monochrome panel of the family with the one black pixel (x, y), as its
// data manager stores it.
std::string panelWithPixel(PrinterFamily::PrinterFamilyName family, unsigned width, unsigned height, int x,
                           int y)
{
    // The media and the memory manager are declared before the panel, which is given their
    // addresses, so they are destroyed after it.
    graphic::MediaDefinition media;
    media.setSize(width, height);
    datamanager::GDMemoryManager memory;
    workflow::MonoDeviceSupervisor panel(datamanager::Data::MONO_PANEL, &media, family, &memory, nullptr,
                                         nullptr);
    // The raster has to exist before a pixel can be set in it.
    panel.newRaster(&media, false);
    graphic::pixel::MonochromePixel black;
    // Full values in all three components set the dot that the decoded bitmap shows as black.
    black.set(255, 255, 255);
    panel.setPixel(x, y, &black);
    // The bytes are copied out by size, because they contain zeros, and before the local memory
    // manager goes away.
    return std::string(reinterpret_cast<const char*>(memory.getBuffer(0)), memory.getSize());
}

// Returns a set, so the order in which the folder is listed does not matter. Comparing it with the
// expected names finds missing files as well as unexpected ones. A folder that does not exist
// makes the iterator throw.
std::set<std::string> filesIn(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

class RawDecoderTest : public ::testing::Test
{
protected:
    std::string write(const std::string& name, const std::string& bytes)
    {
        const std::string path = dir.path() + "/" + name;
        nuvtest::writeFile(path, bytes);
        return path;
    }
    // The fixture does not create this folder; a successful decode has to do it.
    std::string out() const { return dir.path() + "/out"; }
    std::string read(const std::string& name) const { return nuvtest::readFile(out() + "/" + name); }

    nuvtest::TestRoot root{"nuvprn-decoder-root"};
    nuvtest::TempDir dir{"nuvprn-decoder"};
    RawDecoder standard{PrinterFamily::STANDARD_FAMILY};
    RawDecoder montaro{PrinterFamily::MONTARO_FAMILY};
};

// The prefix is the output folder joined with the file name less its last extension. A null or
// empty folder means the print file's own, a trailing slash is not doubled, and backslash paths
// are split and joined in their own style.
TEST(RawDecoderPathTest, OutputPrefix)
{
    struct Case
    {
        const char* file;
        const char* folder;
        const char* prefix;
    } cases[] = {
        {"/a/b/card.prn", "/out", "/out/card"},
        {"/a/b/card.prn", "/out/", "/out/card"},
        {"/a/b/card.prn", nullptr, "/a/b/card"},
        {"/a/b/card.prn", "", "/a/b/card"},
        // Only the file name's dot starts an extension.
        {"/a/b.d/card", "", "/a/b.d/card"},
        {"/a/b.d/card", "/out", "/out/card"},
        {"/a/b.d/card.v2.prn", nullptr, "/a/b.d/card.v2"},
        {"card.prn", "out", "out/card"},
        {"C:\\jobs.d\\card.prn", "D:\\o", "D:\\o\\card"},
    };
    RawDecoder decoder(PrinterFamily::STANDARD_FAMILY);
    for (const Case& c : cases) {
        // Streaming a null char pointer is undefined behaviour, so the cases without a folder
        // print a word instead.
        EXPECT_EQ(decoder.toPath(c.file, c.folder), c.prefix)
            << c.file << " in " << (c.folder ? c.folder : "(null)");
    }
}

TEST(RawDecoderFactoryTest, ADecoderForEachFamily)
{
    for (auto family : {PrinterFamily::STANDARD_FAMILY, PrinterFamily::MONTARO_FAMILY}) {
        std::unique_ptr<decoder::IRawDecoder> built(decoder::RawDecoderFactory::build(family));
        // The factory returns the interface; the cast both checks the concrete type and gives
        // access to the family.
        auto* raw = dynamic_cast<RawDecoder*>(built.get());
        ASSERT_NE(raw, nullptr);
        EXPECT_EQ(raw->getFamily(), family);
    }
}

TEST(RawDecoderTextTest, ValidCharacters)
{
    // Covers every byte value. Those from 128 up turn negative where char is signed and must still
    // be refused, as must the tab and the other control characters.
    for (int c = 0; c < 256; ++c) {
        const bool expected = c == '\n' || c == '\r' || (c >= 0x20 && c <= 0x7E);
        EXPECT_EQ(RawDecoder::isValidChar(static_cast<char>(c)), expected) << c;
    }
}

TEST(RawDecoderTextTest, BlackSectionWithAndWithoutMarkers)
{
    // The payload consists of ESC bytes only, so a single payload byte scanned as text would show
    // up in the result or start a false command.
    const std::string file = prn::command("Pr;a") +
                             prn::binary({prn::panel("Db;k;2;", std::string(64, '\x1B'))}) +
                             prn::command("Se");
    // Each command loses its ESC and its CR becomes a line feed. Of the panel only the header is
    // left, and the size disappears from the opening tag.
    const std::string withMarkers = clean(file, true);
    EXPECT_EQ(withMarkers, "Pr;a\n<BINARY>Db;k;2;\n</BINARY>Se\n");
    EXPECT_EQ(withMarkers.find('\x1B'), std::string::npos);
    EXPECT_EQ(clean(file, false), "Pr;a\nSe\n") << "the section and its tags vanish";
}

TEST(RawDecoderTextTest, ColourSectionSkipsAThirdAfterEachHeader)
{
    // Payloads that would read as headers if they were scanned.
    const std::string fake(60, 'x');
    const std::string payload = "Db;o;2;" + fake;
    // Each panel is 1 + 9 + 67 + 1 = 78 bytes, so the section is 234 and a third of it is one
    // panel. The false header sits right behind the real one and would be listed if the payload
    // were read.
    const std::string file = prn::binary({prn::panel("Db;y;256;", payload), prn::panel("Db;m;256;", payload),
                                          prn::panel("Db;c;256;", payload)});
    EXPECT_EQ(clean(file, true), "<BINARY>Db;y;256;\nDb;m;256;\nDb;c;256;\n</BINARY>");
}

// The size decides how much is skipped after a header. Without one, scanning goes on and finds the
// second header too. A size beyond the end of the file still gives the header, but no closing tag,
// and a header with a level count of 3 is not taken as one.
TEST(RawDecoderTextTest, HeaderFormsAndSectionsWithoutUsableSize)
{
    struct Case
    {
        const char* name;
        // Literals are split after \x1B because D and b are hex digits and would otherwise be read
        // as part of the escape.
        std::string file;
        std::string text;
    } cases[] = {
        {"extended header", prn::binary({prn::panel("Dbx;k;2;600;600;", "abc")}),
         "<BINARY>Dbx;k;2;600;600;\n</BINARY>"},
        {"sized header", prn::binary({prn::panel("Dbxs;o;2;300;300;10;20;", "")}),
         "<BINARY>Dbxs;o;2;300;300;10;20;\n</BINARY>"},
        {"no size: every byte is scanned",
         "<BINARY Size=>\x1B"
         "Db;k;2;zz\r\x1B"
         "Db;o;2;\r</BINARY>",
         "<BINARY>Db;k;2;\nDb;o;2;\n</BINARY>"},
        {"a header after the colour planes",
         "<BINARY Size=9>\x1B"
         "Db;c;2;\x1B"
         "Db;k;2;</BINARY>",
         "<BINARY>Db;c;2;\nDb;k;2;\n</BINARY>"},
        {"levels outside the list", "<BINARY Size=0>Db;k;3;</BINARY>", "<BINARY></BINARY>"},
        {"a section cut short",
         "A\r<BINARY Size=999999>\x1B"
         "Db;k;2;abc",
         "A\n<BINARY>Db;k;2;\n"},
        {"the end tag as the last bytes", "<BINARY Size=0></BINARY>", "<BINARY></BINARY>"},
        {"empty file", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(clean(c.file, true), c.text) << c.name;
    }
}

// The opening tag is searched from the start position, and a negative start counts as 0. In the
// second case 10 lies inside the first card's closing tag, so the next card is found. Without any
// closing tag the result is empty, but one that stands before the opening tag lets the section run
// to the end of the text.
TEST(RawDecoderTextTest, Sections)
{
    struct Case
    {
        std::string text;
        int start;
        std::string section;
    } cases[] = {
        {"<CARD>abc</CARD>", 0, "abc"},
        {"<CARD>a</CARD><CARD>b</CARD>", 10, "b"},
        {"<CARD>abc", 0, ""},
        {"abc</CARD>", 0, ""},
        {"</CARD><CARD>tail", 0, "tail"},
        {"<CARD>abc</CARD>", 100, ""},
        {"<CARD>abc</CARD>", -5, "abc"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RawDecoder::findPrnSection(c.text, "CARD", c.start), c.section)
            << c.text << " from " << c.start;
    }
}

TEST(RawDecoderZonesTest, StandardListing)
{
    // Two zones more than are listed for one side: the listing below stops after the fifth.
    std::string sevenZones;
    for (int i = 1; i <= 7; ++i) {
        sevenZones += prn::command("Winh;" + std::to_string(i) + ";2;3;4;");
    }
    // The second card has a command with two values, whose missing ones are listed as 0, and one
    // with a leading "x", which reads as 0, and two surplus values, which are dropped. The third
    // card has no zones and gets no heading.
    const std::string file = prn::card(prn::command("Winh;10;20;30;40;"), sevenZones) +
                             prn::card(prn::command("Winh;5;6;") + prn::command("Winh;x;1;2;3;4;5;")) +
                             prn::card(prn::command("Pr;a"));
    // The listing works on cleaned text, so the panel sections have to be removed first.
    EXPECT_EQ(RawDecoder::standardZoneListing(clean(file, false)),
              "Card 1 No-transfer Zones (FRONT):\n\n\t Zone 1: 10, 20, 30, 40\n\n"
              "Card 1 No-transfer Zones (BACK):\n\n"
              "\t Zone 1: 1, 2, 3, 4\n\t Zone 2: 2, 2, 3, 4\n\t Zone 3: 3, 2, 3, 4\n\t Zone 4: 4, 2, 3, 4\n"
              "\t Zone 5: 5, 2, 3, 4\n\n"
              "Card 2 No-transfer Zones (FRONT):\n\n\t Zone 1: 5, 6, 0, 0\n\t Zone 2: 0, 1, 2, 3\n\n");
    EXPECT_EQ(RawDecoder::standardZoneListing("<CARD><FACE></FACE></CARD>"), "");
    EXPECT_EQ(RawDecoder::standardZoneListing("Winh;1;2;3;4;\n"), "") << "zones outside any card";
}

TEST(RawDecoderZonesTest, MontaroListing)
{
    const std::string panel = "B,2662436,Dbk," + std::string(40, '\n') + "\n";
    // Each no-transfer item takes the next side: front and back of card 1, then the front of card
    // 2. The header line and the other B item between them do not count. The two areas of the
    // second item are listed in reverse order.
    const std::string file = "D,HEADER\n" + montaroZoneItem("0x150x2032x365") + "B,12,abcdefghijkl\n" +
                             montaroZoneItem("10x20x30x40:50x60x70x80") + montaroZoneItem("1x2x3x4");
    EXPECT_EQ(
        montaroListing(file),
        "\r\n Card 1: No-transfer Zones (FRONT):\n\n\t Zone 1: 0, 150, 2032, 365\n"
        "\r\n Card 1: No-transfer Zones (BACK):\n\n\t Zone 1: 50, 60, 70, 80\n\t Zone 2: 10, 20, 30, 40\n"
        "\r\n Card 2: No-transfer Zones (FRONT):\n\n\t Zone 1: 1, 2, 3, 4\n")
        << "the last line, a no-transfer item, is listed once";
}

// An item that is not a valid zone command takes no side, so the good item after it is still the
// front of card 1. An item with the right frame but unusable values does take one: it gets a
// heading without zones and moves the good item to the back.
TEST(RawDecoderZonesTest, MontaroItemsWithBadLengths)
{
    const std::string good = montaroZoneItem("0x150x2032x365");
    const std::string front = "\r\n Card 1: No-transfer Zones (FRONT):\n\n\t Zone 1: 0, 150, 2032, 365\n";
    struct Case
    {
        const char* name;
        // The s suffix on some literals keeps their zero bytes; a plain literal would end at the
        // first one.
        std::string file;
        // A length that runs past the end of the file ends the listing, so even a good item behind
        // it is not reported. Digits too large for a number only cost that item.
        std::string listing;
    } cases[] = {
        // A panel item shorter than the line it was read from: skipped
        // forward only, the item after it is still found.
        {"tiny panel item", "B,3,Dbk\n" + good, front},
        {"panel item longer than the file", "B,999999,Dbk,abc\n" + good, ""},
        {"zone item longer than the file", "B,900,\x1CP\x00\x00\x00\x13\x1BP1,0,1,2,3.\n"s, ""},
        {"zone item announcing fewer than 11 bytes", "B,4,\x1CP\x00\x00\n"s + good, front},
        {"zone item without ESC P", "B,12,\x1CP\x00\x00\x00\x05xxxxxx\n"s + good, front},
        {"values that are not plain numbers", "B,18,\x1CP\x00\x00\x00\x0C\x1BP1,a,1,-2,3.\n"s + good,
         "\r\n Card 1: No-transfer Zones (FRONT):\n\n\r\n Card 1: No-transfer Zones (BACK):\n\n\t Zone 1: 0, "
         "150, 2032, 365\n"},
        {"three values", "B,17,\x1CP\x00\x00\x00\x0B\x1BP1,10,1,2.\n"s,
         "\r\n Card 1: No-transfer Zones (FRONT):\n\n"},
        {"huge size digits", "B,99999999999999999999,\x1CP\n" + good, front},
        {"an item at the very end", "B,5,", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(montaroListing(c.file), c.listing) << c.name;
    }
}

TEST_F(RawDecoderTest, StandardColourFaceGivesColourAndComposite)
{
    // Each plane holds one byte per pixel and a single value throughout, so the expected colour
    // does not depend on how the panel is turned.
    const std::string file =
        prn::card(prn::binary({prn::panel("Db;y;256;", std::string(prn::kStandardPlane, '\x40')),
                               prn::panel("Db;m;256;", std::string(prn::kStandardPlane, '\0')),
                               prn::panel("Db;c;256;", std::string(prn::kStandardPlane, '\0'))}));
    // The path string returned by write lives until the end of the full expression, so its c_str()
    // stays valid during the call.
    ASSERT_EQ(standard.decodePrn(write("card.prn", file).c_str(), out().c_str()), 0);
    EXPECT_EQ(filesIn(out()), (std::set<std::string>{"card_1_color.bmp", "card_1_All.bmp"}));
    const std::string colour = read("card_1_color.bmp");
    // The header reads below index straight into the string, so a shorter file has to stop the
    // test here.
    ASSERT_GE(colour.size(), 54u);
    EXPECT_EQ(colour.substr(0, 2), "BM");
    EXPECT_EQ(bitsPerPixel(colour), 24u);
    EXPECT_EQ(field32(colour, 18), prn::kStandardWidth);
    EXPECT_EQ(field32(colour, 22), prn::kStandardHeight);
    EXPECT_EQ(field32(colour, 10), 54u);
    // A row is 3 * 1016 = 3048 bytes, already a multiple of four, so no padding is added to the 54
    // header bytes and the pixels.
    EXPECT_EQ(colour.size(), 54u + 3u * prn::kStandardPlane);
    // Blue, green, red: the complements of yellow 0x40, magenta and cyan 0.
    EXPECT_EQ(colour.substr(54, 3), std::string("\xBF\xFF\xFF", 3));
    EXPECT_EQ(read("card_1_All.bmp"), colour) << "no black panel: the composite is the colour panel";
}

TEST_F(RawDecoderTest, StandardBlackPanelIsAPaddedOneBitBitmap)
{
    // The stored panel is turned a quarter: stored (x, y) shows at
    // (width - 1 - x, y) of the bitmap.
    const std::string black =
        panelWithPixel(PrinterFamily::STANDARD_FAMILY, prn::kStandardWidth, prn::kStandardHeight, 10, 20);
    ASSERT_EQ(black.size(), prn::kStandardOneBit);
    // The zone command stands behind the binary section, so it is found only if the section is
    // skipped by its proper length.
    const std::string file =
        prn::card(prn::binary({prn::panel("Db;k;2;", black)}) + prn::command("Winh;1;2;3;4;"));
    const std::string path = write("mono.prn", file);
    ASSERT_EQ(standard.decodePrn(path.c_str(), out().c_str()), 0);
    EXPECT_EQ(filesIn(out()),
              (std::set<std::string>{"mono_1_black.bmp", "mono_1_All.bmp", "mono_noTransferZones.txt"}));
    const std::string bitmap = read("mono_1_black.bmp");
    EXPECT_EQ(bitsPerPixel(bitmap), 1u);
    // The 54 header bytes are followed by a palette of two entries of four bytes, which makes 62.
    EXPECT_EQ(field32(bitmap, 10), 62u);
    EXPECT_EQ(field32(bitmap, 34), 128u * prn::kStandardHeight) << "rows of 127 bytes padded to 128";
    EXPECT_EQ(bitmap.size(), 62u + 128u * prn::kStandardHeight);
    // Palette entry 0 is black and entry 1 is white, which is why a cleared bit means black in
    // blackAt.
    EXPECT_EQ(bitmap.substr(54, 8), std::string("\0\0\0\0\xFF\xFF\xFF\0", 8));
    // Stored x 10 shows at 1016 - 1 - 10 = 1005. The check after it would fail if the panel were
    // written without the turn.
    EXPECT_TRUE(blackAt(bitmap, prn::kStandardWidth - 1 - 10, 20));
    EXPECT_FALSE(blackAt(bitmap, 10, 20));
    const std::string composite = read("mono_1_All.bmp");
    EXPECT_EQ(bitsPerPixel(composite), 24u);
    // The face has no colour panel, so the background is white and three zero bytes in a row can
    // only come from the black dot.
    EXPECT_NE(composite.find(std::string(3, '\0'), 54), std::string::npos)
        << "the black pixel is painted into the composite";
    EXPECT_EQ(read("mono_noTransferZones.txt"),
              "Card 1 No-transfer Zones (FRONT):\n\n\t Zone 1: 1, 2, 3, 4\n\n");
}

TEST_F(RawDecoderTest, StandardFacesAndTheirPanels)
{
    const std::string bits(prn::kStandardOneBit, '\0');
    // The letter picks the output: 'o' gives the overlay and 'l' the second overlay. They come in
    // separate sections, and both still belong to the same face.
    const std::string front =
        prn::binary({prn::panel("Db;o;2;", bits)}) + prn::binary({prn::panel("Db;l;2;", bits)});
    // An extended header with letter 'f' gives the UV image, which keeps 8 bits per pixel because
    // it has 256 levels.
    const std::string back =
        prn::binary({prn::panel("Dbx;f;256;300;300;", std::string(prn::kStandardPlane, '\0'))});
    ASSERT_EQ(standard.decodePrn(write("two.prn", prn::card(front, back)).c_str(), out().c_str()), 0);
    // The number in the names counts faces, so the back of this single card is 2. Each face gets a
    // composite, even one without colour or black panels.
    EXPECT_EQ(filesIn(out()),
              (std::set<std::string>{"two_1_All.bmp", "two_1_overlay.bmp", "two_1_overlay_second.bmp",
                                     "two_2_All.bmp", "two_2_uv.bmp"}));
    const std::string composite = read("two_1_All.bmp");
    ASSERT_EQ(composite.size(), 54u + 3u * prn::kStandardPlane);
    // Finding no byte other than 0xFF behind the header also shows that the overlays are not
    // painted into the composite.
    EXPECT_EQ(composite.find_first_not_of('\xFF', 54), std::string::npos)
        << "a face without colour or black is white";
    EXPECT_EQ(bitsPerPixel(read("two_1_overlay.bmp")), 1u);
    const std::string uv = read("two_2_uv.bmp");
    EXPECT_EQ(bitsPerPixel(uv), 8u);
    // The 54 header bytes are followed by 256 palette entries of four bytes: 54 + 1024 = 1078.
    EXPECT_EQ(field32(uv, 10), 1078u);
}

TEST_F(RawDecoderTest, MontaroFaces)
{
    const std::string plane(prn::kMontaroPlane, '\0');
    std::string black = plane;
    // A Montaro plane has one byte per pixel and rows of 2048, so index 5 is column 5 of row 0,
    // and a nonzero byte is black.
    black[5] = 1; // stored pixel (5, 0)
    // FACE_END closes a face, so the panels k, s and o belong to face 1 and c alone to face 2. A
    // single colour plane is enough for a colour bitmap.
    const std::string file = "D,HEADER\n" + montaroZoneItem("0x150x2032x365") +
                             prn::montaroPanel('k', black) + prn::montaroPanel('s', plane) +
                             prn::montaroPanel('o', plane) + prn::montaroFaceEnd() +
                             prn::montaroPanel('c', plane) + prn::montaroFaceEnd();
    ASSERT_EQ(montaro.decodePrn(write("mtar.prn", file).c_str(), out().c_str()), 0);
    EXPECT_EQ(filesIn(out()), (std::set<std::string>{"mtar_1_black.bmp", "mtar_1_silver.bmp",
                                                     "mtar_1_All.bmp", "mtar_1_uv.bmp", "mtar_2_color.bmp",
                                                     "mtar_2_All.bmp", "mtar_noTransferZones.txt"}));
    const std::string bitmap = read("mtar_1_black.bmp");
    EXPECT_EQ(field32(bitmap, 18), 2048u);
    EXPECT_EQ(field32(bitmap, 22), 1300u);
    // Stored as seen: the plane's first row is the top of the image.
    EXPECT_TRUE(blackAt(bitmap, 5, 0));
    // This pixel would be the black one if the rows were written upside down.
    EXPECT_FALSE(blackAt(bitmap, 5, 1299));
    EXPECT_EQ(bitsPerPixel(read("mtar_1_uv.bmp")), 8u) << "the 'o' panel is the Montaro UV image";
    EXPECT_EQ(read("mtar_noTransferZones.txt"),
              "\r\n Card 1: No-transfer Zones (FRONT):\n\n\t Zone 1: 0, 150, 2032, 365\n");
}

TEST_F(RawDecoderTest, Failures)
{
    // The result 2 stands for files and folders that cannot be used; a parse error gives 1, as
    // further down.
    EXPECT_EQ(standard.decodePrn((dir.path() + "/missing.prn").c_str(), out().c_str()), 2);
    EXPECT_FALSE(fs::exists(out())) << "nothing is made for a file that cannot be opened";
    // A card with a zone command and no panels, so a successful decode writes the zone listing.
    const std::string path = write("card.prn", prn::card(prn::command("Winh;1;2;3;4;")));
    // The output folder may be missing, but not its parents: a chain of folders is not created.
    EXPECT_EQ(standard.decodePrn(path.c_str(), (dir.path() + "/no/such/folder").c_str()), 2);
    EXPECT_EQ(standard.decodePrn(path.c_str(), path.c_str()), 2) << "a file where the folder should be";
    EXPECT_EQ(standard.decodePrn(nullptr, nullptr), 2);

    // Without an output folder the files go beside the print file.
    ASSERT_EQ(standard.decodePrn(path.c_str(), nullptr), 0);
    EXPECT_TRUE(fs::exists(dir.path() + "/card_noTransferZones.txt"));

    // A parse error on the second face: the first face's bitmaps and the
    // zone listing stay.
    const std::string bits(prn::kStandardOneBit, '\0');
    // Both faces declare a one-bit black panel, but the second carries 5 bytes where a full one
    // has 82296.
    const std::string broken =
        prn::card(prn::binary({prn::panel("Db;k;2;", bits)}) + prn::command("Winh;1;2;3;4;"),
                  prn::binary({prn::panel("Db;k;2;", "short")}));
    EXPECT_EQ(standard.decodePrn(write("broken.prn", broken).c_str(), out().c_str()), 1);
    // None of the earlier calls wrote into this folder, so the set holds this decode's files
    // alone. The failed second face leaves no file, while the zone listing is written in spite of
    // the error.
    EXPECT_EQ(filesIn(out()), (std::set<std::string>{"broken_1_black.bmp", "broken_1_All.bmp",
                                                     "broken_noTransferZones.txt"}));
}

TEST_F(RawDecoderTest, LibraryDecodeFunctions)
{
    const std::string bits(prn::kStandardOneBit, '\0');
    const std::string path =
        write("lib.prn", prn::card(prn::command("Pr;a") + prn::binary({prn::panel("Db;k;2;", bits)})));
    // Besides the images this call writes the cleaned command text, with section markers, to a
    // file named after the print file.
    ASSERT_EQ(nuvprn_decode(path.c_str(), out().c_str()), 0);
    const std::string commands = read("lib_commands.txt");
    EXPECT_NE(commands.find("<BINARY>Db;k;2;\n</BINARY>"), std::string::npos) << commands;
    EXPECT_EQ(commands.find('\x1B'), std::string::npos);
    EXPECT_EQ(commands, "<CARD><FACE>Pr;a\n<BINARY>Db;k;2;\n</BINARY></FACE>Se\n</CARD>");

    std::uint64_t length = 0;
    // The first call passes no buffer: it returns 1 and reports the length needed. The second
    // call, with a buffer of that length, returns 0 and fills it with the same text as the file.
    EXPECT_EQ(nuvprn_decode_to_buffer(path.c_str(), out().c_str(), nullptr, &length), 1);
    EXPECT_EQ(length, commands.size());
    std::string buffer(length, '\0');
    EXPECT_EQ(nuvprn_decode_to_buffer(path.c_str(), out().c_str(),
                                      reinterpret_cast<unsigned char*>(buffer.data()), &length),
              0);
    EXPECT_EQ(buffer, commands);

    const std::string mtar =
        write("lib-mtar.prn",
              prn::montaroPanel('k', std::string(prn::kMontaroPlane, '\0')) + prn::montaroFaceEnd());
    // A folder of its own keeps the files of the standard decode above out of the comparison.
    const std::string mtarOut = dir.path() + "/mtar-out";
    ASSERT_EQ(nuvprn_decode_mtar(mtar.c_str(), mtarOut.c_str()), 0);
    EXPECT_EQ(filesIn(mtarOut), (std::set<std::string>{"lib-mtar_1_black.bmp", "lib-mtar_1_All.bmp"}))
        << "images only, no command text";
}

} // namespace
