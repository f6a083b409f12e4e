#pragma once

#include "goperation/IGDataSupervisor.h"
#include "graphic/rectangle/ILGRectIterator.h"

namespace nuvprn::processor::raw::goperation {

/// Merges a source pixel into a target pixel; returns the pixel to write.
using PixelFunction = graphic::pixel::IPixel* (*)(graphic::pixel::IPixel*, graphic::pixel::IPixel*);
/// Maps a position (x, y) of a raster of width w and height h to one coordinate of another.
using CoordinateFunction = unsigned (*)(unsigned, unsigned, unsigned, unsigned);

/// One raster operation over a target raster given at construction.
class IGRasterOperation
{
public:
    /// Sets target(x, y) = pixelFunction(target(x, y), source(xFunction(...), yFunction(...))) over
    /// the iterator's rectangles (the whole target without iterator), or, with `exclude`, over the
    /// whole raster except them. False for a missing input or media, or a failing iterator.
    virtual bool apply(workflow::IGDataSupervisor* source, PixelFunction pixelFunction,
                       graphic::rectangle::ILGRectIterator* iterator, CoordinateFunction xFunction,
                       CoordinateFunction yFunction, bool exclude) = 0;
    virtual ~IGRasterOperation() = default;
    /// The class name.
    virtual const char* getName() = 0;
    /// True inside the rectangles excluded by a running excluding apply; false otherwise.
    virtual bool isExcludedPixel(int x, int y) = 0;
};

} // namespace nuvprn::processor::raw::goperation
