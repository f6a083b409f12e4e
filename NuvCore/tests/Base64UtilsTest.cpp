/*
 * Checks Base64Utils encoding in two alphabets, the lenient decoder and the strict one. The
 * helpers turn strings into byte arrays and back, so expected values can be written as literals,
 * and sextetRamp builds an input whose encoding shows a whole alphabet. The lenient decoder is
 * expected to stop quietly at the first foreign character and keep what it has, while decodeStrict
 * reports failure and leaves its output empty.
 */
#include <nuvcore/Base64Utils.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using nuvcore::Base64Utils;

std::string encodeText(const std::string& bytes, bool secondAlphabet = false)
{
    return Base64Utils::encode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                               secondAlphabet);
}

std::string decodeText(const std::string& text)
{
    const auto bytes = Base64Utils::decode(text);
    return std::string(bytes.begin(), bytes.end());
}

constexpr const char* kStandard = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// The standard alphabet read backwards: the character for sextet i here is the standard one for 63
// - i.
constexpr const char* kSecond = "/+9876543210zyxwvutsrqponmlkjihgfedcbaZYXWVUTSRQPONMLKJIHGFEDCBA";

// 48 bytes whose 64 sextets are 0, 1, ..., 63: their encoding spells the alphabet.
std::string sextetRamp()
{
    std::string bytes;
    for (unsigned s = 0; s < 64; s += 4) {
        // Packs four sextets into 24 bits. For s = 0 the sextets 0, 1, 2, 3 give 0x001083, pushed
        // as 00, 10, 83.
        const unsigned group = (s << 18) | ((s + 1) << 12) | ((s + 2) << 6) | (s + 3);
        bytes.push_back(static_cast<char>(group >> 16));
        bytes.push_back(static_cast<char>((group >> 8) & 0xFF));
        bytes.push_back(static_cast<char>(group & 0xFF));
    }
    return bytes;
}

// The length of bytes counts, not a terminator, so entries with zero bytes are built with an
// explicit size.
struct Vector
{
    std::string bytes;
    std::string text;
};

// RFC 4648 section 10, plus the two characters past the letters and digits.
const Vector kVectors[] = {
    {"", ""},
    {"a", "YQ=="},
    {"ab", "YWI="},
    {"abc", "YWJj"},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
    {std::string("\0\0\0", 3), "AAAA"},
    {std::string("\0", 1), "AA=="},
    {"\xFB\xFF", "+/8="},
    {"\xFF\xFF\xFF", "////"},
};

TEST(Base64UtilsTest, EncodesTheStandardVectors)
{
    for (const auto& v : kVectors) {
        EXPECT_EQ(encodeText(v.bytes), v.text) << v.text;
    }
    EXPECT_EQ(encodeText(sextetRamp()), kStandard);
    // A null pointer gives an empty text even when the length says 4.
    EXPECT_EQ(Base64Utils::encode(nullptr, 4, false), "");
}

TEST(Base64UtilsTest, DecodesTheStandardVectors)
{
    for (const auto& v : kVectors) {
        EXPECT_EQ(decodeText(v.text), v.bytes) << v.text;
    }
    EXPECT_EQ(decodeText(kStandard), sextetRamp());
}

// What was decoded before the stop is kept, down to a partial group: in "YW" followed by a
// non-ASCII byte, two sextets hold 12 bits, which yield "a" and drop the last four.
TEST(Base64UtilsTest, DecodingStopsAtTheFirstCharacterOutsideTheAlphabet)
{
    const Vector cases[] = {
        {"abc", "YWJj\nYWJj"},
        {"abc", "YWJj\r\nYWJj"},
        {"abc", "YWJj YWJj"},
        {"a", "YQ==YWJj"},
        {"a", "YQ=YWJj"},
        {"", "=YWJj"},
        {"", "!YWJj"},
        {"", "-_-_"},          // the URL-safe alphabet is not read
        {"a", "YW\xC3\xA9Jj"}, // nor any byte past ASCII
        {"abc", std::string("YWJj\0YWJj", 9)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decodeText(c.text), c.bytes) << c.text;
    }
}

// Each character carries 6 bits and whole bytes are taken: "YWI" has 18 bits and gives two bytes,
// while a lone "Y" has 6 and gives none.
TEST(Base64UtilsTest, UnpaddedTailsGiveTheirBytes)
{
    const Vector cases[] = {
        {"a", "YQ"},      {"ab", "YWI"},      {"", "Y"}, // one leftover character adds nothing
        {"abc", "YWJjZ"}, {"abcd", "YWJjZA"}, {"abcde", "YWJjZGU"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decodeText(c.text), c.bytes) << c.text;
    }
}

TEST(Base64UtilsTest, EveryByteAndLengthSurvivesTheRoundTrip)
{
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all.push_back(static_cast<char>(b));
    }
    for (std::size_t length = 0; length <= all.size(); ++length) {
        // Taking the tail of the 256 values puts high bytes into the short inputs as well: length
        // 1 is 0xFF, length 2 is 0xFE, 0xFF.
        const std::string bytes = all.substr(all.size() - length);
        const std::string text = encodeText(bytes);
        // Each started group of three bytes takes four characters: length 4 gives 6 / 3 * 4 = 8.
        ASSERT_EQ(text.size(), (length + 2) / 3 * 4);
        ASSERT_EQ(decodeText(text), bytes) << "length " << length;
    }
}

TEST(Base64UtilsTest, SecondAlphabetIsAPermutationOfTheStandardOne)
{
    // The ramp holds each sextet once and in order, so its encoding has to equal the alphabet
    // string itself.
    EXPECT_EQ(encodeText(sextetRamp(), true), kSecond);

    std::string sortedStandard(kStandard);
    std::string sortedSecond(kSecond);
    std::sort(sortedStandard.begin(), sortedStandard.end());
    std::sort(sortedSecond.begin(), sortedSecond.end());
    // Equal after sorting means the same 64 characters, none lost and none doubled.
    EXPECT_EQ(sortedSecond, sortedStandard);

    // Padding is the same "=" in both alphabets.
    EXPECT_EQ(encodeText("abc", true), "np2c");
    EXPECT_EQ(encodeText("ab", true), "np3=");
    // 'a' gives sextets 24 and 16, which take the standard characters 39 and 47, 'n' and 'v'.
    EXPECT_EQ(encodeText("a", true), "nv==");
    EXPECT_EQ(encodeText("", true), "");
}

} // namespace

// Line breaks and spaces around or between groups are accepted, but padding has to complete the
// last group to four characters and nothing may follow it.
TEST(Base64UtilsTest, StrictDecodingRefusesWhatIsNotWellFormed)
{
    struct Case
    {
        const char* text;
        bool wellFormed;
        const char* bytes;
    };
    const Case cases[] = {
        {"", true, ""},
        {"YWJj", true, "abc"},
        {"YQ==", true, "a"},
        {"YWI=", true, "ab"},
        {"YQ", true, "a"}, // unpadded tails are accepted
        {"YWJj\r\nZA==", true, "abcd"},
        {" YWJj ", true, "abc"},
        {"Y", false, ""},     // one character cannot hold a byte
        {"YWJjZ", false, ""}, // nor can a last group of one
        {"YQ=", false, ""},   // padded to no multiple of 4
        {"YWJj=", false, ""}, // padding after a whole group
        {"YQ===", false, ""}, // three padding characters
        {"Y=Q=", false, ""},  // "=" inside the text
        {"YWJj!", false, ""}, // outside the alphabet
        {"YW-j", false, ""},  // the URL-safe alphabet is not standard Base64
        {"YQ==YQ==", false, ""},
    };
    for (const auto& c : cases) {
        // Starts with contents so that a refused text shows whether the output was emptied, and an
        // accepted one whether it was replaced and not appended to.
        std::vector<unsigned char> bytes{1, 2, 3};
        EXPECT_EQ(Base64Utils::decodeStrict(c.text, bytes), c.wellFormed) << c.text;
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.bytes) << c.text;
    }
}
