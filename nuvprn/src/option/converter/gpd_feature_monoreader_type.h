#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// Sets nothing: the feature has no processing option.
// Does nothing for null data.
class gpd_feature_monoreader_type
{
public:
    static void convert(OptionsConverterData* data);
};

} // namespace nuvprn::processor::raw::option::converter
