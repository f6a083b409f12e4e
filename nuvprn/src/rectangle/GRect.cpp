/*
 * Builds rectangles whose edges are held as unsigned 32-bit values, and copies them.
 */
#include <nuvprn/rectangle/GRect.h>

#include <algorithm>

namespace nuvprn::processor::raw::graphic::rectangle {

namespace {

// Keeps a negative edge from wrapping to a huge unsigned value: -5 becomes 0, while 640 stays 640.
std::uint32_t clampCoordinate(long value)
{
    return static_cast<std::uint32_t>(std::clamp<long>(value, 0, UINT32_MAX));
}

} // namespace

GRect::GRect(long left, long top, long right, long bottom, unsigned char blackLevel, int bandId)
    : left(clampCoordinate(left)), right(clampCoordinate(right)), top(clampCoordinate(top)),
      bottom(clampCoordinate(bottom)), blackLevel(blackLevel), bandId(bandId)
{
}

GRect* GRect::copy() const
{
    return new GRect(left, top, right, bottom, blackLevel, bandId);
}

} // namespace nuvprn::processor::raw::graphic::rectangle
