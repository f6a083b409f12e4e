#include "goperation/FloydRasterOperation.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include <nuvprn/alloc/Allocator.h>

namespace nuvprn::processor::raw::goperation {

using graphic::pixel::PixelColor::BLACK;
using graphic::pixel::PixelColor::WHITE;

namespace {
/// Largest target width for which the error rows are made.
constexpr unsigned MAX_WIDTH = 1u << 20;
/// Rows of decisions written in one block: a byte of eight lines of a monochrome panel.
constexpr int BLOCK_ROWS = 8;

/// The decision for ink plus carried error v (true: light) and the shares of its error: 3/16 to
/// the lower left, 5/16 below, 7/16 to the right and the rest to the lower right.
struct Shares
{
    bool light;
    int e3, e5, e7, rest;
};

inline Shares shares(int v)
{
    const bool light = v >= -127 && v <= 127;
    const int e = light ? v : v - 255;
    const int e3 = (3 * e) / 16;
    const int e5 = (5 * e) / 16;
    const int e7 = (7 * e) / 16;
    return {light, e3, e5, e7, e - e3 - e5 - e7};
}

/// The shares of every v in [−SHARE_SPAN, SHARE_SPAN), for the line walks. From cleared error rows v
/// stays within [−127, 382] (a carried error, the sum of shares of errors within ±127, is itself
/// within ±127), so the walks never leave the table; any other v would be worked out.
constexpr int SHARE_SPAN = 512;

struct ShareTable
{
    struct Entry
    {
        std::int16_t e3, e5, e7, rest;
    };
    Entry at[2 * SHARE_SPAN];

    ShareTable()
    {
        for (int v = -SHARE_SPAN; v < SHARE_SPAN; ++v) {
            const Shares s = shares(v);
            at[v + SHARE_SPAN] = {static_cast<std::int16_t>(s.e3), static_cast<std::int16_t>(s.e5),
                                  static_cast<std::int16_t>(s.e7), static_cast<std::int16_t>(s.rest)};
        }
    }
};

const ShareTable& shareTable()
{
    static const ShareTable table;
    return table;
}

/// shares(v) from the table.
inline Shares lookShares(const ShareTable& table, int v)
{
    const auto i = static_cast<unsigned>(v + SHARE_SPAN);
    if (i >= 2 * SHARE_SPAN) {
        return shares(v);
    }
    const ShareTable::Entry& e = table.at[i];
    return {static_cast<unsigned>(v + 127) <= 254, e.e3, e.e5, e.e7, e.rest};
}

/// The decision for ink c at column x with the error carried in `a`, then the error spread to the
/// right (a) and the row below (b).
inline bool diffuse(int* a, int* b, unsigned x, int c)
{
    const Shares s = shares(a[x] + c);
    b[x] += s.e5;
    b[x + 1] += s.rest;
    if (x >= 1) {
        b[x - 1] += s.e3;
    }
    a[x + 1] += s.e7;
    return s.light;
}

/// Column x of a row of diffuse, its ink c[x] replaced by its decision (255 light, 0 dark), with
/// the error carried to the right in a register. The row below is written, not added to: b[x + 1]
/// takes the rest of x, `held` the rest of x − 1 plus 5/16 of x, and b[x − 1] is complete once
/// column x gave its 3/16 (b[−1] takes column 0's unused share). So the row below need not be
/// cleared first, only b[0] set to 0. A[x + 1] is read once, after the share from x, and no
/// entry of A is read again before the row below replaces it.
inline void diffuseColumn(const ShareTable& table, const int* __restrict a, int* __restrict b,
                          unsigned char* __restrict c, unsigned x, int& carried, int& held)
{
    const Shares s = lookShares(table, carried + c[x]);
    c[x] = s.light ? 255 : 0;
    b[static_cast<long>(x) - 1] = held + s.e3;
    held = b[x] + s.e5;
    b[x + 1] = s.rest;
    carried = a[x + 1] + s.e7;
}

/// diffuse over a whole row with `a` (entries −1 … w) the error carried into it, `b` (the same)
/// the error carried into the row below.
void diffuseLine(const int* a, int* b, unsigned w, unsigned char* c)
{
    const ShareTable& table = shareTable();
    int carried = a[0], held = 0;
    b[0] = 0;
    for (unsigned x = 0; x < w; ++x) {
        diffuseColumn(table, a, b, c, x, carried, held);
    }
    b[static_cast<long>(w) - 1] = held;
}

/// diffuseLine over two rows at once, the second two columns behind the first: column x of the
/// second row needs b[x + 1], which the first row completes at column x + 2. The two rows' steps
/// are independent chains that the processor runs side by side.
void diffuseLines(const int* a, int* b, int* d, unsigned w, unsigned char* first, unsigned char* second)
{
    if (w < 3) {
        diffuseLine(a, b, w, first);
        diffuseLine(b, d, w, second);
        return;
    }
    const ShareTable& table = shareTable();
    int upper = a[0], upperHeld = 0, lower = 0, lowerHeld = 0;
    b[0] = 0;
    d[0] = 0;
    diffuseColumn(table, a, b, first, 0, upper, upperHeld);
    diffuseColumn(table, a, b, first, 1, upper, upperHeld);
    lower = b[0];
    for (unsigned x = 2; x < w; ++x) {
        diffuseColumn(table, a, b, first, x, upper, upperHeld);
        diffuseColumn(table, b, d, second, x - 2, lower, lowerHeld);
    }
    b[w - 1] = upperHeld;
    diffuseColumn(table, b, d, second, w - 2, lower, lowerHeld);
    diffuseColumn(table, b, d, second, w - 1, lower, lowerHeld);
    d[w - 1] = lowerHeld;
}
} // namespace

FloydRasterOperation::FloydRasterOperation(workflow::IGDataSupervisor* target) : GRasterOperationBase(target)
{
    logBirth(L"FloydRasterOperation", this, target, log::LogType::TRACE, L"datamanager::IGDataSupervisor",
             false, nullptr);
}

FloydRasterOperation::~FloydRasterOperation()
{
    logDeath(L"FloydRasterOperation", this);
}

bool FloydRasterOperation::writeDecisions(PixelKind kind, int n, int row, Channels& decided,
                                          const graphic::pixel::PixelLevels& levels)
{
    const bool sourceMono = sourceMono_;
    if (kind != PixelKind::COLOR_BW) {
        std::copy_n(decided.c.data(), n, decided.y.data());
        std::copy_n(decided.c.data(), n, decided.m.data());
        combine(kind, n, line_, decided, levels, sourceMono, target_->hasMonochromePixels());
        return target_->writeLine(0, row, true, n, line_.y.data(), line_.m.data(), line_.c.data());
    }
    // The decisions are grey (Y = M = C), and so is their black-or-white copy: one channel holds
    // all three. A one-bit source pixel set to a decision is black where the decision is ink.
    const int blackSum = sourceMono ? 1 : 3 * levels.BlackLevel;
    const unsigned char* __restrict made = decided.c.data();
    unsigned char* __restrict grey = line_.c.data();
    for (int k = 0; k < n; ++k) {
        grey[k] = 3 * made[k] >= blackSum ? 0 : 255;
    }
    return target_->writeLine(0, row, true, n, grey, grey, grey);
}

void FloydRasterOperation::mergeDecisions(workflow::IGDataSupervisor* source, PixelFunction pixelFunction,
                                          CoordinateFunction xFunction, CoordinateFunction yFunction,
                                          unsigned y, const unsigned char* decided)
{
    const unsigned w = target_->getMedia()->width;
    const unsigned h = target_->getMedia()->height;
    const int row = static_cast<int>(y);
    for (unsigned x = 0; x < w; ++x) {
        graphic::pixel::IPixel* s = source->getPixel(xFunction(x, y, w, h), yFunction(x, y, w, h));
        s->set(decided[x] != 0 ? BLACK : WHITE);
        graphic::pixel::IPixel* t = target_->getPixel(static_cast<int>(x), row);
        target_->setPixel(static_cast<int>(x), row, pixelFunction(t, s));
    }
}

void FloydRasterOperation::keepDecisions(workflow::IGDataSupervisor* source, PixelFunction pixelFunction,
                                         CoordinateFunction xFunction, CoordinateFunction yFunction, int n,
                                         int row, const unsigned char* decided)
{
    if (keptRows_ == BLOCK_ROWS) {
        writeKept(source, pixelFunction, xFunction, yFunction, n);
    }
    if (keptRows_ == 0) {
        keptRow_ = row;
    }
    const long at = static_cast<long>(keptRows_) * n;
    std::copy_n(decided, n, kept_.data() + at);
    // The grey line writeDecisions makes: 0 where 3 × decision >= 3 × black level, that is where
    // the decision reaches the black level, else 255. Decisions are 0 or 255, so above level 0,
    // and at any level for one-bit source pixels, the line is their complement, taken eight at a
    // time.
    unsigned char* grey = keptGrey_.data() + at;
    if (!sourceMono_ && source->getPixelLevels()->BlackLevel == 0) {
        std::memset(grey, 0, static_cast<size_t>(n));
        ++keptRows_;
        return;
    }
    const unsigned char* made = kept_.data() + at;
    int k = 0;
    for (; n - k >= 8; k += 8) {
        std::uint64_t v;
        std::memcpy(&v, made + k, 8);
        v = ~v;
        std::memcpy(grey + k, &v, 8);
    }
    for (; k < n; ++k) {
        grey[k] = static_cast<unsigned char>(~made[k]);
    }
    ++keptRows_;
}

void FloydRasterOperation::writeKept(workflow::IGDataSupervisor* source, PixelFunction pixelFunction,
                                     CoordinateFunction xFunction, CoordinateFunction yFunction, int n)
{
    const int rows = keptRows_;
    keptRows_ = 0;
    const unsigned char* grey = keptGrey_.data();
    if (rows == 0 || target_->writeLines(0, keptRow_, true, n, rows, n, grey, grey, grey)) {
        return;
    }
    for (int j = 0; j < rows; ++j) {
        const unsigned char* line = grey + static_cast<long>(j) * n;
        if (!target_->writeLine(0, keptRow_ + j, true, n, line, line, line)) {
            mergeDecisions(source, pixelFunction, xFunction, yFunction, static_cast<unsigned>(keptRow_ + j),
                           kept_.data() + static_cast<long>(j) * n);
        }
    }
}

bool FloydRasterOperation::_apply(workflow::IGDataSupervisor* source, PixelFunction pixelFunction,
                                  graphic::rectangle::ILGRectIterator*, CoordinateFunction xFunction,
                                  CoordinateFunction yFunction)
{
    graphic::MediaDefinition* media =
        targetMedia(source, pixelFunction,
                    L"[RAWPROCESSOR] [FloydRasterOperation::apply] [WARNING - NULL media - return false]");
    if (media == nullptr) {
        return false;
    }
    const unsigned w = media->width;
    const unsigned h = media->height;
    // Three error rows (the current row's, the next two's), each with an entry before column 0.
    const unsigned rowInts = w + 17;
    unsigned char* rows = w <= MAX_WIDTH ? alloc::Allocator::alloc(3 * rowInts * sizeof(int)) : nullptr;
    if (rows == nullptr) {
        log::InternalLog::print(
            log::LogType::ERROR,
            L"[RAWPROCESSOR] [FloydRasterOperation::apply] [ERROR - Allocation Error - return false]");
        return false;
    }
    std::memset(rows, 0, 3 * rowInts * sizeof(int));
    int* a = reinterpret_cast<int*>(rows) + 1;
    int* b = a + rowInts;
    int* d = b + rowInts;
    const PixelKind kind = kindOf(pixelFunction);
    sourceMono_ = source->hasMonochromePixels();
    const bool lines = kind != PixelKind::OTHER && source->getPixelLevels() != nullptr &&
                       source->getPixelLevels() == target_->getPixelLevels() &&
                       linesFit(kind, sourceMono_, target_->hasMonochromePixels(), *source->getPixelLevels());
    // Two rows at once only where reading the second row cannot see the first row's decisions
    // and the target line read for a merge is not needed.
    const bool pairs = lines && kind == PixelKind::COLOR_BW && source != target_;
    sizeLines(w);
    Channels second;
    const int n = static_cast<int>(w);
    keptRows_ = 0;
    if (pairs) {
        second.resize(n);
        // Black-or-white rows with no merge are written a block of rows at a time.
        kept_.resize(static_cast<size_t>(BLOCK_ROWS) * w);
        keptGrey_.resize(static_cast<size_t>(BLOCK_ROWS) * w);
    }
    const auto readRow = [&](Channels& line, int row) {
        return mappedLine(source, true, line, xFunction, yFunction, w, h, 0, row, true, n) &&
               targetLine(kind, 0, row, true, n);
    };
    for (unsigned y = 0; y < h;) {
        const int row = static_cast<int>(y);
        if (pairs && y + 1 < h && readRow(source_, row) && readRow(second, row + 1)) {
            diffuseLines(a, b, d, w, source_.c.data(), second.c.data());
            keepDecisions(source, pixelFunction, xFunction, yFunction, n, row, source_.c.data());
            keepDecisions(source, pixelFunction, xFunction, yFunction, n, row + 1, second.c.data());
            // D is now the current row's error; the other two are written before they are read.
            std::swap(a, d);
            std::swap(b, d);
            y += 2;
            continue;
        }
        if (pairs && readRow(source_, row)) {
            diffuseLine(a, b, w, source_.c.data());
            keepDecisions(source, pixelFunction, xFunction, yFunction, n, row, source_.c.data());
        } else if (lines && readRow(source_, row)) {
            diffuseLine(a, b, w, source_.c.data());
            if (!writeDecisions(kind, n, row, source_, *source->getPixelLevels())) {
                // The row's decisions are made: merge them pixel by pixel instead.
                mergeDecisions(source, pixelFunction, xFunction, yFunction, y, source_.c.data());
            }
        } else {
            writeKept(source, pixelFunction, xFunction, yFunction, n);
            // The pixel walk adds its shares to the row below, which starts cleared.
            std::fill_n(b, w + 16, 0);
            for (unsigned x = 0; x < w; ++x) {
                graphic::pixel::IPixel* s = source->getPixel(xFunction(x, y, w, h), yFunction(x, y, w, h));
                s->set(diffuse(a, b, x, s->getC()) ? BLACK : WHITE);
                graphic::pixel::IPixel* t = target_->getPixel(static_cast<int>(x), row);
                target_->setPixel(static_cast<int>(x), row, pixelFunction(t, s));
            }
        }
        // B becomes the current row's error.
        std::swap(a, b);
        ++y;
    }
    writeKept(source, pixelFunction, xFunction, yFunction, n);
    alloc::Allocator::dealloc(rows);
    return true;
}

} // namespace nuvprn::processor::raw::goperation
