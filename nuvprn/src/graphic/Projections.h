#pragma once

namespace nuvprn::processor::raw::graphic {

/// Coordinate functions (x, y, width, height) that map a position of one raster to another.
unsigned proj1(unsigned x, unsigned y, unsigned w, unsigned h);     ///< x
unsigned proj2(unsigned x, unsigned y, unsigned w, unsigned h);     ///< y
unsigned negLproj1(unsigned x, unsigned y, unsigned w, unsigned h); ///< w − 1 − x
unsigned negLproj2(unsigned x, unsigned y, unsigned w, unsigned h); ///< h − 1 − y

} // namespace nuvprn::processor::raw::graphic
