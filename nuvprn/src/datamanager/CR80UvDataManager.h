#pragma once

#include "datamanager/GenericDataManager.h"

namespace nuvprn::processor::raw::datamanager {

/// The UV panel: one byte per pixel, column by column (media height bytes per column), holding the
/// top 3 bits of Y and M and the top 2 of C; ignores the orientation.
class CR80UvDataManager : public GenericDataManager
{
public:
    CR80UvDataManager(IGDataMemoryManager* memory, graphic::MediaDefinition* media);
    ~CR80UvDataManager() override;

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
