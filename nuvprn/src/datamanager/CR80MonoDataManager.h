#pragma once

#include "datamanager/GenericDataManager.h"

namespace nuvprn::processor::raw::datamanager {

/// A one-bit panel: rows of width / 8 bytes (rounded down), the leftmost pixel in the most
/// significant bit; a set bit is black, or white when the invert flag is set (1-bit bitmap files).
/// Follows the orientation. A position off the panel, or in a partial byte's columns that the rows
/// do not store, is never written.
class CR80MonoDataManager : public GenericDataManager
{
public:
    CR80MonoDataManager(IGDataMemoryManager* memory, graphic::MediaDefinition* media,
                        type::CardOrientation orientation, bool invert = false);
    ~CR80MonoDataManager() override;

    /// Sets (true: 0xFF) or clears the invert flag.
    void setInvertFlag(bool invert) { invert_ = invert ? 0xFF : 0x00; }
    int getRowLength() const { return rowLength_; }

    void setPixel(int x, int y, graphic::pixel::IPixel* pixel) override;
    void getPixel(int x, int y, graphic::pixel::IPixel* pixel) override;
    bool readLine(int x, int y, bool alongX, int count, unsigned char* ys, unsigned char* ms,
                  unsigned char* cs) override;
    bool writeLine(int x, int y, bool alongX, int count, const unsigned char* ys, const unsigned char* ms,
                   const unsigned char* cs, const graphic::pixel::PixelLevels& levels) override;
    /// Lines that run down stored columns are written a byte (up to eight lines) at a time.
    bool writeLines(int x, int y, bool alongX, int count, int lines, long pitch, const unsigned char* ys,
                    const unsigned char* ms, const unsigned char* cs,
                    const graphic::pixel::PixelLevels& levels) override;

protected:
    /// `name`: the class name written in the log lines.
    CR80MonoDataManager(IGDataMemoryManager* memory, graphic::MediaDefinition* media,
                        type::CardOrientation orientation, bool invert, const wchar_t* name);

    unsigned rasterSize() override;
    unsigned char rasterFill(bool black) override;
    void sizeChanged() override { rowLength_ = width_ / 8; }

private:
    /// The stored position has a bit of its own row: column below 8 × row length, row below the height.
    bool onPanel(int column, int row) const;
    /// Stored column and row of a line's first pixel and their steps; false when the line leaves
    /// the raster or the buffer.
    bool monoLine(int x, int y, bool alongX, int count, int& column, int& row, int& dc, int& dr);

    const wchar_t* name_;
    int rowLength_ = 0;
    unsigned char invert_ = 0x00;
};

} // namespace nuvprn::processor::raw::datamanager
