#pragma once

namespace driver::util {

// One raster row of `pitch` bytes from `in` to `out` (distinct buffers of at
// least `pitch` bytes) with each group of three bytes reversed, RGB to BGR.
// A trailing group shorter than three bytes becomes 0 and, for two bytes, the
// second byte as it stands. Never blocks; no allocation.
void rgbRowToBgr(const unsigned char* in, unsigned char* out, unsigned int pitch);

} // namespace driver::util
