#pragma once

namespace nuvprn::processor::raw::option {

// The option keys of a job's option sets. The converter stores a value per
// key; the names below are those the processor's own stages read.
class NuvGdiOptions
{
public:
    enum Keys : unsigned
    {
        HORIZONTAL_RESOLUTION = 2, // dots per inch
        VERTICAL_RESOLUTION = 3,   // dots per inch
        CARD_WIDTH = 5,            // dots at 300 dots per inch
        CARD_HEIGHT = 6,           // dots at 300 dots per inch
        COLOR_PROFILE_KIND = 16,   // DRIVER_PROFILE or CUSTOM_PROFILE
        PRINT_TECHNOLOGY = 88,     // document: D2T2_RIBBON or REWRITABLE_2IN1_RIBBON
    };
    // Values of COLOR_PROFILE_KIND.
    static constexpr int CUSTOM_PROFILE = 2;
    static constexpr int DRIVER_PROFILE = 35;
    // Values of PRINT_TECHNOLOGY.
    static constexpr int D2T2_RIBBON = 29;
    static constexpr int REWRITABLE_2IN1_RIBBON = 30;
};

} // namespace nuvprn::processor::raw::option
