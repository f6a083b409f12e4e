#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// The four panel management keys of both faces: 3 for "AUTO", 2 for "CUSTOM".
// Does nothing for null data.
class gpd_feature_Xpanel
{
public:
    static void convert(OptionsConverterData* data);
};

} // namespace nuvprn::processor::raw::option::converter
