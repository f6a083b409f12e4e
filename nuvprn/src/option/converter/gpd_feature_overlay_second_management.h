#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// Standard family outside rewritable mode: OVERLAY_SECOND_MANAGEMENT of each face, 21 FULLVARNISH, 22
// BMPVARNISH.
// Does nothing for null data.
class gpd_feature_overlay_second_management
{
public:
    static void convert(OptionsConverterData* data);
};

} // namespace nuvprn::processor::raw::option::converter
