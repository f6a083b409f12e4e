#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// Standard family: OVERLAY_MANAGEMENT of each face, from the rewrite features in rewritable mode (30),
// else from the overlay features: 21 full, 22 from a bitmap.
// Does nothing for null data.
class gpd_feature_overlay_management
{
public:
    static void convert(OptionsConverterData* data);
};

} // namespace nuvprn::processor::raw::option::converter
