#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// Turns IFTextRegion / IBTextRegion into text rectangles of the face's rectangle list; a malformed
// text stops at the bad entry (entries after it stay).
// Does nothing for null data.
class gpd_feature_text_region
{
public:
    static void convert(OptionsConverterData* data);
    // Numbers an entry holds ("p x q x r x s").
    static constexpr int kMaxNumbers = 4;
    // Digits a number or band tag may have.
    static constexpr int kMaxDigits = 6;
    // Parses one face's text from its end, adding each entry as it completes.
    static void updateTextRegionOptions(OptionsConverterData* data, const char* text, int face);
    // Turns and scales one entry (p, q, r, s) for the face and adds it.
    static void addTextRect(const long long* values, int tag, OptionsConverterData* data, int face);
};

} // namespace nuvprn::processor::raw::option::converter
