/*
 * Fetches the destination array once and frees it with the stored count.
 */
#include "com/cups/CupsDestsHolder.h"

namespace nuvara {

CupsDestsHolder::CupsDestsHolder(const CupsLib& cups) : cups_(cups)
{
    if (cups_.cupsGetDests != nullptr && cups_.cupsFreeDests != nullptr) {
        size_ = cups_.cupsGetDests(&dests_);
        // A negative count becomes 0, so loops bounded by getSize() do not run.
        if (size_ <= 0 || dests_ == nullptr) {
            size_ = 0;
        }
    }
}

CupsDestsHolder::~CupsDestsHolder()
{
    if (dests_ != nullptr) {
        cups_.cupsFreeDests(size_, dests_);
    }
    dests_ = nullptr;
    size_ = 0;
}

} // namespace nuvara
