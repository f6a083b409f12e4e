/*
 * Feeds byte strings straight to the static decoder and its item parsers, without sockets or
 * threads. A table of cases names the exact record expected for accepted and rejected answers
 * alike, one test checks the positions the parsers return, and a last one tries cut and random
 * input of many lengths. The whole-answer tests go through decode(), which first fills the record
 * with a pattern, and then check that its texts are terminated.
 */
#include "discovery/DiscoveryConnection.h"

#include "DiscoveryTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

using nuvara::DiscoveryConnection;
using namespace discoverytest;

// What a decoded record must hold.
struct Expected
{
    // The table fills these fields by position, so their order must match the braces in
    // decodeCases(). They are compared for rejected answers too, where they hold what was read
    // before the failure.
    bool accepted;
    std::uint32_t version;
    std::uint32_t number;
    std::string model;
    std::string serial;
    std::string host;
    std::string ip;
    bool dhcp;
    std::uint32_t oem;
};

struct DecodeCase
{
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores only.
    const char* name;
    std::string answer;
    Expected expected;
};

// Decodes from an exact-size heap copy, so that the sanitizer sees any read
// past the received bytes.
bool decode(const std::string& answer, nuvara_netdevice_s& device)
{
    std::vector<unsigned char> bytes(answer.begin(), answer.end());
    // The pattern has no zero byte, so a text the decoder leaves untouched fails
    // expectTerminated(), and an untouched number is not taken for zero.
    std::memset(&device, 0x5A, sizeof device); // decodeBuffer must clear it
    return DiscoveryConnection::decodeBuffer(bytes.data(), bytes.size(), device);
}

// Every text field must stay zero-terminated within its array.
void expectTerminated(const nuvara_netdevice_s& device)
{
    // memchr stays within the array, where strlen would run on past a text without a terminator.
    EXPECT_NE(std::memchr(device.model, '\0', sizeof device.model), nullptr);
    EXPECT_NE(std::memchr(device.serialNumber, '\0', sizeof device.serialNumber), nullptr);
    EXPECT_NE(std::memchr(device.hostname, '\0', sizeof device.hostname), nullptr);
    EXPECT_NE(std::memchr(device.ipAddress, '\0', sizeof device.ipAddress), nullptr);
}

// Longer than the host name field, which keeps 31 characters and the terminator.
const std::string kLongHost(40, 'h');
// 255 is the longest text that a one-byte length can announce.
const std::string kMaxModel(255, 'M');

// An answer is a row of items, each a length byte followed by that many bytes: version, number,
// model, serial number, host name, address, DHCP flag and, in version 2 only, the OEM code.
// Numbers have the high byte first. The table changes one thing at a time in such a row.
std::vector<DecodeCase> decodeCases()
{
    const std::string v1Head = word(1) + word(5);
    // All that follows the model in a version 2 answer, so that the cases built on it differ in
    // the model item only.
    const std::string v2Tail =
        text("K2A00123") + text("corvel-lab") + address(192, 168, 1, 20) + byte(1) + byte(7);
    // Strings with zero bytes inside are built with an explicit size, as a plain literal would end
    // at the first zero. The literal "\x09" stands apart from "Cor" because C is a hex digit and
    // would be drawn into the escape. That item announces nine bytes and has three, so the model
    // stays empty while version 1 and number 5 remain. An unsupported version is kept in the
    // record, but the number after it is not read: Version3 expects 3 and 0.
    return {
        {"WholeVersion2",
         answerV2(),
         {true, 2, 0x1234, "Corvel 2", "K2A00123", "corvel-lab", "192.168.1.20", true, 7}},
        {"WholeVersion1HasNoOemCode",
         answerV1(),
         {true, 1, 0x1234, "Corvel 2", "K2A00123", "corvel-lab", "192.168.1.20", true, 0}},
        {"BytesAfterTheItemsAreIgnored",
         answerV2() + "garbage",
         {true, 2, 0x1234, "Corvel 2", "K2A00123", "corvel-lab", "192.168.1.20", true, 7}},
        {"HighestValues",
         word(2) + word(0xFFFF) + text("A") + text("B") + text("C") + address(255, 255, 255, 255) + byte(1) +
             byte(255),
         {true, 2, 0xFFFF, "A", "B", "C", "255.255.255.255", true, 255}},
        {"FlagOtherThanOneIsFalse",
         word(1) + word(0) + text("A") + text("B") + text("C") + address(0, 0, 0, 0) + byte(2),
         {true, 1, 0, "A", "B", "C", "0.0.0.0", false, 0}},
        // Texts: the first zero byte ends them, the item's end ends a text
        // without one, and the field's size cuts a long one.
        {"TextWithoutZeroByte",
         word(2) + word(1) + item("Corvel 2") + v2Tail,
         {true, 2, 1, "Corvel 2", "K2A00123", "corvel-lab", "192.168.1.20", true, 7}},
        {"TextEndsAtItsFirstZeroByte",
         word(2) + word(1) + item(std::string("AB\0CD", 5)) + v2Tail,
         {true, 2, 1, "AB", "K2A00123", "corvel-lab", "192.168.1.20", true, 7}},
        {"HostNameLongerThanItsField",
         word(2) + word(1) + text("Corvel 2") + text("K2A00123") + text(kLongHost) + address(10, 0, 0, 9) +
             byte(0) + byte(1),
         {true, 2, 1, "Corvel 2", "K2A00123", kLongHost.substr(0, 31), "10.0.0.9", false, 1}},
        {"LongestTextWithoutZeroByte",
         word(2) + word(1) + item(kMaxModel) + item(kMaxModel) + item(kMaxModel) + address(1, 2, 3, 4) +
             byte(1) + byte(3),
         {true, 2, 1, kMaxModel.substr(0, 127), kMaxModel.substr(0, 127), kMaxModel.substr(0, 31), "1.2.3.4",
          true, 3}},
        // Answers cut short or malformed are rejected; the items read before
        // the failing one stay in the record.
        {"VersionAndNumberOnly", v1Head, {false, 1, 5, "", "", "", "", false, 0}},
        {"ThirdItemLongerThanReceived",
         v1Head + std::string("\x09"
                              "Cor",
                              4),
         {false, 1, 5, "", "", "", "", false, 0}},
        {"Version2WithoutOemCode",
         answerV1().replace(0, 3, word(2)),
         {false, 2, 0x1234, "Corvel 2", "K2A00123", "corvel-lab", "192.168.1.20", true, 0}},
        {"EmptyTextItem", word(1) + word(5) + item(""), {false, 1, 5, "", "", "", "", false, 0}},
        {"AddressOfFiveBytes",
         word(1) + word(5) + text("A") + text("B") + text("C") + item("\x01\x02\x03\x04\x05") + byte(1),
         {false, 1, 5, "A", "B", "C", "", false, 0}},
        {"NumberOfThreeBytes",
         word(1) + item(std::string("\x00\x00\x05", 3)) + text("A"),
         {false, 1, 0, "", "", "", "", false, 0}},
        {"FlagOfTwoBytes",
         word(1) + word(5) + text("A") + text("B") + text("C") + address(1, 2, 3, 4) + item("\x01\x01"),
         {false, 1, 5, "A", "B", "C", "1.2.3.4", false, 0}},
        {"OemCodeOfTwoBytes",
         answerV1().replace(0, 3, word(2)) + item(std::string("\x00\x07", 2)),
         {false, 2, 0x1234, "Corvel 2", "K2A00123", "corvel-lab", "192.168.1.20", true, 0}},
        // Versions other than 1 and 2 are rejected, whatever follows.
        {"Version0", answerV1().replace(0, 3, word(0)), {false, 0, 0, "", "", "", "", false, 0}},
        {"Version3", answerV2().replace(0, 3, word(3)), {false, 3, 0, "", "", "", "", false, 0}},
        {"FirstByteNotTwo",
         std::string("\x03\x00\x01\x00", 4) + answerV1().substr(3),
         {false, 0, 0, "", "", "", "", false, 0}},
        {"TwoBytes", std::string("\x02\x00", 2), {false, 0, 0, "", "", "", "", false, 0}},
        {"Nothing", "", {false, 0, 0, "", "", "", "", false, 0}},
    };
}

void PrintTo(const DecodeCase& c, std::ostream* out)
{
    *out << c.name;
}

class DiscoveryDecodeTest : public ::testing::TestWithParam<DecodeCase>
{
};

TEST_P(DiscoveryDecodeTest, DecodesOrRejects)
{
    const DecodeCase& c = GetParam();
    nuvara_netdevice_s device;
    EXPECT_EQ(decode(c.answer, device), c.expected.accepted);
    EXPECT_EQ(device.infoVersion, c.expected.version);
    EXPECT_EQ(device.infoNumber, c.expected.number);
    // Comes before the texts are turned into std::string, which reads up to the first zero byte.
    expectTerminated(device);
    EXPECT_EQ(std::string(device.model), c.expected.model);
    EXPECT_EQ(std::string(device.serialNumber), c.expected.serial);
    EXPECT_EQ(std::string(device.hostname), c.expected.host);
    EXPECT_EQ(std::string(device.ipAddress), c.expected.ip);
    EXPECT_EQ(device.dhcp, c.expected.dhcp);
    EXPECT_EQ(device.oemCode, c.expected.oem);
}

INSTANTIATE_TEST_SUITE_P(Discovery, DiscoveryDecodeTest, ::testing::ValuesIn(decodeCases()),
                         [](const ::testing::TestParamInfo<DecodeCase>& info) { return info.param.name; });

// The item parsers on their own: the position after the item, or 0.
TEST(DiscoveryItemParserTest, AnswerThePositionAfterTheItemOrZero)
{
    // Four items in 13 bytes: a two-byte number at 0, a one-byte number at 3, an address at 5, and
    // at 10 a text that announces three bytes but has two. "\x03" is kept apart from "ab" because
    // both letters are hex digits. Zero can mean failure because the position after a real item is
    // at least 1.
    const std::string bytes = std::string("\x02\x01\x02", 3) + std::string("\x01\x07", 2) +
                              std::string("\x04\xC0\xA8\x01\x14", 5) +
                              std::string("\x03"
                                          "ab",
                                          3);
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    std::uint32_t value = 0;
    bool flag = false;
    char field[8];

    EXPECT_EQ(DiscoveryConnection::parseTwoByteInt(b, bytes.size(), 0, value), 3u);
    EXPECT_EQ(value, 0x0102u);
    EXPECT_EQ(DiscoveryConnection::parseOneByteInt(b, bytes.size(), 3, value), 5u);
    EXPECT_EQ(value, 7u);
    EXPECT_EQ(DiscoveryConnection::parseBool(b, bytes.size(), 3, flag), 5u);
    EXPECT_FALSE(flag);
    EXPECT_EQ(DiscoveryConnection::parseIPAddress(b, bytes.size(), 5, field, sizeof field), 10u);
    EXPECT_STREQ(field, "192.168"); // cut to the field less one byte

    // Wrong fixed sizes, an item running past the end, a position past the end.
    EXPECT_EQ(DiscoveryConnection::parseOneByteInt(b, bytes.size(), 0, value), 0u);
    EXPECT_EQ(DiscoveryConnection::parseTwoByteInt(b, bytes.size(), 3, value), 0u);
    EXPECT_EQ(DiscoveryConnection::parseIPAddress(b, bytes.size(), 0, field, sizeof field), 0u);
    EXPECT_EQ(DiscoveryConnection::parseString(b, bytes.size(), 10, field, sizeof field), 0u);
    EXPECT_EQ(DiscoveryConnection::parseString(b, bytes.size(), bytes.size(), field, sizeof field), 0u);
    EXPECT_EQ(DiscoveryConnection::parseString(b, 0, 0, field, sizeof field), 0u);
    // The same bytes that were read as an address are valid as a text: parseString checks no fixed
    // size and copies them raw.
    EXPECT_EQ(DiscoveryConnection::parseString(b, bytes.size(), 5, field, sizeof field), 10u);
    EXPECT_EQ(std::memcmp(field, "\xC0\xA8\x01\x14", 5), 0); // a text of four bytes, terminated
}

// Every cut of a whole answer, and random bytes of every length from 0 to
// 600: only the whole answer is accepted, nothing is read past the bytes.
TEST(DiscoveryDecodeBadInputTest, EveryLengthUpTo600)
{
    // The model of 200 characters is longer than its field, so the copy is cut at 127 while the
    // position still has to move over all 200 to find the next item.
    const std::string whole = word(2) + word(9) + text(std::string(200, 'm')) + text(std::string(60, 's')) +
                              text("host") + address(10, 1, 2, 3) + byte(1) + byte(4);
    ASSERT_LT(whole.size(), 600u);
    nuvara_netdevice_s device;
    // Runs up to and including the full size, the one length for which true is expected.
    for (std::size_t length = 0; length <= whole.size(); ++length) {
        EXPECT_EQ(decode(whole.substr(0, length), device), length == whole.size()) << "cut at " << length;
        expectTerminated(device);
    }

    // A fixed seed, so that a failing input comes up again in the next run.
    std::mt19937 random(20261219);
    std::uniform_int_distribution<int> anyByte(0, 255);
    for (std::size_t length = 0; length <= 600; ++length) {
        for (int variant = 0; variant < 4; ++variant) {
            std::string bytes(length, '\0');
            for (char& c : bytes) {
                c = static_cast<char>(anyByte(random));
            }
            // Half of them start like an answer so that decoding goes deep.
            if (variant % 2 == 1 && length >= 3) {
                // Variant 1 gets version 1 and variant 3 gets version 2 (1 + 3 / 2 in integers);
                // variants 0 and 2 stay fully random.
                bytes.replace(0, 3, word(static_cast<std::uint16_t>(1 + variant / 2)));
            }
            const bool accepted = decode(bytes, device);
            expectTerminated(device);
            // Random bytes may happen to form a valid answer, so acceptance is no failure here; it
            // only must not happen for another version.
            if (accepted) {
                EXPECT_TRUE(device.infoVersion == 1 || device.infoVersion == 2);
            }
        }
    }
}

} // namespace
