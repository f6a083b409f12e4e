#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// REGION_PRINTING_MODE of each face: 46, or 47 for "BLACK_COMPOSITE".
// Does nothing for null data.
class gpd_feature_region_printing_mode
{
public:
    static void convert(OptionsConverterData* data);
};

} // namespace nuvprn::processor::raw::option::converter
