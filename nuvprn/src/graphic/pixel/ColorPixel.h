#pragma once

#include "graphic/pixel/IPixel.h"

namespace nuvprn::processor::raw::graphic::pixel {

/// A pixel of three ink bytes Y, M, C (initially 0). Black when the plain mean of the three is at
/// least the black level, dark when it is at least the dark level.
class ColorPixel : public IPixel
{
public:
    explicit ColorPixel(const PixelLevels* levels = nullptr);
    ColorPixel(const ColorPixel& other);
    ColorPixel& operator=(const ColorPixel& other) = default;
    ~ColorPixel() override;

    void set(unsigned char y, unsigned char m, unsigned char c) override;
    /// BLACK stores 255 in the three bytes, any other value 0.
    void set(PixelColor::PixelColorType color) override;
    unsigned char getY() override { return y_; }
    unsigned char getM() override { return m_; }
    unsigned char getC() override { return c_; }
    bool isBlack() override;
    bool isDark() override;
    bool isColorDevice() override { return true; }

private:
    unsigned char y_ = 0;
    unsigned char m_ = 0;
    unsigned char c_ = 0;
};

} // namespace nuvprn::processor::raw::graphic::pixel
