#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// HALFTONING of each face: 18, or 19 THRESHOLD, 17 DITHERING, 20 CLUSTERED_DITHERING.
// Does nothing for null data.
class gpd_feature_halftoning
{
public:
    static void convert(OptionsConverterData* data);
};

} // namespace nuvprn::processor::raw::option::converter
