#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// Retransfer family: registers the face's custom silver file when its SILVER_MANAGEMENT is 27.
// Does nothing for null data.
class gpd_feature_silver_custom
{
public:
    static void convert(OptionsConverterData* data);
};

} // namespace nuvprn::processor::raw::option::converter
