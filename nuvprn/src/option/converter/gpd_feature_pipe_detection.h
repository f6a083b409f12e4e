#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// PIPE_DETECTION 1 when GPipeDetection is "ON".
// Does nothing for null data.
class gpd_feature_pipe_detection
{
public:
    static void convert(OptionsConverterData* data);
};

} // namespace nuvprn::processor::raw::option::converter
