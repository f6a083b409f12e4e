#pragma once

#include <nuvara/utils/Timeout.h>

namespace nuvara {

// What is left of a deadline for the next step of a channel operation. Once
// it is over the step gets 1 ms rather than 0, which every step would read as
// 30000 ms.
inline int stepTime(const Timeout& timeout)
{
    const int left = *timeout;
    return left > 0 ? left : 1;
}

} // namespace nuvara
