#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// GAMMA 1 on a face whose FGamma / BGamma is "ON".
// Does nothing for null data.
class gpd_feature_gamma_correction
{
public:
    static void convert(OptionsConverterData* data);
};

} // namespace nuvprn::processor::raw::option::converter
