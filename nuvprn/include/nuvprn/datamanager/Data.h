#pragma once

#include <nuvprn/processor/PrinterFamily.h>

namespace nuvprn::type {

/// How a raster is stored relative to the card as seen: 0 the long way, 2 a quarter turn;
/// 1 and 3 mirror them (any other value acts as 3).
enum CardOrientation : int
{
    ORIENTATION_0 = 0,
    ORIENTATION_1 = 1,
    ORIENTATION_2 = 2,
    ORIENTATION_3 = 3
};

} // namespace nuvprn::type

namespace nuvprn::processor::raw {

namespace datamanager::Data {
/// The kinds of raster a data manager can hold.
enum DataType
{
    COLOR_PANEL = 0,
    MONO_PANEL = 1,
    OVERLAY_PANEL = 2,
    SECOND_OVERLAY_PANEL = 3,
    SILVER_PANEL = 4,
    UV_PANEL = 5,
    COLOR_BMP_24 = 6,
    BMP_8 = 7,
    COLOR_BMP_24_MONO = 8,
    BMP_1 = 9,
    COLOR_PROFILE = 10
};
} // namespace datamanager::Data

} // namespace nuvprn::processor::raw
