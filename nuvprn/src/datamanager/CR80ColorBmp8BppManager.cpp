/*
 * Stores a colour raster at one byte per pixel by squeezing the Y, M and C inks into 3, 3 and 2
 * bits. Single pixels go through mapPosition and a bounds check to the byte at row × width_ +
 * column, while lines walk a raw pointer and step obtained from orientedLine. Both paths share
 * pack and unpack, so they agree on the byte layout.
 */
#include "datamanager/CR80ColorBmp8BppManager.h"

#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::datamanager {

CR80ColorBmp8BppManager::CR80ColorBmp8BppManager(IGDataMemoryManager* memory, graphic::MediaDefinition* media)
    : GenericDataManager(memory, media, true)
{
    logBirth(L"CR80ColorBmp8BppManager");
}

CR80ColorBmp8BppManager::~CR80ColorBmp8BppManager()
{
    logDeath(L"CR80ColorBmp8BppManager");
}

unsigned CR80ColorBmp8BppManager::rasterSize()
{
    return media_->pixelCount;
}

unsigned char CR80ColorBmp8BppManager::rasterFill(bool black)
{
    return black ? 0x00 : 0xFF;
}

namespace {
// Y lands in bits 7 to 5, M in 4 to 2, C in 1 and 0. No ink at all gives 0xE0 | 0x1C | 0x03 =
// 0xFF, the white value of rasterFill.
unsigned char pack(unsigned char y, unsigned char m, unsigned char c)
{
    return static_cast<unsigned char>(((255 - y) & 0xE0) | (((255 - m) & 0xE0) >> 3) | ((255 - c) >> 6));
}

// The lost low bits come back as ones, so an ink returns as the top of its band: Y 100 packs to
// the bits 0x80 and reads as 127. Packing the result again gives the same byte.
void unpack(unsigned char b, unsigned char& y, unsigned char& m, unsigned char& c)
{
    y = static_cast<unsigned char>((255 - b) | 0x1F);
    m = static_cast<unsigned char>(((255 - b) << 3) | 0x1F);
    c = static_cast<unsigned char>(255 - static_cast<unsigned char>(b << 6));
}
} // namespace

void CR80ColorBmp8BppManager::setPixel(int x, int y, graphic::pixel::IPixel* pixel)
{
    int column = 0, row = 0;
    mapPosition(x, y, column, row);
    if (pixel == nullptr || !areValidCoordinates(column, row)) {
        logError(L"[CR80ColorBmp8BppManager] setPixel : Given coordinates are invalid !");
        return;
    }
    const unsigned i = static_cast<unsigned>(row) * width_ + column;
    if (!memory_->setByte(i, pack(pixel->getY(), pixel->getM(), pixel->getC()))) {
        logError(L"[CR80ColorBmp8BppManager] setPixel : Error setting byte of memory manager");
    }
}

void CR80ColorBmp8BppManager::getPixel(int x, int y, graphic::pixel::IPixel* pixel)
{
    int column = 0, row = 0;
    mapPosition(x, y, column, row);
    // The check is on the mapped column and row, not on x and y; on failure the caller's pixel
    // keeps its old value.
    if (pixel == nullptr || !areValidCoordinates(column, row)) {
        logError(L"[CR80ColorBmp8BppManager] getPixel : Given coordinates are invalid !");
        return;
    }
    unsigned char yv = 0, mv = 0, cv = 0;
    unpack(memory_->getByte(static_cast<unsigned>(row) * width_ + column), yv, mv, cv);
    pixel->set(yv, mv, cv);
}

bool CR80ColorBmp8BppManager::readLine(int x, int y, bool alongX, int count, unsigned char* ys,
                                       unsigned char* ms, unsigned char* cs)
{
    long step = 0;
    const unsigned char* p = orientedLine(x, y, alongX, count, 1, step);
    if (p == nullptr) {
        return false;
    }
    for (int k = 0; k < count; ++k, p += step) {
        unpack(*p, ys[k], ms[k], cs[k]);
    }
    return true;
}

bool CR80ColorBmp8BppManager::writeLine(int x, int y, bool alongX, int count, const unsigned char* ys,
                                        const unsigned char* ms, const unsigned char* cs,
                                        const graphic::pixel::PixelLevels&)
{
    long step = 0;
    unsigned char* p = orientedLine(x, y, alongX, count, 1, step);
    // Null means the line was refused before any byte changed.
    if (p == nullptr) {
        return false;
    }
    for (int k = 0; k < count; ++k, p += step) {
        *p = pack(ys[k], ms[k], cs[k]);
    }
    return true;
}

} // namespace nuvprn::processor::raw::datamanager
