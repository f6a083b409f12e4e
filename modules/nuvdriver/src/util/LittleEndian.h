/*
 * Converts 32-bit values to and from four bytes, lowest first whatever the host's byte order:
 * 0x12345678 is stored as 78 56 34 12.
 */
#pragma once

#include <cstdint>

namespace driver::util {

inline void putLe32(unsigned char* out, uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        out[i] = static_cast<unsigned char>(value >> (8 * i));
    }
}

inline uint32_t getLe32(const unsigned char* in)
{
    return static_cast<uint32_t>(in[0]) | static_cast<uint32_t>(in[1]) << 8 |
           static_cast<uint32_t>(in[2]) << 16 | static_cast<uint32_t>(in[3]) << 24;
}

} // namespace driver::util
