#pragma once

#include "gprocessor/GdiOptionKeys.h"
#include "graphic/MediaDefinition.h"
#include "graphic/pixel/IPixel.h"
#include <nuvprn/datamanager/Data.h>
#include <nuvprn/option/IGDataOptions.h>

namespace nuvprn::processor::raw::workflow {

/// One panel raster with its data manager, as the raster operations address it.
class IGDataSupervisor
{
public:
    /// The face's option set, possibly null.
    virtual option::IGDataOptions* getIGDataOptions() = 0;
    virtual void setOrientation(type::CardOrientation orientation, graphic::MediaDefinition* media) = 0;
    virtual type::CardOrientation getOrientation() = 0;
    virtual void setPixel(int x, int y, graphic::pixel::IPixel* pixel) = 0;
    /// The supervisor's own working pixel, refilled from (x, y) at every call.
    virtual graphic::pixel::IPixel* getPixel(int x, int y) = 0;
    virtual void getPixel(int x, int y, graphic::pixel::IPixel* pixel) = 0;
    virtual int getWidth() = 0;
    virtual int getHeight() = 0;
    /// The media of the raster, or null.
    virtual graphic::MediaDefinition* getMedia() = 0;
    virtual bool newRaster(graphic::MediaDefinition* media, bool black) = 0;
    virtual ~IGDataSupervisor() = default;

    /// The levels of the job the raster belongs to; its pixels are classified with them.
    virtual graphic::pixel::PixelLevels* getPixelLevels() = 0;
    /// True when the supervisor's pixels are one-bit pixels: such a pixel is black exactly when it
    /// holds ink (set(y, m, c) with any of the three not 0), whatever the levels; else its pixels
    /// are colour pixels, black from the black level on.
    virtual bool hasMonochromePixels() = 0;
    /// Line access of the data manager (IGDataManager::readLine): false when the line is refused;
    /// callers then go pixel by pixel.
    virtual bool readLine(int x, int y, bool alongX, int count, unsigned char* ys, unsigned char* ms,
                          unsigned char* cs) = 0;
    /// Writes a line as setPixel writes this supervisor's own pixels set to those inks: colour
    /// pixels classified with its levels, or one-bit pixels black wherever there is ink.
    virtual bool writeLine(int x, int y, bool alongX, int count, const unsigned char* ys,
                           const unsigned char* ms, const unsigned char* cs) = 0;
    /// Writes several lines at once (IGDataManager::writeLines), classified as writeLine does;
    /// false, with nothing written, where writeLine would be or the layout has no block access.
    virtual bool writeLines(int x, int y, bool alongX, int count, int lines, long pitch,
                            const unsigned char* ys, const unsigned char* ms, const unsigned char* cs) = 0;
};

} // namespace nuvprn::processor::raw::workflow
