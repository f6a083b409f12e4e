/*
 * Implements the three-component pixel, which keeps its ink bytes as given and classifies itself
 * only when asked. Because the levels are read at each query, changing them or rebinding the pixel
 * alters the answer without touching the stored bytes.
 */
#include "graphic/pixel/ColorPixel.h"

#include "gprocessor/RgbToGrayConverter.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::graphic::pixel {

using gprocessor::RgbToGrayConverter;

// Pixels without bound levels refer to this one object, which is constant-initialised and so ready
// before any dynamic initialisation runs.
const PixelLevels IPixel::Defaults{};

ColorPixel::ColorPixel(const PixelLevels* levels) : IPixel(levels)
{
    log::InternalLog::print(log::LogType::TRACE,
                            L"[RAWPROCESSOR] [ColorPixel::ColorPixel] [Object LifeLine] [+ColorPixel (%lx)]",
                            reinterpret_cast<unsigned long>(this));
}

// The copy is bound to the same levels object as the source, so those levels must outlive it too.
ColorPixel::ColorPixel(const ColorPixel& other) : IPixel(other), y_(other.y_), m_(other.m_), c_(other.c_)
{
    log::InternalLog::print(log::LogType::TRACE,
                            L"[RAWPROCESSOR] [ColorPixel::ColorPixel] [Object LifeLine] [+ColorPixel (%lx)]",
                            reinterpret_cast<unsigned long>(this));
}

ColorPixel::~ColorPixel()
{
    log::InternalLog::print(log::LogType::TRACE,
                            L"[RAWPROCESSOR] [ColorPixel::ColorPixel] [Object LifeLine] [-ColorPixel (%lx)]",
                            reinterpret_cast<unsigned long>(this));
}

void ColorPixel::set(unsigned char y, unsigned char m, unsigned char c)
{
    y_ = y;
    m_ = m;
    c_ = c;
}

void ColorPixel::set(PixelColor::PixelColorType color)
{
    const unsigned char v = color == PixelColor::BLACK ? 255 : 0;
    y_ = m_ = c_ = v;
}

// With the initial levels, inks 255, 255 and 249 average 253 and count as black.
bool ColorPixel::isBlack()
{
    return RgbToGrayConverter::rgbToGray(y_, m_, c_, RgbToGrayConverter::AVERAGE) >= levels().BlackLevel;
}

// With the initial levels every black pixel is also dark, since 253 lies above 200.
bool ColorPixel::isDark()
{
    return RgbToGrayConverter::rgbToGray(y_, m_, c_, RgbToGrayConverter::AVERAGE) >= levels().DarkLevel;
}

} // namespace nuvprn::processor::raw::graphic::pixel
