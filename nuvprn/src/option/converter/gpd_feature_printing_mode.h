#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// PRINTING_MODE from GPrintingMode: 29 for "D2T2", 30 for "RW_2IN1" (which also makes both faces
// monochrome on ribbon code 1).
// Does nothing for null data.
class gpd_feature_printing_mode
{
public:
    static void convert(OptionsConverterData* data);
};

} // namespace nuvprn::processor::raw::option::converter
