#pragma once

#include <nuvprn/datamanager/Data.h>
#include <nuvprn/rectangle/GRect.h>

namespace nuvprn::processor::raw::graphic {

// Turns a rectangle given in the job's coordinates into the coordinates of a
// face's panels of `width` x `height` pixels for the card orientation (0 to
// 3, any other value as 3) and the printer family; every coordinate is kept
// below the panel's width or height.
void orientationTransform(type::CardOrientation orientation, rectangle::GRect* rectangle, unsigned int width,
                          unsigned int height, PrinterFamily::PrinterFamilyName family);

} // namespace nuvprn::processor::raw::graphic
