#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// Standard family outside rewritable mode: registers the face's second overlay file when its
// OVERLAY_SECOND_MANAGEMENT is 22.
// Does nothing for null data.
class gpd_feature_overlay_second_custom
{
public:
    static void convert(OptionsConverterData* data);
};

} // namespace nuvprn::processor::raw::option::converter
