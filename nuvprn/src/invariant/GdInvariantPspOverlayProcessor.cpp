/*
 * Finds the first and last inked column and row of the overlay inside configured margins, or
 * passes the configured values through under management 2. Single pixels and whole columns both
 * end in mark(), which widens the ranges, and are forwarded to the next processor whether inked or
 * not. getInvariant() reads the ranges afterwards and formats four commands ahead of the chain's
 * text.
 */
#include "invariant/GdInvariantPspOverlayProcessor.h"

#include <cstdio>

#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::goperation::invariant {

// The first positions start at the media size and the last ones at -1, so the first accepted pixel
// replaces both. The end limits are exclusive: a width of 1000 with xe = 10 gives 990, so columns
// from xs to 989 count.
GdInvariantPspOverlayProcessor::GdInvariantPspOverlayProcessor(int management, int xs, int xe, int ys, int ye,
                                                               int k, int w, unsigned mediaWidth,
                                                               unsigned mediaHeight,
                                                               IGDInvariantProcessor* next)
    : GenericCompositeInvariantProcessor(next), w_(w), k_(k), firstX_(static_cast<int>(mediaWidth)),
      firstY_(static_cast<int>(mediaHeight)), management_(management), xs_(xs), xe_(xe), ys_(ys), ye_(ye),
      endLimitX_(static_cast<int>(mediaWidth) - xe), endLimitY_(static_cast<int>(mediaHeight) - ye)
{
    log::InternalLog::print(
        log::LogType::TRACE,
        L"[RAWPROCESSOR] [GdInvariantPspOverlayProcessor::GdInvariantPspOverlayProcessor] [Object "
        L"LifeLine] [+GdInvariantPspOverlayProcessor (%lx)]",
        reinterpret_cast<unsigned long>(this));
    log::InternalLog::print(
        log::LogType::DEBUG,
        L"[RAWPROCESSOR] [GdInvariantPspOverlayProcessor::GdInvariantPspOverlayProcessor] [k:%d "
        L"w:%d pspxs:%d pspxe:%d pspys:%d pspye:%d mediaW:%lu mediaH:%lu endLimitShitfX:%lu "
        L"endLimitShitfY:%lu]",
        k_, w_, xs_, xe_, ys_, ye_, static_cast<unsigned long>(mediaWidth),
        static_cast<unsigned long>(mediaHeight), static_cast<unsigned long>(endLimitX_),
        static_cast<unsigned long>(endLimitY_));
}

GdInvariantPspOverlayProcessor::~GdInvariantPspOverlayProcessor()
{
    log::InternalLog::print(
        log::LogType::TRACE,
        L"[RAWPROCESSOR] [GdInvariantPspOverlayProcessor::~GdInvariantPspOverlayProcessor] "
        L"[Object LifeLine] [-GdInvariantPspOverlayProcessor (%lx)]",
        reinterpret_cast<unsigned long>(this));
}

inline void GdInvariantPspOverlayProcessor::mark(int x, int y)
{
    if (management_ == 2) {
        return;
    }
    // Column and row are tested independently: a pixel above or below the row range still widens
    // the column range. updateInvariantByColumn() relies on this.
    if (xs_ <= x && x < endLimitX_) {
        firstX_ = x < firstX_ ? x : firstX_;
        lastX_ = x > lastX_ ? x : lastX_;
    }
    if (ys_ <= y && y < endLimitY_) {
        firstY_ = y < firstY_ ? y : firstY_;
        lastY_ = y > lastY_ ? y : lastY_;
    }
}

void GdInvariantPspOverlayProcessor::updateInvariantByPixel(int x, int y, graphic::pixel::IPixel* pixel)
{
    if (pixel->getY() + pixel->getM() + pixel->getC() > 3 * w_) {
        mark(x, y);
    }
    if (next_ != nullptr) {
        next_->updateInvariantByPixel(x, y, pixel);
    }
}

void GdInvariantPspOverlayProcessor::updateInvariantByColumn(int x, int y, int n, const unsigned char* ys,
                                                             const unsigned char* ms, const unsigned char* cs)
{
    // The ranges only keep extremes: the column's first and last inked pixel inside the row
    // range decide the rows, any inked pixel decides the column.
    const auto inked = [&](int k) { return ys[k] + ms[k] + cs[k] > 3 * w_; };
    int first = 0;
    while (first < n && !inked(first)) {
        ++first;
    }
    // A blank column cannot move a range, and management 2 measures nothing, but the next
    // processor still needs the pixels.
    if (first == n || management_ == 2) {
        if (next_ != nullptr) {
            next_->updateInvariantByColumn(x, y, n, ys, ms, cs);
        }
        return;
    }
    // Records the column even when this pixel's row lies outside the row range.
    mark(x, y + first);
    // Turns the row range into indices of this column, not before the first inked pixel, so the
    // index is never negative. With y = 0, n = 100, rows 20 to 89 allowed and ink at 5, 30, 60 and
    // 95, the scans run inside 20 to 89 and mark rows 30 and 60.
    const int rowStart = ys_ - y > first ? ys_ - y : first;
    const int rowEnd = endLimitY_ - y < n ? endLimitY_ - y : n;
    int low = rowStart;
    while (low < rowEnd && !inked(low)) {
        ++low;
    }
    int high = rowEnd - 1;
    while (high >= low && !inked(high)) {
        --high;
    }
    // False when the row range misses the column or holds no ink. Otherwise the pixel at low is
    // inked, which also stops the downward scan there at the latest.
    if (low < rowEnd) {
        mark(x, y + low);
        mark(x, y + high);
    }
    if (next_ != nullptr) {
        next_->updateInvariantByColumn(x, y, n, ys, ms, cs);
    }
}

void GdInvariantPspOverlayProcessor::resetCounters()
{
    if (next_ != nullptr) {
        next_->resetCounters();
    }
}

const char* GdInvariantPspOverlayProcessor::getInvariant()
{
    long xs = xs_, xe = xe_, ys = ys_, ye = ye_;
    // A last position still at -1 means that nothing was accepted. Both ends then report the
    // untouched start value, so a blank overlay 1000 wide gives 1000 for xs and xe.
    if (management_ != 2) {
        xs = firstX_;
        xe = lastX_ == -1 ? firstX_ : lastX_;
        ys = firstY_;
        ye = lastY_ == -1 ? firstY_ : lastY_;
    }
    log::InternalLog::print(log::LogType::DEBUG,
                            L"[RAWPROCESSOR] [GdInvariantPspOverlayProcessor::getInvariant] [Pspolc - Mgt : "
                            L"%d - Value : xs:%ld xe:%ld "
                            L"ys:%ld ye:%ld]",
                            management_, xs, xe, ys, ye);
    int n = 0;
    if (management_ == 2 || management_ == 3) {
        n = std::snprintf(own_, sizeof own_,
                          "\x1bPspolc;x;s;%ld\r\x1bPspolc;x;e;%ld\r\x1bPspolc;y;s;%ld\r\x1bPspolc;y;e;%ld\r",
                          xs, xe, ys, ye);
    } else {
        // An empty text, not null: chain() takes null as a failure and would drop the commands of
        // the processors behind this one.
        own_[0] = '\0';
    }
    return chain(n >= 0 && n < OWN_TEXT_SIZE ? own_ : nullptr);
}

} // namespace nuvprn::processor::raw::goperation::invariant
