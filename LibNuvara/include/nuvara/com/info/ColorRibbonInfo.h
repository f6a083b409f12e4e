#pragma once

#include <nuvara/com/info/RibbonInfo.h>

namespace nuvara {

// The colour ribbon in the printer. A type of its own so that the readers and
// the cache tell it from the retransfer film.
struct ColorRibbonInfo : RibbonInfo
{
};

} // namespace nuvara
