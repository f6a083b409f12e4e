/*
 * Finds the first and last inked column of a panel inside configured margins, or passes the
 * configured values through under management 2. Each pixel or column is checked for ink, may widen
 * the range through mark(), and goes on to the next processor in either case. getInvariant() then
 * formats one or two commands, named by the constructor's arguments, ahead of the chain's text.
 */
#include "invariant/GdInvariantPspProcessor.h"

#include <cstdio>

#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::goperation::invariant {

// The names are read again on each getInvariant() call, so their storage must outlive this object.
// startName must not be null, as it is formatted without a check.
GdInvariantPspProcessor::GdInvariantPspProcessor(const char* startName, const char* endName, int management,
                                                 int xs, int xe, int k, int w, unsigned mediaWidth,
                                                 IGDInvariantProcessor* next)
    : GenericCompositeInvariantProcessor(next), w_(w), k_(k), first_(static_cast<int>(mediaWidth)),
      management_(management), xs_(xs), xe_(xe), endLimit_(static_cast<int>(mediaWidth) - xe),
      startName_(startName), endName_(endName)
{
    log::InternalLog::print(log::LogType::TRACE,
                            L"[RAWPROCESSOR] [GdInvariantPspProcessor::GdInvariantPspProcessor] [Object "
                            L"LifeLine] [+GdInvariantPspProcessor (%lx)]",
                            reinterpret_cast<unsigned long>(this));
    log::InternalLog::print(
        log::LogType::DEBUG,
        L"[RAWPROCESSOR] [GdInvariantPspProcessor::GdInvariantPspProcessor] [k:%d w:%d pspxs:%d "
        L"pspxe:%d mediaW:%lu endLimitShitfX:%lu]",
        k_, w_, xs_, xe_, static_cast<unsigned long>(mediaWidth), static_cast<unsigned long>(endLimit_));
}

GdInvariantPspProcessor::~GdInvariantPspProcessor()
{
    log::InternalLog::print(log::LogType::TRACE,
                            L"[RAWPROCESSOR] [GdInvariantPspProcessor::~GdInvariantPspProcessor] [Object "
                            L"LifeLine] [-GdInvariantPspProcessor (%lx)]",
                            reinterpret_cast<unsigned long>(this));
}

inline void GdInvariantPspProcessor::mark(int x)
{
    // The end limit is exclusive. With a width of 600, xs = 10 and xe = 20, columns 10 to 579
    // count; ink in column 580 leaves the range as it is.
    if (management_ != 2 && xs_ <= x && x < endLimit_) {
        first_ = x < first_ ? x : first_;
        last_ = x > last_ ? x : last_;
    }
}

void GdInvariantPspProcessor::updateInvariantByPixel(int x, int y, graphic::pixel::IPixel* pixel)
{
    // Strictly above the threshold: with w = 10 a sum of 30 is blank and 31 is inked, the same
    // rule as for columns.
    if (pixel->getY() + pixel->getM() + pixel->getC() > 3 * w_) {
        mark(x);
    }
    if (next_ != nullptr) {
        next_->updateInvariantByPixel(x, y, pixel);
    }
}

void GdInvariantPspProcessor::updateInvariantByColumn(int x, int y, int n, const unsigned char* ys,
                                                      const unsigned char* ms, const unsigned char* cs)
{
    // All n pixels share column x, so one inked pixel settles it and the rest need no look. The
    // row plays no part in this range.
    for (int k = 0; k < n; ++k) {
        if (ys[k] + ms[k] + cs[k] > 3 * w_) {
            mark(x);
            break;
        }
    }
    if (next_ != nullptr) {
        next_->updateInvariantByColumn(x, y, n, ys, ms, cs);
    }
}

void GdInvariantPspProcessor::resetCounters()
{
    if (next_ != nullptr) {
        next_->resetCounters();
    }
}

const char* GdInvariantPspProcessor::getInvariant()
{
    long start = xs_;
    long end = xe_;
    // With no accepted column last_ is still -1, and both ends report first_, which then holds the
    // media width.
    if (management_ != 2) {
        start = first_;
        end = last_ == -1 ? first_ : last_;
    }
    log::InternalLog::print(
        log::LogType::DEBUG,
        L"[RAWPROCESSOR] [GdInvariantPspProcessor::getInvariant] [%hs - Mgt : %d - Value : xs:%ld]",
        startName_, management_, start);
    if (endName_ != nullptr) {
        log::InternalLog::print(
            log::LogType::DEBUG,
            L"[RAWPROCESSOR] [GdInvariantPspProcessor::getInvariant] [%hs - Mgt : %d - Value : xe:%ld]",
            endName_, management_, end);
    }
    // Stays 0 when no command is due, so the length check below accepts the empty text and the
    // chain's other commands are still sent.
    int n = 0;
    if (management_ == 2 || management_ == 3) {
        // With start 12 and end 580 this gives the start name with 12, then the end name with 580,
        // each closed by its own CR.
        if (endName_ != nullptr) {
            n = std::snprintf(own_, sizeof own_, "\x1b%s;%ld\r\x1b%s;%ld\r", startName_, start, endName_,
                              end);
        } else {
            n = std::snprintf(own_, sizeof own_, "\x1b%s;%ld\r", startName_, start);
        }
    } else {
        own_[0] = '\0';
    }
    // A text that was cut becomes null, which makes the whole chain's result null.
    return chain(n >= 0 && n < OWN_TEXT_SIZE ? own_ : nullptr);
}

} // namespace nuvprn::processor::raw::goperation::invariant
