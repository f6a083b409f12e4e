#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// Standard family: COLOR_PROFILE_RENDERING of both faces, 37 when absent or PERCEPTUAL, 38 SATURATION.
// Does nothing for null data.
class gpd_feature_color_profile_rendering
{
public:
    static void convert(OptionsConverterData* data);
};

} // namespace nuvprn::processor::raw::option::converter
