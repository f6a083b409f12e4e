#pragma once

#include "graphic/pixel/IPixel.h"

namespace nuvprn::processor::raw::goperation {

/// Pixel functions that merge a source pixel into a target pixel; each returns the pixel to write.
class PixelOperation
{
public:
    /// The source pixel.
    static graphic::pixel::IPixel* copy(graphic::pixel::IPixel* target, graphic::pixel::IPixel* source);
    /// The target pixel, set to black when the source pixel is black.
    static graphic::pixel::IPixel* copyBlackPoint(graphic::pixel::IPixel* target,
                                                  graphic::pixel::IPixel* source);
    /// The target pixel, white when the source pixel is black and black otherwise (unchanged for no source).
    static graphic::pixel::IPixel* copyColorBW(graphic::pixel::IPixel* target,
                                               graphic::pixel::IPixel* source);
};

} // namespace nuvprn::processor::raw::goperation
