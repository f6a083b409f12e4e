/*
 * Stores a single-channel raster, one byte per pixel, as 255 minus the Y ink. Single pixels are
 * mapped, checked and passed through the memory manager, while lines are read and written through
 * the pointer and step from orientedLine. M and C are dropped on writing, so a colour pixel comes
 * back as a grey of its Y ink.
 */
#include "datamanager/CR80GrayDataManager.h"

#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::datamanager {

CR80GrayDataManager::CR80GrayDataManager(IGDataMemoryManager* memory, graphic::MediaDefinition* media)
    : GenericDataManager(memory, media, true)
{
    logBirth(L"CR80GrayDataManager");
}

CR80GrayDataManager::~CR80GrayDataManager()
{
    logDeath(L"CR80GrayDataManager");
}

unsigned CR80GrayDataManager::rasterSize()
{
    return media_->pixelCount;
}

// Follows the stored complement: 0x00 reads back as ink 255 and 0xFF as ink 0.
unsigned char CR80GrayDataManager::rasterFill(bool black)
{
    return black ? 0x00 : 0xFF;
}

void CR80GrayDataManager::setPixel(int x, int y, graphic::pixel::IPixel* pixel)
{
    int column = 0, row = 0;
    mapPosition(x, y, column, row);
    if (pixel == nullptr || !areValidCoordinates(column, row)) {
        logError(L"[CR80GrayDataManager] setPixel : Given coordinates are invalid !");
        return;
    }
    // One byte per pixel: only the Y ink is kept, so that neighbouring pixels never overwrite
    // each other.
    if (!memory_->setByte(static_cast<unsigned>(row) * width_ + column, 255 - pixel->getY())) {
        logError(L"[CR80GrayDataManager] setPixel : Error setting byte of memory manager");
    }
}

void CR80GrayDataManager::getPixel(int x, int y, graphic::pixel::IPixel* pixel)
{
    int column = 0, row = 0;
    mapPosition(x, y, column, row);
    if (pixel == nullptr || !areValidCoordinates(column, row)) {
        logError(L"[CR80GrayDataManager] getPixel : Given coordinates are invalid !");
        return;
    }
    // A pixel set with Y 200 is stored as 55 and gives 200 here for the three inks, whatever M and
    // C were.
    const unsigned char ink = 255 - memory_->getByte(static_cast<unsigned>(row) * width_ + column);
    pixel->set(ink, ink, ink);
}

bool CR80GrayDataManager::readLine(int x, int y, bool alongX, int count, unsigned char* ys, unsigned char* ms,
                                   unsigned char* cs)
{
    long step = 0;
    const unsigned char* p = orientedLine(x, y, alongX, count, 1, step);
    // On refusal the three output lines are left untouched, so the caller must not use them after
    // false.
    if (p == nullptr) {
        return false;
    }
    for (int k = 0; k < count; ++k, p += step) {
        ys[k] = ms[k] = cs[k] = 255 - *p;
    }
    return true;
}

// The M and C lines and the levels are unnamed because just ys is stored, matching setPixel.
bool CR80GrayDataManager::writeLine(int x, int y, bool alongX, int count, const unsigned char* ys,
                                    const unsigned char*, const unsigned char*,
                                    const graphic::pixel::PixelLevels&)
{
    long step = 0;
    unsigned char* p = orientedLine(x, y, alongX, count, 1, step);
    if (p == nullptr) {
        return false;
    }
    for (int k = 0; k < count; ++k, p += step) {
        *p = 255 - ys[k];
    }
    return true;
}

} // namespace nuvprn::processor::raw::datamanager
