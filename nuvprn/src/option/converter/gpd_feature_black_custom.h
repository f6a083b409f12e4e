#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// Registers the file of IFBlackCustom / IBBlackCustom as the face's black resource when its
// BLACK_MANAGEMENT is 16.
// Does nothing for null data.
class gpd_feature_black_custom
{
public:
    static void convert(OptionsConverterData* data);
};

} // namespace nuvprn::processor::raw::option::converter
