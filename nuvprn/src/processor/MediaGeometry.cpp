/*
 * Derives the pixel size and byte counts of a card from its resolution and dimensions, leaving the
 * result untouched when an input is refused.
 */
#include <nuvprn/processor/MediaGeometry.h>

namespace nuvprn::processor::raw {

namespace {

// Scales by dpi / 300 and rounds up: 100 dots at 200 dpi are 20000 / 300 = 66, remainder 200, so
// 67.
unsigned scaleUp(unsigned dpi, unsigned dots)
{
    const unsigned product = dpi * dots;
    return product / 300 + (product % 300 != 0 ? 1 : 0);
}

bool inRange(unsigned value, unsigned limit)
{
    return value != 0 && value <= limit;
}

} // namespace

bool MediaGeometry::fromResolution(unsigned dpiX, unsigned dpiY, unsigned cardWidth, unsigned cardHeight,
                                   MediaGeometry& geometry)
{
    if (!inRange(dpiX, kMaxResolution) || !inRange(dpiY, kMaxResolution) ||
        !inRange(cardWidth, kMaxCardDots) || !inRange(cardHeight, kMaxCardDots)) {
        return false;
    }
    geometry.dpiX = dpiX;
    geometry.dpiY = dpiY;
    geometry.cardWidth = cardWidth;
    geometry.cardHeight = cardHeight;
    geometry.width = scaleUp(dpiX, cardWidth);
    geometry.height = scaleUp(dpiY, cardHeight);
    geometry.pixelCount = geometry.width * geometry.height;
    geometry.colorByteCount = 3 * geometry.pixelCount;
    // One bit per pixel, counted in whole bytes: 1000 pixels give 125.
    geometry.monoByteCount = geometry.pixelCount / 8;
    return true;
}

} // namespace nuvprn::processor::raw
