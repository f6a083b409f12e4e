#pragma once

#include "graphic/pixel/PixelLevels.h"

namespace nuvprn::processor::raw::graphic::pixel {

namespace PixelColor {
/// The two values of a black-and-white pixel.
enum PixelColorType
{
    WHITE = 0,
    BLACK = 1
};
} // namespace PixelColor

/// One pixel as ink amounts Y, M, C (0 no ink, 255 full ink). A pixel classifies itself with the
/// levels of the job it belongs to; a pixel bound to no job uses the initial levels.
class IPixel
{
public:
    explicit IPixel(const PixelLevels* levels = nullptr) : levels_(levels) {}
    virtual void set(unsigned char y, unsigned char m, unsigned char c) = 0;
    virtual void set(PixelColor::PixelColorType color) = 0;
    virtual unsigned char getY() = 0;
    virtual unsigned char getM() = 0;
    virtual unsigned char getC() = 0;
    virtual bool isBlack() = 0;
    virtual bool isDark() = 0;
    virtual bool isColorDevice() = 0;
    virtual ~IPixel() = default;

    /// The levels this pixel is classified with: its job's, or the initial ones.
    const PixelLevels& levels() const { return levels_ != nullptr ? *levels_ : Defaults; }
    /// Binds the pixel to a job's levels (null: the initial levels); the levels must outlive the pixel.
    void setLevels(const PixelLevels* levels) { levels_ = levels; }

    /// The initial levels: threshold 126, black level 253, dark level 200.
    static const PixelLevels Defaults;

protected:
    IPixel(const IPixel&) = default;
    IPixel& operator=(const IPixel&) = default;

private:
    const PixelLevels* levels_;
};

} // namespace nuvprn::processor::raw::graphic::pixel
