#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// Retransfer family: SILVER_MANAGEMENT 27 on a face whose value is "BMPSILVER", which switches UV off
// on both faces.
// Does nothing for null data.
class gpd_feature_silver_management
{
public:
    static void convert(OptionsConverterData* data);
};

} // namespace nuvprn::processor::raw::option::converter
