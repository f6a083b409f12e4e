#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// Retransfer family: FACE_COLOR_MODE of each face, 13 when FBlackPrinting / BBlackPrinting is "ON",
// else 12.
// Does nothing for null data.
class gpd_feature_black_printing
{
public:
    static void convert(OptionsConverterData* data);
};

} // namespace nuvprn::processor::raw::option::converter
