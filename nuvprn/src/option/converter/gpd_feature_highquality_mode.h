#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// PRINT_QUALITY of both faces: 5 for the retransfer family or GHighQualityMode "ON", else 4.
// Does nothing for null data.
class gpd_feature_highquality_mode
{
public:
    static void convert(OptionsConverterData* data);
};

} // namespace nuvprn::processor::raw::option::converter
