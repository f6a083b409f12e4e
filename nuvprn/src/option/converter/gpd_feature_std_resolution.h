#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// DPI_X and DPI_Y of both faces from Resolution, else from the page header, else from the default
// Resolution.
// Does nothing for null data.
class gpd_feature_std_resolution
{
public:
    static void convert(OptionsConverterData* data);
    // Decodes a Resolution value into x and y; an unknown value leaves them.
    static void convertDpiOptionFromSettings(const char* text, int* x, int* y, bool retransfer);
};

} // namespace nuvprn::processor::raw::option::converter
