#pragma once

#include "graphic/pixel/IPixel.h"

namespace nuvprn::processor::raw::graphic::pixel {

// A one-bit pixel: set (ink, 255 in every component) or clear.
class MonochromePixel : public IPixel
{
public:
    explicit MonochromePixel(const PixelLevels* levels = nullptr);
    ~MonochromePixel() override;
    MonochromePixel(const MonochromePixel&) = delete;
    MonochromePixel& operator=(const MonochromePixel&) = delete;
    // Set when any component is non-zero.
    void set(unsigned char y, unsigned char m, unsigned char c) override;
    void set(PixelColor::PixelColorType color) override;
    unsigned char getY() override { return state_ == 1 ? 255 : 0; }
    unsigned char getM() override { return getY(); }
    unsigned char getC() override { return getY(); }
    bool isBlack() override { return state_ == 1; }
    bool isDark() override { return isBlack(); }
    bool isColorDevice() override { return false; }

private:
    int state_ = 0;
};

} // namespace nuvprn::processor::raw::graphic::pixel
