/*
 * Reduces whatever is stored to a single on or off state, so the original component values are
 * lost and the bound levels play no part in classification.
 */
#include "graphic/pixel/MonochromePixel.h"

#include "log/LifeLine.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::graphic::pixel {

MonochromePixel::MonochromePixel(const PixelLevels* levels) : IPixel(levels)
{
    log::LifeLine::construct(L"MonochromePixel", this);
}

MonochromePixel::~MonochromePixel()
{
    log::InternalLog::print(log::TRACE,
                            L"[RAWPROCESSOR] [MonochromePixel::~MonochromePixel] [-MonochromePixel (%lx)]",
                            log::logPtr(this));
}

void MonochromePixel::set(unsigned char y, unsigned char m, unsigned char c)
{
    state_ = y != 0 || m != 0 || c != 0 ? 1 : 0;
}

void MonochromePixel::set(PixelColor::PixelColorType color)
{
    // Relies on BLACK being 1 and WHITE 0, because the getters compare the state with 1.
    state_ = color;
}

} // namespace nuvprn::processor::raw::graphic::pixel
