#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// The contrast, brightness, gamma factor, monochrome, overlay, rewrite and UV values of each face, as
// two-digit values (10 by default).
// Does nothing for null data.
class gpd_feature_Xvalues
{
public:
    static void convert(OptionsConverterData* data);
};

} // namespace nuvprn::processor::raw::option::converter
