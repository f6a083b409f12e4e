/*
 * Pins down how StringUtils splits text and converts between byte and wide strings, using tables
 * of inputs and expected results. Conversion works byte by byte without any encoding, which lets
 * all 256 byte values survive widening followed by narrowing.
 */
#include <nuvcore/StringUtils.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using nuvcore::StringUtils;

// n separators give n + 1 pieces, so empty text gives one empty piece and ";;" gives three.
TEST(StringUtilsTest, SplitKeepsEveryPiece)
{
    struct Case
    {
        std::string text;
        char separator;
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        {"", ';', {""}},
        {"abc", ';', {"abc"}},
        {"a;;b", ';', {"a", "", "b"}},
        {"a;b;", ';', {"a", "b", ""}},
        {";a", ';', {"", "a"}},
        {";", ';', {"", ""}},
        {";;", ';', {"", "", ""}},
        {"9.3.0", '.', {"9", "3", "0"}},
        {"USB,NET", ',', {"USB", "NET"}},
        {std::string("a\0b", 3), '\0', {"a", "b"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringUtils::split(c.text, c.separator), c.pieces) << '"' << c.text << '"';
    }
}

TEST(StringUtilsTest, WideConversionSignExtendsEachByte)
{
    struct Case
    {
        unsigned char byte;
        long wide;
    };
    // Bytes from 0x80 up come out as byte - 256: 0xC3 is 195, and 195 - 256 = -61.
    const Case cases[] = {{0x00, 0}, {0x41, 65}, {0x7F, 127}, {0x80, -128}, {0xC3, -61}, {0xFF, -1}};
    for (const auto& c : cases) {
        const std::string text(1, static_cast<char>(c.byte));
        const std::wstring wide = StringUtils::toWString(text);
        ASSERT_EQ(wide.size(), 1u);
        EXPECT_EQ(static_cast<long>(wide[0]), c.wide) << int(c.byte);
    }
    // No UTF-8 decoding: the two bytes of "é" stay two characters.
    EXPECT_EQ(StringUtils::toWString("\xC3\xA9").size(), 2u);
}

TEST(StringUtilsTest, ByteStringsSurviveTheRoundTrip)
{
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all.push_back(static_cast<char>(b));
    }
    const std::wstring wide = StringUtils::toWString(all);
    ASSERT_EQ(wide.size(), 256u);
    EXPECT_EQ(StringUtils::toString(wide), all);

    // The pointer form stops at the first NUL, and takes a null pointer as empty.
    const char* cText = all.c_str() + 1;
    // Starting at index 1 skips the NUL at the front, which would otherwise end the text at once;
    // the other 255 bytes must all come back.
    EXPECT_EQ(StringUtils::toString(StringUtils::toWString(cText)), all.substr(1));
    EXPECT_EQ(StringUtils::toWString(static_cast<const char*>(nullptr)), L"");
    EXPECT_EQ(StringUtils::toWString(std::string()), L"");
}

TEST(StringUtilsTest, NarrowingKeepsTheLowEightBits)
{
    const std::wstring wide{L'A', static_cast<wchar_t>(0x1234), static_cast<wchar_t>(-1),
                            static_cast<wchar_t>(0x100)};
    // 0x1234 leaves 0x34, -1 leaves 0xFF and 0x100 leaves 0; the length 4 keeps that last NUL in
    // the expected string.
    EXPECT_EQ(StringUtils::toString(wide), std::string("A\x34\xFF\0", 4));
    EXPECT_EQ(StringUtils::toString(L""), "");
}

} // namespace
