#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// THRESHOLD, BLACK_LEVEL and DARK_LEVEL of each face; 128, 249 and 200 when absent or too small.
// Does nothing for null data.
class gpd_feature_thresholdvalueX
{
public:
    static void convert(OptionsConverterData* data);
};

} // namespace nuvprn::processor::raw::option::converter
