/*
 * Turns a card size and resolution into pixel dimensions and the buffer sizes that follow from
 * them. setResolution passes its result on to setSize, so both ways of sizing a face derive the
 * dependent counts in one place; writing width or height directly would leave those counts stale.
 */
#include "graphic/MediaDefinition.h"

#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::graphic {

void MediaDefinition::setResolution(unsigned resX, unsigned resY, unsigned cardWidth, unsigned cardHeight)
{
    log::InternalLog::print(log::LogType::DEBUG,
                            L"[RAWPROCESSOR] [MediaDefinition::setResolution] [ptr:%lx, dpiX:%lu, dpiY:%lu, "
                            L"CRWidth:%lu, CRHeight:%lu]",
                            reinterpret_cast<unsigned long>(this), static_cast<unsigned long>(resX),
                            static_cast<unsigned long>(resY), static_cast<unsigned long>(cardWidth),
                            static_cast<unsigned long>(cardHeight));
    dpiX = resX;
    dpiY = resY;
    CRWidth = cardWidth;
    CRHeight = cardHeight;
    // The 64-bit product cannot wrap, and adding 299 before the division rounds a partial pixel
    // up: 250 dpi and 1013 dots give 253549 / 300 = 845.
    const unsigned long long w = (static_cast<unsigned long long>(resX) * cardWidth + 299) / 300;
    const unsigned long long h = (static_cast<unsigned long long>(resY) * cardHeight + 299) / 300;
    setSize(static_cast<unsigned>(w), static_cast<unsigned>(h));
    log::InternalLog::print(log::LogType::DEBUG,
                            L"[RAWPROCESSOR] [MediaDefinition::setResolution] [Length Computation from DPI - "
                            L"Width:%lu Height:%lu]",
                            static_cast<unsigned long>(width), static_cast<unsigned long>(height));
}

// Leaves the resolution and card fields as they were.
void MediaDefinition::setSize(unsigned w, unsigned h)
{
    width = w;
    height = h;
    pixelCount = w * h;
    colorSize = 3 * pixelCount;
    oneBitSize = pixelCount / 8;
}

} // namespace nuvprn::processor::raw::graphic
