#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// The job-wide IQLA values (keys 80 to 85) and the per-face IQLA commands at the face heads.
// Does nothing for null data.
class gpd_feature_iqlaX
{
public:
    static void convert(OptionsConverterData* data);
    // The six job-wide values as two-digit values (10 by default).
    static void convertGIQLA(OptionsConverterData* data);
    // The per-face commands: enable and values for an enabled face, the off
    // commands for the other.
    static void convertFBIQLA(OptionsConverterData* data);
    // Up to six numbers, each at most 20; answers their count.
    static int valueParser(const char* text, int* values);
};

} // namespace nuvprn::processor::raw::option::converter
