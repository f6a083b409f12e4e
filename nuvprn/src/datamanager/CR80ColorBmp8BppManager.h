#pragma once

#include "datamanager/GenericDataManager.h"

namespace nuvprn::processor::raw::datamanager {

/// An 8-bit design bitmap: one byte per pixel holding the top 3 bits of the complements of Y and M
/// and the top 2 of the complement of C; follows the orientation.
class CR80ColorBmp8BppManager : public GenericDataManager
{
public:
    CR80ColorBmp8BppManager(IGDataMemoryManager* memory, graphic::MediaDefinition* media);
    ~CR80ColorBmp8BppManager() override;

    void setPixel(int x, int y, graphic::pixel::IPixel* pixel) override;
    void getPixel(int x, int y, graphic::pixel::IPixel* pixel) override;
    bool readLine(int x, int y, bool alongX, int count, unsigned char* ys, unsigned char* ms,
                  unsigned char* cs) override;
    bool writeLine(int x, int y, bool alongX, int count, const unsigned char* ys, const unsigned char* ms,
                   const unsigned char* cs, const graphic::pixel::PixelLevels& levels) override;

protected:
    unsigned rasterSize() override;
    unsigned char rasterFill(bool black) override;
};

} // namespace nuvprn::processor::raw::datamanager
