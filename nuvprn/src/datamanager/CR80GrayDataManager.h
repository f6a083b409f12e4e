#pragma once

#include "datamanager/GenericDataManager.h"

namespace nuvprn::processor::raw::datamanager {

/// A one-byte-per-pixel panel holding the complement of the pixel's Y ink; follows the orientation.
/// Reading gives the same ink in Y, M and C.
class CR80GrayDataManager : public GenericDataManager
{
public:
    CR80GrayDataManager(IGDataMemoryManager* memory, graphic::MediaDefinition* media);
    ~CR80GrayDataManager() override;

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
