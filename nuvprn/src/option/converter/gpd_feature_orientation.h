#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// ORIENTATION_CC90 of both faces: 1 when orientation-requested is "4" or, without it, Orientation is
// "LANDSCAPE_CC90"; else 0.
// Does nothing for null data.
class gpd_feature_orientation
{
public:
    static void convert(OptionsConverterData* data);
};

} // namespace nuvprn::processor::raw::option::converter
