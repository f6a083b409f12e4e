#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// MONOCHROME_SPEED from IGMonochromeSpeed as a two-digit value, 10 by default.
// Does nothing for null data.
class gpd_feature_monochrome_speed
{
public:
    static void convert(OptionsConverterData* data);
};

} // namespace nuvprn::processor::raw::option::converter
