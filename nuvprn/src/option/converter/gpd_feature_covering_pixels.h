#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// COVERING_PIXELS (45 advanced, 44 standard), COVERING_BRIGHTNESS (at most 100) and COVERING_THICKNESS
// of both faces.
// Does nothing for null data.
class gpd_feature_covering_pixels
{
public:
    static void convert(OptionsConverterData* data);
};

} // namespace nuvprn::processor::raw::option::converter
