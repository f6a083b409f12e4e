#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// Standard family: COLOR_PROFILE_MODE of each face from the face's mode features, else from
// GColorProfileMode: 35 DRIVERPROFILE, 2 CUSTOM.
// Does nothing for null data.
class gpd_feature_color_profile_mode
{
public:
    static void convert(OptionsConverterData* data);
    // Sets the face's mode from a mode name; nothing for an empty or other name.
    static void setColorProfileMode(OptionsConverterData* data, const char* text, int face);
};

} // namespace nuvprn::processor::raw::option::converter
