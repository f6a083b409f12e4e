#pragma once

namespace nuvprn::processor::raw::graphic {

/// The pixel size of one card face and the plane sizes derived from it.
class MediaDefinition
{
public:
    MediaDefinition() = default;
    virtual ~MediaDefinition() = default;

    /// Stores the resolutions and the card size (in 300-dpi dots) and derives the pixel size,
    /// each side rounded up: width = dpiX × cardWidth / 300, height = dpiY × cardHeight / 300.
    void setResolution(unsigned dpiX, unsigned dpiY, unsigned cardWidth, unsigned cardHeight);
    /// Sets the pixel size directly and derives the plane sizes.
    void setSize(unsigned width, unsigned height);

    unsigned width = 0;
    unsigned height = 0;
    unsigned pixelCount = 0; ///< width × height
    unsigned colorSize = 0;  ///< 3 × pixel count
    unsigned oneBitSize = 0; ///< pixel count / 8
    unsigned dpiX = 0;
    unsigned dpiY = 0;
    unsigned CRWidth = 0;
    unsigned CRHeight = 0;
};

} // namespace nuvprn::processor::raw::graphic
