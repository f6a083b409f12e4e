#include "datamanager/CR80ColorBmpManager.h"

#include "log/InternalLog.h"

namespace nuvprn::processor::raw::datamanager {

CR80ColorBmpManager::CR80ColorBmpManager(IGDataMemoryManager* memory, graphic::MediaDefinition* media)
    : GenericDataManager(memory, media, true)
{
    logBirth(L"CR80ColorBmpManager");
}

CR80ColorBmpManager::~CR80ColorBmpManager()
{
    logDeath(L"CR80ColorBmpManager");
}

unsigned CR80ColorBmpManager::rasterSize()
{
    return media_->colorSize;
}

unsigned char CR80ColorBmpManager::rasterFill(bool black)
{
    return black ? 0x00 : 0xFF;
}

void CR80ColorBmpManager::setPixel(int x, int y, graphic::pixel::IPixel* pixel)
{
    int column = 0, row = 0;
    mapPosition(x, y, column, row);
    if (pixel == nullptr || !areValidCoordinates(column, row)) {
        logError(L"[CR80ColorBmpManager] setPixel : Given coordinates are invalid !");
        return;
    }
    const unsigned i = (static_cast<unsigned>(row) * width_ + column) * 3;
    bool ok = memory_->setByte(i, 255 - pixel->getY());
    ok = memory_->setByte(i + 1, 255 - pixel->getM()) && ok;
    ok = memory_->setByte(i + 2, 255 - pixel->getC()) && ok;
    if (!ok) {
        logError(L"[CR80ColorBmpManager] setPixel : Error setting byte of memory manager");
    }
}

void CR80ColorBmpManager::getPixel(int x, int y, graphic::pixel::IPixel* pixel)
{
    int column = 0, row = 0;
    mapPosition(x, y, column, row);
    if (pixel == nullptr || !areValidCoordinates(column, row)) {
        logError(L"[CR80ColorBmpManager] getPixel : Given coordinates are invalid !");
        return;
    }
    const unsigned i = (static_cast<unsigned>(row) * width_ + column) * 3;
    pixel->set(255 - memory_->getByte(i), 255 - memory_->getByte(i + 1), 255 - memory_->getByte(i + 2));
}

bool CR80ColorBmpManager::readLine(int x, int y, bool alongX, int count, unsigned char* ys, unsigned char* ms,
                                   unsigned char* cs)
{
    long step = 0;
    const unsigned char* p = orientedLine(x, y, alongX, count, 3, step);
    if (p == nullptr) {
        return false;
    }
    if (step == 3) {
        for (int k = 0; k < count; ++k) {
            ys[k] = 255 - p[3 * k];
            ms[k] = 255 - p[3 * k + 1];
            cs[k] = 255 - p[3 * k + 2];
        }
        return true;
    }
    for (int k = 0; k < count; ++k, p += step) {
        ys[k] = 255 - p[0];
        ms[k] = 255 - p[1];
        cs[k] = 255 - p[2];
    }
    return true;
}

bool CR80ColorBmpManager::writeLine(int x, int y, bool alongX, int count, const unsigned char* ys,
                                    const unsigned char* ms, const unsigned char* cs,
                                    const graphic::pixel::PixelLevels&)
{
    long step = 0;
    unsigned char* p = orientedLine(x, y, alongX, count, 3, step);
    if (p == nullptr) {
        return false;
    }
    for (int k = 0; k < count; ++k, p += step) {
        p[0] = 255 - ys[k];
        p[1] = 255 - ms[k];
        p[2] = 255 - cs[k];
    }
    return true;
}

} // namespace nuvprn::processor::raw::datamanager
