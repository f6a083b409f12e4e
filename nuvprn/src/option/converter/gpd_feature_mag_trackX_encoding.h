#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// MAG_T1_ENCODING to MAG_T3_ENCODING from GMagT1Encoding to GMagT3Encoding: 0 when absent, else the
// coding of the name.
// Does nothing for null data.
class gpd_feature_mag_trackX_encoding
{
public:
    static void convert(OptionsConverterData* data);
};

} // namespace nuvprn::processor::raw::option::converter
