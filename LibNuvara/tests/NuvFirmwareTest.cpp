/*
 * Checks how firmware bytes, given directly or through a path, become a kind, a framed download
 * command, a check command and the reply expected after the update. Most cases build a zero-filled
 * block with a text tag at its start, then write version bytes at the offsets that kind uses.
 * Refused input leaves type 0 and an empty download command, which is how the tests recognise it.
 * The fixture captures the log, since the constructor reports a refusal there.
 */
#include <nuvara/com/NuvFirmware.h>

#include "StatusTestSupport.h"

#include <gtest/gtest.h>
#include <nuvtest/Files.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

using nuvara::NuvFirmware;

namespace {

using Bytes = std::vector<unsigned char>;

// The block is zero-filled and the tag is cut to the size when it is longer, so the copy stays
// inside the block. No terminating zero is added, but the zeros after the tag act as one.
Bytes withTag(const std::string& tag, std::size_t size)
{
    Bytes b(size, 0);
    std::memcpy(b.data(), tag.data(), std::min(tag.size(), size));
    return b;
}

// An exactly sized heap copy, so that a read past the end trips the sanitizer.
NuvFirmware fromExact(const Bytes& b, std::size_t n)
{
    // n must not exceed the size of b. The copy is freed on return, so the returned object has to
    // hold its own bytes by then.
    std::unique_ptr<unsigned char[]> copy(new unsigned char[n]);
    std::memcpy(copy.get(), b.data(), n);
    return NuvFirmware(copy.get(), n);
}

class NuvFirmwareTest : public statustest::LogCapture
{
};

} // namespace

TEST_F(NuvFirmwareTest, NineteenBytesAreTooSmall)
{
    // One byte below 20, the smallest size that a tagged header accepts.
    Bytes b(19, 'x');
    NuvFirmware fw(b.data(), b.size());
    EXPECT_TRUE(fw.dfCommand().empty());
    EXPECT_EQ(fw.type(), 0);
    EXPECT_TRUE(logged("Information|Firmware size is 19")) << logText();
    EXPECT_TRUE(logged("Error|File is too small to be a valid firmware update")) << logText();
}

TEST_F(NuvFirmwareTest, NoDataOrUnreadableFileStaysEmpty)
{
    Bytes b(32, 'x');
    // Either a null pointer or a zero size is enough to be refused, whatever the other argument
    // says.
    EXPECT_TRUE(NuvFirmware(nullptr, 32).dfCommand().empty());
    EXPECT_TRUE(NuvFirmware(b.data(), 0).dfCommand().empty());
    EXPECT_TRUE(logged("Error|No firmware data to send")) << logText();
    EXPECT_TRUE(NuvFirmware(std::string("/nonexistent/nuvara/fw.bin")).dfCommand().empty());
    EXPECT_TRUE(logged("Error|Failed to read firmware file")) << logText();
}

TEST_F(NuvFirmwareTest, ReadsFromPath)
{
    const nuvtest::TempDir folder("nuvfw");
    const std::string path = folder / "fw.bin";
    Bytes b = withTag("lcd;VEZ", 20);
    b[14] = 0x12;
    b[15] = 0x34;
    nuvtest::writeFile(path, std::string(b.begin(), b.end()));
    NuvFirmware fw(path);
    EXPECT_EQ(fw.type(), 3);
    // The bytes 0x12 and 0x34 written at 14 and 15 come back as the text "1234", so a file read
    // from disk is decoded like a block in memory.
    EXPECT_TRUE(fw.isCheckReplyOk("1234", false));
}

// Kinds, checks and expected replies of each header, typed in from the
// firmware file format.
TEST_F(NuvFirmwareTest, HeaderKinds)
{
    // Type 1 covers two layouts. An unlisted tag followed by a semicolon, such as "XYZ;VEZ", keeps
    // the old header and "Rck", while "PRINTERFIRMWARE" has the new header and is checked with
    // "Rfv".
    struct Case
    {
        const char* tag;
        std::size_t size;
        int type;
        bool newHeader;
        const char* check;
        bool lcd;
    };
    const Case cases[] = {
        {"L01;VEZ", 20, 2, false, "Rck", false},
        {"lcd;VEZ", 20, 3, false, "Rck", true},
        {"LCD;VEZ", 20, 3, false, "Rck", true},
        {"pkg;lcd;VEZ", 40, 4, false, "Rck", true},
        {"pkg;LCD;VEZ", 40, 4, false, "Rck", true},
        {"img;VEZ", 45, 5, false, "Rbmp", true},
        {"acc;", 20, 6, false, "", true},
        {"XYZ;VEZ", 20, 1, false, "Rck", false},
        {"ABCDEFG;VEZ", 20, 1, false, "Rck", false},
        {"PRINTERFIRMWARE", 21, 1, true, "Rfv", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        NuvFirmware fw = fromExact(withTag(c.tag, c.size), c.size);
        EXPECT_EQ(fw.type(), c.type);
        EXPECT_EQ(fw.hasNewHeader(), c.newHeader);
        EXPECT_EQ(fw.checkCommand(), c.check);
        EXPECT_EQ(fw.isLcd(), c.lcd);
        EXPECT_FALSE(fw.isCfg());
        // Escape byte, "Df;", the size in decimal, a semicolon, the data, then semicolon, check
        // byte and carriage return. For 20 bytes that is 1 + 3 + 2 + 1 + 20 + 3 = 30.
        EXPECT_EQ(fw.dfCommand().size(), 1 + 3 + std::to_string(c.size).size() + 1 + c.size + 3);
    }
}

TEST_F(NuvFirmwareTest, DisplayFirmwareExpectsBigEndianNumberAtFourteen)
{
    Bytes b = withTag("lcd;VEZ", 20);
    b[14] = 0x01;
    b[15] = 0xAB;
    NuvFirmware fw(b.data(), b.size());
    EXPECT_EQ(fw.type(), 3);
    EXPECT_EQ(fw.checkCommand(), "Rck");
    EXPECT_TRUE(fw.isCheckReplyOk("01AB", false));
    // The reply is compared as exact text: lower case digits or a trailing blank make it fail.
    EXPECT_FALSE(fw.isCheckReplyOk("01ab", false));
    EXPECT_FALSE(fw.isCheckReplyOk("01AB ", false));
    // Only a display package has a second reply.
    EXPECT_FALSE(fw.isCheckReplyOk("01AB", true));
    EXPECT_TRUE(logged("Debug|[FwUpdate] reply check failed: checkSecondReply=0, expected=01AB, reply=01ab "
                       "(_type=3, _hasNewHeader=0, _checkCommand=Rck)"))
        << logText();
}

TEST_F(NuvFirmwareTest, NewHeaderVersionIsThreeLittleEndianNumbers)
{
    // The version takes six bytes from offset 15, low byte first, so {1, 0} reads as 1. This is
    // why a new header needs at least 15 + 6 = 21 bytes.
    Bytes b(24, 'Q');
    const unsigned char v[] = {1, 0, 2, 0, 3, 0};
    std::memcpy(b.data() + 15, v, sizeof v);
    NuvFirmware fw(b.data(), b.size());
    EXPECT_EQ(fw.type(), 1);
    EXPECT_TRUE(fw.hasNewHeader());
    EXPECT_EQ(fw.checkCommand(), "Rfv");
    EXPECT_TRUE(fw.isCheckReplyOk("1.2.3", false));
    EXPECT_TRUE(
        logged("Debug|[FwUpdate] NuvFirmware init finished: _type=1, _hasNewHeader=1, _checkCommand=Rfv, "
               "_checkReply=1.2.3, _checkReply2="))
        << logText();

    // Read low byte first, FF FF is 65535, 34 12 is 0x1234 or 4660, and 00 01 is 256. A swapped
    // order would give 13330 and 1 for the last two.
    const unsigned char big[] = {0xFF, 0xFF, 0x34, 0x12, 0x00, 0x01};
    std::memcpy(b.data() + 15, big, sizeof big);
    EXPECT_TRUE(NuvFirmware(b.data(), b.size()).isCheckReplyOk("65535.4660.256", false));
}

TEST_F(NuvFirmwareTest, PackageAcceptsSecondReply)
{
    Bytes b = withTag("pkg;lcd;VEZ", 1004);
    b[18] = 0x0A;
    b[19] = 0xBC;
    // The second number sits 500 bytes after the first, which is why this block is much larger
    // than the smallest package.
    b[518] = 0xDE;
    b[519] = 0xF0;
    NuvFirmware fw(b.data(), b.size());
    EXPECT_EQ(fw.type(), 4);
    EXPECT_TRUE(fw.isCheckReplyOk("0ABC", false));
    EXPECT_TRUE(fw.isCheckReplyOk("DEF0", true));
    // The second reply counts only when the caller asks for the second check.
    EXPECT_FALSE(fw.isCheckReplyOk("DEF0", false));
}

TEST_F(NuvFirmwareTest, ImageExpectsNineBytesAtThirtySix)
{
    Bytes b = withTag("img;VEZ", 50);
    // Bytes 36 to 44 hold the text, hence the minimum of 45 bytes for an image. The reply must
    // contain all nine.
    std::memcpy(b.data() + 36, "IMG-0042!", 9);
    NuvFirmware fw(b.data(), b.size());
    EXPECT_TRUE(fw.isCheckReplyOk("IMG-0042!", false));
    EXPECT_FALSE(fw.isCheckReplyOk("IMG-0042", false));
}

TEST_F(NuvFirmwareTest, DownloadCommandFraming)
{
    // "ABC" and zero bytes up to the smallest new header: 'A' ^ 'B' ^ 'C' = 0x40.
    Bytes b(21, 0);
    std::memcpy(b.data(), "ABC", 3);
    Bytes expected = {0x1B, 'D', 'f', ';', '2', '1', ';'};
    expected.insert(expected.end(), b.begin(), b.end());
    // The check byte is the exclusive or of the data alone, without the command text in front of
    // it.
    expected.insert(expected.end(), {';', 0x40, 0x0D});
    EXPECT_EQ(NuvFirmware(b.data(), b.size()).dfCommand(), expected);

    b[20] = 0x07;
    // Changing the last data byte to 0x07 turns 0x40 into 0x47, so the check byte covers the data
    // to its end. Index -2 is the byte before the carriage return.
    EXPECT_EQ(NuvFirmware(b.data(), b.size()).dfCommand().end()[-2], 0x47);
}

// Every cut of a valid header and every file that ends before the fields of
// its kind: refused as too small, nothing read past the end.
TEST_F(NuvFirmwareTest, TruncatedHeadersAreRefused)
{
    struct Case
    {
        const char* tag;
        std::size_t full;    // a valid size
        std::size_t minimum; // the smallest size the kind accepts
    };
    const Case cases[] = {
        {"PRINTERFIRMWARE", 24, 21}, {"L01;VEZ", 24, 20}, {"lcd;VEZ", 24, 20}, {"XYZ;VEZ", 24, 20},
        {"pkg;lcd;VEZ", 60, 35},     {"img;VEZ", 50, 45}, {"acc;", 24, 20},
    };
    for (const Case& c : cases) {
        const Bytes full = withTag(c.tag, c.full);
        // Starts at 1 because an empty block is refused with a different message, tested above.
        for (std::size_t n = 1; n <= c.full; ++n) {
            SCOPED_TRACE(std::string(c.tag) + " cut to " + std::to_string(n));
            NuvFirmware fw = fromExact(full, n);
            EXPECT_EQ(fw.dfCommand().empty(), n < c.minimum);
            if (n < c.minimum) {
                EXPECT_EQ(fw.type(), 0);
                EXPECT_EQ(fw.checkCommand(), "");
            }
        }
    }
    EXPECT_TRUE(logged("Error|File is too small to be a valid firmware update"));
}

TEST_F(NuvFirmwareTest, ResolveTimeout)
{
    struct Case
    {
        const char* tag;
        std::size_t size;
        bool laminator;
        // 0 asks for a default chosen by kind and laminator; any other value in the table is used
        // as it stands.
        int timeout;
        int expectedMs;
    };
    const Case cases[] = {
        {"img;VEZ", 45, true, 0, 1500000},    {"img;VEZ", 45, false, 0, 480000},
        {"pkg;lcd;VEZ", 40, true, 0, 600000}, {"pkg;lcd;VEZ", 40, false, 0, 240000},
        {"lcd;VEZ", 20, true, 0, 480000},     {"lcd;VEZ", 20, false, 0, 240000},
        {"L01;VEZ", 20, true, 0, 240000},     {"L01;VEZ", 20, false, 0, 240000},
        {"acc;", 20, true, 0, 240000},        {"PRINTERFIRMWARE", 21, true, 0, 240000},
        {"img;VEZ", 45, true, 60000, 60000},  {"PRINTERFIRMWARE", 21, false, 1234, 1234},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " " + std::to_string(c.timeout));
        const Bytes b = withTag(c.tag, c.size);
        const NuvFirmware fw(b.data(), b.size());
        const std::int64_t left = fw.resolveTimeout(c.laminator, c.timeout).remainingMs();
        EXPECT_LE(left, c.expectedMs);
        // The time is already running when it is read, so it may be slightly below the expected
        // value. The margin of 5000 ms absorbs a slow test run.
        EXPECT_GT(left, c.expectedMs - 5000);
    }
}
