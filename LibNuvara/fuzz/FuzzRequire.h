#pragma once

// The harnesses' check: a broken property ends the run as a crash, which
// libFuzzer reports with the input that caused it.

#include <cstdlib>

namespace fuzzsupport {

inline void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

} // namespace fuzzsupport
