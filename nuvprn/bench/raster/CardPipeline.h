#pragma once

// The raster stages of one card face as the processor runs them, for the benchmarks: colour
// profile on the face bitmap, the design copied into the colour panels, black extraction with
// covering into the black panel, error diffusion of the design into a monochrome panel, the
// panel measurements and 7-bit packing of the colour panels, each through the supervisors the
// service runs them with.

#include "../../tests/raster/PanelSupervisor.h"
#include "../../tests/raster/TestImages.h"
#include "datamanager/GDMemoryManager.h"
#include "graphic/MediaDefinition.h"
#include "workflow/MonoDeviceSupervisor.h"

#include <string>
#include <vector>

namespace nuvprn::bench {

/// A face bitmap as the job delivers it: blue, green, red, rows padded to 4 bytes, bottom-up.
struct FaceBitmap
{
    unsigned width = 0, height = 0;
    std::vector<unsigned char> rows;
    unsigned stride() const { return (3 * width + 3) & ~3u; }
};

/// The photo-like test design at w × h.
FaceBitmap makeFace(unsigned w, unsigned h);
/// The bytes of a file of testing/samples.
std::vector<unsigned char> sampleFile(const std::string& name);

/// One raster as the service holds it: its media and memory, and the processor's own supervisor
/// of the data type (its working pixel, line access and data manager), bound to the job's levels.
struct ServiceRaster
{
    ServiceRaster(processor::raw::datamanager::Data::DataType type, unsigned width, unsigned height,
                  processor::raw::graphic::pixel::PixelLevels* levels,
                  processor::raw::option::IGDataOptions* options);

    processor::raw::graphic::MediaDefinition media;
    processor::raw::datamanager::GDMemoryManager memory;
    processor::raw::workflow::MonoDeviceSupervisor supervisor;
};

/// The panels of one face, kept between the stages.
struct FaceRun
{
    explicit FaceRun(const FaceBitmap& face);
    bool colourProfile(FaceBitmap& face, std::vector<unsigned char>& profile);
    bool loadDesign(const FaceBitmap& face);
    bool designToPanel();
    bool blackExtraction();
    bool dither();
    bool measure();
    bool pack();

    unsigned width, height;
    processor::raw::graphic::pixel::PixelLevels levels;
    test::MapOptions options;
    ServiceRaster design;
    ServiceRaster colour;
    ServiceRaster black;
    ServiceRaster mono;
    std::string invariants;
};

/// Every stage of one face, from the delivered bitmap; false when a stage failed.
bool processFace(FaceBitmap face, std::vector<unsigned char>& profile);

} // namespace nuvprn::bench
