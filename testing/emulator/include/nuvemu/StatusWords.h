#pragma once

#include <array>
#include <cstdint>

namespace nuvemu {

// The printer's status words as it reports them in every status block and in
// the Rpst text: four main words and up to four extension words, of which the
// first `extensionCount` go out on the wire.
struct StatusWords
{
    std::uint32_t cfg = 0;
    std::uint32_t inf = 0;
    std::uint32_t war = 0;
    std::uint32_t err = 0;
    std::array<std::uint32_t, 4> ex{}; // EX1 to EX4
    int extensionCount = 0;            // 0 to 4

    bool operator==(const StatusWords&) const = default;
};

} // namespace nuvemu
