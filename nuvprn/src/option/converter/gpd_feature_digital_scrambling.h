#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// Card DIGITAL_SCRAMBLING 1 when GDigitalScrambling is "ON".
// Does nothing for null data.
class gpd_feature_digital_scrambling
{
public:
    static void convert(OptionsConverterData* data);
};

} // namespace nuvprn::processor::raw::option::converter
