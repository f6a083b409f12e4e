#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// Registers the face's custom UV file when its UV_MANAGEMENT is 24 (resources 12, 13; 0, 1 on the
// retransfer family).
// Does nothing for null data.
class gpd_feature_uv_custom
{
public:
    static void convert(OptionsConverterData* data);
};

} // namespace nuvprn::processor::raw::option::converter
