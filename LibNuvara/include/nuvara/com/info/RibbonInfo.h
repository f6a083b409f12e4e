#pragma once

#include <cstdint>
#include <string>

namespace nuvara {

// What a printer tells of its colour ribbon or retransfer film; the shape of
// ColorRibbonInfo and RetransferFilmInfo. A new record has type -1 (no known
// ribbon), every other number 0 and every text empty.
struct RibbonInfo
{
    std::string description; // ribbon or film name
    std::string zone;
    int type = -1;     // ribbon catalogue type number; -1 unknown
    int capacity = 0;  // number of prints
    int remaining = 0; // prints remaining
    int progress = 0;
    std::string productCode;
    std::uint32_t batchNumber = 0;
    std::string buildAt; // manufacturing date text
    std::string serialNumber;
    std::string internalCode;
};

} // namespace nuvara
