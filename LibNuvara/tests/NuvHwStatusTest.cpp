/*
 * Checks how NuvHwStatus decodes the printer's binary block, its hexadecimal text form and the
 * plain record, and how its rules judge the decoded flags. Decoding cases start from the status
 * made by previous(), whose words, session and software-kept flag are not zero, so a field that
 * was kept, cleared or replaced can be told apart. Binary blocks are built by block() and then cut
 * or damaged at known offsets. The rule cases set single flags on a blank status and ask whether
 * it is ready, in error or waiting for the user.
 */
#include <nuvara/com/NuvHwStatus.h>

#include "StatusTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using nuvara::NuvHwStatus;
using statustest::words;
using Words = std::array<std::uint32_t, 8>;

// Appends the high byte first, so 0x11223344 becomes 11 22 33 44. The shift must be signed: it
// runs 24, 16, 8, 0 and ends the loop at -8.
void putBe32(std::string& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8) {
        out += static_cast<char>((value >> shift) & 0xFF);
    }
}

// A binary status block as the printer sends it.
std::string block(const Words& w, std::uint16_t session, int extensions)
{
    // Each part is led by its length. Byte 0 is 16 for the four main words at 1 to 16, byte 17 is
    // 2 for the session at 18 and 19, and each extension from byte 20 on takes 5 bytes: a 4 and
    // its word.
    std::string out(1, '\x10');
    for (int i = 0; i < 4; ++i) {
        putBe32(out, w[i]);
    }
    out += '\x02';
    out += static_cast<char>(session >> 8);
    out += static_cast<char>(session & 0xFF);
    for (int i = 0; i < extensions; ++i) {
        out += '\x04';
        // At most four extensions can be asked for, because the array ends at index 7.
        putBe32(out, w[4 + i]);
    }
    return out;
}

// No two of the 32 bytes are equal, so a wrong offset, word order or byte order shows up in the
// comparison.
const Words kWords = {0x11223344u, 0x55667788u, 0x99AABBCCu, 0xDDEEFF00u,
                      0x01020304u, 0x05060708u, 0x090A0B0Cu, 0x0D0E0F10u};

// A status that differs from everything the cases decode, to see what a
// refused decode leaves behind.
NuvHwStatus previous()
{
    // 48 digits make four main words and two extension words, so the extension count starts at 2,
    // unlike the 4 that a binary block sets.
    NuvHwStatus status = statustest::fromText("A0A0A0A0B0B0B0B0C0C0C0C0D0D0D0D0E0E0E0E0F0F0F0F0:99");
    status.set(NUVARA_ESV_SUPERVISED, true);
    return status;
}

class NuvHwStatusBlockTest : public statustest::LogCapture
{
};

TEST_F(NuvHwStatusBlockTest, BlockWithoutExtensionsReadsAsFourZeroExtensions)
{
    NuvHwStatus status = previous();
    const std::string data = block(kWords, 0x1234, 0);
    // 1 + 16 + 1 + 2 bytes: the smallest block that can be accepted.
    ASSERT_EQ(data.size(), 20u);
    ASSERT_TRUE(status.setData(data.data(), data.size()));
    EXPECT_EQ(words(status), (Words{kWords[0], kWords[1], kWords[2], kWords[3], 0, 0, 0, 0}));
    EXPECT_EQ(status.sessionId(), 0x1234);
    // A binary block reports four extensions even when it carries none; the missing ones read as
    // zero instead of keeping the old words.
    EXPECT_EQ(status.extensionCount(), 4);
    EXPECT_EQ(status.esv(), 0x02u) << "the software-kept word is not the printer's";
    // With a count of 4 the text has eight words of 8 digits each.
    EXPECT_EQ(status.toString(false).size(), 64u);
    EXPECT_EQ(status.toString(false), "112233445566778899AABBCCDDEEFF00" + std::string(32, '0'));
    EXPECT_TRUE(logged("Trace|NuvHwStatus::setData 0 extensions copied")) << logText();
}

TEST_F(NuvHwStatusBlockTest, ExtensionEntriesAreReadWhileWholeAndWellFormed)
{
    struct Case
    {
        const char* what;
        std::string data;
        Words expected;
        // The number of entries really taken, seen through the log, because extensionCount() is 4
        // in every case.
        int copied;
    };
    const std::string full = block(kWords, 2, 4);
    std::string sixEntries = full;
    // Two more entries of 5 bytes make 50 bytes in all. The status has room for four, so their FF
    // and EE words must not appear anywhere.
    sixEntries += "\x04\xFF\xFF\xFF\xFF\x04\xEE\xEE\xEE\xEE";
    std::string secondBad = full;
    // 20 + 5 = 25 is the length byte of the second entry. The entries after it are intact but are
    // not read, since decoding stops at the first bad length.
    secondBad[25] = '\x05';
    const Case cases[] = {
        {"four entries", full, kWords, 4},
        {"six entries: the last two are ignored", sixEntries, kWords, 4},
        {"one whole entry",
         full.substr(0, 25),
         {kWords[0], kWords[1], kWords[2], kWords[3], kWords[4], 0, 0, 0},
         1},
        {"an entry cut short is not read",
         full.substr(0, 24),
         {kWords[0], kWords[1], kWords[2], kWords[3], 0, 0, 0, 0},
         0},
        {"three entries and a cut fourth",
         full.substr(0, 39),
         {kWords[0], kWords[1], kWords[2], kWords[3], kWords[4], kWords[5], kWords[6], 0},
         3},
        {"a bad second length stops after the first",
         secondBad,
         {kWords[0], kWords[1], kWords[2], kWords[3], kWords[4], 0, 0, 0},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NuvHwStatus status = previous();
        ASSERT_TRUE(status.setData(c.data.data(), c.data.size()));
        // previous() had two non-zero extension words, so the zeros expected here also prove that
        // the old ones were cleared.
        EXPECT_EQ(words(status), c.expected);
        EXPECT_EQ(status.sessionId(), 2);
        EXPECT_EQ(status.extensionCount(), 4);
        EXPECT_TRUE(logged("Trace|NuvHwStatus::setData " + std::to_string(c.copied) + " extensions copied"))
            << logText();
    }
    // Extensions are numbered from 0 in the log, so the second entry appears as 1.
    EXPECT_TRUE(logged("Debug|NuvHwStatus::setData: extension 1 as unexpected size of 5 bytes")) << logText();
}

TEST_F(NuvHwStatusBlockTest, ExtensionOfWrongSizeIsNotTaken)
{
    std::string data = block(kWords, 7, 1);
    ASSERT_EQ(data.size(), 25u);
    // Byte 20 is the length of the first entry. A wrong value there does not refuse the block: the
    // main words and the session are still taken.
    data[20] = '\x03';
    NuvHwStatus status = previous();
    ASSERT_TRUE(status.setData(data.data(), data.size()));
    EXPECT_EQ(words(status), (Words{kWords[0], kWords[1], kWords[2], kWords[3], 0, 0, 0, 0}));
    EXPECT_EQ(status.sessionId(), 7);
    EXPECT_TRUE(logged("Debug|NuvHwStatus::setData: extension 0 as unexpected size of 3 bytes")) << logText();
    EXPECT_TRUE(logged("Trace|NuvHwStatus::setData 0 extensions copied")) << logText();
}

TEST_F(NuvHwStatusBlockTest, RefusedBlocksLeaveTheStatusUnchanged)
{
    const std::string good = block(kWords, 1, 4);
    std::string badLength = good;
    // The first byte must be exactly 16. The block is otherwise complete, so the length byte alone
    // causes the refusal.
    badLength[0] = '\x0F';
    struct Case
    {
        const char* what;
        // Points into the strings above, which must outlive the table.
        const char* data;
        unsigned long size;
        const char* message;
    };
    const Case cases[] = {
        {"19 bytes", good.data(), 19, "Debug|NuvHwStatus::setData insufficient data size, size=19"},
        {"1 byte", good.data(), 1, "Debug|NuvHwStatus::setData insufficient data size, size=1"},
        {"first byte 15", badLength.data(), badLength.size(),
         "Debug|NuvHwStatus::setData invalid status length"},
        {"no data", nullptr, 20, "Debug|NuvHwStatus::setData null data or negative size, size=20"},
        {"size 0", good.data(), 0, "Debug|NuvHwStatus::setData null data or negative size, size=0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NuvHwStatus status = previous();
        EXPECT_FALSE(status.setData(c.data, c.size));
        // Equality covers the words, the session, the extension count and the software-kept word,
        // so a partly applied block would be noticed.
        EXPECT_EQ(status, previous());
        EXPECT_TRUE(logged(c.message)) << logText();
    }
}

TEST_F(NuvHwStatusBlockTest, BadSessionLengthKeepsTheNewMainWordsOnly)
{
    std::string data = block(kWords, 1, 4);
    // Byte 17 is the session length. The main words are stored before it is checked, so here a
    // false result does not mean an unchanged status: the new main words stand beside the old
    // extensions and session.
    data[17] = '\x03';
    NuvHwStatus status = previous();
    const NuvHwStatus before = previous();
    EXPECT_FALSE(status.setData(data.data(), data.size()));
    EXPECT_EQ(words(status), (Words{kWords[0], kWords[1], kWords[2], kWords[3], before.ex1(), before.ex2(),
                                    before.ex3(), before.ex4()}));
    EXPECT_EQ(status.sessionId(), before.sessionId());
    // Still 2 from previous(); the count is raised to 4 only when the block is accepted.
    EXPECT_EQ(status.extensionCount(), before.extensionCount());
    EXPECT_TRUE(logged("Debug|NuvHwStatus::setData invalid session length")) << logText();
}

TEST(NuvHwStatusTextTest, TextWithSessionDecodes)
{
    const std::string hex = "0123456789abcdefFEDCBA9876543210";
    NuvHwStatus status = previous();
    ASSERT_TRUE(status.setString((hex + ":7").c_str()));
    EXPECT_EQ(words(status), (Words{0x01234567u, 0x89ABCDEFu, 0xFEDCBA98u, 0x76543210u, 0, 0, 0, 0}));
    // In text form the count follows the groups present, so 32 digits give 0 where a binary block
    // would give 4.
    EXPECT_EQ(status.extensionCount(), 0);
    EXPECT_EQ(status.sessionId(), 7);
    EXPECT_EQ(status.esv(), 0x02u);

    status = previous();
    // Without a colon and a session the text is refused, even though its digits are complete.
    EXPECT_FALSE(status.setString(hex.c_str()));
    EXPECT_EQ(status, previous());
    EXPECT_FALSE(status.setString(nullptr));
    // Dropping the first digit leaves 31, one short of the four main words.
    EXPECT_FALSE(status.setString((hex.substr(1) + ":7").c_str()));
    EXPECT_EQ(status, previous());
}

TEST(NuvHwStatusTextTest, HexadecimalTextCases)
{
    struct Case
    {
        const char* what;
        std::string hex;
        const char* session;
        Words expected;
        // Counts the groups after the main words, up to four. A short group counts, and so does
        // one without valid digits: "beef" gives 0xBEEF and "x1234567" gives 0, each with a count
        // of 1.
        int extensions;
        // The session text is read up to the first character that is not a digit, so "42abc" gives
        // 42, and "x" or no text gives 0. The low 16 bits are kept: 70000 becomes 4464.
        std::uint16_t sessionId;
    };
    // The words are 1, 2, 3 and 4, so a misplaced group is easy to see in the results.
    const std::string main = "00000001000000020000000300000004";
    const Case cases[] = {
        {"32 characters", main, "12", {1, 2, 3, 4, 0, 0, 0, 0}, 0, 12},
        {"36 characters: a short last group", main + "beef", "0", {1, 2, 3, 4, 0xBEEF, 0, 0, 0}, 1, 0},
        {"four extension words",
         main + "0000000A0000000B0000000C0000000D",
         "2",
         {1, 2, 3, 4, 10, 11, 12, 13},
         4,
         2},
        {"a fifth group is ignored",
         main + "0000000A0000000B0000000C0000000D0000000E",
         "2",
         {1, 2, 3, 4, 10, 11, 12, 13},
         4,
         2},
        {"a group with other characters gives its leading digits",
         "12zz5678" + main.substr(8) + "x1234567",
         "3",
         {0x12, 2, 3, 4, 0, 0, 0, 0},
         1,
         3},
        {"no session text", main, nullptr, {1, 2, 3, 4, 0, 0, 0, 0}, 0, 0},
        {"session kept to 16 bits", main, "70000", {1, 2, 3, 4, 0, 0, 0, 0}, 0, 70000 - 65536},
        {"session with trailing text", main, "42abc", {1, 2, 3, 4, 0, 0, 0, 0}, 0, 42},
        {"session not a number", main, "x", {1, 2, 3, 4, 0, 0, 0, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NuvHwStatus status = previous();
        // The last argument chooses the Kivra translation. It is off here, so the words are stored
        // as they are written.
        ASSERT_TRUE(status.setDataHex(c.hex.c_str(), c.session, false));
        EXPECT_EQ(words(status), c.expected);
        EXPECT_EQ(status.extensionCount(), c.extensions);
        EXPECT_EQ(status.sessionId(), c.sessionId);
    }

    NuvHwStatus status = previous();
    EXPECT_FALSE(status.setDataHex(main.substr(0, 31).c_str(), "1", false));
    EXPECT_FALSE(status.setDataHex(nullptr, "1", false));
    EXPECT_FALSE(status.setDataHex("", "1", true));
    // One comparison after several refusals is enough, because a change made by any of them would
    // still be there.
    EXPECT_EQ(status, previous());
}

TEST(NuvHwStatusTextTest, TextFormRoundTrips)
{
    const std::string text = "0123456789ABCDEFFEDCBA98765432100A0B0C0D0E0F1011:0";
    NuvHwStatus status = statustest::fromText(text);
    EXPECT_EQ(status.toString(true), text);
    // Two extension words make 6 words of 8 digits, 48 in all. toString(true) adds the colon and
    // the session.
    EXPECT_EQ(status.toString(false), text.substr(0, 48));

    const NuvHwStatus lower = statustest::fromText("0123456789abcdeffedcba98765432100a0b0c0d0e0f1011:65535");
    // Lower case input is accepted, but the output is in upper case. 65535 is the largest session
    // that fits in 16 bits.
    EXPECT_EQ(lower.toString(true), text.substr(0, 48) + ":65535");
}

TEST(NuvHwStatusTextTest, KivraTextIsTranslatedToTheCommonLayout)
{
    NuvHwStatus status;
    status.set(NUVARA_ESV_OFFLINE, true);
    // The third group, 0x20000000, is a Kivra warning bit that becomes 0x00100000 in the common
    // layout. The fifth group has no translation, so its FFFF is dropped although it is still
    // counted as an extension.
    ASSERT_TRUE(status.setDataHex("000000000000000020000000000000000000FFFF", "5", true));
    EXPECT_TRUE(status.isOn(NUVARA_WAR_HOPPER_FULL));
    EXPECT_EQ(words(status), (Words{0, 0, 0x00100000u, 0, 0, 0, 0, 0}));
    EXPECT_EQ(status.extensionCount(), 1) << "the translation keeps the count";
    EXPECT_EQ(status.esv(), 0x10u);
    EXPECT_EQ(status.sessionId(), 5);
}

TEST(NuvHwStatusTextTest, KivraBitsMapOneByOne)
{
    struct Case
    {
        int word; // 0 CFG, 1 INF, 2 WAR, 3 ERR as received
        // The bit as a Kivra printer sends it. Its position differs from that of the flag it is
        // turned into.
        std::uint32_t mask;
        // Several bits may share one flag, as the two hopper bits do, and a flag may belong to
        // another word: 0x00400000 arrives among the warnings and becomes an information flag.
        nuvara_flag_e flag;
    };
    // The Kivra family's bit layout and the flag each bit stands for.
    const Case cases[] = {
        {0, 0x80000000u, NUVARA_CFG_KIOSK},
        {0, 0x40000000u, NUVARA_CFG_KIVRA},
        {0, 0x20000000u, NUVARA_CFG_OSKEL},
        {0, 0x10000000u, NUVARA_CFG_DORVA},
        {0, 0x08000000u, NUVARA_CFG_GISTO},
        {0, 0x00800000u, NUVARA_CFG_SEICO_FEEDER},
        {0, 0x00400000u, NUVARA_CFG_KYTRONIC_FEEDER},
        {0, 0x00200000u, NUVARA_CFG_HOPPER},
        {0, 0x00100000u, NUVARA_CFG_FLIP},
        {0, 0x00080000u, NUVARA_CFG_CONTACTLESS},
        {0, 0x00040000u, NUVARA_CFG_SMART},
        {0, 0x00020000u, NUVARA_CFG_MAGNETIC},
        {0, 0x00010000u, NUVARA_CFG_REWRITE},
        {0, 0x00008000u, NUVARA_CFG_FEED_MANUALLY},
        {0, 0x00004000u, NUVARA_CFG_FEED_BY_CDE},
        {0, 0x00002000u, NUVARA_CFG_FEED_BY_FEEDER},
        {0, 0x00001000u, NUVARA_CFG_EJECT_REVERSE},
        {0, 0x00000800u, NUVARA_CFG_FEED_CDE_REVERSE},
        {0, 0x00000400u, NUVARA_CFG_LAMINATOR},
        {0, 0x00000200u, NUVARA_CFG_LCD},
        {0, 0x00000100u, NUVARA_CFG_ETHERNET},
        {1, 0x40000000u, NUVARA_INF_CARD_HOPPER},
        {1, 0x20000000u, NUVARA_INF_CARD_FEEDER},
        {1, 0x10000000u, NUVARA_INF_CARD_FLIP},
        {1, 0x08000000u, NUVARA_INF_CARD_CONTACTLESS},
        {1, 0x04000000u, NUVARA_INF_CARD_SMART},
        {1, 0x02000000u, NUVARA_INF_CARD_PRINT},
        {1, 0x01000000u, NUVARA_INF_CARD_EJECT},
        {1, 0x00800000u, NUVARA_INF_PRINTER_MASTER},
        {1, 0x00200000u, NUVARA_INF_SLEEP_MODE},
        {1, 0x00100000u, NUVARA_INF_UNKNOWN_RIBBON},
        {1, 0x00080000u, NUVARA_INF_RIBBON_LOW},
        {1, 0x00040000u, NUVARA_INF_CLEANING_REQUIRED},
        {1, 0x00020000u, NUVARA_INF_CLEANING},
        {1, 0x00010000u, NUVARA_INF_RESET},
        {1, 0x00008000u, NUVARA_INF_CLEAN_OUTWARRANTY},
        {1, 0x00004000u, NUVARA_INF_CLEAN_LAST_OUTWARRANTY},
        {1, 0x00002000u, NUVARA_INF_CLEAN_REMINDER},
        {1, 0x00001000u, NUVARA_INF_READY_FOR_CLEANING},
        {2, 0x40000000u, NUVARA_WAR_HOPPER_FULL},
        {2, 0x20000000u, NUVARA_WAR_HOPPER_FULL},
        {2, 0x10000000u, NUVARA_WAR_RECEPTACLE_OPEN},
        {2, 0x08000000u, NUVARA_WAR_REJECT_BOX_FULL},
        {2, 0x04000000u, NUVARA_WAR_CARD_ON_EJECT},
        {2, 0x02000000u, NUVARA_WAR_FEEDER_EMPTY},
        {2, 0x01000000u, NUVARA_WAR_FEEDER_EMPTY},
        {2, 0x00400000u, NUVARA_INF_FEEDER_NEAR_EMPTY},
        {2, 0x00200000u, NUVARA_WAR_FEEDER_OPEN},
        {2, 0x00040000u, NUVARA_WAR_PRINTER_LOCKED},
        {2, 0x00020000u, NUVARA_WAR_COVER_OPEN},
        {2, 0x00010000u, NUVARA_WAR_NO_RIBBON},
        {3, 0x20000000u, NUVARA_ERR_HEAD_TEMP},
        {3, 0x10000000u, NUVARA_ERR_NO_OPTION},
        {3, 0x08000000u, NUVARA_ERR_FEEDER_ERROR},
        {3, 0x04000000u, NUVARA_ERR_RIBBON_ERROR},
        {3, 0x02000000u, NUVARA_ERR_COVER_OPEN},
        {3, 0x01000000u, NUVARA_ERR_MECHANICAL},
        {3, 0x00080000u, NUVARA_ERR_BLANK_TRACK},
        {3, 0x00040000u, NUVARA_ERR_MAGNETIC_DATA},
        {3, 0x00020000u, NUVARA_ERR_READ_MAGNETIC},
        {3, 0x00010000u, NUVARA_ERR_WRITE_MAGNETIC},
    };
    // Collects the mask of every listed bit per received word, so that the last check can send
    // exactly the bits that remain.
    std::uint32_t listed[4] = {};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "word " << c.word << " mask " << std::hex << c.mask);
        listed[c.word] |= c.mask;
        Words received{};
        received[c.word] = c.mask;
        // 32 digits for four words and the terminating zero.
        char hex[33];
        std::snprintf(hex, sizeof hex, "%08X%08X%08X%08X", received[0], received[1], received[2],
                      received[3]);
        NuvHwStatus translated;
        ASSERT_TRUE(translated.setDataHex(hex, "0", true));
        NuvHwStatus expected;
        // The expected words come from set(), so the table needs no numbers of the common layout.
        // Comparing all eight words also shows that no other flag was raised.
        expected.set(c.flag, true);
        EXPECT_EQ(words(translated), words(expected));
    }

    // Every bit outside the layout is dropped.
    char hex[33];
    // The listed ERR bits add up to 0x3F0F0000, so 0xC0F0FFFF is sent for that word. An extension
    // group full of ones is added below, and it has to vanish too.
    std::snprintf(hex, sizeof hex, "%08X%08X%08X%08X", ~listed[0], ~listed[1], ~listed[2], ~listed[3]);
    NuvHwStatus translated;
    ASSERT_TRUE(translated.setDataHex((std::string(hex) + "FFFFFFFF").c_str(), "0", true));
    EXPECT_EQ(words(translated), Words{});
}

TEST(NuvHwStatusRecordTest, RecordRoundTrips)
{
    // The first eight values are the words from cfg to ex4, the last one is the session.
    const nuvara_status_s record{1, 2, 3, 4, 5, 6, 7, 8, 2};
    const NuvHwStatus status(record);
    EXPECT_EQ(status.type(), NUVARA_TYPE_NUVARA);
    EXPECT_EQ(words(status), (Words{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(status.sessionId(), 2);
    // The record has a field for each of the four extensions, so a status made from one counts
    // them all.
    EXPECT_EQ(status.extensionCount(), 4);
    EXPECT_EQ(status.esv(), 0u);

    nuvara_status_s copy;
    // Filled with a pattern first, so that a word copyTo() failed to write would not match by
    // chance.
    std::memset(&copy, 0xAB, sizeof copy);
    EXPECT_EQ(status.copyTo(&copy), &copy);
    // Compares the eight words as one run of memory starting at cfg, so they must stay next to
    // each other in the record.
    EXPECT_EQ(std::memcmp(&copy.cfg, &record.cfg, 8 * sizeof(std::uint32_t)), 0);
    EXPECT_EQ(copy.sid, 2);
    EXPECT_EQ(status.copyTo(nullptr), nullptr);
}

TEST(NuvHwStatusRecordTest, ComparisonLooksAtEveryFieldButTheType)
{
    // 64 digits give all four extension words, and each text below then differs from this one in a
    // single respect.
    const NuvHwStatus base = statustest::fromText(std::string(64, '0') + ":1");
    EXPECT_TRUE(base == base);
    EXPECT_FALSE(base != base);
    const char* const changedWords[] = {
        "1000000000000000000000000000000000000000000000000000000000000000:1",
        "0000000010000000000000000000000000000000000000000000000000000000:1",
        "0000000000000000100000000000000000000000000000000000000000000000:1",
        "0000000000000000000000001000000000000000000000000000000000000000:1",
        "0000000000000000000000000000000010000000000000000000000000000000:1",
        "0000000000000000000000000000000000000000100000000000000000000000:1",
        "0000000000000000000000000000000000000000000000001000000000000000:1",
        "0000000000000000000000000000000000000000000000000000000010000000:1",
        "0000000000000000000000000000000000000000000000000000000000000000:2",
        "00000000000000000000000000000000000000000000000000000000:1", // seven words: other extension count
    };
    for (const char* text : changedWords) {
        const NuvHwStatus other = statustest::fromText(text);
        // Both operators are checked, because each is a separate function and they must stay
        // opposites.
        EXPECT_TRUE(base != other) << text;
        EXPECT_FALSE(base == other) << text;
    }
    NuvHwStatus withEsv = base;
    // The text form does not carry the software-kept word, so this difference has to be set by
    // hand.
    withEsv.set(NUVARA_ESV_OFFLINE, true);
    EXPECT_TRUE(base != withEsv);
}

// Reports an error without any flag being set, to show which version of the test isReadyToPrint()
// calls.
class AlwaysInError : public NuvHwStatus
{
public:
    bool isInErrorState() const override { return true; }
};

TEST(NuvHwStatusRulesTest, ErrorStateFlags)
{
    for (nuvara_flag_e flag :
         {NUVARA_ERR_FEEDER_ERROR, NUVARA_ERR_MECHANICAL, NUVARA_ERR_RIBBON_ENDED, NUVARA_ERR_CLEAR_ERROR,
          NUVARA_ERR_CLEAR_ENDED, NUVARA_ERR_RIBBON_ERROR, NUVARA_ERR_BAD_RIBBON, NUVARA_ERR_COVER_OPEN,
          NUVARA_ERR_HEAD_TEMP, NUVARA_ERR_HOPPER_FULL, NUVARA_ERR_REJECT_BOX_FULL, NUVARA_WAR_COOLING,
          NUVARA_ERR_LAMI_MECHANICAL, NUVARA_ERR_LAMINATE_END, NUVARA_ERR_LAMINATE,
          NUVARA_ERR_LAMI_COVER_OPEN, NUVARA_ERR_LAMI_TEMPERATURE, NUVARA_ERR_FEEDER_OPEN}) {
        // A new status for each flag, so that every flag proves its effect alone.
        NuvHwStatus status;
        status.set(flag, true);
        EXPECT_TRUE(status.isInErrorState()) << flag;
        EXPECT_FALSE(status.isReadyToPrint()) << flag;
    }
    // Magnetic errors count only with a magnetic head fitted.
    for (nuvara_flag_e flag : {NUVARA_ERR_BLANK_TRACK, NUVARA_ERR_MAGNETIC_DATA, NUVARA_ERR_READ_MAGNETIC,
                               NUVARA_ERR_WRITE_MAGNETIC}) {
        NuvHwStatus status;
        status.set(flag, true);
        EXPECT_FALSE(status.isInErrorState()) << flag;
        for (nuvara_flag_e head : {NUVARA_CFG_MAGNETIC, NUVARA_CFG_JIS_MAG_HEAD}) {
            // Works on a copy, so the second head type is tried without the first one still being
            // set. Either head is enough to make the error count.
            NuvHwStatus withHead = status;
            withHead.set(head, true);
            EXPECT_TRUE(withHead.isInErrorState()) << flag << " with " << head;
        }
    }
    // Errors outside the list do not count (nor the printer's own internal error).
    for (nuvara_flag_e flag : {NUVARA_ERR_NO_OPTION, NUVARA_ERR_FEATURE, NUVARA_ERR_BAD_CLEAR,
                               NUVARA_ERR_NO_CARD_INSERTED, NUVARA_ERR_INTERNAL_PRINTER}) {
        NuvHwStatus status;
        status.set(flag, true);
        EXPECT_FALSE(status.isInErrorState()) << flag;
    }
}

TEST(NuvHwStatusRulesTest, UserActionFlags)
{
    for (nuvara_flag_e flag :
         {NUVARA_WAR_COVER_OPEN, NUVARA_WAR_NO_RIBBON, NUVARA_WAR_UNSUPPORTED_RIBBON, NUVARA_WAR_RIBBON_ENDED,
          NUVARA_WAR_CLEAR_END, NUVARA_WAR_NO_CLEAR, NUVARA_WAR_PRINTER_LOCKED, NUVARA_WAR_REMOVE_RIBBON,
          NUVARA_WAR_HOPPER_FULL, NUVARA_WAR_CARD_ON_EJECT, NUVARA_WAR_REJECT_BOX_FULL,
          NUVARA_WAR_FEEDER_OPEN}) {
        NuvHwStatus status;
        status.set(flag, true);
        EXPECT_TRUE(status.needUserAction()) << flag;
        // A condition the user can put right stops printing without being an error; the two
        // answers must stay separate.
        EXPECT_FALSE(status.isInErrorState()) << flag;
        EXPECT_FALSE(status.isReadyToPrint()) << flag;
    }

    // An empty feeder needs the user only when no card is left in the printer, so this flag is
    // tested apart from the others.
    NuvHwStatus empty;
    empty.set(NUVARA_WAR_FEEDER_EMPTY, true);
    EXPECT_TRUE(empty.needUserAction());
    for (nuvara_flag_e card :
         {NUVARA_INF_CARD_HOPPER, NUVARA_INF_CARD_FEEDER, NUVARA_INF_CARD_FLIP, NUVARA_INF_CARD_CONTACTLESS,
          NUVARA_INF_CARD_SMART, NUVARA_INF_CARD_PRINT, NUVARA_INF_CARD_EJECT}) {
        // Each copy holds the empty feeder and one card position. Any single position is enough to
        // cancel the need for the user and keep the printer ready.
        NuvHwStatus withCard = empty;
        withCard.set(card, true);
        EXPECT_FALSE(withCard.needUserAction()) << "a card is still inside: " << card;
        EXPECT_TRUE(withCard.isReadyToPrint()) << card;
    }

    for (nuvara_flag_e flag :
         {NUVARA_WAR_LAMI_HOPPER_FULL, NUVARA_WAR_LAMI_COVER_OPEN, NUVARA_WAR_LAMINATE_UNSUPPORTED,
          NUVARA_WAR_LAMINATE_END, NUVARA_WAR_NO_LAMINATE}) {
        NuvHwStatus status;
        status.set(flag, true);
        EXPECT_FALSE(status.needUserAction()) << "no laminator fitted: " << flag;
        // Adds the laminator to the same status, so the answer changes through the configuration
        // bit alone.
        status.set(NUVARA_CFG_LAMINATOR, true);
        EXPECT_TRUE(status.needUserAction()) << flag;
        EXPECT_FALSE(status.isReadyToPrint()) << flag;
    }
}

TEST(NuvHwStatusRulesTest, ReadyToPrint)
{
    // With no flag set there is nothing to stop printing, so a blank status counts as ready.
    EXPECT_TRUE(NuvHwStatus().isReadyToPrint());
    for (nuvara_flag_e flag : {NUVARA_INF_CLEANING_RUNNING, NUVARA_INF_UPDATING_FIRMWARE}) {
        NuvHwStatus status;
        status.set(flag, true);
        EXPECT_FALSE(status.isReadyToPrint()) << flag;
    }
    for (nuvara_flag_e flag :
         {NUVARA_INF_LAMI_CLEANING_RUNNING, NUVARA_INF_LAMI_UPDATING_FIRMWARE, NUVARA_INF_LAMINATE_UNKNOWN}) {
        NuvHwStatus status;
        status.set(flag, true);
        // As with the laminator warnings, these states are ignored until the configuration reports
        // a laminator.
        EXPECT_TRUE(status.isReadyToPrint()) << "no laminator fitted: " << flag;
        status.set(NUVARA_CFG_LAMINATOR, true);
        EXPECT_FALSE(status.isReadyToPrint()) << flag;
    }
    // Information and configuration alone do not stop printing.
    NuvHwStatus busy;
    for (nuvara_flag_e flag : {NUVARA_INF_RIBBON_LOW, NUVARA_INF_PRINTING_RUNNING, NUVARA_CFG_LAMINATOR,
                               NUVARA_CFG_MAGNETIC, NUVARA_WAR_POWER_SUPPLY}) {
        // The flags pile up in one status, so the check below shows that even all of them together
        // do not block printing, a print already running included.
        busy.set(flag, true);
    }
    EXPECT_TRUE(busy.isReadyToPrint());

    // The error test is the object's own, through its virtual slot.
    const AlwaysInError overridden;
    // No flag is set, so the false can come only from the override. A direct, non-virtual call
    // inside isReadyToPrint() would give true.
    EXPECT_FALSE(overridden.isReadyToPrint());
}

TEST(NuvHwStatusRulesTest, PrintOnErrorAndSessions)
{
    for (nuvara_flag_e flag : {NUVARA_WAR_COVER_OPEN, NUVARA_WAR_NO_RIBBON}) {
        NuvHwStatus status;
        status.set(flag, true);
        EXPECT_TRUE(status.isPrintOnError()) << flag;
    }
    NuvHwStatus other;
    other.set(NUVARA_WAR_RIBBON_ENDED, true);
    // This is the error flag for an open cover, not the warning tested above. Neither it nor an
    // ended ribbon counts as a print stopped by an error.
    other.set(NUVARA_ERR_COVER_OPEN, true);
    EXPECT_FALSE(other.isPrintOnError());

    const std::string zeros(32, '0');
    // 0 means that no session holds the printer and 2 means that it is printing. The neighbours 1
    // and 3 and the largest value are neither.
    for (int session : {0, 1, 2, 3, 65535}) {
        const NuvHwStatus status = statustest::fromText(zeros + ":" + std::to_string(session));
        EXPECT_EQ(status.isPrinting(), session == 2) << session;
        EXPECT_EQ(status.isSessionFree(), session == 0) << session;
    }
}

} // namespace
