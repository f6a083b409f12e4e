#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// Model group 41 only: card CARD_THICKNESS_10MIL 1 when IG10milCardThickness is "ON".
// Does nothing for null data.
class gpd_feature_card_thickness
{
public:
    static void convert(OptionsConverterData* data);
};

} // namespace nuvprn::processor::raw::option::converter
