#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// RIBBON_CODE and the colour mode, halftoning, overlay and short-panel keys of both faces from
// GRibbonType.
// Does nothing for null data.
class gpd_feature_ribbon_type
{
public:
    static void convert(OptionsConverterData* data);
};

} // namespace nuvprn::processor::raw::option::converter
