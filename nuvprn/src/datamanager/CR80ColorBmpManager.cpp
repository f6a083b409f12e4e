/*
 * Keeps a colour raster as three complemented ink bytes per pixel and converts between those bytes
 * and separate Y, M and C lines. Single-pixel access maps the position, checks it and goes through
 * the memory manager byte by byte; line access asks orientedLine for a start pointer and a step,
 * then works on the memory directly. Reading a line whose pixels lie consecutively in memory takes
 * a faster route, with SSSE3 where the processor has it.
 */
#include "datamanager/CR80ColorBmpManager.h"

#include <nuvprn/log/InternalLog.h>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
// Guards both the vector routine and the run-time test in readLine that chooses it, so other
// processors build with the plain loop alone.
#define NUVPRN_BMP_SSSE3 1
#endif

namespace nuvprn::processor::raw::datamanager {

namespace {

/// Inks of `count` stored blue-green-red pixels into three lines (ink = 255 − stored byte).
void splitInks(const unsigned char* p, int count, unsigned char* ys, unsigned char* ms, unsigned char* cs)
{
    for (int k = 0; k < count; ++k) {
        ys[k] = 255 - p[3 * k];
        ms[k] = 255 - p[3 * k + 1];
        cs[k] = 255 - p[3 * k + 2];
    }
}

#ifdef NUVPRN_BMP_SSSE3
// The target attribute lets this code use SSSE3 even when the rest of the build does not, so it
// must run only after the processor check in readLine.
__attribute__((target("ssse3"))) inline __m128i gatherInk(__m128i a, __m128i b, __m128i c, __m128i s0,
                                                          __m128i s1, __m128i s2, __m128i ones)
{
    // Each output position is filled by exactly one of the three shuffles and is zero in the other
    // two, so OR joins them without mixing. XOR with all ones then equals 255 − value.
    const __m128i ab = _mm_or_si128(_mm_shuffle_epi8(a, s0), _mm_shuffle_epi8(b, s1));
    return _mm_xor_si128(_mm_or_si128(ab, _mm_shuffle_epi8(c, s2)), ones);
}

/// splitInks sixteen pixels at a time: each channel gathered from the three 16-byte blocks by a
/// byte shuffle (-1 leaves a zero), then inverted.
__attribute__((target("ssse3"))) void splitInksSsse3(const unsigned char* p, int count, unsigned char* ys,
                                                     unsigned char* ms, unsigned char* cs)
{
    // Pixel k has its Y at byte 3k of the 48. Pixel 5 is at byte 15, the last of the first block;
    // pixel 6 is at 18, byte 2 of the second; pixel 11 is at 33, byte 1 of the third. The M and C
    // tables follow the same scheme from 3k + 1 and 3k + 2.
    const __m128i y0 = _mm_setr_epi8(0, 3, 6, 9, 12, 15, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
    const __m128i y1 = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, 2, 5, 8, 11, 14, -1, -1, -1, -1, -1);
    const __m128i y2 = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 1, 4, 7, 10, 13);
    const __m128i m0 = _mm_setr_epi8(1, 4, 7, 10, 13, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
    const __m128i m1 = _mm_setr_epi8(-1, -1, -1, -1, -1, 0, 3, 6, 9, 12, 15, -1, -1, -1, -1, -1);
    const __m128i m2 = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 2, 5, 8, 11, 14);
    const __m128i c0 = _mm_setr_epi8(2, 5, 8, 11, 14, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
    const __m128i c1 = _mm_setr_epi8(-1, -1, -1, -1, -1, 1, 4, 7, 10, 13, -1, -1, -1, -1, -1, -1);
    const __m128i c2 = _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 3, 6, 9, 12, 15);
    const __m128i ones = _mm_set1_epi8(-1);
    int k = 0;
    // Sixteen pixels take exactly 48 bytes, so the loads never pass the end of the line.
    for (; count - k >= 16; k += 16, p += 48) {
        // Unaligned loads are needed because a line can start at any pixel.
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 32));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(ys + k), gatherInk(a, b, c, y0, y1, y2, ones));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(ms + k), gatherInk(a, b, c, m0, m1, m2, ones));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(cs + k), gatherInk(a, b, c, c0, c1, c2, ones));
    }
    // Up to 15 pixels remain: with count 50, three rounds handle 48 and this call the last 2. p
    // has already advanced, while the ink lines still need the offset k.
    splitInks(p, count - k, ys + k, ms + k, cs + k);
}
#endif

} // namespace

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
    // With width_ 1000, column 5 of row 2 starts at byte (2000 + 5) × 3 = 6015.
    const unsigned i = (static_cast<unsigned>(row) * width_ + column) * 3;
    bool ok = memory_->setByte(i, 255 - pixel->getY());
    // The call stands before && so that this byte is still written when an earlier one failed; ok
    // remembers the failure for a single log entry.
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
    // A step of 3 means the next pixel follows directly in memory, which both splitInks versions
    // rely on. Other steps take the loop below.
    if (step == 3) {
#ifdef NUVPRN_BMP_SSSE3
        // The processor is queried once, on the first such line, and the answer is kept for later
        // calls.
        static const bool ssse3 = __builtin_cpu_supports("ssse3");
        if (ssse3) {
            splitInksSsse3(p, count, ys, ms, cs);
            return true;
        }
#endif
        splitInks(p, count, ys, ms, cs);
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
    // step is signed and added per pixel, so one loop serves whichever direction orientedLine
    // reports.
    for (int k = 0; k < count; ++k, p += step) {
        p[0] = 255 - ys[k];
        p[1] = 255 - ms[k];
        p[2] = 255 - cs[k];
    }
    return true;
}

} // namespace nuvprn::processor::raw::datamanager
