#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// STRICT_PAGE_SETUP 28 on both faces (images of another size are resized) when IGStrictPageSetup is
// absent or "OFF".
// Does nothing for null data.
class gpd_feature_internal_strictpagesetup
{
public:
    static void convert(OptionsConverterData* data);
};

} // namespace nuvprn::processor::raw::option::converter
