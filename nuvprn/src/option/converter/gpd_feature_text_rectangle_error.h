#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// TEXT_RECT_ERROR from IGTextRectErr: the number when it is 0 to 20, else 2.
// Does nothing for null data.
class gpd_feature_text_rectangle_error
{
public:
    static void convert(OptionsConverterData* data);
};

} // namespace nuvprn::processor::raw::option::converter
