#pragma once

namespace nuvprn::processor::raw::option::converter {

class OptionsConverterData;

// DUAL_DEPOSIT of each face from FDualDeposite / BDualDeposite, then UV_PREMIUM from GUvPremium
// (ribbon code 1002 only).
// Does nothing for null data.
class gpd_feature_dualDeposite_management
{
public:
    static void convert(OptionsConverterData* data);
    // Applies the UV premium value to both faces.
    static void updateDualDepositeOptions(OptionsConverterData* data, const char* value);
};

} // namespace nuvprn::processor::raw::option::converter
