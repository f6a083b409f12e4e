/*
 * Merges by returning one of the two pixels passed in, changed in place where needed, so nothing
 * is allocated and the caller keeps ownership.
 */
#include "goperation/PixelOperation.h"

namespace nuvprn::processor::raw::goperation {

using graphic::pixel::IPixel;
using graphic::pixel::PixelColor::BLACK;
using graphic::pixel::PixelColor::WHITE;

IPixel* PixelOperation::copy(IPixel*, IPixel* source)
{
    return source;
}

IPixel* PixelOperation::copyBlackPoint(IPixel* target, IPixel* source)
{
    if (target != nullptr && source != nullptr && source->isBlack()) {
        target->set(BLACK);
    }
    return target;
}

IPixel* PixelOperation::copyColorBW(IPixel* target, IPixel* source)
{
    if (target != nullptr && source != nullptr) {
        // Overwrites the target in both cases, unlike copyBlackPoint, which keeps it under a white
        // source.
        target->set(source->isBlack() ? WHITE : BLACK);
    }
    return target;
}

} // namespace nuvprn::processor::raw::goperation
