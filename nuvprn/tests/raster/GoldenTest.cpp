// Golden digests: every sample design of testing/samples through every raster stage, each output
// compared with the SHA-256 digest stored in testing/samples/goldens.txt. With
// NUVPRN_REFRESH_GOLDENS=1 the test writes the digests instead (scripts/refresh-goldens).

#include "goperation/DitheringRasterOperation.h"
#include "goperation/FloydRasterOperation.h"
#include "goperation/OrderedClusteredDotDitheringRasterOperation.h"
#include "goperation/PixelOperation.h"
#include "goperation/StandardRasterOperation.h"
#include "goperation/StandardRasterOperationWithMem.h"
#include "goperation/ThresholdingRasterOperation.h"
#include "goperation/TrivialRasterOperationWithInvariant.h"
#include "gprocessor/CR80YMCProcessorFactory.h"
#include "graphic/ColorProfileProcessor.h"
#include "graphic/Projections.h"
#include "graphic/resizer/Resizer.h"
#include "invariant/GDInvariantProcessorFactory.h"
#include "raster/PanelSupervisor.h"
#include <nuvprn/alloc/Allocator.h>

#include <Poco/DigestEngine.h>
#include <Poco/SHA2Engine.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace nuvprn::processor::raw;
using namespace nuvprn::processor::raw::goperation;
using datamanager::Data::DataType;
using nuvprn::test::MapOptions;
using nuvprn::test::PanelSupervisor;

const std::string samples = NUVPRN_SAMPLES_DIR;

// A file that cannot be opened gives an empty vector, not an error, so callers must check the
// size.
std::vector<unsigned char> readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

unsigned le32(const std::vector<unsigned char>& b, size_t at)
{
    // The top byte is cast to unsigned first because shifting a value of 128 or more by 24 would
    // reach the sign bit of an int. The caller must make sure that at + 3 lies inside the buffer.
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<unsigned>(b[at + 3]) << 24;
}

/// A 24-bit bottom-up BMP: its padded pixel rows and size.
struct Bitmap
{
    std::vector<unsigned char> rows;
    unsigned width = 0, height = 0;
    // Rounds the row up to a multiple of four bytes: for width 5, 15 + 3 = 18, and clearing the
    // two low bits gives 16.
    unsigned stride() const { return (3 * width + 3) & ~3u; }
};

Bitmap readBmp(const std::string& path)
{
    const std::vector<unsigned char> file = readFile(path);
    Bitmap bmp;
    // The size test comes first so that the header reads below stay in range; 54 bytes cover the
    // 14-byte file header and the 40-byte info header. Any rejection returns a bitmap of width 0,
    // which the test checks for.
    if (file.size() < 54 || file[0] != 'B' || file[1] != 'M' || file[28] != 24) {
        return bmp;
    }
    bmp.width = le32(file, 18);
    bmp.height = le32(file, 22);
    const size_t offset = le32(file, 10);
    // The product is widened to size_t before multiplying, so a large header size cannot wrap in
    // 32 bits and slip past this check. Without the check, a truncated file would make the assign
    // below read past the end.
    if (offset + static_cast<size_t>(bmp.stride()) * bmp.height > file.size()) {
        return Bitmap{};
    }
    bmp.rows.assign(file.begin() + static_cast<long>(offset),
                    file.begin() +
                        static_cast<long>(offset + static_cast<size_t>(bmp.stride()) * bmp.height));
    return bmp;
}

std::string sha256(const std::vector<unsigned char>& bytes)
{
    Poco::SHA2Engine engine(Poco::SHA2Engine::SHA_256);
    engine.update(bytes.data(), static_cast<unsigned>(bytes.size()));
    return Poco::DigestEngine::digestToHex(engine.digest());
}

std::vector<unsigned char> concat(std::vector<unsigned char> a, const std::vector<unsigned char>& b)
{
    // The first argument is taken by value, so appending leaves the caller's vector as it was.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

/// The design rows without their padding, as the 24-bit data manager holds them.
std::vector<unsigned char> unpadded(const Bitmap& bmp)
{
    std::vector<unsigned char> out;
    for (unsigned r = 0; r < bmp.height; ++r) {
        // Source rows start a full stride apart but only 3 * width bytes are copied. At width 5
        // that is 15 bytes from each 16-byte row.
        out.insert(out.end(), bmp.rows.begin() + r * bmp.stride(),
                   bmp.rows.begin() + r * bmp.stride() + 3 * bmp.width);
    }
    return out;
}

std::vector<unsigned char> profiled(const Bitmap& bmp, const std::string& profileName,
                                    gprocessor::ColorProfileProcessor::RenderingType rendering)
{
    std::vector<unsigned char> profile = readFile(samples + "/" + profileName);
    // The processor gets a pointer into this copy, so the source design stays intact and can be
    // profiled again with another profile. The size passed on includes the row padding.
    std::vector<unsigned char> rows = bmp.rows;
    gprocessor::ColorProfileProcessor processor;
    processor.setOutputProfile(profile.data(), static_cast<unsigned>(profile.size()));
    processor.setRendering(rendering);
    unsigned char* data = rows.data();
    EXPECT_TRUE(processor.process(&data, static_cast<unsigned>(rows.size()), bmp.width, bmp.height));
    return rows;
}

/// Every stage's output for one sample, by stage name.
std::map<std::string, std::vector<unsigned char>> stages(const Bitmap& source)
{
    std::map<std::string, std::vector<unsigned char>> out;
    const unsigned w = source.width, h = source.height;
    Bitmap bmp = source;
    // From here on bmp holds the output of the LUT profile, which feeds the design, the halftones
    // and the resize. A change in that profile step can therefore move many later digests. The
    // matrix profile starts from the untouched source and stays independent.
    bmp.rows = profiled(source, "card-lut.icc", gprocessor::ColorProfileProcessor::PERCEPTUAL);
    out["icc-lut"] = bmp.rows;
    out["icc-matrix"] = profiled(source, "card-rgb.icc", gprocessor::ColorProfileProcessor::SATURATION);

    graphic::pixel::PixelLevels levels;
    MapOptions options{{92, 45}, {93, 100}, {94, 8}, {9, 7}, {10, 9}, {7, 4}, {47, 3}, {48, 3}, {50, 3}};
    PanelSupervisor design(DataType::COLOR_BMP_24, w, h, &levels, true, &options);
    // The data manager takes rows without padding, while the resizer further down gets the padded
    // rows.
    design.setBytes(unpadded(bmp));
    PanelSupervisor ymc(DataType::COLOR_PANEL, w, h, &levels, true, &options);
    StandardRasterOperation copy(&ymc);
    EXPECT_TRUE(copy.apply(&design, PixelOperation::copy, nullptr, graphic::proj1, graphic::proj2, false));
    // This panel is the common input of the covering runs, the processor chains and the invariant,
    // so look at its digest first when several of those differ at once.
    out["ymc"] = ymc.bytes();

    // The pass with options and the pass with null take different names in the result map. Each
    // pass starts from a fresh copy of the colour panel, so the first extraction cannot influence
    // the second.
    for (MapOptions* covering : {&options, static_cast<MapOptions*>(nullptr)}) {
        PanelSupervisor colour(DataType::COLOR_PANEL, w, h, &levels, true, &options);
        colour.setBytes(ymc.bytes());
        PanelSupervisor black(DataType::MONO_PANEL, w, h, &levels);
        StandardRasterOperationWithMem extract(&black, covering);
        EXPECT_TRUE(extract.apply(&colour, PixelOperation::copyBlackPoint, nullptr, graphic::proj1,
                                  graphic::proj2, false));
        // Both panels go into one digest, so a change in what extraction leaves in the colour
        // panel shows up as well as a change in the black one.
        out[covering != nullptr ? "covering-advanced" : "covering-standard"] =
            concat(colour.bytes(), black.bytes());
    }

    // The operation must already be bound to the same black panel that is passed here, since the
    // result is read from that panel after apply. The four blocks below each use a new panel, so
    // no halftone sees the dots of another.
    const auto halftone = [&](IGRasterOperation& op, PanelSupervisor& black) {
        EXPECT_TRUE(
            op.apply(&design, PixelOperation::copyColorBW, nullptr, graphic::proj1, graphic::proj2, false));
        return black.bytes();
    };
    {
        PanelSupervisor black(DataType::MONO_PANEL, w, h, &levels);
        FloydRasterOperation op(&black);
        out["floyd"] = halftone(op, black);
    }
    {
        PanelSupervisor black(DataType::MONO_PANEL, w, h, &levels);
        DitheringRasterOperation op(&black);
        out["dither"] = halftone(op, black);
    }
    {
        PanelSupervisor black(DataType::MONO_PANEL, w, h, &levels);
        OrderedClusteredDotDitheringRasterOperation op(&black);
        out["cluster"] = halftone(op, black);
    }
    {
        PanelSupervisor black(DataType::MONO_PANEL, w, h, &levels);
        ThresholdingRasterOperation op(&black);
        out["threshold"] = halftone(op, black);
    }

    gprocessor::CR80YMCProcessorFactory standard(false), montaro(true);
    // The number picks the chain: 0 is the standard input chain, 1 the standard output chain and 2
    // the output chain of the factory built with true. Each gets its own copy of the colour panel
    // because the result is read back from the panel it processed.
    for (auto [name, chainOf] :
         {std::pair<const char*, int>{"smooth", 0}, {"pack", 1}, {"gamma-pack-montaro", 2}}) {
        PanelSupervisor panel(DataType::COLOR_PANEL, w, h, &levels, true, &options);
        panel.setBytes(ymc.bytes());
        std::unique_ptr<gprocessor::IGDataProcessor> chain(
            chainOf == 0   ? standard.build(&options, gprocessor::GDProcessorIFactory::INPUT_CHAIN)
            : chainOf == 1 ? standard.build(&options, gprocessor::GDProcessorIFactory::OUTPUT_CHAIN)
                           : montaro.build(&options, gprocessor::GDProcessorIFactory::OUTPUT_CHAIN));
        EXPECT_TRUE(chain->process(&panel.manager(), &panel.memory(), &panel.media()));
        out[name] = panel.bytes();
    }

    invariant::GDInvariantProcessorFactory factory;
    std::unique_ptr<invariant::IGDInvariantProcessor> chain(
        factory.build(&options, ymc.getMedia(), invariant::GDInvariantProcessorIFactory::COLOR_CHAIN));
    // The operation gets a raw pointer while the unique_ptr keeps ownership. The chain is declared
    // first and so is destroyed after the operation.
    TrivialRasterOperationWithInvariant measure(&ymc, chain.get());
    EXPECT_TRUE(
        measure.apply(nullptr, PixelOperation::copy, nullptr, graphic::proj1, graphic::negLproj2, false));
    // A null invariant becomes empty bytes instead of crashing the string constructor, and the
    // test then rejects the empty stage by name.
    const std::string text = chain->getInvariant() != nullptr ? chain->getInvariant() : "";
    out["invariant"] = std::vector<unsigned char>(text.begin(), text.end());

    unsigned char* resized = nullptr;
    unsigned length = 0;
    EXPECT_TRUE(graphic::resizer::Resizer::resize(graphic::resizer::Resizer::NEAREST_NEIGHBOUR,
                                                  bmp.rows.data(), static_cast<int>(w), static_cast<int>(h),
                                                  DataType::COLOR_BMP_24, &resized, 1016, 648, &length));
    // The row ends beyond the pixels are left as allocated: digest the pixels only.
    std::vector<unsigned char> pixels;
    // A row is 1016 * 3 = 3048 bytes, so 648 rows give 1,975,104 bytes. If the pointer stayed
    // null, nothing is copied and the empty stage fails in the test.
    for (unsigned r = 0; r < 648 && resized != nullptr; ++r) {
        pixels.insert(pixels.end(), resized + r * 3048, resized + r * 3048 + 3048);
    }
    // The buffer is released through the library's Allocator, not with delete or free.
    nuvprn::alloc::Allocator::dealloc(resized);
    out["resize-cr80"] = pixels;
    return out;
}

TEST(GoldenTest, EverySampleThroughEveryStageMatchesItsDigest)
{
    const char* names[] = {"photo", "text", "logo", "fullbleed", "black", "ramp"};
    std::map<std::string, std::string> computed;
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const Bitmap bmp = readBmp(samples + "/" + name + ".bmp");
        ASSERT_GT(bmp.width, 0u);
        // Three times an odd width is odd, so it is never a multiple of four and each row has at
        // least one padding byte.
        EXPECT_EQ(bmp.width % 2, 1u); // odd widths exercise the row padding
        for (const auto& [stage, bytes] : stages(bmp)) {
            // An empty stage stops the test here, before the refresh branch could store the digest
            // of nothing.
            ASSERT_FALSE(bytes.empty()) << stage;
            computed[std::string(name) + " " + stage] = sha256(bytes);
        }
    }
    const std::string goldens = samples + "/goldens.txt";
    const char* refresh = std::getenv("NUVPRN_REFRESH_GOLDENS");
    // Any value other than exactly 1 leaves the test in comparing mode.
    if (refresh != nullptr && std::string(refresh) == "1") {
        std::ofstream out(goldens);
        for (const auto& [key, digest] : computed) {
            out << key << " " << digest << "\n";
        }
        ASSERT_TRUE(static_cast<bool>(out));
        // The skip also leaves the test, so freshly written digests are not compared with
        // themselves and reported as a pass.
        GTEST_SKIP() << "goldens written to " << goldens;
    }
    std::map<std::string, std::string> stored;
    std::ifstream in(goldens);
    std::string sample, stage, digest;
    // Fields are split at white space, so sample and stage names must not contain any. The key is
    // rebuilt with one space, the same form as in computed.
    while (in >> sample >> stage >> digest) {
        stored[sample + " " + stage] = digest;
    }
    ASSERT_FALSE(stored.empty()) << "no goldens in " << goldens << "; run scripts/refresh-goldens";
    for (const auto& [key, value] : computed) {
        // Indexing adds an empty digest for a key the file lacks, so a missing entry fails as a
        // mismatch.
        EXPECT_EQ(stored[key], value) << key;
    }
    // After the loop stored holds every computed key, so a larger size means the file has entries
    // that no stage produces any more. Six samples with 14 stages each make 84 entries.
    EXPECT_EQ(stored.size(), computed.size());
}

} // namespace
