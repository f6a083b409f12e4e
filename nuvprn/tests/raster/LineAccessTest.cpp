// Every operation that works a line at a time gives exactly what its pixel-by-pixel walk gives:
// each case runs once with line access and once without, on the same design, and compares the
// bytes of source and target.

#include "goperation/DitheringRasterOperation.h"
#include "goperation/FloydRasterOperation.h"
#include "goperation/OrderedClusteredDotDitheringRasterOperation.h"
#include "goperation/PixelOperation.h"
#include "goperation/StandardRasterOperation.h"
#include "goperation/StandardRasterOperationWithFixedColor.h"
#include "goperation/StandardRasterOperationWithInvariant.h"
#include "goperation/StandardRasterOperationWithMem.h"
#include "goperation/ThresholdingRasterOperation.h"
#include "goperation/TrivialRasterOperationWithInvariant.h"
#include "graphic/Projections.h"
#include "invariant/GDInvariantProcessorFactory.h"
#include "raster/PanelSupervisor.h"
#include "raster/RectList.h"
#include "raster/TestImages.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace nuvprn::processor::raw;
using namespace nuvprn::processor::raw::goperation;
using datamanager::Data::DataType;
using graphic::rectangle::GRect;
using nuvprn::test::MapOptions;
using nuvprn::test::PanelSupervisor;

constexpr int W = 37;
constexpr int H = 24;

using Rects = nuvprn::test::RectList;

struct Outcome
{
    std::vector<unsigned char> source, target;
    std::string text;
};

using MakeOp =
    std::function<std::unique_ptr<IGRasterOperation>(PanelSupervisor& target, MapOptions* options)>;

struct Case
{
    const char* name;
    DataType sourceType;
    DataType targetType;
    PixelFunction pixel;
    CoordinateFunction xf, yf;
    bool rectangles;
    bool exclude;
    MakeOp make;
};

Outcome runOnce(const Case& c, bool lines)
{
    graphic::pixel::PixelLevels levels;
    MapOptions options{{92, 45}, {93, 100}, {94, 4}, {76, 9}, {77, 8}, {78, 7}};
    PanelSupervisor source(c.sourceType, W, H, &levels, lines, &options);
    PanelSupervisor target(c.targetType, W, H, &levels, lines, &options);
    nuvprn::test::paintDesign(source, W, H);
    for (int x = 0; x < W; x += 3) {
        target.put(x, (x * 7) % H, 40, 50, 60);
    }
    std::unique_ptr<IGRasterOperation> op = c.make(target, &options);
    Rects rects({GRect(2, 1, 20, 10, 0, -1), GRect(25, 30, 15, 5, 0, -1), GRect(0, 12, 37, 24, 0, -1)});
    EXPECT_TRUE(op->apply(&source, c.pixel, c.rectangles ? &rects : nullptr, c.xf, c.yf, c.exclude))
        << c.name;
    return {source.bytes(), target.bytes(), ""};
}

TEST(LineAccessTest, LineAndPixelWalksGiveTheSameBytes)
{
    const auto plain = [](auto make) { return MakeOp(make); };
    const Case cases[] = {
        {"copy", DataType::COLOR_BMP_24, DataType::COLOR_PANEL, PixelOperation::copy, graphic::proj1,
         graphic::proj2, false, false, plain([](PanelSupervisor& t, MapOptions*) {
             return std::make_unique<StandardRasterOperation>(&t);
         })},
        {"copy mirrored", DataType::COLOR_BMP_24, DataType::COLOR_PANEL, PixelOperation::copy,
         graphic::negLproj1, graphic::negLproj2, true, false, plain([](PanelSupervisor& t, MapOptions*) {
             return std::make_unique<StandardRasterOperation>(&t);
         })},
        {"copy to montaro 8-bit", DataType::COLOR_BMP_24, DataType::BMP_8, PixelOperation::copy,
         graphic::proj1, graphic::negLproj2, false, false, plain([](PanelSupervisor& t, MapOptions*) {
             return std::make_unique<StandardRasterOperation>(&t);
         })},
        {"copy to uv", DataType::COLOR_BMP_24, DataType::UV_PANEL, PixelOperation::copy, graphic::proj1,
         graphic::proj2, false, false, plain([](PanelSupervisor& t, MapOptions*) {
             return std::make_unique<StandardRasterOperation>(&t);
         })},
        {"threshold", DataType::COLOR_BMP_24, DataType::MONO_PANEL, PixelOperation::copyColorBW,
         graphic::proj1, graphic::proj2, false, false, plain([](PanelSupervisor& t, MapOptions*) {
             return std::make_unique<ThresholdingRasterOperation>(&t);
         })},
        {"dither", DataType::COLOR_BMP_24, DataType::MONO_PANEL, PixelOperation::copyColorBW, graphic::proj1,
         graphic::proj2, true, false, plain([](PanelSupervisor& t, MapOptions*) {
             return std::make_unique<DitheringRasterOperation>(&t);
         })},
        {"cluster", DataType::COLOR_BMP_24, DataType::MONO_PANEL, PixelOperation::copyColorBW,
         graphic::negLproj1, graphic::proj2, false, false, plain([](PanelSupervisor& t, MapOptions*) {
             return std::make_unique<OrderedClusteredDotDitheringRasterOperation>(&t);
         })},
        {"floyd", DataType::COLOR_BMP_24, DataType::MONO_PANEL, PixelOperation::copyColorBW, graphic::proj1,
         graphic::proj2, false, false,
         plain([](PanelSupervisor& t, MapOptions*) { return std::make_unique<FloydRasterOperation>(&t); })},
        {"floyd mirrored", DataType::COLOR_BMP_24, DataType::BMP_1, PixelOperation::copyColorBW,
         graphic::negLproj1, graphic::negLproj2, false, false,
         plain([](PanelSupervisor& t, MapOptions*) { return std::make_unique<FloydRasterOperation>(&t); })},
        {"covering advanced", DataType::COLOR_PANEL, DataType::MONO_PANEL, PixelOperation::copyBlackPoint,
         graphic::proj1, graphic::proj2, false, false, plain([](PanelSupervisor& t, MapOptions* o) {
             return std::make_unique<StandardRasterOperationWithMem>(&t, o);
         })},
        {"covering advanced, excluded areas", DataType::COLOR_PANEL, DataType::MONO_PANEL,
         PixelOperation::copyBlackPoint, graphic::proj1, graphic::proj2, true, true,
         plain([](PanelSupervisor& t, MapOptions* o) {
             return std::make_unique<StandardRasterOperationWithMem>(&t, o);
         })},
        {"covering in rectangles, mirrored", DataType::COLOR_PANEL, DataType::MONO_PANEL,
         PixelOperation::copyBlackPoint, graphic::negLproj1, graphic::proj2, true, false,
         plain([](PanelSupervisor& t, MapOptions* o) {
             return std::make_unique<StandardRasterOperationWithMem>(&t, o);
         })},
        {"covering standard", DataType::COLOR_PANEL, DataType::MONO_PANEL, PixelOperation::copyBlackPoint,
         graphic::proj1, graphic::proj2, true, false, plain([](PanelSupervisor& t, MapOptions*) {
             return std::make_unique<StandardRasterOperationWithMem>(&t, nullptr);
         })},
        {"fixed colour", DataType::COLOR_PANEL, DataType::MONO_PANEL, PixelOperation::copyBlackPoint,
         graphic::proj1, graphic::proj2, true, true, plain([](PanelSupervisor& t, MapOptions*) {
             return std::make_unique<StandardRasterOperationWithFixedColor>(&t);
         })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome lines = runOnce(c, true);
        const Outcome pixels = runOnce(c, false);
        EXPECT_EQ(lines.source, pixels.source);
        EXPECT_EQ(lines.target, pixels.target);
        EXPECT_FALSE(lines.target.empty());
    }
}

/// Error diffusion takes its rows two at a time where it can and writes them in blocks of eight:
/// on odd and even heights, heights of whole and partial byte columns of the monochrome panel,
/// widths below and above the two columns by which the second row follows the first, and both
/// monochrome layouts, its bytes stay those of the pixel walk, with the black level at its ends,
/// just above 0 and at its default.
TEST(LineAccessTest, FloydInRowPairsGivesThePixelWalksBytes)
{
    struct Size
    {
        int w, h;
    };
    const Size sizes[] = {{1, 1},   {1, 4},   {2, 3},   {3, 2},  {4, 5},
                          {37, 24}, {37, 25}, {13, 17}, {9, 40}, {20, 9}};
    for (const DataType type : {DataType::MONO_PANEL, DataType::BMP_1}) {
        for (const Size& size : sizes) {
            for (const int blackLevel : {0, 1, 253, 255}) {
                SCOPED_TRACE(testing::Message() << size.w << "x" << size.h << " type "
                                                << static_cast<int>(type) << " black level " << blackLevel);
                std::vector<unsigned char> bytes[2];
                for (int lines = 0; lines < 2; ++lines) {
                    graphic::pixel::PixelLevels levels;
                    levels.BlackLevel = static_cast<unsigned char>(blackLevel);
                    PanelSupervisor design(DataType::COLOR_BMP_24, size.w, size.h, &levels, lines == 1);
                    PanelSupervisor target(type, size.w, size.h, &levels, lines == 1);
                    nuvprn::test::paintDesign(design, size.w, size.h);
                    FloydRasterOperation op(&target);
                    ASSERT_TRUE(op.apply(&design, PixelOperation::copyColorBW, nullptr, graphic::proj1,
                                         graphic::proj2, false));
                    bytes[lines] = target.bytes();
                }
                EXPECT_EQ(bytes[0], bytes[1]);
            }
        }
    }
}

TEST(LineAccessTest, InvariantWalksReportTheSameCommands)
{
    MapOptions options{{47, 3}, {48, 3}, {49, 3}, {50, 3}, {38, 2}, {39, 1},
                       {40, 1}, {43, 1}, {44, 2}, {45, 3}, {46, 1}};
    std::string texts[2][2];
    for (int lines = 0; lines < 2; ++lines) {
        graphic::pixel::PixelLevels levels;
        PanelSupervisor design(DataType::COLOR_BMP_24, W, H, &levels, lines == 1);
        PanelSupervisor panel(DataType::COLOR_PANEL, W, H, &levels, lines == 1);
        nuvprn::test::paintDesign(design, W, H);
        invariant::GDInvariantProcessorFactory factory;
        std::unique_ptr<invariant::IGDInvariantProcessor> chain(
            factory.build(&options, panel.getMedia(), invariant::GDInvariantProcessorIFactory::COLOR_CHAIN));
        StandardRasterOperationWithInvariant copy(&panel, chain.get());
        ASSERT_TRUE(
            copy.apply(&design, PixelOperation::copy, nullptr, graphic::proj1, graphic::proj2, false));
        texts[lines][0] = chain->getInvariant();
        std::unique_ptr<invariant::IGDInvariantProcessor> again(
            factory.build(&options, panel.getMedia(), invariant::GDInvariantProcessorIFactory::COLOR_CHAIN));
        TrivialRasterOperationWithInvariant walk(&panel, again.get());
        ASSERT_TRUE(
            walk.apply(nullptr, PixelOperation::copy, nullptr, graphic::proj1, graphic::negLproj2, false));
        texts[lines][1] = again->getInvariant();
    }
    EXPECT_EQ(texts[0][0], texts[1][0]);
    EXPECT_EQ(texts[0][1], texts[1][1]);
    EXPECT_NE(texts[1][0].find("Pida;"), std::string::npos);
}

} // namespace
