/*
 * Gathers ink statistics of a panel: how many pixels count as blank, and how much ink each channel
 * lays down per pixel of the media area. Pixels arrive singly or as columns, feed the same sums
 * and are then handed to the next processor. getInvariant() turns the sums into one command and
 * puts the rest of the chain's text behind it, so the pixels have to be walked before it is
 * called.
 */
#include "invariant/GdInvariantPIDAProcessor.h"

#include <cstdio>

#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::goperation::invariant {

GdInvariantPIDAProcessor::GdInvariantPIDAProcessor(unsigned area, int w, IGDInvariantProcessor* next)
    : GenericCompositeInvariantProcessor(next), w_(w), area_(area)
{
    // Works out each ink value's contribution once, so that counting needs no division. With an
    // area of 4 and Y at 200 on all 4 pixels, each pixel adds 200 / 4 = 50 and the sum ends at
    // 200, the mean ink.
    for (int v = 0; v < 256; ++v) {
        share_[v] = static_cast<double>(v) / area_;
        share_[256 + v] = 0.0;
    }
    log::InternalLog::print(log::LogType::TRACE,
                            L"[GdInvariantPIDAProcessor::GdInvariantPIDAProcessor] [Object LifeLine] "
                            L"[+GdInvariantPIDAProcessor (%lx)]",
                            reinterpret_cast<unsigned long>(this));
    log::InternalLog::print(log::LogType::DEBUG,
                            L"[GdInvariantPIDAProcessor::GdInvariantPIDAProcessor] [w:%d area:%lu]", w_,
                            static_cast<unsigned long>(area_));
}

GdInvariantPIDAProcessor::~GdInvariantPIDAProcessor()
{
    log::InternalLog::print(log::LogType::TRACE,
                            L"[GdInvariantPIDAProcessor::~GdInvariantPIDAProcessor] [Object LifeLine] "
                            L"[-GdInvariantPIDAProcessor %lx)]",
                            reinterpret_cast<unsigned long>(this));
}

inline unsigned GdInvariantPIDAProcessor::blankOffset(unsigned y, unsigned m, unsigned c) const
{
    // The comparison yields 0 or 1, which the shift makes 0 or 256. With w = 10, inks adding up to
    // 30 give 256 (blank) and 31 gives 0. The cast keeps the comparison signed, so a negative w
    // makes no pixel blank.
    return static_cast<unsigned>(static_cast<int>(y + m + c) <= 3 * w_) << 8;
}

inline void GdInvariantPIDAProcessor::count(unsigned char y, unsigned char m, unsigned char c)
{
    ++pixels_;
    // A blank pixel adds 0.0, which leaves the non-negative sums exactly as they are. The shares
    // are picked by index arithmetic, not by a branch: inked and blank pixels alternate in no
    // pattern a branch predictor could follow.
    const unsigned blank = blankOffset(y, m, c);
    yShare_ += share_[y + blank];
    mShare_ += share_[m + blank];
    cShare_ += share_[c + blank];
    blank_ += blank >> 8;
}

void GdInvariantPIDAProcessor::updateInvariantByPixel(int x, int y, graphic::pixel::IPixel* pixel)
{
    count(pixel->getY(), pixel->getM(), pixel->getC());
    if (next_ != nullptr) {
        next_->updateInvariantByPixel(x, y, pixel);
    }
}

void GdInvariantPIDAProcessor::updateInvariantByColumn(int x, int y, int n, const unsigned char* ys,
                                                       const unsigned char* ms, const unsigned char* cs)
{
    // The same additions in the same order as count(), on locals: the ink bytes are read through
    // character pointers, which could alias the members and would force every sum through memory.
    double yShare = yShare_, mShare = mShare_, cShare = cShare_;
    unsigned blank = blank_;
    const double* share = share_;
    for (int k = 0; k < n; ++k) {
        const unsigned yk = ys[k], mk = ms[k], ck = cs[k];
        const unsigned off = blankOffset(yk, mk, ck);
        yShare += share[yk + off];
        mShare += share[mk + off];
        cShare += share[ck + off];
        blank += off >> 8;
    }
    yShare_ = yShare;
    mShare_ = mShare;
    cShare_ = cShare;
    blank_ = blank;
    // A negative n skips the loop above, but converted to unsigned it would add a huge count here.
    pixels_ += n > 0 ? static_cast<unsigned>(n) : 0;
    if (next_ != nullptr) {
        next_->updateInvariantByColumn(x, y, n, ys, ms, cs);
    }
}

// The share table depends only on the area and stays valid, so just the sums and counts are
// cleared.
void GdInvariantPIDAProcessor::resetCounters()
{
    blank_ = 0;
    pixels_ = 0;
    yShare_ = mShare_ = cShare_ = 0;
    if (next_ != nullptr) {
        next_->resetCounters();
    }
}

const char* GdInvariantPIDAProcessor::getInvariant()
{
    // Relative to the pixels counted, unlike the ink sums, which are relative to the area: 25
    // blank pixels among 100 give 25.
    const double percentBlank = static_cast<double>(blank_) / pixels_ * 100;
    log::InternalLog::print(
        log::LogType::DEBUG,
        L"[GdInvariantPIDAProcessor::getInvariant] [Pida - PcPB:%.0lf ; Y:%.0lf ; M:%.0lf ; C:%.0lf]",
        percentBlank, yShare_, mShare_, cShare_);
    log::InternalLog::print(log::LogType::DEBUG,
                            L"[GdInvariantPIDAProcessor::getInvariant] [Pida - NPB:%lu ; NPT:%lu]",
                            static_cast<unsigned long>(blank_), static_cast<unsigned long>(pixels_));
    // snprintf returns the length the full text needs, so OWN_TEXT_SIZE or more means it was cut;
    // null then goes up the chain instead of a partial command.
    const int n = std::snprintf(own_, sizeof own_, "\x1bPida;%.0lf;%.0lf;%.0lf;%.0lf\r", percentBlank,
                                yShare_, mShare_, cShare_);
    return chain(n >= 0 && n < OWN_TEXT_SIZE ? own_ : nullptr);
}

} // namespace nuvprn::processor::raw::goperation::invariant
