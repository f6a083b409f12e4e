/*
 * Maps two opposite corners of a rectangle by orientation, then mirrors them per axis according to
 * orientation and family, and writes them back sorted and clamped. A null rectangle is ignored.
 */
#include "graphic/OrientationTransform.h"

#include <algorithm>

namespace nuvprn::processor::raw::graphic {

void orientationTransform(type::CardOrientation orientation, rectangle::GRect* rectangle, unsigned int width,
                          unsigned int height, PrinterFamily::PrinterFamilyName family)
{
    if (rectangle == nullptr) {
        return;
    }
    struct Point
    {
        unsigned x;
        unsigned y;
    };
    const unsigned x1 = rectangle->left;
    const unsigned x2 = rectangle->right;
    const unsigned y1 = rectangle->top;
    const unsigned y2 = rectangle->bottom;
    // Unsigned arithmetic throughout, as the panels are addressed.
    Point p{};
    Point q{};
    switch (orientation) {
    case type::ORIENTATION_0:
        p = {x1, height - 1 - y1};
        q = {x2, height - 1 - y2};
        break;
    case type::ORIENTATION_1:
        p = {width - 1 - x1, y1};
        q = {width - 1 - x2, y2};
        break;
    case type::ORIENTATION_2:
        p = {width - 1 - y1, height - 1 - x1};
        q = {width - 1 - y2, height - 1 - x2};
        break;
    default:
        p = {y1, x1};
        q = {y2, x2};
        break;
    }
    const bool firstHalf = orientation == type::ORIENTATION_0 || orientation == type::ORIENTATION_1;
    // Unsigned subtraction wraps, so mirroring an axis that the switch has already mirrored gives
    // back the exact original coordinate, even one outside the panel.
    auto fx = [&](const Point& point) { return firstHalf ? point.x : width - 1 - point.x; };
    // With ORIENTATION_0 and height 50, rows 5 and 20 arrive here as 44 and 29; STANDARD_FAMILY
    // keeps them, another family flips them back.
    const bool flipY = family == PrinterFamily::STANDARD_FAMILY ? !firstHalf : firstHalf;
    auto fy = [&](const Point& point) { return flipY ? height - 1 - point.y : point.y; };
    // Mirroring swaps the corners, so min and max put the edges in order again: 44 and 29 become
    // top 29, bottom 44.
    rectangle->left = std::min({fx(p), fx(q), width - 1});
    rectangle->right = std::min(std::max(fx(p), fx(q)), width - 1);
    rectangle->top = std::min({fy(p), fy(q), height - 1});
    rectangle->bottom = std::min(std::max(fy(p), fy(q)), height - 1);
}

} // namespace nuvprn::processor::raw::graphic
