#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// Standard family: registers the face's custom overlay file (rewrite file in rewritable mode) when its
// OVERLAY_MANAGEMENT is 22.
// Does nothing for null data.
class gpd_feature_overlay_custom
{
public:
    static void convert(OptionsConverterData* data);
};

} // namespace nuvprn::processor::raw::option::converter
