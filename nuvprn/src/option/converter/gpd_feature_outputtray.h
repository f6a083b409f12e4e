#pragma once

#include <optional>

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// OUTPUT_TRAY from GOutputTray: the tray letter (standard, by model group) or unit number
// (retransfer), 0 when absent or unknown.
// Does nothing for null data.
class gpd_feature_outputtray
{
public:
    static void convert(OptionsConverterData* data);
    // The retransfer family's output units, shared with the reject box.
    static std::optional<int> retransferUnit(const char* value);
};

} // namespace nuvprn::processor::raw::option::converter
