#pragma once

// The same operations done by ImageMagick (Magick++) and libvips, for the ratios the benchmark
// reports. Both run on one thread; neither is linked into the product.

#include <string>
#include <vector>

namespace nuvprn::bench {

/// Top-down RGB pixels of a face, as both libraries take them from memory.
struct RgbImage
{
    unsigned width = 0, height = 0;
    std::vector<unsigned char> pixels;
};

/// Starts both libraries on one thread each.
void startReferenceLibraries();

/// ImageMagick: sRGB to the profile (perceptual); with `dither`, then the red channel
/// Floyd–Steinberg dithered to black and white. False when ImageMagick refused the work.
bool magickProfile(const RgbImage& image, const std::vector<unsigned char>& srgbProfile,
                   const std::vector<unsigned char>& outputProfile, bool dither);
/// libvips: vips_icc_transform from sRGB to the profile file (perceptual), written to memory.
bool vipsProfile(const RgbImage& image, const std::string& outputProfilePath);

} // namespace nuvprn::bench
