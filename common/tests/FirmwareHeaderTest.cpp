/*
 * Checks how firmware header bytes are decoded and how the result is judged against a printer's
 * model and version. Two builders make small headers in the two layouts; the tests hand them to
 * the buffer or file reader and compare the fields, the two-part type verdict, the version verdict
 * or the logged lines. Fields that a builder does not set stay zero, so a case holds just the
 * bytes it names. The log test also swaps the process-wide program name and puts it back at its
 * end.
 */
#include <nuvcommon/FirmwareHeader.h>

#include <nuvcommon/ProgramLogger.h>

#include <nuvtest/LogCapture.h>
#include <nuvtest/TestRoot.h>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// An old-layout header: type, ";VEZ", the version bytes at 16.
QByteArray oldHeader(const char* type, char versionHigh, char versionLow, int size = 32)
{
    // The type must have three characters: replace() swaps three bytes for the whole string, so
    // another length would move the signature off offset 3 and change the size.
    QByteArray bytes(size, '\0');
    bytes.replace(0, 3, type);
    bytes.replace(3, 4, ";VEZ");
    // The version takes offsets 16 and 17, so it needs 18 bytes; a size of 17 gives a header with
    // type and signature but no version.
    if (size > 17) {
        bytes[16] = versionHigh;
        bytes[17] = versionLow;
    }
    return bytes;
}

// A new-layout header: the type word at 7, the major version at 15.
QByteArray newHeader(quint64 type, quint16 major, int size = 32)
{
    QByteArray bytes(size, '\0');
    // Lowest byte first: 0x0102030405060708 puts 08 at offset 7 and 01 at offset 14. The bound on
    // size cuts the word short instead of writing past the end.
    for (int i = 0; i < 8 && 7 + i < size; ++i) {
        bytes[7 + i] = static_cast<char>((type >> (8 * i)) & 0xff);
    }
    // Both version bytes are written or neither: 260 is 0x0104, giving 04 at 15 and 01 at 16,
    // while a size of 16 holds the whole type word but no version.
    if (size > 16) {
        bytes[15] = static_cast<char>(major & 0xff);
        bytes[16] = static_cast<char>(major >> 8);
    }
    return bytes;
}

} // namespace

TEST(FirmwareHeader, Layouts)
{
    // Each version byte becomes two hexadecimal digits, so 0x07 and 0x15 read as "0715", not as 7
    // and 21.
    const FirmwareHeader old = FirmwareHeader::readFromBuffer(oldHeader("X20", 0x07, 0x15));
    EXPECT_FALSE(old.isNewHeader);
    EXPECT_EQ(old.oldType, "X20");
    EXPECT_EQ(old.version, "0715");

    // Eight different bytes reveal a wrong byte order in the type word, and 260 needs both version
    // bytes: the low one alone would read as 4.
    const FirmwareHeader fresh = FirmwareHeader::readFromBuffer(newHeader(0x0102030405060708ULL, 260));
    EXPECT_TRUE(fresh.isNewHeader);
    EXPECT_EQ(fresh.newTypeBits, 0x0102030405060708ULL);
    EXPECT_EQ(fresh.version, "260");

    // Too short for its layout: the default header, the new layout not tried.
    for (const QByteArray& bytes : {oldHeader("X20", 7, 0x15, 17), newHeader(1, 4, 16), QByteArray()}) {
        // The type bytes of the first two inputs are complete, yet the type fields must stay empty
        // or 0: a truncated header gives no partial result.
        const FirmwareHeader header = FirmwareHeader::readFromBuffer(bytes);
        EXPECT_FALSE(header.isNewHeader) << bytes.size();
        EXPECT_TRUE(header.oldType.isEmpty());
        EXPECT_EQ(header.newTypeBits, 0U);
        EXPECT_TRUE(header.version.isEmpty());
        EXPECT_FALSE(header.typeIsCompatible("Nuvara Corvel 2").typeMatches);
        // A failed type match does not switch the version check off here; the empty version then
        // fails that check by itself.
        EXPECT_TRUE(header.typeIsCompatible("Nuvara Corvel 2").versionCheckApplies);
        EXPECT_FALSE(header.versionIsCompatible("0715"));
    }
    // The signature counts only at offset 3.
    QByteArray shifted = newHeader(1024, 4);
    // The signature now covers offsets 4 to 7 and so overwrites the lowest byte of the type word,
    // which is why the layout is checked and not the type.
    shifted.replace(4, 4, ";VEZ");
    EXPECT_TRUE(FirmwareHeader::readFromBuffer(shifted).isNewHeader);
}

TEST(FirmwareHeader, FromAFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("fw.bin");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(oldHeader("R02", 0x07, 0x12));
    // Closing writes out the buffered bytes before the reader opens the same path through a handle
    // of its own.
    file.close();
    const FirmwareHeader header = FirmwareHeader::readFromFile(path);
    EXPECT_EQ(header.oldType, "R02");
    EXPECT_EQ(header.version, "0712");
    // A missing file is reported through an empty version, with no exception or error value to
    // handle.
    EXPECT_TRUE(FirmwareHeader::readFromFile(folder.filePath("missing.bin")).version.isEmpty());
}

TEST(FirmwareHeader, TypeAgainstModel)
{
    struct Case
    {
        QByteArray bytes;
        const char* model;
        bool matches;
        bool versionCheck;
    };
    // Old types are compared with case, so "x20" fails. New type words match by shared bits, not
    // equality: 17 is 16 + 1 and passes for the QTX200, whose own word is 16 in the log test, but
    // 16 alone fails for the Corvel 2. Bits 27 to 30 match whatever the model, even an unknown
    // one, and then no version check applies. A word of 0 matches nothing but keeps the check on.
    const Case cases[] = {
        {oldHeader("X20", 7, 0x12), "Nuvara Corvel 2", true, true},
        {oldHeader("X20", 7, 0x12), "Nuvara Rukla", true, true},
        {oldHeader("X20", 7, 0x12), "Nuvara QTX300", true, true},
        {oldHeader("x20", 7, 0x12), "Nuvara Corvel 2", false, true},
        {oldHeader("X20", 7, 0x12), "Nuvara Brisca", false, true},
        {oldHeader("X20", 7, 0x12), "No such model", false, true},
        {newHeader(1024, 4), "Nuvara Brisca", true, true},
        {newHeader(1024, 4), "Nuvara Montaro2", true, true},
        {newHeader(1024, 4), "Nuvara Mendo", true, true},
        {newHeader(17, 4), "Nuvara Corvel 2", true, true},
        {newHeader(17, 4), "Nuvara Talmo 2 Classic", true, true},
        {newHeader(17, 4), "Nuvara Rukla", true, true},
        {newHeader(17, 4), "Nuvara QTX200", true, true},
        {newHeader(17, 4), "Nuvara Brisca", false, false},
        {newHeader(16, 4), "Nuvara Corvel 2", false, false},
        {newHeader(1ULL << 30, 4), "No such model", true, false},
        {newHeader(1ULL << 28, 4), "Nuvara Holma100", true, false},
        {newHeader(1ULL << 27, 4), "Jarvo Flex", true, false},
        {newHeader(1ULL << 29, 4), "Nuvara Corvel 2", true, false},
        {newHeader(2, 4), "Nuvara Corvel 2", false, false},
        {newHeader(0, 4), "Nuvara Corvel 2", false, true},
    };
    for (const Case& c : cases) {
        const FirmwareHeader::TypeCompatibility result =
            FirmwareHeader::readFromBuffer(c.bytes).typeIsCompatible(c.model);
        EXPECT_EQ(result.typeMatches, c.matches) << c.model << " " << c.bytes.toHex().toStdString();
        EXPECT_EQ(result.versionCheckApplies, c.versionCheck)
            << c.model << " " << c.bytes.toHex().toStdString();
    }
}

TEST(FirmwareHeader, VersionAgainstPrinter)
{
    struct Case
    {
        QByteArray bytes;
        const char* printerVersion;
        bool compatible;
    };
    // The firmware must not be older than the printer's: major 4 suits printers at 4 or 3 but not
    // 5, and 0712 suits 0712 but not 0715. New firmware is accepted on a printer with an
    // old-format version, never the reverse. A suffix after a dash is ignored, while a fifth digit
    // makes the version unreadable.
    const Case cases[] = {
        {newHeader(1, 4), "4.0.6.12", true},
        {newHeader(1, 4), "5.1.0", false},
        {newHeader(1, 4), "3.9.9", true},
        {newHeader(1, 4), "0715", true},
        {newHeader(1, 4), "V4", false},
        {newHeader(1, 4), "", false},
        {oldHeader("X20", 7, 0x12), "0715", false},
        {oldHeader("X20", 7, 0x12), "0712", true},
        {oldHeader("X20", 7, 0x12), "0712-B", true},
        {oldHeader("X20", 7, 0x12), "4.0.6", false},
        {oldHeader("X20", 7, 0x12), "07123", false},
        // A hexadecimal digit above 9 is no decimal number.
        {oldHeader("X20", 0x0a, 0x12), "0712", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FirmwareHeader::readFromBuffer(c.bytes).versionIsCompatible(c.printerVersion), c.compatible)
            << c.printerVersion << " " << c.bytes.toHex().toStdString();
    }
}

// What the reading and the checks log, line by line, on the program's logger.
TEST(FirmwareHeader, LogLines)
{
    nuvtest::TempDir logs("nuvfwlog");
    // The name is shared by the whole process and starts each logged line, so it is kept here for
    // the tests that run later.
    const std::string previous = ProgramLogger::name();
    ProgramLogger::setName("NuvManager");
    // The pattern is source, one-letter priority and text, with no time in it, so whole lines can
    // be compared; the trace level lets the debug lines through.
    nuvtest::LogCapture capture(logs.path() + "/log", Poco::Message::PRIO_TRACE, "%s %q %t",
                                Poco::Message::PRIO_TRACE);

    const QString path = QString::fromStdString(logs.path() + "/old.bin");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(oldHeader("X20", 0x07, 0x12));
    file.close();
    // A missing file, a model without a row and a type word of 0 log nothing.
    const FirmwareHeader zeroWord = FirmwareHeader::readFromBuffer(newHeader(0, 4));
    // Reading the zero word has logged its own lines; clearing them leaves the calls below to
    // account for the expected list.
    capture.clear();
    FirmwareHeader::readFromFile(path + ".missing");
    zeroWord.typeIsCompatible("Nuvara Corvel 2");
    const FirmwareHeader old = FirmwareHeader::readFromFile(path);
    old.typeIsCompatible("No such model");
    old.typeIsCompatible("Nuvara Corvel 2");
    old.versionIsCompatible("0712");
    old.versionIsCompatible("4.0.6");
    // The order follows the calls above. "0712" is compared as the number 712, and "4.0.6" stops
    // at the format test, so it has no "compared version" line.
    const std::vector<std::string> oldLines{
        "NuvManager D read firmware file header " + path.toStdString(),
        "NuvManager D firmware file signature=;VEZ",
        "NuvManager D firmware old header type=X20",
        "NuvManager D firmware old header version=0712",
        "NuvManager D old header type is compatible printer=X20 .firm=X20 --> true",
        "NuvManager D printer version=0712",
        "NuvManager D compared version=0712",
        "NuvManager D header version is compatible printer=712 .firm=712 --> true",
        "NuvManager D printer version=4.0.6",
        "NuvManager D header version is compatible, new format to old format --> false",
    };
    EXPECT_EQ(capture.lines(), oldLines);

    capture.clear();
    QByteArray freshBytes = newHeader(1025, 4);
    // These seven bytes end just before the type word at 7. The lower-case signature at offset 3
    // is logged as found but does not select the old layout.
    freshBytes.replace(0, 7, "NEW;vez");
    const FirmwareHeader fresh = FirmwareHeader::readFromBuffer(freshBytes);
    fresh.typeIsCompatible("Nuvara Brisca");
    fresh.typeIsCompatible("Nuvara QTX200");
    fresh.versionIsCompatible("0715");
    fresh.versionIsCompatible("V4");
    // 1025 is 0x0401, hence the bytes 01 04. It shares bit 1024 with the Brisca, which settles the
    // match in one line; the QTX200's 16 is not in it, so the four file kinds are tried in turn
    // and each logs its failure.
    const std::vector<std::string> newLines{
        "NuvManager D firmware file signature=;vez",
        "NuvManager D firmware new header type=1025 (little endian hex=01 04 00 00 00 00 00 00)",
        "NuvManager D firmware new header (major) version=4",
        "NuvManager D new header type is compatible printer=1024 .firm=1025 --> true",
        "NuvManager D new header type is compatible printer=16 .firm=1025 --> false",
        "NuvManager D new header type is prod config file and is compatible printer=1073741824 .firm=1025 "
        "--> false",
        "NuvManager D new header type is lcd image file and is compatible printer=268435456 .firm=1025 --> "
        "false",
        "NuvManager D new header type is lcd resources file and is compatible printer=134217728 .firm=1025 "
        "--> "
        "false",
        "NuvManager D new header type is lcd access file and is compatible printer=536870912 .firm=1025 --> "
        "false",
        "NuvManager D printer version=0715",
        "NuvManager D header version is compatible, old format to new format --> true",
        "NuvManager D printer version=V4",
        "NuvManager D header version is compatible, unknown version format --> false",
    };
    EXPECT_EQ(capture.lines(), newLines);
    ProgramLogger::setName(previous);
}
