#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// ROTATE_180 1 on the front (FPageRotate180) or the back (BPageRotate180) when "ON".
// Does nothing for null data.
class gpd_feature_page_rotation_180
{
public:
    static void convert(OptionsConverterData* data);
};

} // namespace nuvprn::processor::raw::option::converter
