#pragma once

#include "graphic/pixel/IPixel.h"
#include <nuvprn/datamanager/Data.h>

namespace nuvprn::processor::raw::graphic::pixel {

// The working pixel of a panel kind and printer family.
class PixelFactory
{
public:
    // A new pixel owned by the caller: a ColorPixel of (a, b, c), or a
    // MonochromePixel set when the grey of (a, b, c) is above the black level;
    // null for a type above 9.
    static IPixel* build(datamanager::Data::DataType type, unsigned char a, unsigned char b, unsigned char c,
                         PrinterFamily::PrinterFamilyName family);
};

} // namespace nuvprn::processor::raw::graphic::pixel
