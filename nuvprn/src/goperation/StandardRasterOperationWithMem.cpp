/*
 * Moves black ink from the source to the target and covers the holes with nearby colours. _apply
 * picks one of two algorithms: the standard one finishes each column in a single sweep, while the
 * advanced one runs processOrientation twice per rectangle, first over columns, then over rows.
 * The columns pass records in rowHasBlack_ which rows still hold black, and the rows pass visits
 * just those. The helpers work on the line last loaded into source_ and on blackLevel_, so both
 * must be set before isBlackAt, hasBlack, markBlackRows or colorStretch is called.
 */
#include "goperation/StandardRasterOperationWithMem.h"

#include <algorithm>
#include <cstdlib>

namespace nuvprn::processor::raw::goperation {

namespace keys = option::keys;

namespace {
/// Normalised rectangle clamped to the media.
struct Clamped
{
    // Half-open ranges with x0 <= x1 <= w and y0 <= y1 <= h; a rectangle wholly outside the media
    // comes out empty.
    int x0, x1, y0, y1;
};

Clamped clampRect(const graphic::rectangle::GRect* r, unsigned w, unsigned h)
{
    return {static_cast<int>(std::min(std::min(r->left, r->right), w)),
            static_cast<int>(std::min(std::max(r->left, r->right), w)),
            static_cast<int>(std::min(std::min(r->top, r->bottom), h)),
            static_cast<int>(std::min(std::max(r->top, r->bottom), h))};
}

const graphic::pixel::PixelLevels& levelsOf(workflow::IGDataSupervisor* s)
{
    return s->getPixelLevels() != nullptr ? *s->getPixelLevels() : graphic::pixel::IPixel::Defaults;
}
} // namespace

StandardRasterOperationWithMem::StandardRasterOperationWithMem(workflow::IGDataSupervisor* target,
                                                               option::IGDataOptions* options)
    : GRasterOperationBase(target), options_(options)
{
    logBirth(L"StandardRasterOperationWithMem", this, target, log::LogType::TRACE, L"IGDataSupervisor", false,
             nullptr);
}

StandardRasterOperationWithMem::~StandardRasterOperationWithMem()
{
    logDeath(L"StandardRasterOperationWithMem", this);
}

// hi is exclusive, so for a non-empty range the result can index the line: with lo = 0 and hi =
// 10, 12 gives 9 and -1 gives 0.
int StandardRasterOperationWithMem::rangeClip(int value, int lo, int hi)
{
    if (value < lo) {
        return lo;
    }
    return value < hi ? value : hi - 1;
}

unsigned StandardRasterOperationWithMem::brightnessScale(int brightness)
{
    // Clamping comes before the cast, so -5 becomes 0 and not a huge unsigned factor. The cap at
    // 100 keeps a scaled colour within an unsigned char.
    return static_cast<unsigned>(std::clamp(brightness, 0, 100));
}

bool StandardRasterOperationWithMem::_apply(workflow::IGDataSupervisor* source, PixelFunction pixelFunction,
                                            graphic::rectangle::ILGRectIterator* iterator,
                                            CoordinateFunction xFunction, CoordinateFunction yFunction)
{
    if (source == nullptr || pixelFunction == nullptr || target_ == nullptr) {
        return false;
    }
    graphic::MediaDefinition* media = source->getMedia();
    if (media == nullptr) {
        log::InternalLog::print(
            log::LogType::WARNING,
            L"[RAWPROCESSOR] [StandardRasterOperationWithMem::apply] [WARNING - NULL media - return false]");
        return false;
    }
    const wchar_t* freeLine =
        L"[RAWPROCESSOR] [StandardRasterOperationWithMem::apply] [MEM] [ILGRectIterator FREE - \tPTR: %lx]";
    graphic::rectangle::ILGRectIterator* own = nullptr;
    if (!prepareIterator(iterator, own, media->width, media->height,
                         L"[RAWPROCESSOR] [StandardRasterOperationWithMem::apply] [MEM] [ALLOC - NEW "
                         L"TrivialLGRectIterator \tPTR: %lx]",
                         log::LogType::TRACE, freeLine)) {
        return false;
    }
    const Pass pass{source, pixelFunction, xFunction, yFunction, media->width, media->height};
    graphic::rectangle::ILGRectIterator* it = own != nullptr ? own : iterator;
    // The advanced path needs options_, which processOrientation reads without a null check, so
    // null options must keep leading to the standard path.
    if (options_ != nullptr && options_->getOption(keys::COVERING) != 44) {
        applyWithAdvancedAlgo(pass, it);
    } else {
        applyWithStandardAlgo(pass, it);
    }
    releaseIterator(own, freeLine);
    return true;
}

// Sweeps each column from top to bottom, remembering the last colour whose mean is under DarkLevel
// and writing it over black pixels. With grey values 40, 255, 255, 230, 255, a black level of 253
// and a dark level of 200, all three black pixels become 40: 230 is too light to be replaced and
// too dark to be remembered.
void StandardRasterOperationWithMem::applyWithStandardAlgo(const Pass& pass,
                                                           graphic::rectangle::ILGRectIterator* iterator)
{
    log::InternalLog::print(
        log::LogType::DEBUG,
        L"[RAWPROCESSOR] [StandardRasterOperationWithMem::applyWithStandardAlgo] [Last Pixel - %u %u %u]", 0u,
        0u, 0u);
    log::InternalLog::print(
        log::LogType::DEBUG,
        L"[RAWPROCESSOR] [StandardRasterOperationWithMem::applyWithStandardAlgo] [BlackLevel - %u]",
        static_cast<unsigned>(levelsOf(pass.source).BlackLevel));
    while (iterator->isUncompleted()) {
        const Clamped r = clampRect(iterator->getRect(), pass.w, pass.h);
        const graphic::pixel::PixelLevels& levels = levelsOf(pass.source);
        // isBlackAt compares against this member, so it has to be set before the first test of the
        // rectangle.
        blackLevel_ = levels.BlackLevel;
        const int n = r.y1 - r.y0;
        // The test on n also protects the read of entry 0 below when the rectangle has no height.
        for (int x = r.x0; x < r.x1 && n > 0; ++x) {
            resetMarks(n);
            loadLine(pass.source, false, x, r.y0, r.y1);
            // The first pixel seeds the remembered colour even if it is not under DarkLevel. If it
            // is black the seed is no ink, so a black run at the top of the column becomes 0, 0,
            // 0.
            unsigned char ly = source_.y[0], lm = source_.m[0], lc = source_.c[0];
            if (isBlackAt(0)) {
                ly = lm = lc = 0;
            }
            for (int k = 0; k < n; ++k) {
                // These copies keep the original colour, which is needed both for movedPixels_ and
                // for the DarkLevel test after source_ may have been overwritten.
                const unsigned char py = source_.y[k], pm = source_.m[k], pc = source_.c[k];
                if (isBlackAt(k) && !isExcludedPixel(x, r.y0 + k)) {
                    moved_[k] = 1;
                    movedPixels_.y[k] = py;
                    movedPixels_.m[k] = pm;
                    movedPixels_.c[k] = pc;
                    changed_[k] = 1;
                    source_.y[k] = ly;
                    source_.m[k] = lm;
                    source_.c[k] = lc;
                }
                if ((py + pm + pc) / 3 < levels.DarkLevel) {
                    ly = py;
                    lm = pm;
                    lc = pc;
                }
            }
            transferLine(pass.pixelFunction, pass.xFunction, pass.yFunction, pass.w, pass.h, false, x, r.y0,
                         r.y1);
            storeLine(pass.source, false, x, r.y0, r.y1);
        }
        iterator->next();
    }
}

void StandardRasterOperationWithMem::applyWithAdvancedAlgo(const Pass& pass,
                                                           graphic::rectangle::ILGRectIterator* iterator)
{
    log::InternalLog::print(
        log::LogType::DEBUG,
        L"[RAWPROCESSOR] [StandardRasterOperationWithMem::applyWithAdvancedAlgo] [BlackLevel - %u]",
        static_cast<unsigned>(levelsOf(pass.source).BlackLevel));
    while (iterator->isUncompleted()) {
        const Clamped r = clampRect(iterator->getRect(), pass.w, pass.h);
        // Columns must come first. That pass saves the black ink in movedPixels_ and calls
        // transferLine, while the rows pass sets black to 0 without saving it; in the other order
        // the ink would be gone before it could be moved. The rows pass also depends on the
        // rowHasBlack_ marks made here.
        processOrientation(pass, COLUMNS, r.x0, r.x1, r.y0, r.y1);
        processOrientation(pass, ROWS, r.x0, r.x1, r.y0, r.y1);
        iterator->next();
    }
}

// Walks each line, finds runs of black between other pixels and fills a run from both ends once
// the pixel after it is reached. An excluded black pixel is treated as non-black here, so it ends
// a run and is not changed.
void StandardRasterOperationWithMem::processOrientation(const Pass& pass, Orientation orientation, int xFirst,
                                                        int xEnd, int yFirst, int yEnd)
{
    const int thickness = options_->getOption(keys::COVERING_THICKNESS);
    const unsigned scale = brightnessScale(options_->getOption(keys::COVERING_BRIGHTNESS));
    blackLevel_ = levelsOf(pass.source).BlackLevel;
    const bool isRow = orientation == ROWS;
    // For columns, line is an x and positions lo to hi - 1 are y values; for rows the two swap.
    // Buffer index k is the position minus lo.
    const int lineStart = isRow ? yFirst : xFirst;
    const int lineEnd = isRow ? yEnd : xEnd;
    const int lo = isRow ? xFirst : yFirst;
    const int hi = isRow ? xEnd : yEnd;
    if (lineEnd <= lineStart || hi <= lo) {
        return;
    }
    const int last = hi - 1;
    if (!isRow) {
        // Indexed by absolute y, hence hi entries and not hi - lo. The marks start afresh with
        // each rectangle.
        rowHasBlack_.assign(static_cast<size_t>(hi), 0);
    }
    for (int line = lineStart; line < lineEnd; ++line) {
        // A row without a black pixel that counts has no run: nothing to remove or fill.
        if (isRow && (static_cast<size_t>(line) >= rowHasBlack_.size() || rowHasBlack_[line] == 0)) {
            continue;
        }
        resetMarks(hi - lo);
        loadLine(pass.source, isRow, line, lo, hi);
        // A line without a black pixel has no run: nothing is moved, removed or filled.
        if (!hasBlack(hi - lo)) {
            continue;
        }
        bool blackSeen = false;
        int lastBlack = 0;
        bool nonBlackSeen = false;
        int lastNonBlack = 0;
        // anchor is the first non-black position after the latest closed run. Everything before it
        // may already be covering colour.
        bool anchorSet = false;
        int anchor = 0;
        const auto fillFront = [&](int n, int m) {
            const int from = rangeClip(lastNonBlack + 1, lo, hi);
            const int to = rangeClip(from + n, lo, hi);
            // Limits the colours to those between the previous run and this one, so covering
            // colour is not stretched again: with anchor = 20 and lastNonBlack = 22, at most 3 are
            // used whatever the thickness.
            const int limit = anchorSet ? std::min(m, lastNonBlack + 1 - anchor) : m;
            if (n > 0 && from < to) {
                colorStretch(from, to, limit, lo, hi, scale);
            }
        };
        const auto fillBack = [&](int p, int n, int m) {
            // p is the first pixel after the run, so filling starts at p - 1 and goes backwards.
            const int from = p - 1 < lo ? lo : p - 1;
            const int to = rangeClip(from - n, lo, hi);
            if (n > 0 && from > to) {
                colorStretch(from, to, m, lo, hi, scale);
            }
        };
        for (int p = lo; p <= last; ++p) {
            const int k = p - lo;
            const int x = isRow ? p : line;
            const int y = isRow ? line : p;
            if (isBlackAt(k) && !isExcludedPixel(x, y)) {
                if (isRow) {
                    // Black that is still here was saved during the columns pass, so it can be
                    // cleared at once; whatever the fills below do not reach stays without ink.
                    source_.y[k] = source_.m[k] = source_.c[k] = 0;
                    changed_[k] = 1;
                } else {
                    // The ink is saved but source_ stays black, so the parts of a run that the
                    // fills do not reach can be found by the rows pass.
                    moved_[k] = 1;
                    movedPixels_.y[k] = source_.y[k];
                    movedPixels_.m[k] = source_.m[k];
                    movedPixels_.c[k] = source_.c[k];
                }
                // A black pixel inside the line merely extends the run. One at the last position
                // closes it, and only colours in front of the run can then be used.
                if (p < last) {
                    blackSeen = true;
                    lastBlack = p;
                    continue;
                }
                if (nonBlackSeen) {
                    fillFront(thickness, thickness);
                }
                break;
            }
            if (!blackSeen) {
                lastNonBlack = p;
                nonBlackSeen = true;
                continue;
            }
            // True just for the first non-black pixel after a run; lastNonBlack still points in
            // front of the run, so it must not be updated until the fills are done.
            if (lastBlack > lastNonBlack) {
                if (nonBlackSeen) {
                    // With lastNonBlack = 10 and p = 18 the gap is 7. At thickness 5 it is split
                    // into 3 from the front (11 to 13) and 4 from the back (14 to 17). A gap of 14
                    // gets 5 from each side and its middle 4 are not filled. Gaps no longer than
                    // the thickness take one colour per side.
                    const int gap = (p - 1) - lastNonBlack;
                    const int front = gap < 2 * thickness ? gap / 2 : thickness;
                    const int back = gap < 2 * thickness ? gap - gap / 2 : thickness;
                    const int limit = gap > thickness ? thickness : 1;
                    fillFront(front, limit);
                    fillBack(p, back, limit);
                } else {
                    fillBack(p, thickness, thickness);
                }
                anchor = p;
                anchorSet = true;
            }
            lastNonBlack = p;
            nonBlackSeen = true;
        }
        if (!isRow) {
            transferLine(pass.pixelFunction, pass.xFunction, pass.yFunction, pass.w, pass.h, false, line, lo,
                         hi);
            // Marks are made after the fills, so they show the black that is left. Excluded pixels
            // must not mark a row, which needs a test per pixel; without such areas the plain loop
            // in markBlackRows does.
            if (hasExcludedPixels()) {
                for (int k = 0; k < hi - lo; ++k) {
                    if (isBlackAt(k) && !isExcludedPixel(line, lo + k)) {
                        rowHasBlack_[lo + k] = 1;
                    }
                }
            } else {
                markBlackRows(lo, hi);
            }
        }
        storeLine(pass.source, isRow, line, lo, hi);
    }
}

// Fills from `from` up to but not including `to`, in either direction. The colours come from the
// other side of `from`, so no write alters a colour that is still to be read.
void StandardRasterOperationWithMem::colorStretch(int from, int to, int limit, int lo, int hi, unsigned scale)
{
    if (to == from) {
        log::InternalLog::print(
            log::LogType::TRACE,
            L"[RAWPROCESSOR] [StandardRasterOperationWithMem::colorStretch] no pixel to stretch upon !");
        return;
    }
    const int d = to > from ? 1 : -1;
    const int start = rangeClip(from - d, lo, hi);
    const int stop = rangeClip(start - limit * d, lo, hi);
    int count = 0;
    if (start != stop) {
        for (int q = start; q != stop; q -= d) {
            // Collecting stops at the first black pixel, so black is not stretched into the hole.
            // If the direct neighbour is black, as an excluded pixel can be, count stays 0 and
            // nothing is filled.
            if (isBlackAt(q - lo)) {
                break;
            }
            ++count;
        }
    }
    if (count == 0) {
        log::InternalLog::print(
            log::LogType::TRACE,
            L"[RAWPROCESSOR] [StandardRasterOperationWithMem::colorStretch] no pixel to stretch !");
        return;
    }
    const int n = std::abs(to - from);
    // Shares n positions among count colours, the remainder going to the colours farthest from the
    // run. For n = 7 and count = 3 they are repeated 2, 2 and 3 times; for n = 3 and count = 5 the
    // nearest two are skipped and the others used once.
    const int per = n / count;
    const int extra = n % count;
    // Writing starts at the far end with the nearest colour and works back, which keeps the
    // colours in their original order. Filling 11 to 17 from 10, 9 and 8 puts colour 10 at 17 and
    // 16, 9 at 15 and 14, and 8 at 13 to 11.
    int w = to - d;
    for (int j = 0; j < count; ++j) {
        const int src = start - j * d - lo;
        // Multiplying before dividing keeps the precision: 33 at 50 percent gives 16.
        const auto wy = static_cast<unsigned char>(source_.y[src] * scale / 100);
        const auto wm = static_cast<unsigned char>(source_.m[src] * scale / 100);
        const auto wc = static_cast<unsigned char>(source_.c[src] * scale / 100);
        const int reps = per + (j >= count - extra ? 1 : 0);
        for (int r = 0; r < reps; ++r, w -= d) {
            const int k = w - lo;
            source_.y[k] = wy;
            source_.m[k] = wm;
            source_.c[k] = wc;
            changed_[k] = 1;
        }
    }
}

// Excluded pixels count too, so true means only that the line needs the full walk, while false
// proves there is no run.
bool StandardRasterOperationWithMem::hasBlack(int n) const
{
    const unsigned char* __restrict y = source_.y.data();
    const unsigned char* __restrict m = source_.m.data();
    const unsigned char* __restrict c = source_.c.data();
    // Comparing the sum with three times the level equals comparing the truncated mean: for level
    // 253 the bound is 759, and 758 / 3 is 252.
    const int blackSum = 3 * blackLevel_;
    int found = 0;
    for (int k = 0; k < n; ++k) {
        found |= y[k] + m[k] + c[k] >= blackSum;
    }
    return found != 0;
}

void StandardRasterOperationWithMem::markBlackRows(int lo, int hi)
{
    const unsigned char* __restrict y = source_.y.data();
    const unsigned char* __restrict m = source_.m.data();
    const unsigned char* __restrict c = source_.c.data();
    // Relies on the columns pass having sized rowHasBlack_ to at least hi entries; the offset
    // turns buffer index k into row lo + k.
    char* __restrict rows = rowHasBlack_.data() + lo;
    const int blackSum = 3 * blackLevel_;
    for (int k = 0; k < hi - lo; ++k) {
        // The OR keeps marks set by earlier columns, since a row counts as soon as one of its
        // columns still has black.
        rows[k] = static_cast<char>(rows[k] | (y[k] + m[k] + c[k] >= blackSum));
    }
}

} // namespace nuvprn::processor::raw::goperation
