#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// INPUT_TRAY from GInputTray: the tray letter (standard) or unit number (retransfer), 0 when absent or
// unknown.
// Does nothing for null data.
class gpd_feature_inputtray
{
public:
    static void convert(OptionsConverterData* data);
};

} // namespace nuvprn::processor::raw::option::converter
