#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// For each face of custom format: CARD_WIDTH and CARD_HEIGHT from IFormCustomWidth and
// IFormCustomHeight when they lie in 1 to 32,767.
// Does nothing for null data.
class gpd_feature_formcustomX
{
public:
    static void convert(OptionsConverterData* data);
};

} // namespace nuvprn::processor::raw::option::converter
