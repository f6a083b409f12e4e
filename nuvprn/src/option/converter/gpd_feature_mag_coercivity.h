#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// MAG_COERCIVITY from GMagCoercivity: 'h' for "HICO", 'l' for "LOCO".
// Does nothing for null data.
class gpd_feature_mag_coercivity
{
public:
    static void convert(OptionsConverterData* data);
};

} // namespace nuvprn::processor::raw::option::converter
