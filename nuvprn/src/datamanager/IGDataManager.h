#pragma once

#include "graphic/MediaDefinition.h"
#include "graphic/pixel/IPixel.h"
#include <nuvprn/datamanager/Data.h>

namespace nuvprn::processor::raw::datamanager {

/// A pixel view of one raster held by a memory manager. Positions are (x along the media width,
/// y along the media height); the manager turns them into its own layout.
class IGDataManager
{
public:
    /// Stores the orientation; a non-null media replaces the stored one.
    virtual void setOrientation(type::CardOrientation orientation, graphic::MediaDefinition* media) = 0;
    virtual type::CardOrientation getOrientation() = 0;
    /// Writes the pixel at (x, y); a refused position or a missing pixel logs one error line.
    virtual void setPixel(int x, int y, graphic::pixel::IPixel* pixel) = 0;
    /// Fills `pixel` from (x, y); a refused position leaves it unchanged.
    virtual void getPixel(int x, int y, graphic::pixel::IPixel* pixel) = 0;
    virtual int getWidth() = 0;
    virtual int getHeight() = 0;
    virtual graphic::MediaDefinition* getMedia() = 0;
    virtual bool areValidCoordinates(int a, int b) = 0;
    /// Allocates a raster for the media (null keeps the stored one) filled black or white;
    /// false without memory manager or media, or when no memory.
    virtual bool newRaster(graphic::MediaDefinition* media, bool black) = 0;
    /// The manager itself: no copy is made.
    virtual IGDataManager* clone() = 0;
    virtual ~IGDataManager() = default;

    /// Reads `count` pixels from (x, y) on, one step along x (alongX) or y each, as the ink bytes
    /// getPixel gives a colour pixel. False, with nothing read, when a position is refused or the
    /// layout has no line access; callers then go pixel by pixel.
    virtual bool readLine(int x, int y, bool alongX, int count, unsigned char* ys, unsigned char* ms,
                          unsigned char* cs) = 0;
    /// Writes such a line as setPixel writes colour pixels classified with `levels`; false, with
    /// nothing written, in the cases where readLine is false.
    virtual bool writeLine(int x, int y, bool alongX, int count, const unsigned char* ys,
                           const unsigned char* ms, const unsigned char* cs,
                           const graphic::pixel::PixelLevels& levels) = 0;
    /// Writes `lines` such lines at once: line j starts at (x, y + j) when alongX, else at (x + j, y),
    /// its inks at ys + j × pitch (ms and cs alike). False, with nothing written, when a line is
    /// refused or the layout has no block access; callers then write line by line.
    virtual bool writeLines(int x, int y, bool alongX, int count, int lines, long pitch,
                            const unsigned char* ys, const unsigned char* ms, const unsigned char* cs,
                            const graphic::pixel::PixelLevels& levels) = 0;
};

} // namespace nuvprn::processor::raw::datamanager
