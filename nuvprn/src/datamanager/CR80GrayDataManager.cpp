#include "datamanager/CR80GrayDataManager.h"

#include "log/InternalLog.h"

namespace nuvprn::processor::raw::datamanager {

CR80GrayDataManager::CR80GrayDataManager(IGDataMemoryManager* memory, graphic::MediaDefinition* media)
    : GenericDataManager(memory, media, true)
{
    log::InternalLog::print(
        log::LogType::TRACE,
        L"[CR80GrayDataManager::CR80GrayDataManager] [Object LifeLine] [+CR80GrayDataManager "
        L"(%lx) \tDependancy: IGDataMemoryManager(%lx),graphic::MediaDefinition(%lx)]",
        reinterpret_cast<unsigned long>(this), reinterpret_cast<unsigned long>(memory),
        reinterpret_cast<unsigned long>(media));
}

CR80GrayDataManager::~CR80GrayDataManager()
{
    log::InternalLog::print(
        log::LogType::TRACE,
        L"[CR80GrayDataManager::~CR80GrayDataManager] [Object LifeLine] [-CR80GrayDataManager (%lx)]",
        reinterpret_cast<unsigned long>(this));
}

unsigned CR80GrayDataManager::rasterSize()
{
    return media_->pixelCount;
}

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
    const unsigned char ink = 255 - memory_->getByte(static_cast<unsigned>(row) * width_ + column);
    pixel->set(ink, ink, ink);
}

bool CR80GrayDataManager::readLine(int x, int y, bool alongX, int count, unsigned char* ys, unsigned char* ms,
                                   unsigned char* cs)
{
    long first = 0, step = 0;
    unsigned char* b = nullptr;
    if (!mapLine(x, y, alongX, count, first, step) || (b = lineBuffer(first, step, count, 1, 0)) == nullptr) {
        return false;
    }
    const unsigned char* p = b + first;
    for (int k = 0; k < count; ++k, p += step) {
        ys[k] = ms[k] = cs[k] = 255 - *p;
    }
    return true;
}

bool CR80GrayDataManager::writeLine(int x, int y, bool alongX, int count, const unsigned char* ys,
                                    const unsigned char*, const unsigned char*,
                                    const graphic::pixel::PixelLevels&)
{
    long first = 0, step = 0;
    unsigned char* b = nullptr;
    if (!mapLine(x, y, alongX, count, first, step) || (b = lineBuffer(first, step, count, 1, 0)) == nullptr) {
        return false;
    }
    unsigned char* p = b + first;
    for (int k = 0; k < count; ++k, p += step) {
        *p = 255 - ys[k];
    }
    return true;
}

} // namespace nuvprn::processor::raw::datamanager
