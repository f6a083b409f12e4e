#include "DriverTestSupport.h"

#include "options/CupsSettingsReader.h"
#include "options/OptionsParser.h"

#include "nuvtest/TestRoot.h"

#include <gtest/gtest.h>

#include <memory>

using driver::options::CupsSettingsReader;
using driver::options::OptionsParser;
using driver::options::SettingsItems;

namespace {

// One job's sources: PPD defaults, the printer's settings file, job options.
class SettingsSources : public ::testing::Test
{
protected:
    nuvtest::TestRoot root_{"nuvdriver-settings"};
    char printer_[8] = "Queue1";
    cups_option_t* options_ = nullptr;
    int count_ = 0;
    ppd_file_t* ppd_ = nullptr;
    cups_page_header2_t header_ = nuvdrivertest::rgbHeader(1016, 648);

    void TearDown() override
    {
        cupsFreeOptions(count_, options_);
        if (ppd_ != nullptr) {
            ppdClose(ppd_);
        }
    }
    void ppd(const std::map<std::string, std::string>& defaults)
    {
        ppd_ = ppdOpenFile(nuvdrivertest::writePpd(root_.base() + "/test.ppd", defaults).c_str());
        ASSERT_NE(ppd_, nullptr);
    }
    void settingsFile(const std::string& text)
    {
        std::filesystem::create_directories(root_.real("/etc/printers/Queue1"));
        nuvdrivertest::writeFile(root_.real("/etc/printers/Queue1/PrintSettings.nuvopt"), text);
    }
    void job(const char* text) { count_ = cupsParseOptions(text, 0, &options_); }
    SettingsItems items() { return {options_, count_, ppd_, &header_, printer_}; }
    std::unique_ptr<CupsSettingsReader> reader()
    {
        auto r = std::make_unique<CupsSettingsReader>(items());
        r->init();
        return r;
    }
    static std::string buffer(CupsSettingsReader& r)
    {
        return std::string(reinterpret_cast<const char*>(r.getBuffer()),
                           static_cast<size_t>(r.getBufferSize()));
    }
    static std::string pair(const std::string& name, const std::string& value)
    {
        return name + std::string(1, '\0') + value + std::string(1, '\0');
    }
};

TEST_F(SettingsSources, ResolutionConversionPerDriverType)
{
    struct Case
    {
        const char* name;
        const char* file;
        const char* job;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"CORVEL 300dpi", "DriverType\nCORVEL\n", "", "DPI300"},
        {"TAVIK job 600dpi", "DriverType\nTAVIK\n", "Resolution=600dpi", "DPI600300"},
        {"JRVODUPLEX 1200dpi", "DriverType\nJRVODUPLEX\n", "Resolution=1200dpi", "DPI1200300"},
        {"HOLMA100 300dpi", "DriverType\nHOLMA100\n", "", "DPI300260"},
        {"BRISCA 600dpi", "DriverType\nBRISCA\n", "Resolution=600dpi", "DPI600"},
        {"MONTARO keeps 300dpi", "DriverType\nMONTARO\n", "", "300dpi"},
        {"KIVRA 300dpi", "DriverType\nKIVRA\n", "", "DPI300"},
        {"unknown type keeps it", "DriverType\nOTHER\n", "", "300dpi"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        options_ = nullptr;
        count_ = 0;
        ppd_ = nullptr;
        ppd({{"Resolution", "300dpi"}});
        settingsFile(c.file);
        job(c.job);
        auto r = reader();
        EXPECT_NE(buffer(*r).find(pair("Resolution", c.expected)), std::string::npos) << buffer(*r);
    }
}

TEST_F(SettingsSources, BufferOfTheCorvelSettings)
{
    ppd({{"Resolution", "300dpi"}});
    settingsFile("DriverType\nCORVEL\n");
    auto r = reader();
    EXPECT_EQ(buffer(*r), pair("DriverType", "CORVEL") + pair("Resolution", "DPI300"));
    EXPECT_EQ(buffer(*r).find(pair("Resolution", "DPI300")), 18u);
}

TEST_F(SettingsSources, MissingDriverTypeAndResolutionAreCreatedEmpty)
{
    auto r = reader();
    EXPECT_EQ(buffer(*r), pair("DriverType", "") + pair("Resolution", ""));
    EXPECT_EQ(buffer(*r).substr(0, 12), std::string("DriverType\0\0", 12));
}

TEST_F(SettingsSources, SettingsFileLinesAreCleanedAndPaired)
{
    struct Case
    {
        const char* name;
        std::string file;
        std::map<std::string, std::string> expected;
    };
    const std::vector<Case> cases = {
        {"white space removed", "GRibbonType\n RC_YM CKO\r\n", {{"GRibbonType", "RC_YMCKO"}}},
        {"CRLF line ends", "A\r\n1\r\nB\r\n2\r\n", {{"A", "1"}, {"B", "2"}}},
        {"last value without line feed", "A\n1\nB\n2", {{"A", "1"}, {"B", "2"}}},
        {"trailing name without value", "A\n1\nB\n", {{"A", "1"}}},
        {"empty line shifts the pairing", "A\n1\n\nB\n2\n", {{"A", "1"}}},
        {"later value replaces", "A\n1\nA\n2\n", {{"A", "2"}}},
        {"zero byte in a value dropped", std::string("A\n1\0x\nB\n2\n", 11), {{"B", "2"}}},
        {"zero byte in a name dropped", std::string("A\0x\n1\nB\n2\n", 11), {{"B", "2"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CupsSettingsReader r(items());
        r.readSettingsText(c.file);
        EXPECT_EQ(r.optionMap(), c.expected);
    }
}

TEST_F(SettingsSources, JobOptionsAndPlatformRules)
{
    ppd({{"Duplex", "None"},
         {"GRibbonType", "RC_YMCKO"},
         {"FBlackManagement", "CUSTOMMGT"},
         {"IFColorProfileMode", "CUSTOM"},
         {"IBColorProfileMode", "_CUSTOM"}});
    settingsFile("GRibbonType\nRC_YMCK\nOrientation\nLANDSCAPE_CC90\nPaperSize\nCUSTOMMGTX\nDuplex\nNONE\n");
    job("GRibbonType=RM_KBLACK orientation-requested=4 print-quality=5 job.x=1 my_option=2 IFColorProfile=X");
    auto r = reader();
    const auto& map = r->optionMap();
    EXPECT_EQ(map.at("GRibbonType"), "RM_KBLACK");
    EXPECT_EQ(map.at("orientation-requested"), "4");
    EXPECT_EQ(map.count("print-quality"), 0u);
    EXPECT_EQ(map.count("job.x"), 0u);
    EXPECT_EQ(map.count("my_option"), 0u);
    EXPECT_EQ(map.count("Duplex"), 0u);
    EXPECT_EQ(map.at("FBlackManagement"), "CUSTOM");
    EXPECT_EQ(map.at("IFColorProfileMode"), "CUSTOM") << "libcups reports the PPD choice as _CUSTOM";
    EXPECT_EQ(map.at("IBColorProfileMode"), "CUSTOM");
    EXPECT_EQ(map.at("PaperSize"), "CUSTOMMGTX");
    // Byte order of names in the buffer.
    const std::string b = buffer(*r);
    std::vector<size_t> at;
    for (const char* name : {"GRibbonType", "IFColorProfile", "Orientation", "PaperSize", "Resolution",
                             "orientation-requested"}) {
        at.push_back(b.find(std::string(name) + std::string(1, '\0')));
        EXPECT_NE(at.back(), std::string::npos) << name;
    }
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end()));
    // Duplex is answered from the PPD.
    EXPECT_STREQ(r->findFeature("Duplex"), "None");
    EXPECT_EQ(r->findFeature("Nothing"), nullptr);
}

TEST_F(SettingsSources, TooManyOptionsLeaveTheBufferEmpty)
{
    std::string text;
    for (int i = 0; i < 16000; ++i) {
        text += "K" + std::to_string(i) + "\nV\n";
    }
    settingsFile(text);
    ppd({{"GRibbonType", "RC_YMCKO"}});
    auto r = reader();
    EXPECT_EQ(r->getBufferSize(), 1);
    EXPECT_EQ(r->getBuffer()[0], 0);
    EXPECT_TRUE(r->optionMap().empty());
    EXPECT_STREQ(r->findFeature("GRibbonType"), "RC_YMCKO");
    EXPECT_EQ(r->getSettingsMaxSize(), 32000);
}

TEST_F(SettingsSources, LongValuesBeyondTheBufferLeaveItEmpty)
{
    settingsFile("A\n" + std::string(33000, 'x') + "\n");
    auto r = reader();
    EXPECT_EQ(r->getBufferSize(), 1);
}

TEST_F(SettingsSources, PrinterNameThatIsAPathReadsNoFile)
{
    std::filesystem::create_directories(root_.real("/etc/printers"));
    nuvdrivertest::writeFile(root_.real("/etc/PrintSettings.nuvopt"), "GRibbonType\nLEAKED\n");
    char outside[] = "..";
    SettingsItems i = items();
    i.printer = outside;
    CupsSettingsReader r(i);
    r.init();
    EXPECT_EQ(r.optionMap().count("GRibbonType"), 0u);
}

TEST_F(SettingsSources, ParserLookups)
{
    settingsFile(
        "IGTrmxServer\nTrmx2Server\nFOverlayManagement\nBMPVARNISH\nFBlackManagement\nALLBLACKPOINT\n"
        "GColorProfileMode\nDRIVERPROFILE\nGColorProfile\nSTDPROFILE\nIGDebugPrnFile\nONX\n"
        "IGDebugImgFile\non\n");
    OptionsParser parser(items());
    EXPECT_STREQ(parser.getTrmxServerDefinition(), "Trmx2Server");
    EXPECT_EQ(parser.getTrmxServerUniqueId(), nullptr);
    EXPECT_STREQ(parser.getDriverType(), "");
    EXPECT_STREQ(parser.getCustomResourceKey("FOverlayManagement", "BMPVARNISH", "IFOverlayCustom"),
                 "custom_mag");
    {
        nuvdrivertest::LogOn on;
        testing::internal::CaptureStderr();
        EXPECT_EQ(parser.getCustomResourceKey("FBlackManagement", "BMPBLACK", "IFBlackCustom"), nullptr);
        EXPECT_EQ(testing::internal::GetCapturedStderr().find("IFBlackCustom"), std::string::npos);
        testing::internal::CaptureStderr();
        EXPECT_STREQ(parser.getColorProfileMode(OptionsParser::LEGACY), "DRIVERPROFILE");
        EXPECT_STREQ(parser.getColorProfile(OptionsParser::LEGACY), "STDPROFILE");
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find("[OptionsParser::getOptionValue] (GColorProfileMode)"), std::string::npos);
        EXPECT_NE(log.find("[OptionsParser::getOptionValue] (GColorProfile)"), std::string::npos);
    }
    EXPECT_TRUE(parser.needDebugPrnOutputFile());
    EXPECT_FALSE(parser.needDebugBmpOutputFile());
    EXPECT_STREQ(parser.getDebugFilePath(), "on");
    EXPECT_STREQ(parser.getOptionValue("IBOverlayCustom"), "custom_mag");
    EXPECT_EQ(parser.getColorProfileRendering(), nullptr);
    EXPECT_EQ(parser.getSettingsMaxSize(), 32000);
}

TEST_F(SettingsSources, TextRectErrValues)
{
    const std::vector<std::pair<std::string, int>> cases = {{"25", 2},  {"-1", 2}, {"21", 2}, {"abc", 0},
                                                            {"20", 20}, {"0", 0},  {"", 2}};
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(value);
        settingsFile(value.empty() ? std::string() : "IGTextRectErr\n" + value + "\n");
        OptionsParser parser(items());
        EXPECT_EQ(parser.getTextRectErrValue(), expected);
    }
}

TEST_F(SettingsSources, DuplexFollowsTheLiveHeader)
{
    OptionsParser parser(items());
    header_.Duplex = CUPS_TRUE;
    EXPECT_TRUE(parser.isDuplex());
    header_.Duplex = CUPS_FALSE;
    EXPECT_FALSE(parser.isDuplex());
}

} // namespace
