#pragma once

#include <nuvara/com/info/RibbonInfo.h>

namespace nuvara {

// The retransfer film of a retransfer printer. A type of its own so that the
// readers and the cache tell it from the colour ribbon.
struct RetransferFilmInfo : RibbonInfo
{
};

} // namespace nuvara
