/*
 * Checks the driver's log: how its switch is read from text and from driver.conf, how a line is
 * laid out, and when bundles, options and page headers are dumped. Output is caught by capturing
 * standard error around the calls. NuvLog keeps its switch and tag in static members shared by the
 * tests, so a test that prints sets them first, directly or through LogOn.
 */
#include "DriverTestSupport.h"

#include "alloc/Allocator.h"
#include "bundle/Bundle.h"
#include "log/NuvLog.h"

#include "nuvtest/TestRoot.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace {

TEST(FilterLog, LogConfigRows)
{
    struct Row
    {
        const char* name;
        std::string text;
        bool raster;
        bool monitor;
    };
    // KVDDRVK switches the raster log and KVDLM the monitor log. A line that cannot be parsed,
    // even a comment or an unknown key after a valid switch, leaves both off. Values are judged as
    // zero or not zero: twenty nines count as on although they exceed 32 bits, and a long run of
    // zeros stays off. A 2 after an earlier 0 still switches the log on.
    const std::vector<Row> rows = {
        {"the service's two lines", "KVDDRVK=1\nKVDLM=0\n", true, false},
        {"spaces and tabs anywhere", " KVDDRVK = 1 \n\t\nKVDLM =\t0\n", true, false},
        {"comment after the switch", "KVDDRVK=1\n# a comment\n", false, false},
        {"a letter after the digit", "KVDDRVK=1a\n", false, false},
        {"only the monitor", "KVDLM=1\n", false, true},
        {"0 then 2", "KVDDRVK=0\nKVDDRVK=2\n", true, false},
        {"empty value counts as 0", "KVDDRVK=\n", false, false},
        {"no equals sign", "KVDDRVK\n", false, false},
        {"unknown key first", "OTHER=1\nKVDDRVK=1\n", false, false},
        {"unknown key after", "KVDDRVK=1\nOTHER=1\n", false, false},
        {"beyond 32 bits", "KVDDRVK=99999999999999999999\n", true, false},
        {"many zeros", "KVDDRVK=0000000000000000000000\n", false, false},
        {"negative", "KVDDRVK=-1\n", false, false},
        {"carriage returns", "KVDDRVK=1\r\nKVDLM=1\r\n", true, true},
        {"empty file", "", false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The same text is parsed once for each tag, so a row also shows that one switch does not
        // leak into the other.
        EXPECT_EQ(parseLogConfig(row.text, TAG_RASTER), row.raster);
        EXPECT_EQ(parseLogConfig(row.text, TAG_MONITOR), row.monitor);
    }
}

TEST(FilterLog, LogConfigReadsDriverConfUnderTheRoot)
{
    nuvtest::TestRoot root("nuvdriver-log");
    // No driver.conf has been written yet, and a missing file must read as off.
    EXPECT_FALSE(getLogConfig(TAG_RASTER));
    nuvdrivertest::writeFile(root.real("/etc/printers/driver.conf"), "KVDDRVK=1\nKVDLM=0\n");
    EXPECT_TRUE(getLogConfig(TAG_RASTER));
    EXPECT_FALSE(getLogConfig(TAG_MONITOR));
}

TEST(FilterLog, LinesCarryPrefixAndTagOnlyWhenOn)
{
    // Set here because an earlier test in the same process may have left the log on.
    NuvLog::log_enabled = false;
    testing::internal::CaptureStderr();
    NuvLog::print(LOG_DEBUG_T, "hidden %d", 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    nuvdrivertest::LogOn on;
    // Prefixes are padded to nine characters, the length of "WARNING: ", so that the bracketed
    // tags line up after one more space.
    const std::vector<std::pair<LogType, std::string>> levels = {{LOG_DEBUG_T, "DEBUG:   "},
                                                                 {LOG_INFO_T, "INFO:    "},
                                                                 {LOG_WARNING_T, "WARNING: "},
                                                                 {LOG_ERROR_T, "ERROR:   "},
                                                                 {LOG_PAGE_T, "PAGE:    "}};
    for (const auto& [type, prefix] : levels) {
        testing::internal::CaptureStderr();
        NuvLog::print(type, "value %d", 7);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), prefix + " [NUVARA RASTER] value 7\n");
    }
    // LogOn does not restore the tag when it ends, but the next LogOn sets it back to raster.
    NuvLog::tag = TAG_MONITOR;
    testing::internal::CaptureStderr();
    NuvLog::print(LOG_INFO_T, "x");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "INFO:     [NUVARA MONITOR] x\n");
}

TEST(FilterLog, SaveBundleFileOnlyWhenTheDumpExists)
{
    nuvtest::TestRoot root("nuvdriver-dump", {"/var/spool/cups/tmp"});
    const std::string dump = root.real("/var/spool/cups/tmp/lmBundle.bdl");
    // The test does not release this buffer itself, as the bundle takes it as OWNED.
    unsigned char* buffer = driver::alloc::Allocator::alloc(13);
    // A whole bundle: length 13 and type 7 as little-endian words, then five payload bytes.
    const unsigned char bytes[13] = {13, 0, 0, 0, 7, 0, 0, 0, 1, 2, 3, 4, 5};
    std::memcpy(buffer, bytes, 13);
    driver::bundle::Bundle bundle(buffer, 13, driver::bundle::Bundle::OWNED);
    NuvLog::saveBundleFile(&bundle);
    EXPECT_FALSE(std::filesystem::exists(dump));
    // An empty file at this path is what turns dumping on. The first call must not create it, and
    // the null bundle below must add nothing, so exactly 13 bytes are expected.
    nuvdrivertest::writeFile(dump, "");
    NuvLog::saveBundleFile(&bundle);
    NuvLog::saveBundleFile(nullptr);
    EXPECT_EQ(nuvdrivertest::readFile(dump), std::string(reinterpret_cast<const char*>(bytes), 13));
}

TEST(FilterLog, DumpsListEveryOptionAndHeaderField)
{
    nuvdrivertest::LogOn on;
    cups_option_t* options = nullptr;
    int count = cupsParseOptions("GRibbonType=RC_YMCKO copies=2", 0, &options);
    cups_page_header2_t header = nuvdrivertest::rgbHeader(1016, 648);
    header.Duplex = CUPS_TRUE;
    testing::internal::CaptureStderr();
    NuvLog::printOptions(options, count);
    NuvLog::printPageHeader(&header);
    const std::string text = testing::internal::GetCapturedStderr();
    // Freed only after both dumps have been captured, since printOptions reads this array.
    cupsFreeOptions(count, options);
    EXPECT_NE(text.find("Name: GRibbonType, Value: RC_YMCKO"), std::string::npos);
    // Index 15 is the last of the header's cupsReal values, so finding it shows that the array is
    // listed to its end.
    EXPECT_NE(text.find("cups Real[15]"), std::string::npos);
    EXPECT_NE(text.find("header -> cupsWidth"), std::string::npos);
    EXPECT_NE(text.find(": 1016\n"), std::string::npos);
    EXPECT_NE(text.find("Duplex                          : true"), std::string::npos);
}

} // namespace
