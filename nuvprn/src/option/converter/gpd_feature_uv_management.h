#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// UV_MANAGEMENT of each face (23 full, 24 from a bitmap) from FUvManagement / BUvManagement; on the
// retransfer family UV switches silver off.
// Does nothing for null data.
class gpd_feature_uv_management
{
public:
    static void convert(OptionsConverterData* data);
    // Applies one face's UV value.
    static void updateUvManagementOptions(OptionsConverterData* data, const char* value, int face);
};

} // namespace nuvprn::processor::raw::option::converter
