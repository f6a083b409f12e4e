#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// Card DUPLEX 6 and the faces' colour modes from GDuplexMode, Duplex, the page header's Duplex and
// GDuplexType.
// Does nothing for null data.
class gpd_feature_duplex
{
public:
    static void convert(OptionsConverterData* data);
    // Both faces colour, then the faces the mode names monochrome.
    static void updateDuplexModeOptions(OptionsConverterData* data, const char* mode);
};

} // namespace nuvprn::processor::raw::option::converter
