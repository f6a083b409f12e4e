/*
 * Fetches one named queue record and frees it on destruction; with either function missing it
 * fetches nothing, as it could not free it.
 */
#include "com/cups/CupsDestHolder.h"

namespace nuvara {

CupsDestHolder::CupsDestHolder(const std::string& name, const CupsLib& cups) : cups_(cups)
{
    if (cups_.cupsGetNamedDest != nullptr && cups_.cupsFreeDests != nullptr) {
        dest_ = cups_.cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.c_str(), nullptr);
    }
}

CupsDestHolder::~CupsDestHolder()
{
    if (dest_ != nullptr) {
        cups_.cupsFreeDests(1, dest_);
    }
}

} // namespace nuvara
