/*
 * Packs each UV pixel into one byte. setPixel and getPixel check the position and go through the
 * memory manager byte by byte, while readLine and writeLine ask planeLine once for a pointer and a
 * step and then walk the buffer directly. Both routes share pack and unpack, so they agree on the
 * bit layout.
 */
#include "datamanager/CR80UvDataManager.h"

#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::datamanager {

namespace {
// Y fills bits 7 to 5, M bits 4 to 2, C bits 1 and 0: 0xFF, 0x80, 0x40 become 0xE0 | 0x10 | 0x01 =
// 0xF1.
unsigned char pack(unsigned char y, unsigned char m, unsigned char c)
{
    return static_cast<unsigned char>((y & 0xE0) | ((m & 0xE0) >> 3) | (c >> 6));
}

// The low bits lost in packing come back as ones: 0xF1 gives 0xFF, 0x9F, 0x7F, and 0x00 gives
// 0x1F, 0x1F, 0x3F. Packing the result again yields the same byte.
void unpack(unsigned char b, unsigned char& y, unsigned char& m, unsigned char& c)
{
    y = static_cast<unsigned char>(b | 0x1F);
    // The shift pushes Y's bits past bit 7, where the cast drops them.
    m = static_cast<unsigned char>((b << 3) | 0x1F);
    c = static_cast<unsigned char>((b << 6) | 0x3F);
}
} // namespace

CR80UvDataManager::CR80UvDataManager(IGDataMemoryManager* memory, graphic::MediaDefinition* media)
    : GenericDataManager(memory, media, false)
{
    logBirth(L"CR80UvDataManager");
}

CR80UvDataManager::~CR80UvDataManager()
{
    logDeath(L"CR80UvDataManager");
}

unsigned CR80UvDataManager::rasterSize()
{
    return media_->pixelCount;
}

unsigned char CR80UvDataManager::rasterFill(bool black)
{
    return black ? 0xFF : 0x00;
}

void CR80UvDataManager::setPixel(int x, int y, graphic::pixel::IPixel* pixel)
{
    // y goes first because an unoriented layout reports the media height as its width.
    if (pixel == nullptr || !areValidCoordinates(y, x)) {
        logError(L"[CR80UvDataManager] setPixel : Given coordinates are invalid !");
        return;
    }
    const unsigned i = static_cast<unsigned>(x) * media_->height + y;
    if (!memory_->setByte(i, pack(pixel->getY(), pixel->getM(), pixel->getC()))) {
        logError(L"[CR80UvDataManager] setPixel : Error setting byte of memory manager");
    }
}

void CR80UvDataManager::getPixel(int x, int y, graphic::pixel::IPixel* pixel)
{
    if (pixel == nullptr || !areValidCoordinates(y, x)) {
        logError(L"[CR80UvDataManager] getPixel : Given coordinates are invalid !");
        return;
    }
    unsigned char yv = 0, mv = 0, cv = 0;
    unpack(memory_->getByte(static_cast<unsigned>(x) * media_->height + y), yv, mv, cv);
    pixel->set(yv, mv, cv);
}

bool CR80UvDataManager::readLine(int x, int y, bool alongX, int count, unsigned char* ys, unsigned char* ms,
                                 unsigned char* cs)
{
    long step = 0;
    const unsigned char* p = planeLine(x, y, alongX, count, true, 0, step);
    if (p == nullptr) {
        return false;
    }
    for (int k = 0; k < count; ++k, p += step) {
        unpack(*p, ys[k], ms[k], cs[k]);
    }
    return true;
}

bool CR80UvDataManager::writeLine(int x, int y, bool alongX, int count, const unsigned char* ys,
                                  const unsigned char* ms, const unsigned char* cs,
                                  const graphic::pixel::PixelLevels&)
{
    long step = 0;
    unsigned char* p = planeLine(x, y, alongX, count, true, 0, step);
    if (p == nullptr) {
        return false;
    }
    for (int k = 0; k < count; ++k, p += step) {
        *p = pack(ys[k], ms[k], cs[k]);
    }
    return true;
}

} // namespace nuvprn::processor::raw::datamanager
