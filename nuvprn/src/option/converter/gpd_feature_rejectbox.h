#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// REJECT_BOX from GRejectBox: the tray letter (standard) or unit number (retransfer), 0 when absent or
// unknown.
// Does nothing for null data.
class gpd_feature_rejectbox
{
public:
    static void convert(OptionsConverterData* data);
};

} // namespace nuvprn::processor::raw::option::converter
