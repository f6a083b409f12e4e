#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// SEND_BLANK_PANEL 1 on both faces when ISendBlankPanel is "ON".
// Does nothing for null data.
class gpd_feature_send_blank_panel
{
public:
    static void convert(OptionsConverterData* data);
};

} // namespace nuvprn::processor::raw::option::converter
