/*
 * Checks the cache that keeps what is known of a printer in four text files in its configuration
 * folder: printer, colour ribbon, retransfer film and cleaning. Sample records are paired with the
 * exact file text they must produce, and describe() turns a record into lines so that one
 * comparison covers its fields. Some tests go through Cache in both directions, others write a
 * file by hand first and check how it is read. Files are also buffered in memory within the
 * process, so tests that are about the content on disk use a child process, a new printer name or
 * a clock that is moved by hand.
 */
#include "com/info/Cache.h"

#include "settings/NuvConfigurationFolder.h"

#include <gtest/gtest.h>
#include <nuvtest/Concurrency.h>
#include <nuvtest/Files.h>
#include <nuvtest/ManualClock.h>
#include <nuvtest/TestRoot.h>

#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using nuvara::Brand;
using nuvara::Cache;
using nuvara::CleaningInfo;
using nuvara::ColorRibbonInfo;
using nuvara::PrinterInfo;
using nuvara::RetransferFilmInfo;
using nuvara::RibbonInfo;
namespace fs = std::filesystem;

using nuvtest::readFile;
using nuvtest::writeFile;

// Every field of a record as "name=value" lines, so that a mismatch shows
// which field differs.
std::string describe(const PrinterInfo& i)
{
    // Lists name, type, mark and hasRewrite too, although the cache does not store them, so a get
    // that disturbs them is noticed. A field added to the record has to be added here, or the
    // comparisons will not see it.
    std::ostringstream o;
    o << "name=" << i.name << "\ntype=" << i.type << "\nmark=" << i.mark << "\nmodel=" << i.model
      << "\nmodelId=" << i.modelId << "\nfirmwareVersion=" << i.firmwareVersion
      << "\nserialNumber=" << i.serialNumber << "\nprintHeadKitNumber=" << i.printHeadKitNumber
      << "\nhasFlip=" << i.hasFlip << "\nhasEthernet=" << i.hasEthernet << "\nhasWifi=" << i.hasWifi
      << "\nhasLaminator=" << i.hasLaminator << "\nhasLaminator2=" << i.hasLaminator2
      << "\nhasMagEnc=" << i.hasMagEnc << "\nhasJisMagEnc=" << i.hasJisMagEnc
      << "\nhasContactEnc=" << i.hasContactEnc << "\nhasContactLessEnc=" << i.hasContactLessEnc
      << "\nhasLcd=" << i.hasLcd << "\nhasLisquel=" << i.hasLisquel << "\nhasLock=" << i.hasLock
      << "\nhasScanner=" << i.hasScanner << "\nisRetransfer=" << i.isRetransfer
      << "\ninsertionCaps=" << i.insertionCaps << "\nejectionCaps=" << i.ejectionCaps
      << "\nrejectionCaps=" << i.rejectionCaps << "\nlcdFwVersion=" << i.lcdFwVersion
      << "\nlcdGraphVersion=" << i.lcdGraphVersion << "\nzone=" << i.zone
      << "\nscannerFwVersion=" << i.scannerFwVersion << "\nhasRewrite=" << i.hasRewrite << "\n";
    return o.str();
}

// Serves both ribbon records, the colour ribbon and the retransfer film, which are passed in as
// their common RibbonInfo.
std::string describe(const RibbonInfo& r)
{
    std::ostringstream o;
    o << "description=" << r.description << "\nzone=" << r.zone << "\ntype=" << r.type
      << "\ncapacity=" << r.capacity << "\nremaining=" << r.remaining << "\nprogress=" << r.progress
      << "\nproductCode=" << r.productCode << "\nbatchNumber=" << r.batchNumber << "\nbuildAt=" << r.buildAt
      << "\nserialNumber=" << r.serialNumber << "\ninternalCode=" << r.internalCode << "\n";
    return o.str();
}

// Prints the counters as they are, including negative ones, so a lost sign shows up in the
// comparison.
std::string describe(const CleaningInfo& c)
{
    std::ostringstream o;
    o << "totalCardCount=" << c.totalCardCount << "\ncardCount=" << c.cardCount
      << "\ncardCountBeforeWarning=" << c.cardCountBeforeWarning
      << "\ncardCountBeforeWarrantyLost=" << c.cardCountBeforeWarrantyLost
      << "\ncardCountAtLastCleaning=" << c.cardCountAtLastCleaning
      << "\nregularCleaningCount=" << c.regularCleaningCount
      << "\nadvancedCleaningCount=" << c.advancedCleaningCount
      << "\nprintHeadUnderWarranty=" << c.printHeadUnderWarranty
      << "\nwarningThreshold=" << c.warningThreshold << "\nwarrantyLostThreshold=" << c.warrantyLostThreshold
      << "\n";
    return o.str();
}

// A record with every cached field set, the numbers at the edges of their
// types (an unsigned value above INT_MAX, negative counters).
PrinterInfo samplePrinter()
{
    PrinterInfo i;
    i.model = NUVARA_MODEL_CORVEL_2;
    // The largest 32-bit unsigned value; read as a signed int it would not come back.
    i.modelId = 4294967295u;
    i.firmwareVersion = "F1.2.3 rev 7";
    i.serialNumber = "A1B2C3";
    i.printHeadKitNumber = "KIT 0042";
    i.hasFlip = true;
    i.hasEthernet = true;
    i.hasWifi = false;
    i.hasLaminator = false;
    i.hasLaminator2 = false;
    i.hasMagEnc = true;
    i.hasJisMagEnc = false;
    i.hasContactEnc = true;
    i.hasContactLessEnc = false;
    i.hasLcd = true;
    i.hasLisquel = false;
    i.hasLock = true;
    i.hasScanner = false;
    i.isRetransfer = false;
    // This and the two values below are stored as plain decimal numbers.
    i.insertionCaps = 39;
    i.ejectionCaps = 9;
    i.rejectionCaps = 9;
    i.lcdFwVersion = "L2.0";
    i.lcdGraphVersion = "G7";
    // The two escaped bytes are one UTF-8 letter, so text outside ASCII has to pass through
    // unchanged.
    i.zone = "Zone \xc3\xa9";
    i.scannerFwVersion = "S 1.0.4";
    return i;
}

// The exact file for samplePrinter(): a line with the key, a line with the value, sorted by key.
// Flags are 1 or 0 and the model is its enum number. The order of the keys is part of the
// comparison, so a new key must be put in its sorted place. The keys name, type, mark and
// hasRewrite are absent because they are not cached.
const char* const kSamplePrinterFile = "ejectionCaps\n9\n"
                                       "firmwareVersion\nF1.2.3 rev 7\n"
                                       "hasContactEnc\n1\n"
                                       "hasContactLessEnc\n0\n"
                                       "hasEthernet\n1\n"
                                       "hasFlip\n1\n"
                                       "hasJisMagEnc\n0\n"
                                       "hasLaminator\n0\n"
                                       "hasLaminator2\n0\n"
                                       "hasLcd\n1\n"
                                       "hasLisquel\n0\n"
                                       "hasLock\n1\n"
                                       "hasMagEnc\n1\n"
                                       "hasScanner\n0\n"
                                       "hasWifi\n0\n"
                                       "insertionCaps\n39\n"
                                       "isRetransfer\n0\n"
                                       "lcdFwVersion\nL2.0\n"
                                       "lcdGraphVersion\nG7\n"
                                       "model\n35\n"
                                       "modelId\n4294967295\n"
                                       "printHeadKitNumber\nKIT 0042\n"
                                       "rejectionCaps\n9\n"
                                       "scannerFwVersion\nS 1.0.4\n"
                                       "serialNumber\nA1B2C3\n"
                                       "zone\nZone \xc3\xa9\n";

// Fills every field, with numbers that need the full range and the sign of their types.
ColorRibbonInfo sampleRibbon()
{
    ColorRibbonInfo r;
    r.description = "YMCKO 300";
    r.zone = "EU";
    r.type = 0; // a real catalogue type, not "unknown"
    r.capacity = INT_MAX;
    r.remaining = -5;
    // INT_MIN has no positive counterpart in int, so a reader that parses the digits first and
    // negates afterwards would fail on it.
    r.progress = INT_MIN;
    r.productCode = "R5F008";
    // Above INT_MAX, so it survives only if it is handled as unsigned both ways.
    r.batchNumber = 3000000000u;
    r.buildAt = "2023-11-14T22:13:20 GMT";
    r.serialNumber = "RS-77";
    r.internalCode = "M3-9";
    return r;
}

// The text for sampleRibbon(). A type of 0 is written out like any other number; only empty text
// is left out.
const char* const kSampleRibbonFile = "batchNumber\n3000000000\n"
                                      "buildAt\n2023-11-14T22:13:20 GMT\n"
                                      "capacity\n2147483647\n"
                                      "description\nYMCKO 300\n"
                                      "internalCode\nM3-9\n"
                                      "productCode\nR5F008\n"
                                      "progress\n-2147483648\n"
                                      "remaining\n-5\n"
                                      "serialNumber\nRS-77\n"
                                      "type\n0\n"
                                      "zone\nEU\n";

// Leaves zone, productCode, buildAt and serialNumber empty, so its file shows which keys
// disappear.
RetransferFilmInfo sampleFilm()
{
    RetransferFilmInfo f;
    f.description = "Film 500";
    f.type = 12;
    f.capacity = 500;
    f.remaining = 120;
    f.progress = 3;
    f.batchNumber = 17;
    f.internalCode = "F-1";
    return f;
}

// Seven keys only: the four empty texts of sampleFilm() have no line here, while all numbers do.
const char* const kSampleFilmFile = "batchNumber\n17\n"
                                    "capacity\n500\n"
                                    "description\nFilm 500\n"
                                    "internalCode\nF-1\n"
                                    "progress\n3\n"
                                    "remaining\n120\n"
                                    "type\n12\n";

// The numbers agree with each other: 123456 - 123706 is -250, and the thresholds of 1000 and 5000
// less 250 give 750 and 4750. The cache is expected to store them as they are, the negative count
// included.
CleaningInfo sampleCleaning()
{
    CleaningInfo c;
    c.totalCardCount = 123456;
    c.cardCount = -250;
    c.cardCountBeforeWarning = 750;
    c.cardCountBeforeWarrantyLost = 4750;
    c.cardCountAtLastCleaning = 123706;
    c.regularCleaningCount = 12;
    c.advancedCleaningCount = 3;
    c.printHeadUnderWarranty = true;
    c.warningThreshold = 1000;
    c.warrantyLostThreshold = 5000;
    return c;
}

// All ten fields are present, since numbers and flags are written whatever their value.
const char* const kSampleCleaningFile = "advancedCleaningCount\n3\n"
                                        "cardCount\n-250\n"
                                        "cardCountAtLastCleaning\n123706\n"
                                        "cardCountBeforeWarning\n750\n"
                                        "cardCountBeforeWarrantyLost\n4750\n"
                                        "printHeadUnderWarranty\n1\n"
                                        "regularCleaningCount\n12\n"
                                        "totalCardCount\n123456\n"
                                        "warningThreshold\n1000\n"
                                        "warrantyLostThreshold\n5000\n";

// A private NUVARA_ROOT with the maker's brand root. Each test starts with
// printer folders no buffer of this process has seen.
class InfoCacheTest : public ::testing::Test
{
protected:
    // Contains spaces, so the folder name has to be usable with them.
    static constexpr const char* kPrinter = "Card Printer 1";

    // The cache file as the printer's folder under /etc/printers holds it.
    std::string filePath(const std::string& printer, const std::string& file) const
    {
        // real() gives the place of the path inside the private root, so the test looks at the
        // same file that Cache reaches as /etc/printers.
        return root_.real("/etc/printers/") + printer + "/" + file;
    }

    // A cache file written by hand (or by another program) before this
    // process touches it.
    void handWrite(const std::string& printer, const std::string& file, const std::string& text)
    {
        // Asking for the printer's folder comes first, because the file is written into it. An
        // empty answer would mean that the printer has no folder.
        ASSERT_NE(nuvara::NuvConfigurationFolder::getPrinterFolder(printer, Brand::KVD), "");
        writeFile(filePath(printer, file), text);
    }

    // Built before each test body and destroyed after it, so no test finds the files of another.
    nuvtest::TestRoot root_{"nuvinfo"};
};

TEST_F(InfoCacheTest, RecordsWrittenByOneProcessReadBackInAnother)
{
    // The writer is a child process, so this process meets the files with
    // fresh buffers, as a later program would.
    const pid_t child = fork();
    // A negative result means that no child exists, and the checks further down would have nothing
    // to wait for.
    ASSERT_GE(child, 0);
    if (child == 0) {
        Cache cache(kPrinter, Brand::KVD);
        PrinterInfo printer = samplePrinter();
        // Switched on here only. The files and the records read back must match samples without
        // it, which shows that it is not stored.
        printer.hasRewrite = true;
        const bool ok = cache.set(printer) && cache.set(sampleRibbon()) && cache.set(sampleFilm()) &&
                        cache.set(sampleCleaning());
        // _exit() ends the child without running exit handlers or the rest of the test program, so
        // the child reports nothing itself. Its result travels in the exit status: 0 if all four
        // sets succeeded.
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // WEXITSTATUS has a meaning only after a normal exit, so a child killed by a signal has to be
    // ruled out first.
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "a set failed in the writer";

    // The raw text is checked before any get, so a mistake made equally in writing and reading
    // cannot cancel itself out.
    EXPECT_EQ(readFile(filePath(kPrinter, "PrinterInfos")), kSamplePrinterFile);
    EXPECT_EQ(readFile(filePath(kPrinter, "RibbonInfos")), kSampleRibbonFile);
    EXPECT_EQ(readFile(filePath(kPrinter, "ClearRibbonInfos")), kSampleFilmFile);
    EXPECT_EQ(readFile(filePath(kPrinter, "CleaningInfos")), kSampleCleaningFile);

    const Cache cache(kPrinter, Brand::KVD);
    PrinterInfo printer;
    ASSERT_TRUE(cache.get(&printer));
    // The expected value is built afresh and not taken from the child, whose memory this process
    // does not share.
    EXPECT_EQ(describe(printer), describe(samplePrinter()));
    ColorRibbonInfo ribbon;
    ASSERT_TRUE(cache.get(&ribbon));
    EXPECT_EQ(describe(ribbon), describe(sampleRibbon()));
    RetransferFilmInfo film;
    ASSERT_TRUE(cache.get(&film));
    EXPECT_EQ(describe(film), describe(sampleFilm()));
    CleaningInfo cleaning;
    ASSERT_TRUE(cache.get(&cleaning));
    EXPECT_EQ(describe(cleaning), describe(sampleCleaning()));
}

TEST_F(InfoCacheTest, EmptyCacheAnswersNothingAndLeavesRecordsAlone)
{
    const Cache cache(kPrinter, Brand::KVD);
    // Filled beforehand so that a get which fails but clears or half fills the record is caught
    // below.
    PrinterInfo printer = samplePrinter();
    ColorRibbonInfo ribbon = sampleRibbon();
    RetransferFilmInfo film = sampleFilm();
    CleaningInfo cleaning = sampleCleaning();
    EXPECT_FALSE(cache.get(&printer));
    EXPECT_FALSE(cache.get(&ribbon));
    EXPECT_FALSE(cache.get(&film));
    EXPECT_FALSE(cache.get(&cleaning));
    EXPECT_EQ(describe(printer), describe(samplePrinter()));
    EXPECT_EQ(describe(ribbon), describe(sampleRibbon()));
    EXPECT_EQ(describe(film), describe(sampleFilm()));
    EXPECT_EQ(describe(cleaning), describe(sampleCleaning()));

    // The reads left the files there, empty, for the writers to come.
    for (const char* file : {"PrinterInfos", "RibbonInfos", "ClearRibbonInfos", "CleaningInfos"}) {
        EXPECT_TRUE(fs::is_regular_file(filePath(kPrinter, file))) << file;
        EXPECT_EQ(readFile(filePath(kPrinter, file)), "") << file;
    }
    // A file whose lines make no pair counts as empty too.
    handWrite("Other", "PrinterInfos", "lonely line\n");
    EXPECT_FALSE(Cache("Other", Brand::KVD).get(&printer));
    // A null record is refused, not dereferenced. The cast selects the overload.
    EXPECT_FALSE(cache.get(static_cast<PrinterInfo*>(nullptr)));
}

TEST_F(InfoCacheTest, EmptyTextIsNotWrittenAndReadsBackEmpty)
{
    Cache cache(kPrinter, Brand::KVD);
    // Stores the key first, so the second set has to remove it and not merely skip it.
    ASSERT_TRUE(cache.set(samplePrinter()));
    PrinterInfo withoutLcd = samplePrinter();
    withoutLcd.lcdFwVersion.clear();
    ASSERT_TRUE(cache.set(withoutLcd));
    // The key itself must be gone. Written with an empty value it would leave a blank line in the
    // file.
    EXPECT_EQ(readFile(filePath(kPrinter, "PrinterInfos")).find("lcdFwVersion"), std::string::npos);

    PrinterInfo read;
    // Preset to show that a missing key overwrites the field with empty text and does not leave
    // the old value.
    read.lcdFwVersion = "left over";
    ASSERT_TRUE(cache.get(&read));
    EXPECT_EQ(read.lcdFwVersion, "");
    EXPECT_EQ(read.lcdGraphVersion, "G7");
}

TEST_F(InfoCacheTest, OnlyTheTextOneIsTrue)
{
    struct Case
    {
        const char* stored;
        bool expected;
    };
    const Case cases[] = {
        {"1", true},   {"0", false}, {"true", false}, {"01", false},
        {"1 ", false}, {"2", false}, {"yes", false},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A separate printer for each case gives each a file that no buffer in memory has seen.
        const std::string printer = "bool-" + std::to_string(n++);
        handWrite(printer, "CleaningInfos", std::string("printHeadUnderWarranty\n") + c.stored + "\n");
        handWrite(printer, "PrinterInfos", std::string("hasScanner\n") + c.stored + "\n");
        CleaningInfo cleaning;
        // Starts with the opposite of the expected answer, so a get that leaves the field alone
        // fails in either direction.
        cleaning.printHeadUnderWarranty = !c.expected;
        PrinterInfo info;
        info.hasScanner = !c.expected;
        const Cache cache(printer, Brand::KVD);
        ASSERT_TRUE(cache.get(&cleaning)) << c.stored;
        ASSERT_TRUE(cache.get(&info)) << c.stored;
        EXPECT_EQ(cleaning.printHeadUnderWarranty, c.expected) << '"' << c.stored << '"';
        EXPECT_EQ(info.hasScanner, c.expected) << '"' << c.stored << '"';
    }
}

// The same stored text is read once as a signed and once as an unsigned field. Leading blanks and
// a sign are accepted, reading stops at the first character that is no digit, text without digits
// gives 0, and values outside the range stop at its edge. So "  12abc" gives 12 in both, while
// "-7" gives -7 as int and 0 as unsigned.
TEST_F(InfoCacheTest, NumbersReadByTheAtoiRuleWithinTheirFieldRange)
{
    struct Case
    {
        const char* stored;
        int asInt;                // cardCount
        std::uint32_t asUnsigned; // batchNumber
    };
    const Case cases[] = {
        {"42", 42, 42u},
        {"-7", -7, 0u},
        {"+5", 5, 5u},
        {"  12abc", 12, 12u},
        {"abc", 0, 0u},
        {"-", 0, 0u},
        {"2147483648", INT_MAX, 2147483648u},
        {"4294967295", INT_MAX, 4294967295u},
        {"4294967296", INT_MAX, 4294967295u},
        {"-2147483649", INT_MIN, 0u},
        {"99999999999999999999999999999999999999", INT_MAX, 4294967295u},
        {"-99999999999999999999999999999999999999", INT_MIN, 0u},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string printer = "number-" + std::to_string(n++);
        handWrite(printer, "CleaningInfos", std::string("cardCount\n") + c.stored + "\n");
        handWrite(printer, "RibbonInfos", std::string("batchNumber\n") + c.stored + "\n");
        const Cache cache(printer, Brand::KVD);
        CleaningInfo cleaning;
        ColorRibbonInfo ribbon;
        ASSERT_TRUE(cache.get(&cleaning)) << c.stored;
        ASSERT_TRUE(cache.get(&ribbon)) << c.stored;
        EXPECT_EQ(cleaning.cardCount, c.asInt) << '"' << c.stored << '"';
        EXPECT_EQ(ribbon.batchNumber, c.asUnsigned) << '"' << c.stored << '"';
    }
}

TEST_F(InfoCacheTest, MissingKeysReadAsEmptyZeroOrUnknownRibbon)
{
    handWrite(kPrinter, "RibbonInfos", "description\nYMC\n");
    // Here the type is stored as 0 and must stay 0. Without the key a ribbon's type reads as -1,
    // so the two cases remain distinct.
    handWrite(kPrinter, "ClearRibbonInfos", "type\n0\n");
    handWrite(kPrinter, "CleaningInfos", "totalCardCount\n10\n");
    handWrite(kPrinter, "PrinterInfos", "serialNumber\nSN9\n");
    const Cache cache(kPrinter, Brand::KVD);

    // Begins with a full record, so each key missing from the file has to reset its field
    // actively.
    ColorRibbonInfo ribbon = sampleRibbon();
    ASSERT_TRUE(cache.get(&ribbon));
    // The default record plus the one stored text is the expected result, which ties the values
    // for missing keys to the defaults of the type.
    ColorRibbonInfo expectedRibbon;
    expectedRibbon.description = "YMC";
    EXPECT_EQ(describe(ribbon), describe(expectedRibbon)) << "type must be -1 without its key";

    RetransferFilmInfo film = sampleFilm();
    ASSERT_TRUE(cache.get(&film));
    EXPECT_EQ(film.type, 0);

    CleaningInfo cleaning = sampleCleaning();
    ASSERT_TRUE(cache.get(&cleaning));
    CleaningInfo expectedCleaning;
    expectedCleaning.totalCardCount = 10;
    EXPECT_EQ(describe(cleaning), describe(expectedCleaning));

    // Fields that the cache does not keep stay as the caller had them.
    PrinterInfo printer = samplePrinter();
    // These three are set by the caller and have no key in the file, so they must come through the
    // get unchanged, while the cached fields around them are reset.
    printer.name = "usb-name";
    printer.type = 1;
    printer.mark = NUVARA_MARK_NUVARA;
    ASSERT_TRUE(cache.get(&printer));
    PrinterInfo expectedPrinter;
    expectedPrinter.name = "usb-name";
    expectedPrinter.type = 1;
    expectedPrinter.mark = NUVARA_MARK_NUVARA;
    expectedPrinter.serialNumber = "SN9";
    EXPECT_EQ(describe(printer), describe(expectedPrinter));
}

TEST_F(InfoCacheTest, GarbageLinesHugeValuesAndForeignKeys)
{
    // 1 MiB in a single line, far beyond any fixed line buffer.
    const std::string hugeText(1 << 20, 'v');
    // A stray line followed by a blank one pairs with the blank and drops
    // out; a last line without its line feed is discarded.
    handWrite(kPrinter, "PrinterInfos",
              "serialNumber\nSN-1\n"
              "### not a key/value pair ###\n\n"
              "firmwareVersion\n" +
                  hugeText +
                  "\n"
                  "modelId\n" +
                  std::string(200, '9') +
                  "\n"
                  "futureKey\nkept\n"
                  "zone\nEU\n"
                  "hasLcd\n1");
    Cache cache(kPrinter, Brand::KVD);
    PrinterInfo read;
    ASSERT_TRUE(cache.get(&read));
    EXPECT_EQ(read.serialNumber, "SN-1");
    EXPECT_EQ(read.firmwareVersion, hugeText);
    // 200 nines stop at the largest 32-bit value.
    EXPECT_EQ(read.modelId, 4294967295u);
    EXPECT_EQ(read.zone, "EU");
    // The file ends in "1" without a line feed, so the value is dropped and the flag reads as
    // missing.
    EXPECT_FALSE(read.hasLcd);
    // A model without a key becomes the invalid model and not whichever model has the number 0.
    EXPECT_EQ(read.model, NUVARA_MODEL_INVALIDMODEL);

    // A set lays the record over the file's pairs: unknown keys survive.
    ASSERT_TRUE(cache.set(samplePrinter()));
    const std::string text = readFile(filePath(kPrinter, "PrinterInfos"));
    EXPECT_NE(text.find("futureKey\nkept\n"), std::string::npos);
    // The stray pair had already been dropped on reading, so the rewritten file no longer contains
    // it.
    EXPECT_EQ(text.find("###"), std::string::npos);
    EXPECT_EQ(text.find(hugeText), std::string::npos);
}

TEST_F(InfoCacheTest, TextWithALineFeedIsLeftOutAndTheSetReportsIt)
{
    Cache cache(kPrinter, Brand::KVD);
    ASSERT_TRUE(cache.set(samplePrinter()));
    PrinterInfo odd = samplePrinter();
    // Written as it stands, this would make three lines, and the reader would see firmwareVersion
    // as F2 followed by a forged pair that sets hasLock to 0.
    odd.firmwareVersion = "F2\nhasLock\n0";
    odd.serialNumber = "NEW-SN";
    // False does not mean that nothing was written here: the other fields are stored, and only the
    // text with the line feed is missing.
    EXPECT_FALSE(cache.set(odd));

    // Neither the old version nor a shifted file: the key is gone, the rest
    // of the record is stored.
    const std::string text = readFile(filePath(kPrinter, "PrinterInfos"));
    EXPECT_EQ(text.find("firmwareVersion"), std::string::npos);
    EXPECT_NE(text.find("serialNumber\nNEW-SN\n"), std::string::npos);
    // The sample's own value, so the 0 inside the odd text did not reach the file.
    EXPECT_NE(text.find("hasLock\n1\n"), std::string::npos);
    PrinterInfo read;
    ASSERT_TRUE(cache.get(&read));
    // The earlier version is not kept either, as it would no longer belong to this record.
    EXPECT_EQ(read.firmwareVersion, "");
    EXPECT_EQ(read.serialNumber, "NEW-SN");
    EXPECT_TRUE(read.hasLock);
}

TEST_F(InfoCacheTest, ClearingARibbonEmptiesOnlyItsOwnFile)
{
    Cache cache(kPrinter, Brand::KVD);
    ASSERT_TRUE(cache.set(samplePrinter()));
    ASSERT_TRUE(cache.set(sampleRibbon()));
    ASSERT_TRUE(cache.set(sampleFilm()));
    ASSERT_TRUE(cache.set(sampleCleaning()));

    // The record type selects the file. The file stays in place and becomes empty, which get
    // treats as no record.
    ASSERT_TRUE(cache.clear<ColorRibbonInfo>());
    EXPECT_EQ(readFile(filePath(kPrinter, "RibbonInfos")), "");
    ColorRibbonInfo ribbon;
    ribbon.description = "as it was";
    EXPECT_FALSE(cache.get(&ribbon));
    EXPECT_EQ(ribbon.description, "as it was");
    // Still the default of a new ribbon record, since the failed get did not touch it.
    EXPECT_EQ(ribbon.type, -1);

    // The other three files are compared byte for byte, so clearing one must not even rewrite them
    // in another form.
    EXPECT_EQ(readFile(filePath(kPrinter, "PrinterInfos")), kSamplePrinterFile);
    EXPECT_EQ(readFile(filePath(kPrinter, "ClearRibbonInfos")), kSampleFilmFile);
    EXPECT_EQ(readFile(filePath(kPrinter, "CleaningInfos")), kSampleCleaningFile);
    PrinterInfo printer;
    CleaningInfo cleaning;
    RetransferFilmInfo film;
    EXPECT_TRUE(cache.get(&printer));
    EXPECT_TRUE(cache.get(&cleaning));
    ASSERT_TRUE(cache.get(&film));
    EXPECT_EQ(describe(film), describe(sampleFilm()));

    ASSERT_TRUE(cache.clear<RetransferFilmInfo>());
    EXPECT_EQ(readFile(filePath(kPrinter, "ClearRibbonInfos")), "");
    EXPECT_FALSE(cache.get(&film));

    // Clears by the file's enum value, the form used here for a record that is not a ribbon.
    ASSERT_TRUE(cache._clear(Cache::CLEANING_INFO));
    EXPECT_EQ(readFile(filePath(kPrinter, "CleaningInfos")), "");
    EXPECT_FALSE(cache.get(&cleaning));
    EXPECT_EQ(readFile(filePath(kPrinter, "PrinterInfos")), kSamplePrinterFile);
}

TEST_F(InfoCacheTest, ReadWithinASecondOfAnotherProgramsEditUsesMemory)
{
    // Declared first, so that the time used by the cache stands still from the first set on and a
    // slow machine cannot let the second run out.
    nuvtest::ManualClock clock; // the second the file's copy in memory is used
    Cache cache(kPrinter, Brand::KVD);
    PrinterInfo mine = samplePrinter();
    mine.firmwareVersion = "MINE";
    ASSERT_TRUE(cache.set(mine));
    // Goes past the cache straight to the disk, as another program would.
    writeFile(filePath(kPrinter, "PrinterInfos"), "firmwareVersion\nTHEIRS\n");

    PrinterInfo read;
    ASSERT_TRUE(cache.get(&read));
    EXPECT_EQ(read.firmwareVersion, "MINE");
    // Present only in the copy in memory: the edited file has no serial number, so the whole
    // record came from memory.
    EXPECT_EQ(read.serialNumber, "A1B2C3");

    // Past the second the file is read again.
    clock.advance(std::chrono::milliseconds(1100));
    PrinterInfo later;
    ASSERT_TRUE(cache.get(&later));
    EXPECT_EQ(later.firmwareVersion, "THEIRS");
    // The record is replaced as a whole by what the file says; nothing of the older copy is mixed
    // in.
    EXPECT_EQ(later.serialNumber, "");
}

// Connection addresses, a brand whose root is not installed and a default-constructed cache have
// no folder to keep files in. Each set, get and clear must then answer false and leave the
// caller's record as it was, without creating anything.
TEST_F(InfoCacheTest, PrintersWithoutAConfigurationFolderFailEveryCall)
{
    struct Case
    {
        const char* printer;
        Brand brand;
    };
    const Case cases[] = {
        {"usb://Nuvara/Corvel%202?serial=A1B2C3", Brand::KVD},
        {"socket://127.0.0.1:9100?type=nuvara", Brand::KVD},
        {"", Brand::KVD},
        {"Card Printer 1", Brand::HLMS}, // brand root /opt/holma is not installed
    };
    std::vector<Cache> caches;
    for (const Case& c : cases) {
        caches.emplace_back(c.printer, c.brand);
    }
    // A cache made without printer or brand joins the list and has to behave the same.
    caches.emplace_back();
    for (Cache& cache : caches) {
        EXPECT_FALSE(cache.set(samplePrinter()));
        EXPECT_FALSE(cache.set(sampleRibbon()));
        EXPECT_FALSE(cache.set(sampleFilm()));
        EXPECT_FALSE(cache.set(sampleCleaning()));
        // Full samples again, so that a failing get which resets its output would show.
        PrinterInfo printer = samplePrinter();
        ColorRibbonInfo ribbon = sampleRibbon();
        RetransferFilmInfo film = sampleFilm();
        CleaningInfo cleaning = sampleCleaning();
        EXPECT_FALSE(cache.get(&printer));
        EXPECT_FALSE(cache.get(&ribbon));
        EXPECT_FALSE(cache.get(&film));
        EXPECT_FALSE(cache.get(&cleaning));
        EXPECT_EQ(describe(printer), describe(samplePrinter()));
        EXPECT_EQ(describe(ribbon), describe(sampleRibbon()));
        EXPECT_EQ(describe(film), describe(sampleFilm()));
        EXPECT_EQ(describe(cleaning), describe(sampleCleaning()));
        EXPECT_FALSE(cache.clear<ColorRibbonInfo>());
        EXPECT_FALSE(cache.clear<RetransferFilmInfo>());
        EXPECT_FALSE(cache._clear(Cache::PRINTER_INFO));
    }
    // Nothing was created for any of them.
    EXPECT_TRUE(fs::is_empty(root_.real("/etc/printers")));
}

TEST_F(InfoCacheTest, RewriteFlagIsNeitherStoredNorRead)
{
    Cache cache(kPrinter, Brand::KVD);
    PrinterInfo withRewrite = samplePrinter();
    withRewrite.hasRewrite = true;
    ASSERT_TRUE(cache.set(withRewrite));
    // Equal to the file of the sample without the flag, so the flag leaves no trace on disk.
    EXPECT_EQ(readFile(filePath(kPrinter, "PrinterInfos")), kSamplePrinterFile);

    PrinterInfo fresh;
    ASSERT_TRUE(cache.get(&fresh));
    // Read twice with opposite starting values: false stays false here and true stays true below,
    // so get leaves the field alone.
    EXPECT_FALSE(fresh.hasRewrite);
    PrinterInfo filled;
    filled.hasRewrite = true;
    ASSERT_TRUE(cache.get(&filled));
    EXPECT_TRUE(filled.hasRewrite);
}

// The records one writer thread stores: every field follows from the seed,
// so a record put together from two writes is seen at once.
PrinterInfo printerFor(int seed)
{
    // For seed 3002 the model is 3002 % 53 = 34, the serial number "sn-3002", hasWifi true and
    // insertionCaps 21014. modelId holds the seed itself, from which a reader can rebuild the
    // whole record and compare.
    PrinterInfo i = samplePrinter();
    const std::string s = std::to_string(seed);
    i.modelId = static_cast<std::uint32_t>(seed);
    i.model = static_cast<nuvara_model_e>(seed % 53);
    i.firmwareVersion = "fw-" + s;
    i.serialNumber = "sn-" + s;
    i.zone = "z" + s;
    // Empty for every third seed, so this key comes and goes in the file while other threads read.
    i.scannerFwVersion = seed % 3 == 0 ? "" : "scan-" + s;
    i.hasWifi = seed % 2 == 0;
    i.insertionCaps = static_cast<std::uint32_t>(seed * 7);
    return i;
}

ColorRibbonInfo ribbonFor(int seed)
{
    // The seed is kept in remaining, as the printer record keeps it in modelId. Seed 3002 gives
    // type 2 and an empty description, seed 3003 type 3 and "odd".
    ColorRibbonInfo r = sampleRibbon();
    r.type = seed % 15;
    r.remaining = seed;
    r.serialNumber = "r-" + std::to_string(seed);
    r.description = seed % 2 ? "odd" : "";
    return r;
}

TEST_F(InfoCacheTest, ManyThreadsReadAndWriteOnePrintersCache)
{
    constexpr int kThreads = 8;
    constexpr int kRounds = 25;
    // Both counters are shared by all eight threads and are therefore atomic; they are judged
    // after the threads have finished.
    std::atomic<int> failures{0};
    std::atomic<int> torn{0};

    nuvtest::runConcurrently(kThreads, [&](int t) {
        for (int round = 0; round < kRounds; ++round) {
            // Thread t uses 1 + 1000 * t up to 25 + 1000 * t, so no two threads ever store the
            // same seed.
            const int seed = 1 + t * 1000 + round;
            // A cache made for each call, as the connections do.
            if (!Cache(kPrinter, Brand::KVD).set(printerFor(seed))) {
                ++failures;
            }
            PrinterInfo printer;
            // This must succeed even under load: the thread has just stored a record, and nobody
            // clears the printer file. Whose record comes back is open, as long as it is whole.
            if (!Cache(kPrinter, Brand::KVD).get(&printer)) {
                ++failures;
            } else if (describe(printer) != describe(printerFor(static_cast<int>(printer.modelId)))) {
                ++torn;
            }

            // Half the threads replace the ribbon, the others drop it.
            Cache cache(kPrinter, Brand::KVD);
            // Odd threads store and even ones clear, so set and clear of the same file keep
            // meeting each other.
            const bool stored = t % 2 ? cache.set(ribbonFor(seed)) : cache.clear<ColorRibbonInfo>();
            if (!stored) {
                ++failures;
            }
            ColorRibbonInfo ribbon;
            // False is a valid answer here, because another thread may just have cleared the
            // ribbon. Only a record that is returned has to be whole.
            if (cache.get(&ribbon)) {
                if (describe(ribbon) != describe(ribbonFor(ribbon.remaining))) {
                    ++torn;
                }
            }
        }
    });

    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(torn.load(), 0);
    // What is left on disk is one whole record of one of the writers.
    PrinterInfo last;
    ASSERT_TRUE(Cache(kPrinter, Brand::KVD).get(&last));
    EXPECT_EQ(describe(last), describe(printerFor(static_cast<int>(last.modelId))));
    // Copies the text to a printer name not used before. Reading it there has to go to the disk,
    // so the comparison shows that the file itself, and not just the copy in memory, holds the
    // last record.
    handWrite("Copy", "PrinterInfos", readFile(filePath(kPrinter, "PrinterInfos")));
    PrinterInfo fromDisk;
    ASSERT_TRUE(Cache("Copy", Brand::KVD).get(&fromDisk));
    EXPECT_EQ(describe(fromDisk), describe(last));
}

} // namespace
