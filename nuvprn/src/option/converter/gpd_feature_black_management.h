#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// BLACK_MANAGEMENT of each face from FBlackManagement / BBlackManagement: 14 ALLBLACKPOINT, 15
// TEXTINBLACK, 16 BMPBLACK.
// Does nothing for null data.
class gpd_feature_black_management
{
public:
    static void convert(OptionsConverterData* data);
};

} // namespace nuvprn::processor::raw::option::converter
