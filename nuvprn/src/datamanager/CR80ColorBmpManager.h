#pragma once

#include "datamanager/GenericDataManager.h"

namespace nuvprn::processor::raw::datamanager {

/// A 24-bit design bitmap: 3 bytes per pixel, blue, green, red (the complement of Y, M, C), rows
/// one after the other without padding; follows the orientation (0: rows bottom-up).
class CR80ColorBmpManager : public GenericDataManager
{
public:
    CR80ColorBmpManager(IGDataMemoryManager* memory, graphic::MediaDefinition* media);
    ~CR80ColorBmpManager() override;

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
