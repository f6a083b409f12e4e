#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// RW_CARD from GRwCard: 0 when absent, 32 MBLACK, 31 MBLUE, 33 RBLACK, 34 CUSTOM_FRONT or
// CUSTOM_DUPLEX.
// Does nothing for null data.
class gpd_feature_rw_card
{
public:
    static void convert(OptionsConverterData* data);
};

} // namespace nuvprn::processor::raw::option::converter
