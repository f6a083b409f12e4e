// The output builders: standard panel download commands, BMP files and the
// Montaro binary items, with their blank-panel rule.

#include "datamanager/CR80GrayDataManager.h"
#include "datamanager/GDMemoryManager.h"
#include "graphic/MediaDefinition.h"
#include "output/CR80BmpOutputBuilder.h"
#include "output/CR80MonoDbOutputBuilder.h"
#include "output/CR80UvDbOutputBuilder.h"
#include "output/CR80YMCOutputBuilder.h"
#include "output/MtarCR80MonoDbOutputBuilder.h"
#include "output/MtarCR80UvDbOutputBuilder.h"
#include "output/MtarCR80YMCOutputBuilder.h"
#include <nuvprn/option/GDataOptions.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace nuvprn::processor::raw;
using output::IGDataOutputBuilder;
namespace Data = datamanager::Data;

// A tiny raster keeps the expected bytes short: 64 pixels are 64 bytes at one byte per pixel, or 8
// bytes at one bit per pixel.
constexpr unsigned kWidth = 16;
constexpr unsigned kHeight = 4;
constexpr unsigned kPixels = kWidth * kHeight;

// The raster is 16 by 4 whatever resolution and card size are named, so header text and panel
// length can be tested independently.
graphic::MediaDefinition media(unsigned dpiX, unsigned dpiY, unsigned cardWidth, unsigned cardHeight)
{
    graphic::MediaDefinition definition;
    definition.setResolution(dpiX, dpiY, cardWidth, cardHeight);
    definition.setSize(kWidth, kHeight);
    return definition;
}

// Panel memory of `size` bytes, each byte its index plus 1 except in the
// blank ranges.
std::unique_ptr<datamanager::GDMemoryManager> memory(unsigned size,
                                                     std::vector<std::pair<unsigned, unsigned>> blank)
{
    auto manager = std::make_unique<datamanager::GDMemoryManager>();
    EXPECT_TRUE(manager->allocate(static_cast<int>(size), 0));
    for (unsigned i = 0; i < size; ++i) {
        // The value runs from 1 to 250 and is never 0, so only the ranges given by the caller
        // count as blank. The largest panel here has 192 bytes, so no value repeats and a shifted
        // or swapped plane shows up.
        manager->setByte(i, static_cast<unsigned char>(i % 250 + 1));
    }
    // Each range is an offset and a length, not an end, and has to lie within the allocated size.
    for (const auto& [from, length] : blank) {
        for (unsigned i = from; i < from + length; ++i) {
            manager->setByte(i, 0);
        }
    }
    return manager;
}

std::string plane(datamanager::IGDataMemoryManager& manager, unsigned offset, unsigned length)
{
    return std::string(reinterpret_cast<const char*>(manager.getBuffer(offset)), length);
}

// The chunks a face supervisor would write, each sized before it is taken.
std::vector<std::string> drain(IGDataOutputBuilder& builder)
{
    std::vector<std::string> chunks;
    // The first chunk is there before any call to next(), so the loop tests at its end. Chunks
    // without bytes are left out, which makes a fully skipped panel give an empty list.
    do {
        const unsigned size = builder.getSize();
        unsigned char* buffer = builder.getBuffer();
        if (buffer != nullptr && size != 0) {
            chunks.emplace_back(reinterpret_cast<const char*>(buffer), size);
        }
    } while (builder.next());
    return chunks;
}

// A processor that refuses by default and remembers the memory it was handed, so a test can check
// both the failure and which memory was offered.
class Failing : public gprocessor::IGDataProcessor
{
public:
    bool process(datamanager::IGDataManager*, datamanager::IGDataMemoryManager* memory,
                 graphic::MediaDefinition*) override
    {
        seen = memory;
        return result;
    }
    const char* getName() override { return "Failing"; }
    datamanager::IGDataMemoryManager* seen = nullptr;
    bool result = false;
};

TEST(OutputBuilderTest, StandardHeaders)
{
    struct Row
    {
        unsigned dpiX, dpiY, cardWidth, cardHeight;
        char letter;
        int levels;
        std::string header; // after ESC
    };
    // The header grows with what differs from 300 by 300 dpi and a 1016 by 648 card. A different
    // resolution adds the two dpi values and the "x" form; a different card size adds dpi and size
    // and the "xs" form. The number of levels is always written.
    const Row rows[] = {
        {300, 300, 1016, 648, 'k', 2, "Db;k;2;"},
        {300, 300, 1016, 648, 'y', 256, "Db;y;256;"},
        {300, 300, 1016, 648, 'y', 128, "Db;y;128;"},
        {600, 300, 1016, 648, 'k', 2, "Dbx;k;2;600;300;"},
        {300, 300, 1024, 650, 'f', 256, "Dbxs;f;256;300;300;1024;650;"},
    };
    for (const Row& row : rows) {
        const graphic::MediaDefinition definition = media(row.dpiX, row.dpiY, row.cardWidth, row.cardHeight);
        EXPECT_EQ(output::GDataOutputBuilderBase::standardHeader(&definition, row.letter, row.levels),
                  "\x1b" + row.header);
    }
}

TEST(OutputBuilderTest, MonochromeAndUvPanels)
{
    graphic::MediaDefinition definition = media(300, 300, 1016, 648);
    auto panel = memory(kPixels, {});
    output::CR80MonoDbOutputBuilder black(Data::MONO_PANEL, nullptr, panel.get(), &definition);
    ASSERT_TRUE(black.init(nullptr));
    // ESC and "Db;k;2;" make 8 bytes, the one-bit panel 64 / 8 = 8 and the closing carriage return
    // 1, so 17 in all.
    EXPECT_EQ(black.getOutputSize(), 8 + kPixels / 8 + 1);
    // The literal is split after the ESC because D and b are hex digits and would be taken into
    // the escape.
    EXPECT_EQ(drain(black), std::vector<std::string>{"\x1b"
                                                     "Db;k;2;" +
                                                     plane(*panel, 0, kPixels / 8) + "\r"});

    for (const auto& [type, letter] :
         {std::pair{Data::OVERLAY_PANEL, 'o'}, {Data::SECOND_OVERLAY_PANEL, 'l'}}) {
        output::CR80MonoDbOutputBuilder overlay(type, nullptr, panel.get(), &definition);
        ASSERT_TRUE(overlay.init(nullptr));
        // Only the first five bytes are compared, ESC up to the panel letter, since the same
        // builder class has already been checked in full above.
        EXPECT_EQ(drain(overlay).at(0).substr(0, 5), std::string("\x1b"
                                                                 "Db;") +
                                                         letter);
    }

    output::CR80UvDbOutputBuilder uv(nullptr, panel.get(), &definition);
    ASSERT_TRUE(uv.init(nullptr));
    // The UV panel takes one byte per pixel, so all 64 bytes follow the header instead of 8.
    EXPECT_EQ(drain(uv), std::vector<std::string>{"\x1b"
                                                  "Db;f;256;" +
                                                  plane(*panel, 0, kPixels) + "\r"});
}

TEST(OutputBuilderTest, BlankPanelsAreSkippedUnlessAsked)
{
    graphic::MediaDefinition definition = media(300, 300, 1016, 648);
    auto panel = memory(kPixels, {{0, kPixels}});
    output::CR80MonoDbOutputBuilder skipped(Data::MONO_PANEL, nullptr, panel.get(), &definition);
    // A blank panel is not an error: init() succeeds, and the announced size is 0, in line with
    // the empty output.
    ASSERT_TRUE(skipped.init(nullptr));
    EXPECT_EQ(skipped.getOutputSize(), 0u);
    EXPECT_TRUE(drain(skipped).empty());

    option::GDataOptions options;
    // With this option set, the same blank memory gives the full 17 bytes.
    options.setOption(option::NuvGdiOptions::SEND_BLANK_PANEL, 1);
    output::CR80MonoDbOutputBuilder sent(Data::MONO_PANEL, &options, panel.get(), &definition);
    ASSERT_TRUE(sent.init(nullptr));
    EXPECT_EQ(sent.getOutputSize(), 8 + kPixels / 8 + 1);
}

TEST(OutputBuilderTest, ColourPlanesEachTestedForBlank)
{
    graphic::MediaDefinition definition = media(300, 300, 1016, 648);
    // The three planes lie one after the other, 64 bytes each, in the order y, m, c. Only the
    // middle one is blank.
    auto panel = memory(3 * kPixels, {{kPixels, kPixels}});
    output::CR80YMCOutputBuilder builder(nullptr, panel.get(), &definition);
    ASSERT_TRUE(builder.init(nullptr));
    // Each plane sent takes 10 bytes of header, 64 of data and 1 for the carriage return; two
    // planes make 150.
    EXPECT_EQ(builder.getOutputSize(), 2 * (10 + kPixels + 1));
    EXPECT_EQ(drain(builder), (std::vector<std::string>{"\x1b"
                                                        "Db;y;256;" +
                                                            plane(*panel, 0, kPixels) + "\r",
                                                        "\x1b"
                                                        "Db;c;256;" +
                                                            plane(*panel, 2 * kPixels, kPixels) + "\r"}));
    EXPECT_EQ(builder.getState(), IGDataOutputBuilder::FINISHED);

    option::GDataOptions packed;
    // Quality 4 switches the planes to 128 levels, which are packed to 7 bytes for every 8 pixels:
    // 64 pixels become 56 bytes. Blank planes are requested too, so that the m plane can be
    // checked.
    packed.setOption(option::NuvGdiOptions::PRINT_QUALITY, 4);
    packed.setOption(option::NuvGdiOptions::SEND_BLANK_PANEL, 1);
    output::CR80YMCOutputBuilder sevenBits(&packed, panel.get(), &definition);
    ASSERT_TRUE(sevenBits.init(nullptr));
    const std::vector<std::string> chunks = drain(sevenBits);
    ASSERT_EQ(chunks.size(), 3u);
    // Raw panel memory can serve as the expected data only because this plane is all zeros, and
    // zeros stay zeros when packed. A plane with ink would differ from its unpacked bytes.
    EXPECT_EQ(chunks[1], "\x1b"
                         "Db;m;128;" +
                             plane(*panel, kPixels, kPixels / 8 * 7) + "\r");
}

TEST(OutputBuilderTest, FailedStates)
{
    graphic::MediaDefinition definition = media(300, 300, 1016, 648);
    auto panel = memory(kPixels, {});
    Failing processor;
    output::CR80UvDbOutputBuilder refused(nullptr, panel.get(), &definition);
    EXPECT_FALSE(refused.init(&processor));
    EXPECT_NE(processor.seen, panel.get()) << "the processor works on the builder's own copy";
    EXPECT_EQ(refused.getState(), IGDataOutputBuilder::FAILED);
    EXPECT_EQ(refused.getBuffer(), nullptr);

    output::CR80UvDbOutputBuilder notInitialised(nullptr, panel.get(), &definition);
    // Asking for data before init() puts the builder into the failed state for good, so the init()
    // that follows is refused.
    EXPECT_EQ(notInitialised.getBuffer(), nullptr);
    EXPECT_EQ(notInitialised.getState(), IGDataOutputBuilder::FAILED);
    EXPECT_FALSE(notInitialised.init(nullptr));

    // A colour panel whose memory lacks planes is refused rather than over-read.
    output::CR80YMCOutputBuilder tooSmall(nullptr, panel.get(), &definition);
    // The memory holds 64 bytes where three planes need 192.
    EXPECT_FALSE(tooSmall.init(nullptr));

    // A builder can be initialised once only; a second call fails even though the first one
    // succeeded.
    output::CR80UvDbOutputBuilder twice(nullptr, panel.get(), &definition);
    EXPECT_TRUE(twice.init(nullptr));
    EXPECT_FALSE(twice.init(nullptr));
}

TEST(OutputBuilderTest, BmpFiles)
{
    struct Row
    {
        Data::DataType type;
        unsigned header;
        unsigned bits;
    };
    // The header sizes follow from the BMP format: 14 bytes of file header and 40 of info header
    // make 54. A palette adds four bytes per entry, 1024 for 256 entries and 8 for two.
    const Row rows[] = {{Data::COLOR_BMP_24, 54, 24},
                        {Data::BMP_8, 1078, 8},
                        {Data::COLOR_BMP_24_MONO, 1078, 8},
                        {Data::BMP_1, 62, 1}};
    graphic::MediaDefinition definition = media(300, 300, 1016, 648);
    auto image = memory(kPixels, {});
    datamanager::GDMemoryManager rasterMemory;
    datamanager::CR80GrayDataManager manager(&rasterMemory, &definition);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        output::CR80BmpOutputBuilder builder(row.type, nullptr, image.get(), &manager, &definition);
        ASSERT_TRUE(builder.init(nullptr));
        // The size of a BMP chunk is known only once the buffer has been taken. drain() asks for
        // the size first and would miss the header, so this test steps through the chunks by hand.
        EXPECT_EQ(builder.getSize(), 0u);
        const unsigned char* header = builder.getBuffer();
        ASSERT_NE(header, nullptr);
        ASSERT_EQ(builder.getSize(), row.header);
        // Reads a little-endian 32-bit field byte by byte, so neither alignment nor the host's
        // byte order matters. The shifts give an int, hence the casts in the comparisons.
        const auto word = [header](unsigned at) {
            return header[at] | header[at + 1] << 8 | header[at + 2] << 16 | header[at + 3] << 24;
        };
        EXPECT_EQ(header[0], 'B');
        EXPECT_EQ(header[1], 'M');
        // The file size is the header plus the 64 image bytes; the next field is the offset of the
        // pixels, which is the header size alone.
        EXPECT_EQ(word(2), static_cast<int>(row.header + kPixels));
        EXPECT_EQ(word(10), static_cast<int>(row.header));
        EXPECT_EQ(word(14), 40);
        EXPECT_EQ(word(18), static_cast<int>(kWidth));
        EXPECT_EQ(word(22), static_cast<int>(kHeight));
        EXPECT_EQ(header[26] | header[27] << 8, 1);
        EXPECT_EQ(header[28] | header[29] << 8, static_cast<int>(row.bits));
        EXPECT_EQ(word(34), static_cast<int>(kPixels));
        // 300 / 0.0254 is 11811.02, cut to a whole number.
        EXPECT_EQ(word(38), 11811) << "300 dpi in pixels per metre";
        EXPECT_EQ(word(42), 11811);
        if (row.bits == 8) {
            // Entry 200 of the grey palette starts at 54 + 4 * 200 = 854 and holds 200 in blue,
            // green and red, with a zero fourth byte.
            EXPECT_EQ(word(54 + 4 * 200), 200 | 200 << 8 | 200 << 16);
        } else if (row.bits == 1) {
            // The two palette entries are black for a 0 bit and white for a 1 bit.
            EXPECT_EQ(word(54), 0);
            EXPECT_EQ(word(58), 0xFFFFFF);
        }
        // Moves from the header to the pixels, the second and last chunk, so the next call returns
        // false.
        EXPECT_TRUE(builder.next());
        const unsigned char* pixels = builder.getBuffer();
        ASSERT_NE(pixels, nullptr);
        // The image memory is passed on whole, so the chunk has 64 bytes for each type, whatever
        // its bit depth.
        EXPECT_EQ(builder.getSize(), kPixels);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(pixels), kPixels), plane(*image, 0, kPixels));
        EXPECT_FALSE(builder.next());
        EXPECT_EQ(builder.getState(), IGDataOutputBuilder::FINISHED);
    }
    output::CR80BmpOutputBuilder withoutManager(Data::BMP_1, nullptr, image.get(), nullptr, &definition);
    EXPECT_FALSE(withoutManager.init(nullptr));
}

// Builds the expected text of a command item. The length counts the head bytes and the text but
// not the closing newline. The head is a list of bytes because it contains zeros, at which a C
// string would end.
std::string commandItem(std::initializer_list<unsigned char> head, const std::string& text)
{
    const std::string command = std::string(head.begin(), head.end()) + text;
    return "B," + std::to_string(command.size()) + "," + command + "\n";
}

std::string dataItem(char letter, const std::string& bytes)
{
    // The length 8 is given explicitly because the literal contains a NUL. With 24 zero bytes the
    // transfer block comes to 32.
    std::string transfer = std::string("\x1c\x50\x00\x28\xa0\x1a\x1bJ", 8) + std::string(24, '\0');
    // The length also covers "Db", the letter and the comma, which is the 4: 64 data bytes give 32
    // + 64 + 4 = 100.
    return "B," + std::to_string(32 + bytes.size() + 4) + ",Db" + letter + "," + transfer + bytes + "\n";
}

TEST(OutputBuilderTest, MontaroSingleChunkPanels)
{
    graphic::MediaDefinition definition = media(600, 600, 1024, 650);
    auto panel = memory(kPixels, {});
    const std::string pixels = plane(*panel, 0, kPixels);
    // The figures are those of the full card, not of the small test raster: 2048 by 1300 is twice
    // 1024 by 650, and 2662400 is their product. Seven head bytes and 23 characters of text give
    // the length 30 checked below.
    const std::string mono = commandItem({0x1C, 0x50, 0, 0, 0, 0x18, 0x1B}, "C0,0,2048,1300,2662400.");
    // Silver and UV share the head and differ from each other only in the last parameter, 3 or 1,
    // which the black command does not have.
    const std::string silver = commandItem({0x1C, 0x50, 0, 0, 0, 0x1A, 0x1B}, "C0,0,2048,1300,2662400,3.");
    const std::string uv = commandItem({0x1C, 0x50, 0, 0, 0, 0x1A, 0x1B}, "C0,0,2048,1300,2662400,1.");
    EXPECT_EQ(mono.substr(0, 5), "B,30,");

    output::MtarCR80MonoDbOutputBuilder black(Data::MONO_PANEL, nullptr, panel.get(), &definition);
    ASSERT_TRUE(black.init(nullptr));
    // The command item is 5 + 30 + 1 = 36 bytes. The data item is "B,100," and "Dbk,", 10 bytes
    // together, then 32 + 64 and a newline, so 107. The sum is 143 and would change if the length
    // had another number of digits.
    EXPECT_EQ(black.getOutputSize(), 5 + 30 + 1 + 14 - 4 + 32 + kPixels + 1)
        << "the data item text has 3 digits";
    // Command and data are joined into one chunk, unlike the colour builder below, which hands
    // them out separately.
    EXPECT_EQ(drain(black), std::vector<std::string>{mono + dataItem('k', pixels)});

    output::MtarCR80MonoDbOutputBuilder silverPanel(Data::SILVER_PANEL, nullptr, panel.get(), &definition);
    ASSERT_TRUE(silverPanel.init(nullptr));
    EXPECT_EQ(drain(silverPanel), std::vector<std::string>{silver + dataItem('s', pixels)});

    output::MtarCR80UvDbOutputBuilder uvPanel(nullptr, panel.get(), &definition);
    ASSERT_TRUE(uvPanel.init(nullptr));
    EXPECT_EQ(drain(uvPanel), std::vector<std::string>{uv + dataItem('o', pixels)});

    auto blank = memory(kPixels, {{0, kPixels}});
    output::MtarCR80UvDbOutputBuilder blankPanel(nullptr, blank.get(), &definition);
    ASSERT_TRUE(blankPanel.init(nullptr));
    // For a blank panel the command item is left out together with the data.
    EXPECT_EQ(blankPanel.getOutputSize(), 0u);
    EXPECT_TRUE(drain(blankPanel).empty());

    // Other media: no bytes.
    for (const graphic::MediaDefinition& other : {media(300, 300, 1024, 650), media(600, 600, 1016, 648)}) {
        // The loop variable is const, while the builder takes a pointer to a definition it may
        // change.
        graphic::MediaDefinition copy = other;
        output::MtarCR80MonoDbOutputBuilder none(Data::MONO_PANEL, nullptr, panel.get(), &copy);
        // Resolution and card size must both match; each medium here is wrong in just one of them.
        // init() still succeeds, so such a medium shows up as empty output and not as a failure.
        ASSERT_TRUE(none.init(nullptr));
        EXPECT_EQ(none.getOutputSize(), 0u);
        EXPECT_TRUE(drain(none).empty());
    }
}

TEST(OutputBuilderTest, MontaroColourPanel)
{
    graphic::MediaDefinition definition = media(600, 600, 1024, 650);
    // The middle plane is blank, yet it is expected in the output below. Unlike the standard
    // colour builder, this one drops the planes only together, when all three are blank.
    auto panel = memory(3 * kPixels, {{kPixels, kPixels}});
    output::MtarCR80YMCOutputBuilder builder(nullptr, panel.get(), &definition);
    ASSERT_TRUE(builder.init(nullptr));
    // The last figure is three times the 2662400 of a single panel, since one command covers all
    // three planes.
    const std::string command = commandItem({0x1C, 0x50, 0, 0, 0, 0x18, 0x1B}, "I0,0,2048,1300,7987200.");
    // All three data items have the same length, so the size of the y item stands for each of
    // them.
    EXPECT_EQ(builder.getOutputSize(), command.size() + 3 * dataItem('y', plane(*panel, 0, kPixels)).size());
    EXPECT_EQ(drain(builder), (std::vector<std::string>{command, dataItem('y', plane(*panel, 0, kPixels)),
                                                        dataItem('m', plane(*panel, kPixels, kPixels)),
                                                        dataItem('c', plane(*panel, 2 * kPixels, kPixels))}));
    EXPECT_EQ(builder.getState(), IGDataOutputBuilder::FINISHED);
    EXPECT_EQ(builder.getSize(), 0u);

    auto blank = memory(3 * kPixels, {{0, 3 * kPixels}});
    output::MtarCR80YMCOutputBuilder blankPanel(nullptr, blank.get(), &definition);
    ASSERT_TRUE(blankPanel.init(nullptr));
    // With no ink in any plane nothing is sent, not even the command.
    EXPECT_EQ(blankPanel.getOutputSize(), 0u);
    EXPECT_TRUE(drain(blankPanel).empty());

    // The panel does contain ink, so the empty output is due to the medium alone.
    graphic::MediaDefinition standard = media(300, 300, 1016, 648);
    output::MtarCR80YMCOutputBuilder none(nullptr, panel.get(), &standard);
    ASSERT_TRUE(none.init(nullptr));
    EXPECT_TRUE(drain(none).empty());
}

} // namespace
