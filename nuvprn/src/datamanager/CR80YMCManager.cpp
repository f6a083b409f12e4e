/*
 * Keeps a colour raster as three consecutive planes of one byte per pixel, M in the middle and Y
 * and C at the ends in the order the layout gives. The layout, fixed at construction, also picks
 * column or row addressing and the log texts. Single pixels go through the memory manager's
 * checked byte calls; lines and blocks get raw plane pointers from planes(), which refuses what
 * does not fit before a byte is touched.
 */
#include "datamanager/CR80YMCManager.h"

#include <algorithm>

#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::datamanager {

// getInvalid can be null because logsGetError is false, so getPixel does not read it.
CR80YMCManager::CR80YMCManager(IGDataMemoryManager* memory, graphic::MediaDefinition* media)
    : CR80YMCManager(memory, media,
                     Layout{L"CR80YMCManager", true, true, false,
                            L"[CR80YMCManager] setPixel : Given coordinates are invalid !",
                            L"[CR80YMCManager] setPixel : Error setting byte of memory manager", nullptr})
{
}

// The layout is copied, but its strings are only pointed to; they must outlive the manager, whose
// destructor logs the name again.
CR80YMCManager::CR80YMCManager(IGDataMemoryManager* memory, graphic::MediaDefinition* media,
                               const Layout& layout)
    : GenericDataManager(memory, media, false), layout_(layout)
{
    logBirth(layout_.name);
}

CR80YMCManager::~CR80YMCManager()
{
    logDeath(layout_.name);
}

unsigned CR80YMCManager::rasterSize()
{
    return media_->colorSize;
}

unsigned char CR80YMCManager::rasterFill(bool black)
{
    return black ? 0xFF : 0x00;
}

// With a pixelCount of 1000, Y, M and C start at 0, 1000 and 2000 in ymcOrder, else at 2000, 1000
// and 0.
void CR80YMCManager::planeOffsets(unsigned long& yo, unsigned long& mo, unsigned long& co) const
{
    const unsigned long plane = media_->pixelCount;
    mo = plane;
    yo = layout_.ymcOrder ? 0 : 2 * plane;
    co = layout_.ymcOrder ? 2 * plane : 0;
}

void CR80YMCManager::setPixel(int x, int y, graphic::pixel::IPixel* pixel)
{
    if (pixel == nullptr || !areValidCoordinates(y, x)) {
        logError(layout_.setInvalid);
        return;
    }
    const unsigned long p = layout_.columnMajor ? static_cast<unsigned long>(x) * media_->height + y
                                                : static_cast<unsigned long>(y) * media_->width + x;
    const unsigned long plane = media_->pixelCount;
    const bool ymc = layout_.ymcOrder;
    // Written in plane order, as the bytes lie in memory.
    bool ok = memory_->setByte(p, ymc ? pixel->getY() : pixel->getC());
    // setByte stands left of && so that it still runs after an earlier failure: all three planes
    // are attempted and one error is logged.
    ok = memory_->setByte(p + plane, pixel->getM()) && ok;
    ok = memory_->setByte(p + 2 * plane, ymc ? pixel->getC() : pixel->getY()) && ok;
    if (!ok) {
        logError(layout_.setFailed);
    }
}

void CR80YMCManager::getPixel(int x, int y, graphic::pixel::IPixel* pixel)
{
    if (pixel == nullptr || !areValidCoordinates(y, x)) {
        if (layout_.logsGetError) {
            logError(layout_.getInvalid);
        }
        return;
    }
    const unsigned long p = layout_.columnMajor ? static_cast<unsigned long>(x) * media_->height + y
                                                : static_cast<unsigned long>(y) * media_->width + x;
    unsigned long yo = 0, mo = 0, co = 0;
    planeOffsets(yo, mo, co);
    pixel->set(memory_->getByte(p + yo), memory_->getByte(p + mo), memory_->getByte(p + co));
}

bool CR80YMCManager::planes(int x, int y, bool alongX, int count, unsigned char*& py, unsigned char*& pm,
                            unsigned char*& pc, long& step)
{
    // The pointer lies in the first plane. Requiring two more planes of bytes behind the farthest
    // pixel lets this one size check cover all three planes, since no plane offset exceeds 2 ×
    // pixelCount.
    unsigned char* p = planeLine(x, y, alongX, count, layout_.columnMajor, 2ul * media_->pixelCount, step);
    if (p == nullptr) {
        return false;
    }
    unsigned long yo = 0, mo = 0, co = 0;
    planeOffsets(yo, mo, co);
    py = p + yo;
    pm = p + mo;
    pc = p + co;
    return true;
}

bool CR80YMCManager::readLine(int x, int y, bool alongX, int count, unsigned char* ys, unsigned char* ms,
                              unsigned char* cs)
{
    unsigned char *py = nullptr, *pm = nullptr, *pc = nullptr;
    long step = 0;
    if (!planes(x, y, alongX, count, py, pm, pc, step)) {
        return false;
    }
    // At step 1 neighbouring pixels are neighbouring bytes, so each plane takes one block copy;
    // with columnMajor set, that is a line along y.
    if (step == 1) {
        std::copy_n(py, count, ys);
        std::copy_n(pm, count, ms);
        std::copy_n(pc, count, cs);
        return true;
    }
    for (long k = 0; k < count; ++k) {
        ys[k] = py[k * step];
        ms[k] = pm[k * step];
        cs[k] = pc[k * step];
    }
    return true;
}

bool CR80YMCManager::writeLine(int x, int y, bool alongX, int count, const unsigned char* ys,
                               const unsigned char* ms, const unsigned char* cs,
                               const graphic::pixel::PixelLevels&)
{
    unsigned char *py = nullptr, *pm = nullptr, *pc = nullptr;
    long step = 0;
    if (!planes(x, y, alongX, count, py, pm, pc, step)) {
        return false;
    }
    if (step == 1) {
        std::copy_n(ys, count, py);
        std::copy_n(ms, count, pm);
        std::copy_n(cs, count, pc);
        return true;
    }
    for (long k = 0; k < count; ++k) {
        py[k * step] = ys[k];
        pm[k * step] = ms[k];
        pc[k * step] = cs[k];
    }
    return true;
}

bool CR80YMCManager::writeLines(int x, int y, bool alongX, int count, int lines, long pitch,
                                const unsigned char* ys, const unsigned char* ms, const unsigned char* cs,
                                const graphic::pixel::PixelLevels& levels)
{
    // The raster is a rectangle: when the first and the last line fit, so do the ones between.
    unsigned char *py = nullptr, *pm = nullptr, *pc = nullptr, *ly = nullptr, *lm = nullptr, *lc = nullptr;
    // Both end lines are checked before the first write, so a refused block leaves the raster
    // unchanged.
    long step = 0, lastStep = 0;
    if (lines <= 0 || !planes(x, y, alongX, count, py, pm, pc, step) ||
        !planes(alongX ? x : x + lines - 1, alongX ? y + lines - 1 : y, alongX, count, ly, lm, lc,
                lastStep)) {
        return false;
    }
    // Handled apart because the line distance below divides by lines - 1.
    if (lines == 1) {
        return writeLine(x, y, alongX, count, ys, ms, cs, levels);
    }
    // The line distance measured in the Y plane holds for M and C too. With media height 100, four
    // lines along y from x = 5 to 8 in a columnMajor layout give 300 / 3 = 100; lines along x give
    // next 1 and step 100.
    const long next = (ly - py) / (lines - 1);
    for (int j = 0; j < lines; ++j) {
        const long at = j * next;
        // pitch separates lines in the source arrays and is independent of next, which separates
        // them in the raster.
        const unsigned char* y0 = ys + j * pitch;
        const unsigned char* m0 = ms + j * pitch;
        const unsigned char* c0 = cs + j * pitch;
        if (step == 1) {
            std::copy_n(y0, count, py + at);
            std::copy_n(m0, count, pm + at);
            std::copy_n(c0, count, pc + at);
            continue;
        }
        for (long k = 0; k < count; ++k) {
            py[at + k * step] = y0[k];
            pm[at + k * step] = m0[k];
            pc[at + k * step] = c0[k];
        }
    }
    return true;
}

} // namespace nuvprn::processor::raw::datamanager
