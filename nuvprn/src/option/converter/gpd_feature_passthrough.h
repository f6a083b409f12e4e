#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// Hands every command of the passthrough and RawData texts to the command list of its location,
// framed, with its weight and persistence.
// Does nothing for null data.
class gpd_feature_passthrough
{
public:
    static void convert(OptionsConverterData* data);
    // Adds the commands of one passthrough text; a command that cannot be
    // stored drops the rest of the text and fails the conversion.
    static void update(OptionsConverterData* data, const char* text);
};

} // namespace nuvprn::processor::raw::option::converter
