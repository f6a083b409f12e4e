// Graphic data processors: the chains the factories build, smoothing, 7-bit packing and
// expansion, one-to-eight-bit widening, gamma correction and the grey converter.

#include "gprocessor/CR80MonochromeProcessorFactory.h"
#include "gprocessor/CR80YMCProcessorFactory.h"
#include "gprocessor/Convert1to8bitsProcessor.h"
#include "gprocessor/Convert7to8bitProcessor.h"
#include "gprocessor/Convert8to7bitProcessor.h"
#include "gprocessor/GammaCorrectionProcessor.h"
#include "gprocessor/RgbToGrayConverter.h"
#include "gprocessor/StandardSmoothingProcessor.h"
#include "graphic/gammatable/GammaTable.h"
#include "raster/PanelSupervisor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace nuvprn::processor::raw;
using namespace nuvprn::processor::raw::gprocessor;
using nuvprn::test::MapOptions;

/// The names of a chain's steps in the order they run.
std::vector<std::string> order(IGDataProcessor* chain)
{
    std::vector<std::string> names;
    while (chain != nullptr) {
        names.emplace_back(chain->getName());
        // A step that is not a composite has no successor to ask for, so the walk ends there. A
        // null chain gives an empty list.
        auto* composite = dynamic_cast<GenericCompositeProcessor*>(chain);
        chain = composite != nullptr ? composite->getNext() : nullptr;
    }
    return names;
}

TEST(GraphicProcessorTest, FactoriesBuildTheChainsTheOptionsAskFor)
{
    CR80YMCProcessorFactory standard(false);
    CR80YMCProcessorFactory montaro(true);
    MapOptions none;
    // With no options there is nothing to do, and the factory answers with null, not with an empty
    // chain. Callers must test for null before using the result.
    EXPECT_EQ(standard.build(&none, GDProcessorIFactory::INPUT_CHAIN), nullptr);
    EXPECT_EQ(standard.build(&none, static_cast<GDProcessorIFactory::ProcessorType>(2)), nullptr);
    CR80MonochromeProcessorFactory mono;
    EXPECT_EQ(mono.build(&none, GDProcessorIFactory::INPUT_CHAIN), nullptr);
    // The monochrome output chain widens even with no options set, unlike the colour input chain
    // above.
    std::unique_ptr<IGDataProcessor> widen(mono.build(&none, GDProcessorIFactory::OUTPUT_CHAIN));
    ASSERT_NE(widen, nullptr);
    EXPECT_STREQ(widen->getName(), "Convert1to8bitsProcessor");

    MapOptions input{{1, 4}, {9, 8}, {10, 9}};
    std::unique_ptr<IGDataProcessor> in(standard.build(&input, GDProcessorIFactory::INPUT_CHAIN));
    // In these cases the value 8 for option 9 gives two smoothing steps, and the value 7 at the
    // end of the test gives one.
    EXPECT_EQ(order(in.get()),
              (std::vector<std::string>{"StandardSmoothingProcessor", "StandardSmoothingProcessor",
                                        "Convert7to8bitProcessor"}));
    MapOptions output{{7, 4}, {8, 8}, {10, 9}};
    std::unique_ptr<IGDataProcessor> out(montaro.build(&output, GDProcessorIFactory::OUTPUT_CHAIN));
    // Packing has to come last: gamma and smoothing work on one byte per pixel, and after packing
    // the pixels no longer line up with bytes.
    EXPECT_EQ(order(out.get()),
              (std::vector<std::string>{"GammaCorrectionProcessor", "StandardSmoothingProcessor",
                                        "StandardSmoothingProcessor", "Convert8to7bitProcessor"}));
    MapOptions one{{9, 7}};
    std::unique_ptr<IGDataProcessor> single(standard.build(&one, GDProcessorIFactory::INPUT_CHAIN));
    EXPECT_EQ(order(single.get()), (std::vector<std::string>{"StandardSmoothingProcessor"}));
}

TEST(GraphicProcessorTest, SmoothingSharpensASinglePeakAndLeavesFlatAreas)
{
    MapOptions options{{10, 9}};
    StandardSmoothingProcessor smoothing(&options, nullptr);
    // The scratch buffer is sized for the largest plane in this test, 4 * 40 = 160 bytes, and is
    // reused for the 121-byte ones.
    std::vector<unsigned char> plane(121, 100), scratch(160);
    plane[5 * 11 + 5] = 150;
    smoothing.smooth(plane.data(), scratch.data(), 121, 11, 11);
    for (int i = 0; i < 11; ++i) {
        for (int j = 0; j < 11; ++j) {
            const bool centre = i == 5 && j == 5;
            const bool window = i >= 3 && i <= 7 && j >= 3 && j <= 7;
            // The numbers fit a 5 by 5 kernel with 49 in the centre, -1 elsewhere and a divisor of
            // 25. The peak gives (49 * 150 - 24 * 100) / 25 = 198, and a pixel with the peak in
            // its window gives (49 * 100 - 23 * 100 - 150) / 25 = 98. Flat areas keep their value
            // because the weights sum to 25.
            EXPECT_EQ(plane[i * 11 + j], centre ? 198 : (window ? 98 : 100)) << i << "," << j;
        }
    }
    std::vector<unsigned char> flat(121, 77);
    smoothing.smooth(flat.data(), scratch.data(), 121, 11, 11);
    EXPECT_EQ(flat, std::vector<unsigned char>(121, 77));
    std::vector<unsigned char> narrow(4 * 40, 0);
    narrow[2 * 40 + 20] = 200;
    const std::vector<unsigned char> before = narrow;
    // One side of this plane is 4, too short for the window of 5, so the plane must come back
    // unchanged although it holds a peak.
    smoothing.smooth(narrow.data(), scratch.data(), 160, 4, 40);
    EXPECT_EQ(narrow, before);
}

TEST(GraphicProcessorTest, SmoothingWeightsFollowAlgorithmAndKernelValue)
{
    struct Case
    {
        int algorithm, kernel, window;
        double centre;
    };
    // Algorithms 9, 10 and 11 select windows of 5, 7 and 9 with their own centre weights when the
    // kernel value is 0. The last case shows that a nonzero kernel value replaces the weight and
    // leaves the window at 7.
    const Case cases[] = {{9, 0, 5, 49}, {10, 0, 7, 85}, {11, 0, 9, 200}, {10, 60, 7, 60}};
    for (const Case& c : cases) {
        MapOptions options{{10, c.algorithm}, {11, c.kernel}};
        StandardSmoothingProcessor s(&options, nullptr);
        EXPECT_EQ(s.getWindowSize(), c.window);
        EXPECT_EQ(s.getCentreWeight(), c.centre);
    }
}

TEST(GraphicProcessorTest, GenericKernelAveragesTheWindow)
{
    MapOptions options{{10, 9}};
    StandardSmoothingProcessor s(&options, nullptr);
    const double box[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    // This replaces the kernel chosen through the options with nine equal weights.
    s.initializeGeneric(3, box);
    std::vector<unsigned char> plane(25, 0), scratch(25);
    plane[12] = 90;
    s.smooth(plane.data(), scratch.data(), 25, 5, 5);
    // 90 / 9 = 10 holds only if the sums use the original pixels. If results were written back
    // during the scan, four neighbours would already be 10 and the centre would become (90 + 40) /
    // 9 = 14.
    EXPECT_EQ(plane[12], 10);
    EXPECT_EQ(plane[6], 10);
    EXPECT_EQ(plane[0], 0);
}

TEST(GraphicProcessorTest, PackingAndExpansionRoundTripWithoutTheLowestBit)
{
    std::vector<unsigned char> ones(8, 0xFF);
    // Each 0xFF loses its lowest bit and becomes seven one bits; eight of them make 56 bits,
    // exactly seven full bytes.
    Convert8to7bitProcessor::reduceBuffer(ones.data(), 8);
    EXPECT_EQ(std::vector<unsigned char>(ones.begin(), ones.begin() + 7),
              std::vector<unsigned char>(7, 0xFF));
    std::vector<unsigned char> plane(64);
    for (int i = 0; i < 64; ++i) {
        plane[i] = static_cast<unsigned char>(i * 37 + 5);
    }
    std::vector<unsigned char> packed = plane;
    Convert8to7bitProcessor::reduceBuffer(packed.data(), 64);
    // The 64 pixels pack into 56 bytes. Expansion gets the full length of 64, since it needs that
    // room to restore one byte per pixel.
    ASSERT_TRUE(Convert7to8bitProcessor::expandBuffer(packed.data(), 64));
    for (int i = 0; i < 64; ++i) {
        // The dropped lowest bit comes back as 0, hence the mask.
        EXPECT_EQ(packed[i], plane[i] & 0xFE) << i;
    }
}

TEST(GraphicProcessorTest, PackingAShortLastGroupStopsAtThePlaneEnd)
{
    // Nine bytes would pack to fourteen; the guard bytes behind the plane stay untouched.
    std::vector<unsigned char> buffer(9 + 8, 0xAA);
    std::fill(buffer.begin(), buffer.begin() + 9, 0xFF);
    Convert8to7bitProcessor::reduceBuffer(buffer.data(), 9);
    // A full second group would run five bytes past the plane, from index 9 to 13, which the eight
    // guard bytes cover.
    for (size_t i = 9; i < buffer.size(); ++i) {
        EXPECT_EQ(buffer[i], 0xAA) << i;
    }
    EXPECT_EQ(buffer[7], 0xFE); // second group: 0x7F then zeros
    EXPECT_EQ(buffer[8], 0x00);
}

TEST(GraphicProcessorTest, PackingWritesTheSevenBitStreamOfEveryLengthAndNothingElse)
{
    // The packing rule byte by byte, against reduceBuffer on planes of 0 to 40 bytes followed by
    // guard bytes: the first 7 × ⌈length / 8⌉ bytes of the plane are the stream, the rest of the
    // plane keeps its bytes.
    for (unsigned length = 0; length <= 40; ++length) {
        std::vector<unsigned char> plane(length + 8);
        for (unsigned i = 0; i < plane.size(); ++i) {
            // The pattern depends on the length too, so bytes left over from a previous round
            // cannot match by chance of position.
            plane[i] = static_cast<unsigned char>(i * 151 + length * 17 + 3);
        }
        // Starting from a copy means each byte that the loop below does not set is expected to
        // keep its old value, guard bytes included.
        std::vector<unsigned char> expected = plane;
        // The condition counts a started group as a whole one: length 9 gives two groups and
        // length 0 gives none.
        for (unsigned g = 0; 8 * g < length; ++g) {
            unsigned char x[8];
            for (unsigned k = 0; k < 8; ++k) {
                // Pixels past the end count as 0. The values are read from plane, not from
                // expected, whose earlier bytes are already overwritten.
                x[k] = 8 * g + k < length ? static_cast<unsigned char>(plane[8 * g + k] >> 1) : 0;
            }
            // Each output byte joins the remaining low bits of one value with the top bits of the
            // next. For instance x[1] gives its top bit to byte 0 and its other six bits to byte
            // 1, where the cast drops the bit already used.
            const unsigned char stream[7] = {static_cast<unsigned char>(x[0] << 1 | x[1] >> 6),
                                             static_cast<unsigned char>(x[1] << 2 | x[2] >> 5),
                                             static_cast<unsigned char>(x[2] << 3 | x[3] >> 4),
                                             static_cast<unsigned char>(x[3] << 4 | x[4] >> 3),
                                             static_cast<unsigned char>(x[4] << 5 | x[5] >> 2),
                                             static_cast<unsigned char>(x[5] << 6 | x[6] >> 1),
                                             static_cast<unsigned char>(x[6] << 7 | x[7])};
            // The second bound cuts a short last group at the plane's end: with length 9 the
            // second group sets just bytes 7 and 8.
            for (unsigned k = 0; k < 7 && 7 * g + k < length; ++k) {
                expected[7 * g + k] = stream[k];
            }
        }
        EXPECT_TRUE(Convert8to7bitProcessor::reduceBuffer(plane.data(), length));
        EXPECT_EQ(plane, expected) << length;
    }
}

TEST(GraphicProcessorTest, ColourStepsRefuseAMemorySizeOtherThanThreePlanes)
{
    graphic::MediaDefinition media;
    media.setSize(4, 2);
    datamanager::GDMemoryManager memory;
    // A 4 by 2 medium needs 8 bytes per plane and 24 for three planes, so 20 must be refused.
    memory.allocate(20, 1);
    Convert8to7bitProcessor pack;
    Convert7to8bitProcessor expand;
    MapOptions options{{10, 9}};
    StandardSmoothingProcessor smooth(&options, nullptr);
    EXPECT_FALSE(pack.process(nullptr, &memory, &media));
    EXPECT_FALSE(expand.process(nullptr, &memory, &media));
    EXPECT_FALSE(smooth.process(nullptr, &memory, &media));
    EXPECT_FALSE(pack.process(nullptr, nullptr, &media));
    // Had packing run on the bytes of value 1, their single set bit would have been dropped and
    // byte 0 would now be 0.
    EXPECT_EQ(memory.getByte(0), 1);
    memory.allocate(24, 1);
    EXPECT_TRUE(pack.process(nullptr, &memory, &media));
}

TEST(GraphicProcessorTest, WideningTurnsBitsIntoBytes)
{
    graphic::MediaDefinition media;
    media.setSize(32, 2);
    datamanager::GDMemoryManager memory;
    // 32 by 2 pixels at one bit each take 8 bytes.
    memory.allocate(8, 0);
    memory.setByte(0, 0x80);
    memory.setByte(7, 0x01);
    Convert1to8bitsProcessor widen(nullptr);
    ASSERT_TRUE(widen.process(nullptr, &memory, &media));
    ASSERT_EQ(memory.getSize(), 64u);
    // The highest bit of a byte is its leftmost pixel: 0x80 in byte 0 lights pixel 0, and 0x01 in
    // byte 7 lights pixel 63. The step also grows the memory to one byte per pixel.
    EXPECT_EQ(memory.getByte(0), 0xFF);
    for (unsigned i = 1; i < 8; ++i) {
        EXPECT_EQ(memory.getByte(i), 0x00);
    }
    EXPECT_EQ(memory.getByte(63), 0xFF);
    datamanager::GDMemoryManager tooShort;
    // Four bytes hold 32 bits, half of what the medium needs, so widening must refuse.
    tooShort.allocate(4, 0);
    EXPECT_FALSE(widen.process(nullptr, &tooShort, &media));
}

TEST(GraphicProcessorTest, GammaCorrectionMapsEachPlaneThroughItsChannel)
{
    graphic::MediaDefinition media;
    media.setSize(2, 1);
    datamanager::GDMemoryManager memory;
    memory.allocate(6, 255);
    GammaCorrectionProcessor gamma(nullptr, nullptr);
    ASSERT_TRUE(gamma.process(nullptr, &memory, &media));
    // With null options the default table applies. Each plane is 2 bytes long, so bytes 0, 2 and 4
    // are the first of each plane, and all three started at 255.
    EXPECT_EQ(memory.getByte(0), 197); // cyan plane
    EXPECT_EQ(memory.getByte(2), 215); // magenta plane
    EXPECT_EQ(memory.getByte(4), 225); // yellow plane
}

TEST(GraphicProcessorTest, GreyConverterMethods)
{
    // White comes out as 254 by luminance but 255 by average, so the two methods cannot stand in
    // for each other.
    EXPECT_EQ(RgbToGrayConverter::rgbToGray(255, 255, 255, RgbToGrayConverter::LUMINANCE), 254);
    EXPECT_EQ(RgbToGrayConverter::rgbToGray(255, 255, 255, RgbToGrayConverter::AVERAGE), 255);
    // The average is cut off, not rounded: 2 / 3 gives 0, where rounding would give 1.
    EXPECT_EQ(RgbToGrayConverter::rgbToGray(1, 1, 0, RgbToGrayConverter::AVERAGE), 0);
}

} // namespace
