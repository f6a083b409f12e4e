#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// Standard family: registers the custom colour profile files of the faces (resources 6 and 7) whose
// mode is "CUSTOM".
// Does nothing for null data.
class gpd_feature_color_profile_custom
{
public:
    static void convert(OptionsConverterData* data);
    // Registers the file for the face's profile slot when the mode is CUSTOM.
    static void setColorProfileCustom(const char* file, const char* mode, int face,
                                      OptionsConverterData* data, int resource);
};

} // namespace nuvprn::processor::raw::option::converter
