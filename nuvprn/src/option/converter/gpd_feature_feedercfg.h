#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// FEEDER_CFG from GFeederCfg: the feeder configuration character, 0 when absent, "NONE" or unknown.
// Does nothing for null data.
class gpd_feature_feedercfg
{
public:
    static void convert(OptionsConverterData* data);
};

} // namespace nuvprn::processor::raw::option::converter
