// The gamma table: the calibration curves, the lookups and the three adjustments.

#include "graphic/gammatable/GammaTable.h"
#include "graphic/gammatable/GammaArray.h"
#include "graphic/gammatable/GammaTableBuilder.h"
#include "raster/PanelSupervisor.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace nuvprn::processor::raw::gprocessor::gammatable;
using nuvprn::test::MapOptions;

TEST(GammaTableTest, CalibrationTableHoldsTheTellingRowsFloorsAndClosingRuns)
{
    struct Row
    {
        int index, c, m, y;
    };
    // The picked rows show where channels part: at 38 cyan has left its floor while magenta still
    // holds 40, at 50 yellow has moved to 31, and at 250 cyan and yellow are at 255 while magenta
    // is at 235.
    const Row telling[] = {
        {0, 58, 40, 30},      {38, 60, 40, 30},     {50, 77, 59, 31},     {64, 89, 71, 45},
        {96, 119, 103, 80},   {128, 147, 131, 113}, {160, 174, 159, 144}, {192, 198, 184, 177},
        {224, 222, 208, 207}, {249, 248, 233, 237}, {250, 255, 235, 255}, {251, 255, 255, 255},
        {252, 255, 255, 255}, {253, 255, 255, 255}, {254, 255, 255, 255}, {255, 255, 255, 255}};
    for (const Row& r : telling) {
        SCOPED_TRACE(r.index);
        EXPECT_EQ(gammaArray1[r.index][0], r.c);
        EXPECT_EQ(gammaArray1[r.index][1], r.m);
        EXPECT_EQ(gammaArray1[r.index][2], r.y);
    }
    // Floors: cyan 58 on rows 0 … 37, magenta 40 on 0 … 38, yellow 30 on 0 … 49, then rising.
    const int floorValue[3] = {58, 40, 30};
    const int lastFloorRow[3] = {37, 38, 49};
    const int firstRunRow[3] = {250, 251, 250};
    for (int ch = 0; ch < 3; ++ch) {
        SCOPED_TRACE(ch);
        for (int i = 0; i < 256; ++i) {
            if (i <= lastFloorRow[ch]) {
                EXPECT_EQ(gammaArray1[i][ch], floorValue[ch]) << i;
            } else {
                EXPECT_GT(gammaArray1[i][ch], floorValue[ch]) << i;
            }
            // The comparison works both ways: a channel must be 255 from its first run row on and
            // below 255 before it, so a run that starts too early fails as well as one that starts
            // too late.
            EXPECT_EQ(gammaArray1[i][ch] == 255, i >= firstRunRow[ch]) << i;
            // Equal neighbours pass because floors and closing runs are flat. A drop would reverse
            // the order of two tones. Row 0 has no predecessor to compare with.
            if (i > 0) {
                EXPECT_GE(gammaArray1[i][ch], gammaArray1[i - 1][ch]) << i;
            }
        }
    }
}

TEST(GammaTableTest, DefaultTableLooksUpTheCalibrationCurves)
{
    // Null options must give the table without adjustments. The caller owns the result, hence the
    // unique_ptr.
    std::unique_ptr<GammaTable> table(GammaTableBuilder::build(nullptr));
    // The expected lookups are inverted at both ends and fit 255 - gammaArray1[255 - v]. Input 255
    // reads row 0, so cyan gives 255 - 58 = 197; magenta 5 reads row 250 and gives 255 - 235 = 20.
    EXPECT_EQ(table->getNewC(0), 0);
    EXPECT_EQ(table->getNewC(255), 197);
    EXPECT_EQ(table->getNewM(255), 215);
    EXPECT_EQ(table->getNewY(255), 225);
    EXPECT_EQ(table->getNewY(3), 0);
    EXPECT_EQ(table->getNewM(5), 20);
    EXPECT_EQ(table->getNewC(5), 0);
    // Inputs outside 0 to 255 come back unchanged instead of indexing the table.
    EXPECT_EQ(table->getNewY(256), 256);
    EXPECT_EQ(table->getNewY(-1), -1);
}

TEST(GammaTableTest, NeutralAdjustmentsLeaveTheTableUnchanged)
{
    GammaTable reference;
    for (float contrast : {0.0f}) {
        GammaTable table;
        table.applyContrast(contrast);
        table.applyBrightness(0);
        // The neutral gamma is 1, whereas contrast and brightness are neutral at 0.
        table.applyGamma(1.0f);
        for (int v = 0; v < 256; ++v) {
            ASSERT_EQ(table.getNewC(v), reference.getNewC(v)) << v;
            ASSERT_EQ(table.getNewM(v), reference.getNewM(v)) << v;
            ASSERT_EQ(table.getNewY(v), reference.getNewY(v)) << v;
        }
    }
}

TEST(GammaTableTest, BrightnessShiftsEntriesAndSparesTheLastThreeWhenNegative)
{
    GammaTable up;
    up.applyBrightness(3.7f);
    // The two directions are not symmetric: 3.7 must raise the entry by 6, to 64, while -3.7 must
    // lower it by 3, to 55. The inverted lookup then gives 191 and 200.
    EXPECT_EQ(up.getNewC(255), 255 - (58 + 6));
    GammaTable down;
    down.applyBrightness(-3.7f);
    EXPECT_EQ(down.getNewC(255), 255 - (58 - 3));
    EXPECT_EQ(down.getNewM(0), 0); // index 255 keeps 255
}

TEST(GammaTableTest, ContrastTruncatesAndSparesTheLastThreeWhenNegative)
{
    GammaTable low;
    low.applyContrast(-50);
    // A contrast of -50 must act as the squared factor 0.75 * 0.75 = 0.5625, and +50 as 1.5 * 1.5
    // = 2.25. The expected entry comes from singleContrastTransform itself, so these lines check
    // the factor applyContrast derives, not the curve.
    const double f = (75.0 / 100) * (75.0 / 100);
    EXPECT_EQ(low.getNewC(255), 255 - GammaTable::singleContrastTransform(f, 58));
    EXPECT_EQ(low.getNewC(0), 0);
    GammaTable high;
    high.applyContrast(50);
    EXPECT_EQ(high.getNewC(255), 255 - GammaTable::singleContrastTransform(2.25, 58));
    EXPECT_EQ(GammaTable::singleContrastTransform(2.25, 255), 255);
}

TEST(GammaTableTest, AdjustmentsAreClampedAndSetTableRefusesOtherShapes)
{
    // The upper bound comes before the lower one in the argument list.
    EXPECT_EQ(GammaTable::clipFloat(100, 50, -50), 50);
    EXPECT_EQ(GammaTable::clipFloat(-100, 50, -50), -50);
    EXPECT_EQ(GammaTable::clipByte(300), 255);
    EXPECT_EQ(GammaTable::clipByte(-3), 0);
    GammaTable table;
    const unsigned char zeros[256][3] = {};
    // A wrong row count or column count must leave the old entries in place, so cyan 255 still
    // gives 197. After the 256 by 3 call the entry is 0 and the lookup gives 255.
    table.setTable(zeros, 255, 3);
    table.setTable(zeros, 256, 4);
    EXPECT_EQ(table.getNewC(255), 197);
    table.setTable(zeros, 256, 3);
    EXPECT_EQ(table.getNewC(255), 255);
}

TEST(GammaTableTest, BuilderMapsTheFaceOptions)
{
    struct Case
    {
        int contrast, brightness, gammaSwitch, gammaFactor;
        float expectContrast, expectBrightness, expectGamma; // applied to a reference table
        bool contrastSet, brightnessSet, gammaSet;
    };
    // The expected figures fit a step of 5 around 10: contrast 1 gives (1 - 10) * 5 = -45,
    // brightness 14 gives 20, and contrast 30 ends at 50. Gamma needs both its switch and a
    // nonzero factor; 20 then stands for 2.2 and 2 for 0.4.
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0, 1, false, false, false},    {1, 0, 0, 0, -45, 0, 1, true, false, false},
        {30, 0, 0, 0, 50, 0, 1, true, false, false},   {0, 14, 0, 0, 0, 20, 1, false, true, false},
        {0, 0, 1, 0, 0, 0, 1, false, false, false},    {0, 0, 0, 15, 0, 0, 1, false, false, false},
        {0, 0, 1, 20, 0, 0, 2.2f, false, false, true}, {0, 0, 1, 2, 0, 0, 0.4f, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.contrast << " " << c.brightness << " " << c.gammaSwitch << " " << c.gammaFactor);
        MapOptions options{{30, c.contrast}, {31, c.brightness}, {32, c.gammaSwitch}, {33, c.gammaFactor}};
        std::unique_ptr<GammaTable> built(GammaTableBuilder::build(&options));
        // Each case sets at most one adjustment, so the order of the three calls below does not
        // affect the expected table.
        GammaTable expected;
        if (c.contrastSet) {
            expected.applyContrast(c.expectContrast);
        }
        if (c.brightnessSet) {
            expected.applyBrightness(c.expectBrightness);
        }
        if (c.gammaSet) {
            expected.applyGamma(c.expectGamma);
        }
        for (int v = 0; v < 256; ++v) {
            ASSERT_EQ(built->getNewY(v), expected.getNewY(v)) << v;
        }
    }
}

} // namespace
