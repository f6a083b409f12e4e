// Black extraction with colour covering: the standard and advanced algorithms and the fixed
// colour, on single columns whose pixels are easy to follow.

#include "goperation/PixelOperation.h"
#include "goperation/StandardRasterOperationWithFixedColor.h"
#include "goperation/StandardRasterOperationWithMem.h"
#include "graphic/Projections.h"
#include "raster/PanelSupervisor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace nuvprn::processor::raw;
using namespace nuvprn::processor::raw::goperation;
using datamanager::Data::DataType;
using nuvprn::test::MapOptions;
using nuvprn::test::PanelSupervisor;

/// One column of `inks` (each pixel Y = M = C = ink, 255 black) and its black panel.
struct Column
{
    // Each ink goes into all three components of its pixel, so a test can follow one number per
    // pixel. The options go to the colour panel only; the black panel is built without them.
    explicit Column(const std::vector<int>& inks, MapOptions* opts = nullptr)
        : options(opts),
          colour(DataType::COLOR_PANEL, 1, static_cast<unsigned>(inks.size()), &levels, true, opts),
          black(DataType::MONO_PANEL, 1, static_cast<unsigned>(inks.size()), &levels)
    {
        for (size_t y = 0; y < inks.size(); ++y) {
            const auto v = static_cast<unsigned char>(inks[y]);
            colour.put(0, static_cast<int>(y), v, v, v);
        }
    }
    // Applies `op` from the colour panel with black extraction; the operation already holds the
    // black panel it writes to. The inks change in place, so a second run on the same column would
    // start from covered pixels. False means that the operation refused the work.
    bool run(IGRasterOperation& op)
    {
        return op.apply(&colour, PixelOperation::copyBlackPoint, nullptr, graphic::proj1, graphic::proj2,
                        false);
    }
    // Reads the first component only, which is enough while the three inks of a pixel are equal. A
    // test that paints unequal components has to read `colour.at` itself.
    std::vector<int> inks()
    {
        std::vector<int> out;
        for (unsigned y = 0; y < colour.getMedia()->height; ++y) {
            out.push_back(colour.at(0, static_cast<int>(y))[0]);
        }
        return out;
    }
    // Draws the black panel as text, one character per pixel from the top: K where black was
    // moved, a dot elsewhere.
    std::string moved()
    {
        std::string out;
        for (unsigned y = 0; y < black.getMedia()->height; ++y) {
            out += black.at(0, static_cast<int>(y))[0] == 255 ? 'K' : '.';
        }
        return out;
    }
    // Must stay declared before the two panels: members are built in declaration order, and both
    // panel constructors take the address of these levels.
    graphic::pixel::PixelLevels levels;
    MapOptions* options;
    PanelSupervisor colour;
    PanelSupervisor black;
};

// Option 92 set to 45 selects the advanced algorithm; 93 holds the brightness in percent and 94
// the thickness T, the most pixels stretched into a run from one side.
MapOptions advanced(int thickness, int brightness = 100)
{
    return MapOptions{{92, 45}, {93, brightness}, {94, thickness}};
}

TEST(CoveringTest, AlgorithmFollowsTheCoveringOption)
{
    // The standard algorithm repeats the light pixel above; the advanced one stretches from both sides.
    const std::vector<int> inks = {10, 20, 255, 255, 30, 40, 50, 60};
    MapOptions standardOption{{92, 44}};
    // Options without entry 92 give the advanced result, while a null options pointer gives the
    // standard one. The run of two is split, one pixel from 20 and one from 30.
    MapOptions unset{{94, 8}, {93, 100}};
    struct Case
    {
        MapOptions* options;
        std::vector<int> result;
    };
    const Case cases[] = {{nullptr, {10, 20, 20, 20, 30, 40, 50, 60}},
                          {&standardOption, {10, 20, 20, 20, 30, 40, 50, 60}},
                          {&unset, {10, 20, 20, 30, 30, 40, 50, 60}}};
    for (const Case& c : cases) {
        // A fresh column for each case, since the run overwrites the inks.
        Column column(inks, c.options);
        StandardRasterOperationWithMem op(&column.black, c.options);
        ASSERT_TRUE(column.run(op));
        EXPECT_EQ(column.inks(), c.result);
        EXPECT_EQ(column.moved(), "..KK....");
    }
}

TEST(CoveringTest, StandardAlgorithmUsesTheLastLightPixelAbove)
{
    // First pixel black: no ink; dark-but-not-black 220 neither moves nor becomes the last pixel.
    Column column({255, 10, 255, 255, 220, 255, 30, 40});
    StandardRasterOperationWithMem op(&column.black, nullptr);
    ASSERT_TRUE(column.run(op));
    // Position 5 gets 10 from position 1, not the 220 just above it: the source must be a light
    // pixel.
    EXPECT_EQ(column.inks(), (std::vector<int>{0, 10, 10, 10, 220, 10, 30, 40}));
    EXPECT_EQ(column.moved(), "K.KK.K..");
}

TEST(CoveringTest, AdvancedAlgorithmSplitsAShortRunBetweenItsNeighbours)
{
    // A run of 5 with T = 8: 2 pixels from before, 3 from after, each repeating one neighbour.
    MapOptions options = advanced(8);
    Column column({1, 2, 3, 4, 5, 255, 255, 255, 255, 255, 11, 12, 13, 14, 15, 16}, &options);
    StandardRasterOperationWithMem op(&column.black, &options);
    ASSERT_TRUE(column.run(op));
    // Positions 5 and 6 repeat the 5 and positions 7 to 9 repeat the 11, which together with the
    // untouched 11 at position 10 makes four in a row.
    EXPECT_EQ(column.inks(), (std::vector<int>{1, 2, 3, 4, 5, 5, 5, 11, 11, 11, 11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(column.moved(), ".....KKKKK......");
}

TEST(CoveringTest, AdvancedAlgorithmFillsTheEndsOfALongRunAndRemovesTheMiddle)
{
    MapOptions options = advanced(8);
    std::vector<int> inks(24, 255);
    inks[0] = 7;
    inks[1] = 9;
    inks[22] = 70;
    inks[23] = 90;
    Column column(inks, &options);
    StandardRasterOperationWithMem op(&column.black, &options);
    ASSERT_TRUE(column.run(op));
    // The run covers positions 2 to 21, 20 pixels, more than twice T. Positions 2 to 9 take the 9
    // above, 14 to 21 take the 70 below, and 10 to 13 keep the zero set here, because their colour
    // is removed.
    std::vector<int> expected(24, 0);
    expected[0] = 7;
    expected[1] = 9;
    for (int y = 2; y < 10; ++y) {
        expected[y] = 9;
    }
    for (int y = 14; y < 22; ++y) {
        expected[y] = 70;
    }
    expected[22] = 70;
    expected[23] = 90;
    EXPECT_EQ(column.inks(), expected);
}

TEST(CoveringTest, ThicknessZeroMovesAndRemovesWithoutStretching)
{
    MapOptions options = advanced(0);
    Column column({10, 255, 255, 20, 30, 40, 50, 60}, &options);
    StandardRasterOperationWithMem op(&column.black, &options);
    ASSERT_TRUE(column.run(op));
    // With T = 0 no pixel is stretched, so both black positions lose their colour and only the
    // black panel prints there.
    EXPECT_EQ(column.inks(), (std::vector<int>{10, 0, 0, 20, 30, 40, 50, 60}));
    EXPECT_EQ(column.moved(), ".KK.....");
}

TEST(CoveringTest, RunsAtTheEndsOfALineAreFilledFromTheirOneSide)
{
    MapOptions options = advanced(2);
    Column start({255, 255, 255, 40, 50, 60, 70, 80}, &options);
    StandardRasterOperationWithMem a(&start.black, &options);
    ASSERT_TRUE(start.run(a));
    // With T = 2 only the two positions next to the light pixels are filled, with 40 and 50 in
    // that order; position 0 is too far away and is left without ink.
    EXPECT_EQ(start.inks(), (std::vector<int>{0, 40, 50, 40, 50, 60, 70, 80}));
    Column end({10, 20, 30, 40, 50, 255, 255, 255}, &options);
    StandardRasterOperationWithMem b(&end.black, &options);
    ASSERT_TRUE(end.run(b));
    // The neighbours keep their order, mirrored into the run; the line's last position is not
    // filled (the rows pass then removes its black).
    EXPECT_EQ(end.inks(), (std::vector<int>{10, 20, 30, 40, 50, 40, 50, 0}));
}

TEST(CoveringTest, BrightnessScalesTheStretchedInk)
{
    struct Case
    {
        int brightness, fill;
    };
    // The neighbours on both sides are 100, so the fill equals the brightness in percent whichever
    // side it comes from: 100 × 50 / 100 = 50.
    for (const Case& c : {Case{100, 100}, Case{99, 99}, Case{50, 50}, Case{0, 0}}) {
        MapOptions options = advanced(8, c.brightness);
        Column column({100, 100, 255, 100, 100, 100, 100, 100}, &options);
        StandardRasterOperationWithMem op(&column.black, &options);
        ASSERT_TRUE(column.run(op));
        EXPECT_EQ(column.inks()[2], c.fill) << c.brightness;
    }
}

TEST(CoveringTest, FixedColourRepaintsEveryMovedPixel)
{
    MapOptions options{{75, 1}, {76, 0x12}, {77, 0x34}, {78, 0x56}};
    Column column({10, 255, 20, 255, 255, 30, 40, 50}, &options);
    // The operation is given no options of its own; the fixed colour in entries 76 to 78 reaches
    // it through the colour panel.
    StandardRasterOperationWithFixedColor op(&column.black);
    ASSERT_TRUE(column.run(op));
    EXPECT_EQ(column.colour.at(0, 1), (std::vector<int>{0x12, 0x34, 0x56}));
    EXPECT_EQ(column.colour.at(0, 0), (std::vector<int>{10, 10, 10}));
    EXPECT_EQ(column.moved(), ".K.KK...");
    // Without options there is no fixed colour to paint with, and the run reports failure.
    Column noOptions({255, 0, 0, 0, 0, 0, 0, 0});
    StandardRasterOperationWithFixedColor refused(&noOptions.black);
    EXPECT_FALSE(noOptions.run(refused));
}

} // namespace
