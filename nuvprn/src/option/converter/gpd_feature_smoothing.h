#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// SMOOTHING and POST_SMOOTHING of both faces (7 standard, 8 advanced), with the smoothing algorithm,
// kernel and print quality they imply.
// Does nothing for null data.
class gpd_feature_smoothing
{
public:
    static void convert(OptionsConverterData* data);
};

} // namespace nuvprn::processor::raw::option::converter
