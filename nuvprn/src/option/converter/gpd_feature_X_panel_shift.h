#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// The nine panel shift keys of both faces: the decimal value, 3 when absent.
// Does nothing for null data.
class gpd_feature_X_panel_shift
{
public:
    static void convert(OptionsConverterData* data);
};

} // namespace nuvprn::processor::raw::option::converter
