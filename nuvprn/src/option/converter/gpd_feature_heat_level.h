#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// Heat-level commands at the face heads from IFHeatLevel / IBHeatLevel (three numbers; a zero number
// writes no command).
// Does nothing for null data.
class gpd_feature_heat_level
{
public:
    static void convert(OptionsConverterData* data);
    // Up to three numbers; answers their count.
    static int valueParser(const char* text, int* values);
};

} // namespace nuvprn::processor::raw::option::converter
