// Every seed of the options, bitmap and raster-database fuzzers goes through
// its parser in the normal build, so a fixed input stays fixed.

#include "datamanager/GDMemoryManager.h"
#include "graphic/MediaDefinition.h"
#include "input/CR80BmpParser.h"
#include "input/CR80DBParser.h"
#include "input/MtarCR80BmpParser.h"
#include "input/MtarCR80DBParser.h"
#include "option/OptionsConverter.h"
#include <nuvprn/option/GDataOptions.h>

#include "../option/ConverterFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace nuvprn_test {
namespace {

// Replays stored fuzzer seeds through the options converter and the bitmap and raster-database
// parsers. seeds() loads one corpus directory into memory; each test takes the first byte of a
// seed as switches that choose the printer family, and for bitmaps also the row alignment and
// media size, and passes the rest on as input. The checks have to hold for accepted and refused
// input alike, so they compare return values with the state left behind and keep results within
// limits.
std::vector<std::vector<unsigned char>> seeds(const std::string& parser)
{
    std::vector<std::vector<unsigned char>> out;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(NUVPRN_FUZZ_CORPUS_DIR) + "/" + parser)) {
        std::ifstream file(entry.path(), std::ios::binary);
        out.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    return out;
}

TEST(InputCorpusReplayTest, Options)
{
    const auto corpus = seeds("options");
    // Without this an empty directory would pass, since the loop would have nothing to check.
    ASSERT_FALSE(corpus.empty());
    for (const auto& seed : corpus) {
        // Needed before seed[0] is read, and it keeps size() - 1 from wrapping around to a huge
        // length.
        ASSERT_FALSE(seed.empty());
        option::JobOptions jobOptions;
        RecordingLocations locations;
        RecordingRectangles rectangles;
        FakeMontaro montaro;
        const auto family =
            (seed[0] & 1) != 0 ? PrinterFamily::MONTARO_FAMILY : PrinterFamily::STANDARD_FAMILY;
        option::OptionsConverter converter(seed.data() + 1, static_cast<unsigned>(seed.size() - 1),
                                           &jobOptions, &locations, &rectangles, nullptr, family, nullptr,
                                           nullptr, &montaro);
        const int result = converter.convert();
        // A refusal is a valid outcome for a seed; what counts is that the result is one of the
        // codes 0 to 3.
        EXPECT_TRUE(result >= 0 && result <= 3);
        for (const Command& command : locations.commands) {
            EXPECT_TRUE(command.location >= 0 && command.location < 8);
        }
    }
}

TEST(InputCorpusReplayTest, Bitmaps)
{
    const auto corpus = seeds("bitmap");
    ASSERT_FALSE(corpus.empty());
    int parsed = 0;
    for (const auto& seed : corpus) {
        ASSERT_FALSE(seed.empty());
        graphic::MediaDefinition media;
        // Bit 2 of the switch byte picks the media size. A first byte of 5 (binary 101) means 1024
        // by 650, an aligned block and the Mtar parser.
        media.setResolution(30, 30, (seed[0] & 4) != 0 ? 1024 : 1016, (seed[0] & 4) != 0 ? 650 : 648);
        datamanager::GDMemoryManager manager;
        const auto alignment =
            (seed[0] & 2) != 0 ? input::IGDataParser::PACKED_ROWS : input::IGDataParser::ALIGNED_BLOCK;
        std::unique_ptr<input::AbstractCR80BmpParser> parser;
        if ((seed[0] & 1) != 0) {
            parser = std::make_unique<input::MtarCR80BmpParser>(&manager, alignment);
        } else {
            parser = std::make_unique<input::CR80BmpParser>(&manager, alignment);
        }
        const bool ok = parser->parseBmp(seed.data() + 1, seed.size() - 1, &media);
        EXPECT_EQ(ok, parser->isDataAvailable());
        // A refused image has to leave the manager empty, and an accepted one has to leave data in
        // it.
        EXPECT_EQ(ok, manager.getSize() > 0);
        parsed += ok ? 1 : 0;
    }
    // The equalities above would also hold if every seed were refused, so at least one has to
    // parse.
    EXPECT_GT(parsed, 0) << "the seeds hold images that parse";
}

TEST(InputCorpusReplayTest, RasterDatabases)
{
    const auto corpus = seeds("raster_database");
    ASSERT_FALSE(corpus.empty());
    for (const auto& seed : corpus) {
        ASSERT_FALSE(seed.empty());
        datamanager::GDMemoryManager colour, mono, third, fourth, fifth;
        std::unique_ptr<input::AbstractCR80DBParser> parser;
        if ((seed[0] & 1) != 0) {
            parser = std::make_unique<input::MtarCR80DBParser>(&colour, &mono, &third, &fourth);
        } else {
            // This parser fills a fifth manager that the Mtar one does not take.
            parser = std::make_unique<input::CR80DBParser>(&colour, &mono, &third, &fourth, &fifth);
        }
        graphic::MediaDefinition media;
        option::GDataOptions options;
        const bool ok = parser->parseBuffer(seed.data() + 1, seed.size() - 1, &options, &media);
        EXPECT_EQ(ok, parser->getStatus() == 0);
        // The size limits apply to refused seeds too, because the parser may have set the media
        // before it gave up.
        EXPECT_LE(media.width, 9952u);
        EXPECT_LE(media.height, 2600u);
    }
}

} // namespace
} // namespace nuvprn_test
