/*
 * Handles one row or column at a time for operations that change their source while moving pixels
 * to the target. The marks and buffers are shared members, and index k in them stands for position
 * lo + k of the line. An operation clears the marks with resetMarks, fills source_ with loadLine,
 * sets changed_ and moved_ with their values, and then has storeLine and transferLine write the
 * results. Line access is tried first, with single pixels as the fallback.
 */
#include "goperation/GRasterOperationBase.h"

#include "graphic/pixel/ColorPixel.h"

namespace nuvprn::processor::raw::goperation {

void GRasterOperationBase::resetMarks(int n)
{
    sizeLines(static_cast<unsigned>(n));
    changed_.assign(static_cast<size_t>(n), 0);
    moved_.assign(static_cast<size_t>(n), 0);
    // The buffers only grow, and old values stay in them; that does no harm, because transferLine
    // reads an entry only where moved_ is set, so a mark and its three inks must be set together.
    if (movedPixels_.y.size() < static_cast<size_t>(n)) {
        movedPixels_.resize(n);
    }
}

// Does not size source_, which must already hold hi - lo entries, as it does after resetMarks for
// that length.
void GRasterOperationBase::loadLine(workflow::IGDataSupervisor* source, bool isRow, int line, int lo, int hi)
{
    const int n = hi - lo;
    const int x = isRow ? lo : line;
    const int y = isRow ? line : lo;
    if (source->readLine(x, y, isRow, n, source_.y.data(), source_.m.data(), source_.c.data())) {
        return;
    }
    graphic::pixel::ColorPixel pixel(source->getPixelLevels());
    for (int k = 0; k < n; ++k) {
        source->getPixel(isRow ? lo + k : line, isRow ? line : lo + k, &pixel);
        source_.y[k] = pixel.getY();
        source_.m[k] = pixel.getM();
        source_.c[k] = pixel.getC();
    }
}

void GRasterOperationBase::storeLine(workflow::IGDataSupervisor* source, bool isRow, int line, int lo, int hi)
{
    const int n = hi - lo;
    graphic::pixel::ColorPixel pixel(source->getPixelLevels());
    if (source->hasMonochromePixels()) {
        // The pixels written are the operation's colour pixels: a one-bit source stores their
        // classification with the levels, not its own rule of any ink being black.
        const int blackSum = 3 * pixel.levels().BlackLevel;
        for (int k = 0; k < n; ++k) {
            if (changed_[k] != 0) {
                // Comparing the sum with three times the level equals comparing the whole-number
                // mean with the level: at level 128 the limit is 384, so a sum of 383 (mean 127)
                // is white and 384 is black.
                const bool black = source_.y[k] + source_.m[k] + source_.c[k] >= blackSum;
                source_.y[k] = source_.m[k] = source_.c[k] = black ? 255 : 0;
            }
        }
    }
    // Writes each unbroken run of changed positions with one call and leaves the gaps untouched:
    // marks 0 1 1 0 1 give the runs [1, 3) and [4, 5).
    for (int k = 0; k < n;) {
        if (changed_[k] == 0) {
            ++k;
            continue;
        }
        int end = k;
        while (end < n && changed_[end] != 0) {
            ++end;
        }
        const int x = isRow ? lo + k : line;
        const int y = isRow ? line : lo + k;
        if (!source->writeLine(x, y, isRow, end - k, &source_.y[k], &source_.m[k], &source_.c[k])) {
            for (int j = k; j < end; ++j) {
                pixel.set(source_.y[j], source_.m[j], source_.c[j]);
                source->setPixel(isRow ? lo + j : line, isRow ? line : lo + j, &pixel);
            }
        }
        k = end;
    }
}

void GRasterOperationBase::transferLine(PixelFunction pixelFunction, CoordinateFunction xFunction,
                                        CoordinateFunction yFunction, unsigned w, unsigned h, bool isRow,
                                        int line, int lo, int hi)
{
    const int n = hi - lo;
    int first = 0;
    while (first < n && moved_[first] == 0) {
        ++first;
    }
    // With nothing moved, the target is neither read nor written.
    if (first == n) {
        return;
    }
    const PixelKind kind = kindOf(pixelFunction);
    const graphic::pixel::PixelLevels* levels = target_->getPixelLevels();
    const int x = isRow ? lo : line;
    const int y = isRow ? line : lo;
    // The whole line is read because the write below covers all n positions, and those that did
    // not move must get their own values back.
    if (kind != PixelKind::OTHER && levels != nullptr &&
        mappedLine(target_, true, line_, xFunction, yFunction, w, h, x, y, isRow, n)) {
        for (int k = 0; k < n; ++k) {
            if (moved_[k] == 0) {
                continue;
            }
            const bool black =
                (movedPixels_.y[k] + movedPixels_.m[k] + movedPixels_.c[k]) / 3 >= levels->BlackLevel;
            if (kind == PixelKind::COPY && target_->hasMonochromePixels()) {
                // The moved pixel, a colour pixel, is stored as its classification.
                line_.y[k] = line_.m[k] = line_.c[k] = black ? 255 : 0;
            } else if (kind == PixelKind::COPY) {
                line_.y[k] = movedPixels_.y[k];
                line_.m[k] = movedPixels_.m[k];
                line_.c[k] = movedPixels_.c[k];
            } else if (kind == PixelKind::COLOR_BW) {
                // Inverted like copyColorBW: a black moved pixel leaves white.
                line_.y[k] = line_.m[k] = line_.c[k] = black ? 0 : 255;
            } else if (black) {
                // For the remaining kind, a moved pixel that is not black leaves the target's
                // value as it was read.
                line_.y[k] = line_.m[k] = line_.c[k] = 255;
            }
        }
        // If the write is refused, the merge in line_ is dropped and the loop below starts again
        // from the target's own pixels.
        if (mappedLine(target_, false, line_, xFunction, yFunction, w, h, x, y, isRow, n)) {
            return;
        }
    }
    graphic::pixel::ColorPixel moved(levels);
    for (int k = first; k < n; ++k) {
        if (moved_[k] == 0) {
            continue;
        }
        const unsigned px = static_cast<unsigned>(isRow ? lo + k : line);
        const unsigned py = static_cast<unsigned>(isRow ? line : lo + k);
        // Here the functions take a source position and give the target position, the reverse of
        // their use in apply.
        const int tx = static_cast<int>(xFunction(px, py, w, h));
        const int ty = static_cast<int>(yFunction(px, py, w, h));
        // Refilled for each position, since the pixel function may return this very object, as
        // copy does, or alter it.
        moved.set(movedPixels_.y[k], movedPixels_.m[k], movedPixels_.c[k]);
        graphic::pixel::IPixel* t = target_->getPixel(tx, ty);
        target_->setPixel(tx, ty, pixelFunction(t, &moved));
    }
}

} // namespace nuvprn::processor::raw::goperation
