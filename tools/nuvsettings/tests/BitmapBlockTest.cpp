// The bitmap block of "--set-value-from-bitmap": which files are taken, what
// the block holds, and every seed of the fuzzer's corpus.

#include "SettingsTool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// A 30-byte header: signature, pixel data offset, width 3, height 5, 8 bits.
std::string header(const std::string& signature, std::uint32_t offset)
{
    // Starts with zeros, so the bytes not set below, among them the upper bytes of width, height
    // and bits per pixel, read as 0.
    std::string bytes(30, '\0');
    bytes.replace(0, 2, signature);
    for (int i = 0; i < 4; ++i) {
        // Stores the offset lowest byte first, as u32At reads it: 33 puts 0x21 into byte 10 and
        // zeros into bytes 11 to 13.
        bytes[10 + i] = static_cast<char>(offset >> (8 * i));
    }
    bytes[18] = 3;
    bytes[22] = 5;
    bytes[28] = 8;
    return bytes;
}

TEST(BitmapBlock, SignaturesSizeAndOffset)
{
    struct Case
    {
        std::string bytes;
        bool taken;
    };
    // The cases sit on the limits: 33 bytes with offset 33 are taken with no pixel data, offset 34
    // is one too far, and 29 bytes are one short of a header. Lower case or swapped letters are no
    // signature.
    const Case cases[] = {
        {header("BM", 30) + "pix", true},
        {header("BA", 30), true},
        {header("CI", 30), true},
        {header("CP", 30), true},
        {header("IC", 30), true},
        {header("PT", 30), true},
        {header("bm", 30), false},
        {header("MB", 30), false},
        {header("BM", 33) + "pix", true},
        {header("BM", 34) + "pix", false},
        {header("BM", 30).substr(0, 29), false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.substr(0, 2) + " " + std::to_string(c.bytes.size()));
        std::string block;
        std::string why;
        EXPECT_EQ(nuvsettings::bitmapBlock(c.bytes, &block, &why), c.taken);
        // A reason must be given exactly when the file is refused, so why has to stay untouched on
        // success.
        EXPECT_EQ(why.empty(), c.taken);
    }
    std::string block;
    std::string why;
    ASSERT_TRUE(nuvsettings::bitmapBlock(header("BM", 30) + "pix", &block, &why));
    // The length 15 is needed because the text contains zero bytes; without it the string would
    // end after the first byte. It is three numbers of four bytes each and "pix".
    EXPECT_EQ(block, std::string("\x03\0\0\0\x05\0\0\0\x08\0\0\0pix", 15));
}

TEST(BitmapBlock, FuzzCorpusReplays)
{
    int seeds = 0;
    // The directory is fixed when the test is built. If it does not exist, the iterator throws and
    // the test fails.
    for (const auto& entry :
         std::filesystem::directory_iterator(NUVSETTINGS_FUZZ_CORPUS_DIR "/bitmap_block")) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        std::string block;
        std::string why;
        if (nuvsettings::bitmapBlock(bytes, &block, &why)) {
            // Takes the two low bytes of the offset, which are the whole number as long as the
            // accepted seeds keep it below 65536.
            const std::uint32_t offset = static_cast<unsigned char>(bytes[10]) |
                                         static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[11]))
                                             << 8;
            EXPECT_EQ(block.size(), 12 + bytes.size() - offset);
            EXPECT_EQ(block.substr(0, 8), bytes.substr(18, 8));
            EXPECT_EQ(block.substr(12), bytes.substr(offset));
        } else {
            EXPECT_FALSE(why.empty());
        }
        ++seeds;
    }
    // An empty directory would otherwise pass without having checked anything.
    EXPECT_GT(seeds, 0);
}

} // namespace
