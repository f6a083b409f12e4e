#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// DISABLE_AUTO_EJECT: 1 when IGDisableAutoEject is "ON", else 0.
// Does nothing for null data.
class gpd_feature_disable_auto_eject
{
public:
    static void convert(OptionsConverterData* data);
};

} // namespace nuvprn::processor::raw::option::converter
