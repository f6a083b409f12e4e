// The print-file and bitmap dumps and the pixel tracker.

#include "log/PrnLog.h"
#include "log/PixelTracker.h"
#include <nuvprn/log/InternalLog.h>

#include <nuvtest/Files.h>
#include <nuvtest/TestRoot.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using nuvprn::log::PixelTracker;
using nuvprn::log::PrnLog;

// PrnLog keeps its settings in static state, so TearDown switches both dumps off for the tests
// that follow. The log folder is created in the private root because the dump code looks there for
// the file that turns dumping on.
class PrnLogTest : public testing::Test
{
protected:
    void SetUp() override { std::filesystem::create_directories(root_.real("/etc/printers/logs")); }
    void TearDown() override { PrnLog::setParamters(false, false, nullptr); }

    std::string logFolder() const { return root_.real("/etc/printers/logs"); }

    nuvtest::TestRoot root_{"nuvprn-prnlog"};
};

TEST_F(PrnLogTest, DumpPathIsSetOnlyWhenTheDumpFileExistsInTheLogFolder)
{
    const std::string dumps = root_.base() + "/dumps";
    std::filesystem::create_directories(dumps);

    PrnLog::setParamters(true, true, (dumps + "/").c_str());
    EXPECT_TRUE(PrnLog::isPrnFileRequired());
    EXPECT_TRUE(PrnLog::isBmpFileRequired());
    // Asking for the dump is not enough: the switch reads true, but without nuvunidrv.prn in the
    // log folder no path is set and pushPrn refuses the bytes.
    EXPECT_EQ(PrnLog::getPrnFilePath(), "");
    unsigned char bytes[] = {1, 2, 3};
    EXPECT_FALSE(PrnLog::pushPrn(bytes, sizeof bytes));

    // An empty file will do, since its presence is what counts. The dump itself goes to the
    // configured directory and not into this file.
    nuvtest::writeFile(logFolder() + "/nuvunidrv.prn", "");
    PrnLog::setParamters(true, false, (dumps + "/").c_str());
    EXPECT_EQ(PrnLog::getPrnDirectory(), dumps);
    EXPECT_EQ(PrnLog::getPrnFilePath(), dumps + "/nuvunidrv.prn");
    EXPECT_FALSE(PrnLog::isBmpFileRequired());
    EXPECT_TRUE(PrnLog::pushPrn(bytes, sizeof bytes));
    EXPECT_TRUE(PrnLog::pushPrn(bytes, 2));
    // Successive pushes append: three bytes, then two, make five.
    EXPECT_EQ(nuvtest::readFile(dumps + "/nuvunidrv.prn"), std::string("\1\2\3\1\2", 5));

    PrnLog::setParamters(false, false, nullptr);
    EXPECT_FALSE(PrnLog::pushPrn(bytes, sizeof bytes)) << "switched off";
    // Works with the dump switched off, because a null directory clears the switches but leaves
    // the path set earlier.
    PrnLog::removePrnFile();
    EXPECT_FALSE(std::filesystem::exists(dumps + "/nuvunidrv.prn")) << "the path stays set";
}

TEST_F(PrnLogTest, EmptyOrRootDirectorySwitchesBothDumpsOff)
{
    for (const char* directory : {"", "/"}) {
        SCOPED_TRACE(directory);
        // Sets a valid directory first, so that the call below has something it could wrongly
        // overwrite.
        PrnLog::setParamters(true, true, root_.base().c_str());
        PrnLog::setParamters(true, true, directory);
        EXPECT_FALSE(PrnLog::isPrnFileRequired());
        EXPECT_FALSE(PrnLog::isBmpFileRequired());
        EXPECT_EQ(PrnLog::getPrnDirectory(), root_.base()) << "the directory is left as it was";
    }
}

TEST_F(PrnLogTest, BitmapPathsLieInTheDumpDirectory)
{
    // A null directory sends the bitmaps to the log folder. The second argument of getBmpPath
    // picks the name with "_resized_", and the page number is used as given, without padding.
    PrnLog::setParamters(false, true, nullptr);
    EXPECT_EQ(PrnLog::getBmpPath(2, true), logFolder() + "/nuvx0_resized_page2.bmp");
    EXPECT_EQ(PrnLog::getBmpPath(0, false), logFolder() + "/nuvx0page0.bmp");
    PrnLog::setParamters(false, true, (root_.base() + "/").c_str());
    EXPECT_EQ(PrnLog::getBmpPath(12, false), root_.base() + "/nuvx0page12.bmp");
}

// Supplies the getters and the dark and black tests that the tracker's template calls on a pixel.
// The limits suit the tracked positions: Y=255 is both dark and black, Y=3 is neither.
struct FakePixel
{
    unsigned char y = 0, m = 0, c = 0;
    unsigned char getY() const { return y; }
    unsigned char getM() const { return m; }
    unsigned char getC() const { return c; }
    bool isDark() const { return y > 100; }
    bool isBlack() const { return y == 255; }
};

// Writes the requested coordinates into the pixel itself, so the logged Y and M prove which
// position was read. Coordinates have to stay within 0 to 255 to survive the cast.
struct FakeSource
{
    void getPixel(int x, int y, FakePixel* pixel) const
    {
        pixel->y = static_cast<unsigned char>(x);
        pixel->m = static_cast<unsigned char>(y);
        pixel->c = 9;
    }
};

TEST(PixelTrackerTest, LogsEveryTrackedPositionInOrder)
{
    // The tracked positions are static and outlive a test, hence the clearing here and again at
    // the end.
    PixelTracker::clearTrackedPixels();
    PixelTracker::addTrackedPixel(255, 1);
    PixelTracker::addTrackedPixel(3, 4);
    EXPECT_EQ(PixelTracker::getTrackedPixels(), (std::vector<std::pair<int, int>>{{255, 1}, {3, 4}}));

    nuvprn::log::InternalLog::enable();
    FakeSource source;
    testing::internal::CaptureStderr();
    PixelTracker::trackPixels<FakePixel>(&source, L"IGDataManager", L"before dithering");
    // The cast gives the null pointer a source type for the template to deduce. A null source
    // still logs its heading, with address 0, but no pixel lines.
    PixelTracker::trackPixels<FakePixel>(static_cast<FakeSource*>(nullptr), L"IGDataSupervisor", L"none");
    const std::string text = testing::internal::GetCapturedStderr();
    const std::string expected =
        "DEBUG:   [NUVPRN] [RAWPROCESSOR] [PixelTracker::trackPixel] with IGDataManager " +
        std::to_string(reinterpret_cast<long>(&source)) +
        "\r\n"
        "DEBUG:   [NUVPRN] [RAWPROCESSOR] [PixelTracker] [before dithering] pixel (x=255, y=1) ==> Y=255, "
        "M=1, "
        "C=9, Dark=1, Black=1\r\n"
        "DEBUG:   [NUVPRN] [RAWPROCESSOR] [PixelTracker] [before dithering] pixel (x=3, y=4) ==> Y=3, M=4, "
        "C=9, "
        "Dark=0, Black=0\r\n"
        "DEBUG:   [NUVPRN] [RAWPROCESSOR] [PixelTracker::trackPixel] with IGDataSupervisor 0\r\n";
    EXPECT_EQ(text, expected);

    PixelTracker::clearTrackedPixels();
    EXPECT_TRUE(PixelTracker::getTrackedPixels().empty());
}

} // namespace
