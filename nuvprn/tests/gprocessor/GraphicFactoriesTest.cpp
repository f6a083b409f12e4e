// The factories that assemble a panel supervisor (pixels, processor
// factories, output builders), the one-bit pixel and the grey and one-bit
// bitmap processors.

#include "datamanager/CR80ColorBmpManager.h"
#include "datamanager/CR80MonoDataManager.h"
#include "datamanager/GDMemoryManager.h"
#include "gprocessor/CR80BmpMonoProcessorFactory.h"
#include "gprocessor/CR80MonochromeProcessorFactory.h"
#include "gprocessor/CR80YMCProcessorFactory.h"
#include "gprocessor/GrayBmpProcessorFactory.h"
#include "gprocessor/NullProcessorFactory.h"
#include "gprocessor/RGBToGrayProcessor.h"
#include "gprocessor/RasterToMonoBmpProcessor.h"
#include "gprocessor/SquareGDProcessorFactory.h"
#include "graphic/MediaDefinition.h"
#include "graphic/pixel/ColorPixel.h"
#include "graphic/pixel/MonochromePixel.h"
#include "graphic/pixel/PixelFactory.h"
#include "output/CR80BmpOutputBuilder.h"
#include "output/CR80MonoDbOutputBuilder.h"
#include "output/CR80UvDbOutputBuilder.h"
#include "output/CR80YMCOutputBuilder.h"
#include "output/MtarCR80MonoDbOutputBuilder.h"
#include "output/MtarCR80UvDbOutputBuilder.h"
#include "output/MtarCR80YMCOutputBuilder.h"
#include "output/OutputBuilderFactory.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

namespace {

using namespace nuvprn::processor::raw;
namespace Data = datamanager::Data;
using graphic::pixel::ColorPixel;
using graphic::pixel::IPixel;
using graphic::pixel::MonochromePixel;
using graphic::pixel::PixelColor::BLACK;

// Checks which class each factory returns for a data type and printer family, and what the pixel
// and bitmap processors do to small rasters. The tables use bare type numbers cast to
// Data::DataType: 0 to 9 are known types, and 10 lies just past them and must give a null pointer.
// The processor tests size a GDMemoryManager from a MediaDefinition, fill it, process it in place
// and compare the result. Factories return raw pointers, which the tests take into unique_ptr.
constexpr auto STANDARD = PrinterFamily::STANDARD_FAMILY;
constexpr auto MONTARO = PrinterFamily::MONTARO_FAMILY;
// A number outside the two named families. SquareGDProcessorFactory treats it like the standard
// family, while OutputBuilderFactory builds just types 4, 5 and 7 for it.
constexpr auto OTHER = static_cast<PrinterFamily::PrinterFamilyName>(2);

TEST(MonochromePixelTest, StateAndComponents)
{
    MonochromePixel pixel;
    pixel.set(0, 0, 0);
    EXPECT_FALSE(pixel.isBlack());
    EXPECT_EQ(pixel.getY(), 0);
    // One non-zero component is enough, even with the value 1.
    pixel.set(0, 0, 1);
    EXPECT_TRUE(pixel.isBlack());
    EXPECT_TRUE(pixel.isDark());
    // The pixel holds a state rather than the components it was given, so the 1 set above reads
    // back as 255 in all three.
    EXPECT_EQ(pixel.getY(), 255);
    EXPECT_EQ(pixel.getM(), 255);
    EXPECT_EQ(pixel.getC(), 255);
    EXPECT_FALSE(pixel.isColorDevice());
    // Starts from a black pixel, so this shows that WHITE really clears the state.
    pixel.set(graphic::pixel::PixelColor::WHITE);
    EXPECT_FALSE(pixel.isBlack());
}

TEST(PixelFactoryTest, PixelOfEachTypeAndFamily)
{
    // The flags tell whether the family gets a MonochromePixel for the type; false means a
    // ColorPixel.
    struct Row
    {
        int type;
        bool standardMono;
        bool montaroMono;
    };
    // The families part at types 2 and 3, which are one-bit for the standard family and colour for
    // Montaro.
    const Row rows[] = {{0, false, false}, {1, true, true},   {2, true, false},  {3, true, false},
                        {4, true, true},   {5, false, false}, {6, false, false}, {7, false, false},
                        {8, false, false}, {9, true, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        for (const auto& [family, mono] :
             {std::pair{STANDARD, row.standardMono}, {MONTARO, row.montaroMono}}) {
            std::unique_ptr<IPixel> pixel(graphic::pixel::PixelFactory::build(
                static_cast<Data::DataType>(row.type), 10, 20, 30, family));
            ASSERT_NE(pixel, nullptr);
            EXPECT_EQ(dynamic_cast<MonochromePixel*>(pixel.get()) != nullptr, mono);
            // A ColorPixel keeps its components, and three different values show that Y, M and C
            // are not swapped. A one-bit pixel could not return them.
            if (!mono) {
                ASSERT_NE(dynamic_cast<ColorPixel*>(pixel.get()), nullptr);
                EXPECT_EQ(pixel->getY(), 10);
                EXPECT_EQ(pixel->getM(), 20);
                EXPECT_EQ(pixel->getC(), 30);
            }
        }
    }
    EXPECT_EQ(graphic::pixel::PixelFactory::build(static_cast<Data::DataType>(10), 0, 0, 0, STANDARD),
              nullptr);

    // Set when the grey is above the black level (253 at first).
    for (const auto& [value, set] : {std::pair{253, false}, {254, true}}) {
        const auto v = static_cast<unsigned char>(value);
        std::unique_ptr<IPixel> pixel(
            graphic::pixel::PixelFactory::build(Data::MONO_PANEL, v, v, v, STANDARD));
        // Here the lighter grey is the one that sets the pixel: 253 is not above 253 and stays
        // clear, 254 is above it and makes isBlack() true.
        EXPECT_EQ(pixel->isBlack(), set) << value;
    }
}

TEST(ProcessorFactoryTest, FactoryOfEachTypeAndFamily)
{
    using Check = std::function<bool(gprocessor::GDProcessorIFactory*)>;
    // Builds a check from a typed null pointer, which is never dereferenced and serves just to
    // carry the type T. The dynamic_cast also accepts classes derived from T, and it fails for a
    // null factory.
    const auto of = [](auto* sample) -> Check {
        using T = std::remove_pointer_t<decltype(sample)>;
        return [](gprocessor::GDProcessorIFactory* factory) { return dynamic_cast<T*>(factory) != nullptr; };
    };
    // Expects a NullProcessorFactory object, not a null pointer; the null pointer is the answer
    // for an unknown type, tested below.
    const Check null = of(static_cast<gprocessor::NullProcessorFactory*>(nullptr));
    const Check colour = of(static_cast<gprocessor::CR80YMCProcessorFactory*>(nullptr));
    const Check mono = of(static_cast<gprocessor::CR80MonochromeProcessorFactory*>(nullptr));
    const Check grey = of(static_cast<gprocessor::GrayBmpProcessorFactory*>(nullptr));
    const Check bitmap = of(static_cast<gprocessor::CR80BmpMonoProcessorFactory*>(nullptr));
    struct Row
    {
        int type;
        Check montaro;
        // Used for the standard family and for the unnamed one, which have to agree.
        Check other;
    };
    // Families differ at type 1, where Montaro alone gets the monochrome factory, and at type 8,
    // where Montaro gets the null factory and the others the grey one.
    const std::vector<Row> rows = {{0, colour, colour}, {1, mono, null},    {2, null, null}, {3, null, null},
                                   {4, mono, mono},     {5, null, null},    {6, null, null}, {7, null, null},
                                   {8, null, grey},     {9, bitmap, bitmap}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        const auto type = static_cast<Data::DataType>(row.type);
        std::unique_ptr<gprocessor::GDProcessorIFactory> montaro(
            gprocessor::SquareGDProcessorFactory::build(type, MONTARO));
        std::unique_ptr<gprocessor::GDProcessorIFactory> standard(
            gprocessor::SquareGDProcessorFactory::build(type, STANDARD));
        std::unique_ptr<gprocessor::GDProcessorIFactory> other(
            gprocessor::SquareGDProcessorFactory::build(type, OTHER));
        EXPECT_TRUE(row.montaro(montaro.get()));
        EXPECT_TRUE(row.other(standard.get()));
        EXPECT_TRUE(row.other(other.get()));
    }
    EXPECT_EQ(gprocessor::SquareGDProcessorFactory::build(static_cast<Data::DataType>(10), STANDARD),
              nullptr);

    using Chain = gprocessor::GDProcessorIFactory;
    gprocessor::NullProcessorFactory none;
    gprocessor::GrayBmpProcessorFactory greys;
    gprocessor::CR80BmpMonoProcessorFactory bitmaps;
    // A null result means that the chain gets no processor from this factory. The grey factory
    // serves the input chain and the bitmap factory the output chain, so each is asked for the
    // other chain here and for its own below.
    EXPECT_EQ(none.build(nullptr, Chain::INPUT_CHAIN), nullptr);
    EXPECT_EQ(none.build(nullptr, Chain::OUTPUT_CHAIN), nullptr);
    EXPECT_EQ(greys.build(nullptr, Chain::OUTPUT_CHAIN), nullptr);
    EXPECT_EQ(bitmaps.build(nullptr, Chain::INPUT_CHAIN), nullptr);
    std::unique_ptr<gprocessor::IGDataProcessor> toGrey(greys.build(nullptr, Chain::INPUT_CHAIN));
    std::unique_ptr<gprocessor::IGDataProcessor> toBitmap(bitmaps.build(nullptr, Chain::OUTPUT_CHAIN));
    ASSERT_NE(toGrey, nullptr);
    ASSERT_NE(toBitmap, nullptr);
    EXPECT_STREQ(toGrey->getName(), "RGBToGrayProcessor");
    EXPECT_STREQ(toBitmap->getName(), "RasterToMonoBmpProcessor");
}

// The size is what the tests vary; the definition derives colorSize and oneBitSize, from which
// callers allocate their memory.
graphic::MediaDefinition media(unsigned width, unsigned height)
{
    graphic::MediaDefinition definition;
    definition.setResolution(300, 300, 1016, 648);
    definition.setSize(width, height);
    return definition;
}

TEST(RGBToGrayProcessorTest, EveryPixelBecomesItsMean)
{
    graphic::MediaDefinition definition = media(5, 3);
    datamanager::GDMemoryManager memory;
    ASSERT_TRUE(memory.allocate(static_cast<int>(definition.colorSize), 0));
    datamanager::CR80ColorBmpManager manager(&memory, &definition);
    ColorPixel pixel;
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 3; ++y) {
            // The values depend on x and y with different factors, so swapped axes or a skipped
            // pixel would show in the comparison.
            pixel.set(static_cast<unsigned char>(x * 40), static_cast<unsigned char>(y * 50), 7);
            manager.setPixel(x, y, &pixel);
        }
    }
    gprocessor::RGBToGrayProcessor processor;
    // A missing manager is refused, and the call after it has to succeed on the same memory.
    EXPECT_FALSE(processor.process(nullptr, &memory, &definition));
    ASSERT_TRUE(processor.process(&manager, &memory, &definition));
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 3; ++y) {
            manager.getPixel(x, y, &pixel);
            // The sum is formed in int and the division truncates: pixel (4, 2) has 160 + 100 + 7
            // = 267, which would not fit in a byte, and becomes 89.
            const unsigned char grey = static_cast<unsigned char>((x * 40 + y * 50 + 7) / 3);
            EXPECT_EQ(pixel.getY(), grey);
            EXPECT_EQ(pixel.getM(), grey);
            EXPECT_EQ(pixel.getC(), grey);
        }
    }
}

TEST(RasterToMonoBmpProcessorTest, StridesAndRows)
{
    struct Row
    {
        unsigned width, stride;
    };
    // Widths are rounded up to whole 32-bit units: 1000 pixels need 125 bytes and get 128, 33
    // pixels need a second unit and get 8 bytes, and 0 stays 0.
    for (const Row& row : {Row{1016, 128}, Row{1000, 128}, Row{32, 4}, Row{33, 8}, Row{8, 4}, Row{0, 0}}) {
        EXPECT_EQ(gprocessor::RasterToMonoBmpProcessor::stride(row.width), row.stride) << row.width;
    }

    graphic::MediaDefinition definition = media(40, 3); // rows of 5 bytes, padded to 8
    datamanager::GDMemoryManager memory;
    ASSERT_TRUE(memory.allocate(static_cast<int>(definition.oneBitSize), 0));
    for (unsigned i = 0; i < definition.oneBitSize; ++i) {
        // Numbering from 1 leaves no zero among the data bytes checked below, so a zero in the
        // result can be told apart as padding.
        memory.setByte(i, static_cast<unsigned char>(i + 1));
    }
    datamanager::CR80MonoDataManager manager(&memory, &definition, nuvprn::type::ORIENTATION_0, true);
    ASSERT_EQ(manager.getWidth(), 40);
    gprocessor::RasterToMonoBmpProcessor processor;
    ASSERT_TRUE(processor.process(&manager, &memory, &definition));
    // Three rows of 8 bytes, where the packed rows took 5 each.
    ASSERT_EQ(memory.getSize(), 24u);
    // Rows keep their order, with 1 to 5 still first, and three zeros follow each. The data grows
    // in place, so a later row must not be overwritten before it has been moved.
    const std::vector<unsigned char> expected = {1,  2, 3, 4, 5,  0,  0,  0,  6,  7, 8, 9,
                                                 10, 0, 0, 0, 11, 12, 13, 14, 15, 0, 0, 0};
    EXPECT_EQ(std::vector<unsigned char>(memory.getBuffer(0), memory.getBuffer(0) + 24), expected);

    // Already laid out: the memory is no longer the packed raster.
    EXPECT_FALSE(processor.process(&manager, &memory, &definition));
    EXPECT_FALSE(processor.process(nullptr, &memory, &definition));
}

TEST(OutputBuilderFactoryTest, BuilderOfEachTypeAndFamily)
{
    using Builder = output::IGDataOutputBuilder;
    using Check = std::function<bool(Builder*)>;
    const auto of = [](auto* sample) -> Check {
        using T = std::remove_pointer_t<decltype(sample)>;
        // Compares the exact class, so a builder derived from the expected one does not pass,
        // unlike the check for processor factories above. Null is ruled out first because typeid
        // on a dereferenced null pointer throws.
        return [](Builder* builder) { return builder != nullptr && typeid(*builder) == typeid(T); };
    };
    // Passes for a null pointer, the factory's answer for a combination it does not build.
    const Check none = [](Builder* builder) { return builder == nullptr; };
    const Check ymc = of(static_cast<output::CR80YMCOutputBuilder*>(nullptr));
    const Check mono = of(static_cast<output::CR80MonoDbOutputBuilder*>(nullptr));
    const Check uv = of(static_cast<output::CR80UvDbOutputBuilder*>(nullptr));
    const Check bmp = of(static_cast<output::CR80BmpOutputBuilder*>(nullptr));
    const Check mYmc = of(static_cast<output::MtarCR80YMCOutputBuilder*>(nullptr));
    const Check mMono = of(static_cast<output::MtarCR80MonoDbOutputBuilder*>(nullptr));
    const Check mUv = of(static_cast<output::MtarCR80UvDbOutputBuilder*>(nullptr));
    struct Row
    {
        int type;
        Check montaro, standard, other;
    };
    // Columns are Montaro, standard and the unnamed family. Types 2 and 3 get the UV builder for
    // Montaro but the mono builder for standard, and type 4 gets the Mtar mono builder whatever
    // the family.
    const std::vector<Row> rows = {
        {0, mYmc, ymc, none},     {1, mMono, mono, none}, {2, mUv, mono, none},   {3, mUv, mono, none},
        {4, mMono, mMono, mMono}, {5, uv, uv, uv},        {6, bmp, bmp, none},    {7, bmp, bmp, bmp},
        {8, bmp, bmp, none},      {9, bmp, bmp, none},    {10, none, none, none},
    };
    graphic::MediaDefinition definition = media(16, 8);
    datamanager::GDMemoryManager memory;
    ASSERT_TRUE(memory.allocate(static_cast<int>(definition.oneBitSize), 0));
    // The table needs a real manager, because without one the factory returns null for a UV panel,
    // as the check after the loop shows.
    datamanager::CR80MonoDataManager manager(&memory, &definition, nuvprn::type::ORIENTATION_0, false);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        const auto type = static_cast<Data::DataType>(row.type);
        for (const auto& [family, check] :
             {std::pair{MONTARO, row.montaro}, {STANDARD, row.standard}, {OTHER, row.other}}) {
            std::unique_ptr<Builder> builder(
                output::OutputBuilderFactory::build(type, nullptr, &memory, &manager, family));
            EXPECT_TRUE(check(builder.get())) << family;
        }
    }
    EXPECT_EQ(output::OutputBuilderFactory::build(Data::UV_PANEL, nullptr, &memory, nullptr, STANDARD),
              nullptr);

    // Type 8 of the standard family is laid out as a 24-bit bitmap, of the
    // Montaro family as an 8-bit one.
    for (const auto& [family, header] : {std::pair{STANDARD, 54u}, {MONTARO, 1078u}}) {
        std::unique_ptr<Builder> builder(
            output::OutputBuilderFactory::build(Data::COLOR_BMP_24_MONO, nullptr, &memory, &manager, family));
        // init() has to come first: the buffer and size checked next are those it leaves behind.
        ASSERT_TRUE(builder->init(nullptr));
        ASSERT_NE(builder->getBuffer(), nullptr);
        // Nothing but the header has been produced at this point. It takes 14 + 40 = 54 bytes for
        // 24-bit pixels, and an 8-bit bitmap adds 256 palette entries of 4 bytes, giving 1078.
        EXPECT_EQ(builder->getSize(), header);
    }
}

} // namespace
