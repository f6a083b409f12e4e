#include "goperation/StandardRasterOperation.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#define NUVPRN_BAND_SSE2 1
#endif

namespace nuvprn::processor::raw::goperation {

StandardRasterOperation::StandardRasterOperation(workflow::IGDataSupervisor* target)
    : GRasterOperationBase(target)
{
    logBirth(L"StandardRasterOperation", this, target, log::LogType::TRACE, L"IGDataSupervisor", false,
             nullptr);
}

StandardRasterOperation::~StandardRasterOperation()
{
    logDeath(L"StandardRasterOperation", this);
}

bool StandardRasterOperation::_apply(workflow::IGDataSupervisor* source, PixelFunction pixelFunction,
                                     graphic::rectangle::ILGRectIterator* iterator,
                                     CoordinateFunction xFunction, CoordinateFunction yFunction)
{
    graphic::MediaDefinition* media =
        targetMedia(source, pixelFunction,
                    L"[RAWPROCESSOR] [StandardRasterOperation::apply] [WARNING - NULL media - return false]");
    if (media == nullptr) {
        return false;
    }
    const unsigned w = media->width;
    const unsigned h = media->height;
    const auto pixel = [&](int x, int y) {
        graphic::pixel::IPixel* t = target_->getPixel(x, y);
        graphic::pixel::IPixel* s = source->getPixel(xFunction(x, y, w, h), yFunction(x, y, w, h));
        target_->setPixel(x, y, pixelFunction(t, s));
    };
    bandsRefused_ = false;
    return blockWalk(
        iterator, w, h,
        L"[RAWPROCESSOR] [StandardRasterOperation::apply] [MEM] [ALLOC - NEW TrivialLGRectIterator \tPTR: "
        L"%lx]",
        log::LogType::TRACE,
        L"[RAWPROCESSOR] [StandardRasterOperation::apply] [MEM] [ILGRectIterator FREE - \tPTR: %lx]",
        [&](const graphic::rectangle::GRect& r) {
            return bands(source, pixelFunction, xFunction, yFunction, w, h, r, pixel);
        },
        [&](int x, int y0, int y1) {
            return columnLine(source, pixelFunction, xFunction, yFunction, w, h, x, y0, y1,
                              [](int, int, Channels&, int) {});
        },
        pixel);
}

namespace {
/// Rows of one band: a column segment of the colour panels as long as a cache line, written whole.
constexpr int BAND_ROWS = 64;
/// Rows turned at a time.
constexpr int GROUP_ROWS = 16;

/// Column j of up to 16 rows into tile[j × BAND_ROWS …]: 16 × 16 bytes at a time (four rounds
/// of interleaving row i with row i + 8 turn the block: each round rotates the row and column
/// bits of a byte's position by one), the rest one byte at a time. Rows from `rows` on are filler.
void transposeGroup(const unsigned char* const* row, int rows, int n, unsigned char* tile)
{
    int j = 0;
#ifdef NUVPRN_BAND_SSE2
    for (; n - j >= 16; j += 16) {
        // Unrolled, so that the block stays in registers.
        __m128i x[16];
#pragma GCC unroll 16
        for (int i = 0; i < 16; ++i) {
            x[i] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row[i < rows ? i : 0] + j));
        }
#pragma GCC unroll 4
        for (int round = 0; round < 4; ++round) {
            __m128i t[16];
#pragma GCC unroll 8
            for (int i = 0; i < 8; ++i) {
                t[2 * i] = _mm_unpacklo_epi8(x[i], x[i + 8]);
                t[2 * i + 1] = _mm_unpackhi_epi8(x[i], x[i + 8]);
            }
#pragma GCC unroll 16
            for (int i = 0; i < 16; ++i) {
                x[i] = t[i];
            }
        }
#pragma GCC unroll 16
        for (int c = 0; c < 16; ++c) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(tile + static_cast<long>(j + c) * BAND_ROWS), x[c]);
        }
    }
#endif
    for (; j < n; ++j) {
        unsigned char* column = tile + static_cast<long>(j) * BAND_ROWS;
        for (int i = 0; i < rows; ++i) {
            column[i] = row[i][j];
        }
    }
}

/// Column j of the band's rows into tile[j × BAND_ROWS …], 16 rows at a time.
void transposeBand(const unsigned char* const* row, int rows, int n, unsigned char* tile)
{
    for (int g = 0; g < rows; g += GROUP_ROWS) {
        transposeGroup(row + g, std::min(GROUP_ROWS, rows - g), n, tile + g);
    }
}
} // namespace

template <class Pixel>
bool StandardRasterOperation::bands(workflow::IGDataSupervisor* source, PixelFunction pixelFunction,
                                    CoordinateFunction xFunction, CoordinateFunction yFunction, unsigned w,
                                    unsigned h, const graphic::rectangle::GRect& r, Pixel pixel)
{
    const PixelKind kind = kindOf(pixelFunction);
    // Without the target's own values the order of the writes does not matter, so rows may go
    // before columns; one-bit targets already take whole stored rows of bits per column.
    if (bandsRefused_ || source == target_ || (kind != PixelKind::COPY && kind != PixelKind::COLOR_BW) ||
        source->getPixelLevels() == nullptr || source->getPixelLevels() != target_->getPixelLevels() ||
        target_->hasMonochromePixels() || r.right > w || r.bottom > h) {
        return false;
    }
    const graphic::pixel::PixelLevels& levels = *source->getPixelLevels();
    const bool sourceMono = source->hasMonochromePixels();
    if (!linesFit(kind, sourceMono, false, levels)) {
        return false;
    }
    const int x0 = static_cast<int>(r.left);
    const int n = static_cast<int>(r.right - r.left);
    const size_t size = static_cast<size_t>(n) * BAND_ROWS;
    rows_.resize(BAND_ROWS);
    if (tile_.y.size() < size) {
        tile_.resize(static_cast<int>(size));
        decided_.resize(static_cast<int>(size));
    }
    for (unsigned y = r.top; y < r.bottom; y += BAND_ROWS) {
        const int rows = static_cast<int>(std::min<unsigned>(BAND_ROWS, r.bottom - y));
        bool ok = true;
        for (int i = 0; i < rows && ok; ++i) {
            if (rows_[i].y.size() < static_cast<size_t>(n)) {
                rows_[i].resize(n);
            }
            ok = mappedLine(source, true, rows_[i], xFunction, yFunction, w, h, x0, static_cast<int>(y) + i,
                            true, n);
        }
        if (ok) {
            const unsigned char* ys[BAND_ROWS];
            const unsigned char* ms[BAND_ROWS];
            const unsigned char* cs[BAND_ROWS];
            for (int i = 0; i < rows; ++i) {
                ys[i] = rows_[i].y.data();
                ms[i] = rows_[i].m.data();
                cs[i] = rows_[i].c.data();
            }
            transposeBand(ys, rows, n, tile_.y.data());
            transposeBand(ms, rows, n, tile_.m.data());
            transposeBand(cs, rows, n, tile_.c.data());
            Channels* out = &tile_;
            if (kind == PixelKind::COLOR_BW) {
                combine(kind, static_cast<int>(size), decided_, tile_, levels, sourceMono, false);
                out = &decided_;
            }
            ok = target_->writeLines(x0, static_cast<int>(y), false, rows, n, BAND_ROWS, out->y.data(),
                                     out->m.data(), out->c.data());
        }
        if (!ok && y == r.top) {
            bandsRefused_ = true;
            return false;
        }
        for (int i = 0; i < rows && !ok; ++i) {
            for (int x = x0; x < x0 + n; ++x) {
                pixel(x, static_cast<int>(y) + i);
            }
        }
    }
    return true;
}

} // namespace nuvprn::processor::raw::goperation
