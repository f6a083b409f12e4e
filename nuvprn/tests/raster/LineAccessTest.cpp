// Every operation that works a line at a time gives exactly what its pixel-by-pixel walk gives:
// each case runs once with line access and once without, on the same design, and compares the
// bytes of source and target.

#include "datamanager/GDMemoryManager.h"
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
#include "graphic/pixel/ColorPixel.h"
#include "graphic/pixel/MonochromePixel.h"
#include "invariant/GDInvariantProcessorFactory.h"
#include "raster/PanelSupervisor.h"
#include "raster/RectList.h"
#include "raster/TestImages.h"
#include "workflow/MonoDeviceSupervisor.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using namespace nuvprn::processor::raw;
using namespace nuvprn::processor::raw::goperation;
using datamanager::Data::DataType;
using graphic::rectangle::GRect;
using nuvprn::test::MapOptions;
using nuvprn::test::PanelSupervisor;

// The width is no multiple of eight (4 * 8 + 5) while the height is (3 * 8), so lines along x end
// in a partial group of eight and lines along y do not. Odd heights are left to the row-pair test
// below.
constexpr int W = 37;
constexpr int H = 24;

using Rects = nuvprn::test::RectList;

// What one run leaves behind, copied out of the rasters so that it outlives them. The text holds
// the measurement commands and stays empty for runs that measure nothing.
struct Outcome
{
    std::vector<unsigned char> source, target;
    std::string text;
};

using MakeOp =
    std::function<std::unique_ptr<IGRasterOperation>(PanelSupervisor& target, MapOptions* options)>;

// One operation with the arguments its apply call gets. The make function is called anew for each
// run, so no state of an operation, such as carried error, passes from the line run to the pixel
// run.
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

// Builds both rasters from nothing, fills them the same way whichever walk is asked for, applies
// the operation once and returns the bytes. The lines flag is the single difference between two
// runs of a case, so a difference in the result comes from the line path. Both supervisors keep a
// pointer to levels, which is therefore declared before them.
Outcome runOnce(const Case& c, bool lines)
{
    graphic::pixel::PixelLevels levels;
    MapOptions options{{92, 45}, {93, 100}, {94, 4}, {76, 9}, {77, 8}, {78, 7}};
    PanelSupervisor source(c.sourceType, W, H, &levels, lines, &options);
    PanelSupervisor target(c.targetType, W, H, &levels, lines, &options);
    nuvprn::test::paintDesign(source, W, H);
    // The target is given some ink before the operation, one pixel in every third column: x = 3
    // lands on row 21, x = 6 on 42 % 24 = 18. On an empty target, a walk that wrongly skipped or
    // cleared a pixel could go unnoticed.
    for (int x = 0; x < W; x += 3) {
        target.put(x, (x * 7) % H, 40, 50, 60);
    }
    std::unique_ptr<IGRasterOperation> op = c.make(target, &options);
    // Both walks get the same list, including numbers that lie beyond the raster, such as 30 where
    // the height is 24, so they also have to agree on how rectangles are cut to the raster.
    Rects rects({GRect(2, 1, 20, 10, 0, -1), GRect(25, 30, 15, 5, 0, -1), GRect(0, 12, 37, 24, 0, -1)});
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot be
    // used in a function that returns one. A failed apply is reported with the case name and the
    // bytes are still compared.
    EXPECT_TRUE(op->apply(&source, c.pixel, c.rectangles ? &rects : nullptr, c.xf, c.yf, c.exclude))
        << c.name;
    return {source.bytes(), target.bytes(), ""};
}

TEST(LineAccessTest, LineAndPixelWalksGiveTheSameBytes)
{
    // Each lambda below returns a unique_ptr to its own operation class; wrapping it in MakeOp
    // converts that to a pointer to the common interface, so that the cases fit in one array.
    const auto plain = [](auto make) { return MakeOp(make); };
    // The cases vary the direction of each axis, the use of rectangles and their exclusion,
    // because each of these changes where a line starts, which way it runs or where it is
    // interrupted.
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
             // The same operation class as above but with null options, so that its behaviour
             // without an option set is compared as well.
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
        // The source is compared too, since an operation receives it as a writable supervisor and
        // a line path could change it where the pixel walk does not.
        EXPECT_EQ(lines.source, pixels.source);
        EXPECT_EQ(lines.target, pixels.target);
        // Two empty vectors would compare equal. bytes() returns an empty vector when there is no
        // buffer, so this check keeps a missing raster from passing as a match.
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
    // Examples of what the sizes reach: 1x4 is narrower than the two-column lag, 37x25 leaves one
    // row over after twelve pairs and one row after three blocks of eight, and 9x40 fills five
    // blocks exactly.
    const Size sizes[] = {{1, 1},   {1, 4},   {2, 3},   {3, 2},  {4, 5},
                          {37, 24}, {37, 25}, {13, 17}, {9, 40}, {20, 9}};
    for (const DataType type : {DataType::MONO_PANEL, DataType::BMP_1}) {
        for (const Size& size : sizes) {
            for (const int blackLevel : {0, 1, 253, 255}) {
                SCOPED_TRACE(testing::Message() << size.w << "x" << size.h << " type "
                                                << static_cast<int>(type) << " black level " << blackLevel);
                std::vector<unsigned char> bytes[2];
                // Index 0 is the pixel walk and index 1 the line walk. Everything is rebuilt
                // inside the loop, so the second run does not start from the output of the first.
                for (int lines = 0; lines < 2; ++lines) {
                    graphic::pixel::PixelLevels levels;
                    // The level is set before the supervisors are built on it and before the
                    // design is painted, so painting, reading and writing work with the same
                    // value.
                    levels.BlackLevel = static_cast<unsigned char>(blackLevel);
                    PanelSupervisor design(DataType::COLOR_BMP_24, size.w, size.h, &levels, lines == 1);
                    PanelSupervisor target(type, size.w, size.h, &levels, lines == 1);
                    nuvprn::test::paintDesign(design, size.w, size.h);
                    FloydRasterOperation op(&target);
                    // A fatal assertion is possible here because the test body returns nothing; it
                    // ends the test at the first size that fails to apply, before its bytes are
                    // taken.
                    ASSERT_TRUE(op.apply(&design, PixelOperation::copyColorBW, nullptr, graphic::proj1,
                                         graphic::proj2, false));
                    bytes[lines] = target.bytes();
                }
                EXPECT_EQ(bytes[0], bytes[1]);
            }
        }
    }
}

// Measures in two ways per run: first while the design is copied into the panel, then by walking
// the finished panel. The copy has to come first, since it puts the ink there that the second walk
// measures. The texts are indexed by walk, then by way of measuring.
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
        // The chain is built from the media of the panel, not of the design, as the positions it
        // reports are those of the target. The operation gets the bare pointer while the
        // unique_ptr keeps ownership, so the chain has to outlive the operation.
        std::unique_ptr<invariant::IGDInvariantProcessor> chain(
            factory.build(&options, panel.getMedia(), invariant::GDInvariantProcessorIFactory::COLOR_CHAIN));
        StandardRasterOperationWithInvariant copy(&panel, chain.get());
        ASSERT_TRUE(
            copy.apply(&design, PixelOperation::copy, nullptr, graphic::proj1, graphic::proj2, false));
        texts[lines][0] = chain->getInvariant();
        // A fresh chain, so that counts and ranges gathered during the copy do not run into the
        // second measurement.
        std::unique_ptr<invariant::IGDInvariantProcessor> again(
            factory.build(&options, panel.getMedia(), invariant::GDInvariantProcessorIFactory::COLOR_CHAIN));
        TrivialRasterOperationWithInvariant walk(&panel, again.get());
        // There is no source here: the operation has just the panel it was built on. The y axis is
        // mirrored, which makes the line path handle a reversed direction that the copy above did
        // not use.
        ASSERT_TRUE(
            walk.apply(nullptr, PixelOperation::copy, nullptr, graphic::proj1, graphic::negLproj2, false));
        texts[lines][1] = again->getInvariant();
    }
    // The two ways of measuring are compared across the walks but not with each other, since the
    // second one mirrors the rows and may rightly report other positions.
    EXPECT_EQ(texts[0][0], texts[1][0]);
    EXPECT_EQ(texts[0][1], texts[1][1]);
    // Guards against a hollow match: the texts have to contain the statistics command, as two
    // empty texts would also be equal.
    EXPECT_NE(texts[1][0].find("Pida;"), std::string::npos);
}

/// A supervisor of the service's panels seen without its line access: every operation then walks
/// its pixels, with the same working pixel and levels.
class PixelWalk : public workflow::IGDataSupervisor
{
public:
    // Keeps a reference and owns nothing, so the wrapped supervisor has to outlive this object.
    // Several wrappers may stand over one supervisor, as they hold no state of their own.
    explicit PixelWalk(workflow::MonoDeviceSupervisor& inner) : inner_(inner) {}
    option::IGDataOptions* getIGDataOptions() override { return inner_.getIGDataOptions(); }
    void setOrientation(nuvprn::type::CardOrientation o, graphic::MediaDefinition* m) override
    {
        inner_.setOrientation(o, m);
    }
    nuvprn::type::CardOrientation getOrientation() override { return inner_.getOrientation(); }
    // Pixel calls go straight to the wrapped supervisor, so both walks end in the same pixel code
    // and the same memory; just the route taken by the operation differs.
    void setPixel(int x, int y, graphic::pixel::IPixel* pixel) override { inner_.setPixel(x, y, pixel); }
    graphic::pixel::IPixel* getPixel(int x, int y) override { return inner_.getPixel(x, y); }
    void getPixel(int x, int y, graphic::pixel::IPixel* pixel) override { inner_.getPixel(x, y, pixel); }
    int getWidth() override { return inner_.getWidth(); }
    int getHeight() override { return inner_.getHeight(); }
    graphic::MediaDefinition* getMedia() override { return inner_.getMedia(); }
    bool newRaster(graphic::MediaDefinition* m, bool black) override { return inner_.newRaster(m, black); }
    graphic::pixel::PixelLevels* getPixelLevels() override { return inner_.getPixelLevels(); }
    // Forwarded and not fixed to a value, because the answer decides whether pixels are classified
    // as one-bit or colour pixels. A different answer here would make the two walks differ for a
    // reason that has nothing to do with lines.
    bool hasMonochromePixels() override { return inner_.hasMonochromePixels(); }
    // Returning false says that the line was not delivered, and the buffers are left untouched.
    // All three line calls have to refuse: if one were forwarded, the pixel run could take part of
    // the line path, and that path would be compared with itself.
    bool readLine(int, int, bool, int, unsigned char*, unsigned char*, unsigned char*) override
    {
        return false;
    }
    bool writeLine(int, int, bool, int, const unsigned char*, const unsigned char*,
                   const unsigned char*) override
    {
        return false;
    }
    // The block form is refused separately from writeLine, since an operation that collects
    // several rows may try this call without having tried a single line first.
    bool writeLines(int, int, bool, int, int, long, const unsigned char*, const unsigned char*,
                    const unsigned char*) override
    {
        return false;
    }

private:
    workflow::MonoDeviceSupervisor& inner_;
};

/// One raster of the service: its media, memory and supervisor, bound to the job's levels.
struct ServicePanel
{
    // The supervisor receives the addresses of media and memory, so both are declared before it:
    // they are complete when it is constructed and still exist when it is destroyed. Levels and
    // orientation are set before newRaster, so the raster is created with both in force. The check
    // is an EXPECT because fatal assertions cannot be used in a constructor.
    ServicePanel(DataType type, PrinterFamily::PrinterFamilyName family, graphic::pixel::PixelLevels* levels,
                 MapOptions* options, nuvprn::type::CardOrientation orientation)
        : supervisor(type, &media, family, &memory, nullptr, options)
    {
        supervisor.setPixelLevels(levels);
        supervisor.setOrientation(orientation, &media);
        EXPECT_TRUE(supervisor.newRaster(&media, false));
    }
    // Copies the whole of buffer 0, so that the result stays valid after the panel is gone.
    // Without a buffer the result is empty, which the test then reports.
    std::vector<unsigned char> bytes()
    {
        const unsigned char* b = memory.getBuffer(0);
        return b == nullptr ? std::vector<unsigned char>()
                            : std::vector<unsigned char>(b, b + memory.getSize());
    }

    // The size has to be in place before the supervisor is constructed, which is too early for the
    // constructor body. The lambda lets the member initializer both create the media and call
    // setSize on it.
    graphic::MediaDefinition media = [] {
        graphic::MediaDefinition m;
        m.setSize(W, H);
        return m;
    }();
    datamanager::GDMemoryManager memory;
    workflow::MonoDeviceSupervisor supervisor;
};

/// The design as the source raster holds it: inks through a colour pixel, or, for one-bit
/// rasters, black where the design is dark.
void paintService(workflow::MonoDeviceSupervisor& raster)
{
    // Both pixels are prepared for each position and the raster decides which one it gets.
    graphic::pixel::ColorPixel colour;
    graphic::pixel::MonochromePixel bit;
    for (int x = 0; x < W; ++x) {
        for (int y = 0; y < H; ++y) {
            unsigned char yv, mv, cv;
            nuvprn::test::designInk(x, y, W, H, yv, mv, cv);
            colour.set(yv, mv, cv);
            // The sum is computed as int, so three inks of 255 reach 765 without wrapping. The
            // bound itself is white: 120 + 120 + 120 = 360 stays white and 361 turns black.
            bit.set(yv + mv + cv > 360 ? graphic::pixel::PixelColor::BLACK
                                       : graphic::pixel::PixelColor::WHITE);
            // The cast gives both branches of the conditional the same pointer type; pointers to
            // two sibling classes have no common type that the compiler would find by itself.
            raster.setPixel(
                x, y, raster.hasMonochromePixels() ? static_cast<graphic::pixel::IPixel*>(&bit) : &colour);
        }
    }
}

using MakeServiceOp = std::function<std::unique_ptr<IGRasterOperation>(
    workflow::IGDataSupervisor& target, MapOptions* options, invariant::IGDInvariantProcessor* chain)>;

/// An operation of class Op on the target, given the face's options or the measurement chain
/// where its constructor takes them.
template <class Op>
std::unique_ptr<IGRasterOperation> makeOp(workflow::IGDataSupervisor& target, MapOptions* options,
                                          invariant::IGDInvariantProcessor* chain)
{
    // The branch is chosen at compile time, and the ones not chosen are discarded, so a class
    // needs just the constructor it really has. The options are tried first, then the chain; a
    // class that takes neither is built on the target alone.
    if constexpr (std::is_constructible_v<Op, workflow::IGDataSupervisor*, option::IGDataOptions*>) {
        return std::make_unique<Op>(&target, options);
    } else if constexpr (std::is_constructible_v<Op, workflow::IGDataSupervisor*,
                                                 invariant::IGDInvariantProcessor*>) {
        return std::make_unique<Op>(&target, chain);
    } else {
        return std::make_unique<Op>(&target);
    }
}

// Like Case, with the printer family, which is given to both source and target, and a flag for
// cases that need a measurement chain.
struct ServiceCase
{
    const char* name;
    DataType sourceType;
    DataType targetType;
    PrinterFamily::PrinterFamilyName family;
    PixelFunction pixel;
    CoordinateFunction xf, yf;
    bool rectangles;
    bool exclude;
    bool measured; ///< the operation feeds the monochrome measurements
    MakeServiceOp make;
};

// The counterpart of runOnce for the service's own supervisors. Painting goes through the real
// supervisors in both runs; the choice between lines and pixels is made afterwards, by handing the
// operation either the supervisors or their wrappers. The starting bytes are therefore the same in
// both runs.
Outcome runService(const ServiceCase& c, bool lines, nuvprn::type::CardOrientation orientation,
                   int blackLevel)
{
    graphic::pixel::PixelLevels levels;
    levels.BlackLevel = static_cast<unsigned char>(blackLevel);
    MapOptions options{{92, 45}, {93, 60}, {94, 4}, {76, 9}, {77, 8},
                       {78, 7},  {47, 3},  {48, 3}, {49, 3}, {50, 3}};
    // The source turned the other way round than the target.
    ServicePanel source(c.sourceType, c.family, &levels, &options,
                        static_cast<nuvprn::type::CardOrientation>(3 - orientation));
    // The source above uses 3 minus this orientation: 0 pairs with 3 and 1 with 2. The two are
    // never equal, so a line path that mixed up the two orientations would show in the bytes.
    ServicePanel target(c.targetType, c.family, &levels, &options, orientation);
    paintService(source.supervisor);
    graphic::pixel::ColorPixel ink;
    // Full ink in some target pixels beforehand, so that operations whose result depends on what
    // the target already holds have something to act on.
    ink.set(255, 255, 255);
    for (int x = 0; x < W; x += 3) {
        target.supervisor.setPixel(x, (x * 7) % H, &ink);
    }
    // The wrappers are built in either case but used just for the pixel run. They refer to the two
    // panels, which are declared earlier and so outlive them.
    PixelWalk sourceWalk(source.supervisor);
    PixelWalk targetWalk(target.supervisor);
    workflow::IGDataSupervisor* from =
        lines ? static_cast<workflow::IGDataSupervisor*>(&source.supervisor) : &sourceWalk;
    workflow::IGDataSupervisor* to =
        lines ? static_cast<workflow::IGDataSupervisor*>(&target.supervisor) : &targetWalk;
    std::unique_ptr<invariant::IGDInvariantProcessor> chain;
    // For cases that measure nothing the chain stays null. That null reaches makeOp too, which
    // passes the chain on just to classes whose constructor asks for one, and the cases using such
    // classes are marked as measured.
    if (c.measured) {
        invariant::GDInvariantProcessorFactory factory;
        chain.reset(
            factory.build(&options, &target.media, invariant::GDInvariantProcessorIFactory::MONO_CHAIN));
    }
    // Declared after the chain, so the operation is destroyed before the chain it may point to.
    std::unique_ptr<IGRasterOperation> op = c.make(*to, &options, chain.get());
    Rects rects({GRect(2, 1, 20, 10, 0, -1), GRect(25, 30, 15, 5, 0, -1), GRect(0, 12, 37, 24, 0, -1)});
    EXPECT_TRUE(op->apply(from, c.pixel, c.rectangles ? &rects : nullptr, c.xf, c.yf, c.exclude));
    // Two kinds of null are folded into an empty text here: no chain, and a chain that has nothing
    // to report. The text is copied into the outcome while the chain is still alive.
    const char* text = chain != nullptr ? chain->getInvariant() : nullptr;
    return {source.bytes(), target.bytes(), text != nullptr ? text : ""};
}

/// The service's own supervisors, whose one-bit panels classify their pixels as one-bit pixels
/// (at black level 0 a colour pixel holding no ink is black, a one-bit pixel is white), give the
/// same bytes and measurements by line as pixel by pixel: in all four orientations, at black
/// levels from 0 to 255, into and out of one-bit panels of both families, and designs copied into
/// the colour panels a band of rows at a time.
TEST(LineAccessTest, OneBitPanelsOfTheServiceGiveThePixelWalksBytes)
{
    // Makers used by several cases get a name here; the ones used once are written in place.
    const MakeServiceOp standard = makeOp<StandardRasterOperation>;
    const MakeServiceOp floyd = makeOp<FloydRasterOperation>;
    const MakeServiceOp covering = makeOp<StandardRasterOperationWithMem>;
    const MakeServiceOp measure = makeOp<StandardRasterOperationWithInvariant>;
    const MakeServiceOp walk = makeOp<TrivialRasterOperationWithInvariant>;
    constexpr auto S = PrinterFamily::STANDARD_FAMILY;
    constexpr auto M = PrinterFamily::MONTARO_FAMILY;
    using PO = PixelOperation;
    // Besides the operations of the first test, these cases put one-bit rasters on the source
    // side, on the target side and on both, and combine them with each pixel function, as the
    // handling of a one-bit pixel depends on that combination.
    const ServiceCase cases[] = {
        {"1-bit bitmap into the overlay", DataType::BMP_1, DataType::OVERLAY_PANEL, S, PO::copy,
         graphic::proj1, graphic::proj2, false, false, false, standard},
        {"1-bit bitmap into the black panel, mirrored", DataType::BMP_1, DataType::MONO_PANEL, S, PO::copy,
         graphic::negLproj1, graphic::negLproj2, true, false, false, standard},
        {"black points of a 1-bit bitmap", DataType::BMP_1, DataType::MONO_PANEL, S, PO::copyBlackPoint,
         graphic::proj1, graphic::proj2, false, false, false, standard},
        {"design copied into the black panel", DataType::COLOR_BMP_24, DataType::MONO_PANEL, S, PO::copy,
         graphic::proj1, graphic::negLproj2, false, false, false, standard},
        {"black panel copied into a design", DataType::MONO_PANEL, DataType::COLOR_BMP_24, S, PO::copy,
         graphic::proj1, graphic::proj2, false, false, false, standard},
        {"1-bit bitmap into the montaro overlay", DataType::BMP_1, DataType::OVERLAY_PANEL, M, PO::copy,
         graphic::proj1, graphic::proj2, false, false, false, standard},
        {"design into the colour panels", DataType::COLOR_BMP_24, DataType::COLOR_PANEL, S, PO::copy,
         graphic::proj1, graphic::proj2, false, false, false, standard},
        {"design into the colour panels in rectangles, mirrored", DataType::COLOR_BMP_24,
         DataType::COLOR_PANEL, S, PO::copy, graphic::negLproj1, graphic::negLproj2, true, false, false,
         standard},
        {"design into the montaro colour panels", DataType::COLOR_BMP_24, DataType::COLOR_PANEL, M, PO::copy,
         graphic::proj1, graphic::negLproj2, false, false, false, standard},
        {"black and white of the design into the colour panels", DataType::COLOR_BMP_24,
         DataType::COLOR_PANEL, S, PO::copyColorBW, graphic::proj1, graphic::proj2, true, false, false,
         standard},
        {"1-bit bitmap into the colour panels", DataType::BMP_1, DataType::COLOR_PANEL, S, PO::copy,
         graphic::proj1, graphic::proj2, false, false, false, standard},
        {"threshold", DataType::COLOR_BMP_24, DataType::MONO_PANEL, S, PO::copyColorBW, graphic::proj1,
         graphic::proj2, false, false, false, makeOp<ThresholdingRasterOperation>},
        {"dither", DataType::COLOR_BMP_24, DataType::MONO_PANEL, S, PO::copyColorBW, graphic::proj1,
         graphic::proj2, true, false, false, makeOp<DitheringRasterOperation>},
        {"cluster", DataType::COLOR_BMP_24, DataType::MONO_PANEL, S, PO::copyColorBW, graphic::negLproj1,
         graphic::proj2, false, false, false, makeOp<OrderedClusteredDotDitheringRasterOperation>},
        {"floyd", DataType::COLOR_BMP_24, DataType::MONO_PANEL, S, PO::copyColorBW, graphic::proj1,
         graphic::proj2, false, false, false, floyd},
        {"floyd of a 1-bit bitmap", DataType::BMP_1, DataType::MONO_PANEL, S, PO::copyColorBW, graphic::proj1,
         graphic::proj2, false, false, false, floyd},
        {"floyd, black points", DataType::COLOR_BMP_24, DataType::MONO_PANEL, S, PO::copyBlackPoint,
         graphic::negLproj1, graphic::proj2, false, false, false, floyd},
        {"floyd, copied", DataType::COLOR_BMP_24, DataType::MONO_PANEL, S, PO::copy, graphic::proj1,
         graphic::proj2, false, false, false, floyd},
        {"floyd into the montaro black panel", DataType::COLOR_BMP_24, DataType::MONO_PANEL, M,
         PO::copyColorBW, graphic::proj1, graphic::proj2, false, false, false, floyd},
        {"covering advanced", DataType::COLOR_PANEL, DataType::MONO_PANEL, S, PO::copyBlackPoint,
         graphic::proj1, graphic::proj2, false, false, false, covering},
        {"covering advanced, excluded areas", DataType::COLOR_PANEL, DataType::MONO_PANEL, S,
         PO::copyBlackPoint, graphic::proj1, graphic::proj2, true, true, false, covering},
        {"covering, black pixels copied", DataType::COLOR_PANEL, DataType::MONO_PANEL, S, PO::copy,
         graphic::negLproj1, graphic::proj2, true, false, false, covering},
        {"covering of a 1-bit bitmap", DataType::BMP_1, DataType::MONO_PANEL, S, PO::copyBlackPoint,
         graphic::proj1, graphic::proj2, true, false, false, covering},
        {"fixed colour in a 1-bit bitmap", DataType::BMP_1, DataType::MONO_PANEL, S, PO::copyBlackPoint,
         graphic::proj1, graphic::proj2, false, false, false, makeOp<StandardRasterOperationWithFixedColor>},
        {"covering standard", DataType::COLOR_PANEL, DataType::MONO_PANEL, S, PO::copyBlackPoint,
         graphic::proj1, graphic::proj2, true, false, false,
         [](workflow::IGDataSupervisor& t, MapOptions*, invariant::IGDInvariantProcessor*) {
             // makeOp would hand this class the options, so the variant with null options needs a
             // maker of its own.
             return std::unique_ptr<IGRasterOperation>(
                 std::make_unique<StandardRasterOperationWithMem>(&t, nullptr));
         }},
        {"fixed colour", DataType::COLOR_PANEL, DataType::MONO_PANEL, S, PO::copyBlackPoint, graphic::proj1,
         graphic::proj2, true, true, false, makeOp<StandardRasterOperationWithFixedColor>},
        {"measured copy of a 1-bit bitmap", DataType::BMP_1, DataType::MONO_PANEL, S, PO::copy,
         graphic::proj1, graphic::proj2, false, false, true, measure},
        {"measured copy of the design", DataType::COLOR_BMP_24, DataType::MONO_PANEL, S, PO::copy,
         graphic::proj1, graphic::proj2, false, false, true, measure},
        {"black panel measurements", DataType::COLOR_BMP_24, DataType::MONO_PANEL, S, PO::copy,
         graphic::negLproj1, graphic::proj2, false, false, true, walk},
    };
    // Each case runs 40 times: four orientations, five black levels and two walks. The trace names
    // the three that matter, since a failure may appear for one level or orientation alone.
    for (const ServiceCase& c : cases) {
        for (const int o : {0, 1, 2, 3}) {
            for (const int blackLevel : {0, 1, 128, 253, 255}) {
                SCOPED_TRACE(testing::Message()
                             << c.name << ", orientation " << o << ", black level " << blackLevel);
                const auto orientation = static_cast<nuvprn::type::CardOrientation>(o);
                const Outcome lines = runService(c, true, orientation, blackLevel);
                const Outcome pixels = runService(c, false, orientation, blackLevel);
                EXPECT_EQ(lines.source, pixels.source);
                EXPECT_EQ(lines.target, pixels.target);
                EXPECT_EQ(lines.text, pixels.text);
                EXPECT_FALSE(lines.target.empty());
                // Checks both directions: a measured case has to produce a text, so that two empty
                // ones do not pass as equal, and the others must not produce one.
                EXPECT_EQ(c.measured, !lines.text.empty());
            }
        }
    }
}

} // namespace
