#pragma once

namespace nuvprn::processor::raw {

// The pixel size of a card face at a resolution: width = dpiX × cardWidth /
// 300 and height = dpiY × cardHeight / 300, each rounded up; the card size is
// in dots at 300 dots per inch.
struct MediaGeometry
{
    // The largest resolution and card size (300-dpi dots) taken from options.
    static constexpr unsigned kMaxResolution = 2400;
    static constexpr unsigned kMaxCardDots = 4096;

    // False (nothing set) for a value of 0 or above its limit.
    static bool fromResolution(unsigned dpiX, unsigned dpiY, unsigned cardWidth, unsigned cardHeight,
                               MediaGeometry& geometry);

    unsigned width = 0;
    unsigned height = 0;
    unsigned pixelCount = 0;
    unsigned colorByteCount = 0; // 3 bytes per pixel
    unsigned monoByteCount = 0;  // pixel count / 8, rounded down
    unsigned dpiX = 0;
    unsigned dpiY = 0;
    unsigned cardWidth = 0;
    unsigned cardHeight = 0;
};

} // namespace nuvprn::processor::raw
