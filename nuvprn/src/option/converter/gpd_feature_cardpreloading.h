#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// CARD_PRELOADING from GCardPreloading: model group 43 'p' by default or the named mode; other models
// 'D', or 'E' for "ON".
// Does nothing for null data.
class gpd_feature_cardpreloading
{
public:
    static void convert(OptionsConverterData* data);
};

} // namespace nuvprn::processor::raw::option::converter
