/*
 * Links processors into a chain: deleting the head deletes every processor behind it, and chain()
 * asks the next one for its text and appends that to its own, so commands come out in chain order.
 */
#include "invariant/GenericCompositeInvariantProcessor.h"

#include <cstdio>

#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::goperation::invariant {

GenericCompositeInvariantProcessor::~GenericCompositeInvariantProcessor()
{
    log::InternalLog::print(
        log::LogType::TRACE,
        L"[RAWPROCESSOR] [GenericCompositeInvariantProcessor::~GenericCompositeInvariantProcessor] "
        L"[MEM] [IGDInvariantProcessor FREE - \tPTR: %lx]",
        reinterpret_cast<unsigned long>(next_));
    delete next_;
    next_ = nullptr;
}

const char* GenericCompositeInvariantProcessor::chain(const char* own)
{
    if (own == nullptr) {
        return nullptr;
    }
    if (next_ == nullptr) {
        return own;
    }
    const char* rest = next_->getInvariant();
    if (rest == nullptr) {
        return nullptr;
    }
    // The result lives in this object's buffer and is overwritten by the next call; a cut text is
    // rejected whole.
    const int n = std::snprintf(combined_, sizeof combined_, "%s%s", own, rest);
    return n >= 0 && n < COMBINED_TEXT_SIZE ? combined_ : nullptr;
}

} // namespace nuvprn::processor::raw::goperation::invariant
