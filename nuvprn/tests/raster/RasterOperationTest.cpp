// Raster operations: the excluding walk, thresholding, ordered and clustered dithering, error
// diffusion and the invariant walks.

#include "goperation/DitheringRasterOperation.h"
#include "goperation/FloydRasterOperation.h"
#include "goperation/GRasterOperationFactory.h"
#include "goperation/OrderedClusteredDotDitheringRasterOperation.h"
#include "goperation/PixelOperation.h"
#include "goperation/StandardRasterOperation.h"
#include "goperation/ThresholdingRasterOperation.h"
#include "goperation/TrivialRasterOperationWithInvariant.h"
#include "graphic/Projections.h"
#include "raster/PanelSupervisor.h"
#include "raster/RectList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace nuvprn::processor::raw;
using namespace nuvprn::processor::raw::goperation;
using datamanager::Data::DataType;
using graphic::rectangle::GRect;
using graphic::rectangle::ILGRectIterator;
using nuvprn::test::PanelSupervisor;

/// Hands out a fixed list of rectangles.
using ListIterator = nuvprn::test::RectList;

/// Records every pixel it is fed.
class CountingInvariant : public invariant::IGDInvariantProcessor
{
public:
    // Keeps only the position and the C value, so a test tells recorded pixels apart by x, y and
    // C.
    void updateInvariantByPixel(int x, int y, graphic::pixel::IPixel* p) override
    {
        seen.push_back({x, y, p->getC()});
    }
    // Unfolds a column into one entry per pixel, from (x, y) downwards, so that seen has the same
    // form whether the walk reports pixels or columns. The first two channel arrays are ignored;
    // cs[k] belongs to row y + k.
    void updateInvariantByColumn(int x, int y, int n, const unsigned char*, const unsigned char*,
                                 const unsigned char* cs) override
    {
        for (int k = 0; k < n; ++k) {
            seen.push_back({x, y + k, cs[k]});
        }
    }
    const char* getInvariant() override { return ""; }
    // Only counts: seen keeps its entries, so a walk that resets more than once shows up in the
    // number.
    void resetCounters() override { ++resets; }
    std::vector<std::vector<int>> seen;
    int resets = 0;
};

/// Records which positions an excluding walk leaves to the operation.
class ExclusionProbe : public GRasterOperationBase
{
public:
    explicit ExclusionProbe(nuvprn::processor::raw::workflow::IGDataSupervisor* target)
        : GRasterOperationBase(target)
    {
    }
    const char* getName() override { return "ExclusionProbe"; }
    std::vector<std::string> maps;
    bool sawIterator = false;

protected:
    // Draws nothing and records the exclusions in force during the call. This has to happen here,
    // because they are gone once apply has returned, as the check of isExcludedPixel(1, 1) after
    // the first walk shows.
    bool _apply(nuvprn::processor::raw::workflow::IGDataSupervisor*, PixelFunction, ILGRectIterator* iterator,
                CoordinateFunction, CoordinateFunction) override
    {
        sawIterator = iterator != nullptr;
        std::string map;
        // The bounds are those of the 5 × 4 source in the test. Each row ends in '/', so
        // "...../.##../" means that columns 1 and 2 of row 1 are excluded.
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 5; ++x) {
                map += isExcludedPixel(x, y) ? '#' : '.';
            }
            map += '/';
        }
        maps.push_back(map);
        return true;
    }
};

/// A source whose C channel is `ink` everywhere and a white black-panel target (stored a
/// quarter turn, so its height must be a multiple of 8).
struct Face
{
    // The three channels get the same ink, so the expectations can reckon with a lightness of 255
    // − ink. Only design is painted; black receives the decisions of the operation under test.
    Face(unsigned w, unsigned h, unsigned char ink, bool lines = true)
        : design(DataType::COLOR_BMP_24, w, h, &levels, lines),
          black(DataType::MONO_PANEL, w, h, &levels, lines)
    {
        for (unsigned x = 0; x < w; ++x) {
            for (unsigned y = 0; y < h; ++y) {
                design.put(static_cast<int>(x), static_cast<int>(y), ink, ink, ink);
            }
        }
    }
    /// Decision 1 (light) shows as a white target pixel through copyColorBW.
    std::string decisions()
    {
        // Goes row by row, so the decision for (x, y) stands at index y * width + x, which the
        // ordered dithering test relies on.
        std::string out;
        for (int y = 0; y < static_cast<int>(black.getMedia()->height); ++y) {
            for (int x = 0; x < static_cast<int>(black.getMedia()->width); ++x) {
                out += black.at(x, y)[0] == 0 ? '1' : '0';
            }
        }
        return out;
    }
    // Declared first: members are built in this order and destroyed in reverse, so the levels
    // exist for as long as the two supervisors that were given their address. A test may change
    // them between construction and apply.
    graphic::pixel::PixelLevels levels;
    PanelSupervisor design;
    PanelSupervisor black;
};

// The first rectangle has left 3 and right 1: the edges are put in order, and with right and
// bottom exclusive it covers columns 1 and 2 of row 1. The second reaches to (9, 9) and is cut to
// the 5 × 4 media, which leaves (4, 3) alone.
TEST(RasterOperationTest, ExcludingWalkMarksClampedRectanglesAndWalksTheWholeMedia)
{
    graphic::pixel::PixelLevels levels;
    PanelSupervisor source(DataType::COLOR_BMP_24, 5, 4, &levels);
    ExclusionProbe probe(&source);
    ListIterator rects({GRect(3, 1, 1, 2, 0, -1), GRect(4, 3, 9, 9, 0, -1)});
    EXPECT_TRUE(probe.apply(&source, PixelOperation::copy, &rects, graphic::proj1, graphic::proj2, true));
    EXPECT_FALSE(probe.sawIterator);
    EXPECT_EQ(probe.maps.back(), "...../.##../...../....#/");
    EXPECT_FALSE(probe.isExcludedPixel(1, 1));
    // Without iterator, or without source media, nothing is excluded and the caller's iterator runs.
    EXPECT_TRUE(probe.apply(&source, PixelOperation::copy, nullptr, graphic::proj1, graphic::proj2, true));
    EXPECT_EQ(probe.maps.back(), "...../...../...../...../");
    EXPECT_TRUE(probe.apply(&source, PixelOperation::copy, &rects, graphic::proj1, graphic::proj2, false));
    EXPECT_TRUE(probe.sawIterator);
    // A media too large for the map is refused rather than walked without its exclusions.
    source.media().setSize(10000, 10000);
    // An unchanged number of maps proves that the refusal comes before _apply is called.
    const size_t runs = probe.maps.size();
    EXPECT_FALSE(probe.apply(&source, PixelOperation::copy, &rects, graphic::proj1, graphic::proj2, true));
    EXPECT_EQ(probe.maps.size(), runs);
}

TEST(RasterOperationTest, ThresholdDecidesOnTheLightness)
{
    struct Case
    {
        unsigned char threshold, ink;
        char decision;
    };
    // A pixel is light when 255 − ink is at least the threshold. Threshold 126 shows both sides of
    // the boundary: ink 129 gives 126 and is light, ink 130 gives 125 and is dark.
    const Case cases[] = {{0, 255, '1'}, {255, 1, '0'}, {255, 0, '1'}, {126, 129, '1'}, {126, 130, '0'}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.threshold) << " " << int(c.ink));
        Face face(3, 8, c.ink);
        face.levels.Threshold = c.threshold;
        ThresholdingRasterOperation op(&face.black);
        ASSERT_TRUE(op.apply(&face.design, PixelOperation::copyColorBW, nullptr, graphic::proj1,
                             graphic::proj2, false));
        EXPECT_EQ(face.decisions(), std::string(24, c.decision));
    }
}

TEST(RasterOperationTest, DitherMatricesAreTheConfiguredOnes)
{
    // The entries run from 0 to 221, which is why a lightness of 222 lightens every pixel in the
    // next test.
    const int dither[8][8] = {{0, 112, 28, 140, 7, 119, 35, 147},   {168, 56, 196, 84, 175, 63, 203, 78},
                              {42, 154, 14, 126, 49, 161, 21, 114}, {210, 98, 182, 70, 217, 105, 189, 77},
                              {11, 123, 39, 151, 4, 116, 32, 143},  {179, 67, 207, 95, 172, 59, 200, 88},
                              {53, 165, 24, 137, 46, 158, 18, 111}, {221, 109, 193, 81, 214, 102, 159, 74}};
    // Each value from 0 to 31 occurs twice: the lower four rows repeat the upper four with the
    // left and right halves exchanged.
    const int cluster[8][8] = {{18, 20, 19, 16, 13, 11, 12, 15}, {27, 28, 29, 22, 4, 3, 2, 9},
                               {26, 31, 30, 21, 5, 0, 1, 10},    {23, 25, 24, 17, 8, 6, 7, 14},
                               {13, 11, 12, 15, 18, 20, 19, 16}, {4, 3, 2, 9, 27, 28, 29, 22},
                               {5, 0, 1, 10, 26, 31, 30, 21},    {8, 6, 7, 14, 23, 25, 24, 17}};
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            EXPECT_EQ(DitheringRasterOperation::MATRIX[r][c], dither[r][c]) << r << "," << c;
            EXPECT_EQ(OrderedClusteredDotDitheringRasterOperation::MATRIX[r][c], cluster[r][c])
                << r << "," << c;
        }
    }
}

TEST(RasterOperationTest, OrderedDitheringLightensThePositionsBelowTheLightness)
{
    for (int lightness : {0, 100, 222, 255}) {
        SCOPED_TRACE(lightness);
        // Lightness goes in as ink, so lightness 100 is ink 155. At 16 × 16 the matrix repeats
        // twice in each direction, which also checks the wrap at 8.
        Face face(16, 16, static_cast<unsigned char>(255 - lightness));
        DitheringRasterOperation op(&face.black);
        ASSERT_TRUE(op.apply(&face.design, PixelOperation::copyColorBW, nullptr, graphic::proj1,
                             graphic::proj2, false));
        const std::string d = face.decisions();
        int expected = 0;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                // The comparison is strict. Entry 112 at row 0, column 1 is dark at lightness 100
                // and light at 222.
                const bool light = DitheringRasterOperation::MATRIX[y % 8][x % 8] < lightness;
                expected += light;
                EXPECT_EQ(d[y * 16 + x], light ? '1' : '0');
            }
        }
        // At lightness 0 no entry is below it, not even 0, so no pixel is light; from 222 on all
        // 256 are.
        EXPECT_EQ(expected, lightness == 0 ? 0 : (lightness >= 222 ? 256 : expected));
    }
}

TEST(RasterOperationTest, ClusteredDitheringKeepsNearlyBlankPixelsLight)
{
    struct Case
    {
        unsigned char ink;
        char everywhere;
    };
    // The comparison at the end of this test, ink < 8 × entry, would make the cells with entry 0
    // dark for inks 0, 1 and 2. These rows demand light there too. Ink 255 is dark everywhere
    // because 8 × 31 is only 248.
    for (const Case& c : {Case{0, '1'}, Case{1, '1'}, Case{2, '1'}, Case{255, '0'}}) {
        Face face(8, 8, c.ink);
        OrderedClusteredDotDitheringRasterOperation op(&face.black);
        ASSERT_TRUE(op.apply(&face.design, PixelOperation::copyColorBW, nullptr, graphic::proj1,
                             graphic::proj2, false));
        EXPECT_EQ(face.decisions(), std::string(64, c.everywhere)) << int(c.ink);
    }
    Face mid(8, 8, 100);
    OrderedClusteredDotDitheringRasterOperation op(&mid.black);
    ASSERT_TRUE(
        op.apply(&mid.design, PixelOperation::copyColorBW, nullptr, graphic::proj1, graphic::proj2, false));
    // Cell (0, 0) has entry 18, so the limit is 144 and ink 100 stays light.
    EXPECT_EQ(mid.decisions()[0], 100 < 8 * 18 ? '1' : '0');
}

TEST(RasterOperationTest, FloydOnUniformFaces)
{
    // Both inks lie at an end of the scale, so there is no error to pass on and all 72 pixels
    // agree.
    for (unsigned char ink : {0, 255}) {
        Face face(9, 8, ink);
        FloydRasterOperation op(&face.black);
        ASSERT_TRUE(op.apply(&face.design, PixelOperation::copyColorBW, nullptr, graphic::proj1,
                             graphic::proj2, false));
        EXPECT_EQ(face.decisions(), std::string(72, ink == 0 ? '1' : '0'));
    }
    // C = 128: v = 128 gives decision 0 and error −127, of which 7/16 (−55) goes right:
    // the second pixel sees 73 and is light.
    Face half(9, 8, 128);
    FloydRasterOperation op(&half.black);
    // A rectangle of one pixel, passed with the excluding flag. A walk confined to it would decide
    // a single pixel, and the count of light pixels below would miss its range.
    ListIterator someRects({GRect(0, 0, 1, 1, 0, -1)});
    ASSERT_TRUE(op.apply(&half.design, PixelOperation::copyColorBW, &someRects, graphic::proj1,
                         graphic::proj2, true));
    const std::string d = half.decisions();
    EXPECT_EQ(d.substr(0, 2), "01");
    // Roughly half of the pixels are light, everywhere on the media.
    const auto light = std::count(d.begin(), d.end(), '1');
    // Half of the 9 × 8 pixels is 36; the range allows 6 either way.
    EXPECT_GE(light, 30);
    EXPECT_LE(light, 42);
}

TEST(RasterOperationTest, TrivialInvariantWalkReadsTheTargetAndWritesNothing)
{
    graphic::pixel::PixelLevels levels;
    for (bool lines : {true, false}) {
        PanelSupervisor panel(DataType::COLOR_PANEL, 3, 2, &levels, lines);
        panel.put(0, 0, 0, 0, 9);
        // Taken after put and compared at the end, to show that the walk leaves every byte of the
        // target as it was.
        const auto before = panel.bytes();
        CountingInvariant counter;
        TrivialRasterOperationWithInvariant op(&panel, &counter);
        // The source may be null here, because the operation reads its own target. negLproj2 turns
        // the rows round: with height 2, walk row 1 reads target row 2 − 1 − 1 = 0.
        ASSERT_TRUE(
            op.apply(nullptr, PixelOperation::copy, nullptr, graphic::proj1, graphic::negLproj2, false));
        EXPECT_EQ(counter.resets, 1);
        // One entry for each of the 3 × 2 pixels. It is an ASSERT because the next check indexes
        // into seen; index 1 being (0, 1) shows that the walk goes down a column before it moves
        // right.
        ASSERT_EQ(counter.seen.size(), 6u);
        // Walk position (0, 1) reads the target at (0, 0).
        EXPECT_EQ(counter.seen[1], (std::vector<int>{0, 1, 9}));
        EXPECT_EQ(panel.bytes(), before);
    }
}

TEST(RasterOperationTest, MissingInputsAndMediaAreRefused)
{
    graphic::pixel::PixelLevels levels;
    PanelSupervisor panel(DataType::COLOR_PANEL, 3, 2, &levels);
    // Types 2 to 8 need a source and a pixel function. Both are checked when apply is called, so
    // the factory still returns an object.
    for (int type = 2; type <= 8; ++type) {
        std::unique_ptr<IGRasterOperation> op(GRasterOperationFactory::build(&panel, type, nullptr));
        EXPECT_FALSE(op->apply(nullptr, PixelOperation::copy, nullptr, graphic::proj1, graphic::proj2, false))
            << type;
        EXPECT_FALSE(op->apply(&panel, nullptr, nullptr, graphic::proj1, graphic::proj2, false)) << type;
    }
    StandardRasterOperation noTarget(nullptr);
    EXPECT_FALSE(
        noTarget.apply(&panel, PixelOperation::copy, nullptr, graphic::proj1, graphic::proj2, false));
    // Built with a null last argument, type 1 still gets its object and its name, but apply
    // refuses even though a source and a pixel function are given.
    std::unique_ptr<IGRasterOperation> trivial(GRasterOperationFactory::build(&panel, 1, nullptr));
    EXPECT_STREQ(trivial->getName(), "TrivialRasterOperationWithInvariant");
    EXPECT_FALSE(
        trivial->apply(&panel, PixelOperation::copy, nullptr, graphic::proj1, graphic::proj2, false));
}

TEST(RasterOperationTest, FactoryChoosesTheOperationOfEachType)
{
    graphic::pixel::PixelLevels levels;
    // fixed is built with this map and plain without it, so type 3 yields a different class for
    // each.
    nuvprn::test::MapOptions substitute{{75, 1}};
    PanelSupervisor plain(DataType::COLOR_PANEL, 2, 2, &levels);
    PanelSupervisor fixed(DataType::COLOR_PANEL, 2, 2, &levels, true, &substitute);
    struct Case
    {
        PanelSupervisor* target;
        int type;
        const char* name;
    };
    // Type 99 has no operation of its own and falls back to StandardRasterOperation.
    const Case cases[] = {{&plain, 1, "TrivialRasterOperationWithInvariant"},
                          {&plain, 2, "StandardRasterOperation"},
                          {&plain, 3, "StandardRasterOperationWithMem"},
                          {&fixed, 3, "StandardRasterOperationWithFixedColor"},
                          {&plain, 4, "StandardRasterOperationWithInvariant"},
                          {&plain, 5, "FloydRasterOperation"},
                          {&plain, 6, "DitheringRasterOperation"},
                          {&plain, 7, "ThresholdingRasterOperation"},
                          {&plain, 8, "OrderedClusteredDotDitheringRasterOperation"},
                          {&plain, 99, "StandardRasterOperation"}};
    for (const Case& c : cases) {
        std::unique_ptr<IGRasterOperation> op(GRasterOperationFactory::build(c.target, c.type, nullptr));
        EXPECT_STREQ(op->getName(), c.name) << c.type;
    }
}

TEST(RasterOperationTest, PixelLevelsBelongToTheirJob)
{
    // Two jobs in one process: each thresholds with its own level.
    Face strict(2, 8, 100);
    Face lenient(2, 8, 100);
    // Both faces have lightness 155: below 200, so strict is dark, and at least 100, so lenient is
    // light. The two operations exist side by side before either runs, so a level shared between
    // them would make the results equal.
    strict.levels.Threshold = 200;
    lenient.levels.Threshold = 100;
    ThresholdingRasterOperation a(&strict.black);
    ThresholdingRasterOperation b(&lenient.black);
    ASSERT_TRUE(
        a.apply(&strict.design, PixelOperation::copyColorBW, nullptr, graphic::proj1, graphic::proj2, false));
    ASSERT_TRUE(b.apply(&lenient.design, PixelOperation::copyColorBW, nullptr, graphic::proj1, graphic::proj2,
                        false));
    EXPECT_EQ(strict.decisions(), std::string(16, '0'));
    EXPECT_EQ(lenient.decisions(), std::string(16, '1'));
    graphic::pixel::ColorPixel job1(&strict.levels), loose;
    // Set after job1 was built, so the pixel has to look the level up through its pointer and not
    // keep a copy from its construction. Ink 150 counts as black at level 100, while loose, built
    // without levels, does not count it as black.
    strict.levels.BlackLevel = 100;
    job1.set(150, 150, 150);
    loose.set(150, 150, 150);
    EXPECT_TRUE(job1.isBlack());
    EXPECT_FALSE(loose.isBlack());
}

} // namespace
