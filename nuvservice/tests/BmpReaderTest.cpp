/*
 * Tests BmpReader on images that makeBmp() builds from a Header: a 54-byte header followed by
 * pixel bytes that count upwards, so a raster taken from the wrong offset shows. A table covers
 * accepted and refused headers, and further tests cover length limits, row rounding and loading
 * from files. When a corpus folder is defined at build time, its files are replayed too.
 */
#include <nuvcore/util/bmp/BmpReader.h>

#include <nuvtest/TestRoot.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using nuvcore::util::bmp::BmpReader;

namespace {

// The tests fill this by position, so the order of the fields matters; fields left out at the end
// keep their defaults. The default offset 54 is the 14-byte file header plus the 40-byte info
// header.
struct Header
{
    std::uint16_t bitsPerPixel = 8;
    std::uint32_t width = 1;
    std::uint32_t height = 1;
    std::uint16_t planes = 1;
    std::uint32_t compression = 0;
    std::uint32_t imageSize = 0;
    std::uint32_t offset = 54;
    const char* signature = "BM";
};

// Writes the low byte first, as BMP does: 0x1234 becomes 34 12. The caller makes sure that both
// bytes lie inside the buffer.
void put16(std::vector<unsigned char>& b, size_t at, std::uint16_t v)
{
    b[at] = v & 0xFF;
    b[at + 1] = v >> 8;
}

void put32(std::vector<unsigned char>& b, size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = (v >> (8 * i)) & 0xFF;
}

// A BMP with the header and `pixelBytes` bytes of pixel data (values 0, 1, 2...).
std::vector<unsigned char> makeBmp(const Header& h, size_t pixelBytes)
{
    // The offset has to be at least 38, because the last header field written below ends at byte
    // 37.
    std::vector<unsigned char> b(h.offset + pixelBytes, 0);
    b[0] = h.signature[0];
    b[1] = h.signature[1];
    put32(b, 2, static_cast<std::uint32_t>(b.size()));
    put32(b, 10, h.offset);
    put32(b, 14, 40);
    put32(b, 18, h.width);
    put32(b, 22, h.height);
    put16(b, 26, h.planes);
    put16(b, 28, h.bitsPerPixel);
    put32(b, 30, h.compression);
    put32(b, 34, h.imageSize);
    // The values wrap after 255, which the raster check in BufferCases repeats with the same cast.
    for (size_t i = 0; i < pixelBytes; ++i)
        b[h.offset + i] = static_cast<unsigned char>(i);
    return b;
}

} // namespace

TEST(BmpReader, BufferCases)
{
    struct Case
    {
        const char* what;
        Header header;
        size_t pixelBytes;
        bool loads;
        std::uint32_t imageSize;
    };
    // At 1, 8 and 24 bits the expected size is the padded row times the height: 3 pixels at 8 bits
    // pad to 4 bytes, times 2 rows gives 8, whatever the header's 999 says. 33 pixels at 1 bit
    // need 5 bytes, padded to 8, so two rows give 16. At 4 bits the header's size counts: 2x2
    // would come to 8 by rows, but 4 is expected.
    const Case cases[] = {
        {"8-bit 3x2", {8, 3, 2, 1, 0, 999}, 8, true, 8},
        {"24-bit 5x1", {24, 5, 1, 1, 0, 0}, 16, true, 16},
        {"1-bit 33x2", {1, 33, 2, 1, 0, 0}, 16, true, 16},
        {"32-bit size 0", {32, 4, 4, 1, 0, 0}, 0, true, 0},
        {"16-bit header size", {16, 2, 2, 1, 0, 8}, 8, true, 8},
        {"4-bit header size", {4, 2, 2, 1, 0, 4}, 4, true, 4},
        {"signature PT", {8, 4, 1, 1, 0, 0, 54, "PT"}, 4, true, 4},
        {"planes 2", {8, 4, 1, 2, 0, 0}, 4, false, 4},
        {"compression 3 at 32 bits", {32, 1, 1, 1, 3, 4}, 4, false, 4},
        {"2 bits per pixel", {2, 4, 1, 1, 0, 4}, 4, false, 4},
        {"signature XX", {8, 4, 1, 1, 0, 0, 54, "XX"}, 4, false, 0},
        {"pixel area beyond the buffer", {8, 4, 2, 1, 0, 0}, 7, false, 8},
        {"offset beyond the buffer", {8, 4, 1, 1, 0, 0, 0xFFFFFFF0u}, 0, false, 4},
        {"height 0xFFFFFFFF", {8, 4, 0xFFFFFFFFu, 1, 0, 0}, 16, false, 0},
        {"huge 32-bit size", {32, 1, 1, 1, 0, 0xFFFFFFFFu}, 4, false, 0xFFFFFFFFu},
    };
    for (const Case& c : cases) {
        std::vector<unsigned char> data;
        // Building with an offset of 0xFFFFFFF0 would allocate about 4 GB. The image is made with
        // offset 54 instead, and only the field at byte 10 is overwritten.
        if (c.header.offset > 0x10000) {
            Header small = c.header;
            small.offset = 54;
            data = makeBmp(small, 4);
            put32(data, 10, c.header.offset);
        } else {
            data = makeBmp(c.header, c.pixelBytes);
        }
        BmpReader reader;
        EXPECT_EQ(reader.load(data.data(), static_cast<unsigned int>(data.size())), c.loads) << c.what;
        if (c.loads) {
            EXPECT_EQ(reader.imageSize, c.imageSize) << c.what;
            // Also holds for the 32-bit case of size 0: a successful load gives a raster even
            // without pixels. The assertion stops the test before the loop could read through
            // null.
            ASSERT_NE(reader.raster, nullptr) << c.what;
            for (std::uint32_t i = 0; i < reader.imageSize; ++i)
                ASSERT_EQ(reader.raster[i], static_cast<unsigned char>(i)) << c.what;
        } else {
            EXPECT_EQ(reader.raster, nullptr) << c.what;
        }
    }
}

TEST(BmpReader, HeaderLimitsAndHelpers)
{
    std::vector<unsigned char> data = makeBmp({8, 3, 2, 1, 0, 0}, 8);
    BmpReader reader;
    unsigned int offset = 0;
    // 53 is one byte short of the header, although the buffer itself holds 62; the reader must go
    // by the length it is given.
    EXPECT_FALSE(reader.loadHeaderFromData(data.data(), 53, &offset));
    EXPECT_FALSE(reader.loadHeaderFromData(nullptr, 54, &offset));
    EXPECT_FALSE(reader.load(data.data(), 53));
    EXPECT_TRUE(reader.loadHeaderFromData(data.data(), 54, &offset));
    EXPECT_EQ(offset, 54u);
    EXPECT_EQ(reader.width, 3u);
    EXPECT_EQ(reader.height, 2u);

    EXPECT_EQ(BmpReader::next4Multiple(0), 0);
    EXPECT_EQ(BmpReader::next4Multiple(5), 8);
    EXPECT_EQ(BmpReader::next4Multiple(8), 8);
    // The argument is a row's width in bits and the result its padded bytes: 33 bits need 5 bytes,
    // rounded up to 8, while 64 bits fill 8 exactly.
    EXPECT_EQ(BmpReader::computeRWidth(1), 4);
    EXPECT_EQ(BmpReader::computeRWidth(33), 8);
    EXPECT_EQ(BmpReader::computeRWidth(64), 8);
}

TEST(BmpReader, Files)
{
    nuvtest::TempDir dir;
    auto write = [&](const std::string& name, const std::vector<unsigned char>& bytes) {
        std::string path = dir.path() + "/" + name;
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the reader opens the path.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return path;
    };
    std::vector<unsigned char> good = makeBmp({24, 5, 1, 1, 0, 0}, 16);
    BmpReader reader;
    ASSERT_TRUE(reader.load(write("good.bmp", good).c_str()));
    EXPECT_EQ(reader.imageSize, 16u);
    ASSERT_NE(reader.raster, nullptr);
    EXPECT_EQ(reader.raster[15], 15);

    // Leaves 69 of 70 bytes, so the last of the 16 pixel bytes is missing.
    std::vector<unsigned char> shortFile(good.begin(), good.end() - 1);
    BmpReader shortReader;
    EXPECT_FALSE(shortReader.load(write("short.bmp", shortFile).c_str()));
    EXPECT_EQ(shortReader.raster, nullptr);

    // 65536 times 32768 is 2147483648 bytes, one more than a signed 32-bit integer holds, while
    // the file has only 16 pixel bytes.
    std::vector<unsigned char> huge = makeBmp({8, 0x10000, 0x8000, 1, 0, 0}, 16);
    BmpReader hugeReader;
    EXPECT_FALSE(hugeReader.load(write("huge.bmp", huge).c_str())) << "size beyond the file";

    BmpReader missing;
    EXPECT_FALSE(missing.load((dir.path() + "/absent.bmp").c_str()));
    EXPECT_FALSE(missing.load(static_cast<const char*>(nullptr)));
}

#ifdef NUVSERVICE_BMP_CORPUS_DIR
// Every seed of the fuzzer's corpus goes through the reader in the normal build.
TEST(BmpReader, CorpusReplay)
{
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(NUVSERVICE_BMP_CORPUS_DIR)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
        BmpReader reader;
        // A seed may load or be refused; only what must hold after a successful load is checked.
        bool loaded = reader.load(bytes.data(), static_cast<unsigned int>(bytes.size()));
        if (loaded) {
            EXPECT_NE(reader.raster, nullptr);
            EXPECT_LE(54u, bytes.size());
        }
        ++files;
    }
    // An empty folder would otherwise pass without testing anything.
    EXPECT_GT(files, 0);
}
#endif
