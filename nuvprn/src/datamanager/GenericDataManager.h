#pragma once

#include "datamanager/IGDataManager.h"
#include <nuvprn/datamanager/IGDataMemoryManager.h>

namespace nuvprn::processor::raw::datamanager {

/// What every data manager holds: memory manager and media (neither owned), orientation and the
/// stored raster's width and height.
class GenericDataManager : public IGDataManager
{
public:
    GenericDataManager(const GenericDataManager&) = delete;
    GenericDataManager& operator=(const GenericDataManager&) = delete;

    /// Stores the orientation and a non-null media; an oriented layout takes its size from the media.
    void setOrientation(type::CardOrientation orientation, graphic::MediaDefinition* media) override;
    type::CardOrientation getOrientation() override { return orientation_; }
    /// Oriented layouts: the stored size; the others: media height as width, media width as height.
    int getWidth() override;
    int getHeight() override;
    bool newRaster(graphic::MediaDefinition* media, bool black) override;
    graphic::MediaDefinition* getMedia() override { return media_; }
    bool areValidCoordinates(int a, int b) override;
    IGDataManager* clone() override { return this; }

    bool readLine(int, int, bool, int, unsigned char*, unsigned char*, unsigned char*) override
    {
        return false;
    }
    bool writeLine(int, int, bool, int, const unsigned char*, const unsigned char*, const unsigned char*,
                   const graphic::pixel::PixelLevels&) override
    {
        return false;
    }
    bool writeLines(int, int, bool, int, int, long, const unsigned char*, const unsigned char*,
                    const unsigned char*, const graphic::pixel::PixelLevels&) override
    {
        return false;
    }

protected:
    /// `oriented`: the layout follows the orientation (bitmaps, gray and monochrome panels).
    GenericDataManager(IGDataMemoryManager* memory, graphic::MediaDefinition* media, bool oriented);
    /// Size in bytes of a new raster of the stored media.
    virtual unsigned rasterSize() = 0;
    /// Fill byte of a new raster: every pixel black or white.
    virtual unsigned char rasterFill(bool black) = 0;
    /// Hook run after the size was taken from the media (monochrome row length).
    virtual void sizeChanged() {}

    /// Width and height from the media, swapped for orientations 2 and above.
    void sizeFromMedia();
    /// The stored column and row of caller position (x, y) under the orientation.
    void mapPosition(int x, int y, int& column, int& row) const;
    /// Index (row × width + column) of the first pixel of a line and the index step per pixel;
    /// false when a pixel of the line falls outside the stored raster.
    bool mapLine(int x, int y, bool alongX, int count, long& first, long& step);
    /// The same for the unoriented layouts, addressed column by column (offset x × media height + y)
    /// or row by row (y × media width + x); positions are checked as areValidCoordinates(y, x).
    bool mapPlaneLine(int x, int y, bool alongX, int count, bool columnMajor, long& first, long& step);
    /// Address of the first pixel of a line of an oriented layout (`bytesPerPixel` bytes per pixel)
    /// and the byte step from one pixel to the next; null when the line is refused.
    unsigned char* orientedLine(int x, int y, bool alongX, int count, unsigned bytesPerPixel, long& step);
    /// The same for the unoriented layouts of one byte per pixel; `extra` bytes must follow the
    /// farthest pixel (the further planes).
    unsigned char* planeLine(int x, int y, bool alongX, int count, bool columnMajor, unsigned long extra,
                             long& step);
    /// The buffer when it holds every pixel of a line (`bytesPerPixel` bytes each, plus `extra`
    /// bytes behind the farthest one, as further planes need), else null.
    unsigned char* lineBuffer(long first, long step, int count, unsigned bytesPerPixel, unsigned long extra);
    static void logError(const wchar_t* text);
    /// The life lines of a manager: "+name (self) \tDependancy: IGDataMemoryManager(..),
    /// graphic::MediaDefinition(..)" on construction, "-name (self)" on destruction.
    void logBirth(const wchar_t* name);
    void logDeath(const wchar_t* name);

    IGDataMemoryManager* memory_;
    graphic::MediaDefinition* media_;
    type::CardOrientation orientation_ = type::ORIENTATION_0;
    int width_ = 0;
    int height_ = 0;

private:
    bool oriented_;
};

} // namespace nuvprn::processor::raw::datamanager
