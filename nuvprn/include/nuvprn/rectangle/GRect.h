#pragma once

#include <cstdint>

namespace nuvprn::processor::raw::graphic::rectangle {

// One rectangle of a face in pixels: columns left <= x < right, rows
// top <= y < bottom, never negative (negative inputs become 0); a black level
// (0: the iterator's default applies) and the band it was cut from.
class GRect
{
public:
    GRect(long left, long top, long right, long bottom, unsigned char blackLevel, int bandId);
    virtual ~GRect() = default;
    // A copy with the same values.
    GRect* copy() const;

    std::uint32_t left;
    std::uint32_t right;
    std::uint32_t top;
    std::uint32_t bottom;
    unsigned char blackLevel;
    std::int32_t bandId;
};

} // namespace nuvprn::processor::raw::graphic::rectangle
