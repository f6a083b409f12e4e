#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// FEEDER_POS from GFeederPos: the feeder position character, 0 when absent, "PRINTER" or unknown.
// Does nothing for null data.
class gpd_feature_feederpos
{
public:
    static void convert(OptionsConverterData* data);
};

} // namespace nuvprn::processor::raw::option::converter
