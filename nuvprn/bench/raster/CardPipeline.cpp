/*
 * Runs one card face through the raster stages one at a time, so that each can be timed alone or
 * all together through processFace(). FaceRun holds four rasters: the design, the colour panels,
 * the black panel and the dithered mono panel. The colour profile changes the face itself,
 * loadDesign() copies it into the design raster, and the colour and mono rasters are both filled
 * from there. Black is extracted from the colour raster, so designToPanel() must come first.
 * Measuring and packing then work on the filled panels.
 */
#include "CardPipeline.h"

#include "goperation/FloydRasterOperation.h"
#include "goperation/PixelOperation.h"
#include "goperation/StandardRasterOperation.h"
#include "goperation/StandardRasterOperationWithMem.h"
#include "goperation/TrivialRasterOperationWithInvariant.h"
#include "gprocessor/CR80YMCProcessorFactory.h"
#include "graphic/ColorProfileProcessor.h"
#include "graphic/Projections.h"
#include "invariant/GDInvariantProcessorFactory.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>

namespace nuvprn::bench {

namespace raw = nuvprn::processor::raw;
using raw::datamanager::Data::DataType;
using namespace raw::goperation;

// Draws the test design as a 24-bit bitmap whose rows are stored bottom up. The buffer starts
// zeroed, so any padding bytes stay 0.
FaceBitmap makeFace(unsigned w, unsigned h)
{
    FaceBitmap face;
    face.width = w;
    face.height = h;
    face.rows.assign(static_cast<size_t>(face.stride()) * h, 0);
    for (unsigned y = 0; y < h; ++y) {
        // The top line goes last: with a height of 648, y = 0 lands in row 647 and y = 647 in row
        // 0.
        unsigned char* row = face.rows.data() + static_cast<size_t>(h - 1 - y) * face.stride();
        for (unsigned x = 0; x < w; ++x) {
            unsigned char yi, mi, ci;
            test::designInk(static_cast<int>(x), static_cast<int>(y), static_cast<int>(w),
                            static_cast<int>(h), yi, mi, ci);
            // Ink becomes its complementary light in blue, green, red order: full yellow, 255,
            // gives blue 0, and no ink at all gives white.
            row[3 * x] = static_cast<unsigned char>(255 - yi);
            row[3 * x + 1] = static_cast<unsigned char>(255 - mi);
            row[3 * x + 2] = static_cast<unsigned char>(255 - ci);
        }
    }
    return face;
}

// A file that cannot be opened yields an empty vector, not an error, so the caller has to check
// the size.
std::vector<unsigned char> sampleFile(const std::string& name)
{
    std::ifstream in(std::string(NUVPRN_SAMPLES_DIR) + "/" + name, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

ServiceRaster::ServiceRaster(DataType type, unsigned width, unsigned height,
                             raw::graphic::pixel::PixelLevels* levels, raw::option::IGDataOptions* options)
    : media([width, height] {
          raw::graphic::MediaDefinition m;
          m.setSize(width, height);
          return m;
      }()),
      supervisor(type, &media, raw::PrinterFamily::STANDARD_FAMILY, &memory, nullptr, options)
{
    supervisor.setPixelLevels(levels);
    supervisor.newRaster(&media, false);
}

FaceRun::FaceRun(const FaceBitmap& face)
    : width(face.width),
      height(face.height), options{{92, 45}, {93, 100}, {94, 8}, {7, 4}, {47, 3}, {48, 3}, {49, 3}, {50, 3}},
      design(DataType::COLOR_BMP_24, width, height, &levels, &options),
      colour(DataType::COLOR_PANEL, width, height, &levels, &options),
      black(DataType::MONO_PANEL, width, height, &levels, &options),
      mono(DataType::MONO_PANEL, width, height, &levels, &options)
{
}

// Converts the pixels in place, so it has to run before loadDesign() copies them. The profile
// bytes are only pointed to and must stay alive during the call.
bool FaceRun::colourProfile(FaceBitmap& face, std::vector<unsigned char>& profile)
{
    raw::gprocessor::ColorProfileProcessor processor;
    processor.setOutputProfile(profile.data(), static_cast<unsigned>(profile.size()));
    processor.setRendering(raw::gprocessor::ColorProfileProcessor::PERCEPTUAL);
    unsigned char* data = face.rows.data();
    return processor.process(&data, static_cast<unsigned>(face.rows.size()), face.width, face.height);
}

bool FaceRun::loadDesign(const FaceBitmap& face)
{
    // The bitmap parser's part: the rows without their padding.
    unsigned char* bytes = design.memory.getBuffer(0);
    if (bytes == nullptr) {
        return false;
    }
    // The source advances by stride() and the target by 3 * width, so at width 1016 row r starts
    // at byte 3048 * r. The row order stays bottom up. The face must have the size this run was
    // built with.
    for (unsigned r = 0; r < height; ++r) {
        std::copy_n(face.rows.data() + static_cast<size_t>(r) * face.stride(), 3 * width,
                    bytes + 3ul * width * r);
    }
    return true;
}

bool FaceRun::designToPanel()
{
    StandardRasterOperation copy(&colour.supervisor);
    return copy.apply(&design.supervisor, PixelOperation::copy, nullptr, raw::graphic::proj1,
                      raw::graphic::proj2, false);
}

bool FaceRun::blackExtraction()
{
    StandardRasterOperationWithMem extract(&black.supervisor, &options);
    return extract.apply(&colour.supervisor, PixelOperation::copyBlackPoint, nullptr, raw::graphic::proj1,
                         raw::graphic::proj2, false);
}

// Reads the design and not the colour panels, so it needs loadDesign() but neither designToPanel()
// nor blackExtraction().
bool FaceRun::dither()
{
    FloydRasterOperation floyd(&mono.supervisor);
    return floyd.apply(&design.supervisor, PixelOperation::copyColorBW, nullptr, raw::graphic::proj1,
                       raw::graphic::proj2, false);
}

bool FaceRun::measure()
{
    invariant::GDInvariantProcessorFactory factory;
    std::unique_ptr<invariant::IGDInvariantProcessor> colourChain(
        factory.build(&options, &colour.media, invariant::GDInvariantProcessorIFactory::COLOR_CHAIN));
    std::unique_ptr<invariant::IGDInvariantProcessor> monoChain(
        factory.build(&options, &black.media, invariant::GDInvariantProcessorIFactory::MONO_CHAIN));
    // The walks use the chains through plain pointers; being declared later, they are destroyed
    // first.
    TrivialRasterOperationWithInvariant colourWalk(&colour.supervisor, colourChain.get());
    TrivialRasterOperationWithInvariant blackWalk(&black.supervisor, monoChain.get());
    // If the colour walk fails, the black one is not run.
    const bool ok = colourWalk.apply(nullptr, PixelOperation::copy, nullptr, raw::graphic::proj1,
                                     raw::graphic::negLproj2, false) &&
                    blackWalk.apply(nullptr, PixelOperation::copy, nullptr, raw::graphic::negLproj1,
                                    raw::graphic::proj2, false);
    const char* a = colourChain->getInvariant();
    const char* b = monoChain->getInvariant();
    // The colour text comes first, then the mono one. A null result counts as empty, and both are
    // copied before the chains are destroyed at the end of the function.
    invariants = std::string(a != nullptr ? a : "") + (b != nullptr ? b : "");
    return ok;
}

bool FaceRun::pack()
{
    raw::gprocessor::CR80YMCProcessorFactory factory(false);
    std::unique_ptr<raw::gprocessor::IGDataProcessor> chain(
        factory.build(&options, raw::gprocessor::GDProcessorIFactory::OUTPUT_CHAIN));
    // A factory that returns no chain counts as a failure. The chain works on the colour raster's
    // own memory, which measure() also walks, so processFace() measures first.
    return chain != nullptr && chain->process(nullptr, &colour.memory, &colour.media);
}

// The face is taken by value because colourProfile() overwrites its pixels; the caller's bitmap
// can be used again for the next run. The first stage that fails ends the sequence.
bool processFace(FaceBitmap face, std::vector<unsigned char>& profile)
{
    FaceRun run(face);
    return run.colourProfile(face, profile) && run.loadDesign(face) && run.designToPanel() &&
           run.blackExtraction() && run.dither() && run.measure() && run.pack();
}

} // namespace nuvprn::bench
