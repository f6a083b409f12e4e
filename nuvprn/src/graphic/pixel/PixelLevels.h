#pragma once

namespace nuvprn::processor::raw::graphic::pixel {

/// The grey levels that decide how a pixel is classified: one set per print job (the face
/// supervisor sets them from the face's options, a custom-area iterator changes the black level
/// per rectangle), so that jobs of two devices in one process never share them.
struct PixelLevels
{
    unsigned char Threshold = 126;  ///< lightness from which thresholding gives a light pixel
    unsigned char BlackLevel = 253; ///< grey from which a pixel is black
    unsigned char DarkLevel = 200;  ///< grey from which a pixel is dark
};

} // namespace nuvprn::processor::raw::graphic::pixel
