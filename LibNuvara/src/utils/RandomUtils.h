#pragma once

#include <cstdint>

namespace nuvara {

// Random integers from one process-wide Mersenne Twister, seeded once from the
// system random device on first use. Thread-safe: draws are serialised.
class RandomUtils
{
public:
    // Uniform in [low, high], both ends included. Bounds given the wrong way
    // round are taken as the same range.
    static int randomRange(int low, int high);

    // A printer reservation session identifier, 11 to 65535: the printers keep
    // 0 to 10 for themselves.
    static std::uint16_t randomSid();
};

} // namespace nuvara
