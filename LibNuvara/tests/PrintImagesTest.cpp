#include "print/BmpParser.h"
#include "print/Image.h"
#include "print/PrnFile.h"
#include <nuvara/print/PrintTypes.h>

#include "nuvtest/TestRoot.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

void put32(Bytes& b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<unsigned char>(v >> (8 * i));
}

// A bitmap file header for width × height at `bits` bits per pixel, with the
// given pixel data size field, followed by `pixelBytes` bytes.
Bytes bitmapFile(std::int32_t width, std::int32_t height, std::uint16_t bits, std::uint32_t sizeField,
                 std::size_t pixelBytes, std::uint32_t offset = 54)
{
    Bytes b(54 + pixelBytes, 0);
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 2, static_cast<std::uint32_t>(b.size()));
    put32(b, 10, offset);
    put32(b, 14, 40);
    put32(b, 18, static_cast<std::uint32_t>(width));
    put32(b, 22, static_cast<std::uint32_t>(height));
    b[26] = 1;
    b[28] = static_cast<unsigned char>(bits);
    put32(b, 34, sizeField);
    return b;
}

Bytes rawImage(std::uint32_t width, std::uint32_t height, std::uint32_t bits, std::size_t pixelBytes)
{
    Bytes b(12 + pixelBytes, 0);
    put32(b, 0, width);
    put32(b, 4, height);
    put32(b, 8, bits);
    return b;
}

TEST(BmpParserTest, BitmapFilesAndRawForms)
{
    struct Case
    {
        const char* what;
        Bytes buffer;
        bool ok;
        bool raw;
        std::uint32_t size;
    };
    const Case cases[] = {
        {"4x4 24-bit file", bitmapFile(4, 4, 24, 48, 48), true, false, 48},
        {"size field 0 is computed", bitmapFile(3, 2, 24, 0, 24), true, false, 24},
        {"pixel data past the end", bitmapFile(4, 4, 24, 48, 47), false, false, 0},
        {"pixel offset past the end", bitmapFile(1, 1, 24, 4, 4, 0xFFFFFFF0u), false, false, 0},
        // In 32 bits this size would wrap round to a few bytes and be taken.
        {"size that overflows 32 bits", bitmapFile(0x10000, 0x10001, 32, 0, 4), false, false, 0},
        {"raw 1-bit card", rawImage(1016, 648, 1, 82944), true, true, 82944},
        {"raw form one byte short", rawImage(1016, 648, 1, 82943), false, true, 0},
        {"raw depth uses the low 16 bits", rawImage(2, 1, 0xFFFF0018u, 8), true, true, 8},
        {"raw size that overflows 32 bits", rawImage(0x40000000u, 0x40000000u, 32, 4), false, true, 0},
        {"12 bytes are no image", Bytes(12, 0), false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nuvara::BmpParser parser;
        EXPECT_EQ(parser.parse(c.buffer.data(), c.buffer.size()), c.ok);
        EXPECT_EQ(parser.rawForm, c.raw);
        if (c.ok) {
            EXPECT_EQ(parser.pixelDataSize, c.size);
        }
    }
}

TEST(BmpParserTest, FileFieldsAndShortFilesReadAsRawForm)
{
    Bytes file = bitmapFile(4, -4, 24, 48, 48);
    nuvara::BmpParser parser;
    ASSERT_TRUE(parser.parse(file.data(), file.size()));
    EXPECT_EQ(parser.width, 4);
    EXPECT_EQ(parser.height, -4);
    EXPECT_EQ(parser.bitsPerPixel, 24);
    EXPECT_EQ(parser.pixels, file.data() + 54);

    // 54 bytes starting with "BM" are below a bitmap file's size: raw form,
    // whose header does not match the length.
    Bytes shortFile = bitmapFile(4, 4, 24, 48, 0);
    nuvara::BmpParser shortParser;
    EXPECT_FALSE(shortParser.parse(shortFile.data(), shortFile.size()));
    EXPECT_TRUE(shortParser.rawForm);
    EXPECT_FALSE(nuvara::BmpParser().parse(nullptr, 100));
}

TEST(ImageTest, HoldsCopiesAndRenders)
{
    nuvara::Image empty;
    EXPECT_TRUE(empty.isEmpty());
    unsigned long length = 99;
    EXPECT_FALSE(empty.render(nullptr, &length));
    EXPECT_EQ(length, 99u);
    EXPECT_TRUE(nuvara::Image(nullptr, 5).isEmpty());
    EXPECT_TRUE(nuvara::Image("abc", 0).isEmpty());

    nuvara::Image image("abcd", 4);
    nuvara::Image copy = image;
    image.drawImage("xy", 2, 0);
    ASSERT_TRUE(copy.render(nullptr, &length));
    EXPECT_EQ(length, 4u);
    char out[4];
    ASSERT_TRUE(copy.render(out, nullptr));
    EXPECT_EQ(std::string(out, 4), "abcd");
    std::vector<unsigned char> vec;
    ASSERT_TRUE(image.render(&vec));
    EXPECT_EQ(std::string(vec.begin(), vec.end()), "xy");
    EXPECT_FALSE(image.drawImage(nullptr, 3, 0));
    EXPECT_TRUE(image.isEmpty());
}

TEST(ImageTest, FilesInAndOut)
{
    nuvtest::TempDir dir("images");
    const std::string path = dir.path() + "/card.bmp";
    nuvara::Image image("BMdata", 6);
    ASSERT_TRUE(image.render(path.c_str()));

    nuvara::Image read(path.c_str());
    std::vector<unsigned char> bytes;
    ASSERT_TRUE(read.render(&bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "BMdata");

    // A missing file keeps what the image held; an empty file gives none.
    EXPECT_FALSE(read.drawImage((dir.path() + "/missing.bmp").c_str(), 0));
    EXPECT_FALSE(read.isEmpty());
    EXPECT_FALSE(read.drawImage(static_cast<const char*>(nullptr), 0));
    const std::string emptyPath = dir.path() + "/empty.bmp";
    std::ofstream(emptyPath).close();
    EXPECT_FALSE(read.drawImage(emptyPath.c_str(), 0));
    EXPECT_TRUE(read.isEmpty());
    EXPECT_FALSE(read.render(path.c_str()));
}

class MemoryPrnFile : public nuvara::PrnFile
{
public:
    bool parse(char**, char**, unsigned long*) const override { return false; }
};

// A file that takes one byte less than it is given.
class ShortPrnFile : public MemoryPrnFile
{
public:
    using nuvara::PrnFile::Write;
    int Write(unsigned char* data, unsigned length, unsigned* written) override
    {
        return nuvara::PrnFile::Write(data, length > 0 ? length - 1 : 0, written);
    }
};

TEST(PrnFileTest, GrowsThroughWrite)
{
    MemoryPrnFile file;
    EXPECT_TRUE(file.isEmpty());
    EXPECT_EQ(file.indexOfPcla0(), -1);
    unsigned char data[] = {'a', 'b', 'c'};
    unsigned written = 0;
    EXPECT_EQ(file.Write(data, 3, &written), 0);
    EXPECT_EQ(written, 3u);

    MemoryPrnFile empty;
    EXPECT_EQ(file.Write(empty), 0);
    EXPECT_EQ(file.size(), 3u);
    EXPECT_EQ(file.Write(file), 0);
    EXPECT_EQ(std::string(file.constData(), file.size()), "abcabc");

    ShortPrnFile shortFile;
    EXPECT_EQ(shortFile.Write(file), 1);
    EXPECT_EQ(shortFile.size(), 5u);
}

TEST(PrintTypesTest, FaceAndPanelNames)
{
    EXPECT_EQ(nuvara::getFaceName(nuvara::Face::Front), "Front");
    EXPECT_EQ(nuvara::getFaceName(nuvara::Face::Back), "Back");
    EXPECT_EQ(nuvara::getFaceName(static_cast<nuvara::Face>(2)), "");
    const char* panels[] = {"MainImage", "Black", "Overlay", "SecondOverlay", "Silver", "RewriteAreas", "Uv"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(nuvara::getPanelName(static_cast<nuvara::Panel>(i)), panels[i]) << i;
    EXPECT_EQ(nuvara::getPanelName(static_cast<nuvara::Panel>(7)), "");
    EXPECT_EQ(nuvara::getPanelName(static_cast<nuvara::Panel>(-1)), "");
}

} // namespace
